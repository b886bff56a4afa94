/*
 * Turns queued pointer events into per-frame touch and mouse state. Events wait in a queue until
 * ProcessQueued, which first ages the state of the previous frame, then applies the batch in
 * arrival order and passes the events it accepts to the registered handlers. All of this state is
 * static and unlocked, so the calls belong on one thread.
 */
#include "engine/core/Input.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace engine {

void Input::Inject(const PointerEvent& e) { queue_.push_back(e); }

int Input::touchCount() { return static_cast<int>(touches_.size()); }
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) return {};
  return touches_[index];
}

int Input::AddPointerHandler(Handler h) {
  handlers_.emplace_back(nextHandler_, std::move(h));
  return nextHandler_++;
}

void Input::RemovePointerHandler(int id) {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [id](auto& p) { return p.first == id; }),
                  handlers_.end());
}

void Input::ProcessQueued() {
  // Touches that ended last frame leave; the rest become stationary until moved.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                 touches_.end());
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  mousePressedThisFrame_ = mouseReleasedThisFrame_ = false;

  std::vector<PointerEvent> batch;
  // Emptying the queue before the walk means an event injected by a handler waits for the next
  // call instead of growing the vector being iterated.
  batch.swap(queue_);
  for (auto& e : batch) Apply(e);
}

void Input::Apply(const PointerEvent& e) {
  if (e.pointerId == kMousePointer) {
    mouse_ = e.position;
    if (e.type == PointerEvent::Type::Down) mouseDown_ = mousePressedThisFrame_ = true;
    if (e.type == PointerEvent::Type::Up || e.type == PointerEvent::Type::Cancel) {
      // A stray Up or Cancel without a press reports no release. A press and release in one batch
      // leave both frame flags set while mouseDown_ is false again.
      if (mouseDown_) mouseReleasedThisFrame_ = true;
      mouseDown_ = false;
    }
  } else {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.pointerId; });
    if (e.type == PointerEvent::Type::Down) {
      if (it != touches_.end()) return;  // already down: a duplicate press
      // Touches that ended earlier in this batch stay listed until the next frame, so they must
      // not count as busy.
      bool busy = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
      });
      if (!multiTouch_ && busy) return;
      touches_.push_back({e.pointerId, e.position, {}, TouchPhase::Began});
    } else {
      if (it == touches_.end()) return;  // a finger we never saw go down (ignored by multi-touch off)
      it->deltaPosition = e.position - it->position;
      it->position = e.position;
      it->phase = e.type == PointerEvent::Type::Move ? TouchPhase::Moved
                  : e.type == PointerEvent::Type::Up ? TouchPhase::Ended
                                                     : TouchPhase::Canceled;
    }
  }
  auto handlers = handlers_;  // a handler may add or remove handlers
  for (auto& [id, h] : handlers) {
    try {
      h(e);
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
}

void Input::Reset() {
  queue_.clear();
  touches_.clear();
  // nextHandler_ is left running, so an id kept from before the reset cannot remove a newer
  // handler.
  handlers_.clear();
  mouse_ = {};
  mouseDown_ = mousePressedThisFrame_ = mouseReleasedThisFrame_ = false;
  mousePresent_ = true;
  multiTouch_ = true;
}

}  // namespace engine
