#include "engine/core/Time.hpp"

#include <algorithm>

namespace engine {

void Time::Advance(float unscaledDt) {
  unscaledDt = std::clamp(unscaledDt, 0.f, maxDelta_);
  unscaledDelta_ = unscaledDt;
  delta_ = unscaledDt * timeScale_;
  unscaledTime_ += unscaledDt;
  time_ += delta_;
  ++frameCount_;
}

int Time::FixedStepsDue() {
  if (fixedDelta_ <= 0) return 0;
  // Whole steps between the fixed clock and the scaled clock; a hair of rounding slack so that
  // frames that add up to a step exactly do not lose it.
  double behind = time_ - fixedTime_ + 1e-7;
  return behind < fixedDelta_ ? 0 : static_cast<int>(behind / fixedDelta_);
}

void Time::AdvanceFixed() {
  fixedTime_ += fixedDelta_;
  ++fixedSteps_;
}

void Time::Reset() {
  delta_ = unscaledDelta_ = 0;
  timeScale_ = 1;
  fixedDelta_ = 0.02f;
  maxDelta_ = 1.f / 3.f;
  time_ = unscaledTime_ = fixedTime_ = 0;
  fixedSteps_ = 0;
  frameCount_ = 0;
}

}  // namespace engine
