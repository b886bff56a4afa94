#include "game/combat/CombatRegistry.hpp"

#include "engine/assets/Registry.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"
#include "game/combat/BattleContext.hpp"
#include "game/combat/UnitViewBase.hpp"

namespace game {

void RegisterCombatTypes() {
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  done = true;
  RegisterBattlefieldTypes();
  ComponentRegistry::Register<RZ::Combat::BattleContext>("BattleContext")
      .Field("mIsAIEnable", &RZ::Combat::BattleContext::mIsAIEnable)
      .Field("mTimeScale", &RZ::Combat::BattleContext::mTimeScale);
  ComponentRegistry::Register<RZ::Combat::NavMeshAgent>("NavMeshAgent")
      .Field("radius", &RZ::Combat::NavMeshAgent::radius);
}

}  // namespace game
