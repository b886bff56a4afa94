#include "game/battlefield/BattlefieldTypes.hpp"

#include "engine/assets/Registry.hpp"
#include "game/battlefield/BattleConfigData.hpp"
#include "engine/ui/Widgets.hpp"
#include "engine/world/Renderer.hpp"
#include "game/battlefield/BattlePosition.hpp"
#include "game/battlefield/SkillConfigBase.hpp"

namespace game {

void RegisterBattlefieldTypes() {
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSkillDataTypes();
  ComponentRegistry::Register<BattleConfigData>("BattleConfigData")
      .Field("mLineAttackSameEnemyNeedDis", &BattleConfigData::mLineAttackSameEnemyNeedDis)
      .Field("mLineDisAdditionBaseDis", &BattleConfigData::mLineDisAdditionBaseDis)
      .Field("mComposeTreasureNeedNum", &BattleConfigData::mComposeTreasureNeedNum)
      .Field("mCanDrawLineMaxDis", &BattleConfigData::mCanDrawLineMaxDis)
      .Field("mAutoFightAdditionalConsumeMp", &BattleConfigData::mAutoFightAdditionalConsumeMp)
      .Field("mAutoFightSafePosRange", &BattleConfigData::mAutoFightSafePosRange)
      .Field("mAutoFightSafePosProbability", &BattleConfigData::mAutoFightSafePosProbability)
      .Field("mRefreshTreasureNeedMoney", &BattleConfigData::mRefreshTreasureNeedMoney)
      .Field("mTurretBasePosX", &BattleConfigData::mTurretBasePosX)
      .Field("mTurretBasePosY", &BattleConfigData::mTurretBasePosY)
      .Field("mTurretBaseIntervalX", &BattleConfigData::mTurretBaseIntervalX)
      .Field("mTurretBaseIntervalY", &BattleConfigData::mTurretBaseIntervalY)
      .Field("mLineAttackMoveSpeed", &BattleConfigData::mLineAttackMoveSpeed)
      .Field("mLineAttackStaticTime", &BattleConfigData::mLineAttackStaticTime)
      .Field("mTalentClassNum", &BattleConfigData::mTalentClassNum)
      .Field("mDefaultPickUpRange", &BattleConfigData::mDefaultPickUpRange)
      .Field("mPrefabObjectList", &BattleConfigData::mPrefabObjectList)
      .Field("mPrefabNumList1", &BattleConfigData::mPrefabNumList1)
      .Field("mPrefabStringList", &BattleConfigData::mPrefabStringList)
      .Field("mPrefabNumList2", &BattleConfigData::mPrefabNumList2)
      .Field("mUseAceDisMinDis", &BattleConfigData::mUseAceDisMinDis)
      .Field("mUseAceDisMaxDis", &BattleConfigData::mUseAceDisMaxDis)
      .Field("mFreeRefreshTalentNum", &BattleConfigData::mFreeRefreshTalentNum);
  ComponentRegistry::Register<BattlePositionComponent>("BattlePositionComponent")
      .Field("mPosX", &BattlePositionComponent::mPosX)
      .Field("mPosY", &BattlePositionComponent::mPosY)
      .Field("mSpriteRenderer", &BattlePositionComponent::mSpriteRenderer)
      .Field("mEditObject", &BattlePositionComponent::mEditObject)
      .Field("mInputField", &BattlePositionComponent::mInputField);
  ComponentRegistry::Register<BattlePositionControllComponent>("BattlePositionControllComponent")
      .Field("mCanControll", &BattlePositionControllComponent::mCanControll)
      .Field("mIsFighting", &BattlePositionControllComponent::mIsFighting);
}

}  // namespace game
