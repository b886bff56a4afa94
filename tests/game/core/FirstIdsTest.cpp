/*
 * Pins the first scheduler and instance ids handed out in a process, so it holds only if nothing
 * took an id earlier.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/GameObject.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/IdGenerater.hpp"

namespace {

class FirstIdsTest : public engine::EngineTest {};

TEST_F(FirstIdsTest, TheFirstIdsOfARunStartWhereTheGameExpects) {
  auto* a = engine::GameObject::Create("a")->AddComponent<game::CustomBehaviour>();
  auto* b = engine::GameObject::Create("b")->AddComponent<game::CustomBehaviour>();
  // Two separate behaviours get 2 and 3, so they draw from one shared counter.
  EXPECT_EQ(a->StartSchedulerOnce({}, 1.f), 2);
  EXPECT_EQ(b->StartSchedulerOnce({}, 1.f), 3);

  EXPECT_EQ(game::IdGenerater::GenerateInstanceId(), int64_t{1024001} << 18);
  EXPECT_EQ(game::IdGenerater::GenerateInstanceId(), int64_t{1024002} << 18);
  EXPECT_EQ(int64_t{1024001} << 18, 268435718144);
}

}  // namespace
