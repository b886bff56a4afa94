/*
 * Each frame compares whether drawing should be off with the state last requested, and acts only
 * when the two differ. Showing takes effect at once, while hiding waits on a scheduler. During
 * that wait mIsHided is already true although everything is still drawn, which keeps the next
 * frames from scheduling the same hide again.
 */
#include "game/ui/HideRender.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Renderer.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

void HideRender::Update() {
  CustomBehaviour::Update();
  CheckHideState();
}

void HideRender::CheckHideState() {
  bool wanted = (mIsHideWhenTabDialog && mIsTabDialogShow) || DialogManager::IsExistFullSceenDialog();
  if (wanted != mIsHided) UpdateHideRender(wanted);
}

void HideRender::UpdateHideRender(bool isHide) {
  mIsHided = isHide;
  // Any waiting hide is cancelled first: a dialog closed after 0.3 s would otherwise still have
  // its renderers switched off at 0.5 s.
  if (mDelayChangeScheduler != -1) RemoveScheduler(mDelayChangeScheduler);
  mDelayChangeScheduler = -1;
  if (!isHide) {
    SetRender(false);
    return;
  }
  engine::Ref<HideRender> self(this);
  mDelayChangeScheduler = StartSchedulerOnce(
      [self] {
        if (!self) return;
        self->mDelayChangeScheduler = -1;
        self->SetRender(true);
      },
      0.5f);
}

void HideRender::SetRender(bool isHide) {
  engine::GameObject* go = gameObject();
  if (!go) return;
  for (auto* g : go->GetComponentsInChildren<engine::Image>(true)) g->set_enabled(!isHide);
  for (auto* t : go->GetComponentsInChildren<engine::Text>(true)) t->set_enabled(!isHide);
  for (auto* s : go->GetComponentsInChildren<engine::SpriteRenderer>(false)) s->set_enabled(!isHide);
  for (auto* m : go->GetComponentsInChildren<engine::MeshRenderer>(true)) m->set_enabled(!isHide);
}

}  // namespace game
