// Frames with a little real time between them until a condition holds: server answers and other
// worker-thread results take real time. The bound is wide so that a machine busy with the rest of
// the suite (sanitizers, parallel tests) does not fail a wait that passes in a second alone.
#pragma once
#include <chrono>
#include <thread>

namespace engine::testing {

template <class Step, class Pred>
bool StepUntil(Step&& step, Pred&& pred, std::chrono::milliseconds pause = std::chrono::milliseconds(1),
               std::chrono::seconds bound = std::chrono::seconds(90)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (std::chrono::steady_clock::now() < deadline) {
    step();
    if (pred()) return true;
    std::this_thread::sleep_for(pause);
  }
  return false;
}

}  // namespace engine::testing
