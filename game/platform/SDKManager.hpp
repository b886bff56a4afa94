// The platform SDK facade, as far as start-up and the player model reach into it: the cloud
// save restore and the event sink. Without a logged-in user there is no cloud save to restore.
#pragma once
#include <string>

#include "engine/routine/Routine.hpp"
#include "game/core/ParamMap.hpp"

namespace game {

class SDKManager {
 public:
  static inline SDKManager* Instance = nullptr;

  // The logged-in user's id; empty without a login.
  std::string mUserId;

  // Requests the user's cloud save, then stores the user id and lets the player model load.
  engine::Routine ExecRequestGameData();
  // The game's own named events are built but not sent.
  void ReportEvent(const std::string&, const ParamMap&) {}
  void OnGameLevelStart(const std::string&) {}
  void OnGameLevelFinished(const std::string&, int64_t) {}
  void OnGuideFinisEvent(int) {}
};

}  // namespace game
