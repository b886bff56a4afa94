#include "game/mainscreen/MainDialog.hpp"

#include "game/model/RunningManager.hpp"

namespace game {

void MainDialog::Start() {
  if (RunningManager* running = RunningManager::Instance) {
    mIsFirstEntry = running->FitstEntryGame;
    running->FitstEntryGame = false;
  }
  // Queued dialogs come out one at a time while the main screen is idle.
  StartSchedulerOnce(
      [this] {
        if (RunningManager::Instance) RunningManager::Instance->OpenDelayDialog();
        StartScheduler(
            [] {
              if (RunningManager::Instance) RunningManager::Instance->OpenDelayDialog();
            },
            1.f, -1);
      },
      0.5f);
}

}  // namespace game
