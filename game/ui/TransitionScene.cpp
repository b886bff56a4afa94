/*
 * Covers the screen during a scene switch and opens it again, either through a growing round
 * window or by fading. Both openings first drop a running tween and close the cover, then keep the
 * new tween in mTween, so one opening runs at a time. UpdateHole copies the cut rectangle into the
 * cover and has to follow each change to the cut's size or active state.
 */
#include "game/ui/TransitionScene.hpp"

#include "engine/anim/UiShortcuts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/CutoutGraphic.hpp"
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

// Alpha stays 1 while DoMaskOut grows the window, so the tween test is what tells an opening cover
// from a closed one.
bool TransitionScene::IsCovering() const { return mImage && mImage->color.a >= 1 && !mTween; }

void TransitionScene::UpdateHole() {
  engine::CutoutGraphic* cover = mImage.get();
  if (!cover) return;
  engine::RectTransform* cut = mCutTranf.get();
  if (!cut || !cut->gameObject()->activeSelf()) {
    cover->ClearHole();
    return;
  }
  // The cut is a child of the cover: its rectangle moved by its local position is the hole.
  engine::Rect r = cut->rect();
  engine::Vec3 p = cut->localPosition();
  cover->SetHole({p.x + r.x, p.y + r.y, r.width, r.height}, engine::CutoutShape::Circle);
}

void TransitionScene::ShowMask() {
  if (mImage) mImage->color.a = 1;
  if (mCutTranf) {
    mCutTranf->gameObject()->SetActive(true);
    mCutTranf->SetSizeDelta({0, 0});
  }
  UpdateHole();
}

void TransitionScene::DoMaskOut(std::function<void()> callBack) {
  Clear();
  ShowMask();
  UpdateHole();
  engine::Ref<TransitionScene> self(this);
  auto finish = [self, callBack] {
    if (!self) return;
    // The tween is dropped before callBack runs, so an opening started by the callback keeps its
    // own tween.
    self->mTween.reset();
    if (self->mImage) self->mImage->color.a = 0;
    if (self->mCutTranf) {
      self->mCutTranf->SetSizeDelta({0, 0});
      self->mCutTranf->gameObject()->SetActive(false);
    }
    self->UpdateHole();
    if (callBack) callBack();
  };
  if (!mCutTranf) {
    finish();
    return;
  }
  // InQuint is a fifth power: at half time the window is 3000 / 32, about 94 units wide.
  mTween = engine::tween::SizeDelta(mCutTranf.get(), {kOpenSize, kOpenSize}, Constant::MaskTime)
               ->SetEase(engine::Ease::InQuint)
               ->OnUpdate([self] {
                 if (self) self->UpdateHole();
               })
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
    self->UpdateHole();
  });
}

}  // namespace game
