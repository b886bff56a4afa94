// The game booted headless on the shipped data, for end-to-end tests that play from the start:
// a fresh record in a temporary folder, the boot, and the road to the main scene.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/backend/headless/Headless.hpp"
#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Scene.hpp"
#include "engine/save/SaveFile.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/SceneTransitionHooks.hpp"
#include "game/mainscreen/GuideManager.hpp"
#include "game/mainscreen/MainDialog.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/LoginDialog.hpp"
#include "game/platform/NetManager.hpp"
#include "game/platform/RemoteDataManager.hpp"
#include "game/start/GameBoot.hpp"
#include "game/start/MainScene.hpp"
#include "game/start/StartScene.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/ui/TipComponent.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/UiHooks.hpp"
#include "tests/engine/net/FreePort.hpp"
#include "tests/engine/save/TempDir.hpp"
#include "tests/engine/StepUntil.hpp"

namespace game::testing {

class GameE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBeforeLaunch();
    backend = std::make_unique<engine::HeadlessBackend>();
    engine::Application::SetPersistentDataPath(data.path().string());
    PlayerPrefsEx::ResetForTests();
    BootGame(backend->engine());
  }
  void TearDown() override {
    engine::SaveFile::CloseDefault();
    backend.reset();
    ResetAfterRun();
  }
  // The game's process-wide state as a fresh start finds it, the local server refused.
  void ResetBeforeLaunch() {
    UserModel::ResetForTests();
    BreedManager::ResetInstance();
    BattleManager::ResetInstance();
    StaticDataInterface::Clear();
    RemoteDataManager::sUploadsSuspended = false;
    StartScene::EnterScene.clear();
    GameSettings::Replace(nullptr);
    GameSettings::Instance()->HttpTestUrl = engine::testing::RefusedHttpUrl();
    // The tutorial is shipped on; a test that plays other features from the start turns it off.
    GameSettings::Instance()->GAME_GUIDE_OFF = !TutorialOn();
    NetManager::Timeout = 2;
  }
  static void ResetAfterRun() {
    SceneTransitionHooks::Reset();
    UiHooks::Reset();
    ResetModelSeams();
    NetManager::Timeout = 10;
    BattleManager::ResetInstance();
    engine::Application::Reset();
  }

  virtual bool TutorialOn() const { return false; }

  // The tutorial's driver, its current step, and whether that step shows (its delay is over).
  static GuideManager* Driver() { return GuideManager::Instance(); }
  static std::string Current() {
    GuideManager* g = Driver();
    return g && g->mCurGuide ? g->mCurGuide->mGuideID : std::string();
  }
  static bool Showing(const std::string& id) {
    GuideManager* g = Driver();
    return Current() == id && !(g->mOperationMask && g->mOperationMask->activeSelf());
  }

  bool StepUntil(const std::function<bool()>& pred) {
    return engine::testing::StepUntil([this] { backend->Step(); }, pred);
  }
  static bool Acknowledge() {
    auto* pop = PopComponent::GetInstance();
    if (!pop || !pop->rootNode || !pop->rootNode->activeInHierarchy()) return false;
    pop->ButtonEvent("ok");
    return true;
  }
  // The texts of the tips on the screen now, oldest first.
  static std::vector<std::string> ShownTips() {
    std::vector<std::string> out;
    if (auto* tips = TipComponent::GetInstance())
      for (const auto& tip : tips->mTipPrefabObjects)
        if (engine::GameObject* go = tip.get(); go && go->activeInHierarchy())
          if (engine::Transform* t = go->transform()->Find("TextTip"))
            if (auto* label = t->GetComponent<engine::Text>()) out.push_back(label->text);
    return out;
  }
  // Whether the tip of this source text is on the screen.
  static bool TipShown(const std::string& source) {
    const std::string shown = StaticDataInterface::TranslationText.GetText(source);
    for (const auto& t : ShownTips())
      if (t == shown) return true;
    return false;
  }
  static bool InScene(std::string_view name) {
    auto* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == name;
  }
  // Launch, the notice, a guest login and the enter button: the main scene.
  void ReachMainScene() {
    auto login = [] { return engine::Engine::Current().FindObjectOfType<LoginDialog>(); };
    ASSERT_TRUE(StepUntil([&] {
      Acknowledge();
      LoginDialog* d = login();
      return d && d->mLoginRoot && d->mLoginRoot->activeInHierarchy();
    }));
    login()->ButtonClick("Guest");
    ASSERT_TRUE(StepUntil([] {
      auto* l = LoadingComponent::Instance;
      return l && l->mEntryButton && l->mEntryButton->gameObject()->activeInHierarchy();
    }));
    LoadingComponent::Instance->mEntryButton->Press();
    ASSERT_TRUE(StepUntil([] { return InScene(Constant::MainScene) && MainSceneCurrencyBar::Instance; }));
    backend->Step(30);
  }
  // The main scene loaded again, as after a change to the record, its delayed dialogs closed.
  void ReloadMainScene() {
    engine::SceneManager::LoadScene(std::string(Constant::MainScene));
    backend->Step(30);
    ASSERT_TRUE(StepUntil([] { return InScene(Constant::MainScene) && MainSceneCurrencyBar::Instance; }));
    backend->Step(120);  // the fade-in and the delayed dialogs' first tick
    DialogManager::DestroyAllDialog();
    backend->Step(10);
  }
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

  engine::testing::TempDir data;
  std::unique_ptr<engine::HeadlessBackend> backend;
};

}  // namespace game::testing
