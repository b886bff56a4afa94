#include "game/breeding/BreedCreatures.hpp"

namespace game {

void RegisterBreedDropTypes() {
  BattleEffectObjectData::RegisterType(BattleEffectObjectData::kGoldDrop,
                                       [] { return std::make_shared<BattleEffectGoldData>(); });
  BattleEffectObjectData::RegisterType(BattleEffectObjectData::kFoodDrop,
                                       [] { return std::make_shared<BattleEffectFoodData>(); });
}

}  // namespace game
