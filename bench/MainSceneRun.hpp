// Shared by the benchmarks of the main scene: a headless first launch on the shipped data with
// no server, through the guest login and the enter button, to the main scene at rest.
#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/save/SaveFile.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/SceneTransitionHooks.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/LoginDialog.hpp"
#include "game/platform/NetManager.hpp"
#include "game/platform/RemoteDataManager.hpp"
#include "game/start/GameBoot.hpp"
#include "game/start/MainScene.hpp"
#include "game/start/StartScene.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/ui/UiHooks.hpp"
#include "tests/engine/net/FreePort.hpp"

namespace bench {

class MainSceneRun {
 public:
  // Boots and walks to the main scene; ok() says whether it got there.
  MainSceneRun() {
    setenv("MANTIS_ASSET_ROOT", MANTIS_ASSET_ROOT, 0);
    std::filesystem::remove_all(data_);
    game::UserModel::ResetForTests();
    game::StaticDataInterface::Clear();
    game::RemoteDataManager::sUploadsSuspended = false;
    game::StartScene::EnterScene.clear();
    game::GameSettings::Replace(nullptr);
    game::GameSettings* settings = game::GameSettings::Instance();
    settings->HttpTestUrl = engine::testing::RefusedHttpUrl();
    settings->LOG_ENALE = false;
    settings->DEBUGGER_ENALE = false;
    // The run measures the ground's frames, not a tutorial dialogue waiting for a tap.
    settings->GAME_GUIDE_OFF = true;
    game::NetManager::Timeout = 2;
    backend_ = std::make_unique<engine::HeadlessBackend>();
    engine::Application::SetPersistentDataPath(data_.string());
    game::BootGame(backend_->engine());
    // A fresh profile shows the notice first; the login panel follows once it is acknowledged.
    const auto noticeShown = [] {
      auto* pop = game::PopComponent::GetInstance();
      return pop && pop->rootNode && pop->rootNode->activeInHierarchy();
    };
    const auto panelShown = [] {
      auto* d = engine::Engine::Current().FindObjectOfType<game::LoginDialog>();
      return d && d->mLoginRoot && d->mLoginRoot->activeInHierarchy();
    };
    ok_ = StepUntil([&] { return noticeShown() || panelShown(); });
    if (!ok_) return;
    if (noticeShown()) game::PopComponent::GetInstance()->ButtonEvent("ok");
    ok_ = StepUntil(panelShown);
    if (!ok_) return;
    engine::Engine::Current().FindObjectOfType<game::LoginDialog>()->ButtonClick("Guest");
    ok_ = StepUntil([] {
      auto* l = game::LoadingComponent::Instance;
      return l && l->mEntryButton && l->mEntryButton->gameObject()->activeInHierarchy();
    });
    if (!ok_) return;
    game::LoadingComponent::Instance->mEntryButton->Press();
    ok_ = StepUntil([] {
      auto* s = engine::SceneManager::GetActiveScene();
      return s && s->name() == game::Constant::MainScene && game::MainSceneCurrencyBar::Instance;
    });
    backend_->Step(120);  // the transition opens and the scene settles
  }
  ~MainSceneRun() {
    engine::SaveFile::CloseDefault();
    backend_.reset();
    game::SceneTransitionHooks::Reset();
    game::UiHooks::Reset();
    game::NetManager::Timeout = 10;
    std::filesystem::remove_all(data_);
  }
  bool ok() const { return ok_; }
  engine::HeadlessBackend& backend() { return *backend_; }

 private:
  template <class F>
  bool StepUntil(F pred) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      backend_->Step();
      if (pred()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  std::filesystem::path data_ = std::filesystem::temp_directory_path() / "mantis-bench-main-scene";
  std::unique_ptr<engine::HeadlessBackend> backend_;
  bool ok_ = false;
};

}  // namespace bench
