// The routes the rest of the game talks to the breeding ground through.
#include <cstdint>
#include <memory>

#include "engine/core/Log.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/model/Records.hpp"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* go = o.get()) go->SetActive(on);
}

// A route's payload of the wrong type is a sender's fault: logged, the route then does nothing.
template <class T>
const T* Payload(const std::string& route, const std::any& msg) {
  const T* v = std::any_cast<T>(&msg);
  if (!v) engine::Log::Error("BreedScene: route " + route + " with a payload of the wrong type");
  return v;
}

// A hero record, sent either as the shared record or as a copy.
std::shared_ptr<MyHeroMantisInfo> HeroPayload(const std::string& route, const std::any& msg) {
  if (const auto* p = std::any_cast<std::shared_ptr<MyHeroMantisInfo>>(&msg)) return *p;
  if (const auto* v = std::any_cast<MyHeroMantisInfo>(&msg)) return std::make_shared<MyHeroMantisInfo>(*v);
  engine::Log::Error("BreedScene: route " + route + " without a hero record");
  return nullptr;
}

}  // namespace

void BreedScene::MessageCallbackHandler(const std::string& route, const std::any& msg) {
  engine::Log::Info("MessageCallbackHandler route === " + route);
  BreedManager* m = BreedManager::Instance();
  if (route == Constant::MSG_NOTIFY_REMOVE_MANTIS) {
    if (const auto* uid = Payload<int64_t>(route, msg)) m->RemoveMantisByUid(*uid);
  } else if (route == Constant::MSG_NOTIFY_UPDATE_MANTIS) {
    if (const auto* uid = Payload<int64_t>(route, msg)) m->UpdateMantisByUid(*uid);
  } else if (route == Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP) {
    // Only the moult count changes the nests; any other kind, or none, leaves them.
    const auto* type = std::any_cast<StrengthType>(&msg);
    if (!type || *type != StrengthType::MoltCount) return;
    engine::Log::Info("mBreedNestComponentList.Count === " + std::to_string(mBreedNestComponentList.size()));
    for (size_t i = 0; i < mBreedNestComponentList.size(); ++i) {
      engine::Log::Info("iiii === " + std::to_string(i));
      if (BreedNestComponent* n = mBreedNestComponentList[i].get()) n->SetActive(false);
    }
    const int on = m->GetCurNestNum();
    for (int i = 0; i < on && static_cast<size_t>(i) < mBreedNestComponentList.size(); ++i)
      if (BreedNestComponent* n = mBreedNestComponentList[static_cast<size_t>(i)].get()) n->SetActive(true);
  } else if (route == Constant::NOTIFY_MSG_BUILD_UP_LEVEL) {
    InitSceneObject();
  } else if (route == Constant::MSG_NOTIFY_REFRESH_TOTEM) {
    InitTotem();
  } else if (route == Constant::MSG_NOTIFY_SHOW_BREED_GUIDE_TIP) {
    mNeedPaintBreedTimer = 100;
    Show(mNeedSellObject, false);
  } else if (route == Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP) {
    Show(mnNeedBreedObject, false);
    Show(mNeedSellObject, true);
  } else if (route == Constant::MSG_CLEAR_BREED_CD) {
    for (const auto& o : m->mBattleObjectList)
      if (o && o->mCampType == BattleObjectCampType::PLAYER)
        if (auto* mantis = dynamic_cast<BattleMantisObjectData*>(o.get())) mantis->mBreedCoolDownTimer = 0;
  } else if (route == Constant::MSG_NOTIFY_ADD_HERO_MANTIS) {
    if (auto hero = HeroPayload(route, msg)) AddMantisHeroUnit(hero);
  } else if (route == Constant::MSG_NOTIFY_REMOVE_HERO_MANTIS) {
    if (auto hero = HeroPayload(route, msg)) m->RemoveHeroMantisByUid(hero->uid);
  } else if (route == Constant::MSG_NOTIFY_CHANGE_HERO_MANTIS) {
    if (auto hero = HeroPayload(route, msg)) {
      m->RemoveHeroMantisByUid(hero->uid);
      AddMantisHeroUnit(hero);
    }
  } else if (route == Constant::MSG_NOTIFY_POPULATION_UP_LEVEL) {
    StartChangeScene();
  }
  // MSG_NOTIFY_SUPPORTTALENT_LVUP and MSG_NOTIFY_REFRESH_MANTIS_HERO_BUILD: heard, nothing to do.
}

}  // namespace game
