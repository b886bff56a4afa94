// The game from launch to "MainScene", headless, on the shipped design data and settings: the
// login panel and the guest login, the loading bar and the enter button, a second launch with
// the stored login, the cloud copy on the local game server, a table that cannot be read, and
// the platform's analytics and rewarded videos as the player model reaches them after the boot.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/save/SaveFile.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/BuiltinResources.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/SceneTransitionHooks.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/mainscreen/NoticeDialogs.hpp"
#include "game/platform/AdManager.hpp"
#include "game/platform/AdVideoDialog.hpp"
#include "game/platform/LocalAnalyticsSDK.hpp"
#include "game/platform/LoginDialog.hpp"
#include "game/platform/NetManager.hpp"
#include "game/platform/RemoteDataManager.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/start/GameBoot.hpp"
#include "game/mainscreen/HudBars.hpp"
#include "game/mainscreen/MainDialog.hpp"
#include "game/start/MainScene.hpp"
#include "game/start/StartScene.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/ui/ProgressBarComponent.hpp"
#include "game/ui/TipComponent.hpp"
#include "game/ui/Translation.hpp"
#include "game/ui/UiHooks.hpp"
#include "tests/engine/save/TempDir.hpp"
#include "tests/game/platform/LocalGameServer.hpp"
#include "tests/engine/net/FreePort.hpp"
#include "tests/engine/StepUntil.hpp"

namespace game::testing {
namespace {

class StartUpTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Quit();
    BuiltinResources::SetAssetRoot("");
    engine::Application::Reset();
  }

  // One start of the game process: the statics a process starts without are reset, the
  // shipped settings are read again (pointed at `serverUrl`), and the engine boots.
  void Launch(const std::string& serverUrl) {
    Quit();
    UserModel::ResetForTests();
    BreedManager::ResetInstance();
    StaticDataInterface::Clear();
    RemoteDataManager::sUploadsSuspended = false;
    StartScene::EnterScene.clear();
    GameSettings::Replace(nullptr);
    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    settings->HttpTestUrl = serverUrl;
    // While the tutorial runs the record is held back until its first group is played; these
    // launches are about logging in and saving, so they play with it off.
    settings->GAME_GUIDE_OFF = true;
    if (tuneSettings) tuneSettings(*settings);
    NetManager::Timeout = 2;
    // A new engine starts from a clean application state: the save folder and asset root follow it.
    backend = std::make_unique<engine::HeadlessBackend>();
    engine::Application::SetPersistentDataPath(dataPath.empty() ? data.path().string() : dataPath);
    PlayerPrefsEx::ResetForTests();
    if (!assetRoot.empty()) engine::AssetCatalogue::Instance().SetRoot(assetRoot);
    BootGame(backend->engine());
  }
  void Quit() {
    engine::SaveFile::CloseDefault();
    if (!backend) return;
    backend.reset();
    SceneTransitionHooks::Reset();
    UiHooks::Reset();
    ResetModelSeams();
    NetManager::Timeout = 10;
  }

  bool StepUntil(const std::function<bool()>& pred) {
    return engine::testing::StepUntil([this] { backend->Step(); }, pred);
  }

  static LoginDialog* Login() { return engine::Engine::Current().FindObjectOfType<LoginDialog>(); }
  static bool PanelShown() {
    LoginDialog* d = Login();
    return d && d->mLoginRoot && d->mLoginRoot->activeInHierarchy();
  }
  static bool EnterButtonShown() {
    auto* l = LoadingComponent::Instance;
    return l && l->mEntryButton && l->mEntryButton->gameObject()->activeInHierarchy();
  }
  static bool InMainScene() {
    auto* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == Constant::MainScene && HeadWidget::Instance && MainDialog::Instance;
  }
  // The top bar's text for a prop.
  static std::string Shown(const std::string& propId) {
    auto* bar = HeadWidget::Instance;
    engine::Text* t = bar ? bar->CountText(propId) : nullptr;
    return t ? t->text : "";
  }
  static bool NoticeShown() {
    auto* pop = PopComponent::GetInstance();
    return pop && pop->rootNode && pop->rootNode->activeInHierarchy();
  }
  // The internal build's notice over the loading screen, acknowledged; false when none is shown.
  static bool AcknowledgeNotice() {
    if (!NoticeShown()) return false;
    PopComponent::GetInstance()->ButtonEvent("ok");
    return true;
  }
  // A fresh profile's first modal is the notice; the login panel follows once it is acknowledged.
  bool ReachPanel() {
    if (!StepUntil([] { return NoticeShown() || PanelShown(); })) return false;
    AcknowledgeNotice();
    return StepUntil(PanelShown);
  }
  // Every live text that the translation table would show differently, with what it shows.
  static std::vector<std::string> Untranslated() {
    std::vector<std::string> out;
    std::vector<engine::GameObject*> roots;
    for (engine::Scene* s : {engine::SceneManager::GetActiveScene(), engine::Engine::Current().persistentScene()})
      if (s)
        for (auto* r : s->GetRootGameObjects()) roots.push_back(r);
    for (auto* r : roots)
      for (auto* t : r->GetComponentsInChildren<engine::Text>()) {
        if (!t->gameObject()->GetComponent<OnComponentTranslationText>()) continue;
        const auto* row = StaticDataInterface::TranslationText.mDatas.Find(t->text);
        if (row && !row->TW.empty() && row->TW != t->text) out.push_back(t->gameObject()->name + ": " + t->text);
      }
    return out;
  }
  void TapEnter() {
    ASSERT_TRUE(StepUntil(EnterButtonShown));
    LoadingComponent::Instance->mEntryButton->Press();
    ASSERT_TRUE(StepUntil(InMainScene));
    backend->Step();  // the scene's objects start
  }

  // Draws the frame to a PNG in the build folder; a blank or one-colour frame fails.
  static void Shoot(const std::string& file) {
    engine::OffscreenRenderer r(1080, 1920);
    ASSERT_TRUE(r.ok());
    r.Render();
    std::set<uint32_t> colours;
    for (int y = 0; y < r.height(); y += 16)
      for (int x = 0; x < r.width(); x += 16) colours.insert(r.PixelAt(x, y));
    EXPECT_GT(colours.size(), 4u) << file;
    EXPECT_TRUE(r.SavePng(file)) << file;
  }

  // The player's stored record, decoded.
  static std::unique_ptr<UserModel> Stored() {
    auto json = PlayerPrefsEx::GetObject<engine::SaveJson>(Constant::KEY_USER_SAVE_DATA);
    return json ? UserModel::Decode(*json) : nullptr;
  }

  // A first launch against `url`: panel, guest login, enter; the gold count set to `gold` and
  // saved by a focus loss, as when the player leaves the app.
  void FirstLaunch(const std::string& url, int64_t gold) {
    Launch(url);
    ASSERT_TRUE(ReachPanel());
    Login()->ButtonClick("Guest");
    TapEnter();
    UserModel::Instance()->mProps[std::string(Constant::Gold_ID)] = gold;
    UserModel::Instance()->mDataIsChanged = true;
    engine::Application::NotifyFocus(false);
    engine::Application::NotifyFocus(true);
    Quit();
  }

  // A rising tip showing the translation of `text`.
  static bool TipShown(const std::string& text) {
    const std::string shown = StaticDataInterface::TranslationText.GetText(text);
    for (const std::string& t : TipTexts())
      if (t == shown || t == text) return true;
    return false;
  }

  static std::vector<std::string> TipTexts() {
    std::vector<std::string> out;
    if (auto* tips = TipComponent::GetInstance())
      for (auto& tip : tips->mTipPrefabObjects)
        if (engine::Transform* t = tip ? tip->transform()->Find("TextTip") : nullptr)
          if (auto* label = t->gameObject()->GetComponent<engine::Text>()) out.push_back(label->text);
    return out;
  }

  // A port nothing listens on.
  static std::string RefusedUrl() { return engine::testing::RefusedHttpUrl(); }

  engine::testing::TempDir data;
  std::string dataPath;   // empty: the folder above
  std::string assetRoot;  // empty: the shipped assets
  std::function<void(GameSettings&)> tuneSettings;  // changes to the shipped settings
  std::unique_ptr<engine::HeadlessBackend> backend;
};

TEST_F(StartUpTest, AFirstLaunchWithNoServerReachesTheMainSceneAsAGuest) {
  engine::UseRealGlyphWidths();
  engine::LogCapture log;
  Launch(RefusedUrl());
  ASSERT_TRUE(ReachPanel());
  // The panel takes the loading bar's place.
  EXPECT_FALSE(LoadingComponent::Instance->mProgress->gameObject()->activeSelf());
  EXPECT_FALSE(Login()->mAccountPasswordObj->activeSelf());
  backend->Step(30);  // the panel's open animation
  Shoot("e2e_login_panel.png");

  // The panel comes before the tables, yet its tips show in the shown script, not the source's.
  Login()->ButtonClick("Facebook");
  ASSERT_TRUE(StepUntil([] { return Login()->mLoginRoot->activeSelf(); }));
  EXPECT_EQ(TipTexts(), std::vector<std::string>{"該登入方式暫不可用"});

  Login()->ButtonClick("Guest");
  ASSERT_TRUE(StepUntil([] { return !Login() && LoadingComponent::Instance->mCurProgress > 0.06f; }));
  EXPECT_NE(StaticDataInterface::Props.GetProps("Gold"), nullptr);
  Shoot("e2e_loading_screen.png");

  // The bar only ever moves forward, and is full when the enter button replaces it.
  float last = LoadingComponent::Instance->mCurProgress;
  bool backwards = false;
  ASSERT_TRUE(StepUntil([&] {
    const float now = LoadingComponent::Instance->mCurProgress;
    backwards = backwards || now < last;
    last = now;
    return EnterButtonShown();
  }));
  EXPECT_FALSE(backwards);
  EXPECT_FLOAT_EQ(LoadingComponent::Instance->mCurProgress, 1.f);
  EXPECT_FALSE(LoadingComponent::Instance->mProgress->gameObject()->activeSelf());
  Shoot("e2e_enter_button.png");
  EXPECT_EQ(SDKManager::Instance->GetUserID(), "");  // offline play

  TapEnter();
  backend->Step(60);  // the transition mask opens
  EXPECT_EQ(Shown("Gold"), std::to_string(UserModel::Instance()->GetPropCount("Gold")));
  Shoot("e2e_main_scene.png");
  EXPECT_FALSE(log.Contains("靜態表載入失敗"));
}

// With info lines let through, each start-up phase logs one line with its milliseconds and the
// time since launch, in the order start-up runs them.
TEST_F(StartUpTest, EachStartUpPhaseLogsOneLineWithItsMilliseconds) {
  // Before the settings apply theirs too (an earlier launch in this process may have left another).
  engine::Log::SetFilter(engine::LogType::Log);
  tuneSettings = [](GameSettings& s) { s.LOG_TYPE = engine::LogType::Log; };
  engine::LogCapture log;
  Launch(RefusedUrl());
  ASSERT_TRUE(ReachPanel());
  Login()->ButtonClick("Guest");
  ASSERT_TRUE(StepUntil([] { return EnterButtonShown(); }));
  const std::regex line(R"(Start-up: (.+) (\d+) ms \(at (\d+) ms\))");
  std::vector<std::string> phases;
  for (const auto& e : log.entries()) {
    std::smatch m;
    if (e.type == engine::LogType::Log && std::regex_match(e.text, m, line) && m[1] != "fonts") phases.push_back(m[1]);
  }
  EXPECT_EQ(phases, (std::vector<std::string>{"templates", "platform", "login panel", "login", "tables", "enter button"}));
}

// The shipped player build: no internal-test notice; the login panel is the first modal.
TEST_F(StartUpTest, APlayerBuildStartsWithoutTheInternalTestNotice) {
  Launch("");
  bool noticed = false;
  ASSERT_TRUE(StepUntil([&] {
    noticed = noticed || NoticeShown();
    return PanelShown();
  }));
  EXPECT_FALSE(noticed);
  EXPECT_FALSE(GameSettings::Instance()->GM_TOOL_ENBALE);
}

// A fresh profile with no server set, as shipped: one modal at a time, each screen shot after the
// tap that leads to it; texts shown before the tables loaded show the game's language after;
// and the whole start logs no error.
TEST_F(StartUpTest, AFreshOfflineStartShowsOneModalAtATimeInOneScriptWithoutErrors) {
  engine::UseRealGlyphWidths();
  engine::LogCapture log;
  // An internal test build (./dev play --gm): its notice is the first modal.
  tuneSettings = [](GameSettings& s) { s.GM_TOOL_ENBALE = true; };
  Launch("");
  GameSettings::Instance()->LOG_TYPE = engine::LogType::Log;  // every line, not only the shipped warnings
  bool together = false;
  auto watch = [&](const std::function<bool()>& until) {
    return StepUntil([&] {
      together = together || (NoticeShown() && PanelShown());
      return until();
    });
  };
  ASSERT_TRUE(watch(NoticeShown));
  backend->Step(30);
  EXPECT_FALSE(PanelShown());
  Shoot("e2e_fresh_notice.png");
  // The notice's lines: none starts with closing punctuation, and the last is no lone fragment.
  const std::vector<std::string> lines = PopComponent::GetInstance()->content->Lines();
  ASSERT_FALSE(lines.empty());
  for (const std::string& l : lines) EXPECT_NE(l.rfind("!", 0), 0u) << l;
  EXPECT_GT(lines.back().size(), std::string("本!!!").size()) << lines.back();

  // The loading screen's age-rating button opens its notice, which closes on its button.
  LoadingComponent::Instance->ButtonClickEvent("ageTip");
  backend->Step(5);
  auto* age = dynamic_cast<SuitableAgeDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::SuitableAgeDialog)));
  ASSERT_NE(age, nullptr);
  age->ButtonClick();
  backend->Step(5);
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::SuitableAgeDialog)));

  AcknowledgeNotice();
  ASSERT_TRUE(watch(PanelShown));
  backend->Step(30);
  Shoot("e2e_fresh_login_panel.png");

  Login()->ButtonClick("Guest");
  ASSERT_TRUE(watch(EnterButtonShown));
  EXPECT_FALSE(together);
  EXPECT_EQ(Untranslated(), std::vector<std::string>{});
  Shoot("e2e_fresh_enter_button.png");
  TapEnter();
  backend->Step(60);
  EXPECT_EQ(Untranslated(), std::vector<std::string>{});
  Shoot("e2e_fresh_main_scene.png");

  for (const auto& e : log.entries()) {
    EXPECT_NE(e.type, engine::LogType::Error) << e.text;
    EXPECT_NE(e.type, engine::LogType::Exception) << e.text;
    EXPECT_EQ(e.text.find("找不到翻译"), std::string::npos) << e.text;
  }
}

TEST_F(StartUpTest, ASecondLaunchLogsInWithTheStoredKindAndLoadsTheSavedRecord) {
  LocalGameServer server;
  FirstLaunch(server.BaseUrl(), 12345);
  EXPECT_EQ(server.RequestCount("/user/login"), 1u);
  ASSERT_NE(Stored(), nullptr);
  EXPECT_EQ(Stored()->GetPropCount("Gold"), 12345);

  Launch(server.BaseUrl());
  bool panelSeen = false;
  ASSERT_TRUE(StepUntil([&] {
    panelSeen = panelSeen || PanelShown();
    return EnterButtonShown();
  }));
  EXPECT_FALSE(panelSeen);
  EXPECT_EQ(server.RequestCount("/user/login"), 1u);  // the stored user id needs no server
  EXPECT_EQ(SDKManager::Instance->GetUserID(), "100001");
  TapEnter();
  EXPECT_EQ(Shown("Gold"), GameFunction::GetScienceNumber(12345));
}

TEST_F(StartUpTest, ACloudCopyReplacesTheLocalRecordOnlyWhenItIsNewer) {
  struct Case {
    const char* name;
    int64_t stampOffsetMs;
    int64_t expectedGold;
  };
  for (const Case& c : {Case{"newer", 1, 777}, Case{"older", -1, 12345}}) {
    SCOPED_TRACE(c.name);
    LocalGameServer server;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry);
    FirstLaunch(server.BaseUrl(), 12345);
    std::unique_ptr<UserModel> cloud = Stored();
    ASSERT_NE(cloud, nullptr);
    cloud->mProps[std::string(Constant::Gold_ID)] = 777;
    cloud->mSaveDataTimestamp += c.stampOffsetMs;
    server.SetBlob("100001", CloudSave::Pack(*cloud));

    Launch(server.BaseUrl());
    TapEnter();
    EXPECT_EQ(server.RequestCount("/user/requestGameData"), 2u);
    EXPECT_EQ(UserModel::Instance()->GetPropCount("Gold"), c.expectedGold);
    EXPECT_EQ(Shown("Gold"), GameFunction::GetScienceNumber(c.expectedGold));
    Quit();
  }
}

TEST_F(StartUpTest, EndingTheFrameLoopSavesWhatChangedSinceTheLastSave) {
  struct Case {
    const char* name;
    bool stopRequested;  // a stop signal rather than the time running out
    int64_t gold;
  };
  for (const Case& c : {Case{"time up", false, 4321}, Case{"stop signal", true, 8765}}) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry);
    Launch(RefusedUrl());
    ASSERT_TRUE(ReachPanel());
    Login()->ButtonClick("Guest");
    TapEnter();
    UserModel::Instance()->mProps[std::string(Constant::Gold_ID)] = c.gold;
    UserModel::Instance()->mDataIsChanged = true;
    if (c.stopRequested) engine::Application::Quit();
    // Far less than the 60 s timer: only the end of the loop can save it.
    const double ran = backend->RunRealTime(c.stopRequested ? 3600 : 0.1);
    EXPECT_LT(ran, 1.0);
    ASSERT_NE(Stored(), nullptr);
    EXPECT_EQ(Stored()->GetPropCount("Gold"), c.gold);
    Quit();
    engine::Application::Reset();
  }
}

TEST_F(StartUpTest, AnUnwritableDataFolderStillReachesTheMainSceneWithANotice) {
  // A data path that is a regular file cannot be written by anyone, root included.
  dataPath = (data.path() / "not-a-folder").string();
  { std::ofstream(dataPath) << "x"; }
  engine::UseRealGlyphWidths();
  engine::LogCapture log;
  Launch(RefusedUrl());
  ASSERT_TRUE(ReachPanel());
  Login()->ButtonClick("Guest");
  TapEnter();
  EXPECT_TRUE(PlayerPrefsEx::SaveFailureReported());
  EXPECT_TRUE(log.Contains("存档写入失败"));
  EXPECT_TRUE(PopComponent::GetInstance() && PopComponent::GetInstance()->IsShown());
  backend->Step(90);  // the transition mask and the popup open
  Shoot("e2e_cannot_save_notice.png");
  // Play goes on and saving is still tried.
  UserModel::Instance()->mDataIsChanged = true;
  log.Clear();
  UserModel::Instance()->SaveData();
  EXPECT_TRUE(log.Contains("用户信息保存失败"));
}

TEST_F(StartUpTest, AMissingTableTextStopsStartUpNamingTheTable) {
  engine::testing::TempDir assets;
  std::filesystem::copy(MANTIS_ASSET_ROOT, assets.path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(assets.path() / "CSV" / "Prop.txt");
  BuiltinResources::SetAssetRoot(assets.path().string());
  assetRoot = assets.path().string();

  engine::LogCapture log;
  Launch(RefusedUrl());
  ASSERT_TRUE(ReachPanel());
  Login()->ButtonClick("Guest");
  ASSERT_TRUE(StepUntil([] { return StartScene::Instance && !StartScene::Instance->mStartError.empty(); }));
  EXPECT_NE(StartScene::Instance->mStartError.find("Prop"), std::string::npos) << StartScene::Instance->mStartError;
  EXPECT_TRUE(log.Contains("Prop"));
  backend->Step(60);
  EXPECT_FALSE(EnterButtonShown());
  EXPECT_FALSE(UserModel::IsCloudRestoreFinished());
}

TEST_F(StartUpTest, AfterTheBootThePlayerModelReachesAnalyticsAndRewardedVideos) {
  tuneSettings = [](GameSettings& s) {
    s.AdShowType = AD_SHOW_TYPE::Real;
    s.AdSimulatedResult = AD_SIMULATED_RESULT::Player;
    s.AD_SIMULATED_VIDEO_TIME = 1;
  };
  Launch(RefusedUrl());
  ASSERT_TRUE(ReachPanel());
  Login()->ButtonClick("Guest");
  TapEnter();

  // A chapter battle's start reaches the analytics log.
  const auto levelStarts = [] {
    int n = 0;
    for (auto& line : AnalyticsLog::ReadAll())
      if (line["event"] == "progression" && line["status"] == "Start" && line["progression01"] == "gameLevel") ++n;
    return n;
  };
  EXPECT_EQ(levelStarts(), 0);
  int32_t code = -1;
  ApiHelper::StartBattle(UserModel::Instance()->mChapterID, [&](int32_t c, const auto&) { code = c; });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(levelStarts(), 1);

  // A rewarded video plays the simulated video, then pays.
  ASSERT_TRUE(StepUntil([] { return AdManager::Instance && AdManager::Instance->mIsAdReady; }));
  int rewarded = 0;
  GameFunction::ShowRewardAd("双倍挂机奖励", [&] { ++rewarded; }, nullptr);
  const auto video = [] {
    return DialogManager::Instance
               ? dynamic_cast<AdVideoDialog*>(DialogManager::Instance->FindDialog(std::string(AdVideoDialog::Path)))
               : nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return video() != nullptr; }));
  EXPECT_EQ(rewarded, 0);
  ASSERT_TRUE(StepUntil([&] { return rewarded == 1; }));
  video()->ButtonClick("Close");
  ASSERT_TRUE(StepUntil([&] { return video() == nullptr; }));
  backend->Step(5);
  EXPECT_EQ(rewarded, 1);
}

}  // namespace
}  // namespace game::testing
