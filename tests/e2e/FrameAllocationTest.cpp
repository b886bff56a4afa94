// A warm frame of the main scene allocates nothing in the UI pass (canvases and layout) or in
// the tween step: counted with a replaced global allocator over 100 frames after a first launch.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <thread>

#include "engine/anim/Tween.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Scene.hpp"
#include "engine/save/SaveFile.hpp"
#include "engine/ui/EventSystem.hpp"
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
#include "tests/engine/save/TempDir.hpp"

namespace {
// Counts heap requests made while g_counting is set. The replaced operators below feed it, and the
// frame loop at the end of the test clears it, raises the flag around two calls and adds the
// result to its total.
std::atomic<long> g_allocations{0};
// Per thread, so allocations made by other threads during the measured calls are not counted.
thread_local bool g_counting = false;
}  // namespace

void* operator new(std::size_t n) {
  if (g_counting) ++g_allocations;
  // malloc(0) may return null, so a zero-size request asks for one byte; null then means only that
  // memory ran out.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the scalar form, so an array request is counted once.
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (g_counting) ++g_allocations;
  // The nothrow form reports failure by returning null instead of throwing.
  return std::malloc(n ? n : 1);
}
// Memory from the operators above comes from malloc, so each matching delete must use free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace game::testing {
namespace {

TEST(FrameAllocationTest, AWarmMainSceneFrameAllocatesNothingInTheUiPassOrTheTweens) {
  engine::testing::TempDir data;
  // These statics outlive a test, so they are put back before the boot reads them.
  UserModel::ResetForTests();
  StaticDataInterface::Clear();
  RemoteDataManager::sUploadsSuspended = false;
  StartScene::EnterScene.clear();
  GameSettings::Replace(nullptr);
  GameSettings::Instance()->HttpTestUrl = engine::testing::RefusedHttpUrl();
  NetManager::Timeout = 2;
  auto backend = std::make_unique<engine::HeadlessBackend>();
  // Must precede BootGame, so that the boot works in the temporary folder.
  engine::Application::SetPersistentDataPath(data.path().string());
  BootGame(backend->engine());
  // Steps at least once before testing pred and gives up after 20 seconds of real time, not game
  // time. The short sleep lets work on other threads progress between frames.
  auto stepUntil = [&](auto pred) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      backend->Step();
      if (pred()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  };
  // A fresh profile shows the notice first; the login panel follows once it is acknowledged.
  const auto noticeShown = [] {
    auto* pop = PopComponent::GetInstance();
    return pop && pop->rootNode && pop->rootNode->activeInHierarchy();
  };
  const auto panelShown = [] {
    auto* d = engine::Engine::Current().FindObjectOfType<LoginDialog>();
    return d && d->mLoginRoot && d->mLoginRoot->activeInHierarchy();
  };
  ASSERT_TRUE(stepUntil([&] { return noticeShown() || panelShown(); }));
  // Either screen may have ended the wait, so the notice is acknowledged only if it is the one
  // showing.
  if (noticeShown()) PopComponent::GetInstance()->ButtonEvent("ok");
  ASSERT_TRUE(stepUntil(panelShown));
  engine::Engine::Current().FindObjectOfType<LoginDialog>()->ButtonClick("Guest");
  ASSERT_TRUE(stepUntil([] {
    auto* l = LoadingComponent::Instance;
    return l && l->mEntryButton && l->mEntryButton->gameObject()->activeInHierarchy();
  }));
  LoadingComponent::Instance->mEntryButton->Press();
  ASSERT_TRUE(stepUntil([] {
    auto* s = engine::SceneManager::GetActiveScene();
    // The scene's name alone is not enough; its currency bar must exist too.
    return s && s->name() == Constant::MainScene && MainSceneCurrencyBar::Instance;
  }));
  backend->Step(120);  // the transition opens; lists and caches reach their size

  auto& ui = engine::EventSystem::current();
  auto& tweens = engine::TweenRunner::Get();
  long counted = 0;
  for (int frame = 0; frame < 100; ++frame) {
    // The whole frame runs uncounted; only the repeated layout and tween calls below are measured.
    backend->Step();
    g_allocations = 0;
    g_counting = true;
    ui.RefreshAndLayOut();
    tweens.Step();
    g_counting = false;
    // Summed over the frames: two allocations in one frame and none in the other 99 give 2, and
    // the test fails.
    counted += g_allocations;
  }
  EXPECT_EQ(counted, 0);

  // The save is closed while its folder still exists: data, declared first, is destroyed last.
  engine::SaveFile::CloseDefault();
  backend.reset();
  SceneTransitionHooks::Reset();
  UiHooks::Reset();
  NetManager::Timeout = 10;
}

}  // namespace
}  // namespace game::testing
