// The target, camp and count questions battle objects ask their manager. Each is one pass over
// the object list in list order, testing camp, then kind, then its own conditions; results are
// new lists per call, since callers walk a result while asking further questions. The three
// managers have no common base, so they share these as functions over their lists.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "game/battlefield/BattleObjectList.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"

namespace game {

using BattleUnitList = std::vector<std::shared_ptr<BattleUnitObjectData>>;

namespace battle_queries {

// ENEMY for PLAYER; PLAYER for any other camp, NONE included.
BattleObjectCampType GetEnemyCampType(BattleObjectCampType cType);
// Every unit of the camp, whatever its state.
BattleUnitList GetAppointCampUnitList(const BattleObjectList& list, BattleObjectCampType cType);
// The same into out (cleared first), for callers that keep one list across frames.
void GetAppointCampUnitList(const BattleObjectList& list, BattleObjectCampType cType, BattleUnitList& out);
// Active units of the camp (any camp for NONE) other than target (same object = same key).
BattleUnitList GetAppointCampUnitListWithoutTarget(const BattleObjectList& list, BattleObjectCampType cType,
                                                   const BattleBaseObjectData* target);
// Attackable units of the camp not in alreadyAttackList, strictly closer than range.
BattleUnitList GetCanAttackBattleEnemyListInRangeWithoutTarget(const BattleObjectList& list,
                                                               const engine::Vec3& selfPos, float range,
                                                               const BattleUnitList& alreadyAttackList,
                                                               BattleObjectCampType cType);
bool IsUnitInList(const BattleBaseObjectData* unit, const BattleUnitList& list);
// The nearest attackable unit; the first wins a tie and nothing 999999 or further counts.
std::shared_ptr<BattleUnitObjectData> GetOneNearestEnemyByPos(const BattleObjectList& list, const engine::Vec3& pos,
                                                              BattleObjectCampType cType);
// 99999 when no attackable unit of the camp exists.
float GetNearestEnemyDis(const BattleObjectList& list, const engine::Vec3& selfPos, BattleObjectCampType cType);
// Lowest HP / MaxHp among living active units other than target with HP above 0; ratio starts at 999, first wins a tie.
std::shared_ptr<BattleUnitObjectData> GetAppointCampHeaviestInjuryUnitWithoutTarget(const BattleObjectList& list,
                                                                                   BattleObjectCampType cType,
                                                                                   const BattleBaseObjectData* target);
BattleObjectList GetAppointCampBulletList(const BattleObjectList& list, BattleObjectCampType cType);
int GetBattleEnemyNum(const BattleObjectList& list);
int GetCanAttackBattleEnemyNum(const BattleObjectList& list);
int GetNotDeadBattlePlayerNum(const BattleObjectList& list);
int GetNotDeadBattleEnemyNum(const BattleObjectList& list);
// The last matching player unit in list order (active ones only for the formation cell).
std::shared_ptr<BattleUnitObjectData> GetPlayerDataByFormationPos(const BattleObjectList& list, int px, int py);
std::shared_ptr<BattleUnitObjectData> GetPlayerDataByUid(const BattleObjectList& list, int64_t uid);
float GetPlayerMantisFightNum(const BattleObjectList& list);
// The object with that key, or null.
std::shared_ptr<BattleBaseObjectData> FindByKey(const BattleObjectList& list, int32_t key);

}  // namespace battle_queries
}  // namespace game
