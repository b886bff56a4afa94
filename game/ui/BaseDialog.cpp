/*
 * Shows and hides a dialog's object, keeping at most one delayed hide waiting, since a new call
 * drops the old timer.
 */
#include "game/ui/BaseDialog.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void BaseDialog::CancelHide() {
  if (mHideTimer != -1) RemoveScheduler(mHideTimer);
  mHideTimer = -1;
}

void BaseDialog::SetDestroy(bool destroy) {
  isDestroy = destroy;
  CancelHide();
}

void BaseDialog::Hide(float delay) {
  CancelHide();
  if (delay <= 0) return;
  engine::Ref<BaseDialog> self(this);
  mHideTimer = StartSchedulerOnce(
      [self] {
        if (!self) return;
        // Cleared first, so a later CancelHide does not remove a timer that has already fired.
        self->mHideTimer = -1;
        if (auto* go = self->gameObject()) go->SetActive(false);
      },
      delay);
}

void BaseDialog::Show() {
  CancelHide();
  if (auto* go = gameObject()) go->SetActive(true);
}

}  // namespace game
