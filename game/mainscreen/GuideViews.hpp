// What the tutorial shows: the cut-out frame over a step's target with its touch filter, the
// pointing hand, the dialogue and tip boxes, the soft-guide pointer, and the touch hook put on
// a step's target. Plain presentation: the driver decides when each is up.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CutoutGraphic.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Animator.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/mainscreen/GuideManager.hpp"

namespace game {

// The darkened backdrop of a cut-out, its hole shaped as a step's GuideShape.
class GuideCutoutGraphic : public engine::CutoutGraphic {
 public:
  using engine::CutoutGraphic::SetHole;
  void SetHole(engine::Rect hole, GuideShape shape) {
    SetHole(hole, shape == GuideShape::Circle ? engine::CutoutShape::Circle : engine::CutoutShape::Rect);
  }
  GuideShape shape() const {
    return cutoutShape() == engine::CutoutShape::Circle ? GuideShape::Circle : GuideShape::Rect;
  }
};

// The touch filter of the screen-covering backdrop: the overlay takes every touch except
// those over the current target, which reach what lies beneath.
class GuidanceEventPenetrate : public engine::Component, public engine::ICanvasRaycastFilter {
 public:
  GuidanceEventPenetrate() { receivesFrameCalls_ = false; }
  engine::Ref<engine::Image> targetImage;
  void SetTargetImage(engine::Image* target) { targetImage = target; }
  bool IsRaycastLocationValid(engine::Vec2 screen) const override;
};

class GuidanceCut : public engine::Component {
 public:
  // The frame that marks the hole; its size is the hole's size.
  engine::Ref<engine::Image> mMaskImage;
  // The backdrop (child of the frame), kept fixed on screen while the frame moves.
  engine::Ref<engine::GameObject> mBg;
  float mShrinkTime = 0.3f;
  engine::Vec2 mTargetSize;
  float shrinkVelocityX = 0;
  float shrinkVelocityY = 0;
  GuideShape mShape = GuideShape::Rect;

  void Init(engine::Image* target, GuideShape guideShape, bool isShowMask);
  void Update() override;
  static engine::Vec2 WorldToCanvasPos(engine::Canvas* canvas, engine::Vec3 world);

 private:
  void UpdateHole();
};

class GuideHand : public engine::Component {
 public:
  engine::Ref<engine::Animator> mHandAnimator;
  // The trail along a drag path.
  engine::Ref<engine::GameObject> mDrawTarget;
  // The hand image, a child of this root, moved along drag paths.
  engine::Ref<engine::GameObject> mHandObject;
  engine::TweenPtr mHandTween;

  void StartClickGuide(const GuideItem& guideItem);
  // The fingertip on the target's edge with the hand outside it (the side the angle gives, or the
  // other one when that runs off the screen), so the target's label shows.
  void StandBeside(engine::Image& target, float angle);
  void StartClickGuideByPos(engine::Vec3 pos);
  void StartDrawGuide(const GuideItem& guideItem);
  void StartDrawGuideByPos(engine::Vec3 startPos, engine::Vec3 endPos);
  void EndGuide();

 private:
  void Play(const std::string& state);
  // One pass of the drag loop: 0.6 s wait, the move, 0.2 s wait, then back to the start.
  void RunDrawLoop(engine::Vec3 start, engine::Vec3 end, bool local);
  void SetHandPos(engine::Vec3 p, bool local);
};

class GuideDialogue : public CustomBehaviour {
 public:
  engine::Ref<engine::Text> mText;
  engine::Ref<engine::GameObject> mRootAnimator;
  engine::Ref<engine::Image> mMask;
  engine::TweenPtr mTween;
  bool mIsVailed = false;

  void Init(const std::string& dialogue, engine::Vec2 bgPosition, bool isMaskBlack);
  void Close();
  void Clear();
};

class TipCtrl : public engine::Component {
 public:
  TipCtrl() { receivesFrameCalls_ = false; }
  engine::Ref<engine::Text> mText;
  engine::Ref<engine::CanvasGroup> mBg;
  engine::TweenPtr mTween;
  bool mIsVailed = false;

  void Init(const std::string& tip, engine::Vec2 position);
  void Close();
  void Clear();

 private:
  void FadeTo(float alpha, float delay, std::function<void()> done);
};

// The touch hook the driver puts on a step's target: one delegate list per event kind.
class EventTriggerListener : public engine::Component,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::IInitializePotentialDragHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IDropHandler,
                             public engine::IScrollHandler,
                             public engine::IUpdateSelectedHandler,
                             public engine::ISelectHandler,
                             public engine::IMoveHandler,
                             public engine::ISubmitHandler,
                             public engine::ICancelHandler,
                             public engine::IDeselectHandler {
 public:
  using Handler = std::function<void(engine::GameObject* go, engine::PointerEventData& eventData)>;
  // Handlers by key, so one can be removed again.
  class UIDelegate {
   public:
    void Add(const std::string& key, Handler h) {
      Remove(key);
      handlers_.emplace_back(key, std::move(h));
    }
    void Remove(const std::string& key) {
      std::erase_if(handlers_, [&](const auto& p) { return p.first == key; });
    }
    bool empty() const { return handlers_.empty(); }
    void operator()(engine::GameObject* go, engine::PointerEventData& d) const {
      auto copy = handlers_;  // a handler may remove itself
      for (auto& [key, h] : copy)
        if (h) h(go, d);
    }

   private:
    std::vector<std::pair<std::string, Handler>> handlers_;
  };

  EventTriggerListener() { receivesFrameCalls_ = false; }
  UIDelegate onEnter, onExit, onDown, onUp, onClick, onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag,
      onDrop, onScroll, onUpdateSelected, onSelect, onDeselect, onMove, onSubmit, onCancel;
  // A click (and the other pointer kinds) also reaches the object beneath this one.
  bool enablePass = false;

  static EventTriggerListener* GetListener(engine::GameObject* go);

  void OnPointerEnter(engine::PointerEventData& d) override;
  void OnPointerExit(engine::PointerEventData& d) override;
  void OnPointerDown(engine::PointerEventData& d) override;
  void OnPointerUp(engine::PointerEventData& d) override;
  void OnPointerClick(engine::PointerEventData& d) override;
  void OnInitializePotentialDrag(engine::PointerEventData& d) override { onInitializePotentialDrag(gameObject(), d); }
  void OnBeginDrag(engine::PointerEventData& d) override;
  void OnDrag(engine::PointerEventData& d) override;
  void OnEndDrag(engine::PointerEventData& d) override;
  void OnDrop(engine::PointerEventData& d) override;
  void OnScroll(engine::PointerEventData& d) override;
  void OnUpdateSelected(engine::PointerEventData& d) override { onUpdateSelected(gameObject(), d); }
  void OnSelect(engine::PointerEventData& d) override { onSelect(gameObject(), d); }
  void OnDeselect() override {
    engine::PointerEventData d;
    onDeselect(gameObject(), d);
  }
  void OnMove(engine::PointerEventData& d) override { onMove(gameObject(), d); }
  void OnSubmit(engine::PointerEventData& d) override { onSubmit(gameObject(), d); }
  void OnCancel(engine::PointerEventData& d) override { onCancel(gameObject(), d); }

 private:
  // Hands the event to the first object beneath this one that is not the one the pointer rests on.
  template <class I, class F>
  void PassEvent(engine::PointerEventData& d, F&& call);
};

// The soft guide: an authored hint, and the pointer node that shows it.
class UnforceGuideItem {
 public:
  int32_t mRequireGuideGroupID = 0;
  int32_t mRequireStageMin = 0;
  int32_t mRequireStageMax = 0;
  engine::Ref<engine::GameObject> mPositionObj;
};

class GuideUnforceNode : public engine::Component {
 public:
  engine::Ref<GuideHand> mHand;
  std::shared_ptr<UnforceGuideItem> mGuideItem;
  void Init(const std::shared_ptr<UnforceGuideItem>& item);
  void StopGuide();
  void Update() override;
};

class UnforceGuideCtrl : public CustomBehaviour {
 public:
  std::vector<std::shared_ptr<UnforceGuideItem>> mList;
  void Start() override;
};

}  // namespace game
