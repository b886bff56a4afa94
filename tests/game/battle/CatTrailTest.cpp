// The speed-switched trail: fast and slow frames, the threshold itself, and standing still.
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/ParticleSystem.hpp"
#include "game/battle/CatTrailCtrl.hpp"
#include "tests/game/model/ModelFixture.hpp"

namespace game::testing {
namespace {

class CatTrailTest : public ModelTest {};

TEST_F(CatTrailTest, PicksTheTrailByTheDistanceOfEachFrame) {
  auto* go = engine::GameObject::Create("Cat");
  go->transform()->SetPosition({1, 2, 0});
  auto* trail = go->AddComponent<CatTrailCtrl>();
  auto* slow = engine::GameObject::Create("Slow", go->transform())->AddComponent<engine::ParticleSystem>();
  auto* fast = engine::GameObject::Create("Fast", go->transform())->AddComponent<engine::ParticleSystem>();
  trail->mObj1 = slow;
  trail->mObj2 = fast;
  slow->emission.rateOverDistance = fast->emission.rateOverDistance = -1;  // untouched until a move
  trail->Start();
  EXPECT_EQ(trail->mLastPos, (engine::Vec3{1, 2, 0}));

  struct Frame {
    engine::Vec3 pos;
    float dt;
    float slowRate, fastRate;
  } frames[] = {
      {{1, 2, 0}, 0.1f, -1, -1},   // standing still from the start changes nothing
      {{4, 2, 0}, 0.1f, 0, 20},    // 3 units in 0.1 s: above 10 per second
      {{4, 2, 0}, 0.1f, 0, 20},    // standing still keeps the fast trail
      {{4, 2.5f, 0}, 0.1f, 30, 0}, // 0.5 units in 0.1 s: slow
      {{4, 4.5f, 0}, 0.2f, 30, 0}, // exactly 10 x 0.2: the slow trail
      {{4, 4.5f, 3}, 0.2f, 0, 20}, // depth counts too
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(::testing::Message() << f.pos.x << "," << f.pos.y << "," << f.pos.z);
    go->transform()->SetPosition(f.pos);
    trail->Step(f.dt);
    EXPECT_FLOAT_EQ(slow->emission.rateOverDistance, f.slowRate);
    EXPECT_FLOAT_EQ(fast->emission.rateOverDistance, f.fastRate);
    EXPECT_EQ(trail->mLastPos, f.pos);
  }
}

}  // namespace
}  // namespace game::testing
