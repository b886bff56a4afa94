// Task<T> and TaskCompletionSource<T>: a value that arrives later, on the main thread.
// Continuations added with Then run when the value is set (at once when it already is);
// routines can co_await a task.
#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Log.hpp"

namespace engine {

namespace detail {
template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState {
  std::optional<TaskValue<T>> value;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;
  bool done() const { return value.has_value() || error != nullptr; }
  void Finish() {
    auto conts = std::move(continuations);
    continuations.clear();
    for (auto& c : conts) {
      try {
        c();
      } catch (...) {
        Log::Exception(std::current_exception());
      }
    }
  }
};
}  // namespace detail

template <class T = void>
class Task {
 public:
  using Value = detail::TaskValue<T>;
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}

  static Task FromResult(Value v = {}) {
    auto s = std::make_shared<detail::TaskState<T>>();
    s->value = std::move(v);
    return Task(s);
  }

  bool valid() const { return state_ != nullptr; }
  bool IsCompleted() const { return state_ && state_->done(); }
  bool IsFaulted() const { return state_ && state_->error != nullptr; }
  // The value; rethrows a stored failure; throws when not yet complete.
  const Value& Result() const {
    if (!state_ || !state_->done()) throw std::logic_error("Task result read before completion");
    if (state_->error) std::rethrow_exception(state_->error);
    return *state_->value;
  }

  // f() for Task<void>, f(const T&) otherwise; not called for a failed task.
  template <class F>
  void Then(F f) const {
    if (!state_) return;
    // A stored continuation runs only from its own state's Finish, so it names the state
    // without owning it: owning it would keep a task nobody completes alive for good.
    detail::TaskState<T>* s = state_.get();
    auto run = [s, f = std::move(f)]() mutable {
      if (s->error) return;
      if constexpr (std::is_void_v<T>) f();
      else f(*s->value);
    };
    if (s->done()) {
      try {
        run();
      } catch (...) {
        Log::Exception(std::current_exception());
      }
    } else {
      s->continuations.push_back(std::move(run));
    }
  }

  const std::shared_ptr<detail::TaskState<T>>& state() const { return state_; }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T = void>
class TaskCompletionSource {
 public:
  using Value = detail::TaskValue<T>;
  TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

  Task<T> task() const { return Task<T>(state_); }
  bool IsCompleted() const { return state_->done(); }

  bool TrySetResult(Value v = {}) {
    if (state_->done()) return false;
    state_->value = std::move(v);
    state_->Finish();
    return true;
  }
  void SetResult(Value v = {}) {
    if (!TrySetResult(std::move(v))) throw std::logic_error("Task already completed");
  }
  bool TrySetException(std::exception_ptr e) {
    if (state_->done()) return false;
    state_->error = e;
    state_->Finish();
    return true;
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace engine
