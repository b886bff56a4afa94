// The automatic one-to-one PK fight's manager: a plain process singleton bound by the PK scene,
// with the PK fight's own summon, fight sum and camera size.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battlefield/BattleManagerBase.hpp"

namespace game {

class PkManager : public BattleManagerBase {
 public:
  static PkManager* Instance();
  // Tests: a fresh singleton.
  static void ResetInstance();

  // Seconds since the fight ended.
  float mBattleOverTimer = 0;

  // Resets for a new fight (automatic fighting off) and releases the models of the last one.
  void Init();
  void BattleUpdate(float time);

  using BattleManagerBase::AddBattleObjectData;
  // "EnemyId" and "Position" (clamped into the PK scene's boundaries); camp always ENEMY.
  std::shared_ptr<BattleUnitObjectData> CreateEnemyDataByConfig(const ParamMap& config) {
    return CreateEnemyDataInBoundary(config);
  }
  // The model, handed to the PK scene's view builder (which builds nothing); always null.
  std::shared_ptr<BattleUnitObjectData> CreateEnemyUnitByConfig(const ParamMap& config);
  void CreateEnemyUnit();
  using BattleManagerBase::InitBattleHeroData;
  using BattleManagerBase::BattleProcessUpdate;
  using BattleManagerBase::StartNextWave;
  using BattleManagerBase::GetNearestEnemyDis;

  // Truncated toward zero.
  int32_t GetPlayerMantisFightNum() const { return static_cast<int32_t>(SumPlayerMantisFightNum()); }
  float GetCurCameraOrthographicSize() const { return 9; }
  void UpdateMapMsg(float /*time*/) {}

  // The PK scene's only entry: marks the fight as a PK and loads the scene with the set-up as
  // "battleData". A build without that scene logs an error and shows a tip; false when nothing
  // is loaded.
  bool OpenPkScene(std::shared_ptr<BattleChapterData> battleData);
  // The base attacks and every talent's skill asset.
  static std::vector<std::string> PkPreloadList();
};

}  // namespace game
