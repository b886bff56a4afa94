// The windowless backend: owns an Engine and steps it with a fixed frame time, deterministically.
// Tests, tools and the end-to-end runs drive the whole game through it.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Math.hpp"

namespace engine {

// Queues pointer events at screen points (pixels, origin bottom-left) as a finger would.
class InputInjector {
 public:
  explicit InputInjector(int pointerId = 0) : pointer_(pointerId) {}
  void Press(Vec2 p) { Send(PointerEvent::Type::Down, p); }
  void Move(Vec2 p) { Send(PointerEvent::Type::Move, p); }
  void Release(Vec2 p) { Send(PointerEvent::Type::Up, p); }
  void Cancel(Vec2 p) { Send(PointerEvent::Type::Cancel, p); }
  int pointerId() const { return pointer_; }

 private:
  void Send(PointerEvent::Type t, Vec2 p) { Input::Inject({t, pointer_, p}); }
  int pointer_;
};

class HeadlessBackend {
 public:
  explicit HeadlessBackend(float frameSeconds = 1.f / 60.f);
  ~HeadlessBackend();

  Engine& engine() { return *engine_; }
  float frameSeconds() const { return frame_; }
  void SetFrameSeconds(float s) { frame_ = s; }

  void Step() { engine_->Step(frame_); }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  // Steps whole frames until at least `seconds` of unscaled time has passed.
  void RunFor(float seconds);
  // The game's own loop: frames at the pace of a real device (server and time answers take
  // real time), until `seconds` of game time, a quit request or stop(); then the quit is
  // announced. Returns the seconds run.
  double RunRealTime(double seconds, const std::function<bool()>& stop = {});
  // Steps until pred() holds or maxFrames pass; true when it held.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 10'000);

  // A press and release at one point, one frame apart, like a quick tap.
  void Tap(Vec2 screenPoint, int pointerId = 0);
  // Press at from, move in `steps` frames to to, release there.
  void Drag(Vec2 from, Vec2 to, int steps = 10, int pointerId = 0);

 private:
  std::unique_ptr<Engine> engine_;
  float frame_;
};

}  // namespace engine
