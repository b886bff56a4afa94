// The climbing tower over its shipped template: the floor window around the current floor with
// the foot, the grey figures of other floors, the milestone and the current floor's panel; the
// climb after a won battle; the all-cleared tower; the daily reward section, its table and claim.
#include <gtest/gtest.h>

#include <any>

#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticDungeonType.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "tests/game/battle/CampaignFixture.hpp"

namespace game::testing {
namespace {

class ClimbingTowerDialogTest : public CampaignTest {
 protected:
  ClimbingTowerDialog* OpenTower(std::shared_ptr<ParamMap> p = nullptr) {
    return Open<ClimbingTowerDialog>(ClimbingTowerDialog::Path, std::move(p));
  }
  static ClimbingTowerItem* Floor(ClimbingTowerDialog* d, int32_t id) {
    for (auto& ref : d->mClimbTowerDungeonItems)
      if (ClimbingTowerItem* item = ref.get(); item && item->gameObject()->activeSelf() && item->mCurId == id) return item;
    return nullptr;
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  // The shown rows of the open reward table.
  static std::vector<ClimbTowerIllustrateItem*> RewardRows() {
    std::vector<ClimbTowerIllustrateItem*> rows;
    auto* table = dynamic_cast<ClimbTowerIllustrateDialog*>(
        DialogManager::Instance->FindDialog(std::string(ClimbTowerIllustrateDialog::Path)));
    if (!table) return rows;
    for (int i = 0; i < table->mItemParent->childCount(); ++i)
      if (auto* r = table->mItemParent->GetChild(i)->gameObject()->GetComponent<ClimbTowerIllustrateItem>();
          r && r->gameObject()->activeSelf())
        rows.push_back(r);
    return rows;
  }
  static bool PanelShown(ClimbingTowerItem* item) { return item->mGoodsParent->parent()->gameObject()->activeSelf(); }
  template <class C>
  static std::vector<C*> Figures(ClimbingTowerItem* item) {
    std::vector<C*> out;
    engine::Transform* area = item->mHeroParent.get();
    for (int i = 0; i < area->childCount(); ++i)
      if (auto* go = area->GetChild(i)->gameObject(); go->activeSelf())
        if (auto* c = go->GetComponent<C>()) out.push_back(c);
    return out;
  }
};

TEST_F(ClimbingTowerDialogTest, TheWindowShowsTheFootTheCurrentFloorsPanelAndGreyFiguresElsewhere) {
  ClimbingTowerDialog* tower = OpenTower();
  ASSERT_NE(tower, nullptr);
  ASSERT_TRUE(tower->mMinMax);
  EXPECT_EQ(tower->mType, 100);
  EXPECT_EQ(*tower->mMinMax, (std::pair<int, int>{500, 504}));
  // The milestone counts the target floor itself: floor 502 from 500 is three floors.
  EXPECT_EQ(tower->mTargetText->text, "还差3层");
  EXPECT_TRUE(tower->mTargetText->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(Active(tower->mChallengeBtns[0]));
  EXPECT_TRUE(Active(tower->mChallengeBtns[1]));
  // The first daily milestone (2) is not yet cleared.
  EXPECT_FALSE(Active(tower->mRewardObj));

  // The lowest item is hidden (498), then the foot (499) with the first floor's label.
  const size_t n = tower->mClimbTowerDungeonItems.size();
  ASSERT_GE(n, 4u);
  EXPECT_FALSE(tower->mClimbTowerDungeonItems[n - 1]->gameObject()->activeSelf());
  ClimbingTowerItem* foot = Floor(tower, 499);
  ASSERT_NE(foot, nullptr);
  EXPECT_TRUE(Active(foot->mTop));
  EXPECT_FALSE(Active(foot->mBg));
  EXPECT_FALSE(foot->mHeroParent->gameObject()->activeSelf());
  EXPECT_EQ(foot->mFloor->text, "第1层");
  EXPECT_TRUE(PanelShown(foot));  // the floor above the foot is the current one
  EXPECT_EQ(foot->mPower->text, GameFunction::GetScienceNumber(1000));

  // Floor 500 is the current one: its figures are not tinted; 501's are. Three entries at most,
  // and an id that is neither a mantis nor a hero makes nothing.
  ClimbingTowerItem* current = Floor(tower, 500);
  ClimbingTowerItem* above = Floor(tower, 501);
  ASSERT_TRUE(current && above);
  EXPECT_FALSE(Active(current->mTop));
  EXPECT_EQ(current->mFloor->text, "第2层");
  EXPECT_FALSE(PanelShown(current));
  EXPECT_EQ(Figures<MantisSpineRoot>(current).size(), 1u);
  EXPECT_EQ(Figures<HeroUISkeletonCtr>(current).size(), 1u);
  for (auto* item : {current, above}) {
    const float want = item == current ? 1.f : ClimbingTowerItem::kGrey;
    for (auto* figure : Figures<MantisSpineRoot>(item)) {
      ASSERT_NE(figure->mMantisSpine.get(), nullptr);
      EXPECT_FLOAT_EQ(figure->mMantisSpine->color().r, want);
    }
  }
}

TEST_F(ClimbingTowerDialogTest, AWonBattleClimbsAfterTheMaskAndALostOrUnreadableOnePlaysThePanel) {
  ClimbingTowerDialog* tower = OpenTower(Flag("PlayAnim", true));
  ASSERT_NE(tower, nullptr);
  engine::Transform* content = tower->mRoot[0].get();
  EXPECT_FLOAT_EQ(content->localPosition().y, tower->mRoot[1]->localPosition().y);
  RunFor(0.6f);
  EXPECT_FALSE(tower->mClimbStarted);
  RunFor(0.2f);
  EXPECT_TRUE(tower->mClimbStarted);
  RunFor(3);
  EXPECT_FLOAT_EQ(content->localPosition().y, tower->mRoot[3]->localPosition().y);
  DialogManager::DestroyAllDialog();
  Step(2);

  for (std::any flag : {std::any(false), std::any(1)}) {
    errors.clear();
    tower = OpenTower(Flag("PlayAnim", flag));
    ASSERT_NE(tower, nullptr);
    RunFor(2);
    EXPECT_FALSE(tower->mClimbStarted);
    EXPECT_EQ(HasError("参数类型错误"), flag.type() != typeid(bool));
    DialogManager::DestroyAllDialog();
    Step(2);
  }
}

TEST_F(ClimbingTowerDialogTest, AfterTheLastFloorTheTowerIsClearedAndTheRewardTableMarksWhatTheClaimPays) {
  user->mTowerID = 505;
  ClimbingTowerDialog* tower = OpenTower(Flag("PlayAnim", true));
  ASSERT_NE(tower, nullptr);
  RunFor(2);
  EXPECT_FALSE(tower->mClimbStarted);
  EXPECT_TRUE(Active(tower->mChallengeBtns[0]));
  EXPECT_FALSE(Active(tower->mChallengeBtns[1]));
  EXPECT_FALSE(tower->mTargetText->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(Active(tower->mRewardObj));
  // The window ends with the last floor.
  EXPECT_NE(Floor(tower, 504), nullptr);
  EXPECT_EQ(Floor(tower, 505), nullptr);
  EXPECT_FALSE(tower->mClimbTowerDungeonItems[0]->gameObject()->activeSelf());
  tower->ButtonClick("Challenge");
  EXPECT_EQ(LastTip(), "不存在的副本id：505");

  tower->ButtonClick("Receive");
  Step(3);
  EXPECT_TRUE(DialogManager::IsDialogExist(std::string(ClimbTowerIllustrateDialog::Path)));
  // The claim pays every milestone up to the last floor, and the table marks them all reached.
  const auto rows = RewardRows();
  ASSERT_EQ(rows.size(), 2u);
  for (auto* row : rows) {
    EXPECT_TRUE(Active(row->mFinish[1])) << row->mDes->text;
    EXPECT_FALSE(Active(row->mFinish[0])) << row->mDes->text;
  }
  EXPECT_FALSE(HasError("不存在的ID：505"));
}

TEST_F(ClimbingTowerDialogTest, TheDailyRewardIsClaimedFromItsTableAndTheSectionCountsDownToMidnight) {
  user->mTowerID = 503;  // floor 4: milestone 2 is cleared
  ClimbingTowerDialog* tower = OpenTower();
  ASSERT_NE(tower, nullptr);
  ASSERT_TRUE(Active(tower->mRewardObj));
  EXPECT_FALSE(Active(tower->mRewardBtns[0]));
  EXPECT_TRUE(Active(tower->mRewardBtns[1]));
  tower->ButtonClick("Receive");
  Step(3);
  auto* table = dynamic_cast<ClimbTowerIllustrateDialog*>(
      DialogManager::Instance->FindDialog(std::string(ClimbTowerIllustrateDialog::Path)));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->mType, 100);
  const auto rows = RewardRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->mDes->text, "通关第2层每日可获得");
  // Milestone 2 is below floor 4 (reached), milestone 4 is not.
  EXPECT_TRUE(Active(rows[0]->mFinish[1]));
  EXPECT_FALSE(Active(rows[0]->mFinish[0]));
  EXPECT_TRUE(Active(rows[1]->mFinish[0]));

  const int64_t gold = user->GetPropCount("Gold");
  table->ButtonClick("Reward");
  Step(3);
  EXPECT_TRUE(user->mIsReceiveTowerDayReward);
  EXPECT_EQ(user->GetPropCount("Gold"), gold + 50 + 80);
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(ClimbTowerIllustrateDialog::Path)));
  EXPECT_TRUE(Active(tower->mRewardBtns[0]));
  EXPECT_FALSE(Active(tower->mRewardBtns[1]));
  EXPECT_FALSE(tower->mTime->text.empty());
  EXPECT_TRUE(tower->HasScheduler(tower->mTimeScheduler));

  // A second claim from a new table is refused and leaves it open.
  tower->ButtonClick("Receive");
  Step(3);
  table = dynamic_cast<ClimbTowerIllustrateDialog*>(
      DialogManager::Instance->FindDialog(std::string(ClimbTowerIllustrateDialog::Path)));
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(Active(table->mCannotRewardBtn));
  table->ButtonClick("Reward");
  EXPECT_EQ(LastTip(), "不能重复领取");
  EXPECT_TRUE(DialogManager::IsDialogExist(std::string(ClimbTowerIllustrateDialog::Path)));
}

TEST_F(ClimbingTowerDialogTest, ThePowerIsTheLineupsSumTakenWhole) {
  // Two fighters of 10.6 each make 21, not twice 10; a mantis outside the lineup does not count.
  for (int i = 0; i < 3; ++i) {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = "M1";
    const int64_t uid = user->AddMyMantis(base, MantisPlace::Breed);
    auto& owned = *user->mMyMantisInfos.Find(uid);
    owned->mantisProperty = std::make_shared<MantisProperty>();
    owned->mantisProperty->fightPower = 10.6f;
    if (i < 2) user->mBattleMantisPostions.push_back(std::make_shared<MantisWarPositionInfo>(MantisWarPositionInfo{i, 0, uid}));
  }
  ClimbingTowerDialog* tower = OpenTower();
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->mCurPower->text, GameFunction::GetScienceNumber(21 + static_cast<int64_t>(GameFunction::GetSupportSkillFightPower())));
}

TEST(ClimbingTowerCountdown, CountsTheSecondsToTheNextMidnightAtUtcPlusEight) {
  struct Case {
    int64_t nowMs, left;
  };
  // 16:00 UTC is midnight at UTC+8.
  const Case cases[] = {{0, 16 * 3600}, {16LL * 3600 * 1000, 86400}, {16LL * 3600 * 1000 - 1000, 1},
                        {(16LL * 3600 + 1) * 1000, 86399}, {86400LL * 1000 * 20000 + 1500, 16 * 3600 - 1}};
  for (const Case& c : cases) EXPECT_EQ(ClimbingTowerDialog::SecondsToNextDay(c.nowMs), c.left) << c.nowMs;
}

TEST_F(ClimbingTowerDialogTest, MissingTowerDataIsLoggedAndTheTableNeedsItsType) {
  Set(StaticDataInterface::DungeonType, {{{"Type", "1"}, {"Dumgeons", "300"}}});
  Load();
  ClimbingTowerDialog* tower = OpenTower();
  ASSERT_NE(tower, nullptr);
  EXPECT_TRUE(HasError("不存在的副本类型：300"));
  for (auto& item : tower->mClimbTowerDungeonItems) EXPECT_FALSE(item->gameObject()->activeSelf());
  Open<ClimbTowerIllustrateDialog>(ClimbTowerIllustrateDialog::Path);
  EXPECT_TRUE(HasError("缺少必要参数Type"));
}

}  // namespace
}  // namespace game::testing
