// The mask over a scene switch: ShowMask covers the screen at once; DoMaskOut opens it with a
// window that grows from nothing to 3000 x 3000 over Constant::MaskTime. The window is a round
// hole the cover draws around the cut rectangle, so the scene shows through it.
#pragma once
#include <functional>

#include "engine/anim/Tween.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class CutoutGraphic;
class RectTransform;
}  // namespace engine

namespace game {

class TransitionScene : public engine::Component {
 public:
  static constexpr float kOpenSize = 3000;

  engine::Ref<engine::RectTransform> mCutTranf;
  // The cover; its hole follows mCutTranf while the cut is shown.
  engine::Ref<engine::CutoutGraphic> mImage;
  engine::TweenPtr mTween;

  static inline TransitionScene* Instance = nullptr;


  void ShowMask();
  void DoMaskOut(std::function<void()> callBack);
  void DoFadeOut();
  void Clear();

  // Opaque and not opening (what a scene switch waits behind).
  bool IsCovering() const;
  TransitionScene() { receivesFrameCalls_ = false; }

  void Awake() override { Instance = this; }
  void OnDestroy() override;

 private:
  // The cover's hole follows the cut: set on every change the mask makes to it.
  void UpdateHole();
};

}  // namespace game
