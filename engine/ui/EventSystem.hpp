// The UI event system: an engine service (EventSystem::current()) created by the first canvas.
// At the input step of each frame it lays out the canvases, raycasts every queued pointer
// event against the UI graphics in draw order (higher canvas sorting order first, then later
// siblings over earlier ones) and delivers enter, exit, down, up, click and begin-drag, drag,
// end-drag to handler interfaces implemented by components, walking up from the element hit
// to the first object that handles the event. A press that turns into a drag handled further
// up (a button inside a scroll view) loses its click: the drag goes to the scroll view.
// Layout groups and fitters are rebuilt there and again after LateUpdate.
#pragma once
#include <map>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class Canvas;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  int sortingOrder = 0;
  int depth = 0;  // draw order within the frame; larger is on top
  Vec2 screenPosition;
  bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
  int pointerId = Input::kMousePointer;
  Vec2 position;       // screen pixels
  Vec2 delta;          // since the previous event of this pointer
  Vec2 pressPosition;  // where the current press began
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;     // the element under the pointer
  Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
  Ref<GameObject> rawPointerPress;  // the element pressed, handler or not
  Ref<GameObject> pointerDrag;      // the object that takes drags of this press
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;
  bool used = false;
  void Use() { used = true; }
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };

// The selected object (an input field being edited) hears when a press elsewhere takes the selection.
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };

// A drag released over an object; delivered to the first handler up from the element under the pointer.
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData&) = 0; };
// Kinds with no source on a touch screen (wheel, keyboard navigation); components may still
// implement them and forward them on (an event-trigger hook does).
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect(PointerEventData&) = 0; };
struct IUpdateSelectedHandler {
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected(PointerEventData&) = 0;
};
struct IMoveHandler { virtual ~IMoveHandler() = default; virtual void OnMove(PointerEventData&) = 0; };
struct ISubmitHandler { virtual ~ISubmitHandler() = default; virtual void OnSubmit(PointerEventData&) = 0; };
struct ICancelHandler { virtual ~ICancelHandler() = default; virtual void OnCancel(PointerEventData&) = 0; };

// A component beside a graphic that narrows where the graphic takes touches: the graphic is hit
// only where every enabled filter on its object says the point is valid (an overlay with a hole).
struct ICanvasRaycastFilter {
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 screen) const = 0;
};

class EventSystem : public EngineService {
 public:
  EventSystem();
  ~EventSystem() override;
  static EventSystem& current() { return Engine::Current().Service<EventSystem>(); }

  // Movement (screen pixels) before a press becomes a drag.
  int pixelDragThreshold = 10;
  // Off: pointer events reach no UI element.
  bool sendNavigationEvents = true;

  // UI elements under a screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vec2 screen);
  // Is that pointer (the mouse by default, or a finger while it is down) over a UI element?
  bool IsPointerOverGameObject(int pointerId = Input::kMousePointer);
  bool IsPointerOverUI(Vec2 screen) { return !RaycastAll(screen).empty(); }
  // The live state of a pointer, or null.
  const PointerEventData* GetPointerData(int pointerId) const;
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Selecting another object (or none) tells the previous one first.
  void SetSelectedGameObject(GameObject* go);

  void RegisterCanvas(Canvas* c);
  void UnregisterCanvas(Canvas* c);
  // Lays out every canvas now (normally done after LateUpdate, and before touches are applied).
  void RebuildLayouts();
  // The frame's one pass over the UI: canvases re-read the screen, then layouts are rebuilt.
  void RefreshAndLayOut();
  // Applies queued pointer events now (normally done at the input step).
  void ProcessPending();

  // The first object from go upwards with an active, enabled component implementing I.
  template <class I>
  static GameObject* GetEventHandler(GameObject* go);
  // Calls the handler on every such component of go; true when any handled it.
  template <class I, class F>
  static bool Execute(GameObject* go, F&& call);

 private:
  void Process(const PointerEvent& e);
  void HandleEnterExit(PointerEventData& d, GameObject* target);
  void ProcessDrag(PointerEventData& d);
  void RefreshCanvases();
  // Kept in a member so a frame allocates nothing; valid until the next call.
  const std::vector<Canvas*>& SortedRootCanvases();

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Canvas*> sorted_;
  std::map<int, PointerEventData> pointers_;
  std::vector<PointerEvent> pending_;
  Ref<GameObject> selected_;
  int handler_ = 0;
  int early_ = 0, late_ = 0;
};

template <class I>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->parent())
    for (auto& c : g->components())
      if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return g;
  return nullptr;
}

template <class I, class F>
bool EventSystem::Execute(GameObject* go, F&& call) {
  if (!go) return false;
  std::vector<Ref<Component>> targets;
  for (auto& c : go->components())
    if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
  bool any = false;
  for (auto& t : targets) {
    Component* c = t.get();  // a handler may destroy the others
    if (!c || !c->isActiveAndEnabled()) continue;
    any = true;
    try {
      call(*dynamic_cast<I*>(c));
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
  return any;
}

}  // namespace engine
