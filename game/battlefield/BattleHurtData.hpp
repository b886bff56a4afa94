// One hit, from whoever deals it to the unit that takes it. Shared, never copied when handed
// on: a bullet passes its one record to every target, and each receiver reduces Damage in place.
#pragma once
#include <memory>

#include "game/battlefield/BattleTypes.hpp"

namespace game {

class BattleUnitObjectData;

class BattleHurtData {
 public:
  // Not owned: the battle keeps its units alive until the next battle starts.
  std::weak_ptr<BattleUnitObjectData> mAttacker;
  float mDamage = 0;
  bool mIsCrit = false;
  game::AttackType mAttackType = game::AttackType::NONE;
  bool mPrintDamage = true;
  float mDeulBeatBackDis = 0;
  float mDeulHurtTimer = 0;

  std::shared_ptr<BattleUnitObjectData> Attacker() const { return mAttacker.lock(); }
  void Attacker(const std::shared_ptr<BattleUnitObjectData>& attacker) { mAttacker = attacker; }
  float Damage() const { return mDamage; }
  void Damage(float v) { mDamage = v; }
  bool IsCrit() const { return mIsCrit; }
  void IsCrit(bool v) { mIsCrit = v; }
  game::AttackType AttackType() const { return mAttackType; }
  void AttackType(game::AttackType v) { mAttackType = v; }
  float DeulBeatBackDis() const { return mDeulBeatBackDis; }
  void DeulBeatBackDis(float v) { mDeulBeatBackDis = v; }
  float DeulHurtTimer() const { return mDeulHurtTimer; }
  void DeulHurtTimer(float v) { mDeulHurtTimer = v; }

  // Copies attacker, damage, critical flag and attack kind; the print flag and both duel values
  // of this record stay as they are.
  void Clone(const BattleHurtData& data) {
    mAttacker = data.mAttacker;
    mDamage = data.mDamage;
    mIsCrit = data.mIsCrit;
    mAttackType = data.mAttackType;
  }
};

}  // namespace game
