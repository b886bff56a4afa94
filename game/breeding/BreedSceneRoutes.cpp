// The routes the rest of the game talks to the breeding ground through.
#include "game/breeding/BreedSceneRoutes.hpp"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/Constant.hpp"
#include "game/core/SceneObjects.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/model/Records.hpp"

namespace game {

namespace {

// The 14 routes the scene listens to, in the order it registers them.
const std::vector<std::string_view>& SceneRoutes() {
  // Built on the first call and shared afterwards. It holds views, so the constants must outlive
  // it. A new route needs an entry here and a branch in MessageCallbackHandler; with the entry
  // alone it is merely logged.
  static const std::vector<std::string_view> routes = {
      Constant::MSG_NOTIFY_REMOVE_MANTIS,      Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP,
      Constant::MSG_NOTIFY_SHOW_BREED_GUIDE_TIP, Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP,
      Constant::MSG_CLEAR_BREED_CD,            Constant::MSG_NOTIFY_ADD_HERO_MANTIS,
      Constant::MSG_NOTIFY_REMOVE_HERO_MANTIS, Constant::MSG_NOTIFY_CHANGE_HERO_MANTIS,
      Constant::MSG_NOTIFY_UPDATE_MANTIS,      Constant::MSG_NOTIFY_SUPPORTTALENT_LVUP,
      Constant::MSG_NOTIFY_POPULATION_UP_LEVEL, Constant::NOTIFY_MSG_BUILD_UP_LEVEL,
      Constant::MSG_NOTIFY_REFRESH_MANTIS_HERO_BUILD, Constant::MSG_NOTIFY_REFRESH_TOTEM};
  return routes;
}

// A route's payload of the wrong type is a sender's fault: logged, the route then does nothing.
template <class T>
const T* Payload(const std::string& route, const std::any& msg) {
  // The pointer form of any_cast returns null instead of throwing. The type must match exactly: a
  // plain int sent for an int64_t uid is refused. The result points into the message and must not
  // be kept after the call.
  const T* v = std::any_cast<T>(&msg);
  if (!v) engine::Log::Error("BreedScene: route " + route + " with a payload of the wrong type");
  return v;
}

// A hero record, sent either as the shared record or as a copy.
std::shared_ptr<MyHeroMantisInfo> HeroPayload(const std::string& route, const std::any& msg) {
  // The shared form returns the sender's own record, so later changes to it are seen on both
  // sides; the copy below is detached. A null shared pointer passes through without a log line,
  // and the caller's test stops it.
  if (const auto* p = std::any_cast<std::shared_ptr<MyHeroMantisInfo>>(&msg)) return *p;
  if (const auto* v = std::any_cast<MyHeroMantisInfo>(&msg)) return std::make_shared<MyHeroMantisInfo>(*v);
  engine::Log::Error("BreedScene: route " + route + " without a hero record");
  return nullptr;
}

}  // namespace

void BreedSceneRoutes::Listen() {
  auto& bus = MessageManager::Instance();
  for (std::string_view route : SceneRoutes()) bus.AddListener(route, this);
}

void BreedSceneRoutes::MessageCallbackHandler(const std::string& route, const std::any& msg) {
  engine::Log::Info("MessageCallbackHandler route === " + route);
  BreedManager* m = BreedManager::Instance();
  if (route == Constant::MSG_NOTIFY_REMOVE_MANTIS) {
    if (const auto* uid = Payload<int64_t>(route, msg)) m->RemoveMantisByUid(*uid);
  } else if (route == Constant::MSG_NOTIFY_UPDATE_MANTIS) {
    if (const auto* uid = Payload<int64_t>(route, msg)) m->UpdateMantisByUid(*uid);
  } else if (route == Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP) {
    // Only the moult count changes the nests; any other kind, or none, leaves them.
    const auto* type = std::any_cast<StrengthType>(&msg);
    // Read without Payload because another kind of payload is normal on this route and should not
    // be logged as an error.
    if (!type || *type != StrengthType::MoltCount) return;
    engine::Log::Info("mBreedNestComponentList.Count === " + std::to_string(mScene.mBreedNestComponentList.size()));
    // All nests are switched off first, then the leading ones back on. With 5 nests and a count of
    // 3, indices 0 to 2 come back and 3 and 4 stay off.
    for (size_t i = 0; i < mScene.mBreedNestComponentList.size(); ++i) {
      engine::Log::Info("iiii === " + std::to_string(i));
      if (BreedNestComponent* n = mScene.mBreedNestComponentList[i].get()) n->SetActive(false);
    }
    const int on = m->GetCurNestNum();
    // Bounded by the list as well as the count, so a count of 6 with 5 nests stops after index 4.
    for (int i = 0; i < on && static_cast<size_t>(i) < mScene.mBreedNestComponentList.size(); ++i)
      if (BreedNestComponent* n = mScene.mBreedNestComponentList[static_cast<size_t>(i)].get()) n->SetActive(true);
  } else if (route == Constant::NOTIFY_MSG_BUILD_UP_LEVEL) {
    mScene.mBuildings.InitSceneObject();
  } else if (route == Constant::MSG_NOTIFY_REFRESH_TOTEM) {
    mScene.mBuildings.InitTotem();
  } else if (route == Constant::MSG_NOTIFY_SHOW_BREED_GUIDE_TIP) {
    // Well above the 20 that UpdateNeedBreedTipPaint waits for, so the hint can show on its next
    // call. The sell hint has to go as well, since a visible one holds the breed hint back. A
    // mantis that cannot love may still reset the timer first.
    mScene.mPaints.mNeedPaintBreedTimer = 100;
    SetActive(mScene.mPaints.mNeedSellObject, false);
  } else if (route == Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP) {
    // Hidden at once; from then on the visible sell hint keeps UpdateNeedBreedTipPaint from
    // showing it again.
    SetActive(mScene.mPaints.mnNeedBreedObject, false);
    SetActive(mScene.mPaints.mNeedSellObject, true);
  } else if (route == Constant::MSG_CLEAR_BREED_CD) {
    // Clears the cooldown of every player mantis on the ground; objects of other camps and other
    // kinds are passed over.
    for (const auto& o : m->mBattleObjectList)
      if (o && o->mCampType == BattleObjectCampType::PLAYER)
        if (auto* mantis = dynamic_cast<BattleMantisObjectData*>(o.get())) mantis->mBreedCoolDownTimer = 0;
  } else if (route == Constant::MSG_NOTIFY_ADD_HERO_MANTIS) {
    if (auto hero = HeroPayload(route, msg)) mScene.mUnits.AddMantisHeroUnit(hero);
  } else if (route == Constant::MSG_NOTIFY_REMOVE_HERO_MANTIS) {
    if (auto hero = HeroPayload(route, msg)) m->RemoveHeroMantisByUid(hero->uid);
  } else if (route == Constant::MSG_NOTIFY_CHANGE_HERO_MANTIS) {
    if (auto hero = HeroPayload(route, msg)) {
      // The old unit must go before the new one is added: both carry the same uid, so a removal
      // afterwards could take the new unit.
      m->RemoveHeroMantisByUid(hero->uid);
      mScene.mUnits.AddMantisHeroUnit(hero);
    }
  } else if (route == Constant::MSG_NOTIFY_POPULATION_UP_LEVEL) {
    mScene.StartChangeScene();
  }
  // MSG_NOTIFY_SUPPORTTALENT_LVUP and MSG_NOTIFY_REFRESH_MANTIS_HERO_BUILD: heard, nothing to do.
}

}  // namespace game
