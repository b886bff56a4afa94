// The shipped breeding ground answering touches, drawn to PNG: a mantis held under the finger
// after a drag, food thrown in food mode, an egg lying in a nest and the burst of a hit.
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Camera.hpp"
#include "game/breeding/BreedTypes.hpp"
#include "tests/game/breeding/BreedGroundHarness.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

class BreedTouchScreenshotTest : public BreedGroundTest {};

TEST_F(BreedTouchScreenshotTest, AHeldMantisThrownFoodAndAnEgg) {
  engine::UseRealGlyphWidths();
  engine::Screen::SetResolution(1080, 1920);
  RegisterBreedTypes();
  engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
  FeedUnlocked(true);
  user->mFoodCount = 5;
  for (const char* type : {"A", "B"}) {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = type;
    base->hunger = 800;
    user->AddMyMantis(base, MantisPlace::Breed);
  }
  auto egg = std::make_shared<MantisEggInfo>();
  egg->quality = 106;
  user->mMantisEggInfos[0] = egg;

  auto tpl = engine::AssetCatalogue::Instance().Load<engine::Template>("Scene/MainScene/BreedScene.json");
  ASSERT_TRUE(tpl);
  engine::GameObject* root = tpl->Instantiate(nullptr);
  Step(10);
  auto* ground = root->GetComponent<BreedScene>();
  ASSERT_TRUE(ground && ground->mIsInitFinish);
  engine::Camera* cam = engine::Camera::main();
  ASSERT_TRUE(cam);

  // Food mode on, one tap in the walking area: the food flies there.
  ground->OnClick("Food");
  const engine::Vec3 throwAt = cam->WorldToScreenPoint({2.5f, -4, 0});
  backend().Tap({throwAt.x, throwAt.y}, engine::Input::kMousePointer);
  Step(30);
  EXPECT_EQ(user->mFoodCount, 4);
  ground->OnClick("Food");

  // Drag the first mantis toward the nests and hold it there.
  std::shared_ptr<BattleMantisObjectData> held;
  for (auto& o : manager->mBattleObjectList)
    if (auto m = std::dynamic_pointer_cast<BattleMantisObjectData>(o); m && !m->mIsHero && m->BattleBaseObjectUnit()) {
      held = m;
      break;
    }
  ASSERT_TRUE(held);
  const engine::Vec3 from = cam->WorldToScreenPoint(held->mPos);
  const engine::Vec3 to = cam->WorldToScreenPoint({-1.5f, -5.5f, 0});
  engine::InputInjector mouse(engine::Input::kMousePointer);
  mouse.Press({from.x, from.y});
  Step();
  for (int i = 1; i <= 10; ++i) {
    mouse.Move({from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
    Step();
  }
  Step(2);
  EXPECT_TRUE(held->IsControlled());
  EXPECT_NEAR(held->mPos.x, -1.5f, 0.05f);
  // The burst a hit on the intruder leaves.
  ground->CreateEffectUnit("Hit", 0, 1, {2, -1, -1});
  Step();
  ShootPng("breed_touch_held_mantis_food_egg.png");

  mouse.Release({to.x, to.y});
  Step();
  EXPECT_FALSE(held->IsControlled());
  engine::Lifecycle::Destroy(root);
  Step();
}

}  // namespace
}  // namespace game::testing
