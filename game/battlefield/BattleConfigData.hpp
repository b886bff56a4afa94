// The battle scene's tuning values and the templates its pool is filled with before a battle.
// Published as Instance when it wakes; nothing clears it when the scene ends.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game {

class BattleConfigData : public CustomBehaviour {
 public:
  static constexpr float kDefaultLineAttackMoveSpeed = 40;
  static inline BattleConfigData* Instance = nullptr;

  float mLineAttackSameEnemyNeedDis = 2.5f;
  float mLineDisAdditionBaseDis = 5;
  int mComposeTreasureNeedNum = 3;
  int mCanDrawLineMaxDis = 30;
  float mAutoFightAdditionalConsumeMp = 1.2f;
  float mAutoFightSafePosRange = 3;
  float mAutoFightSafePosProbability = 0.3f;
  int mRefreshTreasureNeedMoney = 10;
  float mTurretBasePosX = 0;
  float mTurretBasePosY = 0;
  float mTurretBaseIntervalX = 0.5f;
  float mTurretBaseIntervalY = 0.5f;
  float mLineAttackMoveSpeed = kDefaultLineAttackMoveSpeed;
  float mLineAttackStaticTime = 0.2f;
  int mTalentClassNum = 4;
  int mDefaultPickUpRange = 2;
  std::vector<std::shared_ptr<engine::Template>> mPrefabObjectList;
  std::vector<int> mPrefabNumList1;
  std::vector<std::string> mPrefabStringList;
  std::vector<int> mPrefabNumList2;
  float mUseAceDisMinDis = 0;
  float mUseAceDisMaxDis = 0;
  int mFreeRefreshTalentNum = 1;

  void Awake() override { Instance = this; }
};

}  // namespace game
