// The analytics facade's named events (built, not sent), the progression reports as the
// stand-ins record them, and the start-up steps of the SDK wrappers.
#include <filesystem>
#include <thread>

#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"

#include "game/core/PlayerPrefsEx.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "tests/game/platform/AdFixture.hpp"

namespace game::testing {
namespace {

using VelmoGameSDK::VelmoFacebook;
using VelmoGameSDK::VelmoFirebase;
using VelmoGameSDK::VelmoSDK;

// The facade with its generic report recorded instead of discarded.
class RecordingSDKManager : public SDKManager {
 public:
  // Holds its own copies of the name and fields, so an event can be examined after the reporting
  // call has returned.
  struct Event {
    std::string name;
    ParamMap data;
  };
  std::vector<Event> events;
  // Records without calling the base method, so an event caught here goes no further.
  void ReportEvent(const std::string& name, const ParamMap& data) override { events.push_back({name, data}); }
};

class AnalyticsTest : public AdTest {
 protected:
  // The base set-up has to run first because the recorder is added to its root object. The static
  // reporting calls then reach this component, and the tests read their results from its list.
  void SetUp() override {
    AdTest::SetUp();
    recorder = root->AddComponent<RecordingSDKManager>();
  }
  // Needs at least one recorded event, since back() on an empty vector is undefined. The reference
  // may dangle once another event is recorded, so it is read straight away.
  const RecordingSDKManager::Event& Last() { return recorder->events.back(); }
  // Reads one field of the newest event and checks its exact type as well as its presence. A field
  // stored as int32_t is not found as int64_t, so each call also pins the width of the number.
  // Both failures are reported and give T{}, which lets the remaining checks run.
  template <class T>
  T Field(const std::string& key) {
    const ParamMap& data = Last().data;
    auto it = data.find(key);
    if (it == data.end()) {
      ADD_FAILURE() << "no field " << key;
      return T{};
    }
    // The pointer form of any_cast gives null on a type mismatch, where the value form would throw
    // and end the test.
    const T* v = std::any_cast<T>(&it->second);
    if (!v) ADD_FAILURE() << key << " has another type";
    return v ? *v : T{};
  }
  // Keeps the file order of the progression lines and leaves out other GameAnalytics events.
  std::vector<engine::SaveJson> Progression() {
    std::vector<engine::SaveJson> out;
    for (auto& line : Lines("GameAnalytics"))
      if (line["event"] == "progression") out.push_back(line);
    return out;
  }
  RecordingSDKManager* recorder = nullptr;
};

TEST_F(AnalyticsTest, NamedEventsAreBuiltWithTheirFieldsAndTypes) {
  using S = std::string;
  DataAnalyticsManager::OnGameInit(DataGameInitSetp::LoadSaveData);
  EXPECT_EQ(Last().name, "velmo_game_init");
  EXPECT_EQ(Field<int32_t>("initid"), 7);
  EXPECT_EQ(Field<S>("initname"), "加载用户存档");
  EXPECT_EQ(Field<S>("network"), "WiFi");
  // This step has no display name: the field is still present, holding an empty string.
  DataAnalyticsManager::OnGameInit(DataGameInitSetp::InitUserData);
  EXPECT_EQ(Field<S>("initname"), "");

  // Four fields are expected and the next four checks name each of them, so an extra field would
  // be noticed.
  DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPostion_Diamand_IsEnough);
  EXPECT_EQ(Last().name, "velmo_game_button_show");
  EXPECT_EQ(Last().data.size(), 4u);
  EXPECT_EQ(Field<S>("ad_type"), "激励视频");
  EXPECT_EQ(Field<S>("rit_id"), GameSettings::Instance()->AdId_Android);
  EXPECT_EQ(Field<S>("ad_position"), "钻石不足");
  EXPECT_EQ(Field<S>("ad_position_type"), "多倍奖励");
  // Two close types have a wording of their own, and both FINISHED and NONE report success. The
  // position passed here is free text, and the field count stays at five for every type.
  for (auto [type, result] : {std::pair{AdCloseType::LOAD_FAILED, "失败"}, std::pair{AdCloseType::CLOSE, "跳过"},
                              std::pair{AdCloseType::FINISHED, "成功"}, std::pair{AdCloseType::NONE, "成功"}}) {
    DataAnalyticsManager::OnRewardVideoShowEnd("同茧双生", type);
    EXPECT_EQ(Last().name, "velmo_game_show_end");
    EXPECT_EQ(Field<S>("result"), result);
    EXPECT_EQ(Last().data.size(), 5u);
  }

  DataAnalyticsManager::TaskMainThread("T7", "喂食");
  EXPECT_EQ(Last().name, "velmo_game_task");
  EXPECT_EQ(Field<S>("tasktype"), "主线任务");
  EXPECT_EQ(Field<S>("taskid"), "T7");
  EXPECT_EQ(Field<S>("taskname"), "喂食");
  EXPECT_EQ(Field<int32_t>("result"), 1);

  DataAnalyticsManager::Upgrade("BreedSlot", 3);
  EXPECT_EQ(Last().name, "custom_event_upgrade");
  EXPECT_EQ(Field<S>("type"), "BreedSlot");
  EXPECT_EQ(Field<int32_t>("level"), 3);
  DataAnalyticsManager::UpBuildLevel(20, 4);
  EXPECT_EQ(Last().name, "custom_event_build_level");
  EXPECT_EQ(Field<int32_t>("type"), 20);
  DataAnalyticsManager::UpPopulationLevel(9);
  EXPECT_EQ(Last().name, "custom_event_population_level");
  EXPECT_EQ(Field<int32_t>("level"), 9);

  // The power of 5,000,000,000 is above the int32_t maximum of 2,147,483,647, so the field has to
  // be carried as int64_t to keep its value.
  DataAnalyticsManager::EndBattle(1005, 5'000'000'000LL, true);
  EXPECT_EQ(Last().name, "velvo_game_end_battle");
  EXPECT_EQ(Field<int32_t>("levelid"), 1005);
  EXPECT_EQ(Field<int64_t>("curPower"), 5'000'000'000LL);
  EXPECT_EQ(Field<S>("win"), "胜利");

  DataAnalyticsManager::Login("ReviewVersion", "失败", "登录失败");
  EXPECT_EQ(Last().name, "custom_event_user_login");
  EXPECT_EQ(Field<S>("loginType"), "ReviewVersion");
  EXPECT_EQ(Field<S>("errMsg"), "登录失败");
  DataAnalyticsManager::RequestGameData("开始", "");
  EXPECT_EQ(Last().name, "custom_event_request_game_data");
  EXPECT_EQ(Field<S>("step"), "开始");
  // Both numbers are small here, yet they must be stored as int64_t: the typed lookup fails for an
  // int32_t. The change keeps its sign, so spending 20 is reported as -20.
  DataAnalyticsManager::DiamondChange("商城", -20, 80);
  EXPECT_EQ(Last().name, "custom_event_diamoind_change");
  EXPECT_EQ(Field<int64_t>("change_num"), -20);
  EXPECT_EQ(Field<int64_t>("cur_num"), 80);

  // Built, never sent: nothing of them reaches the stand-ins.
  for (auto& line : Lines()) EXPECT_NE(line["event"], "design") << line.dump();

  // The count is taken just before three calls that must record nothing: a lost battle,
  // TunShiFinished with these arguments, and a button click. An unchanged count covers all three
  // at once.
  const size_t before = recorder->events.size();
  DataAnalyticsManager::EndBattle(1006, 10, false);
  DataAnalyticsManager::TunShiFinished("M1", "M2", false, true);
  DataAnalyticsManager::OnRewardVideoButtonClick("x");
  EXPECT_EQ(recorder->events.size(), before);
  EXPECT_EQ(DataAnalyticsManager::GetRitSceneDescribe("复活"), "2");
  // A scene name that is not known falls back to "3".
  EXPECT_EQ(DataAnalyticsManager::GetRitSceneDescribe("?"), "3");
}

// Destroying the root takes the facade with it, which the null Instance confirms. From here on the
// recorder pointer refers to a destroyed component, so this test reads the log and leaves Last()
// and Field() alone.
TEST_F(AnalyticsTest, WithoutTheFacadeReportsLogTheErrorOnly) {
  engine::DestroyImmediate(root);
  root = engine::GameObject::Create("Platform");
  ASSERT_EQ(SDKManager::Instance, nullptr);
  engine::LogCapture log;
  DataAnalyticsManager::Upgrade("x", 1);
  DataAnalyticsManager::ReportTrackEvent("y", {});
  // One error for each of the two calls. The count is taken before StartBattle, which is here to
  // show that it tolerates a missing facade.
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
  EXPECT_TRUE(log.Contains("数据接口未初始化"));
  DataAnalyticsManager::StartBattle(1001, 0);  // no facade: nothing, no crash
}

TEST_F(AnalyticsTest, ProgressionReachesGameAnalyticsAsRecordedLines) {
  // Seven start-up steps go in, and just one Start and one Complete line for gameInit are expected
  // out.
  for (int step : {1, 3, 4, 5, 7, 8, 10}) DataAnalyticsManager::OnGameInit(step);
  DataAnalyticsManager::StartBattle(1003, 99);
  DataAnalyticsManager::EndBattle(1003, 0, false);  // a lost battle sends nothing
  // The power is 2^32 + 1, and the expected line carries score 1: the value left when a 64-bit
  // number is cut to its low 32 bits.
  DataAnalyticsManager::EndBattle(1003, 4'294'967'297LL, true);
  // The two guide events share guide 12 and yield a single Start line between them. The Complete
  // line comes from the finish call.
  DataAnalyticsManager::OnGuideEvent(12, 2, "second step");
  DataAnalyticsManager::OnGuideEvent(12, 1, "first step");
  DataAnalyticsManager::OnGuideFinisEvent(12);

  // The lines are compared as text, so the order of the keys and the type of each value count too:
  // the level is a quoted string and the score a bare number. Comparing whole vectors also catches
  // extra lines and a changed order.
  const std::vector<std::string> expected = {
      R"({"sdk":"GameAnalytics","event":"progression","status":"Start","progression01":"gameInit"})",
      R"({"sdk":"GameAnalytics","event":"progression","status":"Complete","progression01":"gameInit"})",
      R"({"sdk":"GameAnalytics","event":"progression","status":"Start","progression01":"gameLevel","progression02":"1003"})",
      R"({"sdk":"GameAnalytics","event":"progression","status":"Complete","progression01":"gameLevel","progression02":"1003","score":1})",
      R"({"sdk":"GameAnalytics","event":"progression","status":"Start","progression01":"guideEvent","progression02":"12"})",
      R"({"sdk":"GameAnalytics","event":"progression","status":"Complete","progression01":"guideEvent","progression02":"12","score":1})",
  };
  std::vector<std::string> got;
  for (auto& line : Progression()) got.push_back(line.dump());
  EXPECT_EQ(got, expected);

  // The switch turns the file off.
  std::filesystem::remove(AnalyticsLog::Path());
  // The file was removed just before, so its existence after the next report would mean that
  // something was written despite the switch.
  GameSettings::Instance()->ANALYTICS_LOG_ENABLE = false;
  DataAnalyticsManager::OnGuideFinisEvent(13);
  EXPECT_FALSE(std::filesystem::exists(AnalyticsLog::Path()));
}

// A cap of 300 bytes holds about three lines, so forty reports force many rotations and show that
// old files do not pile up.
TEST_F(AnalyticsTest, TheLogRotatesToOnePreviousFilePastItsCap) {
  GameSettings::Instance()->ANALYTICS_LOG_MAX_BYTES = 300;
  // Counts a missing file as empty, since file_size throws when the path does not exist.
  auto size = [](const std::string& p) { return std::filesystem::exists(p) ? std::filesystem::file_size(p) : 0; };
  uintmax_t largest = 0;
  for (int i = 0; i < 40; ++i) {
    DataAnalyticsManager::OnGuideFinisEvent(100 + i);
    // Measured after every report, because a rotation shrinks the live file and a single check at
    // the end could miss an earlier excess.
    largest = std::max(largest, size(AnalyticsLog::Path()));
  }
  // Each line is about 100 bytes: the live file never grows a line past the cap, and one
  // previous file holds the lines before it, so the last events are all kept.
  EXPECT_LT(largest, 300u + 150u);
  ASSERT_TRUE(std::filesystem::exists(AnalyticsLog::PreviousPath()));
  EXPECT_LT(size(AnalyticsLog::PreviousPath()), 300u + 150u);
  // Looks for a second generation, which would mean that rotation keeps more than one old file.
  EXPECT_FALSE(std::filesystem::exists(AnalyticsLog::PreviousPath() + ".1"));
  const auto lines = AnalyticsLog::ReadAll();
  ASSERT_FALSE(lines.empty());
  // The loop reports ids 100 to 139, so the newest line read back must carry 139.
  EXPECT_EQ(lines.back()["progression02"], "139");
}

TEST_F(AnalyticsTest, AFirstStartWritesItsLinesBeforeTheDataFolderExists) {
  // Neither "fresh" nor "data" exists yet, so the logger has to create both levels before it can
  // write its first line.
  engine::Application::SetPersistentDataPath((dir.path() / "fresh" / "data").string());
  DataAnalyticsManager::OnGuideFinisEvent(12);
  EXPECT_EQ(Progression().size(), 1u);
}

TEST_F(AnalyticsTest, TheGameDataRequestReportsItsSteps) {
  // Flattens each matching event to "step|errMsg", so one comparison checks the order, the wording
  // and the error text. A missing field or one of another type throws here.
  auto steps = [this] {
    std::vector<std::string> out;
    for (auto& e : recorder->events)
      if (e.name == "custom_event_request_game_data")
        out.push_back(std::any_cast<std::string>(e.data.at("step")) + "|" + std::any_cast<std::string>(e.data.at("errMsg")));
    return out;
  };
  // A failed ASSERT returns from this lambda alone, so the test body goes on to its own checks
  // afterwards.
  auto run = [this] {
    auto handle = engine::StartCoroutine(recorder, recorder->ExecRequestGameData());
    ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
  };
  run();  // no user id: no cloud save, at once
  EXPECT_EQ(steps(), (std::vector<std::string>{"开始|", "成功|"}));

  // Cleared so that the second run is judged by its own events and not by the two from the first.
  recorder->events.clear();
  // The cast is unchecked and relies on the fixture's interface really being an SDKInterfaceVelmo.
  // With a user id set, the request goes as far as the network, where the refused connection makes
  // it fail.
  static_cast<SDKInterfaceVelmo&>(*recorder->mSDKInterface).mUserID = "U1";
  RefuseConnections();
  run();
  const auto got = steps();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], "开始|");
  EXPECT_TRUE(got[1].starts_with("失败|")) << got[1];
  // The error text itself is left open. Being longer than the bare prefix shows that some reason
  // was reported.
  EXPECT_GT(got[1].size(), std::string("失败|").size());
}

TEST_F(AnalyticsTest, APublishingSDKFailingFiveTimesEndsAfterTheFourthAttempt) {
  // Five failures are more than the four attempts made, so no attempt can succeed and the run ends
  // by giving up.
  LocalTapTap::InitFailures = 5;
  engine::LogCapture log;
  const double start = engine::Time::time();
  auto handle = engine::StartCoroutine(sdk, VelmoSDK::Instance().InitVelmoSDK(sdk));
  ASSERT_TRUE(backend().StepUntil([&] { return !handle.IsRunning(); }));
  EXPECT_EQ(LocalTapTap::InitAttempts, 4);
  // Three waits lie between four attempts, so the 1.5 s lower bound comes to 0.5 s a wait on
  // average. The small allowance absorbs rounding in the frame times.
  EXPECT_GE(engine::Time::time() - start, 1.5 - 1e-3);
  EXPECT_LT(engine::Time::time() - start, 1.9);  // a few frames per attempt past the waits
  // The finished flag is set after giving up as well. It means that start-up may go on, while
  // mIsInited tells whether the SDK really works.
  EXPECT_TRUE(VelmoSDK::Instance().isSDKFinished);
  for (const char* w : {"velmoSDK 初始化失败，自动重试：1", "velmoSDK 初始化失败，自动重试：2", "velmoSDK 初始化失败，自动重试：3",
                        "velmoSDK 初始化失败多次，直接进入游戏"})
    EXPECT_TRUE(log.Contains(w)) << w;
  EXPECT_FALSE(log.Contains("自动重试：4"));
  EXPECT_FALSE(VelmoGameSDK::VelmoTapTap::Instance().mIsInited);
  // TapTap reports are skipped until it starts.
  VelmoSDK::Instance().ReportEventAdOnTapTap(LocalMediation::SimulatedAdInfo());
  EXPECT_TRUE(Lines("TapTap").empty());
}

TEST_F(AnalyticsTest, APublishingSDKThatAnswersEndsStartUpAtOnce) {
  engine::LogCapture log;
  auto handle = engine::StartCoroutine(sdk, VelmoSDK::Instance().InitVelmoSDK(sdk));
  ASSERT_TRUE(backend().StepUntil([&] { return !handle.IsRunning(); }, 10));
  EXPECT_EQ(LocalTapTap::InitAttempts, 1);
  // The failing run logs its retries, so a log without warnings confirms that the first attempt
  // was enough.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
  EXPECT_TRUE(VelmoGameSDK::VelmoTapTap::Instance().mIsInited);
  // GameAnalytics and Facebook started too; the client token stays out of the log.
  EXPECT_FALSE(Lines("TapTap").at(0).contains("clientToken"));
  EXPECT_TRUE(LocalGameAnalytics::IsInitialized());
  EXPECT_TRUE(LocalFacebook::IsInitialized());
}

// The dependency check runs on a worker thread while its callback runs on the main thread during a
// later step. JoinCheck waits for the worker and Step lets the callback through, so the state
// between the two can be examined without a race.
TEST_F(AnalyticsTest, TheFirebaseCheckOnlySetsItsFlagOnTheWorkerAndRetriesOnTheMainThread) {
  LocalFirebase::DependencyFailures = 1;
  std::vector<bool> answers;
  std::vector<bool> onMain;
  VelmoFirebase& firebase = VelmoFirebase::Instance();
  // The callback appends to plain vectors without a lock. That holds because it runs on the main
  // thread, which onMain records on each call.
  firebase.Init([&](bool ok) {
    answers.push_back(ok);
    onMain.push_back(engine::MainThread::IsMainThread());
  });
  LocalFirebase::JoinCheck();
  EXPECT_TRUE(answers.empty());  // the answer waits for the main thread
  Step();
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(firebase.isInitFirebase.load());
  firebase.ReportEvent("e", {{"k", int32_t{1}}});
  EXPECT_TRUE(Lines("Firebase").empty());  // not ready: dropped

  // A failed check does not block a new one: the same instance can be initialised again and may
  // then succeed.
  firebase.Init([&](bool ok) {
    answers.push_back(ok);
    onMain.push_back(engine::MainThread::IsMainThread());
  });
  LocalFirebase::JoinCheck();
  EXPECT_TRUE(firebase.isInitFirebase.load());  // set by the worker before the main thread answers
  Step();
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
  firebase.ReportEvent("e", {{"k", int32_t{1}}});
  ASSERT_EQ(Lines("Firebase").size(), 1u);
  // The number went in as an int32_t and is recorded as text.
  EXPECT_EQ(Lines("Firebase")[0]["parameters"]["k"], "1");

  // Through the start-up, a failing check is tried again 1 s later.
  VelmoFirebase::Reset();
  LocalFirebase::DependencyFailures = 2;
  LocalFirebase::Checks = 0;
  const double start = engine::Time::time();
  auto handle = engine::StartCoroutine(sdk, VelmoSDK::Instance().InitVelmoSDK(sdk));
  // The worker runs in real time while the retry delay runs in game time, so each turn first waits
  // for the worker and then advances the game by 0.1 s. The limit of 200 turns, about 20 s of game
  // time, stops a check that never succeeds.
  for (int i = 0; i < 200 && !VelmoFirebase::Instance().isInitFirebase.load(); ++i) {
    LocalFirebase::JoinCheck();
    backend().RunFor(0.1f);
  }
  EXPECT_TRUE(VelmoFirebase::Instance().isInitFirebase.load());
  // Two scripted failures and one success make three checks, and the two 1 s delays between them
  // give the 2 s lower bound below.
  EXPECT_EQ(LocalFirebase::Checks, 3);
  EXPECT_GE(engine::Time::time() - start, 2.0 - 1e-3);
}

// No frame is stepped between the calls and the comparison, so each login must answer before it
// returns. With no Facebook user the answer carries an error text, while Apple without a manager
// answers false with an empty id.
TEST_F(AnalyticsTest, SocialLoginsAnswerAtOnce) {
  std::vector<std::pair<bool, std::string>> answers;
  auto record = [&](bool ok, const std::string& id) { answers.emplace_back(ok, id); };
  VelmoSDK::Instance().FaceBookLogin(record);
  LocalFacebook::LoggedInUser = "fb-42";
  VelmoSDK::Instance().FaceBookLogin(record);
  VelmoSDK::Instance().AppleLogin(record);
  EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{
                         {false, "facebook登录失败"}, {true, "fb-42"}, {false, ""}}));
}

// The Sign in with Apple manager this platform lacks, answering as scripted.
class ScriptedApple : public VelmoGameSDK::AppleAuthManager {
 public:
  // These two fields script the next answers. The calls list records which requests were made and
  // in what order.
  CredentialState state = CredentialState::Authorized;
  bool quickHasCredential = true;
  std::vector<std::string> calls;
  void SetCredentialsRevokedCallback(std::function<void(const std::string&)>) override {}
  // Answers before returning, as do the other logins here, so the tests need no frames to pass
  // between request and result.
  void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> success, Error) override {
    calls.push_back("state:" + userId);
    success(state);
  }
  // Succeeds even without a credential and says so through the flag, with an empty id. The error
  // callback is left alone, so the fallback to a full sign-in is driven by the flag.
  void QuickLogin(std::function<void(bool, const std::string&)> success, Error) override {
    calls.push_back("quick");
    success(quickHasCredential, quickHasCredential ? "A-quick" : "");
  }
  void LoginWithAppleId(std::function<void(const std::string&)> success, Error) override {
    calls.push_back("signin");
    success("A-full");
  }
  void Update() override {}
};

TEST_F(AnalyticsTest, AppleLoginsAnswerOnceAndSaveOnlyAQuickLoginsId) {
  using State = VelmoGameSDK::AppleAuthManager::CredentialState;
  auto& apple = VelmoGameSDK::VelmoApple::Instance();
  auto manager = std::make_shared<ScriptedApple>();
  // The test keeps its own shared pointer to the same object and can rescript it between cases.
  apple._appleAuthManager = manager;
  const char* key = VelmoGameSDK::VelmoApple::AppleUserIdKey;
  struct Case {
    const char* name;
    const char* saved;  // null: none
    // Consulted when an id is saved. The quick-login rows carry a state too, but their expected
    // calls show that it is not asked for.
    State state;
    bool quickHasCredential;
    std::pair<bool, std::string> answer;
    std::vector<std::string> calls;
    const char* savedAfter;
  };
  // For "saved and revoked", A-1 is stored and its state queried; the full sign-in then answers
  // A-full, and no id is left stored. A transferred id is refused without a sign-in but stays
  // stored. Without a saved id, the quick login comes first and its A-quick is saved.
  const std::vector<Case> cases = {
      {"saved and authorised", "A-1", State::Authorized, true, {true, "A-1"}, {"state:A-1"}, "A-1"},
      {"saved and revoked", "A-1", State::Revoked, true, {true, "A-full"}, {"state:A-1", "signin"}, nullptr},
      {"saved, not found", "A-1", State::NotFound, true, {true, "A-full"}, {"state:A-1", "signin"}, nullptr},
      {"saved, transferred", "A-1", State::Transferred, true, {false, ""}, {"state:A-1"}, "A-1"},
      {"quick login", nullptr, State::Authorized, true, {true, "A-quick"}, {"quick"}, "A-quick"},
      {"quick login without credential", nullptr, State::Authorized, false, {true, "A-full"}, {"quick", "signin"},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case saved, since one device state is shared by all rows.
    PlayerPrefsEx::DeleteKey(key);
    if (c.saved) PlayerPrefsEx::SetString(key, c.saved);
    manager->state = c.state;
    manager->quickHasCredential = c.quickHasCredential;
    manager->calls.clear();
    std::vector<std::pair<bool, std::string>> answers;
    apple.Login([&](bool ok, const std::string& id) { answers.emplace_back(ok, id); });
    // Comparing with a one-element list catches a second answer as well as a missing one.
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{c.answer}));
    EXPECT_EQ(manager->calls, c.calls);
    // Presence is checked apart from the value, so a key stored with an empty string does not pass
    // for a deleted one.
    EXPECT_EQ(PlayerPrefsEx::HasKey(key), c.savedAfter != nullptr);
    if (c.savedAfter) {
      EXPECT_EQ(PlayerPrefsEx::GetString(key), c.savedAfter);
    }
  }
}

}  // namespace
}  // namespace game::testing
