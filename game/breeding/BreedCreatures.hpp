// The side creatures and drops of the breeding ground: the coin and food drops, the snail, the
// butterfly, the intruder and the defender.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/battlefield/BattleEffectDrops.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"

namespace game {

// A drop of the ground. States: 1 flying to its landing point, 2 landed, 3 claimed or vanishing
// (coins), 4 to be removed, 5 removed.
class BattleEffectBreedDropData : public BattleEffectDropData {
 public:
  int32_t mGetNum = 0;
  float checkTime = 0;

  void Init() override;
  // The plain effect step (appear delay, then UpdateAI), without the battle drops' extra pass.
  void BattleUpdate(float time) override { BattleEffectObjectData::BattleUpdate(time); }

 protected:
  // One frame of the flight; lands on the target's x and y (timer 0, state 2) when in reach.
  void StepFlight(float dt);
  // State 4: inactive, view asked to go, state 5.
  void Remove();
};

// What a coin's view plays; the coin's tap component implements it.
class BreedGoldAnimation {
 public:
  virtual ~BreedGoldAnimation() = default;
  virtual void PlayOnce(const std::string& name) = 0;
};

class BattleEffectGoldData : public BattleEffectBreedDropData {
 public:
  static constexpr float kDisappearTime = 10;

  bool mIsPick = false;  // paid or vanished: nothing pays twice
  int64_t mGoldNum = 0;
  float mDisappearTimer = 0;
  bool mIsWoNiuPIcking = false;  // chosen by the snail; stops the vanish count for good
  std::weak_ptr<BreedGoldAnimation> mBreedGoldComponent;

  BattleEffectGoldData() {
    mEffectType = kGoldDrop;
    mFlySpeed = 5;
  }
  // Lands near the start (within 1 on x and y), or on (px, py) unless that is (-1, -1).
  void StartAnim(float px = -1, float py = -1);
  void Pick();
  void UpdateAI(float dt) override;

 private:
  void PlayAnim(const std::string& name);
};

class BattleEffectFoodData : public BattleEffectBreedDropData {
 public:
  bool mIsEat = false;

  BattleEffectFoodData() { mEffectType = kFoodDrop; }
  void StartAnim();
  void UpdateAI(float dt) override;
};

// The side creatures' life on top of the walker: saunters with rests and the controlled flag.
class BattleBreedCreatureData : public BreedWalker {
 public:
  void BattleUpdate(float dt) override;
  void UpdateAI(float /*dt*/) override {}

  void StartSaunter();
  void FinishSaunter();
  void StartControlled();
  void EndControlled();
  bool CanControlled() const { return mCurMantisActionType != MantisActionType::Breed; }

 protected:
  // The rectangle a saunter picks its point in.
  virtual BreedArea SaunterRect() const;
  // The rest after a saunter.
  virtual float SaunterRest() const;
  // The movement of the current state; false when the creature is controlled (thinking stops).
  bool StepMovement(float dt);
  // Nothing to do: the rest counts down, then a saunter starts.
  void RestOrSaunter(float dt);
  bool CannotThink() const { return mIsStatic || mIsDead || mIsGuide || mIsHide; }
  void ShowRage(bool on);
  using BreedWalker::SetLineMove;
  // One line move to point that ends in finish while the creature lives.
  void SetLineMove(engine::Vec3 point, void (BattleBreedCreatureData::*finish)());
};

class BattleGolderObjectData : public BattleBreedCreatureData {
 public:
  int mCurBreedIndexId = -1;
  float mHungryValue = 0;
  std::shared_ptr<BattleEffectGoldData> mTarBattleEffectGoldData;
  float mGetGoldTimer = 0;

  void Init() override;
  float GetMoveSpeed() override { return 4; }
  void UpdateAI(float dt) override;
  bool IsHaveTargetGold() const;
  // Seconds of picking for a coin of goldNum.
  float GetNeedUseTime(int64_t goldNum) const;

 private:
  void ShowPickBar(bool on, float fill);
};

class BattleButterflyObjectData : public BattleBreedCreatureData {
 public:
  float mRewardTimer = 0;
  bool mIsWait = true;      // resting on the perch, ready to pay
  bool mIsNeedWait = false;  // flying back to the perch after paying

  void Init() override;
  float GetMoveSpeed() override { return 1; }
  void UpdateAI(float dt) override;
  // Pays once while it waits on the perch and the saved cooldown is over.
  void GetReward();
  void StartReturn();
  void FinishReturn();

 protected:
  BreedArea SaunterRect() const override;
  float SaunterRest() const override { return 0; }
  void SetLineMoveFlags() override;
};

class BattleIntruderObjectData : public BattleBreedCreatureData {
 public:
  int mCurBreedIndexId = -1;
  float mHungryValue = 0;
  float mAttackTimer = 10;
  float mAttackCd = 10;

  float GetMoveSpeed() override { return 1; }
  void UpdateAI(float dt) override;
  void Dead() override;
  bool CanAttack() const { return mAttackTimer == 0; }
};

class BattleDefenderObjectData : public BattleBreedCreatureData {
 public:
  int mCurBreedIndexId = -1;
  float mHungryValue = 0;
  float mAttackTimer = 0;
  float mAttackCd = 2;

  float GetMoveSpeed() override { return 4; }
  void UpdateAI(float dt) override;
};

// Installs the coin (4) and food (5) models into the effect factory.
void RegisterBreedDropTypes();

}  // namespace game
