// Rewarded videos: the advertisement modes, the manager's preload loop and the outcome of every
// kind of video, through the entry path, the adapter, the wrapper and the local mediation.
#include "engine/ui/Text.hpp"
#include "game/model/GameFunction.hpp"
#include "game/platform/AdInterfaceVelmo.hpp"
#include "game/platform/AdVideoDialog.hpp"
#include "game/ui/DialogManager.hpp"
#include "tests/game/platform/AdFixture.hpp"

namespace game::testing {
namespace {

// Adds the game's tables and a loaded user to the advertisement fixture, and counts what reaches
// the caller. Most tests ask for a video through Request and let the frames settle, then compare
// rewards, failures, the overlay and the manager's state.
class AdManagerTest : public AdTest {
 protected:
  void SetUp() override {
    AdTest::SetUp();
    SetStandardTables();
    Load();
  }
  // A request through the game's one entry, counting the reward and the failure callback.
  void Request(const std::string& position = "双倍挂机奖励") {
    // Goes through GameFunction like the game does, so the mode and perk checks in front of the
    // manager are part of the test. The counters are members and add up until a test sets them
    // back.
    GameFunction::ShowRewardAd(position, [this] { ++rewarded; }, [this] { ++failed; });
  }
  // Null until a manager exists, which several tests rely on to try the path without one.
  AdManager* ads() { return AdManager::Instance; }
  SDKInterfaceVelmo& velmo() { return device(); }
  // Leaves only what a video reports, in log order. GameAnalytics lines pass only with the event
  // "ad"; from the other SDKs the start-up events are dropped, so a Firebase "init" line is
  // removed by the inner condition.
  std::vector<engine::SaveJson> RevenueLines() {
    std::vector<engine::SaveJson> out;
    for (auto& line : Lines())
      if (line["sdk"] != "GameAnalytics" || line["event"] == "ad")
        if (line["event"] != "init" && line["event"] != "activate_app" && line["event"] != "initialize" &&
            line["event"] != "impression_revenue_on")
          out.push_back(line);
    return out;
  }
  // Null without a dialog manager or when the dialog is not open, so it can serve as the condition
  // of a wait.
  AdVideoDialog* VideoDialog() {
    if (!DialogManager::Instance) return nullptr;
    return dynamic_cast<AdVideoDialog*>(DialogManager::Instance->FindDialog(std::string(AdVideoDialog::Path)));
  }
  int rewarded = 0;
  int failed = 0;
  // Filled only by the test that calls AdManager directly, as Request reduces the close type to a
  // count.
  std::vector<AdCloseType> seen;
};

TEST_F(AdManagerTest, SkipAndSimulationPayAtOnceWithTheirTipAndReportNothing) {
  struct Case {
    AD_SHOW_TYPE mode;
    const char* tip;
  };
  for (const Case& c : {Case{AD_SHOW_TYPE::Pass, "广告模式：跳过"}, Case{AD_SHOW_TYPE::Simulation, "广告模式：模拟"}}) {
    SCOPED_TRACE(c.tip);
    GameSettings::Instance()->AdShowType = c.mode;
    // Before the boot scene has a manager, and with one.
    for (bool withManager : {false, true}) {
      if (withManager && !ads()) root->AddComponent<AdManager>();
      rewarded = failed = 0;
      // A new capture for every request, so a tip logged by an earlier one cannot satisfy the
      // check.
      engine::LogCapture log;
      Request();
      EXPECT_EQ(rewarded, 1);
      EXPECT_EQ(failed, 0);
      EXPECT_TRUE(log.Contains(c.tip));
      EXPECT_FALSE(overlay->IsUp());
    }
    // These modes never need a video, so even with a manager present no preload has begun or
    // completed.
    EXPECT_FALSE(ads()->mIsAdReady);
    EXPECT_FALSE(ads()->mIsLoadingAd);
  }
  EXPECT_TRUE(Lines().empty());
}

TEST_F(AdManagerTest, CloseModeFailsAtOnceAndLeavesNoOverlay) {
  GameSettings::Instance()->AdShowType = AD_SHOW_TYPE::Close;
  EXPECT_FALSE(GameFunction::AdsIsOpen());
  for (bool withManager : {false, true}) {
    if (withManager) root->AddComponent<AdManager>();
    rewarded = failed = 0;
    Request();
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(overlay->IsUp());
  }
  // No callback may stay behind after the failure, or a later reward event could still pay for
  // this request.
  EXPECT_FALSE(ads()->mRewardAdCallback);
}

TEST_F(AdManagerTest, TheFreeAdPerkPaysAtOnceWithoutOverlayOrVideo) {
  StartUntilReady();
  // Set once a video is ready, so the test can show that the perk leaves that video unused.
  UserModel::Instance()->mProps["VipAdsFree"] = 1;
  engine::LogCapture log;
  Request();
  EXPECT_EQ(rewarded, 1);
  EXPECT_TRUE(log.Contains("已购买特权，跳过广告"));
  EXPECT_FALSE(overlay->IsUp());
  EXPECT_FALSE(ads()->mRewardAdCallback);
  EXPECT_TRUE(ads()->mIsAdReady);  // untouched
  // The dialog does not open within the request itself, so its absence means something only after
  // the frames have settled.
  Settle();
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(AdVideoDialog::Path)));
}

TEST_F(AdManagerTest, NotReadyYetFailsWithTheTipAndBringsThePreloadForward) {
  // Only the start-up, without the 2 s that StartUntilReady adds, so the request comes before the
  // first preload.
  StartPlatform();
  ASSERT_NE(ads(), nullptr);
  engine::LogCapture log;
  Request();  // earlier than 2 s after Init
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(rewarded, 0);
  EXPECT_TRUE(log.Contains("广告正在加载中..."));
  EXPECT_FALSE(overlay->IsUp());
  // At most 2, not exactly 2: the early request shortens a longer wait, but a shorter one may
  // already be running.
  EXPECT_LE(ads()->mIntervalTime, 2);
}

TEST_F(AdManagerTest, AFinishedVideoPaysOnceReportsRevenueInOrderAndTheNextComesAfterThePreload) {
  GameSettings::Instance()->AdSimulatedResult = AD_SIMULATED_RESULT::Finished;
  StartUntilReady();
  // Firebase has to be ready before the request, since its line is expected third among the
  // reports.
  LocalFirebase::JoinCheck();
  Step();  // the dependency check's answer reaches the main thread
  Request();
  EXPECT_TRUE(overlay->IsUp());
  Settle();
  EXPECT_EQ(rewarded, 1);
  EXPECT_FALSE(overlay->IsUp());
  EXPECT_FALSE(ads()->mIsAdReady);
  EXPECT_EQ(ads()->mIntervalTime, 2);

  // One video gives five reports in a fixed order. The revenue is a number for Facebook but text
  // for TapTap, and the position passed to Request comes back as the GameAnalytics placement.
  const auto lines = RevenueLines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["sdk"], "Facebook");
  EXPECT_EQ(lines[0]["name"], "_ad_revenue_");
  EXPECT_EQ(lines[0]["parameters"]["revenue"], 0.012);
  EXPECT_EQ(lines[1]["sdk"], "Singular");
  EXPECT_EQ(lines[1]["adPlatform"], "Applovin");
  EXPECT_EQ(lines[2]["sdk"], "Firebase");
  EXPECT_EQ(lines[2]["name"], "ad_impression");
  EXPECT_EQ(lines[2]["parameters"]["ad_platform"], "ironSource");
  EXPECT_EQ(lines[2]["parameters"]["ad_source"], "LocalMediation");
  EXPECT_EQ(lines[3]["sdk"], "TapTap");
  EXPECT_EQ(lines[3]["properties"], "0.012");
  EXPECT_EQ(lines[4]["sdk"], "GameAnalytics");
  EXPECT_EQ(lines[4]["placement"], "双倍挂机奖励");
  EXPECT_EQ(lines[4]["action"], "RewardReceived");

  // Within 2 s of the close nothing is ready; after the next preload a video plays again.
  engine::LogCapture log;
  Request();
  EXPECT_TRUE(log.Contains("广告正在加载中..."));
  EXPECT_EQ(rewarded, 1);
  // Just over the 2 s countdown set when the video closed, so the next preload has run and the
  // second request can pay.
  RunFor(2.1f);
  Request();
  Settle();
  EXPECT_EQ(rewarded, 2);
}

// A video closed early allows the next preload after 2 s, while a missing or failed one waits 10
// s. In all three cases the ready flag is cleared and nothing is earned or reported.
TEST_F(AdManagerTest, VideosThatDoNotFinishPayNothingAndTakeTheOverlayDown) {
  struct Case {
    const char* name;
    AD_SIMULATED_RESULT result;
    int failures;  // the start notice goes through the failure continuation too
    int countdown;
  };
  const std::vector<Case> cases = {
      {"closed before the reward", AD_SIMULATED_RESULT::ClosedEarly, 1, 2},
      {"no video", AD_SIMULATED_RESULT::Unavailable, 1, 10},
      {"show failed", AD_SIMULATED_RESULT::ShowFailed, 1, 10},
  };
  StartUntilReady();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettings::Instance()->AdSimulatedResult = c.result;
    // Longer than the longest countdown of 10 s, so whichever case came before, a video is ready
    // again.
    RunFor(10.5f);  // the next preload
    ASSERT_TRUE(ads()->mIsAdReady);
    rewarded = failed = 0;
    Request();
    Settle();
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(failed, c.failures);
    EXPECT_FALSE(overlay->IsUp());
    EXPECT_FALSE(ads()->mIsAdReady);
    EXPECT_LE(ads()->mIntervalTime, c.countdown);
  }
  // Checked once after the loop, so it covers all three outcomes, including the video that was
  // shown but closed early.
  EXPECT_TRUE(RevenueLines().empty());
}

// With the reward first, the close that follows is not passed on. With the close first, the caller
// sees CLOSE and the later reward still arrives as FINISHED. Either way FINISHED comes once.
TEST_F(AdManagerTest, RewardAndCloseInEitherOrderPayOnce) {
  StartUntilReady();
  struct Case {
    const char* name;
    bool rewardFirst;
    std::vector<AdCloseType> seen;
  };
  const std::vector<Case> cases = {
      {"reward, then close", true, {AdCloseType::FINISHED}},
      {"close, then reward", false, {AdCloseType::CLOSE, AdCloseType::FINISHED}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunFor(2.1f);
    ASSERT_TRUE(ads()->mIsAdReady);
    seen.clear();
    failed = 0;
    // Calls the manager directly, because the order of the close types is what matters here.
    AdManager::ShowRewardAd("稳定变异", [this](AdCloseType t) { seen.push_back(t); }, [this] { ++failed; });
    // The events below must meet a video that is playing, so the test waits for its dialog first.
    ASSERT_TRUE(StepUntil([&] { return VideoDialog() != nullptr; }));
    Settle();
    EXPECT_EQ(failed, 1);  // the start notice
    EXPECT_TRUE(velmo().mAdInterface->mAdIsPlaying);
    // The mediation's two events, in the order of the case.
    if (c.rewardFirst) {
      LocalMediation::OnVideoRewarded();
      LocalMediation::OnVideoClosed();
    } else {
      LocalMediation::OnVideoClosed();
      LocalMediation::OnVideoRewarded();
    }
    Settle();
    EXPECT_EQ(seen, c.seen);
    EXPECT_FALSE(ads()->mRewardAdCallback);
    EXPECT_FALSE(ads()->mIsAdReady);
    EXPECT_EQ(ads()->mIntervalTime, 2);
    EXPECT_FALSE(velmo().mAdInterface->mAdIsPlaying);
    // The dialog's own close comes after: nothing more reaches the caller.
    VideoDialog()->ButtonClick("Close");
    Settle();
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(failed, 1);
  }
}

TEST_F(AdManagerTest, AMediationThatFailsToStartIsRetriedEverySecondAndShowsNothingMeanwhile) {
  // Set before the start-up, as the first of the three failures belongs to the first attempt. The
  // log capture starts early for the same reason.
  LocalMediation::InitFailures = 3;
  engine::LogCapture log;
  StartUntilReady();  // the manager counts the adapter as ready all the same
  Request();
  Settle();
  EXPECT_EQ(failed, 1);  // no video yet: LOAD_FAILED
  EXPECT_EQ(rewarded, 0);
  EXPECT_FALSE(overlay->IsUp());
  // Start-up and this wait give about 4 s, enough for three failed attempts a second apart and the
  // one that succeeds.
  RunFor(2.f);
  EXPECT_TRUE(log.Contains("LevelPlay初始化成功"));
  int failures = 0;
  // Adds 1 for each entry whose whole text matches, so exactly three failures must have been
  // logged before the success.
  for (const auto& e : log.entries()) failures += e.text == "LevelPlay初始化失败";
  EXPECT_EQ(failures, 3);

  GameSettings::Instance()->AdSimulatedResult = AD_SIMULATED_RESULT::Finished;
  // The failed request put the next preload up to 10 s away, so the wait has to outlast that.
  RunFor(10.5f);
  Request();
  Settle();
  EXPECT_EQ(rewarded, 1);
}

TEST_F(AdManagerTest, AThrowingRewardIsLoggedAndPaysOnlyOnce) {
  GameSettings::Instance()->AdShowType = AD_SHOW_TYPE::Pass;
  auto* manager = root->AddComponent<AdManager>();
  int calls = 0;
  engine::LogCapture log;
  // The exception must be caught inside the manager: the test goes on, one error is logged and the
  // callback is gone.
  AdManager::ShowRewardAd("x", [&](AdCloseType) { ++calls; throw std::runtime_error("boom"); }, nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  EXPECT_FALSE(manager->mRewardAdCallback);
  // A repeated send finds no callback any more, so the count stays at 1.
  manager->RewardSend();
  EXPECT_EQ(calls, 1);
}

// An adapter whose load never answers, and one that answers at once.
class ScriptedAdapter : public AdInterface {
 public:
  // While false, LoadAd drops its callback and the manager is left waiting. When true, the answer
  // comes inside LoadAd, before that call returns.
  bool answers = false;
  int loads = 0;
  bool IsReadying(const std::string&) override { return true; }
  void LoadAd(std::function<void(bool)> callback) override {
    ++loads;
    if (answers && callback) callback(true);
  }
  void ShowAd(const std::string&, ShowCallback, std::function<void()>) override {}
};

// The first tick comes at 2 s and starts the load, so the time-out is due at 32 s. At 31.1 s
// nothing has been logged yet; by 43.1 s the load has been given up and a later tick has started
// the second one.
TEST_F(AdManagerTest, APreloadThatNeverAnswersIsAbandonedAfter30Seconds) {
  auto* manager = root->AddComponent<AdManager>();
  auto adapter = std::make_shared<ScriptedAdapter>();
  manager->Init(adapter);
  RunFor(1.5f);
  EXPECT_EQ(adapter->loads, 0);
  RunFor(0.6f);  // the first tick preloads at once
  EXPECT_EQ(adapter->loads, 1);
  EXPECT_TRUE(manager->mIsLoadingAd);
  engine::LogCapture log;
  RunFor(29.f);  // the ticks at 12 s and 22 s find it still loading
  EXPECT_EQ(adapter->loads, 1);
  EXPECT_FALSE(log.Contains("【AdManager】PreLoadAd 回调超时"));
  RunFor(12.f);
  EXPECT_TRUE(log.Contains("【AdManager】PreLoadAd 回调超时"));
  EXPECT_EQ(adapter->loads, 2);  // abandoned, so a later tick loads again
}

TEST_F(AdManagerTest, AnAdapterAnsweringAtOnceCancelsTheTimeOut) {
  auto* manager = root->AddComponent<AdManager>();
  auto adapter = std::make_shared<ScriptedAdapter>();
  adapter->answers = true;
  manager->Init(adapter);
  RunFor(2.1f);
  EXPECT_TRUE(manager->mIsAdReady);
  EXPECT_FALSE(manager->mIsLoadingAd);
  // The time-out must not remain scheduled after an answer that came during the load call; a
  // leftover one would make the count 2.
  EXPECT_EQ(manager->SchedulerCount(), 1u);  // the tick alone
}

TEST_F(AdManagerTest, ThePlayerWatchesOrSkipsTheSimulatedVideo) {
  StartUntilReady();
  // Looks the dialog up anew at each use, so after closing it yields null and not a stale pointer.
  auto dialog = [this] { return VideoDialog(); };

  // Watched to the end, then closed.
  Request();
  ASSERT_TRUE(StepUntil([&] { return dialog() != nullptr; }));
  Settle();
  EXPECT_FALSE(overlay->IsUp());  // down once the video is on screen
  EXPECT_EQ(dialog()->mTimeText->text, "3秒后获得奖励");
  // Slightly more than the fixture's 3 s video, so the reward is earned. It is paid while the
  // dialog is still open, and closing it afterwards must not pay again.
  RunFor(3.1f);
  EXPECT_TRUE(dialog()->mIsRewarded);
  Settle();
  EXPECT_EQ(rewarded, 1);
  dialog()->ButtonClick("Close");
  Settle();
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(rewarded, 1);

  // Skipped before the end.
  RunFor(2.1f);
  Request();
  ASSERT_TRUE(StepUntil([&] { return dialog() != nullptr; }));
  // One second of three is too short for the reward, so the count stays at 1 from the first video
  // while the overlay and the ready flag are still cleared.
  RunFor(1.f);
  dialog()->ButtonClick("Close");
  Settle();
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(rewarded, 1);
  EXPECT_FALSE(overlay->IsUp());
  EXPECT_FALSE(ads()->mIsAdReady);
}

}  // namespace
}  // namespace game::testing
