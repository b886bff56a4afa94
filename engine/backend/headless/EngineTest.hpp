// GoogleTest fixture: a fresh headless engine per test, a seeded generator, a manual clock,
// and a check at teardown that no engine object outlived the engine.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"

namespace engine {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    liveBefore_ = Object::LiveCount();
    Log::ResetDefaults();
    Random::InitState(12345);
    clock_ = std::make_shared<ManualClock>();
    Clock::SetSource(clock_);
    backend_ = std::make_unique<HeadlessBackend>();
  }
  void TearDown() override {
    backend_.reset();
    Clock::SetSource(nullptr);
    EXPECT_EQ(Object::LiveCount(), liveBefore_) << "engine objects outlived the engine";
  }

  HeadlessBackend& backend() { return *backend_; }
  Engine& engine() { return backend_->engine(); }
  ManualClock& clock() { return *clock_; }
  void Step(int frames = 1) { backend_->Step(frames); }

 private:
  int liveBefore_ = 0;
  std::shared_ptr<ManualClock> clock_;
  std::unique_ptr<HeadlessBackend> backend_;
};

}  // namespace engine
