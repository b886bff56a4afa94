#include "game/start/StartScene.hpp"

#include <memory>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/StartUpPhases.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/PlatformHelper.hpp"
#include "game/platform/RemoteDataManager.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

void StartScene::Initialize() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  const std::string name = scene ? scene->name() : std::string();
  if (name == Constant::StartScene) return;
  if (name.find("Demo") != std::string::npos || name.find("demo") != std::string::npos) return;
  if (name.rfind("Test", 0) == 0) EnterScene = name;
  engine::SceneManager::LoadScene(std::string(Constant::StartScene));
}

void StartScene::Awake() { Instance = this; }

void StartScene::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void StartScene::Start() {
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  if (LoadingComponent::Instance) LoadingComponent::Instance->Show(true);
  StartCoroutine(StartInit());
}

void StartScene::Report(DataGameInitSetp setp) { DataAnalyticsManager::OnGameInit(static_cast<int32_t>(setp)); }

void StartScene::StopStartUp(const std::string& error) {
  mStartError = error;
  Log::Error(error);
  // No error screen of its own: the loading screen keeps the reason in its tip line.
  if (LoadingComponent::Instance) LoadingComponent::Instance->SetTip(error);
}

engine::Routine StartScene::StartInit() {
  co_await engine::WaitForSeconds{0.01f};

  if (GameSettings* settings = GameSettings::Instance()) settings->Init();

  int64_t phase = engine::StartUpPhases::NowMs();
  if (SDKManager::Instance) co_await SDKManager::Instance->Init();
  engine::StartUpPhases::Done("platform", phase);
  Report(DataGameInitSetp::SDKInit);
  if (auto* loading = LoadingComponent::Instance) {
    loading->Init();
    loading->SetProgress(0.03f);
  }

  phase = engine::StartUpPhases::NowMs();
  // The login panel's tips are looked up before the other tables load.
  StaticDataInterface::InitTranslation(ResourceManager::TableTextSource(), ABTestManager::Instance().GetStaticDataPath());
  co_await ExecLogin();
  if (!mLoginFinished) co_return;
  // The login panel's wait for the player's choice included.
  engine::StartUpPhases::Done("login", phase);
  Report(DataGameInitSetp::Login);
  if (auto* loading = LoadingComponent::Instance) {
    loading->ShowProgress(true);
    loading->SetProgress(0.06f);
  }

  phase = engine::StartUpPhases::NowMs();
  try {
    StaticDataInterface::Init(ResourceManager::TableTextSource(), ABTestManager::Instance().GetStaticDataPath());
  } catch (const StaticDataError& e) {
    // Every later step reads the tables: start-up stops here.
    // The translation table is among what failed to load: the text is written as it shows.
    StopStartUp(std::string("靜態表載入失敗: ") + e.what());
    co_return;
  }
  Report(DataGameInitSetp::LoadStaticData);
  engine::StartUpPhases::Done("tables", phase);
  phase = engine::StartUpPhases::NowMs();
  // Texts shown so far were looked up before the translation table existed: the language-change
  // route looks every live one up again.
  MessageManager::Instance().EmitMessage(Constant::MSG_CHANGE_LANGUAGE);

  isPreloadResFinished = false;
  StartCoroutine(PreloadRes([this](int64_t elapsedMs) {
    if (auto* loading = LoadingComponent::Instance) loading->AddProgress(0.7f);
    Log::Warning("资源加载完成:" + std::to_string(elapsedMs) + "ms");
    isPreloadResFinished = true;
    Report(DataGameInitSetp::FinsihedLoadRes);
  }));

  if (SDKManager::Instance) {
    co_await SDKManager::Instance->ExecRequestGameData();
  } else {
    // Without the platform there is no cloud copy to wait for.
    UserModel::OnCloudRestoreFinished();
  }
  Report(DataGameInitSetp::LoadSaveData);
  if (auto* loading = LoadingComponent::Instance) loading->AddProgress(0.1f);

  InitUserData();
  Report(DataGameInitSetp::InitUserData);
  if (auto* loading = LoadingComponent::Instance) {
    loading->AddProgress(0.1f);
    loading->AddProgress(0.1f);
  }

  // Named, not a temporary of the co_await: there g++ 12 keeps the lambda as a frame field and, in
  // a batched build, warns that its type has no linkage.
  engine::WaitUntil preloaded{[this] { return isPreloadResFinished; }};
  co_await preloaded;
  PlatformHelper::OnAfterGameInited();
  co_await engine::WaitForSeconds{0.1f};

  if (auto* loading = LoadingComponent::Instance) loading->LoadFinish([this] { EntryGame(); });
  engine::StartUpPhases::Done("enter button", phase);
  PlatformHelper::OnAfterGameInited();
  mIsStartInitFinished = true;
}

engine::Routine StartScene::ExecLogin() {
  mLoginFinished = false;
  auto parameters = std::make_shared<ParamMap>();
  (*parameters)["callback"] = std::function<void()>([this] { mLoginFinished = true; });
  auto failed = std::make_shared<bool>(false);
  const int64_t started = engine::StartUpPhases::NowMs();
  DialogManager::CreateDialog(std::string(Constant::LoginDialog), parameters, [failed, started](bool created) {
    *failed = !created;
    if (created) engine::StartUpPhases::Done("login panel", started);
  });
  // A plain pointer in the awaited condition: g++ 12 destroys a shared_ptr captured there twice.
  const bool* loginFailed = failed.get();
  // Named for the same reason as the preload wait.
  engine::WaitUntil loginClosed{[this, loginFailed] { return mLoginFinished || *loginFailed; }};
  co_await loginClosed;
  if (!mLoginFinished) StopStartUp(TranslateText("登录界面加载失败: ") + std::string(Constant::LoginDialog));
}

engine::Routine StartScene::PreloadRes(std::function<void(int64_t)> callback) {
  const int64_t startMs = engine::Clock::UtcNowUnixMs();
  // Named, not built inside the co_await: g++ 12 destroys such temporaries twice.
  engine::Routine load = ResourceManager::LoadResourcesByLabels(
      {"preload"},
      [](float progress) {
        if (auto* loading = LoadingComponent::Instance) loading->SetProgress(0.1f + 0.9f * progress);
      },
      nullptr);
  co_await std::move(load);
  if (callback) callback(engine::Clock::UtcNowUnixMs() - startMs);
}

void StartScene::InitUserData() {
  if (RunningManager::Instance) RunningManager::Instance->InitStaticData();
  UserModel::Instance()->Init();
  if (RunningManager::Instance) RunningManager::Instance->Init();
  if (RemoteDataManager::Instance) RemoteDataManager::Instance->Init();
}

void StartScene::EntryGame() {
  Report(DataGameInitSetp::EnterMain);
  if (auto* loading = LoadingComponent::Instance) loading->Hide();
  auto enter = [](bool advisedToRest) {
    if (advisedToRest) return;
    SceneHelper::LoadSceneAsync(std::string(Constant::MainScene), nullptr, true, {},
                                [] { DataAnalyticsManager::OnGameSetp(1); });
  };
  if (RunningManager::Instance) RunningManager::Instance->CheckIsUserAdvisedToRestByWX(enter);
  else enter(false);
}

}  // namespace game
