// Frame time: scaled and unscaled deltas, time scale, frame count. Written by the frame loop only.
#pragma once
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime() { return delta_; }
  static float unscaledDeltaTime() { return unscaledDelta_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  // Seconds since start-up; double so long sessions keep frame precision.
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static double realtimeSinceStartup() { return unscaledTime_; }
  static int64_t frameCount() { return frameCount_; }
  static float fixedDeltaTime() { return fixedDelta_; }
  static void SetFixedDeltaTime(float s) { fixedDelta_ = s; }
  // Scaled time reached by the fixed-rate steps so far, and how many have run.
  static double fixedTime() { return fixedTime_; }
  static int64_t fixedStepCount() { return fixedSteps_; }
  // The longest step a single frame may take (a long stall does not teleport the game).
  static float maximumDeltaTime() { return maxDelta_; }
  static void SetMaximumDeltaTime(float s) { maxDelta_ = s; }

  // Frame loop only.
  static void Advance(float unscaledDt);
  // Fixed steps due after this frame's advance; the remainder carries to the next frame.
  static int FixedStepsDue();
  static void AdvanceFixed();
  static void Reset();

 private:
  static inline float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1, fixedDelta_ = 0.02f, maxDelta_ = 1.f / 3.f;
  static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
  static inline int64_t fixedSteps_ = 0;
  static inline int64_t frameCount_ = 0;
};

}  // namespace engine
