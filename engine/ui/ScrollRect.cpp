/*
 * Scrolls a content rectangle within a view: drags position it directly, and LateUpdate springs it
 * back, lets it coast and reports changes. Both bounds are kept in the view's local space, and
 * UpdateBounds has to refresh them before CalculateOffset reads them. While a drag lasts,
 * LateUpdate measures velocity_ from frame to frame; once it ends, that velocity carries the
 * content on.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

namespace engine {

// Moves towards the target like a critically damped spring and updates the caller's velocity,
// which must be kept between calls. The polynomial approximates e to the power -x: for x = 1 it
// gives 1 / 2.715, about 0.368. An infinite maxSpeed leaves the distance unlimited.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * dt;
  float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  change = std::clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // True when the step reached or passed the target; the result then snaps to it and the velocity
  // becomes zero.
  if ((original - current > 0) == (out > original)) {
    out = original;
    velocity = dt > 0 ? (out - original) / dt : 0;
  }
  return out;
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* c = content.get();
  if (!view) return;
  Rect vr = view->rect();
  viewBounds_ = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
  if (!c) {
    contentBounds_ = {};
    return;
  }
  Vec2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, mx = -mn;
  for (auto& w : c->GetWorldCorners()) {
    Vec3 p = view->InverseTransformPoint(w);
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  // Content smaller than the view behaves as if it filled it, around its pivot.
  Vec2 size = mx - mn, vsize = viewBounds_.size(), pivot = c->pivot();
  Vec2 centre = (mn + mx) * 0.5f;
  for (int a = 0; a < 2; ++a) {
    float& s = a == 0 ? size.x : size.y;
    float& cc = a == 0 ? centre.x : centre.y;
    float excess = (a == 0 ? vsize.x : vsize.y) - s;
    // Widening around the pivot keeps the pivot's edge fixed: content 100 high with its pivot at
    // the top, in a view of 300, has its centre lowered by 200 * 0.5 = 100, so its top stays put.
    if (excess > 0) {
      cc -= excess * ((a == 0 ? pivot.x : pivot.y) - 0.5f);
      s = a == 0 ? vsize.x : vsize.y;
    }
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the shift that brings the content back over the view after moving by delta. With a view
// from 0 to 300 and content from -50 to 400, a delta of 80 leaves a gap of 30 on the left, so x is
// -30.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 mn = contentBounds_.min + delta, mx = contentBounds_.max + delta;
  if (horizontal) {
    if (mn.x > viewBounds_.min.x) offset.x = viewBounds_.min.x - mn.x;
    else if (mx.x < viewBounds_.max.x) offset.x = viewBounds_.max.x - mx.x;
  }
  if (vertical) {
    if (mx.y < viewBounds_.max.y) offset.y = viewBounds_.max.y - mx.y;
    else if (mn.y > viewBounds_.min.y) offset.y = viewBounds_.min.y - mn.y;
  }
  return offset;
}

// Damps an overshoot so that it approaches the view size without reaching it, keeping its sign.
// Pulling 100 past the edge of a view of 300 yields about 46.
float ScrollRect::RubberDelta(float over, float viewSize) {
  if (viewSize == 0) return 0;
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 cur = c->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) {
    c->SetAnchoredPosition(p);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* view = viewRect();
  if (!isActiveAndEnabled() || !view || !content) return;
  UpdateBounds();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position, pointerStart_);
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* view = viewRect();
  if (!dragging_ || !isActiveAndEnabled() || !view || !content) return;
  Vec2 local;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position, local);
  UpdateBounds();
  // Measured from the start of the drag rather than added up per event, so limits applied on the
  // way don't accumulate.
  Vec2 pos = contentStart_ + (local - pointerStart_);
  Vec2 offset = CalculateOffset(pos - content->anchoredPosition());
  // This puts the content exactly at the edge; elastic movement then lets part of the overshoot
  // back in. The offset points inwards, so subtracting its damped value moves outwards.
  pos += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{}) && dt > 0) {
    Vec2 pos = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      float& p = a == 0 ? pos.x : pos.y;
      float& v = a == 0 ? velocity_.x : velocity_.y;
      float off = a == 0 ? offset.x : offset.y;
      if (movementType == MovementType::Elastic && off != 0) {
        float cur = a == 0 ? c->anchoredPosition().x : c->anchoredPosition().y;
        p = SmoothDamp(cur, cur + off, v, elasticity, std::numeric_limits<float>::infinity(), dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // The power makes the decay independent of frame rate: at a rate of 0.25, half the speed
        // is left after half a second.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    // The offset is worked out again for the new position, since coasting may have carried it past
    // an edge.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
    SetContentAnchoredPosition(pos);
  }
  if (dragging_ && inertia && dt > 0) {
    Vec2 now = (c->anchoredPosition() - prevPosition_) / dt;
    // Blends in the newest speed to smooth out uneven frames: a frame of 0.02 seconds counts for a
    // fifth, one of 0.1 or longer replaces the old value.
    float k = std::min(1.f, dt * 10);
    velocity_ = velocity_ + (now - velocity_) * k;
  }
  if (!havePrev_ || viewBounds_ != prevView_ || contentBounds_ != prevContent_ || c->anchoredPosition() != prevPosition_) {
    bool first = !havePrev_;
    havePrev_ = true;
    prevView_ = viewBounds_;
    prevContent_ = contentBounds_;
    prevPosition_ = c->anchoredPosition();
    // The first frame only records the state. The previous values are stored before the call, so
    // content moved by a listener is noticed in the next frame.
    if (!first) onValueChanged.Invoke(normalizedPosition());
  }
}

float ScrollRect::Normalized(int a) {
  UpdateBounds();
  float cs = a == 0 ? contentBounds_.size().x : contentBounds_.size().y;
  float vs = a == 0 ? viewBounds_.size().x : viewBounds_.size().y;
  float cmin = a == 0 ? contentBounds_.min.x : contentBounds_.min.y;
  float vmin = a == 0 ? viewBounds_.min.x : viewBounds_.min.y;
  // Nothing is hidden here, so the division below would be by zero. Otherwise, content from -100
  // to 400 in a view from 0 to 300 gives 100 / 200 = 0.5.
  if (cs <= vs) return vmin > cmin ? 1.f : 0.f;
  return (vmin - cmin) / (cs - vs);
}

void ScrollRect::SetNormalized(float value, int a) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  float cs = a == 0 ? contentBounds_.size().x : contentBounds_.size().y;
  float vs = a == 0 ? viewBounds_.size().x : viewBounds_.size().y;
  float cmin = a == 0 ? contentBounds_.min.x : contentBounds_.min.y;
  float vmin = a == 0 ? viewBounds_.min.x : viewBounds_.min.y;
  float hidden = cs - vs;
  // Inverts Normalized: with 200 hidden and the view starting at 0, a value of 0.5 wants the
  // content to start at -100. The value isn't clamped, so one outside 0 to 1 goes beyond the
  // edges.
  float targetMin = vmin - value * hidden;
  Vec2 ap = c->anchoredPosition();
  float& p = a == 0 ? ap.x : ap.y;
  float np = p + targetMin - cmin;
  if (std::fabs(np - p) > 0.01f) {
    p = np;
    c->SetAnchoredPosition(ap);
    (a == 0 ? velocity_.x : velocity_.y) = 0;
    UpdateBounds();
  }
}

}  // namespace engine
