// The model side of every chapter-type battle: a plain process singleton that the battle scene
// binds, resets with Init and steps once per frame with battle time. Besides what every mode's
// manager holds, it keeps the boss fields, the support unit and the battle-only queries.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battlefield/BattleManagerBase.hpp"
#include "game/staticdata/TableText.hpp"

namespace game {

class BattleManager : public BattleManagerBase {
 public:
  static BattleManager* Instance();
  // Tests: a fresh singleton.
  static void ResetInstance();

  // Kept by Init, but only as long as the battle that made them keeps its models.
  std::weak_ptr<BattleUnitObjectData> mBossData;
  bool mIsHaveBoss = false;
  int64_t mBossDamage = 0;
  float mBossTimer = 120;
  int32_t mBossState = 0;
  std::weak_ptr<BattleUnitObjectData> mBattlePlayerSupportUnitData;
  // Nothing writes it after construction; the scene's support-position query returns it.
  engine::Vec3 mSupportUnitPos{0, 0, 0};
  // Set by the battle scene while it places the player's units; sizes the support unit.
  float mPlayerAverageHp = 0;
  float mPlayerAverageAtk = 0;
  bool mIsGuideNeedSupportSkill = false;

  // Resets for a new battle and releases the models of the last one.
  void Init();
  void BattleUpdate(float time);

  using BattleManagerBase::AddBattleObjectData;
  // The player's support unit: of kind EFFECT, so no unit query, end test or grid mark sees it.
  std::shared_ptr<BattleUnitObjectData> CreateSupportData();
  // A summoned unit from "Creater" (the summoner), "EnemyId" and "Position" (a Vec3); null,
  // with an error logged, when an entry or the Enemy row is missing. Without a "Creater" entry
  // (a wave spawn) the unit is an enemy with its Enemy row's statistics on cell (0, 0).
  std::shared_ptr<BattleUnitObjectData> CreateEnemyDataByConfig(const ParamMap& config);
  // The same, then its view through the scene; always answers null.
  std::shared_ptr<BattleUnitObjectData> CreateEnemyUnitByConfig(const ParamMap& config);
  void CreateEnemyUnit();
  using BattleManagerBase::InitBattleHeroData;
  using BattleManagerBase::BattleProcessUpdate;
  using BattleManagerBase::StartNextWave;

  using BattleManagerBase::GetNearestEnemyDis;
  using BattleManagerBase::SetAllUnitTypePaint;
  float GetPlayerMantisFightNum() const { return SumPlayerMantisFightNum(); }
  float GetCurCameraOrthographicSize() const;
  // The first active player cell no lineup entry holds, rows y 0..3 and in each x 0..5;
  // (-1, -1) when every cell is taken or no scene is bound.
  engine::Vec2 GetFreeFormationPos() const;
  // The world position of the last active cell of the unit's camp closer than 1 unit to it, or
  // (-1, -1, 0); the base form answers that cell's column and row.
  engine::Vec3 GetFormationPos(const BattleUnitObjectData& unit) const;
  engine::Vec3 GetFormationBasePos(const BattleUnitObjectData& unit) const;

  // Starts a chapter-type battle: clears the duel and PK flags, preloads the skill assets and
  // loads the battle scene with "battleData". False when a scene switch is already under way.
  static bool OpenBattleScene(std::shared_ptr<BattleChapterData> battleData);
  // The skill assets, the unit template and every talent's skill asset, in loading order.
  static std::vector<std::string> BattlePreloadList();

  // Boss-dungeon damage mode: reward stages are running sums of the Dungeon row's RewardStage.
  // A missing row or an empty list counts as no stages (a data error, logged once per battle):
  // the maximum state then holds at once and the maximum is 0.
  bool IsDamageMode() const;
  int32_t GetCurDamageState() const;
  bool IsMaxDamageState() const;
  int64_t GetMaxDamageNum() const;
  int64_t GetCurDamageNum() const;

  // 1 when no living enemy is left, else 0 when no living player unit is left, else -1.
  int32_t CheckBattleOver() const;
  // The result dialog the end of this battle opens: its path and parameters, by the battle type.
  std::pair<std::string, std::shared_ptr<ParamMap>> ResultDialog() const;

 private:
  void OpenResultDialog();
  table::Span<int32_t> RewardStages() const;
  mutable bool mStageErrorLogged = false;
};

}  // namespace game
