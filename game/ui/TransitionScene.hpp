// The mask over a scene switch: ShowMask covers the screen at once; DoMaskOut opens it with a
// window that grows from nothing to 3000 x 3000 over Constant::MaskTime.
#pragma once
#include <functional>

#include "engine/anim/Tween.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TransitionScene : public engine::Component {
 public:
  static constexpr float kOpenSize = 3000;

  engine::Ref<engine::RectTransform> mCutTranf;
  engine::Ref<engine::Image> mImage;
  engine::TweenPtr mTween;

  static inline TransitionScene* Instance = nullptr;

  TransitionScene() { receivesFrameCalls_ = false; }

  void ShowMask();
  void DoMaskOut(std::function<void()> callBack);
  void DoFadeOut();
  void Clear();

  // Opaque and not opening (what a scene switch waits behind).
  bool IsCovering() const;

  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

}  // namespace game
