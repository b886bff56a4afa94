// Local notifications: the operations exist but schedule nothing on this build.
#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game {

class LocalNotificationManager : public CustomBehaviour {
 public:
  static inline LocalNotificationManager* Instance = nullptr;
  static inline std::vector<std::string> Texts = {"喵喵喵"};

  void Awake() override;
  void OnDestroy() override;
  // Back from the background: the default notification is scheduled again.
  void OnApplicationFocus(bool focused) override;

  bool IsHasPermission() const { return false; }
  bool IsRequestedPermission() const { return true; }
  bool IsHasScheduled() const { return false; }
  void ScheduleDailyNotification(const std::string&, const std::string&, int, int) {}
  void ScheduleDefaultNotification() {}
  void ClearAllNotification() {}
  void RequestNotificationPermission();

 private:
  engine::Routine RequestPermission();
};

}  // namespace game
