// The temple dialogs' panel: it slides from its start mark to its rest mark on opening, and back
// before the dialog goes. Without its marks a closing dialog goes at once.
#pragma once
#include "engine/anim/Ease.hpp"
#include "engine/anim/Shortcuts.hpp"
#include "engine/core/Transform.hpp"
#include "game/ui/DialogManager.hpp"

namespace game::heroes {

inline void SlidePanel(BaseDialog* dialog, engine::SequencePtr& sequence, engine::Transform* panel,
                       engine::Transform* from, engine::Transform* to, bool open, float seconds) {
  if (sequence) sequence->Kill();
  sequence.reset();
  if (!panel || !from || !to) {
    if (!open) DialogManager::DestroyDialog(dialog);
    return;
  }
  if (open) panel->SetPosition(from->position());
  sequence = engine::Tweens::Sequence(dialog);
  sequence->Append(engine::tween::Move(panel, open ? to->position() : from->position(), seconds)
                       ->SetEase(open ? engine::Ease::OutCirc : engine::Ease::InCirc));
  if (!open) {
    engine::Ref<BaseDialog> self(dialog);
    sequence->AppendCallback([self] {
      if (BaseDialog* d = self.get()) DialogManager::DestroyDialog(d);
    });
  }
}

}  // namespace game::heroes
