/*
 * Follows the player record through its life: built from config on first launch, repaired, saved
 * under conditions, loaded again, and used by the run state for dialogs, scene name and language.
 * Most tests fill the standard tables and load them before touching UserModel, because both
 * building and repairing read the tables. Saving hangs on the changed flag together with switches
 * in RunningManager and GameSettings, which is why those are set before a save is asked for. The
 * last test repeats the start with the shipped tables and checks only that the values make sense.
 */
#include "ModelFixture.hpp"
#include "tests/game/model/ShippedTables.hpp"
#include "engine/core/Clock.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/SceneTransitionHooks.hpp"

namespace game::testing {
namespace {

template <class T>
bool Has(const std::vector<T>& list, const T& v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// Counts deliveries and ignores the message name and payload, so it fits any message it is
// registered for.
struct RouteCounter : IMessageHandler {
  int count = 0;
  void MessageCallbackHandler(const std::string&, const std::any&) override { ++count; }
};

// With no save stored, Load builds a new player from the tables, and the expected numbers are
// those of the standard tables.
TEST_F(ModelTest, NewPlayerIsBuiltFromConfig) {
  SetStandardTables();
  Load();
  auto u = UserModel::Load();
  EXPECT_EQ(u->GetPropCount("Gold"), 500);
  EXPECT_EQ(u->GetPropCount("Exp"), 20);
  EXPECT_EQ(u->GetPropCount("Leaf"), 30);
  EXPECT_EQ(u->GetPropCount("Statue1"), 1);
  EXPECT_EQ(u->GetPropCount("Statue2"), 1);
  EXPECT_EQ(u->mChapterID, 1001);
  EXPECT_EQ(u->mStrengthInfos.size(), 21u);
  EXPECT_EQ(u->mStrengthInfos.begin()->first, StrengthType::Hp);
  EXPECT_EQ(u->mMainTaskID, std::optional<std::string>("MainTask1"));
  EXPECT_EQ(u->mMainTaskStatus, TaskStatus::Pending);

  ASSERT_EQ(u->mMyMantisInfos.size(), 2u);
  const auto& first = *u->mMyMantisInfos.begin()->second;
  EXPECT_EQ(first.ID, "M1");
  EXPECT_EQ(first.place, MantisPlace::Breed);
  EXPECT_EQ(first.index, 1);
  EXPECT_EQ(first.hunger, 80.f);
  EXPECT_EQ(first.extraZiZhi, 5.f);  // lifted to the quality's LastAptitudeMin
  ASSERT_EQ(first.talentInfos.size(), 1u);
  EXPECT_EQ(first.talentInfos.at("T1")->level, 2);
  EXPECT_EQ(u->mMyMantisIndex, 2);
  EXPECT_EQ(u->mSampleMantisTypeShows, (std::vector<std::string>{"M1", "M2"}));
  EXPECT_EQ(u->mFirstMantisQualitys, (std::vector<int32_t>{107, 105}));

  EXPECT_TRUE(u->mIsFirstBuWenDingBreed);
  EXPECT_EQ(u->mChallengeTaskRoundIndex, 1);
  EXPECT_EQ(u->mChallengeTaskDayIndex, 1);
  EXPECT_EQ(u->mAllChallengeTaskInfos.size(), 2u);
  EXPECT_TRUE(u->mChallengeTaskRoundRewards.Contains("R1"));
  EXPECT_FALSE(u->mChallengeTaskRoundRewards.Contains("R2"));
  EXPECT_TRUE(u->mDayDatas.Contains(std::string(Constant::KEY_7_DAY_CHALLENGE_TASK)));
  EXPECT_EQ(u->mTrainEventPointCount, 5);
  EXPECT_EQ(u->mTrainEventPointDownTime, 600);
  EXPECT_EQ(u->mTrainEventTriggerDownTime, 300);
  EXPECT_EQ(u->mAchievementInfos.size(), 2u);
  ASSERT_EQ(u->mSpecimentSlotInfos.size(), 3u);
  EXPECT_EQ(u->mSpecimentSlotInfos.at(1)->statue, SpecimenSlotStatue::Free);
  EXPECT_EQ(u->mSpecimentSlotInfos.at(3)->statue, SpecimenSlotStatue::Lock);
  EXPECT_EQ(u->mSpecimentSlotInfos.at(2)->mantisID, "");
  EXPECT_EQ(u->mUnlcokLandID, 10001);
  EXPECT_EQ(u->mOneByOneLevelID, 20001);
  EXPECT_EQ(u->mButterflyCD, 120);
  EXPECT_EQ(u->mDrawCardHeroMantisAdsTimes, 3);
  EXPECT_EQ(u->mDrawCardHeroMantisAdsCD, 3600);
  ASSERT_EQ(u->mPopulationLevelTaskInfos.size(), 1u);  // the unknown task id is skipped
  EXPECT_TRUE(u->mPopulationLevelTaskInfos.Contains("Pop1"));
  // Comparing with the current time for equality holds only while the test clock stands still
  // between the two calls.
  EXPECT_EQ(u->mLastReflashTime, engine::Clock::UtcNowUnixMs());
  EXPECT_EQ(u->mLashLoginTime, u->mLastReflashTime);
  EXPECT_TRUE(u->mIsLoadFinish);
  // A new record counts as changed from the start, otherwise the first save request would skip it.
  EXPECT_TRUE(u->mDataIsChanged);
  // Not written until a save request meets the conditions.
  EXPECT_FALSE(PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA));
}

// Repair drops entries whose type the table lacks. With no table loaded every type looks unknown,
// so the same step would wipe the whole collection; the first half guards against that and has to
// run before Load.
TEST_F(ModelTest, RepairsRemoveUnknownTypesOnlyAgainstALoadedTable) {
  auto makeRecord = [] {
    auto u = std::make_unique<UserModel>();
    for (auto [uid, id] : {std::pair<int64_t, const char*>{1, "M1"}, {2, "Gone"}}) {
      auto m = std::make_shared<MyMantisInfo>();
      m->uid = uid;
      m->ID = id;
      m->place = MantisPlace::TreeHole;
      u->mMyMantisInfos[uid] = m;
    }
    auto egg = [](const char* child) {
      auto e = std::make_shared<MantisEggInfo>();
      e->childMantisInfo = std::make_shared<MantisBaseInfo>();
      e->childMantisInfo->ID = child;
      return e;
    };
    u->mMantisEggInfos[0] = egg("M1");
    u->mMantisEggInfos[1] = egg("Gone");
    u->mWareHouseEggInfos = {egg("Gone"), egg("M2")};
    return u;
  };

  // Tables not loaded: nothing is taken away.
  auto before = makeRecord();
  before->CheckSafeData();
  EXPECT_EQ(before->mMyMantisInfos.size(), 2u);
  EXPECT_EQ(before->mMantisEggInfos.size(), 2u);
  EXPECT_EQ(before->mWareHouseEggInfos.size(), 2u);

  SetStandardTables();
  Load();
  auto u = makeRecord();
  u->CheckSafeData();
  ASSERT_EQ(u->mMyMantisInfos.size(), 1u);
  // M1 was put into TreeHole, so the repair moved it to Breed besides keeping it.
  EXPECT_EQ(u->mMyMantisInfos.at(1)->place, MantisPlace::Breed);
  EXPECT_EQ(u->mMantisEggInfos.size(), 1u);
  // Eggs in the map keep their slot number when another is removed, whereas the warehouse list
  // closes up, which is why M2 is found at index 0.
  EXPECT_TRUE(u->mMantisEggInfos.Contains(0));
  ASSERT_EQ(u->mWareHouseEggInfos.size(), 1u);
  EXPECT_EQ(u->mWareHouseEggInfos[0]->childMantisInfo->ID, "M2");
  EXPECT_TRUE(Has(u->mFirstMantisQualitys, 107));
}

// Starts from a nearly empty record, as an old save might be, and expects the repair to clamp
// values that are too high and fill in what is absent.
TEST_F(ModelTest, RepairsCompleteTheRecord) {
  SetStandardTables();
  Load();
  UserModel u;
  u.mChapterID = 1005;
  u.mStrengthInfos[StrengthType::Hp] = 9;      // above the line's last level 2
  u.mStrengthInfos[StrengthType::Attack] = 4;  // a line without rows counts 0
  auto hero = std::make_shared<MyHeroMantisInfo>();
  hero->star = 5;
  u.mMyHeroMantisInfos[1] = hero;
  // An old purchase of VipGroup1 is carried over as one purchase of AdsVip2. The second
  // CheckSafeData below must not make it two.
  u.mPurchaseGoodsInfos["VipGroup1"] = std::make_shared<PurchaseShopInfo>(PurchaseShopInfo{"VipGroup1", 1, 0});
  u.CheckSafeData();

  EXPECT_EQ(u.mStrengthInfos.at(StrengthType::Hp), 2);
  EXPECT_EQ(u.mStrengthInfos.at(StrengthType::Attack), 0);
  EXPECT_EQ(u.mStrengthPageGroups.size(), 5u);
  EXPECT_EQ(u.mAchievementInfos.at("Ach1")->taskStatus, TaskStatus::Pending);
  // Group 2 may be skipped from chapter 1005 on.
  EXPECT_EQ(u.mFinishedGuideGroupList, (std::vector<int32_t>{2}));
  EXPECT_EQ(u.mPurchaseGoodsInfos.at("AdsVip2")->buyTimes, 1);
  EXPECT_EQ(u.mMantisBuildInfos.size(), 2u);
  ASSERT_EQ(u.mDayGungeonInfos.size(), 2u);
  EXPECT_EQ(u.mDayGungeonInfos.at(10)->challenTimes, 3);
  EXPECT_EQ(u.mDayGungeonInfos.at(10)->addAdsTimes, 2);
  EXPECT_EQ(u.mDayGungeonInfos.at(10)->addDiamondTimes, 1);
  EXPECT_TRUE(u.mDayDatas.Contains(std::string(Constant::KEY_DAY_DENGUNE_REWARD)));
  EXPECT_EQ(u.mTowerID, 500);
  // Comes with the first setting of the tower floor. A record that already has a floor, as w does
  // further down, keeps its flag at false.
  EXPECT_TRUE(u.mIsReceiveTowerDayReward);
  EXPECT_EQ(u.mBoosDungeonID, 2000);
  EXPECT_TRUE(u.mHeroMantisTotemInfos.Contains(7));
  // The local pointer and the record share one hero, so the repair that lowers star 5 is visible
  // here.
  EXPECT_EQ(hero->star, 2);
  EXPECT_EQ(u.mPopulationLevelTaskInfos.size(), 1u);

  // A second launch changes nothing more: the VIP carry-over happens once.
  u.CheckSafeData();
  EXPECT_EQ(u.mPurchaseGoodsInfos.at("AdsVip2")->buyTimes, 1);
  EXPECT_EQ(u.mFinishedGuideGroupList, (std::vector<int32_t>{2}));

  // A tower floor already set keeps its reward flag as it was.
  UserModel w;
  w.mTowerID = 501;
  w.CheckSafeData();
  EXPECT_EQ(w.mTowerID, 501);
  EXPECT_FALSE(w.mIsReceiveTowerDayReward);
}

// A write needs a changed record, no deletion under way, no GM pause, and either the guide
// switched off or the first tutorial group finished. Each refusing row breaks just one of these,
// so a failure points at the condition that went wrong.
TEST_F(ModelTest, SaveGateTable) {
  SetStandardTables();  // the start tutorial group is 1
  Load();
  auto* running = AddRunningManager();
  struct Case {
    bool deleting, gmPause, changed, guideOff, finishedFirst, writes;
  };
  const Case cases[] = {
      {false, false, true, false, true, true},   {false, false, true, false, false, false},
      {false, false, true, true, false, true},   {false, false, false, true, true, false},
      {true, false, true, true, true, false},    {false, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    // Removes what an earlier row wrote; otherwise a refusing row would find that save and seem to
    // have written.
    PlayerPrefsEx::DeleteKey(Constant::KEY_USER_SAVE_DATA);
    running->IsDeleteSaveData = c.deleting;
    running->GMPauseSave = c.gmPause;
    GameSettings::Instance()->GAME_GUIDE_OFF = c.guideOff;
    UserModel u;
    u.mDataIsChanged = c.changed;
    if (c.finishedFirst) u.mFinishedGuideGroupList = {1};
    u.SaveData();
    EXPECT_EQ(PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA), c.writes)
        << c.deleting << c.gmPause << c.changed << c.guideOff << c.finishedFirst;
    // Only a real write clears the flag. A refused request leaves it up, so the change is still
    // waiting when the conditions are met later.
    EXPECT_EQ(u.mDataIsChanged, c.changed && !c.writes);
    if (c.writes) {
      const auto stored = *PlayerPrefsEx::GetObject<engine::SaveJson>(Constant::KEY_USER_SAVE_DATA);
      // The stored copy still says true because it is taken before the flag in memory is cleared.
      EXPECT_EQ(stored.at("record").at("mDataIsChanged"), true);
      EXPECT_EQ(stored.at("record").at("mSaveDataTimestamp"), engine::Clock::UtcNowUnixMs());
      EXPECT_EQ(stored.at("record").at("mAppVersion"), engine::Application::version());
    }
  }
}

TEST_F(ModelTest, SaveRequestsReachTheModelAndWriteOncePerChange) {
  SetStandardTables();
  Load();
  // Lifts the tutorial condition, so that the changed flag alone decides whether the requests
  // below write.
  GameSettings::Instance()->GAME_GUIDE_OFF = true;
  UserModel* u = UserModel::Instance();
  u->Init();
  MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
  ASSERT_TRUE(PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA));
  PlayerPrefsEx::DeleteKey(Constant::KEY_USER_SAVE_DATA);
  // Nothing changed since the first write, so this request must not bring the deleted key back.
  MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
  EXPECT_FALSE(PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA));
  MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);

  // The next launch loads what was written.
  u->mChapterID = 1002;
  // SaveData skips an unchanged record, so the flag has to be raised for the new chapter to reach
  // the store.
  u->mDataIsChanged = true;
  u->SaveData();
  auto again = UserModel::Load();
  EXPECT_EQ(again->mChapterID, 1002);
  // A loaded save is not finished yet: repair and start-up in Init come first. A new player, by
  // contrast, leaves Load already finished.
  EXPECT_FALSE(again->mIsLoadFinish);
}

// A player who quit in the middle of group 4, step 2 does not resume there: Init puts both numbers
// back to 0.
TEST_F(ModelTest, StartUpRestartsTheTutorialStepAndEndsLoaded) {
  SetStandardTables();
  Load();
  auto u = std::make_unique<UserModel>();
  u->mGuideGroupID = 4;
  u->mGuideIndexID = 2;
  u->mLastReflashTime = engine::Clock::UtcNowUnixMs() - 999;
  u->Init();
  EXPECT_EQ(u->mGuideGroupID, 0);
  EXPECT_EQ(u->mGuideIndexID, 0);
  EXPECT_TRUE(u->mIsLoadFinish);
  EXPECT_TRUE(u->mDataIsChanged);
}

TEST_F(ModelTest, DelayedDialogQueue) {
  SetStandardTables();
  Load();
  auto* running = AddRunningManager();
  Step();
  EXPECT_EQ(running->CurScene, "StartScene");
  running->AddDelayDialog("Dialog/A/A.json", nullptr, 0);
  // The same dialog with another last argument is ignored, so no group 3 appears. Group 0 ends up
  // with A and B.
  running->AddDelayDialog("Dialog/A/A.json", nullptr, 3);
  running->AddDelayDialog("Dialog/B/B.json", nullptr, 0);
  ASSERT_EQ(running->mDelayDialog.size(), 1u);
  EXPECT_EQ(running->mDelayDialog.at(0).size(), 2u);

  // Opening has two gates, the main screen and no tutorial step showing. A closed gate leaves the
  // queue untouched, so nothing is lost by asking too early.
  running->OpenDelayDialog();  // not on the main screen
  EXPECT_EQ(running->mDelayDialog.at(0).size(), 2u);
  running->CurScene = "MainScene";
  struct StepShowing : GuideSeam {
    bool HasCurrentStep() override { return true; }
  };
  GuideSeam::Install(std::make_shared<StepShowing>());
  running->OpenDelayDialog();  // a tutorial step is showing
  EXPECT_EQ(running->mDelayDialog.at(0).size(), 2u);
  GuideSeam::Reset();
  // Each call opens one dialog. The second call empties group 0 and removes the group as well, so
  // the map itself becomes empty.
  running->OpenDelayDialog();
  EXPECT_EQ(running->mDelayDialog.at(0).size(), 1u);
  running->OpenDelayDialog();
  EXPECT_TRUE(running->mDelayDialog.empty());
}

// The scene switcher's name reaches the run state, so the queue opens on the main screen; once
// the run state is gone the switcher keeps the name itself again.
TEST_F(ModelTest, TheSceneSwitchKeepsTheRunStatesSceneName) {
  auto* running = AddRunningManager();
  Step();
  SceneTransitionHooks::SetCurScene("MainScene");
  EXPECT_EQ(running->CurScene, "MainScene");
  running->CurScene = "BattleScene";
  EXPECT_EQ(SceneTransitionHooks::GetCurScene(), "BattleScene");
  // Destroying the run state also clears RunningManager::Instance, which the switcher depends on
  // to stop using its scene name.
  engine::DestroyImmediate(running->gameObject());
  EXPECT_EQ(RunningManager::Instance, nullptr);
  SceneTransitionHooks::SetCurScene("StartScene");
  EXPECT_EQ(SceneTransitionHooks::GetCurScene(), "StartScene");
  // The switcher's name outlives this test, so it is reset for those that follow.
  SceneTransitionHooks::Reset();
}

TEST_F(ModelTest, LanguageWritesAndResourcePaths) {
  RouteCounter counter;
  MessageManager::Instance().AddListener(Constant::MSG_CHANGE_LANGUAGE, &counter);
  // TW is already the current language, so setting it again sends no message; only a real change
  // does.
  RunningManager::VersionLanguage(RunningManager::LANGUAGE::TW);
  EXPECT_EQ(counter.count, 0);
  // Each part between the bars loses its "Assets/Game/" prefix on its own. For EN a translation
  // folder goes in front of what remains.
  EXPECT_EQ(RunningManager::GetLanguageResPath("Assets/Game/UI/a.png|Assets/Game/b"), "UI/a.png|b");
  RunningManager::VersionLanguage(RunningManager::LANGUAGE::EN);
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(RunningManager::GetLanguageResPath("Assets/Game/UI/a.png"), "TranslationImage/EN/UI/a.png");
  // Counts as a second change and also puts the shared language back to what the test found.
  RunningManager::VersionLanguage(RunningManager::LANGUAGE::TW);
  EXPECT_EQ(counter.count, 2);
}

// Checks for values above zero instead of exact ones, so the shipped tables can be rebalanced
// without touching this test, while a missing row or an empty column still shows.
TEST_F(ModelTest, ShippedTablesGiveASaneNewPlayer) {
  LoadShippedTables();
  auto* running = AddRunningManager();
  UserModel* u = UserModel::Instance();
  u->Init();
  running->Init();
  EXPECT_GT(u->GetPropCount("Gold"), 0);
  EXPECT_GT(u->mChapterID, 0);
  ASSERT_EQ(u->mMyMantisInfos.size(), 2u);
  for (const auto& [uid, m] : u->mMyMantisInfos) {
    EXPECT_EQ(m->place, MantisPlace::Breed);
    const auto p = m->GetRealData();
    EXPECT_GT(p->finialZiZhi, 0.f) << m->ID;
    EXPECT_GT(p->attributes.at(AttributeType::Attack), 0.f) << m->ID;
    EXPECT_GT(p->attributes.at(AttributeType::MaxHp), 0.f) << m->ID;
    EXPECT_GT(p->fightPower, 0.f) << m->ID;
  }
  EXPECT_FALSE(u->mAchievementInfos.empty());
  EXPECT_FALSE(u->mAllChallengeTaskInfos.empty());
  EXPECT_FALSE(u->mPopulationLevelTaskInfos.empty());
  EXPECT_FALSE(u->mMantisBuildInfos.empty());
  EXPECT_GT(u->mTowerID, 0);
  EXPECT_TRUE(u->mIsLoadFinish);
  // The record survives a save and a load unchanged.
  auto back = UserModel::Deserialize(u->Serialize());
  // Compares the text of both records, so a field that is written but not read back shows up as a
  // difference unless it holds its default.
  EXPECT_EQ(back->Serialize(), u->Serialize());
}

}  // namespace
}  // namespace game::testing
