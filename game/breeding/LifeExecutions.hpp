// The timed life actions of a breeding-ground mantis. Each BattleUpdate handles one state;
// states 0 and 2 last a frame, timed states move on in the first frame the timer reaches its
// limit; 4 is terminal.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.hpp"
#include "game/battlefield/BattleExecution.hpp"

namespace game {

class BattleMantisObjectData;
class BattleEffectFoodData;

class BreedLifeExecution : public BattleExecution {
 public:
  void Init() override;

 protected:
  BattleMantisObjectData* Mantis() const { return mBattleMantisObjectData.lock().get(); }
  // Adds dt and answers true (timer back to 0) once the limit is reached.
  static bool Tick(float& timer, float dt, float limit);
  std::weak_ptr<BattleMantisObjectData> mBattleMantisObjectData;
};

class CreateGoldExecution : public BreedLifeExecution {
 public:
  float mCreateGoldTimer = 0;
  int mCreateGoldState = 0;
  void Init() override;
  void BattleUpdate(float dt) override;
};

class EatExecution : public BreedLifeExecution {
 public:
  float mFoodTimer = 0;
  int mFoodState = 0;
  std::weak_ptr<BattleEffectFoodData> mTargetBattleEffectFoodData;
  void Init() override;
  void BattleUpdate(float dt) override;
  void FinishGoToFood() { mFoodState = 2; }
};

class FunExecution : public BreedLifeExecution {
 public:
  float mFunTimer = 0;
  int mFunState = 0;
  engine::Vec3 mTargetPos{0, 0, 0};
  std::string mAction;
  float mWaitTimer = 0;
  void Init() override;
  void BattleUpdate(float dt) override;
  void FinishGoToTarget() { mFunState = 2; }
};

class LoveExecution : public BreedLifeExecution {
 public:
  float mLoveTimer = 0;
  int mLoveState = 0;
  std::weak_ptr<BattleMantisObjectData> mFiriend;
  bool mIsMother = false;
  bool mIsNeedMove = false;
  void Init() override;
  void BattleUpdate(float dt) override;
  void FinishGoToFood() { mLoveState = 2; }
};

class BreedExecution : public BreedLifeExecution {
 public:
  float mBreedTimer = 0;
  int mBreedState = 0;
  int mCurBreedIndex = -1;
  std::weak_ptr<BattleMantisObjectData> mFather;
  void Init() override;
  void BattleUpdate(float dt) override;
};

// Declared with the others; nothing starts it.
class HungerExecution : public BreedLifeExecution {
 public:
  float mHungerTimer = 0;
  int mHungerState = 0;
  void Init() override;
  void BattleUpdate(float dt) override;
};

}  // namespace game
