// Switches drawing off for the scene parts behind the dialogs while a full-screen dialog is
// registered (after 0.5 s, so a dialog closed quickly never darkens them), and on again at once.
#pragma once
#include <cstdint>

#include "game/core/CustomBehaviour.hpp"

namespace game {

class HideRender : public CustomBehaviour {
 public:
  bool mIsHideWhenDialogOverall = true;
  bool mIsHideWhenTabDialog = true;
  bool mIsHided = false;
  int64_t mDelayChangeScheduler = -1;
  bool mIsTabDialogShow = false;

  void Update() override;
  void CheckHideState();
  void UpdateHideRender(bool isHide);
  // Images, texts and mesh renderers of the whole subtree; sprite renderers on active objects.
  void SetRender(bool isHide);
};

}  // namespace game
