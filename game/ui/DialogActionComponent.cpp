/*
 * Plays a dialog's open and close animation on two optional parts, the dimming mask and the panel,
 * with one tween for either. Start opens the dialog once its mask is sized; DialogOut is called at
 * closing and hands control back through its callback. Both ways drop the running tweens first, so
 * opening and closing do not pull on the same object together.
 */
#include "game/ui/DialogActionComponent.hpp"

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/UiShortcuts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

void DialogActionComponent::Start() {
  // Notched screens: the mask reaches past the safe area at both ends.
  if (!stretched_ && mMaskImage && UiHooks::IsNotch()) {
    if (auto* rt = mMaskImage->rectTransform()) {
      engine::Vec2 lo = rt->offsetMin(), hi = rt->offsetMax();
      rt->SetOffsetMin({lo.x, lo.y - 50});
      rt->SetOffsetMax({hi.x, hi.y + 70});
    }
  }
  // Set even without a notch, so the mask cannot grow by another 120 units if Start runs again.
  stretched_ = true;
  DialogIn();
}

void DialogActionComponent::ClearTween() {
  if (mDOFade) mDOFade->Kill(false);
  if (mDOScale) mDOScale->Kill(false);
  mDOFade.reset();
  mDOScale.reset();
}

void DialogActionComponent::DialogIn() {
  ClearTween();
  engine::Ref<DialogActionComponent> self(this);
  if (engine::Image* mask = mMaskImage.get()) {
    // The start values are written here, so opening can be replayed from a clear mask whatever the
    // last tween left.
    mask->color = engine::Color{0, 0, 0, 0};
    mDOFade = engine::tween::Fade(static_cast<engine::Graphic*>(mask), 0.65f, 0.3f)->OnComplete([self] {
      if (self) self->mDOFade.reset();
    });
  }
  if (engine::GameObject* panel = mActionNode.get()) {
    panel->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
    mDOScale = engine::tween::Scale(panel->transform(), 1.f, 0.2f)->SetEase(engine::Ease::OutBack)->OnComplete([self] {
      if (self) self->mDOScale.reset();
    });
  }
}

void DialogActionComponent::DialogOut(std::function<void()> callback) {
  DialogManager::AddLoadingCricle(2);
  ClearTween();
  engine::Image* mask = mMaskImage.get();
  engine::GameObject* panel = mActionNode.get();
  if (!mask && !panel) {
    if (callback) callback();
    DialogManager::RemoveLoadingCricle();
    return;
  }
  engine::Ref<DialogActionComponent> self(this);
  if (mask) {
    mDOFade = engine::tween::Fade(static_cast<engine::Graphic*>(mask), 0.f, 0.3f)->OnComplete([self, callback] {
      if (self) self->mDOFade.reset();
      if (callback) callback();
      DialogManager::RemoveLoadingCricle();
    });
  }
  if (panel) {
    // The mask's 0.3 s fade outlasts the panel's 0.2 s, so with a mask its tween runs callback and
    // the panel's leaves it alone; otherwise callback would run twice.
    bool hasMask = mask != nullptr;
    mDOScale = engine::tween::Scale(panel->transform(), 0.f, 0.2f)
                   ->SetEase(engine::Ease::InBack)
                   ->OnComplete([self, callback, hasMask] {
                     if (self) self->mDOScale.reset();
                     if (!hasMask && callback) callback();
                     DialogManager::RemoveLoadingCricle();
                   });
  }
}

}  // namespace game
