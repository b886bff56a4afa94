/*
 * Queues pointer events as they arrive and turns them into handler calls once a frame.
 * ProcessPending brings sizes and layouts up to date, then Process raycasts each event and updates
 * the stored state of its pointer, from which hover, press, click and drag follow. Handlers may
 * destroy objects, so targets are held as Ref and read again after calls. The canvas list serves
 * both layout and raycasting, and is filtered down to active roots on each use.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Layout.hpp"

namespace engine {

EventSystem::EventSystem() {
  // The callback only stores the event, so no UI handler runs from inside the input source.
  handler_ = Input::AddPointerHandler([this](const PointerEvent& e) { pending_.push_back(e); });
  Engine& eng = Engine::Current();
  early_ = eng.AddSystem(Engine::Phase::EarlyUpdate, [this] { ProcessPending(); });
  late_ = eng.AddSystem(Engine::Phase::LateUpdate, [this] { RefreshAndLayOut(); });
}

EventSystem::~EventSystem() {
  // The callback captures this, so it must be gone before the object is.
  Input::RemovePointerHandler(handler_);
  if (Engine::HasCurrent()) {
    Engine::Current().RemoveSystem(early_);
    Engine::Current().RemoveSystem(late_);
  }
}

void EventSystem::RegisterCanvas(Canvas* c) {
  for (auto& r : canvases_)
    if (r.get() == c) return;
  canvases_.emplace_back(c);
}

void EventSystem::UnregisterCanvas(Canvas* c) {
  // Entries whose canvas has been destroyed are dropped on the same pass.
  std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.get() == c; });
}

// Registration alone is not enough: enabled state and parents can change later, so both are tested
// here. Sorting orders 5, 0, 5 come out as 0, 5, 5, with the two equal ones still in registration
// order.
const std::vector<Canvas*>& EventSystem::SortedRootCanvases() {
  sorted_.clear();
  for (auto& r : canvases_)
    if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) sorted_.push_back(c);
  // A stable insertion sort: a handful of canvases, and no scratch buffer as stable_sort takes.
  for (size_t i = 1; i < sorted_.size(); ++i)
    for (size_t j = i; j > 0 && sorted_[j]->sortingOrder < sorted_[j - 1]->sortingOrder; --j)
      std::swap(sorted_[j], sorted_[j - 1]);
  return sorted_;
}

void EventSystem::RefreshCanvases() {
  for (Canvas* c : SortedRootCanvases()) c->Refresh();
}

void EventSystem::RebuildLayouts() {
  // When BeginPass declines, nothing is rebuilt and EndPass is not called either.
  if (!LayoutRebuilder::BeginPass()) return;
  for (Canvas* c : SortedRootCanvases()) LayoutRebuilder::ForceRebuildLayoutImmediate(c->gameObject());
  LayoutRebuilder::EndPass();
}

void EventSystem::RefreshAndLayOut() {
  // Canvas sizes come first, because the layouts are computed inside them.
  RefreshCanvases();
  RebuildLayouts();
}

namespace {
bool FiltersPass(GameObject* go, Vec2 p) {
  for (auto& c : go->components())
    if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(c.get()); f && c->enabled() && !f->IsRaycastLocationValid(p))
      return false;
  return true;
}

// Visits parents before children and earlier siblings before later ones, so a larger depth means
// drawn later. The depth counter is shared by the whole raycast, while order and blocks are
// copies, so a group or nested canvas affects only its own subtree. The walk goes on when blocks
// is false, because a group further down that ignores its parents can turn it on again.
void Walk(GameObject* go, Vec2 p, int order, bool blocks, bool isRoot, int& depth, std::vector<RaycastResult>& out) {
  if (!go->activeInHierarchy()) return;
  for (auto& c : go->components()) {
    if (auto* cg = dynamic_cast<CanvasGroup*>(c.get()); cg && cg->enabled())
      blocks = cg->ignoreParentGroups ? cg->blocksRaycasts : blocks && cg->blocksRaycasts;
    // The root's own order was passed in by the caller, so only nested canvases override it.
    if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && !isRoot && cv->enabled() && cv->overrideSorting) order = cv->sortingOrder;
  }
  if (auto* m = go->GetComponent<Mask>(); m && m->enabled() && m->rectTransform() &&
                                          !RectTransformUtility::RectangleContainsScreenPoint(*m->rectTransform(), p))
    return;  // a mask clips touches of its whole subtree
  for (auto& c : go->components())
    if (auto* g = dynamic_cast<Graphic*>(c.get())) {
      int d = depth++;
      if (blocks && g->enabled() && g->raycastTarget && g->Raycast(p) && FiltersPass(go, p)) out.push_back({go, g, order, d, p});
    }
  for (size_t i = 0; i < go->children().size(); ++i) Walk(go->children()[i].get(), p, order, blocks, false, depth, out);
}
}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
  std::vector<RaycastResult> out;
  int depth = 0;
  for (Canvas* c : SortedRootCanvases()) {
    c->Refresh();
    // Groups above the canvas count too.
    bool blocks = c->gameObject()->parent() ? CanvasGroups::BlocksRaycasts(c->gameObject()->parent()) : true;
    Walk(c->gameObject(), screen, c->sortingOrder, blocks, true, depth, out);
  }
  // A hit with order 10 and depth 2 comes before one with order 0 and depth 9; depth decides only
  // within equal orders.
  std::stable_sort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
  return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) {
    // A mouse that has sent no event yet has no entry, so its present position is raycast instead.
    if (pointerId == Input::kMousePointer && Input::mousePresent()) return IsPointerOverUI(Input::mousePosition());
    return false;
  }
  // The entry of a lifted finger stays in the map, but its pointerEnter was cleared on release, so
  // the answer is false.
  return it->second.pointerEnter != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  Ref<GameObject> old = selected_;
  if (old.get() == go) return;
  // Stored before the call, so a handler that asks for the selection already sees the new one.
  selected_ = go;
  Execute<IDeselectHandler>(old.get(), [](IDeselectHandler& h) { h.OnDeselect(); });
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::ProcessPending() {
  // The last frame's pass left the layout current; touches need it again only when work
  // between frames (worker results) may have moved something.
  if (pending_.empty()) return;
  RefreshAndLayOut();
  // Taking the queue first keeps the loop valid if a handler causes more events to be queued;
  // those wait for the next call.
  auto batch = std::move(pending_);
  pending_.clear();
  for (auto& e : batch) Process(e);
}

// Moves the hover from the old element to target, where null means over nothing. Going from
// Panel/A/Icon to Panel/B sends exit to Icon and A, then enter to B, and Panel hears neither.
void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* target) {
  GameObject* old = d.pointerEnter.get();
  if (old == target) return;
  // The deepest object both chains share keeps its hover.
  GameObject* common = nullptr;
  for (GameObject* a = old; a && !common; a = a->parent())
    for (GameObject* b = target; b; b = b->parent())
      if (a == b) {
        common = a;
        break;
      }
  // Both lists are complete before the first handler runs, since a handler may destroy or move
  // objects in these chains.
  std::vector<Ref<GameObject>> exits, enters;
  for (GameObject* a = old; a && a != common; a = a->parent()) exits.emplace_back(a);
  for (GameObject* b = target; b && b != common; b = b->parent()) enters.emplace_back(b);
  for (auto& r : exits) {
    Execute<IPointerExitHandler>(r.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    std::erase_if(d.hovered, [&](const Ref<GameObject>& h) { return !h || h == r; });
  }
  // Changed between the two loops: exit handlers still see the old element, enter handlers the new
  // one.
  d.pointerEnter = target;
  for (auto& r : enters) {
    Execute<IPointerEnterHandler>(r.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    d.hovered.push_back(r);
  }
}

// Starts a drag once the pointer has moved far enough, then reports each further move. If the
// dragged object also took the press, the press stays eligible, so a release over it can still
// click.
void EventSystem::ProcessDrag(PointerEventData& d) {
  GameObject* drag = d.pointerDrag.get();
  if (!drag) return;
  if (!d.dragging) {
    Vec2 moved = d.position - d.pressPosition;
    float t = float(pixelDragThreshold);
    // Squared lengths avoid a root: with threshold 10, a move of (6, 8) gives 100, which is not
    // below 100, so the drag begins.
    if (d.useDragThreshold && moved.x * moved.x + moved.y * moved.y < t * t) return;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
  }
  // The press goes to the dragged object: whatever took the press hears its release now.
  if (d.pointerPress.get() != d.pointerDrag.get()) {
    Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // With the press cleared, the later release sends neither a second OnPointerUp nor a click.
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  // Read again, because the handlers above may have destroyed the dragged object.
  if (GameObject* g = d.pointerDrag.get()) Execute<IDragHandler>(g, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Process(const PointerEvent& e) {
  if (!sendNavigationEvents) return;
  // Must be asked before the next line, which creates the entry. A new pointer has no earlier
  // position, so its delta is zero.
  bool known = pointers_.count(e.pointerId) > 0;
  // A std::map keeps its elements in place, so d stays valid if another pointer is added
  // meanwhile.
  PointerEventData& d = pointers_[e.pointerId];
  d.pointerId = e.pointerId;
  d.delta = known ? e.position - d.position : Vec2{};
  d.position = e.position;
  d.used = false;
  auto hits = RaycastAll(e.position);
  d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* current = d.pointerCurrentRaycast.gameObject.get();
  bool touch = e.pointerId != Input::kMousePointer;

  switch (e.type) {
    case PointerEvent::Type::Down: {
      d.delta = {};
      d.pressPosition = e.position;
      d.pointerPressRaycast = d.pointerCurrentRaycast;
      d.eligibleForClick = true;
      d.dragging = false;
      d.useDragThreshold = true;
      HandleEnterExit(d, current);
      GameObject* press = GetEventHandler<IPointerDownHandler>(current);
      if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
      else press = GetEventHandler<IPointerClickHandler>(current);
      // The nearest down handler wins over a click handler. If a child handles down and only its
      // parent handles click, the press belongs to the child and the release will not click the
      // parent.
      d.pointerPress = press;
      d.rawPointerPress = current;
      // A press elsewhere ends the current selection (an input field stops editing).
      if (selected_ && selected_.get() != press) SetSelectedGameObject(nullptr);
      d.clickTime = Time::unscaledTime();
      // Looked up separately from the press, so a button can take the press while the scroll view
      // around it takes the drag.
      d.pointerDrag = GetEventHandler<IDragHandler>(current);
      if (GameObject* drag = d.pointerDrag.get())
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
      break;
    }
    case PointerEvent::Type::Move: {
      // A finger changes hover only during a press, the mouse at any time. The raw press counts
      // too, so a finger that went down on an element without handlers is still followed.
      bool pressed = d.pointerPress || d.pointerDrag || d.rawPointerPress;
      if (!touch || pressed) HandleEnterExit(d, current);
      ProcessDrag(d);
      break;
    }
    case PointerEvent::Type::Up:
    case PointerEvent::Type::Cancel: {
      // A release runs in the order up, click, drop, end of drag; a cancel sends only up and end
      // of drag.
      Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      GameObject* click = GetEventHandler<IPointerClickHandler>(current);
      // The click needs the release to resolve to the same object that took the press, so sliding
      // off a button before lifting cancels it.
      if (e.type == PointerEvent::Type::Up && d.pointerPress && d.pointerPress.get() == click && d.eligibleForClick) {
        d.clickCount = 1;
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
      }
      if (d.dragging && e.type == PointerEvent::Type::Up)
        if (GameObject* drop = GetEventHandler<IDropHandler>(current))
          Execute<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(d); });
      if (d.dragging)
        if (GameObject* drag = d.pointerDrag.get()) Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
      // Cleared after the handlers, which can therefore still read the press and drag they are
      // ending.
      d.eligibleForClick = false;
      d.dragging = false;
      d.pointerPress = nullptr;
      d.rawPointerPress = nullptr;
      d.pointerDrag = nullptr;
      // A finger that lifts leaves whatever it was over.
      if (touch) HandleEnterExit(d, nullptr);
      break;
    }
  }
}

}  // namespace engine
