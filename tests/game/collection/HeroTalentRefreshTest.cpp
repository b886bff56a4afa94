// The hero talent refresh: locks, the price by lock count, the paid roll and keeping or dropping
// the new set.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "game/collection/HeroTalentEnhancement.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "tests/game/collection/TalentTreeFixture.hpp"

namespace game::testing {
namespace {

// Drives the refresh dialog through its own buttons and reads the outcome from the dialog, the
// user's props and the hero's talent map. SetUp gives one hero T1 at level 1 and T2 at level 2,
// with 100 souls to pay from; a test that needs another state changes it. Refresh pays and shows a
// rolled set beside the old one, then Save writes it to the hero or Cancel drops it. The derived
// fixture for the pick dialogs reuses the same hero, uid and callback counter.
class HeroTalentRefreshTest : public TalentTreeTest {
 protected:
  void SetUp() override {
    TalentTreeTest::SetUp();
    engine::Random::InitState(7);
    // Every roll at level 3 of the talent system holds three talents.
    user->mTalentSystemLevel = 3;
    uid = user->AddHeroMantis("Hero1");
    // Whatever AddHeroMantis put there is removed, so T1 and T2 below are the whole set and the
    // icon counts in the tests hold.
    Hero().talentInfos.clear();
    Give("T1", 1);
    Give("T2", 2);
    user->mProps["MantisSoul"] = 100;
  }

  // Looks the hero up by uid on each call, so it follows a test that changes uid. Find's result is
  // dereferenced unchecked, so uid must name a hero the user owns.
  MyHeroMantisInfo& Hero() { return **user->mMyHeroMantisInfos.Find(uid); }
  void Give(const std::string& id, int level) {
    Hero().talentInfos[id] = std::make_shared<TalentInfo>(TalentInfo{id, level});
  }
  std::vector<std::string> HeroIds() {
    std::vector<std::string> ids;
    for (const auto& [id, t] : Hero().talentInfos) ids.push_back(id);
    return ids;
  }
  // uid is read when the dialog opens, so a test for another hero sets it first. The callback
  // counts into detailRefreshes, which shows whether an action reported a change to the opener.
  TalentRefreshDialog* OpenRefresh() {
    auto params = std::make_shared<ParamMap>();
    (*params)["mantisUid"] = uid;
    (*params)["callBack"] = std::function<void()>([this] { ++detailRefreshes; });
    return Open<TalentRefreshDialog>(params);
  }
  template <class C>
  static int Shown(const std::vector<engine::Ref<C>>& icons) {
    return static_cast<int>(std::count_if(icons.begin(), icons.end(), [](const auto& i) { return Active(i); }));
  }
  static bool LockShown(TalentRefreshDialog* d, size_t i) { return Active(d->mSkillItemUis[i]->mUnlockObj); }

  int64_t uid = 0;
  int detailRefreshes = 0;
};

TEST_F(HeroTalentRefreshTest, PaidRollShowsBothSetsAndSaveKeepsTheNewOne) {
  auto* d = OpenRefresh();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(Active(d->mHaveTalentObj));
  EXPECT_FALSE(Active(d->mNoTalentObj));
  EXPECT_EQ(Shown(d->mSkillItemUis), 2);
  EXPECT_TRUE(Active(d->mSkillItemUis[0]->mLightObj));  // the first talent is chosen
  EXPECT_EQ(d->mCurChoosetTalentID, "T1");
  EXPECT_EQ(TextOf(d->mDesTxt), StaticDataInterface::Talent.GetTalentDescription("T1", 1));
  // The text is the amount held, then the price. With no lock the price is the first entry of
  // "20;40;80".
  EXPECT_EQ(TextOf(d->mCostTxt), "100/20");
  EXPECT_EQ(d->mCostTxt->color, engine::Color::FromRgba8(237, 217, 180));

  d->ButtonClick("Refresh");
  EXPECT_TRUE(d->InDecision());
  // Payment is taken at the roll, 100 - 20 = 80, before the player decides.
  EXPECT_EQ(user->GetPropCount("MantisSoul"), 80);
  EXPECT_EQ(d->mNewTalentInfoList.size(), 3u);
  EXPECT_EQ(Shown(d->mSkillItemUIListOld), 2);
  EXPECT_EQ(Shown(d->mSkillItemUIListNew), 3);
  EXPECT_EQ(HeroIds(), (std::vector<std::string>{"T1", "T2"}));  // nothing changes before Save

  // A copy, because the dialog's own list may change once Save ends the decision.
  const auto rolled = d->mNewTalentInfoList;
  d->ButtonClick("Save");
  EXPECT_FALSE(d->InDecision());
  EXPECT_EQ(detailRefreshes, 1);
  // The rolled set replaces the old one and isn't merged into it: T1 and T2 joined with a roll of
  // T2, T3 and T4 would give four.
  ASSERT_EQ(Hero().talentInfos.size(), 3u);
  for (const auto& t : rolled) {
    ASSERT_TRUE(Hero().talentInfos.Contains(t.Id));
    EXPECT_EQ((*Hero().talentInfos.Find(t.Id))->level, t.level);
  }
  EXPECT_EQ(Shown(d->mSkillItemUis), 3);
  EXPECT_EQ(d->mSkillItemUis[0]->CurSkillID(), rolled[0].Id);
}

TEST_F(HeroTalentRefreshTest, AHeroWithItsOwnMaterialShowsAndPaysThatProp) {
  uid = user->AddHeroMantis("Hero2");
  user->mProps["HeroShard"] = 50;
  auto* d = OpenRefresh();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(TextOf(d->mCostTxt), "50/20");
  d->ButtonClick("Refresh");
  EXPECT_TRUE(d->InDecision());
  EXPECT_EQ(user->GetPropCount("HeroShard"), 30);
  EXPECT_EQ(user->GetPropCount("MantisSoul"), 100);

  // Short of its own prop, however many souls are held: refused, nothing paid.
  user->mProps["HeroShard"] = 10;
  // The first roll is still undecided, so Cancel is needed to get back to the preparation before
  // Refresh can be tried again.
  d->ButtonClick("Cancel");
  d->ButtonClick("Refresh");
  EXPECT_FALSE(d->InDecision());
  EXPECT_EQ(user->GetPropCount("HeroShard"), 10);
  EXPECT_EQ(user->GetPropCount("MantisSoul"), 100);
}

TEST_F(HeroTalentRefreshTest, CancelAfterAPaidRollKeepsTheTalentsAndThePrice) {
  user->mProps["HeroMantisTempleEnergy"] = 1;
  auto* d = OpenRefresh();
  d->ButtonClick("Lock");
  d->ButtonClick("Refresh");  // 40 with one lock
  ASSERT_TRUE(d->InDecision());
  d->ButtonClick("Cancel");
  EXPECT_FALSE(d->InDecision());
  EXPECT_EQ(HeroIds(), (std::vector<std::string>{"T1", "T2"}));
  // 100 - 40 = 60: Cancel gives nothing back.
  EXPECT_EQ(user->GetPropCount("MantisSoul"), 60);
  EXPECT_TRUE(d->mCurLockTalentInfoList.empty());
  EXPECT_FALSE(LockShown(d, 0));
  EXPECT_EQ(TextOf(d->mCostTxt), "60/20");
  EXPECT_EQ(detailRefreshes, 0);
}

TEST_F(HeroTalentRefreshTest, LocksNeedThePerkAndSetThePriceAndTheRoll) {
  Give("T3", 3);
  auto* d = OpenRefresh();
  // HeroMantisTempleEnergy isn't held yet, so the press gives only a tip and the lock list stays
  // empty. The same button locks once the prop is there, without reopening the dialog.
  d->ButtonClick("Lock");
  EXPECT_EQ(LastTip(), "购买神殿注能即可锁定天赋");
  EXPECT_TRUE(d->mCurLockTalentInfoList.empty());
  EXPECT_TRUE(Active(d->mImageLock));

  user->mProps["HeroMantisTempleEnergy"] = 1;
  d->ButtonClick("Lock");
  // The lock count picks the entry in the price list: none gives 20, one gives 40, two give 80.
  EXPECT_EQ(TextOf(d->mCostTxt), "100/40");
  EXPECT_TRUE(LockShown(d, 0));
  EXPECT_TRUE(Active(d->mImageUnlock));
  EXPECT_FALSE(Active(d->mImageLock));
  // Choosing another icon moves the highlight and the lock face with it.
  d->mSkillItemUis[1]->mChooseCallBack("T2", 2);
  EXPECT_FALSE(Active(d->mSkillItemUis[0]->mLightObj));
  EXPECT_TRUE(Active(d->mSkillItemUis[1]->mLightObj));
  EXPECT_TRUE(Active(d->mImageLock));
  d->ButtonClick("Lock");
  EXPECT_EQ(TextOf(d->mCostTxt), "100/80");
  // Three locks are more than the price list has entries: the last price holds.
  d->mSkillItemUis[2]->mChooseCallBack("T3", 3);
  d->ButtonClick("Lock");
  EXPECT_EQ(TextOf(d->mCostTxt), "100/80");
  EXPECT_TRUE(LockShown(d, 2));
  d->ButtonClick("Lock");  // T3 off again
  EXPECT_FALSE(LockShown(d, 2));
  EXPECT_TRUE(Active(d->mImageLock));

  // Locked talents come through the roll as they are.
  d->ButtonClick("Refresh");
  ASSERT_TRUE(d->InDecision());
  EXPECT_EQ(user->GetPropCount("MantisSoul"), 20);
  // Locked talents take up places in the set of three: T1 and T2 fill two, and one is drawn.
  ASSERT_EQ(d->mNewTalentInfoList.size(), 3u);
  EXPECT_EQ(d->mNewTalentInfoList[0].Id, "T1");
  EXPECT_EQ(d->mNewTalentInfoList[0].level, 1);
  EXPECT_EQ(d->mNewTalentInfoList[1].Id, "T2");
  EXPECT_EQ(d->mNewTalentInfoList[1].level, 2);
  d->ButtonClick("Cancel");
  // Cancel drops the locks: the price and the marks are back to their first state.
  EXPECT_EQ(TextOf(d->mCostTxt), "20/20");
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(LockShown(d, i));
}

TEST_F(HeroTalentRefreshTest, ShortPriceKeepsThePreparationAndTheLocks) {
  // 30 souls cover the 20 of an unlocked roll but not the 40 with one lock, so it is the lock that
  // puts the price out of reach.
  user->mProps["MantisSoul"] = 30;
  user->mProps["HeroMantisTempleEnergy"] = 1;
  auto* d = OpenRefresh();
  d->ButtonClick("Lock");
  EXPECT_EQ(d->mCostTxt->color, engine::Color::FromRgba8(253, 116, 105));
  d->ButtonClick("Refresh");
  EXPECT_FALSE(d->InDecision());
  EXPECT_EQ(user->GetPropCount("MantisSoul"), 30);
  EXPECT_EQ(d->mCurLockTalentInfoList.size(), 1u);
  EXPECT_TRUE(LockShown(d, 0));
  Step(3);
  EXPECT_TRUE(IsOpen(Constant::PropNoEnoughDialog));  // the shortage offer is the refusal's answer
}

TEST_F(HeroTalentRefreshTest, HeroWithoutTalentsStillRollsASet) {
  // An empty map is valid input: the dialog shows its no-talent object, and the old side of the
  // decision has no icons while the new side still gets three.
  Hero().talentInfos.clear();
  auto* d = OpenRefresh();
  EXPECT_FALSE(Active(d->mHaveTalentObj));
  EXPECT_TRUE(Active(d->mNoTalentObj));
  d->ButtonClick("Refresh");
  ASSERT_TRUE(d->InDecision());
  EXPECT_EQ(Shown(d->mSkillItemUIListOld), 0);
  EXPECT_EQ(Shown(d->mSkillItemUIListNew), 3);
}

TEST_F(HeroTalentRefreshTest, AHeroNotOwnedShowsNothingFurther) {
  auto params = std::make_shared<ParamMap>();
  (*params)["mantisUid"] = int64_t{999};
  // The dialog opens even for an unknown uid. mID stays empty, and Refresh answers with a tip,
  // taking no payment and entering no decision.
  auto* d = Open<TalentRefreshDialog>(params);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->mID.empty());
  d->ButtonClick("Refresh");
  EXPECT_FALSE(d->InDecision());
  EXPECT_EQ(LastTip(), "不存在的螳螂");
  EXPECT_EQ(user->GetPropCount("MantisSoul"), 100);
}

// ---- the dormant enhancement pick and the abandonment choice ----

class TalentEnhancementTest : public HeroTalentRefreshTest {
 protected:
  TalentEnhancementDialog* OpenPick(std::vector<TalentInfo> offered) {
    auto params = std::make_shared<ParamMap>();
    (*params)["mantisUid"] = uid;
    (*params)["callBack"] = std::function<void()>([this] { ++detailRefreshes; });
    (*params)["talentInfos"] = std::move(offered);
    return Open<TalentEnhancementDialog>(params);
  }
  // 0 stands for a talent the hero doesn't hold; the levels given in these tests start at 1, so
  // the two can't be confused.
  int Level(const std::string& id) {
    const auto* t = Hero().talentInfos.Find(id);
    return t && *t ? (*t)->level : 0;
  }
};

TEST_F(TalentEnhancementTest, PickAddsReplacesOrRefusesByWhatTheHeroHolds) {
  auto* d = OpenPick({{"T3", 2}, {"T2", 4}});
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(Active(d->mTalentTypeItems[1]));
  EXPECT_FALSE(Active(d->mTalentTypeItems[2]));  // only two offered
  d->ChooseTalent(nullptr);
  EXPECT_EQ(LastTip(), "请选择天赋");
  d->mTalentTypeItems[1]->ButtonClick();  // a held id: replaced at the offered level
  EXPECT_EQ(Level("T2"), 4);
  EXPECT_EQ(LastTip(), "成功获得天赋");
  EXPECT_EQ(detailRefreshes, 1);
  Step(3);
  EXPECT_FALSE(IsOpen(Constant::TalentEnhancementDialog));

  Hero().talentInfos["T2"]->level = 5;  // at "TalentMaxLevel"
  d = OpenPick({{"T2", 3}, {"T3", 1}});
  d->mTalentTypeItems[0]->ButtonClick();
  // A held talent at the top level is refused, and the refusal leaves the dialog open, so the
  // second item can still be picked.
  EXPECT_EQ(LastTip(), "选择的天赋已经达到最高级");
  EXPECT_EQ(Level("T2"), 5);
  d->mTalentTypeItems[1]->ButtonClick();  // a new id under six talents is added
  EXPECT_EQ(Level("T3"), 1);
  EXPECT_EQ(Hero().talentInfos.size(), 3u);
}

TEST_F(TalentEnhancementTest, ASixthTalentAsksWhichOneToDrop) {
  // With T1 and T2 from SetUp this makes six talents, the full set. T7 isn't among them, so it can
  // be neither added nor put in place of its own id, and the pick opens the abandonment dialog.
  for (const char* id : {"T3", "T4", "T5", "T6"}) Give(id, 1);
  auto* d = OpenPick({{"T7", 3}});
  d->mTalentTypeItems[0]->ButtonClick();
  Step(3);
  auto* drop = Find<TalentAbandonmentDialog>();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->mCurChoosetTalentID, "T1");  // the first talent is chosen and lit
  EXPECT_TRUE(Active(drop->mSkillItemUis[0]->mLightObj));
  EXPECT_EQ(drop->mChooseSkillItemUI->CurSkillID(), "T7");
  drop->mSkillItemUis[3]->mChooseCallBack("T4", 1);
  drop->ButtonClick("ThrowTalent");
  EXPECT_EQ(LastTip(), "成功替换天赋");
  EXPECT_FALSE(Hero().talentInfos.Contains("T4"));
  EXPECT_EQ(Level("T7"), 3);
  EXPECT_EQ(Hero().talentInfos.size(), 6u);
  EXPECT_EQ(detailRefreshes, 1);
  Step(3);
  EXPECT_FALSE(IsOpen(Constant::TalentAbandonmentDialog));
  EXPECT_FALSE(IsOpen(Constant::TalentEnhancementDialog));
}

TEST_F(TalentEnhancementTest, OneFreeRerollPerOpeningAfterAFinishedVideo) {
  auto* d = OpenPick({{"T3", 1}});
  videos->finished = false;
  d->ButtonClick("AdChange");  // a closed video changes nothing and keeps the re-roll
  EXPECT_FALSE(d->mIsAdChanged);
  EXPECT_EQ(d->mTalentInfos.size(), 1u);
  videos->finished = true;
  d->ButtonClick("AdChange");
  ASSERT_TRUE(d->mIsAdChanged);
  EXPECT_EQ(videos->positions.back(), DataConstant::AdPosition_AdChange_Talents);
  EXPECT_EQ(user->GetPropCount("MantisSoul"), 100);  // the video pays for the roll
  // The talent system is at level 3, so the one offered talent becomes three.
  EXPECT_EQ(d->mTalentInfos.size(), 3u);
  EXPECT_EQ(Shown(d->mTalentTypeItems), 3);
  // The items grow in from scale 0, and the last one is still there right after the roll; 0.6
  // seconds are enough for all three to reach full size.
  EXPECT_FLOAT_EQ(d->mTalentTypeItems[2]->transform()->localScale().x, 0.f);
  RunFor(0.6f);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(d->mTalentTypeItems[i]->transform()->localScale().x, 1.f);
  d->ButtonClick("AdChange");
  EXPECT_EQ(LastTip(), "本次刷新结束");
  // Two videos were asked for, the closed one and the finished one. The third press stops at the
  // tip and asks for none.
  EXPECT_EQ(videos->positions.size(), 2u);
}

}  // namespace
}  // namespace game::testing
