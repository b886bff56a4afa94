/*
 * Turns pointer events and frame updates into the behaviour of several independent components. The
 * button arms a deadline on pointer down, and its Update and the pointer up decide between click
 * and long press. The list item chooses at the start of a drag whether it moves itself or passes
 * the drag to its scroll view. The notch fitter and the frame-rate text rely on the schedulers of
 * CustomBehaviour for work done later.
 */
#include "game/ui/InputComponents.hpp"

#include <cmath>
#include <cstdio>
#include <numeric>

#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

// ---------------------------------------------------------------- long-press button

void ButtonLongPress::Start() {
  if (!mButtonImage) mButtonImage = GetComponent<engine::Image>();
}

void ButtonLongPress::ShowSprite(const std::shared_ptr<engine::Sprite>& s) {
  // A button without a sprite for this state keeps the image it already shows.
  if (!s) return;
  if (auto* img = mButtonImage.get()) img->sprite = s;
}

void ButtonLongPress::OnPointerDown(engine::PointerEventData&) {
  ShowSprite(mPressedSprite);
  held = false;
  longPressPending_ = true;
  longPressAt_ = engine::Time::time() + holdTime;
}

void ButtonLongPress::Update() {
  // With the default holdTime of 0.02, a press at 10.00 fires in the first update at or after
  // 10.02. Clearing the flag limits it to one long press for each pointer down.
  if (!longPressPending_ || engine::Time::time() < longPressAt_) return;
  longPressPending_ = false;
  ShowSprite(mPressedSprite);
  held = true;
  onLongPress.Invoke();
}

void ButtonLongPress::OnPointerUp(engine::PointerEventData&) {
  // Cancelling here keeps a long press from firing after the release. Whether Update got there
  // first is recorded in held, so one release raises either onUpPress or onClick, not both.
  longPressPending_ = false;
  ShowSprite(mNormalSprite);
  if (held) onUpPress.Invoke();
  else onClick.Invoke();
}

void ButtonLongPress::OnPointerEnter(engine::PointerEventData&) {
  // Without a persistent listener, entering leaves both the sprite and isEnter untouched; leaving
  // the button follows the same rule with its own event.
  if (onEnterEvent.GetPersistentEventCount() <= 0) return;
  ShowSprite(mPressedSprite);
  isEnter = true;
  onEnterEvent.Invoke();
}

void ButtonLongPress::OnPointerExit(engine::PointerEventData&) {
  if (onExitEvent.GetPersistentEventCount() <= 0) return;
  ShowSprite(mNormalSprite);
  isEnter = false;
  onExitEvent.Invoke();
}

// ---------------------------------------------------------------- draggable list item

void IDragableScrollViewItem::InitializeData() {
  engine::Input::SetMultiTouchEnabled(false);
  _isDragItem = false;
  _drag = transform();
}

void IDragableScrollViewItem::OnBeginDrag(engine::PointerEventData& e) {
  // The first finger's movement since the last frame; with no touch (a mouse), the event's own.
  engine::Vec2 move = engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).deltaPosition : e.delta;
  // The choice made here holds until the drag ends. A move of (3, -8) pulls the item out; (8, 3),
  // or a tie such as (5, 5), goes to the scroll view.
  if (std::fabs(move.x) < std::fabs(move.y)) {
    _isDragItem = true;
    OnItemBeginDrag(e);
  } else {
    _isDragItem = false;
    if (auto* s = Scroll.get()) s->OnBeginDrag(e);
  }
}

void IDragableScrollViewItem::OnDrag(engine::PointerEventData& e) {
  if (_isDragItem) OnItemDrag(e);
  else if (auto* s = Scroll.get()) s->OnDrag(e);
}

void IDragableScrollViewItem::OnEndDrag(engine::PointerEventData& e) {
  if (_isDragItem) OnItemEndDrag(e);
  else if (auto* s = Scroll.get()) s->OnEndDrag(e);
}

void IDragableScrollViewItem::OnItemBeginDrag(engine::PointerEventData& e) {
  if (auto* d = _drag.get()) {
    d->SetParent(DragParent.get(), false);
    d->SetAsLastSibling();
  }
  SetDraggedPosition(e);
}

void IDragableScrollViewItem::OnItemDrag(engine::PointerEventData& e) { SetDraggedPosition(e); }

void IDragableScrollViewItem::OnItemEndDrag(engine::PointerEventData&) {
  auto* d = _drag.get();
  if (!d) return;
  d->SetParent(OriginParent.get(), false);
  // Zeroing the anchored position puts the item back at its anchor under OriginParent, wherever it
  // was dropped.
  if (auto* rt = dynamic_cast<engine::RectTransform*>(d)) rt->SetAnchoredPosition({0, 0});
}

void IDragableScrollViewItem::SetDraggedPosition(engine::PointerEventData& e) {
  // The plane follows the rectangle under the pointer. Over anything else the last one found stays
  // in use, and until there is one the item does not move.
  if (dragOnSurfaces)
    if (auto* over = e.pointerEnter.get())
      if (auto* rt = dynamic_cast<engine::RectTransform*>(over->transform())) _draggingPlanes = rt;
  auto* plane = _draggingPlanes.get();
  auto* d = _drag.get();
  if (!plane || !d) return;
  engine::Vec3 world;
  if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*plane, e.position, world)) d->SetPosition(world);
}

// ---------------------------------------------------------------- safe-area fitter

bool SafeAreaFitter::IsNotch() const { return UiHooks::IsNotch(); }

void SafeAreaFitter::Start() {
  UpdateSafeArea();
  // The second check runs only if the first saw no notch, because a repeated adjustment would add
  // to the earlier one.
  if (mDelayCheck && !IsNotch()) StartSchedulerOnce([this] { UpdateSafeArea(); }, 1);
}

void SafeAreaFitter::UpdateSafeArea() {
  if (!IsNotch()) return;
  if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) {
    // The insets are relative to the current offsets: a bottom of 0 becomes 20 and a top of 0
    // becomes -100.
    engine::Vec2 lo = rt->offsetMin(), hi = rt->offsetMax();
    rt->SetOffsetMin({lo.x, lo.y + 20});
    rt->SetOffsetMax({hi.x, hi.y - 100});
  }
  if (auto* scaler = gameObject()->GetComponentInParent<engine::CanvasScaler>()) scaler->SetReferenceResolution({960, 2020});
}

// ---------------------------------------------------------------- frame-rate overlay

void DebugInfo::Start() {
  StartScheduler([this] { ReflashFPS(); }, 0.5f, -1);
}

void DebugInfo::Update() {
  CustomBehaviour::Update();
  mFrameTimes.push_back(engine::Time::unscaledDeltaTime());
  // Keeps a sliding window of the last 20 frames. The push above guarantees that the division
  // below has at least one entry.
  if (mFrameTimes.size() > 20) mFrameTimes.erase(mFrameTimes.begin());
  AverageFrameTime = std::accumulate(mFrameTimes.begin(), mFrameTimes.end(), 0.f) / static_cast<float>(mFrameTimes.size());
}

void DebugInfo::ReflashFPS() {
  auto* t = mFps.get();
  // The negated test also rejects NaN. A mean of 0.02 s is shown as "FPS: 50.00".
  if (!t || !(AverageFrameTime > 0)) return;
  char buf[48];
  std::snprintf(buf, sizeof buf, "FPS: %.2f", 1.0 / AverageFrameTime);
  t->text = buf;
}

// ---------------------------------------------------------------- holder

void MiniGameHelper::Awake() {
  Instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

}  // namespace game
