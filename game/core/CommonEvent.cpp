/*
 * Passes focus gained, focus lost and quitting on as messages through MessageManager, logging each
 * one first.
 */
#include "game/core/CommonEvent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"

namespace game {

// The object has to outlive its first scene, or later focus changes would no longer be passed on
// from here.
void CommonEvent::Start() { engine::SceneManager::DontDestroyOnLoad(gameObject()); }

void CommonEvent::OnApplicationFocus(bool focused) {
  if (focused) OnGameShow();
  else OnGameHide();
}

void CommonEvent::OnGameShow() {
  Log::Debug("游戏进入前台");
  MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
}

void CommonEvent::OnGameHide() {
  Log::Debug("游戏进入后台");
  MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE);
}

void CommonEvent::OnGameQuit() {
  Log::Debug("游戏进入后台");
  MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT);
}

}  // namespace game
