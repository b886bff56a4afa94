// The scene component hosting one battle of the combat runtime: the master entity, the two team
// lists, the status and time scale, the per-frame walk and fixed step, the battle's events and
// the target queries.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"
#include "game/battlefield/EffectConfig.hpp"
#include "game/battlefield/SkillConfigBase.hpp"
#include "game/combat/CombatTypes.hpp"
#include "game/combat/Entity.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace engine {
class GameObject;
}

namespace game::RZ::Combat {

class UnitEntity;

// A multicast event; a listener leaves by the token it was added with. Raised from a copy, so
// listeners may come and go while it runs.
template <class... Args>
class CombatEvent {
 public:
  // Tokens count up from 1 and are not reused within an event, so a listener can keep 0 for "not
  // added".
  int64_t Add(std::function<void(Args...)> f) {
    listeners_.emplace_back(++next_, std::move(f));
    return next_;
  }
  // An unknown or already removed token changes nothing.
  void Remove(int64_t token) {
    std::erase_if(listeners_, [token](auto& l) { return l.first == token; });
  }
  bool HasListeners() const { return !listeners_.empty(); }
  // Because of the copy, a listener removed during the round is still called in it, and one added
  // during the round waits for the next.
  void Raise(Args... args) {
    auto copy = listeners_;
    for (auto& [token, f] : copy)
      if (f) f(args...);
  }

 private:
  int64_t next_ = 0;
  std::vector<std::pair<int64_t, std::function<void(Args...)>>> listeners_;
};

using UnitList = std::vector<std::shared_ptr<UnitEntity>>;

class BattleContext : public CustomBehaviour {
 public:
  BattleContext();

  // Does not own the context; null before the first Awake and after the registered context is
  // destroyed.
  static inline BattleContext* Instance = nullptr;
  engine::GameObject* mBattleRoot = nullptr;
  // Units stand in the order they were added, which FindFirstEnemyUnit and ties in the nearest
  // searches depend on. The lists share ownership, so a unit stays alive at least until it is
  // removed or the lists are cleared.
  UnitList mSelfTeamList;
  UnitList mEnemyTeamList;
  std::shared_ptr<UnitEntity> mPlayerUnit;
  // StartBattle leads from None to Running, and only Running advances time. GameOver comes from
  // EndBattle or from losing the last own unit; RevertBattle or ResetBattle must bring it back to
  // None before another start.
  BattleStatus mGameStatus = BattleStatus::None;
  ComponentType mAIComponentType;
  ComponentType mBehaviorComponentType;
  std::vector<ComponentType> mExpandComponentList;
  bool mIsAIEnable = true;
  float mTimeScale = 1;
  // A single slot, unlike the CombatEvent members: assigning a new function replaces the former
  // one.
  std::function<void(const std::shared_ptr<UnitEntity>&)> OnUnitInitAfter;
  // May be raised more than once in a battle, since the status stays Running and enemies added
  // later can be cleared again.
  CombatEvent<> OnEnemyClear;
  CombatEvent<> OnSelfClear;
  // By the time it is raised the unit has left its team list, and mPlayerUnit is already null if
  // it was the player.
  CombatEvent<const std::shared_ptr<UnitEntity>&> OnUnitDead;
  CombatEvent<float> OnFixedUpdate;
  std::function<void(const std::shared_ptr<UnitEntity>&, int32_t hp, int32_t maxHp)> OnHpChanged;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void StartBattle();
  void PasueBattle() { mGameStatus = BattleStatus::Pasue; }
  void ResumeBattle();
  // Keeps units and entities, unlike ResetBattle, so StartBattle can run again with the same
  // teams.
  void RevertBattle() { mGameStatus = BattleStatus::None; }
  // Sets the status only; neither clear event is raised.
  void EndBattle() { mGameStatus = BattleStatus::GameOver; }
  void ResetBattle();
  bool mIsRunning() const { return mGameStatus == BattleStatus::Running; }
  float mTimeDelta() const;
  float mFixedDeltaTime() const;

  void AddUnitEntity(const std::shared_ptr<UnitEntity>& unitEntity);
  void RemoveUnitEntity(const std::shared_ptr<UnitEntity>& unitEntity);

  static std::shared_ptr<UnitEntity> FindFirstEnemyUnit(GroupType selfGroupType);
  std::shared_ptr<UnitEntity> FindNearTarget(const UnitList& list, engine::Vec3 centerPosition, Range range) const;
  std::shared_ptr<UnitEntity> FindNearEnemy(const std::shared_ptr<UnitEntity>& unitEntity, Range range) const;
  std::shared_ptr<UnitEntity> FindNearFriend(const std::shared_ptr<UnitEntity>& unitEntity, Range range) const;
  std::shared_ptr<UnitEntity> FindNearUnit(const std::shared_ptr<UnitEntity>& unitEntity, GroupType groupType,
                                           Range range) const;
  UnitList GetUnitsByCircleRange(engine::Vec3 centerPosition, float minRange, float maxRange,
                                 GroupType targetGroupType) const;
  UnitList GetTargetUnits(const DamageRangeConfig& damageRangeConfig, const std::shared_ptr<UnitEntity>& targetUnit,
                          engine::Vec3 centerPoint, float rotation, GroupType affectGroupType,
                          GroupType attackerGroupType) const;

 private:
  // Any team other than SelfTeam is treated as the enemy side, so its opponents are the own team.
  const UnitList& Opposing(GroupType team) const {
    return team == GroupType::SelfTeam ? mEnemyTeamList : mSelfTeamList;
  }
  const UnitList& OwnSide(GroupType team) const {
    return team == GroupType::SelfTeam ? mSelfTeamList : mEnemyTeamList;
  }
};

}  // namespace game::RZ::Combat
