// Tweens: a value driven from its current state to an end over time, through a getter and a
// setter, and sequences of tweens and callbacks on one timeline.
//
// A tween belongs to its target (SetTarget; the shortcuts set it): when the target is
// destroyed the tween is killed without touching it (only OnKill runs); while the target's
// object is inactive the tween waits. Start values are read when the delay has passed.
// The tween runner steps every playing tween once per frame as a LateUpdate system, in
// creation order (the later tween wins when two drive one value); tweens created during the
// step wait for the next frame. Scaled frame time unless SetUpdate(true).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class GameObject;
class Sequence;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  virtual ~Tween() = default;

  // Settings, chained: tween->SetEase(Ease::OutBack)->SetDelay(0.2f)->OnComplete(...)
  TweenPtr SetEase(Ease e) { ease_ = e; return self(); }
  TweenPtr SetDelay(float seconds) { delay_ = seconds < 0 ? 0 : seconds; return self(); }
  // loops -1: forever (a tween inside a sequence plays once then).
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr SetUpdate(bool unscaledTime) { unscaled_ = unscaledTime; return self(); }
  TweenPtr SetTimeScale(float s) { timeScale_ = s; return self(); }
  // The end value is added to the start value.
  TweenPtr SetRelative(bool on = true) { relative_ = on; return self(); }
  // Off: the tween stays alive after completing, until killed (so it can be restarted).
  TweenPtr SetAutoKill(bool on) { autoKill_ = on; return self(); }
  TweenPtr SetTarget(Object* target);
  TweenPtr OnComplete(Callback cb) { onComplete_ = std::move(cb); return self(); }
  TweenPtr OnUpdate(Callback cb) { onUpdate_ = std::move(cb); return self(); }
  TweenPtr OnKill(Callback cb) { onKill_ = std::move(cb); return self(); }
  TweenPtr OnStepComplete(Callback cb) { onStepComplete_ = std::move(cb); return self(); }

  // Control.
  void Kill(bool complete = false);
  // Jumps to the end values, runs OnComplete, then (auto-kill) ends. Nothing for endless loops.
  void Complete();
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  void TogglePause() { paused_ = !paused_; }
  // Back to the start values and playing again.
  void Restart(bool includeDelay = true);

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsKilled() const { return killed_; }
  bool IsInSequence() const { return owner_ != nullptr; }
  float Duration(bool includeLoops = true) const;  // -1 for endless loops
  float Delay() const { return delay_; }
  float Elapsed() const { return elapsed_; }
  float ElapsedPercentage() const;
  int Loops() const { return loops_; }
  Ease ease() const { return ease_; }
  Object* target() const;
  bool HasTarget() const { return targetHandle_ != 0; }
  bool TargetDestroyed() const;
  bool TargetWaiting() const;  // its object is inactive

  // Runner and sequence use (internal).
  void StepBy(float dt);
  float FullDuration() const;  // delay + duration x loops (a single loop when endless)
  bool usesUnscaledTime() const { return unscaled_; }
  float timeScale() const { return timeScale_; }
  void KillQuietly();

 protected:
  explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
  TweenPtr self() { return shared_from_this(); }
  void Register();

  // Reads start values (once, when the delay has passed).
  virtual void Startup() {}
  // Shows the state at localSeconds into loop `loop` (already mirrored on yoyo's way back).
  virtual void Apply(float localSeconds, int loop, bool reversed) = 0;
  // Puts the values back at the start (Restart).
  virtual void OnRewind() { Apply(0, 0, false); }
  float EasedProgress(float localSeconds) const;
  virtual void OnKilled() {}

  void Render(float position, bool callbacks);
  void Finish();
  void Fire(const Callback& cb);

  float duration_;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  float timeScale_ = 1;
  bool unscaled_ = false, relative_ = false, autoKill_ = true;
  uint64_t targetHandle_ = 0;
  GameObject* targetObject_ = nullptr;  // the target's object; read only while the target lives

  float elapsed_ = 0;
  int lastLoop_ = -1;
  bool started_ = false, complete_ = false, killed_ = false, paused_ = false;
  bool silent_ = false;  // rendering a jump: sequences fire no inner callbacks
  Sequence* owner_ = nullptr;
  Callback onComplete_, onUpdate_, onKill_, onStepComplete_;

  friend class Sequence;
  friend class TweenRunner;
};

template <class T>
T LerpValue(const T& a, const T& b, float t) { return a + (b - a) * t; }
template <>
inline Color LerpValue(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
template <class T>
T AddValue(const T& a, const T& b) { return a + b; }
template <>
inline Color AddValue(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
template <class T>
T SubValue(const T& a, const T& b) { return a - b; }
template <>
inline Color SubValue(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
template <class T>
T ScaleValue(const T& a, float s) { return a * s; }
template <>
inline Color ScaleValue(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

// A value of type T (float, Vec2, Vec3, Color) driven through a getter and a setter.
template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  static std::shared_ptr<ValueTween> Create(Getter g, Setter s, T end, float duration) {
    auto t = std::shared_ptr<ValueTween>(new ValueTween(std::move(g), std::move(s), end, duration));
    t->Register();
    return t;
  }
  // Starts from this value instead of the getter's.
  std::shared_ptr<ValueTween> From(T start) { from_ = start; hasFrom_ = true; return std::static_pointer_cast<ValueTween>(self()); }
  // Adjusts the end once the start is known (shortest rotation).
  std::function<T(const T& start, const T& end)> adjustEnd;
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  ValueTween(Getter g, Setter s, T end, float d) : Tween(d), get_(std::move(g)), set_(std::move(s)), endIn_(end) {}
  void Startup() override {
    start_ = hasFrom_ ? from_ : (get_ ? get_() : T{});
    end_ = relative_ ? AddValue(start_, endIn_) : endIn_;
    if (adjustEnd) end_ = adjustEnd(start_, end_);
  }
  void Apply(float local, int loop, bool /*reversed*/) override {
    T offset{};
    if (loopType_ == LoopType::Incremental) offset = ScaleValue(SubValue(end_, start_), static_cast<float>(loop));
    T v = LerpValue(AddValue(start_, offset), AddValue(end_, offset), EasedProgress(local));
    if (set_) set_(v);
  }

 private:
  Getter get_;
  Setter set_;
  T endIn_, start_{}, end_{}, from_{};
  bool hasFrom_ = false;
};

// A timeline of tweens and callbacks. Time passed past one step goes on to the next, so a
// long frame runs every step and callback it crosses, in timeline order, once.
class Sequence : public Tween {
 public:
  static SequencePtr Create();

  SequencePtr Append(const TweenPtr& t);
  SequencePtr Join(const TweenPtr& t);  // at the start of the step added last
  SequencePtr Insert(float at, const TweenPtr& t);
  SequencePtr Prepend(const TweenPtr& t);
  SequencePtr AppendInterval(float seconds);
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(Callback cb);
  SequencePtr InsertCallback(float at, Callback cb);
  SequencePtr PrependCallback(Callback cb);

  const std::vector<TweenPtr> children() const;

 protected:
  Sequence() : Tween(0) {}
  void Apply(float localSeconds, int loop, bool reversed) override;
  void OnRewind() override;
  void OnKilled() override;

 private:
  struct Item {
    float start = 0;
    TweenPtr tween;
    Callback callback;
  };
  bool Adopt(const TweenPtr& t);
  void Place(Item item);
  void Shift(float by);
  void Run(float from, float to);
  void RunBack(float to);
  void Reset();

  std::vector<Item> items_;
  float lastStart_ = 0;
  float local_ = -1;  // the time reached in the current loop; -1 before its start
  int loop_ = -1;
};

class TweenRunner : public EngineService {
 public:
  TweenRunner();
  ~TweenRunner() override;
  static TweenRunner& Get() { return Engine::Current().Service<TweenRunner>(); }

  void Add(TweenPtr t) { tweens_.push_back(std::move(t)); }
  void Step();
  int ActiveCount() const;
  // Tweens (not inside sequences) whose target is `target`; complete: jump them to their ends first.
  int KillTarget(const Object* target, bool complete);
  int CompleteTarget(const Object* target);
  bool IsTweening(const Object* target) const;
  void KillAll(bool complete);

 private:
  std::vector<TweenPtr> tweens_;
  int system_ = 0;
};

// Entry points that do not name a kind of target.
class Tweens {
 public:
  template <class T>
  static std::shared_ptr<ValueTween<T>> To(Object* target, std::function<T()> getter, std::function<void(const T&)> setter,
                                           T end, float duration) {
    auto t = ValueTween<T>::Create(std::move(getter), std::move(setter), end, duration);
    if (target) t->SetTarget(target);
    return t;
  }
  // A plain number from `from` to `to`, handed to onValue every frame.
  static std::shared_ptr<ValueTween<float>> Float(float from, float to, float duration,
                                                  std::function<void(float)> onValue, Object* target = nullptr);
  // Calls back after the delay (a tween with no value).
  static TweenPtr DelayedCall(float seconds, Tween::Callback cb, Object* target = nullptr);
  static SequencePtr Sequence(Object* target = nullptr);

  static int Kill(const Object* target, bool complete = false);
  static int Complete(const Object* target);
  static bool IsTweening(const Object* target);
  static void KillAll(bool complete = false);
  static int ActiveCount();
};

}  // namespace engine
