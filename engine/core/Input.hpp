// Pointer input: backends and test injectors queue pointer events; the frame loop applies them
// at its input step, updates the touch/mouse state and hands each event to the handlers
// (the UI event system, the world's tap and drag targets).
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct PointerEvent {
  enum class Type { Down, Move, Up, Cancel };
  Type type = Type::Down;
  int pointerId = -1;  // -1: the mouse's left button; 0 and up: fingers
  Vec2 position;       // screen pixels, origin bottom-left
};

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr int kMousePointer = -1;

  static void Inject(const PointerEvent& e);  // main thread
  static int touchCount();
  static Touch GetTouch(int index);
  static Vec2 mousePosition() { return mouse_; }
  static bool GetMouseButton(int button) { return button == 0 && mouseDown_; }
  static bool GetMouseButtonDown(int button) { return button == 0 && mousePressedThisFrame_; }
  static bool GetMouseButtonUp(int button) { return button == 0 && mouseReleasedThisFrame_; }
  static bool mousePresent() { return mousePresent_; }
  static void SetMousePresent(bool on) { mousePresent_ = on; }

  // With multi-touch off, a second finger is ignored while the first is down.
  static bool multiTouchEnabled() { return multiTouch_; }
  static void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

  using Handler = std::function<void(const PointerEvent&)>;
  static int AddPointerHandler(Handler h);
  static void RemovePointerHandler(int id);

  // Frame loop only.
  static void ProcessQueued();
  static void Reset();

 private:
  static void Apply(const PointerEvent& e);
  static inline std::vector<PointerEvent> queue_;
  static inline std::vector<Touch> touches_;
  static inline std::vector<std::pair<int, Handler>> handlers_;
  static inline int nextHandler_ = 1;
  static inline Vec2 mouse_;
  static inline bool mouseDown_ = false, mousePressedThisFrame_ = false, mouseReleasedThisFrame_ = false;
  static inline bool mousePresent_ = true;
  static inline bool multiTouch_ = true;
};

}  // namespace engine
