/*
 * Drives the element animations and the mask through one shared step counter. Start puts the
 * elements on their first waypoints and rescales their times, and StarAnim then plays. PlayAnim
 * walks the three lists; StartEntry gives each entry a sequence of its own that opens with its
 * wait, and the Add... methods feed it one step at a time through AddStep, whose callback adds the
 * next. Backward play first turns the stored roads round in place, so the same step code serves
 * both directions.
 */
#include "game/ui/PanelAnim.hpp"

#include <algorithm>
#include <numeric>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/anim/UiShortcuts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"

namespace game {

// mCallBack stays set after it ran, so a later call with 0 or less runs it again.
void PanelAnim::SetMAnimCount(int value) {
  mAnimCount = value;
  if (mAnimCount <= 0 && mCallBack) {
    auto cb = mCallBack;  // the callback may replace itself
    cb();
  }
}

void PanelAnim::Start() {
  if (!mStopInit) InitState();
  if (mPlayStart) StarAnim();
}

// ---------------------------------------------------------------- initial state

namespace {
// Rewrites the entry's times in place, so each call scales them once more: at speed 2 a step of
// 0.4 becomes 0.2, and a second call would make it 0.1. The speed must not be zero.
void ScaleTimes(PanelAnim::Need& e, float speed) {
  const float k = 1 / speed;
  e.mStartTime *= k;
  for (float& t : e.mAnimTime) t *= k;
}
}  // namespace

void PanelAnim::InitState() {
  InitPosition();
  InitScale();
  InitColor();
}

void PanelAnim::InitPosition() {
  for (auto& e : mPosition) {
    if (!e.mRoad.empty()) ChangePosition(e.mObj.get(), e.mRoad.front().get());
    ScaleTimes(e, mSpeed);
  }
}

void PanelAnim::InitScale() {
  for (auto& e : mScale) {
    if (!e.mRoad.empty()) ChangeScale(e.mObj.get(), e.mRoad.front().get());
    ScaleTimes(e, mSpeed);
  }
}

void PanelAnim::InitColor() {
  for (auto& e : mCanvasGroup) {
    // Scaled before the check for an empty road, so an entry without alpha values still gets its
    // wait and step times adjusted.
    ScaleTimes(e, mSpeed);
    if (e.mRoad.empty()) continue;
    if (e.mComponentType == Need2::ComponentType::Spine) ChangeColor(e.mColor.get(), e.mRoad.front());
    else ChangeCanvasGroup(e.mCanvasGroup.get(), e.mRoad.front());
  }
}

void PanelAnim::ChangePosition(engine::Transform* obj, engine::Transform* waypoint) {
  if (obj && waypoint) obj->SetLocalPosition(waypoint->localPosition());
}
void PanelAnim::ChangeScale(engine::Transform* obj, engine::Transform* waypoint) {
  if (obj && waypoint) obj->SetLocalScale(waypoint->localScale());
}
void PanelAnim::ChangeCanvasGroup(engine::CanvasGroup* group, float alpha) {
  if (group) group->alpha = alpha;
}
void PanelAnim::ChangeColor(engine::SkeletonGraphic* graphic, float alpha) {
  if (!graphic) return;
  // Reads the whole colour back so that only alpha changes and the tint stays.
  engine::Color c = graphic->color();
  c.a = alpha;
  graphic->SetColor(c);
}

// ---------------------------------------------------------------- playing

void PanelAnim::SetMask(bool on) {
  if (auto* m = mButtonMask.get()) m->SetActive(on);
}

void PanelAnim::StarAnim() {
  mReverse = false;
  engine::Ref<PanelAnim> self(this);
  mCallBack = [self] {
    if (auto* p = self.get()) p->SetMask(false);
  };
  PlayAnim();
}

void PanelAnim::EndAnim() {
  Reverse();
  // The flag and the turned roads must both be in place before PlayAnim, which works out the waits
  // and builds the first steps at once.
  mReverse = true;
  PlayAnim();
}

void PanelAnim::CloseDialog(std::function<void()> action) {
  mCallBack = std::move(action);
  Reverse();
  mReverse = true;
  PlayAnim();
}

void PanelAnim::Reverse() {
  ReversePosition();
  ReverseScale();
  ReverseColor();
}
void PanelAnim::ReversePosition() { ReversePositionAndScale(mPosition); }
void PanelAnim::ReverseScale() { ReversePositionAndScale(mScale); }
// Times turn round with the waypoints so that each leg keeps its duration: road A, B, C with times
// 0.2, 0.3 becomes C, B, A with 0.3, 0.2, and the leg between B and C still takes 0.3.
void PanelAnim::ReversePositionAndScale(std::vector<Need1>& entries) {
  for (auto& e : entries) {
    std::reverse(e.mRoad.begin(), e.mRoad.end());
    std::reverse(e.mAnimTime.begin(), e.mAnimTime.end());
  }
}
void PanelAnim::ReverseColor() {
  // Only the values turn round; the step times keep their order.
  for (auto& e : mCanvasGroup) std::reverse(e.mRoad.begin(), e.mRoad.end());
}

void PanelAnim::StartEntry(Need& e) {
  e.Sequence = engine::Tweens::Sequence(this);
  // Counts all of the entry's steps up front; AddStep takes one off for each step it adds.
  SetMAnimCount(mAnimCount + static_cast<int>(e.mAnimTime.size()));
  float wait = e.mStartTime;
  // Mirrors the entry in time. With mLongestTime 1.0, a start of 0.1 and steps of 0.2 and 0.3, the
  // forward run ends at 0.6, so the backward run waits 1.0 - 0.5 - 0.1 = 0.4.
  if (mReverse) wait = mLongestTime - std::accumulate(e.mAnimTime.begin(), e.mAnimTime.end(), 0.f) - e.mStartTime;
  // An entry that runs past mLongestTime gives a negative wait, which becomes no wait.
  e.Sequence->AppendInterval(std::max(0.f, wait));
}

void PanelAnim::PlayAnim() {
  // Setting the count to 0 runs a callback that is already set, so the mask must go on after this
  // line; the callback of StarAnim would otherwise switch it off again.
  SetMAnimCount(0);
  SetMask(true);
  PositionAnim();
  ScaleAnim();
  ColorAnim();
}

void PanelAnim::PositionAnim() {
  for (size_t k = 0; k < mPosition.size(); ++k) {
    StartEntry(mPosition[k]);
    AddDOLocalMoveAnim(k);
  }
}

void PanelAnim::ScaleAnim() {
  for (size_t k = 0; k < mScale.size(); ++k) {
    StartEntry(mScale[k]);
    AddDOScaleAnim(k);
  }
}

void PanelAnim::ColorAnim() {
  for (size_t k = 0; k < mCanvasGroup.size(); ++k) {
    StartEntry(mCanvasGroup[k]);
    if (mCanvasGroup[k].mCanvasGroup) AddDoFadeCanvasGroupAnim(k);
    if (mCanvasGroup[k].mColor) AddDoFadeColorAnim(k);
  }
}

// Needs e.i to be a valid index into mAnimTime; the callers return before this once their steps
// run out. The callback sits behind the tween in the sequence, so the next step is built only when
// this one has played.
template <class E>
void PanelAnim::AddStep(E& e, engine::TweenPtr tween, std::function<void()> next) {
  const float time = e.mAnimTime[static_cast<size_t>(e.i)];
  // A step without a tween still takes its time as an interval, which keeps the later steps of the
  // entry on schedule.
  if (tween) e.Sequence->Append(tween->SetEase(engine::Ease::Linear));
  else e.Sequence->AppendInterval(time);  // a waypoint or element missing on the template
  // Must come before next runs, since next reads e.i to find its step.
  ++e.i;
  SetMAnimCount(mAnimCount - 1);
  engine::Ref<PanelAnim> self(this);
  e.Sequence->AppendCallback([self, next = std::move(next)] {
    // The next functions capture a plain this, so the check on self is what keeps them from
    // running on a destroyed panel.
    if (self) next();
  });
}

// Passes itself on by entry index, so each step looks the entry up afresh. With times 0.2, 0.3 and
// three waypoints, step 0 goes to waypoint 1, step 1 to waypoint 2, and the call with k = 2
// returns and ends the chain.
void PanelAnim::AddDOLocalMoveAnim(size_t entry) {
  Need1& e = mPosition[entry];
  const size_t k = static_cast<size_t>(e.i);
  if (k >= e.mAnimTime.size()) return;
  engine::TweenPtr tw;
  auto* obj = e.mObj.get();
  // With more times than legs there is no target waypoint, and AddStep falls back to an interval.
  auto* to = k + 1 < e.mRoad.size() ? e.mRoad[k + 1].get() : nullptr;
  // The target is read when the step is added, so a waypoint moved earlier in the run still
  // counts.
  if (obj && to) tw = engine::tween::LocalMove(obj, to->localPosition(), e.mAnimTime[k]);
  AddStep(e, tw, [this, entry] { AddDOLocalMoveAnim(entry); });
}

void PanelAnim::AddDOScaleAnim(size_t entry) {
  Need1& e = mScale[entry];
  const size_t k = static_cast<size_t>(e.i);
  if (k >= e.mAnimTime.size()) return;
  engine::TweenPtr tw;
  auto* obj = e.mObj.get();
  auto* to = k + 1 < e.mRoad.size() ? e.mRoad[k + 1].get() : nullptr;
  if (obj && to) tw = engine::tween::Scale(obj, to->localScale(), e.mAnimTime[k]);
  AddStep(e, tw, [this, entry] { AddDOScaleAnim(entry); });
}

void PanelAnim::AddDoFadeCanvasGroupAnim(size_t entry) {
  Need2& e = mCanvasGroup[entry];
  const size_t k = static_cast<size_t>(e.i);
  if (k >= e.mAnimTime.size()) return;
  engine::TweenPtr tw;
  if (auto* g = e.mCanvasGroup.get(); g && k + 1 < e.mRoad.size()) tw = engine::tween::Fade(g, e.mRoad[k + 1], e.mAnimTime[k]);
  AddStep(e, tw, [this, entry] { AddDoFadeCanvasGroupAnim(entry); });
}

void PanelAnim::AddDoFadeColorAnim(size_t entry) {
  Need2& e = mCanvasGroup[entry];
  const size_t k = static_cast<size_t>(e.i);
  if (k >= e.mAnimTime.size()) return;
  engine::TweenPtr tw;
  if (auto* g = e.mColor.get(); g && k + 1 < e.mRoad.size()) {
    // The tween's functions can be called after the graphic is gone; the reference then makes the
    // getter answer 0 and the setter do nothing.
    engine::Ref<engine::SkeletonGraphic> ref(g);
    tw = engine::Tweens::To<float>(
        g, [ref] { return ref ? ref->color().a : 0.f; },
        [ref](const float& a) {
          if (auto* s = ref.get()) {
            // The colour is read again on each update, so a tint changed by other code during the
            // fade is kept.
            engine::Color c = s->color();
            c.a = a;
            s->SetColor(c);
          }
        },
        e.mRoad[k + 1], e.mAnimTime[k]);
  }
  AddStep(e, tw, [this, entry] { AddDoFadeColorAnim(entry); });
}

// ---------------------------------------------------------------- skip

void PanelAnim::SkipAnim() {
  // Keeps a Start that comes later from putting the elements back on their first waypoints.
  mStopInit = true;
  for (auto& e : mPosition)
    if (!e.mRoad.empty()) ChangePosition(e.mObj.get(), e.mRoad.back().get());
  for (auto& e : mScale)
    if (!e.mRoad.empty()) ChangeScale(e.mObj.get(), e.mRoad.back().get());
  for (auto& e : mCanvasGroup) {
    if (e.mRoad.empty()) continue;
    // Picks the target by which reference is set, with the canvas group first, while InitColor
    // goes by mComponentType.
    if (e.mCanvasGroup) ChangeCanvasGroup(e.mCanvasGroup.get(), e.mRoad.back());
    else if (e.mColor) ChangeColor(e.mColor.get(), e.mRoad.back());
  }
  SetMask(false);
}

}  // namespace game
