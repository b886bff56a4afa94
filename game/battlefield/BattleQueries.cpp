/*
 * Filters, counts and picks battle objects in single passes that leave the caller's list
 * unchanged. AsUnit joins the kind test and the cast, Same decides identity by mUniqueKey, and
 * Shared turns an accepted entry into an owning unit pointer for the result. The queries differ in
 * which state they demand: none at all, mIsActive, not mIsDead, or IsEnableAttacked, so check that
 * before swapping one for another. List entries are dereferenced untested, so the list must hold
 * no null.
 */
#include "game/battlefield/BattleQueries.hpp"

#include "game/model/GameFunction.hpp"

namespace game::battle_queries {
namespace {

// Gives a plain pointer for use within the loop; objects of another kind give null.
BattleUnitObjectData* AsUnit(const std::shared_ptr<BattleBaseObjectData>& data) {
  if (data->mBaseType != BattleBaseObjectType::UNIT) return nullptr;
  return data->AsUnitData();
}

// The cast is unchecked, so call it only for an entry that AsUnit has accepted.
std::shared_ptr<BattleUnitObjectData> Shared(const std::shared_ptr<BattleBaseObjectData>& data) {
  return std::static_pointer_cast<BattleUnitObjectData>(data);
}

// Null equals nothing, not even null, so passing a null target to the WithoutTarget queries
// excludes nobody.
bool Same(const BattleBaseObjectData* a, const BattleBaseObjectData* b) { return a && b && a->mUniqueKey == b->mUniqueKey; }

// The test runs only after camp and kind have passed, so it can rely on getting a real unit.
template <class F>
int Count(const BattleObjectList& list, BattleObjectCampType camp, F&& test) {
  int n = 0;
  for (const auto& data : list) {
    if (data->mCampType != camp) continue;
    if (auto* unit = AsUnit(data); unit && test(*unit)) ++n;
  }
  return n;
}

}  // namespace

BattleObjectCampType GetEnemyCampType(BattleObjectCampType cType) {
  return cType == BattleObjectCampType::PLAYER ? BattleObjectCampType::ENEMY : BattleObjectCampType::PLAYER;
}

BattleUnitList GetAppointCampUnitList(const BattleObjectList& list, BattleObjectCampType cType) {
  BattleUnitList out;
  GetAppointCampUnitList(list, cType, out);
  return out;
}

void GetAppointCampUnitList(const BattleObjectList& list, BattleObjectCampType cType, BattleUnitList& out) {
  // Units of the previous call are released here, so a list kept across frames holds its units
  // alive until the next call.
  out.clear();
  // NONE is no wildcard here: it matches only objects whose own camp is NONE, unlike in
  // GetAppointCampUnitListWithoutTarget.
  for (const auto& data : list)
    if (data->mCampType == cType && AsUnit(data)) out.push_back(Shared(data));
}

BattleUnitList GetAppointCampUnitListWithoutTarget(const BattleObjectList& list, BattleObjectCampType cType,
                                                   const BattleBaseObjectData* target) {
  BattleUnitList out;
  for (const auto& data : list) {
    if (cType != BattleObjectCampType::NONE && data->mCampType != cType) continue;
    // mIsDead is not tested, so a dead unit that is still active is returned.
    if (!AsUnit(data) || !data->mIsActive || Same(data.get(), target)) continue;
    out.push_back(Shared(data));
  }
  return out;
}

BattleUnitList GetCanAttackBattleEnemyListInRangeWithoutTarget(const BattleObjectList& list,
                                                               const engine::Vec3& selfPos, float range,
                                                               const BattleUnitList& alreadyAttackList,
                                                               BattleObjectCampType cType) {
  BattleUnitList out;
  for (const auto& data : list) {
    if (data->mCampType != cType) continue;
    auto* unit = AsUnit(data);
    // Membership goes by key through IsUnitInList, so a caller that collects the units it has hit
    // gets each of them excluded from the next call.
    if (!unit || IsUnitInList(unit, alreadyAttackList) || !unit->IsEnableAttacked()) continue;
    // With range 5, a unit at 4.9 is taken and one at exactly 5 is not.
    if (GameFunction::getDistanceByPoint(selfPos, unit->mPos) < range) out.push_back(Shared(data));
  }
  return out;
}

bool IsUnitInList(const BattleBaseObjectData* unit, const BattleUnitList& list) {
  for (const auto& member : list)
    if (Same(member.get(), unit)) return true;
  return false;
}

std::shared_ptr<BattleUnitObjectData> GetOneNearestEnemyByPos(const BattleObjectList& list, const engine::Vec3& pos,
                                                              BattleObjectCampType cType) {
  std::shared_ptr<BattleUnitObjectData> best;
  float bestDis = 999999;
  for (const auto& data : list) {
    if (data->mCampType != cType) continue;
    auto* unit = AsUnit(data);
    if (!unit || !unit->IsEnableAttacked()) continue;
    const float dis = GameFunction::getDistanceByPoint(pos, unit->mPos);
    // Strictly less keeps the earlier unit on a tie: distances 4, 2, 2 give the second unit.
    if (dis < bestDis) {
      bestDis = dis;
      best = Shared(data);
    }
  }
  return best;
}

float GetNearestEnemyDis(const BattleObjectList& list, const engine::Vec3& selfPos, BattleObjectCampType cType) {
  // This start value is lower than the 999999 in GetOneNearestEnemyByPos. A sole enemy at distance
  // 200000 is found there, while this function still answers 99999, so a result of 99999 does not
  // prove that no enemy exists.
  float best = 99999;
  for (const auto& data : list) {
    if (data->mCampType != cType) continue;
    auto* unit = AsUnit(data);
    if (!unit || !unit->IsEnableAttacked()) continue;
    const float dis = GameFunction::getDistanceByPoint(selfPos, unit->mPos);
    if (dis < best) best = dis;
  }
  return best;
}

std::shared_ptr<BattleUnitObjectData> GetAppointCampHeaviestInjuryUnitWithoutTarget(const BattleObjectList& list,
                                                                                   BattleObjectCampType cType,
                                                                                   const BattleBaseObjectData* target) {
  std::shared_ptr<BattleUnitObjectData> best;
  float bestRatio = 999;
  for (const auto& data : list) {
    // NONE lets every camp through.
    if (cType != BattleObjectCampType::NONE && data->mCampType != cType) continue;
    auto* unit = AsUnit(data);
    if (!unit || !data->mIsActive || Same(data.get(), target)) continue;
    // A unit killed with overkill is below 0: a heal must not land on it.
    const float hp = unit->GetCurHp();
    if (unit->mIsDead || hp <= 0) continue;
    // The share of health decides, not the amount: 300 of 1000 (0.3) is chosen over 50 of 100
    // (0.5).
    const float ratio = hp / unit->GetMaxHp();
    if (ratio < bestRatio) {
      bestRatio = ratio;
      best = Shared(data);
    }
  }
  return best;
}

// Bullets are returned whether active or not, and as base objects, since Shared would cast them to
// the wrong type.
BattleObjectList GetAppointCampBulletList(const BattleObjectList& list, BattleObjectCampType cType) {
  BattleObjectList out;
  for (const auto& data : list)
    if (data->mCampType == cType && data->mBaseType == BattleBaseObjectType::BULLET) out.push_back(data);
  return out;
}

// Counts every enemy unit in the list, dead and inactive ones included.
int GetBattleEnemyNum(const BattleObjectList& list) {
  return Count(list, BattleObjectCampType::ENEMY, [](BattleUnitObjectData&) { return true; });
}
int GetCanAttackBattleEnemyNum(const BattleObjectList& list) {
  return Count(list, BattleObjectCampType::ENEMY, [](BattleUnitObjectData& u) { return u.IsEnableAttacked(); });
}
int GetNotDeadBattlePlayerNum(const BattleObjectList& list) {
  return Count(list, BattleObjectCampType::PLAYER, [](BattleUnitObjectData& u) { return u.mIsActive && !u.mIsDead; });
}
// Unlike the player count above, this ignores mIsActive, so an inactive enemy that is not dead
// still counts.
int GetNotDeadBattleEnemyNum(const BattleObjectList& list) {
  return Count(list, BattleObjectCampType::ENEMY, [](BattleUnitObjectData& u) { return !u.mIsDead; });
}

std::shared_ptr<BattleUnitObjectData> GetPlayerDataByFormationPos(const BattleObjectList& list, int px, int py) {
  std::shared_ptr<BattleUnitObjectData> found;
  for (const auto& data : list) {
    if (data->mCampType != BattleObjectCampType::PLAYER) continue;
    auto* unit = AsUnit(data);
    // Skipping inactive units frees the cell of a withdrawn one, as Drop clears mIsActive on
    // withdrawal. The info test must precede the cell comparison below.
    if (!unit || !unit->mIsActive || !unit->mBattleMantisInfo) continue;
    // There is no early return, so a later match replaces an earlier one.
    if (unit->mBattleMantisInfo->px == px && unit->mBattleMantisInfo->py == py) found = Shared(data);
  }
  return found;
}

// mIsActive is not tested, so a withdrawn unit is still found by uid while it remains in the list.
std::shared_ptr<BattleUnitObjectData> GetPlayerDataByUid(const BattleObjectList& list, int64_t uid) {
  std::shared_ptr<BattleUnitObjectData> found;
  for (const auto& data : list) {
    if (data->mCampType != BattleObjectCampType::PLAYER) continue;
    auto* unit = AsUnit(data);
    if (unit && unit->mBattleMantisInfo && unit->mBattleMantisInfo->uid == uid) found = Shared(data);
  }
  return found;
}

// Sums the fight value of active player units that carry mantis info. Dead units count as long as
// they are active; an empty list gives 0.
float GetPlayerMantisFightNum(const BattleObjectList& list) {
  float sum = 0;
  for (const auto& data : list) {
    if (data->mCampType != BattleObjectCampType::PLAYER) continue;
    auto* unit = AsUnit(data);
    if (unit && unit->mIsActive && unit->mBattleMantisInfo) sum += unit->mBattleMantisInfo->fight;
  }
  return sum;
}

// Looks at objects of every kind and camp and stops at the first match, relying on keys being
// unique within the list.
std::shared_ptr<BattleBaseObjectData> FindByKey(const BattleObjectList& list, int32_t key) {
  for (const auto& data : list)
    if (data->mUniqueKey == key) return data;
  return nullptr;
}

}  // namespace game::battle_queries
