// The scene switch: mask, overlay and current-scene bookkeeping around the load, with and
// without a preload list, the failure path, a second switch during one, the parameter map.
#include <gtest/gtest.h>

#include <any>

#include "engine/core/Scene.hpp"
#include "game/core/SceneHelper.hpp"
#include "tests/game/core/AssetFixture.hpp"

namespace {
using game::SceneHelper;
using game::SceneTransitionHooks;

// Swaps the transition hooks for recorders that append to one list, so a test can compare the
// order of mask, overlay and scene build as plain text.
class SceneHelperTest : public game::testing::AssetFixture {
 protected:
  // The hooks are static and capture this fixture, so they have to be set again for each test.
  void SetUp() override {
    AssetFixture::SetUp();
    SceneTransitionHooks::showMask = [this] { events.push_back("showMask"); };
    // Runs the callback at once because no fade is played here; dropping the call would leave
    // whatever waits for the mask to open waiting for good.
    SceneTransitionHooks::maskOut = [this](std::function<void()> cb) {
      events.push_back("maskOut");
      if (cb) cb();
    };
    // The delay is cut to a whole number, so 2.0 is recorded as "addLoading 2".
    SceneTransitionHooks::addLoading = [this](float delay) { events.push_back("addLoading " + std::to_string(int(delay))); };
    SceneTransitionHooks::removeLoading = [this] { events.push_back("removeLoading"); };
    SceneTransitionHooks::SetCurScene("StartScene");
    for (const char* name : {"MainScene", "BattleScene"})
      engine::SceneManager::RegisterScene(name, [this, name](engine::Scene&) {
        // Runs while the scene is being built, so the suffix tells whether the preloaded asset was
        // already in the cache at that moment.
        events.push_back(std::string("built ") + name + (skillCachedAtBuild() ? " after preload" : ""));
      });
  }
  // The preload list names the asset as Common/Data/A.txt, while the cache is asked with the
  // Assets/Game/ prefix.
  bool skillCachedAtBuild() const { return game::ResourceManager::GetResourceItem("Assets/Game/Common/Data/A.txt") != nullptr; }

  std::vector<std::string> events;
};

TEST_F(SceneHelperTest, ASwitchCoversTheScreenLoadsAndUncovers) {
  int completed = 0;
  ASSERT_TRUE(SceneHelper::LoadSceneAsync("MainScene", nullptr, true, {}, [&] { ++completed; }));
  EXPECT_EQ(SceneTransitionHooks::GetCurScene(), "") << "no current scene during a switch";
  // No frame has run yet, so the mask and overlay must go up inside the call itself, before any
  // loading.
  EXPECT_EQ(events, (std::vector<std::string>{"showMask", "addLoading 2"}));
  backend().StepUntil([&] { return completed > 0; }, 5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"showMask", "addLoading 2", "built MainScene", "removeLoading", "maskOut"}));
  EXPECT_EQ(SceneTransitionHooks::GetCurScene(), "MainScene");
  EXPECT_FALSE(SceneHelper::IsSwitching());
}

TEST_F(SceneHelperTest, APreloadListIsLoadedBeforeTheSceneAndTheMaskStaysWhenAsked) {
  auto params = std::make_shared<game::ParamMap>();
  (*params)["battleData"] = 42;
  int completed = 0;
  ASSERT_TRUE(SceneHelper::LoadSceneAsync("BattleScene", params, false, {"Common/Data/A.txt"}, [&] { ++completed; }));
  backend().StepUntil([&] { return completed > 0; }, 10);
  ASSERT_EQ(completed, 1);
  // The third argument was false, so the list ends without "maskOut".
  EXPECT_EQ(events, (std::vector<std::string>{"showMask", "addLoading 2", "built BattleScene after preload", "removeLoading"}))
      << "the battle opens the mask itself";
  EXPECT_EQ(SceneTransitionHooks::GetCurScene(), "BattleScene");
  ASSERT_TRUE(SceneHelper::GetParameter());
  EXPECT_EQ(std::any_cast<int>(SceneHelper::GetParameter()->at("battleData")), 42);

  // Back to the main scene without parameters: no map at all.
  SceneHelper::LoadSceneAsync("MainScene", nullptr, true);
  // No frame has run since the call, so the old parameters must be dropped when the switch starts,
  // not when it ends.
  EXPECT_FALSE(SceneHelper::GetParameter());
}

// A failed load must undo all that the start of a switch did: the overlay and mask go, the old
// scene name returns and the switching state ends. The completion callback stays uncalled, so a
// caller can't rely on it to learn of a failure.
TEST_F(SceneHelperTest, AFailedLoadTakesTheOverlayDownAndRestoresTheSceneName) {
  engine::LogCapture log;
  int completed = 0;
  ASSERT_TRUE(SceneHelper::LoadSceneAsync("NoSuchScene", nullptr, true, {}, [&] { ++completed; }));
  Step(3);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"showMask", "addLoading 2", "removeLoading", "maskOut"}));
  EXPECT_EQ(SceneTransitionHooks::GetCurScene(), "StartScene");
  EXPECT_TRUE(log.Contains("场景加载失败:Assets/Game/Scene/NoSuchScene.scene"));
  // The game can switch again.
  EXPECT_TRUE(SceneHelper::LoadSceneAsync("MainScene", nullptr, true, {}, [&] { ++completed; }));
  backend().StepUntil([&] { return completed > 0; }, 5);
  EXPECT_EQ(completed, 1);
}

TEST_F(SceneHelperTest, ASecondSwitchDuringOneIsRefused) {
  engine::LogCapture log;
  int first = 0, second = 0;
  ASSERT_TRUE(SceneHelper::LoadSceneAsync("MainScene", nullptr, true, {}, [&] { ++first; }));
  EXPECT_FALSE(SceneHelper::LoadSceneAsync("BattleScene", nullptr, true, {}, [&] { ++second; }));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
  Step(5);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(SceneTransitionHooks::GetCurScene(), "MainScene");
  // A single "showMask" shows that the refusal comes before the second call touches the screen.
  EXPECT_EQ(std::count(events.begin(), events.end(), "showMask"), 1);
}

}  // namespace
