#include "AutoEnter.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/platform/LoginDialog.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/PopComponent.hpp"

namespace mantis_app {

void AutoEnter::Update() {
  // A notice (the internal build's warning) is acknowledged as a player would.
  auto* pop = game::PopComponent::GetInstance();
  if (pop && pop->rootNode && pop->rootNode->activeInHierarchy()) {
    game::Log::Debug("auto-enter: notice acknowledged");
    pop->ButtonEvent("ok");
    return;
  }
  if (!loginPicked_) {
    auto* dialog = engine::Engine::Current().FindObjectOfType<game::LoginDialog>();
    if (dialog && dialog->mLoginRoot && dialog->mLoginRoot->activeInHierarchy()) {
      game::Log::Debug("auto-enter: guest login");
      loginPicked_ = true;
      dialog->ButtonClick("Guest");
      return;
    }
  }
  if (!entered_) {
    auto* loading = game::LoadingComponent::Instance;
    if (loading && loading->mEntryButton && loading->mEntryButton->gameObject()->activeInHierarchy()) {
      game::Log::Debug("auto-enter: enter button");
      entered_ = true;
      loading->mEntryButton->Press();
    }
  }
}

void StartAutoEnter() {
  // Unattended runs play with the tutorial off: its first step waits for a drag no one makes,
  // and the record would not be saved before that group is played.
  if (game::GameSettings* settings = game::GameSettings::Instance()) settings->GAME_GUIDE_OFF = true;
  auto* go = engine::GameObject::Create("AutoEnter");
  engine::SceneManager::DontDestroyOnLoad(go);
  go->AddComponent<AutoEnter>();
}

}  // namespace mantis_app
