/*
 * Keeps the manager alive across scene changes and reachable through Instance, with focus and
 * permission calls leading to empty steps.
 */
#include "game/platform/LocalNotificationManager.hpp"

#include "engine/core/Scene.hpp"
#include "game/core/Log.hpp"

namespace game {

void LocalNotificationManager::Awake() {
  Instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void LocalNotificationManager::OnDestroy() {
  // Cleared only by the object it points to, so destroying an older manager leaves a newer one
  // registered.
  if (Instance == this) Instance = nullptr;
}

void LocalNotificationManager::OnApplicationFocus(bool focused) {
  if (focused) ScheduleDefaultNotification();
}

void LocalNotificationManager::RequestNotificationPermission() {
  Log::Debug("请求权限");
  StartCoroutine(RequestPermission());
}

engine::Routine LocalNotificationManager::RequestPermission() { co_return; }

}  // namespace game
