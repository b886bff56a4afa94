/*
 * Draws the tutorial's views (the shrinking cut-out, the hand, the dialogue box, the tip and the
 * soft hint) and catches pointer events on a step's target. The driver shows a view through its
 * Init or Start method and hides it through Close or EndGuide. The hand, box and tip stop their
 * running tween before they start another, so one view can serve step after step. Tween callbacks
 * reach their object through a Ref and test it, because the object may be gone by then. The
 * listener runs its own handlers first and then, if allowed, sends the event to one object
 * beneath.
 */
#include "game/mainscreen/GuideViews.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/UiShortcuts.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/core/MathHelper.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

namespace {

// The tolerance grows with the values: near 1500 they may differ by 0.015, near 0 by 0.00001.
bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-5f * std::max(1.f, std::max(std::fabs(a), std::fabs(b))); }

engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

}  // namespace

// ---- GuidanceEventPenetrate ----

bool GuidanceEventPenetrate::IsRaycastLocationValid(engine::Vec2 screen) const {
  // Takes the touch everywhere but over the target, so the target stays reachable while the rest
  // of the screen is blocked. Without a target everything is blocked.
  engine::Image* target = targetImage.get();
  if (!target || !target->rectTransform()) return true;
  return !engine::RectTransformUtility::RectangleContainsScreenPoint(*target->rectTransform(), screen);
}

// ---- GuidanceCut ----

engine::Vec2 GuidanceCut::WorldToCanvasPos(engine::Canvas* canvas, engine::Vec3 world) {
  // The world x and y are taken as screen pixels; without a canvas rectangle they come back
  // unchanged.
  auto* rt = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
  if (!rt) return {world.x, world.y};
  engine::Vec2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {world.x, world.y}, local);
  return local;
}

void GuidanceCut::Init(engine::Image* target, GuideShape guideShape, bool isShowMask) {
  engine::Image* frame = mMaskImage.get();
  if (!frame) return;
  if (!target) {
    // A disabled frame also makes Update return early, so the shrink stops.
    frame->set_enabled(false);
    return;
  }
  mShape = guideShape;
  frame->set_enabled(true);
  // Alpha 0 hides the backdrop without disabling it.
  if (engine::GameObject* bg = mBg.get())
    if (auto* img = bg->GetComponent<engine::Graphic>()) img->color = engine::Color{0, 0, 0, isShowMask ? 0.6f : 0.f};
  if (auto* filter = gameObject()->GetComponentInChildren<GuidanceEventPenetrate>(true)) filter->targetImage = target;

  // The screen canvas named "Canvas"; a world-space one of that name (a unit's name plate on the
  // ground) would measure the target in world units, so the target's own canvas serves instead.
  engine::GameObject* canvasObject = engine::GameObject::Find("Canvas");
  engine::Canvas* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
  if (!canvas || canvas->worldSpace) canvas = target->canvas();
  auto corners = target->rectTransform()->GetWorldCorners();
  engine::Vec2 c0 = WorldToCanvasPos(canvas, corners[0]), c3 = WorldToCanvasPos(canvas, corners[3]);
  engine::Vec2 c1 = WorldToCanvasPos(canvas, corners[1]);
  // Corners 0 and 3 span the width, corners 0 and 1 the height.
  float width = engine::Vec2::Distance(c0, c3), height = engine::Vec2::Distance(c0, c1);
  engine::Vec2 centre{(corners[0].x + corners[3].x) / 2, (corners[0].y + corners[1].y) / 2};
  auto* frameRt = frame->rectTransform();
  if (auto* parent = dynamic_cast<engine::RectTransform*>(frameRt->parent())) {
    engine::Vec2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, centre, local);
    frameRt->SetAnchoredPosition(local);
  }
  // The backdrop is the frame's child, so it is shifted back by the frame's offset to stay in
  // place: a frame at (200, -300) puts it at (-200, 300). This must follow the placing of the
  // frame.
  if (engine::RectTransform* bgRt = RectOf(mBg.get())) {
    engine::Vec3 p = frameRt->localPosition();
    bgRt->SetLocalPosition({-p.x, -p.y, 0});
  }
  // A circle takes the longer side for both: a target of 200 by 80 gives 200 by 200.
  mTargetSize = guideShape == GuideShape::Rect ? engine::Vec2{width, height}
                                               : engine::Vec2{std::max(width, height), std::max(width, height)};
  // Each run starts from a square of 1500 that Update shrinks to the target. The speeds are zeroed
  // so that an earlier run's motion does not carry over.
  shrinkVelocityX = shrinkVelocityY = 0;
  frameRt->SetSizeDelta({1500, 1500});
  UpdateHole();
}

void GuidanceCut::Update() {
  engine::Image* frame = mMaskImage.get();
  if (!frame || !frame->enabled()) return;
  auto* rt = frame->rectTransform();
  engine::Vec2 size = rt->sizeDelta();
  if (!Approximately(size.x, mTargetSize.x)) {
    float dt = engine::Time::deltaTime();
    // SmoothDamp keeps its speed in the two velocity fields from frame to frame; 1e30 leaves that
    // speed practically uncapped.
    float w = engine::SmoothDamp(size.x, mTargetSize.x, shrinkVelocityX, mShrinkTime, 1e30f, dt);
    float h = engine::SmoothDamp(size.y, mTargetSize.y, shrinkVelocityY, mShrinkTime, 1e30f, dt);
    if (!Approximately(w, mTargetSize.x)) rt->SetSizeDelta({w, h});
  }
  UpdateHole();
}

void GuidanceCut::UpdateHole() {
  engine::Image* frame = mMaskImage.get();
  engine::GameObject* bg = mBg.get();
  auto* cutout = bg ? bg->GetComponent<GuideCutoutGraphic>() : nullptr;
  if (!frame || !cutout) return;
  // The hole is the frame's rectangle in the backdrop's space (the backdrop is the frame's child).
  engine::Rect fr = frame->rectTransform()->rect();
  engine::Vec3 bgPos = bg->transform()->localPosition();
  // Taking off the backdrop's offset turns frame coordinates into backdrop ones: a frame edge at x
  // -100 with the backdrop at -200 gives a hole that starts at 100.
  cutout->SetHole({fr.x - bgPos.x, fr.y - bgPos.y, fr.width, fr.height}, mShape);
}

// ---- GuideHand ----

void GuideHand::Play(const std::string& state) {
  // Time 0 restarts the state from its beginning even when it is already playing.
  if (engine::Animator* a = engine::NeededRef(this, "mHandAnimator", mHandAnimator)) a->Play(state, -1, 0);
}

void GuideHand::EndGuide() {
  gameObject()->SetActive(false);
  if (engine::GameObject* trail = mDrawTarget.get()) trail->SetActive(false);
  // Without the kill, a draw loop would go on moving the hidden hand and start itself again after
  // each pass.
  if (mHandTween) {
    mHandTween->Kill();
    mHandTween = nullptr;
  }
}

void GuideHand::StartClickGuide(const GuideItem& item) {
  EndGuide();
  // Tested after EndGuide, so a step without a hand also removes the one left by the step before.
  if (!item.mIsShowHand) return;
  // A draw guide moves the hand object away from its root; a click guide needs it back on the
  // root.
  if (engine::GameObject* hand = mHandObject.get()) hand->transform()->SetLocalPosition({0, 0, 0});
  gameObject()->SetActive(true);
  transform()->SetLocalEulerAngles({0, 0, float(item.mHandAngle)});
  if (engine::Image* target = item.mClickImage.get()) StandBeside(*target, float(item.mHandAngle));
  Play("ClickLoop");
}

// Sets the fingertip at the target's edge on the side the angle points to, or on the opposite side
// if the hand would leave the screen. It works from the bounds of the world corners, so scale and
// rotation are included.
void GuideHand::StandBeside(engine::Image& target, float angle) {
  transform()->SetPosition(target.transform()->position());
  engine::Canvas* canvas = target.canvas();
  auto* rt = target.rectTransform();
  if (!rt || (canvas && canvas->worldSpace)) return;  // a mark on the ground: the hand stands on it
  const auto k = rt->GetWorldCorners();
  const float x0 = std::min({k[0].x, k[1].x, k[2].x, k[3].x}), x1 = std::max({k[0].x, k[1].x, k[2].x, k[3].x});
  const float y0 = std::min({k[0].y, k[1].y, k[2].y, k[3].y}), y1 = std::max({k[0].y, k[1].y, k[2].y, k[3].y});
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
  // The hand's figure stands above its fingertip, about 150 of its units tall.
  const float reach = 150 * std::abs(transform()->lossyScale().y);
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  for (float turn : {0.f, 180.f}) {
    const float a = (angle + turn) * std::numbers::pi_v<float> / 180;
    // Straight up turned by the angle: 0 gives (0, 1), the hand above the target, and 90 gives
    // (-1, 0), the hand to its left.
    const float dx = -std::sin(a), dy = std::cos(a);
    // The fingertip on the target's edge, a little inside it; the hand outside, off its label.
    const float edge = (std::abs(dx) * hw + std::abs(dy) * hh) * 0.85f;
    // For a target of 200 by 100 at angle 0, edge is 50 * 0.85, so the fingertip lies 42.5 above
    // the centre.
    const float tx = cx + dx * edge, ty = cy + dy * edge;
    const float ex = tx + dx * reach, ey = ty + dy * reach;
    // Just the first side is tested. The opposite one is taken as it comes, so the loop places the
    // hand in every case.
    if (turn == 0 && (ex < 0 || ex > w || ey < 0 || ey > h)) continue;  // off the screen: the other side
    transform()->SetLocalEulerAngles({0, 0, angle + turn});
    transform()->SetPosition({tx, ty, target.transform()->position().z});
    return;
  }
}

void GuideHand::StartClickGuideByPos(engine::Vec3 pos) {
  EndGuide();
  if (engine::GameObject* hand = mHandObject.get()) hand->transform()->SetLocalPosition({0, 0, 0});
  gameObject()->SetActive(true);
  transform()->SetLocalEulerAngles({0, 0, 0});
  transform()->SetPosition(pos);
  Play("ClickLoop");
}

void GuideHand::SetHandPos(engine::Vec3 p, bool local) {
  engine::GameObject* hand = mHandObject.get();
  if (!hand) return;
  if (local) hand->transform()->SetLocalPosition(p);
  else hand->transform()->SetPosition(p);
}

// Plays one pass: wait 0.6 s, move, rest 0.2 s, then jump back to the start and build the next
// pass. The loop has no end of its own; it runs until EndGuide kills it or the hand is destroyed.
void GuideHand::RunDrawLoop(engine::Vec3 start, engine::Vec3 end, bool local) {
  // One second per 1000 units, so a path of 500 takes half a second.
  float moveTime = engine::Vec2::Distance({start.x, start.y}, {end.x, end.y}) / 1000.f;
  engine::Ref<GuideHand> self = this;
  auto seq = engine::Tweens::Sequence(this);
  seq->AppendInterval(0.6f);
  engine::GameObject* hand = mHandObject.get();
  // Each caller has just put the hand at the start, so its present position is where the pass
  // begins.
  engine::Vec3 from = hand ? (local ? hand->transform()->localPosition() : hand->transform()->position()) : start;
  seq->Append(engine::Tweens::Float(0, 1, moveTime, [self, from, end, local](float k) {
    if (GuideHand* h = self.get()) h->SetHandPos(from + (end - from) * k, local);
  }));
  seq->AppendInterval(0.2f);
  seq->OnComplete([self, start, end, local] {
    GuideHand* h = self.get();
    if (!h) return;
    h->Play("ClickOnce");
    h->SetHandPos(start, local);
    h->RunDrawLoop(start, end, local);
  });
  // Replaced on every pass, so that EndGuide kills the one now running.
  mHandTween = seq;
}

void GuideHand::StartDrawGuide(const GuideItem& item) {
  engine::GameObject* s = item.mDrawStart.get();
  engine::GameObject* e = item.mDrawEnd.get();
  EndGuide();
  // EndGuide has already run, so a step that lacks either mark shows no hand at all.
  if (!s || !e) return;
  engine::Vec3 S = s->transform()->position(), E = e->transform()->position();
  gameObject()->SetActive(true);
  transform()->SetLocalEulerAngles({0, 0, 0});
  transform()->SetPosition(S);
  // Comes after the root is placed, since moving the root would carry the hand along.
  SetHandPos(S, false);
  if (engine::GameObject* trail = mDrawTarget.get()) {
    trail->transform()->SetPosition(S);
    trail->SetActive(true);
    trail->transform()->SetLocalEulerAngles({0, 0, MathHelper::GetRotationByDirection(E - S)});
    // The trail keeps its width and is stretched to the length of the path.
    if (auto* rt = RectOf(trail)) rt->SetSizeDelta({rt->sizeDelta().x, (E - S).Length()});
  }
  Play("ClickOnce");
  RunDrawLoop(S, E, false);
}

void GuideHand::StartDrawGuideByPos(engine::Vec3 startPos, engine::Vec3 endPos) {
  EndGuide();
  gameObject()->SetActive(true);
  transform()->SetLocalEulerAngles({0, 0, 0});
  transform()->SetLocalPosition(startPos);
  // The hand moves in the root's own space, and the root stands at the start point: the pass
  // runs from the root's origin by the path's offset, as the world-space loop does.
  engine::Vec3 offset = endPos - startPos;
  SetHandPos({0, 0, 0}, true);
  if (engine::GameObject* trail = mDrawTarget.get()) {
    trail->transform()->SetLocalPosition(startPos);
    trail->SetActive(true);
    trail->transform()->SetLocalEulerAngles({0, 0, MathHelper::GetRotationByDirection(offset)});
    if (auto* rt = RectOf(trail)) rt->SetSizeDelta({rt->sizeDelta().x, offset.Length()});
  }
  Play("ClickOnce");
  RunDrawLoop({0, 0, 0}, offset, true);
}

// ---- GuideDialogue ----

void GuideDialogue::Init(const std::string& dialogue, engine::Vec2 bgPosition, bool isMaskBlack) {
  RemoveAllScheduler();
  gameObject()->SetActive(true);
  mIsVailed = true;
  if (engine::Text* text = mText.get()) text->text = TranslateText(dialogue);
  if (engine::GameObject* root = mRootAnimator.get()) {
    root->transform()->SetLocalPosition({bgPosition.x, bgPosition.y, 0});
    root->SetActive(true);
  }
  if (engine::Image* mask = mMask.get()) mask->color = engine::Color{0, 0, 0, isMaskBlack ? 0.5f : 0.f};
  // Stops a fade left over from Close, which would otherwise clear the mask and switch the box off
  // under the new text.
  Clear();
}

void GuideDialogue::Close() {
  if (!gameObject()->activeSelf()) return;
  Clear();
  mIsVailed = false;
  engine::Image* mask = mMask.get();
  float from = mask ? mask->color.a : 0;
  engine::Ref<GuideDialogue> self = this;
  engine::Ref<engine::Image> maskRef = mask;
  // Just the mask fades; the box itself goes when the object is switched off, 0.25 s after the
  // call.
  mTween = engine::Tweens::Float(from, 0, 0.2f,
                                 [maskRef](float a) {
                                   if (engine::Image* m = maskRef.get()) m->color.a = a;
                                 },
                                 this)
               ->SetDelay(0.05f)
               ->OnComplete([self] {
                 if (GuideDialogue* d = self.get()) {
                   d->mTween = nullptr;
                   d->gameObject()->SetActive(false);
                 }
               });
}

void GuideDialogue::Clear() {
  if (mTween) {
    mTween->Kill();
    mTween = nullptr;
  }
}

// ---- TipCtrl ----

void TipCtrl::FadeTo(float alpha, float delay, std::function<void()> done) {
  engine::CanvasGroup* group = mBg.get();
  // With nothing to fade, done still runs, so that Close can hide the tip.
  if (!group) {
    if (done) done();
    return;
  }
  engine::Ref<engine::CanvasGroup> g = group;
  engine::Ref<TipCtrl> self = this;
  // Starts from the present alpha, so a tip shown again halfway through its fade-out rises from
  // there without a jump.
  mTween = engine::Tweens::Float(group->alpha, alpha, 0.2f,
                                 [g](float a) {
                                   if (engine::CanvasGroup* c = g.get()) c->alpha = a;
                                 },
                                 this)
               ->SetDelay(delay)
               ->OnComplete([self, done = std::move(done)] {
                 // Cleared before done runs, so that a fade started from done would keep its own
                 // tween.
                 if (TipCtrl* t = self.get()) t->mTween = nullptr;
                 if (done) done();
               });
}

void TipCtrl::Init(const std::string& tip, engine::Vec2 position) {
  Clear();
  // A step without text hides the tip at once, with no fade.
  if (tip.empty()) {
    gameObject()->SetActive(false);
    return;
  }
  mIsVailed = true;
  if (engine::Text* text = mText.get()) text->text = TranslateText(tip);
  transform()->SetLocalPosition({position.x, position.y, 0});
  gameObject()->SetActive(true);
  FadeTo(1, 0, nullptr);
}

void TipCtrl::Close() {
  mIsVailed = false;
  if (!gameObject()->activeSelf()) return;
  Clear();
  engine::Ref<TipCtrl> self = this;
  FadeTo(0, 0.05f, [self] {
    if (TipCtrl* t = self.get()) t->gameObject()->SetActive(false);
  });
}

void TipCtrl::Clear() {
  if (mTween) {
    mTween->Kill();
    mTween = nullptr;
  }
}

// ---- EventTriggerListener ----

EventTriggerListener* EventTriggerListener::GetListener(engine::GameObject* go) {
  // Activated before the search: on a switched-off object no listener counts as enabled, and each
  // call would add another.
  go->SetActive(true);
  for (auto& c : go->components())
    if (auto* l = dynamic_cast<EventTriggerListener*>(c.get()); l && l->isActiveAndEnabled())
      return l;
  return go->AddComponent<EventTriggerListener>();
}

template <class I, class F>
void EventTriggerListener::PassEvent(engine::PointerEventData& d, F&& call) {
  GuideManager* manager = GuideManager::Instance();
  if (!enablePass || (manager && manager->mIsMaskTouch)) return;
  engine::GameObject* resting = d.pointerCurrentRaycast.gameObject.get();
  for (const auto& hit : engine::EventSystem::current().RaycastAll(d.position)) {
    engine::GameObject* go = hit.gameObject.get();
    // Skips the object the pointer rests on and this one, as they stand above whatever is to be
    // reached.
    if (!go || go == resting || go == gameObject()) continue;
    if (engine::GameObject* handler = engine::EventSystem::GetEventHandler<I>(go)) {
      // A child of this object can resolve to this object as its handler; sending the event there
      // would bring it straight back here, so the search goes on further down.
      if (handler == gameObject()) continue;
      engine::EventSystem::Execute<I>(handler, [&](I& h) { call(h); });
    }
    return;  // at most one object beneath
  }
}

// The listener's own delegate runs first and may change enablePass or the touch lock, which
// PassEvent reads afterwards. The other events work the same way, except that a click reads the
// lock beforehand.
void EventTriggerListener::OnPointerEnter(engine::PointerEventData& d) {
  onEnter(gameObject(), d);
  PassEvent<engine::IPointerEnterHandler>(d, [&](auto& h) { h.OnPointerEnter(d); });
}
void EventTriggerListener::OnPointerExit(engine::PointerEventData& d) {
  onExit(gameObject(), d);
  PassEvent<engine::IPointerExitHandler>(d, [&](auto& h) { h.OnPointerExit(d); });
}
void EventTriggerListener::OnPointerDown(engine::PointerEventData& d) {
  onDown(gameObject(), d);
  PassEvent<engine::IPointerDownHandler>(d, [&](auto& h) { h.OnPointerDown(d); });
}
void EventTriggerListener::OnPointerUp(engine::PointerEventData& d) {
  onUp(gameObject(), d);
  PassEvent<engine::IPointerUpHandler>(d, [&](auto& h) { h.OnPointerUp(d); });
}
void EventTriggerListener::OnPointerClick(engine::PointerEventData& d) {
  // The pass-through is decided before the handler runs: finishing the step clears the lock
  // state the pass reads, and a click ignored under the touch lock must not reach beneath.
  GuideManager* manager = GuideManager::Instance();
  bool locked = manager && manager->mIsMaskTouch;
  onClick(gameObject(), d);
  if (!locked) PassEvent<engine::IPointerClickHandler>(d, [&](auto& h) { h.OnPointerClick(d); });
}
void EventTriggerListener::OnBeginDrag(engine::PointerEventData& d) {
  onBeginDrag(gameObject(), d);
  PassEvent<engine::IBeginDragHandler>(d, [&](auto& h) { h.OnBeginDrag(d); });
}
void EventTriggerListener::OnDrag(engine::PointerEventData& d) {
  onDrag(gameObject(), d);
  PassEvent<engine::IDragHandler>(d, [&](auto& h) { h.OnDrag(d); });
}
// A draw step's drag hook runs from this delegate, so the step may already be finished when the
// event is passed on.
void EventTriggerListener::OnEndDrag(engine::PointerEventData& d) {
  onEndDrag(gameObject(), d);
  PassEvent<engine::IEndDragHandler>(d, [&](auto& h) { h.OnEndDrag(d); });
}
void EventTriggerListener::OnDrop(engine::PointerEventData& d) {
  onDrop(gameObject(), d);
  PassEvent<engine::IDropHandler>(d, [&](auto& h) { h.OnDrop(d); });
}
void EventTriggerListener::OnScroll(engine::PointerEventData& d) {
  onScroll(gameObject(), d);
  PassEvent<engine::IScrollHandler>(d, [&](auto& h) { h.OnScroll(d); });
}

// ---- soft guide ----

void GuideUnforceNode::Init(const std::shared_ptr<UnforceGuideItem>& item) {
  // An item without a position object is refused, and a hint already showing stays as it is.
  if (!item || !item->mPositionObj) {
    engine::Log::Warning("软引导未设置显示位置");
    return;
  }
  mGuideItem = item;
  gameObject()->SetActive(true);
  GuideHand* hand = mHand.get();
  if (!hand) return;
  // Stops any loop and switches the hand off, so it has to be switched on again below.
  hand->EndGuide();
  hand->transform()->SetPosition(item->mPositionObj->transform()->position());
  hand->gameObject()->SetActive(true);
  if (engine::Animator* a = engine::NeededRef(hand, "mHandAnimator", hand->mHandAnimator)) a->Play("ClickLoop", -1, 0);
}

void GuideUnforceNode::StopGuide() {
  // The driver calls this for every step it shows, mostly with no hint up.
  if (!mGuideItem) return;
  if (GuideHand* hand = mHand.get()) hand->EndGuide();
  mGuideItem = nullptr;
  gameObject()->SetActive(false);
}

void GuideUnforceNode::Update() {
  // The primary pointer lifted this frame: the mouse button, or the first finger.
  bool released = engine::Input::GetMouseButtonUp(0);
  if (!released && engine::Input::touchCount() > 0) {
    engine::Touch t = engine::Input::GetTouch(0);
    released = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
  }
  // A release anywhere ends the hint; it need not hit the marked object.
  if (released) StopGuide();
}

void UnforceGuideCtrl::Start() {
  StartScheduler(
      [this] {
        if (mList.empty()) return;
        // Reads the first hint and the driver; no condition starts a hint yet.
        [[maybe_unused]] auto first = mList.front();
        [[maybe_unused]] GuideManager* manager = GuideManager::Instance();
      },
      2.f, -1);
}

}  // namespace game
