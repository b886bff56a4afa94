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

void Time::Reset() {
  delta_ = unscaledDelta_ = 0;
  timeScale_ = 1;
  fixedDelta_ = 0.02f;
  maxDelta_ = 1.f / 3.f;
  time_ = unscaledTime_ = 0;
  frameCount_ = 0;
}

}  // namespace engine
