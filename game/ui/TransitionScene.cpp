#include "game/ui/TransitionScene.hpp"

#include "engine/anim/UiShortcuts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/Constant.hpp"

namespace game {

void TransitionScene::OnDestroy() {
  Clear();
  if (Instance == this) Instance = nullptr;
}

void TransitionScene::Clear() {
  if (mTween) mTween->Kill(false);
  mTween.reset();
}

bool TransitionScene::IsCovering() const { return mImage && mImage->color.a >= 1 && !mTween; }

void TransitionScene::ShowMask() {
  if (mImage) mImage->color.a = 1;
  if (mCutTranf) {
    mCutTranf->gameObject()->SetActive(true);
    mCutTranf->SetSizeDelta({0, 0});
  }
}

void TransitionScene::DoMaskOut(std::function<void()> callBack) {
  Clear();
  ShowMask();
  engine::Ref<TransitionScene> self(this);
  auto finish = [self, callBack] {
    if (!self) return;
    self->mTween.reset();
    if (self->mImage) self->mImage->color.a = 0;
    if (self->mCutTranf) {
      self->mCutTranf->SetSizeDelta({0, 0});
      self->mCutTranf->gameObject()->SetActive(false);
    }
    if (callBack) callBack();
  };
  if (!mCutTranf) {
    finish();
    return;
  }
  mTween = engine::tween::SizeDelta(mCutTranf.get(), {kOpenSize, kOpenSize}, Constant::MaskTime)
               ->SetEase(engine::Ease::InQuint)
               ->OnComplete(finish);
}

void TransitionScene::DoFadeOut() {
  Clear();
  ShowMask();
  if (!mImage) return;
  engine::Ref<TransitionScene> self(this);
  mTween = engine::tween::Fade(static_cast<engine::Graphic*>(mImage.get()), 0.f, 0.5f)->OnComplete([self] {
    if (!self) return;
    self->mTween.reset();
    if (self->mCutTranf) self->mCutTranf->gameObject()->SetActive(false);
  });
}

}  // namespace game
