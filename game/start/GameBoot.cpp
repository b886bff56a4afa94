/*
 * Registers the game's scenes with the engine and builds the boot scene. BootGame first registers
 * the component types, the scene builders and the start hook, then boots the engine in the scene
 * asked for. When the start scene is built, its types, hooks and seams go in first, then the UI
 * root and the long-lived managers, and last the StartScene controller, which can therefore count
 * on the rest being there. StartUpError reads the error back from that controller.
 */
#include "game/start/GameBoot.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/StartUpPhases.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/CommonEvent.hpp"
#include "game/core/Constant.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/core/SaveDataManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"
#include "game/modes/CatchScene.hpp"
#include "game/breeding/BreedDialogs.hpp"
#include "game/breeding/BreedTypes.hpp"
#include "game/collection/NewGetMantisDialog.hpp"
#include "game/heroes/HeroDialogs.hpp"
#include "game/mainscreen/MainTask.hpp"
#include "game/mainscreen/ShopDialog.hpp"
#include "game/mainscreen/GmTools.hpp"
#include "game/mainscreen/GuideTypes.hpp"
#include "game/mainscreen/BattlePassDialog.hpp"
#include "game/mainscreen/SevenDayTaskDialog.hpp"
#include "game/mainscreen/SignInDialog.hpp"
#include "game/mainscreen/ThreeBowlDialog.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/RecordCheck.hpp"
#include "game/modes/DuelScene.hpp"
#include "game/modes/ModesTypes.hpp"
#include "game/modes/PkScene.hpp"
#include "game/platform/LocalNotificationManager.hpp"
#include "game/platform/LoginDialog.hpp"
#include "game/platform/NetConfigManager.hpp"
#include "game/platform/NetManager.hpp"
#include "game/platform/PlatformSeams.hpp"
#include "game/platform/PlatformTypes.hpp"
#include "game/platform/RemoteDataManager.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/start/MainScene.hpp"
#include "game/start/StandInSeams.hpp"
#include "game/start/StartScene.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/ui/UiRoot.hpp"
#include "game/ui/UiTypes.hpp"
#include "game/widgets/WidgetSeams.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

namespace {

// One object per long-lived manager, kept for the whole run.
template <class T>
T* Manager(const char* name) {
  // Marked to survive scene loads before the component is added, so the manager sits on a lasting
  // object from its first moment. Each call creates a new object, with no look-up of an earlier
  // one, so building the start scene twice would make a second set.
  auto* go = engine::GameObject::Create(name);
  engine::SceneManager::DontDestroyOnLoad(go);
  return go->AddComponent<T>();
}

}  // namespace

// A component type that a template names must be registered before the template is instantiated,
// so a new screen's registration belongs in this list. It runs both from RegisterGameScenes and
// from BuildStartScene, so whatever is added must bear being repeated.
void RegisterStartTypes() {
  RegisterUiTypes();
  RegisterPlatformTypes();
  RegisterWidgetTypes();
  RegisterBattlefieldTypes();
  RegisterBattleTypes();
  RegisterBreedTypes();
  RegisterBreedDialogTypes();
  RegisterMainTaskTypes();
  RegisterCollectionTypes();
  RegisterGuideTypes();
  RegisterHeroTypes();
  RegisterModesTypes();
  RegisterShopTypes();
  RegisterGmTypes();
  RegisterLoginDialogType();
  RegisterSignInTypes();
  RegisterSevenDayTypes();
  RegisterThreeBowlTypes();
  RegisterBattlePassTypes();
}

void BuildStartScene(engine::Scene&) {
  // Taken before any work, so the "templates" phase reported at the end covers the whole build,
  // managers included.
  const int64_t started = engine::StartUpPhases::NowMs();
  RegisterStartTypes();
  InstallCoreDialogHooks();
  InstallWorldPointerHook();
  InstallPlatformSeams();
  InstallStandInSeams();
  InstallWidgetSeams();
  UiRoot::Create(true);
  Manager<ResourceManager>("ResourceManager");
  Manager<SceneHelper>("SceneHelper");
  Manager<SaveDataManager>("SaveDataManager");
  Manager<CommonEvent>("CommonEvent");
  Manager<WorldTimeManager>("WorldTimeManager");
  Manager<AudioManager>("AudioManager");
  Manager<RunningManager>("RunningManager");
  Manager<NetManager>("NetManager");
  Manager<SDKManager>("SDKManager");
  Manager<RemoteDataManager>("RemoteDataManager");
  Manager<NetConfigManager>("NetConfigManager");
  Manager<LocalNotificationManager>("LocalNotificationManager");
  // Not marked to survive scene loads, unlike the managers above.
  engine::GameObject::Create("StartScene")->AddComponent<StartScene>();
  engine::StartUpPhases::Done("templates", started);
}

void RegisterGameScenes(engine::Engine& engine) {
  // Before the first read of the save: a damaged player record must not load as a fresh one.
  InstallRecordCheck();
  RegisterStartTypes();
  // Scenes are registered under the names in Constant; a load by name finds its builder only if
  // both sides use the same constant.
  engine::SceneManager::RegisterScene(std::string(Constant::StartScene), BuildStartScene);
  engine::SceneManager::RegisterScene(std::string(Constant::MainScene), BuildMainScene);
  engine::SceneManager::RegisterScene(std::string(Constant::BattleScene), BuildBattleScene);
  engine::SceneManager::RegisterScene(std::string(Constant::DeulScene), BuildDeulScene);
  engine::SceneManager::RegisterScene(std::string(Constant::PkScene), BuildPkScene);
  engine::SceneManager::RegisterScene(std::string(Constant::CatchScene), BuildCatchScene);
  engine.AddStartHook(&StartScene::Initialize);
}

void BootGame(engine::Engine& engine, const std::string& firstScene) {
  // Must come before Boot, which is given the first scene by name only and needs its builder
  // registered.
  RegisterGameScenes(engine);
  engine.Boot(firstScene);
}

// Also empty while no StartScene controller exists, so an empty result alone does not show that
// start-up has finished.
std::string StartUpError() { return StartScene::Instance ? StartScene::Instance->mStartError : std::string(); }

}  // namespace game
