// The start hook: a launch in any other scene moves to "StartScene" at once, remembering a test
// scene's name; demo scenes and "StartScene" itself are left alone.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/Scene.hpp"
#include "game/start/StartScene.hpp"

namespace game {
namespace {

class StartHookTest : public engine::EngineTest {
 protected:
  void TearDown() override {
    StartScene::EnterScene.clear();
    EngineTest::TearDown();
  }
};

TEST_F(StartHookTest, OtherScenesMoveToTheStartScene) {
  struct Case {
    const char* launched;
    const char* activeAfter;
    const char* enterScene;
  };
  const Case cases[] = {
      {"StartScene", "StartScene", ""},
      {"TestBattle", "StartScene", "TestBattle"},
      {"MainScene", "StartScene", ""},
      {"UiDemo", "UiDemo", ""},
      {"mydemo", "mydemo", ""},
      {"ATestScene", "StartScene", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.launched);
    StartScene::EnterScene.clear();
    engine::SceneManager::RegisterScene(c.launched, [](engine::Scene&) {});
    engine::SceneManager::RegisterScene("StartScene", [](engine::Scene&) {});
    engine::SceneManager::LoadScene(c.launched);
    StartScene::Initialize();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), c.activeAfter);
    EXPECT_EQ(StartScene::EnterScene, c.enterScene);
  }
}

}  // namespace
}  // namespace game
