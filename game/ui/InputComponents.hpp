// Components that shape input and layout on templates: a button with click, long-press and
// release events, a list item that can be dragged out of its scroll view, a fitter that makes
// room for a notched screen, the frame-rate overlay, and an empty holder kept across scenes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Event.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ButtonLongPress : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerExitHandler {
 public:
  float holdTime = 0.02f;
  bool held = false;
  bool isEnter = false;
  engine::Event<> onClick;
  engine::Event<> onLongPress;
  engine::Event<> onUpPress;
  engine::Event<> onEnterEvent;
  engine::Event<> onExitEvent;
  std::shared_ptr<engine::Sprite> mNormalSprite;
  std::shared_ptr<engine::Sprite> mPressedSprite;
  engine::Ref<engine::Image> mButtonImage;

  void SetHoldTime(float delayTime) { holdTime = delayTime; }

  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData&) override {}
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  void Start() override;
  void Update() override;

 private:
  void ShowSprite(const std::shared_ptr<engine::Sprite>& s);
  // The long press still scheduled for this press, in game time.
  bool longPressPending_ = false;
  double longPressAt_ = 0;
};

// Base of list items that a vertical drag pulls out of their list; other drags scroll the list.
class IDragableScrollViewItem : public engine::Component,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
 public:
  bool dragOnSurfaces = true;
  engine::Ref<engine::Transform> DragParent;
  engine::Ref<engine::Transform> OriginParent;
  engine::Ref<engine::ScrollRect> Scroll;
  engine::Ref<engine::Transform> _drag;
  bool _isDragItem = false;
  engine::Vec3 _touchOffset;  // not used
  engine::Ref<engine::RectTransform> _draggingPlanes;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  virtual void InitializeData();
  virtual void OnItemEndDrag(engine::PointerEventData& e);
  virtual void OnItemDrag(engine::PointerEventData& e);
  virtual void OnItemBeginDrag(engine::PointerEventData& e);
  virtual void SetDraggedPosition(engine::PointerEventData& e);

  void Awake() override { InitializeData(); }
};

class SafeAreaFitter : public CustomBehaviour {
 public:
  bool mDelayCheck = false;

  void UpdateSafeArea();
  bool IsNotch() const;
  void Start() override;
};

class DebugInfo : public CustomBehaviour {
 public:
  engine::Ref<engine::Text> mFps;
  std::vector<float> mFrameTimes;
  float AverageFrameTime = 0;

  void ReflashFPS();
  void Click(const std::string&) {}
  void Start() override;
  void Update() override;
};

class MiniGameHelper : public CustomBehaviour {
 public:
  static inline MiniGameHelper* Instance = nullptr;
  std::string mWxFont;  // a font for another platform's build; not used

  void Awake() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace game
