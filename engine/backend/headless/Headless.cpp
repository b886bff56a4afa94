/*
 * Drives the engine frame by frame without a window. The run methods differ in what ends them:
 * elapsed time, a condition or a quit request. The gesture methods queue pointer events and step
 * after each, so that every event gets a frame of its own.
 */
#include "engine/backend/headless/Headless.hpp"

#include <chrono>
#include <thread>

#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"

namespace engine {

HeadlessBackend::HeadlessBackend(float frameSeconds) : engine_(std::make_unique<Engine>()), frame_(frameSeconds) {
  Input::SetMousePresent(false);  // a phone: touches only
}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::RunFor(float seconds) {
  // The small allowance keeps rounding in the summed frame times from costing an extra frame.
  double until = Time::unscaledTime() + seconds - 1e-6;
  while (Time::unscaledTime() < until) Step();
}

double HeadlessBackend::RunRealTime(double seconds, const std::function<bool()>& stop) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration<double>(frame_);
  auto next = Clock::now();
  // Counted in double: a float total stops growing at 2^19 s of 1/60 s frames.
  double run = 0;
  while (run < seconds && !Application::quitRequested() && !(stop && stop())) {
    Step();
    run += frame_;
    // The deadline advances by whole frames instead of restarting from now, so a slow frame is
    // made up for by shorter sleeps.
    next += std::chrono::duration_cast<Clock::duration>(frame);
    std::this_thread::sleep_until(next);
  }
  Application::NotifyQuit();
  return run;
}

bool HeadlessBackend::StepUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Step();
  }
  // Looks once more, since the last step may have fulfilled the condition.
  return pred();
}

void HeadlessBackend::Tap(Vec2 p, int pointerId) {
  InputInjector in(pointerId);
  in.Press(p);
  Step();
  in.Release(p);
  Step();
}

void HeadlessBackend::Drag(Vec2 from, Vec2 to, int steps, int pointerId) {
  InputInjector in(pointerId);
  in.Press(from);
  Step();
  for (int i = 1; i <= steps; ++i) {
    // With 10 steps t runs from 0.1 to 1, so the last move lands on the release point.
    float t = static_cast<float>(i) / static_cast<float>(steps);
    in.Move(from + (to - from) * t);
    Step();
  }
  in.Release(to);
  Step();
}

}  // namespace engine
