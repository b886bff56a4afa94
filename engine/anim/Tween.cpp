/*
 * Moves values over time. A tween's elapsed time includes its delay, and Render turns it into a
 * loop number and a position within that loop for Apply to act on. TweenRunner steps the tweens in
 * its list during LateUpdate and drops killed or adopted ones after its loop. A Sequence is itself
 * a tween whose Apply renders its children, so a child is driven by its owner and not by the
 * runner. Callbacks may kill tweens or add new ones, which is why killed_ is tested again after
 * many calls.
 */
#include "engine/anim/Tween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {

// ---- Tween ----

TweenPtr Tween::SetLoops(int loops, LoopType type) {
  // Zero counts as one play, and a negative number becomes -1, which means endless.
  loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
  loopType_ = type;
  return self();
}

// The handle tells whether the target still exists, while the object pointer serves the active
// check; for a component it is the object it sits on. A null target clears both.
TweenPtr Tween::SetTarget(Object* target) {
  targetHandle_ = target ? target->handle() : 0;
  targetObject_ = dynamic_cast<GameObject*>(target);
  if (auto* c = dynamic_cast<Component*>(target)) targetObject_ = c->gameObject();
  return self();
}

Object* Tween::target() const { return targetHandle_ ? Object::Resolve(targetHandle_) : nullptr; }
bool Tween::TargetDestroyed() const { return targetHandle_ && !Object::IsAlive(targetHandle_); }

bool Tween::TargetWaiting() const {
  // A component never changes object, so the object lives as long as the target does.
  return targetObject_ && !TargetDestroyed() && !targetObject_->activeInHierarchy();
}

void Tween::Register() { TweenRunner::Get().Add(self()); }

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  return loops_ < 0 ? -1.f : duration_ * static_cast<float>(loops_);
}

// An endless tween counts as one loop here. Delay 0.5, duration 1 and 3 loops give 3.5.
float Tween::FullDuration() const { return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_); }

float Tween::ElapsedPercentage() const {
  float full = FullDuration() - delay_;
  if (full <= 0) return complete_ ? 1.f : 0.f;
  return std::clamp((elapsed_ - delay_) / full, 0.f, 1.f);
}

float Tween::EasedProgress(float local) const {
  if (duration_ <= 0) return 1;
  return EaseValue(ease_, local / duration_);
}

// An exception is logged and goes no further, so the state changes that follow a callback still
// happen.
void Tween::Fire(const Callback& cb) {
  if (!cb) return;
  try {
    cb();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

// With delay 0.5, duration 1 and 3 Yoyo loops, position 1.75 gives t = 1.25, loop 1 and local
// 0.25; odd loops run backwards, so Apply gets 0.75. Nothing happens during the delay, so Startup
// waits until it is over.
void Tween::Render(float position, bool callbacks) {
  if (position < delay_) return;
  if (!started_) {
    started_ = true;
    Startup();
  }
  float t = position - delay_;
  int loop = 0;
  float local = 0;
  if (duration_ <= 0 || (loops_ > 0 && position >= FullDuration())) {
    // The end exactly, whatever the float sums say.
    loop = loops_ > 0 ? loops_ - 1 : 0;
    local = duration_;
  } else {
    loop = static_cast<int>(std::floor(t / duration_));
    local = t - static_cast<float>(loop) * duration_;
    if (loops_ > 0 && loop >= loops_) {
      loop = loops_ - 1;
      local = duration_;
    }
    if (loops_ == 1) {
      loop = 0;
      local = std::min(t, duration_);
    }
  }
  // lastLoop_ is -1 before the first render and after a restart, so neither counts as a finished
  // loop. The last loop is reported by Finish.
  bool crossed = lastLoop_ >= 0 && loop > lastLoop_;
  lastLoop_ = loop;
  bool reversed = loopType_ == LoopType::Yoyo && (loop % 2 == 1);
  // Sequence reads silent_ while it runs its children, to hold back their callbacks too.
  silent_ = !callbacks;
  Apply(reversed ? duration_ - local : local, loop, reversed);
  silent_ = false;
  if (crossed && callbacks) Fire(onStepComplete_);
}

void Tween::StepBy(float dt) {
  if (killed_ || complete_) return;
  elapsed_ += dt;
  bool finite = loops_ > 0;
  if (finite && elapsed_ >= FullDuration()) elapsed_ = FullDuration();
  Render(elapsed_, true);
  if (killed_) return;  // a callback killed it
  if (elapsed_ >= delay_) Fire(onUpdate_);
  if (finite && elapsed_ >= FullDuration() && !killed_ && !complete_) Finish();
}

void Tween::Finish() {
  complete_ = true;
  if (loops_ > 0) Fire(onStepComplete_);
  Fire(onComplete_);
  // A child is not killed on completion, because its sequence may rewind or loop it.
  if (autoKill_ && !owner_) Kill(false);
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  // With the target gone there is nothing to write the end value to, so complete is ignored.
  // Despite its name, KillQuietly still fires onKill_.
  if (TargetDestroyed()) {
    KillQuietly();
    return;
  }
  if (complete && !complete_ && loops_ > 0) {
    elapsed_ = FullDuration();
    Render(elapsed_, false);
    complete_ = true;
    Fire(onComplete_);
    if (killed_) return;
  }
  // Set before the callback, so a Kill from inside onKill_ returns at once.
  killed_ = true;
  OnKilled();
  Fire(onKill_);
}

void Tween::KillQuietly() {
  if (killed_) return;
  killed_ = true;
  OnKilled();
  Fire(onKill_);
}

void Tween::Complete() {
  if (killed_ || complete_ || loops_ < 0) return;
  if (TargetDestroyed()) {
    KillQuietly();
    return;
  }
  elapsed_ = FullDuration();
  Render(elapsed_, false);
  Finish();
}

void Tween::Restart(bool includeDelay) {
  if (killed_) return;
  if (started_ && !TargetDestroyed()) OnRewind();
  elapsed_ = includeDelay ? 0 : delay_;
  lastLoop_ = -1;
  complete_ = false;
  paused_ = false;
}

// ---- Sequence ----

SequencePtr Sequence::Create() {
  auto s = SequencePtr(new Sequence());
  s->Register();
  return s;
}

const std::vector<TweenPtr> Sequence::children() const {
  std::vector<TweenPtr> out;
  for (auto& i : items_)
    if (i.tween) out.push_back(i.tween);
  return out;
}

bool Sequence::Adopt(const TweenPtr& t) {
  if (!t || t.get() == this || t->owner_ || t->killed_ || t->started_) {
    Log::Warning("Sequence: a tween can join one sequence only, before it starts");
    return false;
  }
  t->owner_ = this;
  return true;
}

void Sequence::Place(Item item) {
  // upper_bound puts an item after those with the same start, so equal starts run in the order
  // placed, and Run can stop at the first item still ahead. duration_ never shrinks here, which
  // keeps a gap made by AppendInterval.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](float s, const Item& i) { return s < i.start; });
  items_.insert(at, std::move(item));
  float end = 0;
  for (auto& i : items_) end = std::max(end, i.start + (i.tween ? i.tween->FullDuration() : 0));
  duration_ = std::max(duration_, end);
}

void Sequence::Shift(float by) {
  for (auto& i : items_) i.start += by;
  lastStart_ += by;
  duration_ += by;
}

// lastStart_ is kept for Join. Append A of 1 second, append B of 1 and join C of 2: B and C both
// start at 1, and the next append starts at 3.
SequencePtr Sequence::Append(const TweenPtr& t) {
  if (Adopt(t)) {
    lastStart_ = duration_;
    Place({duration_, t, nullptr});
  }
  return std::static_pointer_cast<Sequence>(self());
}

SequencePtr Sequence::Join(const TweenPtr& t) {
  if (Adopt(t)) Place({lastStart_, t, nullptr});
  return std::static_pointer_cast<Sequence>(self());
}

SequencePtr Sequence::Insert(float at, const TweenPtr& t) {
  if (Adopt(t)) {
    lastStart_ = std::max(0.f, at);
    Place({lastStart_, t, nullptr});
  }
  return std::static_pointer_cast<Sequence>(self());
}

SequencePtr Sequence::Prepend(const TweenPtr& t) {
  if (Adopt(t)) {
    // Shift makes room and lengthens duration_, so the item can go straight to the front without
    // Place.
    Shift(t->FullDuration());
    items_.insert(items_.begin(), Item{0, t, nullptr});
    lastStart_ = 0;
  }
  return std::static_pointer_cast<Sequence>(self());
}

SequencePtr Sequence::AppendInterval(float seconds) {
  // No item is stored and lastStart_ stays, so a later Join still lines up with the last tween,
  // not with the gap.
  duration_ += std::max(0.f, seconds);
  return std::static_pointer_cast<Sequence>(self());
}

SequencePtr Sequence::PrependInterval(float seconds) {
  Shift(std::max(0.f, seconds));
  return std::static_pointer_cast<Sequence>(self());
}

SequencePtr Sequence::AppendCallback(Callback cb) {
  Place({duration_, nullptr, std::move(cb)});
  return std::static_pointer_cast<Sequence>(self());
}

SequencePtr Sequence::InsertCallback(float at, Callback cb) {
  Place({std::max(0.f, at), nullptr, std::move(cb)});
  return std::static_pointer_cast<Sequence>(self());
}

SequencePtr Sequence::PrependCallback(Callback cb) {
  items_.insert(items_.begin(), Item{0, nullptr, std::move(cb)});
  return std::static_pointer_cast<Sequence>(self());
}

// A callback fires when its start is after from and not after to; from is -1 on a fresh loop, so
// one at 0 fires. Children are rendered straight at their position, so their own pause, time scale
// and unscaled settings play no part.
void Sequence::Run(float from, float to) {
  // Index loop: a callback may append more steps.
  for (size_t i = 0; i < items_.size(); ++i) {
    Item& it = items_[i];
    if (it.start > to) break;
    if (it.callback) {
      if (from < it.start && !silent_) {
        // Copied because the callback may add items and move the storage it sits in.
        auto cb = it.callback;
        Fire(cb);
        if (killed_) return;
      }
      continue;
    }
    TweenPtr tw = it.tween;
    if (tw->killed_ || tw->complete_) continue;
    if (tw->TargetDestroyed()) {
      tw->KillQuietly();
      continue;
    }
    float full = tw->FullDuration();
    float pos = std::min(to - it.start, full);
    if (to >= duration_ || full - pos < 1e-5f) pos = full;  // float sums fall just short
    tw->elapsed_ = pos;
    tw->Render(pos, !silent_);
    if (!silent_ && pos >= tw->delay_) Fire(tw->onUpdate_);
    if (pos >= full) {
      tw->complete_ = true;
      if (!silent_) Fire(tw->onComplete_);
    }
    if (killed_) return;
  }
  local_ = to;
}

// Goes from last to first: if A and then B move one value, B is put back to its start first and A
// writes the value that counts. Clearing complete_ lets a later forward run play the child again.
void Sequence::RunBack(float to) {
  for (size_t i = items_.size(); i-- > 0;) {
    Item& it = items_[i];
    if (!it.tween || it.tween->killed_ || !it.tween->started_) continue;
    if (it.tween->TargetDestroyed()) {
      it.tween->KillQuietly();
      continue;
    }
    float pos = std::clamp(to - it.start, 0.f, it.tween->FullDuration());
    it.tween->elapsed_ = pos;
    it.tween->Render(pos, false);
    it.tween->complete_ = false;
  }
  local_ = to;
}

void Sequence::Reset() {
  for (auto& it : items_) {
    if (!it.tween) continue;
    it.tween->elapsed_ = 0;
    it.tween->lastLoop_ = -1;
    it.tween->complete_ = false;
    if (auto* s = dynamic_cast<Sequence*>(it.tween.get())) s->Reset();
  }
  local_ = -1;
  loop_ = -1;
}

void Sequence::OnRewind() {
  for (size_t i = items_.size(); i-- > 0;)
    if (items_[i].tween && items_[i].tween->started_ && !items_[i].tween->killed_ &&
        !items_[i].tween->TargetDestroyed())
      items_[i].tween->OnRewind();
  Reset();
}

// Children are marked directly, without firing their onKill_; a nested sequence passes the mark on
// through its own OnKilled.
void Sequence::OnKilled() {
  for (auto& it : items_)
    if (it.tween && !it.tween->killed_) {
      it.tween->killed_ = true;
      it.tween->OnKilled();
    }
}

// With duration 1, stepping from 0.9 to 0.1 of the next forward loop first runs 0.9 to 1, so
// callbacks and end values there are not skipped, then resets the children and runs up to 0.1. A
// reversed loop skips the reset, as it walks the children back from their ends.
void Sequence::Apply(float local, int loop, bool reversed) {
  if (loop != loop_) {
    if (loop_ >= 0) {
      // Finish the loop we were in before starting the next.
      bool wasReversed = loopType_ == LoopType::Yoyo && (loop_ % 2 == 1);
      if (wasReversed) RunBack(0);
      else Run(local_, duration_);
      if (killed_) return;
    }
    if (!reversed) Reset();
    else local_ = duration_;
    loop_ = loop;
  }
  if (reversed) RunBack(local);
  else Run(local_, local);
}

// ---- Runner ----

TweenRunner::TweenRunner() {
  system_ = Engine::Current().AddSystem(Engine::Phase::LateUpdate, [this] { Step(); });
}

TweenRunner::~TweenRunner() {
  if (Engine::HasCurrent()) Engine::Current().RemoveSystem(system_);
}

void TweenRunner::Step() {
  float sdt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
  // Fixed before the loop, so tweens added by callbacks wait for the next step.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // No copy of the handle: tweens leave the list only after the loop, so the tween lives on
    // even when a callback adds tweens and the list moves.
    Tween* t = tweens_[i].get();
    if (t->killed_ || t->owner_) continue;
    if (t->TargetDestroyed()) {
      t->KillQuietly();
      continue;
    }
    if (t->paused_ || t->complete_ || t->TargetWaiting()) continue;
    try {
      t->StepBy((t->unscaled_ ? udt : sdt) * t->timeScale_);
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
  std::erase_if(tweens_, [](const TweenPtr& t) { return t->killed_ || t->owner_; });
}

// Includes finished tweens that were not killed, whereas IsTweening leaves them out.
int TweenRunner::ActiveCount() const {
  int n = 0;
  for (auto& t : tweens_)
    if (!t->killed_ && !t->owner_) ++n;
  return n;
}

int TweenRunner::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  int n = 0;
  // The size is read each time round because callbacks may add tweens. Children of a sequence are
  // passed over even if they have this target.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenPtr t = tweens_[i];
    if (t->killed_ || t->owner_ || t->target() != target) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

int TweenRunner::CompleteTarget(const Object* target) {
  if (!target) return 0;
  int n = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenPtr t = tweens_[i];
    if (t->killed_ || t->owner_ || t->complete_ || t->target() != target) continue;
    t->Complete();
    ++n;
  }
  return n;
}

bool TweenRunner::IsTweening(const Object* target) const {
  for (auto& t : tweens_)
    if (!t->killed_ && !t->owner_ && !t->complete_ && target && t->target() == target) return true;
  return false;
}

void TweenRunner::KillAll(bool complete) {
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenPtr t = tweens_[i];
    if (!t->owner_) t->Kill(complete);
  }
}

// ---- Tweens ----

std::shared_ptr<ValueTween<float>> Tweens::Float(float from, float to, float duration,
                                                 std::function<void(float)> onValue, Object* target) {
  auto t = ValueTween<float>::Create(nullptr, [f = std::move(onValue)](const float& v) { if (f) f(v); }, to, duration);
  t->From(from);
  if (target) t->SetTarget(target);
  return t;
}

TweenPtr Tweens::DelayedCall(float seconds, Tween::Callback cb, Object* target) {
  // Zero length makes FullDuration the delay alone, so onComplete_ fires in the step that reaches
  // it. If the target is destroyed first, only onKill_ fires and the call is dropped.
  auto t = ValueTween<float>::Create(nullptr, nullptr, 0, 0);
  t->SetDelay(seconds);
  t->OnComplete(std::move(cb));
  if (target) t->SetTarget(target);
  return t;
}

SequencePtr Tweens::Sequence(Object* target) {
  auto s = engine::Sequence::Create();
  if (target) s->SetTarget(target);
  return s;
}

int Tweens::Kill(const Object* target, bool complete) { return TweenRunner::Get().KillTarget(target, complete); }
int Tweens::Complete(const Object* target) { return TweenRunner::Get().CompleteTarget(target); }
bool Tweens::IsTweening(const Object* target) { return TweenRunner::Get().IsTweening(target); }
void Tweens::KillAll(bool complete) { TweenRunner::Get().KillAll(complete); }
int Tweens::ActiveCount() { return TweenRunner::Get().ActiveCount(); }

}  // namespace engine
