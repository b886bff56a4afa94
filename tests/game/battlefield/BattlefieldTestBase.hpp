// A fresh engine and fresh battle singletons per test.
#pragma once
#include "engine/backend/headless/EngineTest.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/battlefield/PkManager.hpp"

namespace game::testing {

class BattlefieldTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    ResetManagers();
  }
  void TearDown() override {
    // Runs in the reverse order of SetUp: the managers are reset while the engine is still up, and
    // this second reset keeps one test's battle state from reaching the next.
    ResetManagers();
    engine::EngineTest::TearDown();
  }
  static void ResetManagers() {
    BattleManager::ResetInstance();
    DeulManager::ResetInstance();
    PkManager::ResetInstance();
  }
};

}  // namespace game::testing
