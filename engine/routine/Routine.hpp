// Routines: C++20 coroutines owned by a component and resumed by the frame loop once per frame
// (after Update; a routine waiting for the fixed step resumes in the fixed-rate pass instead). A routine stops for good when its component is destroyed or its object leaves
// the active hierarchy; disabling the component alone does not stop it. An exception escaping
// a routine is logged and ends only that routine.
//
//   engine::Routine Blink(Lamp* self) {
//     co_await engine::WaitForSeconds{0.5f};
//     co_await engine::WaitUntil{[self] { return self->ready; }};
//     int n = co_await someTask;  // Task<int>
//   }
//   StartCoroutine(Blink(this));
#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/routine/Task.hpp"

namespace engine {

struct WaitForSeconds {
  float seconds;
};  // scaled time
struct WaitForSecondsRealtime {
  float seconds;
};  // unscaled time
struct NextFrame {};
// Resumes in the next fixed-rate step (before that frame's Update); never at time scale 0.
struct WaitForFixedUpdate {};
struct WaitUntil {
  std::function<bool()> predicate;
};  // checked once per frame
struct WaitWhile {
  std::function<bool()> predicate;
};

class Routine;
class RoutineScheduler;

namespace detail {
struct RoutineState {
  std::coroutine_handle<> handle;
  Ref<Component> owner;
  uint32_t epoch = 0;
  std::function<bool()> wait;  // empty: resume next pass
  int64_t fixedAfter = -1;      // >= 0: resume in the first fixed step numbered above it
  bool done = false;
  bool stopRequested = false;
  bool running = false;
  ~RoutineState();
};
}  // namespace detail

// A started routine: ask whether it still runs, stop it, or co_await it from another routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const { return state_ && !state_->done; }
  bool IsDone() const { return !IsRunning(); }
  void Stop();
  const std::shared_ptr<detail::RoutineState>& state() const { return state_; }
  explicit operator bool() const { return state_ != nullptr; }

 private:
  std::shared_ptr<detail::RoutineState> state_;
};

namespace detail {
// Suspends until cond() holds (checked on the next routine passes), then yields result().
template <class R>
struct ConditionAwaiter {
  detail::RoutineState* state;
  std::function<bool()> cond;
  std::function<R()> result;
  bool ready = false;
  bool await_ready() const noexcept { return ready; }
  void await_suspend(std::coroutine_handle<>) { state->wait = std::move(cond); }
  R await_resume() {
    if constexpr (!std::is_void_v<R>) return result();
    else if (result) result();
  }
};
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    detail::RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::ConditionAwaiter<void> await_transform(WaitForSeconds w);
    detail::ConditionAwaiter<void> await_transform(WaitForSecondsRealtime w);
    detail::ConditionAwaiter<void> await_transform(NextFrame);
    detail::ConditionAwaiter<void> await_transform(WaitForFixedUpdate);
    detail::ConditionAwaiter<void> await_transform(WaitUntil w);
    detail::ConditionAwaiter<void> await_transform(WaitWhile w);
    detail::ConditionAwaiter<void> await_transform(RoutineHandle h);
    // A nested routine starts at once on the same component; the caller waits for its end.
    detail::ConditionAwaiter<void> await_transform(Routine r);

    template <class T>
    detail::ConditionAwaiter<detail::TaskValue<T>> await_transform(Task<T> t) {
      auto s = t.state();
      detail::ConditionAwaiter<detail::TaskValue<T>> a{state, [s] { return !s || s->done(); }, [t] {
                                                         if constexpr (std::is_void_v<T>) {
                                                           t.Result();
                                                           return std::monostate{};
                                                         } else {
                                                           return t.Result();
                                                         }
                                                       }};
      a.ready = !s || s->done();
      return a;
    }
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

 private:
  std::coroutine_handle<promise_type> handle_;
};

// Start a routine on a component (it runs at once up to its first wait). Refused, with an
// error, when the component's object is inactive or the component is gone.
RoutineHandle StartCoroutine(Component* owner, Routine routine);
void StopAllCoroutines(Component* owner);
int RunningRoutineCount();

// A component with routine helpers.
class Behaviour : public Component {
 public:
  RoutineHandle StartCoroutine(Routine routine) { return engine::StartCoroutine(this, std::move(routine)); }
  void StopCoroutine(RoutineHandle h) { h.Stop(); }
  void StopAllCoroutines() { engine::StopAllCoroutines(this); }
};

}  // namespace engine
