// The boot's world pointer hook: a press on an interface button over a world tap target is the
// button's alone, a press on open ground reaches the target, whichever came before it and
// whether the release lands in the press's frame or a later one.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Widgets.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Physics.hpp"
#include "engine/world/Renderer.hpp"
#include "tests/game/ui/UiTestBase.hpp"

namespace {

using ::testing::ElementsAre;

struct GroundTarget : engine::Component, engine::WorldPointerHandler {
  std::vector<std::string>* log = nullptr;
  void OnWorldPointerDown(const engine::WorldPointerEvent&) override { log->push_back("ground:down"); }
  void OnWorldPointerClick(const engine::WorldPointerEvent&) override { log->push_back("ground:click"); }
};

class WorldPointerHookTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    game::InstallWorldPointerHook();
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 10;
    // A tap target under the whole screen.
    auto* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::SpriteRenderer>();
    ground->AddComponent<engine::BoxCollider2D>()->size = {100, 100};
    ground->AddComponent<GroundTarget>()->log = &log;
    // A HUD button over the left half of the screen.
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("HudButton", canvas->transform());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0.5f, 1});
    rt->SetSizeDelta({0, 0});
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>()->onClick.AddListener([this] { log.push_back("hud:click"); });
    Step();
  }
  void TearDown() override {
    engine::WorldInput::pointerOverUI = nullptr;
    UiTest::TearDown();
  }

  void Tap(engine::Vec2 p, int pointerId, bool sameFrame) {
    engine::InputInjector in(pointerId);
    in.Press(p);
    if (!sameFrame) Step();
    in.Release(p);
    Step(2);
  }

  std::vector<std::string> log;
};

TEST_F(WorldPointerHookTest, TheHudTakesItsPressesAndOpenGroundGoesToTheWorld) {
  const engine::Vec2 hud{270, 960}, ground{810, 960};
  struct Case {
    int pointerId;
    bool sameFrame;
  };
  const Case cases[] = {
      {engine::Input::kMousePointer, false},
      {engine::Input::kMousePointer, true},
      {0, false},
      {0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pointerId) + (c.sameFrame ? " down and up in one frame" : " over two frames"));
    // Each press follows one on the other side, so an answer left over from the last press is wrong.
    log.clear();
    Tap(ground, c.pointerId, c.sameFrame);
    Tap(hud, c.pointerId, c.sameFrame);
    Tap(ground, c.pointerId, c.sameFrame);
    Tap(hud, c.pointerId, c.sameFrame);
    EXPECT_THAT(log, ElementsAre("ground:down", "ground:click", "hud:click", "ground:down", "ground:click", "hud:click"));
  }
}

}  // namespace
