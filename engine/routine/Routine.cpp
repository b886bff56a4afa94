/*
 * Runs C++20 coroutines from the engine's update and fixed-update phases. Start moves a
 * coroutine's handle into a shared RoutineState, lists it and runs it to its first suspension.
 * Each co_await passes through an await_transform overload, which supplies the condition, and Step
 * later tests that condition and resumes the routine when it holds. A routine also ends when its
 * owner goes away or is deactivated. Ended routines are only marked done at first; Step drops them
 * from the list at the end of a pass.
 */
#include "engine/routine/Routine.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {

using Promise = Routine::promise_type;

namespace detail {
RoutineState::~RoutineState() {
  // Kill clears the handle after destroying it, so this frees just the frames it did not reach.
  if (handle) handle.destroy();
}
}  // namespace detail

// The engine's list of live routines, resumed once per frame after Update.
class RoutineScheduler final : public EngineService {
 public:
  RoutineScheduler() {
    systemId_ = Engine::Current().AddSystem(Engine::Phase::Update, [this] { Step(false); });
    fixedSystemId_ = Engine::Current().AddSystem(Engine::Phase::FixedUpdate, [this] { Step(true); });
  }
  ~RoutineScheduler() override {
    for (auto& s : routines_) Kill(*s);
    if (Engine::HasCurrent()) {
      // Both registered functions capture this, so they must not stay with an engine that outlives
      // the scheduler.
      Engine::Current().RemoveSystem(systemId_);
      Engine::Current().RemoveSystem(fixedSystemId_);
    }
  }

  RoutineHandle Start(Component* owner, Routine routine) {
    if (!owner || !owner->gameObject()) {
      Log::Error("Coroutine couldn't be started: its component is gone");
      return {};
    }
    if (!owner->gameObject()->activeInHierarchy()) {
      Log::Error("Coroutine couldn't be started because the game object '" + owner->name() + "' is inactive!");
      return {};
    }
    auto h = routine.release();
    if (!h) return {};
    auto s = std::make_shared<detail::RoutineState>();
    s->handle = h;
    s->owner = owner;
    // Remembers the owner's deactivation count: if it was 3 at the start and the object is
    // switched off and on between passes, the count no longer matches and the routine ends
    // although its owner is active again.
    s->epoch = owner->deactivations();
    h.promise().state = s.get();
    // Listed before it first runs, so the body can already be found by StopAll. The local s keeps
    // the state alive if nested starts reallocate the vector.
    routines_.push_back(s);
    Resume(*s);  // runs up to its first wait, like the phone engine
    return RoutineHandle(s);
  }

  void StopAll(Component* owner) {
    for (auto& s : routines_)
      if (s->owner.get() == owner) Stop(*s);
  }

  void Stop(detail::RoutineState& s) {
    if (s.done) return;
    if (s.running) s.stopRequested = true;  // its own body asked: end it once it suspends
    else Kill(s);
  }

  int Count() const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->done; }));
  }

 private:
  static bool OwnerAlive(const detail::RoutineState& s) {
    Component* c = s.owner.get();
    return c && c->gameObject() && c->gameObject()->activeInHierarchy() && c->deactivations() == s.epoch;
  }

  static void Kill(detail::RoutineState& s) {
    s.done = true;
    s.wait = nullptr;
    // A coroutine frame must not be destroyed while its body executes. In that case the state is
    // just marked done, and the frame is freed later.
    if (s.handle && !s.running) {
      s.handle.destroy();
      s.handle = {};
    }
  }

  void Resume(detail::RoutineState& s) {
    s.wait = nullptr;
    // -1 puts the routine back in the frame pass; a WaitForFixedUpdate reached during resume()
    // sets it again.
    s.fixedAfter = -1;
    s.running = true;
    s.handle.resume();
    s.running = false;
    // The stored handle is rebuilt with its promise type to get at the error. An exception that
    // left the body is logged and ends just this routine.
    auto h = std::coroutine_handle<Promise>::from_address(s.handle.address());
    if (h.done()) {
      if (h.promise().error) Log::Exception(h.promise().error);
      Kill(s);
    } else if (s.stopRequested || !OwnerAlive(s)) {
      // The body may have stopped itself or deactivated its owner while running; now that it is
      // suspended its frame can go.
      Kill(s);
    }
  }

  // The frame pass resumes every routine but those waiting for a fixed step; the fixed pass only those.
  void Step(bool fixedPass) {
    // The count is fixed up front: routines started during this pass are appended after n and have
    // already run once in Start, so they wait for the next pass.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
      auto s = routines_[i];  // keep it alive even if the list changes
      if (s->done) continue;
      if (fixedPass != (s->fixedAfter >= 0)) continue;
      // A wait begun at step count 7 ends in the first fixed pass that sees 8 or more.
      if (fixedPass && Time::fixedStepCount() <= s->fixedAfter) continue;
      if (!OwnerAlive(*s)) {
        Kill(*s);
        continue;
      }
      // With no condition, as for NextFrame, the routine is due as soon as a pass reaches it.
      bool due = true;
      if (s->wait) {
        try {
          due = s->wait();
        } catch (...) {
          Log::Exception(std::current_exception());
          Kill(*s);
          continue;
        }
      }
      if (due) Resume(*s);
    }
    // Erasing waits until the loop is over so that the indices above stay valid.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return s->done; }),
                    routines_.end());
  }

  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
  int systemId_ = 0;
  int fixedSystemId_ = 0;
};

namespace {
RoutineScheduler& Scheduler() { return Engine::Current().Service<RoutineScheduler>(); }
detail::ConditionAwaiter<void> Wait(detail::RoutineState* s, std::function<bool()> cond) {
  return {s, std::move(cond), nullptr};
}
}  // namespace

void RoutineHandle::Stop() {
  // A handle may outlive the engine, and then there is no scheduler to ask.
  if (state_ && !state_->done && Engine::HasCurrent()) Scheduler().Stop(*state_);
}

RoutineHandle StartCoroutine(Component* owner, Routine routine) { return Scheduler().Start(owner, std::move(routine)); }
void StopAllCoroutines(Component* owner) { Scheduler().StopAll(owner); }
int RunningRoutineCount() { return Scheduler().Count(); }

// A wait always lasts at least until the next pass; it ends on the first pass whose clock reaches it.
detail::ConditionAwaiter<void> Promise::await_transform(WaitForSeconds w) {
  // The deadline is absolute: 0.5 s begun at 2.0 ends on the first pass at 2.5 or later.
  double until = Time::time() + w.seconds;
  return Wait(state, [until] { return Time::time() >= until; });
}
detail::ConditionAwaiter<void> Promise::await_transform(WaitForSecondsRealtime w) {
  double until = Time::unscaledTime() + w.seconds;
  return Wait(state, [until] { return Time::unscaledTime() >= until; });
}
detail::ConditionAwaiter<void> Promise::await_transform(NextFrame) { return Wait(state, nullptr); }
detail::ConditionAwaiter<void> Promise::await_transform(WaitForFixedUpdate) {
  state->fixedAfter = Time::fixedStepCount();
  return Wait(state, nullptr);
}
detail::ConditionAwaiter<void> Promise::await_transform(WaitUntil w) { return Wait(state, std::move(w.predicate)); }
detail::ConditionAwaiter<void> Promise::await_transform(WaitWhile w) {
  return Wait(state, [p = std::move(w.predicate)] { return !p(); });
}
detail::ConditionAwaiter<void> Promise::await_transform(RoutineHandle h) {
  auto s = h.state();
  // An empty handle counts as finished. Holding s keeps the done flag readable after the scheduler
  // has dropped the other routine.
  return Wait(state, [s] { return !s || s->done; });
}
detail::ConditionAwaiter<void> Promise::await_transform(Routine r) {
  // The child shares the parent's owner and starts running at once. If it cannot start, its handle
  // is empty and the parent goes on at a later pass.
  RoutineHandle child = Scheduler().Start(state->owner.get(), std::move(r));
  return await_transform(child);
}

}  // namespace engine
