#include "game/core/SaveDataManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/core/Constant.hpp"

namespace game {

void SaveDataManager::Start() {
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  StartScheduler([this] { SaveGameData(); }, SaveIntervalSeconds, -1);
  MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE, this);
  MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT, this);
}

void SaveDataManager::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void SaveDataManager::SaveGameData() { MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA); }

void SaveDataManager::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
  if (route == CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE || route == CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT)
    SaveGameData();
}

}  // namespace game
