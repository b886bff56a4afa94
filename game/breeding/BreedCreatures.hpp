// The side creatures and drops of the breeding ground, in the least form the mantis life needs:
// the coin and food drops, the snail, the butterfly, the intruder and the defender.
#pragma once
#include <cstdint>

#include "game/battlefield/BattleEffectDrops.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"

namespace game {

// A drop of the ground; box state 2 means it has landed.
// Their flight and pick-up come with the drops' own behaviour; until then they stand still.
class BattleEffectBreedDropData : public BattleEffectDropData {
 public:
  void BattleUpdate(float /*time*/) override {}
  void UpdateAI(float /*time*/) override {}
};

class BattleEffectGoldData : public BattleEffectBreedDropData {
 public:
  BattleEffectGoldData() { mEffectType = kGoldDrop; }
};

class BattleEffectFoodData : public BattleEffectBreedDropData {
 public:
  BattleEffectFoodData() { mEffectType = kFoodDrop; }
};

// The creatures share the ground's unit shape; their movement comes with their own behaviour.
class BattleBreedCreatureData : public BattleUnitObjectData {
 public:
  void BattleUpdate(float /*time*/) override {}
};

class BattleGolderObjectData : public BattleBreedCreatureData {};
class BattleButterflyObjectData : public BattleBreedCreatureData {};
class BattleIntruderObjectData : public BattleBreedCreatureData {};
class BattleDefenderObjectData : public BattleBreedCreatureData {};

// Installs the coin (4) and food (5) models into the effect factory.
void RegisterBreedDropTypes();

}  // namespace game
