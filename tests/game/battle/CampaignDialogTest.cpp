// The duel skill pick, the boss dungeon ladder and result, the daily dungeon dialogs and the idle
// reward over their shipped templates: what each shows, what each button does to the player
// model, refusals and their tips, and the videos asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/ScrollRect.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/battle/BossDungeonDialog.hpp"
#include "game/battle/ChapterRandomTalentDialog.hpp"
#include "game/battle/DayDungeonDialog.hpp"
#include "game/battle/HangUpDialog.hpp"
#include "game/core/Utils.hpp"
#include "game/model/GameFunction.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticSkill.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "tests/game/battle/CampaignDialogFixture.hpp"

namespace game::testing {
namespace {

// Stands in for the duel scene: records the skill the pick hands over.
class DuelSceneDouble : public engine::Component, public BattleScenePort {
 public:
  // Kept as a list, so a test sees how often a skill was handed over as well as which one.
  std::vector<std::string> picked;
  void FinishSelectSkill(const std::string& skillID) override { picked.push_back(skillID); }

  // From here on the port does nothing or answers null or zero; the handed-over skill is the only
  // thing this class records.
  void AddBattleUnit(std::shared_ptr<BattleObjectViewPort>) override {}
  engine::Task<std::shared_ptr<ObjectPoolData>> GetObjectByKeyInPool(const std::string&,
                                                                     const std::shared_ptr<engine::Template>&) override {
    // The task is already complete, so a caller that awaits it goes on at once with no object.
    return engine::Task<std::shared_ptr<ObjectPoolData>>::FromResult(nullptr);
  }
  std::shared_ptr<BattleObjectViewPort> CreateEffectUnit(const std::shared_ptr<engine::Template>&, float, float) override {
    return nullptr;
  }
  std::shared_ptr<BattleObjectViewPort> CreateEffectUnit(const std::string&, float, float, const engine::Vec3*) override {
    return nullptr;
  }
  void AddEnemyUnitByData(const std::shared_ptr<BattleUnitObjectData>&) override {}
  void StartShake(float, float) override {}
  void ShowDamage(BattleObjectViewPort*, float, bool) override {}
  float GetBattleLeftBoundary() override { return 0; }
  float GetBattleRightBoundary() override { return 0; }
  float GetBattleDownBoundary() override { return 0; }
  float GetBattleUpBoundary() override { return 0; }
  void Pause() override {}
  void Resume() override {}
  std::shared_ptr<BattleChapterData> CurBattleChapterData() const override { return nullptr; }
  engine::GameObject* BattleRootObject() const override { return nullptr; }
};

// Hidden cards are left out, so three ids mean three cards on screen, in slot order.
std::vector<std::string> CardIds(const ChapterRandomTalentDialog& d) {
  std::vector<std::string> ids;
  for (const auto& card : d.mChapterTalentItems)
    if (card && card->gameObject()->activeSelf()) ids.push_back(card->mSkillID);
  return ids;
}

// ---- the duel skill pick ----

TEST_F(CampaignDialogTest, SkillPickShowsThreeDistinctSkillsWithTheirTexts) {
  auto* d = Open<ChapterRandomTalentDialog>();
  ASSERT_NE(d, nullptr);
  const auto ids = CardIds(*d);
  ASSERT_EQ(ids.size(), 3u);
  // The set drops duplicates: ids 1, 1, 2 would leave a size of 2.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u);
  for (const auto& card : d->mChapterTalentItems) {
    // Which skills come up is not fixed, so each card is checked against the row of the id it
    // holds. Skill 1, for example, must show the sprite
    // Common/ImageRes/DeulSkill/deul_skill_1.png.
    const auto* row = StaticDataInterface::Skill.GetSkill(card->mSkillID);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(card->mTalentNameTxt), std::string(row->Name));
    EXPECT_EQ(TextOf(card->mDesTxt), std::string(row->Description));
    EXPECT_EQ(SpritePath(card->mTalentImg.get()), "Common/ImageRes/DeulSkill/" + std::string(row->Icon) + ".png");
  }
}

// The one redraw of a dialog is used up by asking for the video, even if it is closed early. Each
// pass opens a new dialog, which has its redraw again.
TEST_F(CampaignDialogTest, SkillPickRedrawsOncePerDialogWhateverTheVideoDid) {
  for (bool finished : {true, false}) {
    SCOPED_TRACE(finished ? "video finished" : "video closed early");
    videos->finished = finished;
    // The checks below count videos per pass, so the request of the previous pass must go first.
    videos->positions.clear();
    auto* d = Open<ChapterRandomTalentDialog>();
    ASSERT_NE(d, nullptr);
    d->ButtonClick("AdRefresh");
    // Lets the press and the video's outcome settle before the cards are read.
    Step(2);
    EXPECT_EQ(videos->positions, std::vector<std::string>{DataConstant::AdPostion_Refresh_OneByOneTalent_ByAds});
    const auto ids = CardIds(*d);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u);
    // Only a paid redraw changes the button's look.
    EXPECT_EQ(SpritePath(d->mAdBtnBgImg.get()), d->mBtnSprites[finished ? 1 : 0]);
    EXPECT_EQ(SpritePath(d->mAdIconImg.get()), d->mAdSprites[finished ? 1 : 0]);
    // The second press must stop before the video: the list still holds one position, and a tip
    // appears instead.
    d->ButtonClick("AdRefresh");
    EXPECT_EQ(videos->positions.size(), 1u);
    EXPECT_EQ(LastTip(), TranslateText("本轮只能刷新一次"));
    DialogManager::DestroyAllDialog();
    // Open finds a dialog by its path, so the destroyed one has to be gone before the next pass
    // opens another.
    Step(2);
  }
}

TEST_F(CampaignDialogTest, SkillPickRedrawPopsTheNewCardsIn) {
  auto* d = Open<ChapterRandomTalentDialog>();
  d->ButtonClick("AdRefresh");
  // Read with no step after the press: the last card has to be at scale zero already, or it would
  // flash at full size before its turn.
  EXPECT_FLOAT_EQ(d->mChapterTalentItems[2]->transform()->localScale().x, 0.f);
  // Long enough for all three cards to finish, including the last one.
  RunFor(0.6f);
  for (const auto& card : d->mChapterTalentItems) EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.f);
}

TEST_F(CampaignDialogTest, ChoosingASkillHandsItToTheDuelSceneAndCloses) {
  auto* sceneObj = engine::GameObject::Create("DeulScene");
  auto* scene = sceneObj->AddComponent<DuelSceneDouble>();
  // The choice reaches the scene through this pointer, so it is set before any card is clicked.
  DeulManager::Instance()->mScene = scene;
  for (bool withCallBack : {false, true}) {
    SCOPED_TRACE(withCallBack ? "with callBack" : "without callBack");
    std::vector<std::string> called;
    auto params = std::make_shared<ParamMap>();
    // The callback is optional. Without the key the scene must still get the skill, and with it
    // both are told.
    if (withCallBack)
      (*params)["callBack"] = std::function<void(const std::string&)>([&](const std::string& id) { called.push_back(id); });
    scene->picked.clear();
    auto* d = Open<ChapterRandomTalentDialog>(params);
    ASSERT_NE(d, nullptr);
    // Copied before the click, since the click closes the dialog that owns the card.
    const std::string id = d->mChapterTalentItems[1]->mSkillID;
    d->mChapterTalentItems[1]->ButtonClick();
    Step(2);
    EXPECT_EQ(scene->picked, std::vector<std::string>{id});
    EXPECT_EQ(called, withCallBack ? std::vector<std::string>{id} : std::vector<std::string>{});
    EXPECT_FALSE(IsOpen(Constant::ChapterRandomTalentDialog));
  }
}

// ---- the boss dungeon ----

BossDungeonItem* CellOf(BossDungeonDialog& d, int32_t id) {
  // Looks a cell up by boss id rather than by position, because the ladder lists its rows from
  // last to first. A hidden cell does not count even if it still holds the id, and the result is
  // null when no shown cell matches.
  for (const auto& c : d.mBossDungeonItemList)
    if (c && c->gameObject()->activeSelf() && c->mID == id) return c.get();
  return nullptr;
}

// Each boss must show exactly one of three buttons: challenge for the current one, sweep for a
// beaten one, lock for the rest. A closed gate overrides progress, so boss 2002 stays locked even
// when it is the current one.
TEST_F(CampaignDialogTest, BossLadderShowsEachBossByProgressAndGate) {
  struct Case {
    const char* what;
    // One past the last row, 2003, means that every boss is beaten.
    int32_t current;
    // challenge, sweep, lock per boss 2000..2002
    std::vector<std::array<bool, 3>> buttons;
    // Empty when the last boss shows no lock, and its text is then not checked.
    std::string gateText;
  };
  const Case cases[] = {
      {"first boss", 2000, {{true, false, false}, {false, false, true}, {false, false, true}}, "通关第10章解锁"},
      // A closed gate shows its description even on the current boss.
      {"gated current boss", 2002, {{false, true, false}, {false, true, false}, {false, false, true}}, "通关第10章解锁"},
      {"every boss beaten", 2003, {{false, true, false}, {false, true, false}, {false, true, false}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    user->mBoosDungeonID = c.current;
    // One of the 3 entries is used, so the label must say 2.
    user->mBoosFightTimes = 1;
    auto* d = Open<BossDungeonDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d->mTimesTxt), GameFunction::GetTranslationText("今日剩余次数：{level}", "{level}", "2"));
    ASSERT_EQ(d->mDungeonDataList.size(), 3u);
    EXPECT_EQ(d->mDungeonDataList.front()->ID, 2002);  // the last row on top
    for (int32_t i = 0; i < 3; ++i) {
      BossDungeonItem* cell = CellOf(*d, 2000 + i);
      ASSERT_NE(cell, nullptr) << i;
      EXPECT_EQ(Active(cell->mChallengeBtn), c.buttons[i][0]) << i;
      EXPECT_EQ(Active(cell->mAchieveBtn), c.buttons[i][1]) << i;
      EXPECT_EQ(Active(cell->mLockBtn), c.buttons[i][2]) << i;
      EXPECT_EQ(Active(cell->mLine), 2000 + i != 2002) << i;  // the top cell has no connector
    }
    if (!c.gateText.empty()) {
      EXPECT_EQ(TextOf(CellOf(*d, 2002)->mLockTxt), c.gateText);
    }
    // Boss 2001 has no gate, so its lock names the real obstacle, the boss before it.
    if (c.current == 2000) {
      EXPECT_EQ(TextOf(CellOf(*d, 2001)->mLockTxt), TranslateText("通关前置关卡"));
    }
    // The name belongs to DBoss1, the first enemy in chapter 40001, and not to E1 behind it.
    EXPECT_EQ(TextOf(CellOf(*d, 2000)->mName), "巨型蟾蜍");
    DialogManager::DestroyAllDialog();
    Step(2);
  }
}

TEST_F(CampaignDialogTest, BossScrollFormulaGuardsItsDivisors) {
  struct Case {
    float k;
    int n;
    float h, c, expected;
  };
  // Five cells of pitch 347.3 under a view of 1400: 2.84 pitches to scroll; the top of the view stops
  // on a card's top edge.
  const float steps = 5 - 750 / 347.3f;
  // With 2.84 pitches to scroll, one pitch below the top is 1.84 / 2.84, about 0.65, and two
  // pitches below is about 0.30. A cell of 352.7 gives a pitch of zero and one of 300 a negative
  // pitch; two cells give 2 - 2.16, less than nothing to scroll. All three must answer 0 rather
  // than divide.
  const Case cases[] = {
      {1, 5, 1400, 700, (steps - 1) / steps},
      {1.5f, 5, 1400, 700, (steps - 1) / steps},  // the spare part of the view goes to the bottom
      {-1, 5, 1400, 700, (steps - 2) / steps},  // clamped below: as low as whole cards allow
      {9, 5, 1400, 700, 1},      // clamped above
      {2, 5, 1400, 352.7f, 0},   // cells no taller than their overlap
      {2, 5, 1400, 300, 0},
      {2, 2, 1400, 700, 0},      // every cell fits the view: nothing to scroll
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(BossDungeonDialog::ScrollPos(c.k, c.n, c.h, c.c), c.expected) << c.k << " " << c.n << " " << c.c;
}

// The ladder opens one boss lower and climbs only if PlayAnim is the bool true and there is a next
// boss to climb to. In all other cases it opens at its final position and stays there.
TEST_F(CampaignDialogTest, BossLadderScrollsUpToTheNextBossOnlyAfterAWin) {
  struct Case {
    const char* what;
    // Held as std::any so that a case can give a bool, a value of the wrong type, or nothing.
    std::any playAnim;
    int32_t current;
    bool animates;
  };
  const Case cases[] = {{"won, next boss exists", true, 2001, true},
                        {"lost", false, 2001, false},
                        {"from the main screen", std::any{}, 2001, false},
                        {"not a bool", std::string("yes"), 2001, false},
                        {"every boss beaten", true, 2003, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    user->mBoosDungeonID = c.current;
    auto params = std::make_shared<ParamMap>();
    // An empty value leaves the key out altogether, as when the ladder is opened from the main
    // screen.
    if (c.playAnim.has_value()) (*params)["PlayAnim"] = c.playAnim;
    // Two steps: the first opening also loads the template, and the ladder starts a step later.
    auto* d = Open<BossDungeonDialog>(params, 2);
    ASSERT_NE(d, nullptr);
    engine::ScrollRect* scroll = d->mScrollRect.get();
    // No row has the id 2003, so with every boss beaten the ladder rests on the last one.
    const auto* row = StaticDataInterface::Dungeon.GetDungeonData(std::min(c.current, 2002));
    const float h = scroll->viewRect()->rect().height, cell = d->GetItemSize().y;
    // The resting position comes from the current boss's difficulty and the starting one from the
    // difficulty below. For boss 2001, difficulty 2, these are 0 and -1.
    const float end = BossDungeonDialog::ScrollPos(float(row->Difficult - 2), 3, h, cell);
    const float start = BossDungeonDialog::ScrollPos(float(row->Difficult - 3), 3, h, cell);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.animates ? start : end, 1e-4);
    RunFor(0.7f);
    // After 0.7 s the climb must still be waiting at its start; 0.6 s later it must have arrived.
    if (c.animates) {
      EXPECT_NEAR(scroll->verticalNormalizedPosition(), start, 1e-4);
    }
    RunFor(0.6f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), end, 1e-4);
    DialogManager::DestroyAllDialog();
    Step(2);
  }
}

TEST_F(CampaignDialogTest, BossSweepPaysEveryStageAndCountsAnEntry) {
  // With 2001 as the current boss, 2000 is beaten and can be swept. Two of the 3 entries are used,
  // so exactly one sweep is left.
  user->mBoosDungeonID = 2001;
  user->mBoosFightTimes = 2;
  auto* d = Open<BossDungeonDialog>();
  const int64_t gold = user->GetPropCount("Gold");
  CellOf(*d, 2000)->ButtonClick("Clear");
  Step(2);
  // The two gold stages, 100 and 200, are both paid; the 5 diamonds below come from the fourth
  // stage.
  EXPECT_EQ(user->GetPropCount("Gold"), gold + 300);
  EXPECT_EQ(user->GetPropCount("Diamond_God"), 5);
  EXPECT_EQ(user->mBoosFightTimes, 3);
  EXPECT_EQ(user->mBoosDungeonID, 2001);  // a sweep never moves the ladder
  EXPECT_EQ(TextOf(d->mTimesTxt), GameFunction::GetTranslationText("今日剩余次数：{level}", "{level}", "0"));
  EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
  // No entry left: refused with its tip, nothing paid.
  CellOf(*d, 2000)->ButtonClick("Clear");
  Step(2);
  EXPECT_EQ(LastTip(), TranslateText("该副本今日次数已用完"));
  EXPECT_EQ(user->GetPropCount("Gold"), gold + 300);
  EXPECT_EQ(user->mBoosFightTimes, 3);
  // A boss above the current one is refused too.
  user->mBoosFightTimes = 0;
  // The entries were just reset, so the refusal can only come from the order of the bosses, not
  // from the count. The cell shows its lock here, and the press goes straight to the handler,
  // which has to refuse by itself.
  CellOf(*d, 2002)->ButtonClick("Challenge");
  Step(2);
  EXPECT_EQ(LastTip(), TranslateText("请先挑战前面的副本"));
  EXPECT_EQ(user->mBoosFightTimes, 0);
  EXPECT_TRUE(IsOpen(Constant::BossDungeonDialog));
}

// Opening the result dialog is what pays: gold, stage count and next boss are all checked before
// its button is pressed. Only a win moves the ladder on.
TEST_F(CampaignDialogTest, BossResultPaysTheStagesReachedOutOfTheBossOwnCount) {
  struct Case {
    const char* what;
    // Lets a case tell stage 0 from no stage at all; both must pay nothing and show 0/4.
    std::any stage;
    bool isWin;
    int64_t gold;
    std::string count;
    bool noRewardSign;
    int32_t nextBoss;
  };
  const Case cases[] = {
      {"lost before the first threshold", 0, false, 0, "0/4", true, 2000},
      {"two stages", 2, false, 300, "2/4", false, 2000},
      {"every stage", 4, true, 300, "4/4", false, 2001},
      {"no stage given", std::any{}, false, 0, "0/4", true, 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    user->mBoosDungeonID = 2000;
    // The fight this result ends, started as the ladder starts it.
    user->mBoosFightTimes = 0;
    ApiHelper::StartBossDungeon(2000, {});
    // Read after the fight has started and before the dialog opens, so the difference is the
    // result's payment alone.
    const int64_t gold = user->GetPropCount("Gold");
    auto params = std::make_shared<ParamMap>();
    (*params)["dungonsID"] = int32_t{2000};
    (*params)["isWin"] = c.isWin;
    if (c.stage.has_value()) (*params)["rewardStage"] = std::any_cast<int>(c.stage);
    auto* d = Open<DungeonsOverDialog>(params);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(user->GetPropCount("Gold"), gold + c.gold);
    EXPECT_EQ(TextOf(d->mCountTxt), c.count);
    EXPECT_EQ(Active(d->mNoGetRewardSignOBj), c.noRewardSign);
    EXPECT_EQ(user->mBoosDungeonID, c.nextBoss);
    int shown = 0;
    for (int i = 0; i < d->mContentTran->childCount(); ++i) {
      // The content may hold children that are hidden or are no reward cells, so only active ones
      // with a GoodsItem are counted.
      engine::Transform* t = d->mContentTran->GetChild(i);
      if (t->gameObject()->activeSelf() && t->GetComponent<GoodsItem>()) ++shown;
    }
    EXPECT_EQ(shown, static_cast<int>(d->mRewardList.size()));
    // Back to the ladder in the main scene, told whether to play the climb.
    d->ButtonClick("getReward");
    Step(3);
    auto* ladder = dynamic_cast<BossDungeonDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::BossDungeonDialog)));
    ASSERT_NE(ladder, nullptr);
    // The ladder decides from this value whether to climb, so a loss has to pass false. The cast
    // throws if the key is missing or holds another type.
    EXPECT_EQ(std::any_cast<bool>(ladder->GetParameter("PlayAnim")), c.isWin);
    EXPECT_FALSE(IsOpen(Constant::DungeonsOverDialog));
    DialogManager::DestroyAllDialog();
    Step(2);
  }
}

// ---- the daily dungeons ----

std::shared_ptr<ParamMap> Kind(int32_t type, int* calls) {
  // The callback keeps the pointer to the counter, so the caller's int has to live as long as the
  // dialog can call it.
  auto p = std::make_shared<ParamMap>();
  (*p)["DungeonType"] = type;
  (*p)["CallBack"] = std::function<void()>([calls] { ++*calls; });
  return p;
}

TEST_F(CampaignDialogTest, DailyListBuildsOneItemPerKindAndWaitsForTheMaskAfterABattle) {
  for (bool fromBattle : {false, true}) {
    SCOPED_TRACE(fromBattle ? "from a battle" : "from the main screen");
    auto params = std::make_shared<ParamMap>();
    if (fromBattle) (*params)["PlayAnim"] = true;
    // A single step, because the item timing is measured from the opening.
    auto* d = Open<DayDungeonDialog>(params, 1);
    ASSERT_NE(d, nullptr);
    // Two items need 0.2 s, so 0.5 s is enough from the main screen. After a battle the first 0.8
    // s are still running and the list must be empty.
    RunFor(0.5f);
    // One item per 0.1 s, after the 0.8 s of the transition mask when back from a battle.
    EXPECT_EQ(d->mItems.size(), fromBattle ? 0u : 2u);
    // The total of 1.5 s is past the 0.8 s wait plus 0.2 s for both items.
    RunFor(1.0f);
    ASSERT_EQ(d->mItems.size(), 2u);
    DayDungeonItem* open = d->mItems[0].get();
    EXPECT_TRUE(Active(open->mTimesPanel));
    EXPECT_FALSE(Active(open->mClockPanel));
    // Both numbers come from the 2 entries of the daily type: tries left, then tries a day.
    EXPECT_EQ(TextOf(open->mTimes), GameFunction::TxtCommonColor(true, TranslateText("挑战") + "（2/2）"));
    // A kind whose first row's gate is closed shows the gate and no tries.
    DayDungeonItem* locked = d->mItems[1].get();
    EXPECT_FALSE(Active(locked->mTimesPanel));
    EXPECT_TRUE(Active(locked->mClockPanel));
    EXPECT_EQ(TextOf(locked->mClockTxt), "通关第5章解锁");
    DialogManager::DestroyAllDialog();
    Step(2);
  }
}

TEST_F(CampaignDialogTest, DailyItemTriesTextFallsBackToPurchasesThenRed) {
  auto* d = Open<DayDungeonDialog>();
  // Items arrive one by one, so mItems[0] exists only after some time has run.
  RunFor(0.3f);
  DayDungeonItem* item = d->mItems[0].get();
  Daily(201).challenTimes = 0;
  // The record was changed behind the item's back; ReInit makes it read the record again.
  item->ReInit();
  // Without free tries the label counts purchases, 1 by advertisement and 2 by diamonds, out of
  // the same total of 3.
  EXPECT_EQ(TextOf(item->mTimes), GameFunction::TxtCommonColor(true, TranslateText("购买") + "（3/3）"));
  Daily(201).addAdsTimes = 0;
  Daily(201).addDiamondTimes = 0;
  item->ReInit();
  // With nothing left to buy, it goes back to the free tries, 0 of 2, in the other colour.
  EXPECT_EQ(TextOf(item->mTimes), GameFunction::TxtCommonColor(false, TranslateText("挑战") + "（0/2）"));
  EXPECT_EQ(SpritePath(item->mBtn.get()), GameFunction::BtnCommonImage(false));
}

TEST_F(CampaignDialogTest, DailyCountdownCountsToMidnightAtUtcPlus8) {
  // 16:00 UTC is midnight at UTC+8.
  const int64_t midnight = Utils::DateTimeToTimestamp(DateTime::FromCivil(2026, 3, 1, 16, 0, 0), 0);
  // At midnight itself the answer is a whole day, not 0. Timestamps are in milliseconds, so 1000
  // more gives 86399 and 1000 less gives 1.
  EXPECT_EQ(DayDungeonDialog::SecondsToRefresh(midnight), 86400);
  EXPECT_EQ(DayDungeonDialog::SecondsToRefresh(midnight + 1000), 86399);
  EXPECT_EQ(DayDungeonDialog::SecondsToRefresh(midnight - 1000), 1);
  EXPECT_EQ(Utils::GetTimeDHMS(86400), Utils::GetTimeDHMS(DayDungeonDialog::SecondsToRefresh(midnight)));
}

// The dialog opens on the difficulty after the highest cleared one, but no higher than the last: 0
// cleared shows 1, 1 shows 2, and 3 stays at 3.
TEST_F(CampaignDialogTest, DailyLevelBrowsesDifficultiesUpToTheNextUncleared) {
  struct Case {
    int32_t cleared;
    int32_t shown;
    // Right is the usable arrow and noRight the locked one. At the last difficulty, once cleared,
    // neither is shown. Left also stands for the sweep of the difficulty below, since both need
    // one to exist.
    bool curPanel, right, noRight, left;
  };
  const Case cases[] = {{0, 1, true, false, true, false},
                        {1, 2, true, false, true, true},
                        // Everything cleared: the top one shows as cleared, no right arrow at all.
                        {3, 3, false, false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cleared);
    Daily(201).difficult = c.cleared;
    int calls = 0;
    auto* d = Open<DayDungeonLevelDialog>(Kind(201, &calls));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d->mPower), std::to_string(c.shown));
    EXPECT_EQ(Active(d->mCurPowerPanel), c.curPanel);
    EXPECT_EQ(Active(d->mPrePowerPanel), !c.curPanel);
    EXPECT_EQ(Active(d->mRight), c.right);
    EXPECT_EQ(Active(d->mNoRight), c.noRight);
    EXPECT_EQ(Active(d->mLeft), c.left);
    EXPECT_EQ(Active(d->mClearPreBtn), c.left);
    DialogManager::DestroyAllDialog();
    Step(2);
  }
  // Browsing: left to a cleared one shows its own rewards, right comes back, the locked arrow tips.
  Daily(201).difficult = 2;
  // Two cleared means the dialog opens on 3, which leaves one step to the left and one back.
  int calls = 0;
  auto* d = Open<DayDungeonLevelDialog>(Kind(201, &calls));
  d->ButtonClick("Left");
  EXPECT_EQ(TextOf(d->mPower), "2");
  EXPECT_TRUE(Active(d->mRight));
  EXPECT_TRUE(Active(d->mPrePowerPanel));
  Step(2);
  int shown = 0;
  // Reward cells stay in the list when hidden, so only the active ones are added up.
  for (const auto& g : d->mGoodsItems) shown += Active(g);
  EXPECT_EQ(shown, 2);  // the 50002 chapter's gold and experience
  d->ButtonClick("Right");
  EXPECT_EQ(TextOf(d->mPower), "3");
  EXPECT_TRUE(Active(d->mCurPowerPanel));
  // The locked arrow must leave the difficulty alone and only raise its tip.
  d->ButtonClick("NoRight");
  EXPECT_EQ(TextOf(d->mPower), "3");
  EXPECT_EQ(LastTip(), TranslateText("未解锁"));
}

TEST_F(CampaignDialogTest, DailySweepsPayAtOnceSpendATryAndKeepTheHighestCleared) {
  // With all three cleared the dialog shows 3, so ClearPre sweeps difficulty 2 and ClearCur
  // difficulty 3.
  Daily(201).difficult = 3;
  int calls = 0;
  auto* d = Open<DayDungeonLevelDialog>(Kind(201, &calls));
  const int64_t gold = user->GetPropCount("Gold");
  d->ButtonClick("ClearPre");  // difficulty 2: 400 gold
  Step(2);
  EXPECT_EQ(user->GetPropCount("Gold"), gold + 400);
  EXPECT_EQ(Daily(201).challenTimes, 1);
  EXPECT_EQ(Daily(201).difficult, 3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
  EXPECT_EQ(TextOf(d->mPower), "3");  // a sweep does not move the shown difficulty
  d->ButtonClick("ClearCur");
  Step(2);
  // 400 from the first sweep and 500 from chapter 50003 now. Both daily tries are spent.
  EXPECT_EQ(user->GetPropCount("Gold"), gold + 900);
  EXPECT_EQ(Daily(201).challenTimes, 0);
  EXPECT_EQ(calls, 2);
  // Out of free tries with an advertisement purchase left: every fight button buys a try first.
  EXPECT_TRUE(d->mAD);
  EXPECT_TRUE(Active(d->mPayBtn));
  for (const char* press : {"Challenge", "ClearCur", "ClearPre"}) {
    SCOPED_TRACE(press);
    videos->positions.clear();
    // The previous press bought a try and used up the advertisement, so both are set again, and
    // ReTimesInit makes the dialog notice.
    Daily(201).challenTimes = 0;
    Daily(201).addAdsTimes = 1;
    d->ReTimesInit();
    const int64_t before = user->GetPropCount("Gold");
    d->ButtonClick(press);
    Step(2);
    EXPECT_EQ(videos->positions, std::vector<std::string>{DataConstant::DayDungeon_Ads});
    EXPECT_EQ(Daily(201).challenTimes, 1);
    EXPECT_EQ(Daily(201).addAdsTimes, 0);
    // The press buys the try and stops there. No sweep follows by itself, so the gold must not
    // change.
    EXPECT_EQ(user->GetPropCount("Gold"), before);
    EXPECT_FALSE(d->mAD);
  }
}

TEST_F(CampaignDialogTest, DailyTriesPanelsFollowFreeAdAndDiamondTries) {
  struct Case {
    int free, ads, dia;
    bool have, haveBtns, ad, pay;
  };
  // Tries are offered in a fixed order. A free one hides both purchases, then comes the
  // advertisement, and diamonds only when no advertisement is left. The empty panel appears once
  // all three are zero.
  const Case cases[] = {{1, 1, 1, true, true, false, false},
                        {0, 1, 0, true, true, true, false},
                        {0, 0, 2, true, false, false, true},
                        {0, 0, 0, false, false, false, false}};
  int calls = 0;
  auto* d = Open<DayDungeonLevelDialog>(Kind(201, &calls));
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.free << c.ads << c.dia);
    Daily(201).challenTimes = c.free;
    Daily(201).addAdsTimes = c.ads;
    Daily(201).addDiamondTimes = c.dia;
    // One dialog serves all the cases, so each change to the record needs this redraw.
    d->ReTimesInit();
    EXPECT_EQ(Active(d->mHavePanel), c.have);
    EXPECT_EQ(Active(d->mNotHavePanel), !c.have);
    EXPECT_EQ(Active(d->mHaveTimesBtns), c.haveBtns);
    EXPECT_EQ(Active(d->mNoTimesBtns), !c.haveBtns);
    EXPECT_EQ(Active(d->mAdBtns[0]), c.ad);
    EXPECT_EQ(Active(d->mPayBtn), c.pay);
    EXPECT_EQ(Active(d->mTimesTexts[1]), c.free > 0);
  }
  // The last case left no advertisement tries, so the press must end in a tip.
  d->ButtonClick("AD");
  EXPECT_EQ(LastTip(), TranslateText("广告次数已耗尽"));
}

TEST_F(CampaignDialogTest, DiamondPurchaseBuysATryOrStaysOpenOnAShortage) {
  // Set before opening, so the level dialog starts without a free try.
  Daily(201).challenTimes = 0;
  int levelCalls = 0;
  auto* level = Open<DayDungeonLevelDialog>(Kind(201, &levelCalls));
  level->ButtonClick("Pay");
  Step(3);
  auto* pay = dynamic_cast<DungeonPayDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::DungeonPayDialog)));
  ASSERT_NE(pay, nullptr);
  // Counts only the 2 diamond purchases; the advertisement try is not part of this dialog.
  EXPECT_EQ(TextOf(pay->mTimes), GameFunction::GetTranslationText("剩余购买次数:{level}", "{level}", "2"));
  EXPECT_NE(TextOf(pay->mDes).find("20"), std::string::npos);
  EXPECT_NE(TextOf(pay->mDes).find(TranslateText("神钻")), std::string::npos);
  // Short of diamonds: refused, the dialog stays, nothing bought.
  pay->ButtonClick("OK");
  Step(2);
  EXPECT_TRUE(IsOpen(Constant::DungeonPayDialog));
  EXPECT_EQ(Daily(201).challenTimes, 0);
  // The callback reports a purchase, so a refused one must not call it.
  EXPECT_EQ(levelCalls, 0);
  user->UpdateProps("Diamond_God", 50);
  pay->ButtonClick("OK");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::DungeonPayDialog));
  EXPECT_EQ(Daily(201).challenTimes, 1);
  EXPECT_EQ(Daily(201).addDiamondTimes, 1);
  // One try at 20 out of 50 diamonds leaves 30, and one of the two purchases remains.
  EXPECT_EQ(user->GetPropCount("Diamond_God"), 30);
  EXPECT_EQ(levelCalls, 1);
  EXPECT_TRUE(Active(level->mTimesTexts[1]));  // the level dialog redrew its tries
}

TEST_F(CampaignDialogTest, DailyChallengeWithoutTriesIsRefused) {
  // Diamond purchases are left in place on purpose for this case: even so, Challenge must refuse
  // with a tip and neither buy nor ask for a video.
  for (auto& [type, info] : user->mDayGungeonInfos) {
    info->challenTimes = 0;
    info->addAdsTimes = 0;
  }
  int calls = 0;
  auto* d = Open<DayDungeonLevelDialog>(Kind(201, &calls));
  d->ButtonClick("Challenge");
  Step(2);
  EXPECT_EQ(LastTip(), TranslateText("次数已耗尽"));
  EXPECT_TRUE(IsOpen(Constant::DayDungeonLevelDialog));
  EXPECT_TRUE(videos->positions.empty());
}

// ---- the idle reward ----

TEST_F(CampaignDialogTest, IdleCapShowsFractionalHoursAsTheyAre) {
  // Seconds to hours without needless decimals: 28800 / 3600 is 8, while 9000 / 3600 keeps its
  // half. The dialog's 2.5 is the 9000 s cap from the attribute table.
  EXPECT_EQ(HangUpDialog::HoursText(28800), "8");
  EXPECT_EQ(HangUpDialog::HoursText(9000), "2.5");
  EXPECT_EQ(HangUpDialog::HoursText(0), "0");
  auto* d = Open<HangUpDialog>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(TextOf(d->mRemainTxt), GameFunction::GetTranslationText("*最多累计离线{level}小时奖励*", "{level}", "2.5"));
}

TEST_F(CampaignDialogTest, IdlePlainClaimByAccumulationAndAdvertisements) {
  // Sets the gold income that the idle reward is worked out from; the assertion on reward below
  // makes sure it is not zero.
  running->mFinialAttributes[AttributeType::MantisCreateGold] = 10.f;
  struct Case {
    const char* what;
    int64_t time;
    bool adsOn;
    bool claimed;  // at once, x1
    bool asks;     // the doubling popup
  };
  // Both limits are inclusive: 600 s can already be claimed, and 3600 s already asks about
  // doubling. The rows just below each limit hold the other side.
  const Case cases[] = {
      {"below the minimum", 599, true, false, false},
      {"exactly the minimum", 600, true, true, false},
      {"just under an hour", 3599, true, true, false},
      {"an hour", 3600, true, false, true},
      // No advertisements, no doubled claim to offer: plain claim at once.
      {"an hour, ads off", 3600, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the dialog opens, because the advertisement part is checked as soon as it is
    // shown.
    GameSettings::Instance()->AdShowType = c.adsOn ? AD_SHOW_TYPE::Simulation : AD_SHOW_TYPE::Close;
    user->mOnHookCumulativeTime = c.time;
    // Computed with the game's own function at multiplier 1, so this test checks when gold is
    // paid, not the rate. A zero reward would make a claim and a refusal look alike, hence the
    // assertion.
    const int64_t reward = GameFunction::GetOnHookGoldReward(c.time, 1, PropType::None)[0]->count;
    ASSERT_GT(reward, 0);
    const int64_t gold = user->GetPropCount("Gold");
    auto* d = Open<HangUpDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Active(d->mAdsObject), c.adsOn);
    EXPECT_EQ(TextOf(d->mDownTimeTxt), Utils::GetTimeHMS(c.time));
    d->ButtonClick("OneGet");
    Step(2);
    EXPECT_EQ(user->GetPropCount("Gold"), gold + (c.claimed ? reward : 0));
    // A claim takes all the accumulated time, while a refusal or an open question leaves it
    // untouched.
    EXPECT_EQ(user->mOnHookCumulativeTime, c.claimed ? 0 : c.time);
    EXPECT_EQ(PopComponent::GetInstance()->IsShown(), c.asks);
    if (c.time < 600) {
      EXPECT_EQ(LastTip(), GameFunction::GetTranslationText("最少{time}分钟才可以领取", "{time}", "10"));
    }
    if (c.claimed) {
      EXPECT_EQ(TextOf(d->mDownTimeTxt), Utils::GetTimeHMS(0));
    }
    EXPECT_TRUE(videos->positions.empty());
    // An unanswered popup would still be shown in the next pass. Cancelling comes after the checks
    // because it makes a plain claim of its own.
    if (PopComponent::GetInstance()->IsShown()) PopComponent::GetInstance()->ButtonEvent("cancel");
    DialogManager::DestroyAllDialog();
    Step(2);
    user->mOnHookCumulativeTime = 0;
  }
}

TEST_F(CampaignDialogTest, IdleDoubledClaimNeedsAFinishedVideo) {
  running->mFinialAttributes[AttributeType::MantisCreateGold] = 10.f;
  struct Case {
    const char* what;
    const char* press;
    // Null when the press goes straight to the video and no popup is involved.
    const char* popup;  // the popup's answer, if one is asked
    bool finished;
    // 0 means nothing is paid and the accumulated time is kept, so the player can try again.
    int mult;
  };
  const Case cases[] = {{"popup ok", "OneGet", "ok", true, 2},
                        {"popup cancel", "OneGet", "cancel", true, 1},
                        {"double button", "MultGet", nullptr, true, 2},
                        {"video closed early", "MultGet", nullptr, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    videos->positions.clear();
    videos->finished = c.finished;
    // More than an hour, so that OneGet brings up the popup instead of paying at once.
    user->mOnHookCumulativeTime = 4000;
    const int64_t reward = GameFunction::GetOnHookGoldReward(4000, 1, PropType::None)[0]->count;
    const int64_t gold = user->GetPropCount("Gold");
    auto* d = Open<HangUpDialog>();
    d->ButtonClick(c.press);
    // Declining the doubling still claims the single reward, without a video.
    if (c.popup) PopComponent::GetInstance()->ButtonEvent(c.popup);
    Step(2);
    EXPECT_EQ(user->GetPropCount("Gold"), gold + reward * c.mult);
    EXPECT_EQ(user->mOnHookCumulativeTime, c.mult ? 0 : 4000);
    // A video is due for the double button or for ok in the popup. The null popup is replaced
    // first, since a std::string must not be built from a null pointer.
    const bool video = std::string(c.press) == "MultGet" || std::string(c.popup ? c.popup : "") == "ok";
    EXPECT_EQ(videos->positions.size(), video ? 1u : 0u);
    if (video) {
      EXPECT_EQ(videos->positions[0], DataConstant::AdPosition_AdHangUpDoubleReward);
    }
    // The dialog stays open after a claim as well as after a video closed early.
    EXPECT_TRUE(IsOpen(Constant::HangUpDialog));
    DialogManager::DestroyAllDialog();
    Step(2);
  }
}

}  // namespace
}  // namespace game::testing
