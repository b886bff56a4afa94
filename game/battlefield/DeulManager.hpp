// The one-to-one duel's manager: a plain process singleton bound by the duel scene, with the
// duel's own tutorial flags, summon, fight sum and camera size.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battlefield/BattleManagerBase.hpp"

namespace game {

class DeulManager : public BattleManagerBase {
 public:
  static DeulManager* Instance();
  // Tests: a fresh singleton.
  static void ResetInstance();

  // Seconds since the duel ended; Init leaves it alone.
  float mBattleOverTimer = 0;
  // The duel tutorial and what it lets the controls do; Init leaves them alone.
  bool mIsGuideStart = false;
  bool mIsGuideNeedMove = false;
  bool mIsGuideNeedAttack = false;
  bool mIsGuideNeedSkill = false;

  // Resets for a new fight and releases the models of the last one.
  void Init();
  void BattleUpdate(float time);

  using BattleManagerBase::AddBattleObjectData;
  // "EnemyId" and "Position" (clamped into the duel scene's boundaries); camp always ENEMY.
  std::shared_ptr<BattleUnitObjectData> CreateEnemyDataByConfig(const ParamMap& config) {
    return CreateEnemyDataInBoundary(config);
  }
  // The model only: the duel builds no view for it; always answers null.
  std::shared_ptr<BattleUnitObjectData> CreateEnemyUnitByConfig(const ParamMap& config) {
    CreateEnemyDataByConfig(config);
    return nullptr;
  }
  void CreateEnemyUnit() { CreateEnemyData(); }

  // Truncated toward zero.
  int32_t GetPlayerMantisFightNum() const { return static_cast<int32_t>(SumPlayerMantisFightNum()); }
  // The duel camera's size, whatever the chapter (the single-precision 1.1 x 6).
  float GetCurCameraOrthographicSize() const { return 1.1f * 6.f; }
  void UpdateMapMsg(float /*time*/) {}

  // Marks the fight as a duel and loads the duel scene with the set-up as "battleData". A build
  // without that scene logs an error and shows a tip instead; false when nothing is loaded.
  bool OpenPkScene(std::shared_ptr<BattleChapterData> battleData);
  // The duel's attack skills and every talent's skill asset.
  static std::vector<std::string> DeulPreloadList();
};

}  // namespace game
