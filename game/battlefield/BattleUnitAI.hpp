// The decision maker every fighting unit carries. The targeting, walking and base-attack rules
// of the common AI build on these slots.
#pragma once
#include <memory>
#include <vector>

namespace game {

class BattleUnitObjectData;
class BattleSkillData;

class BattleBaseAI {
 public:
  virtual ~BattleBaseAI() = default;
  std::weak_ptr<BattleUnitObjectData> mOwner;
  std::vector<std::shared_ptr<BattleSkillData>> mAiSkillList;

  virtual void Init(const std::shared_ptr<BattleUnitObjectData>& owner) { mOwner = owner; }
  virtual void BattleUpdate(float /*time*/) {}
  std::shared_ptr<BattleUnitObjectData> Owner() const { return mOwner.lock(); }
};

// The AI of every fighter in chapter-type battles, duels and PK fights.
class BattleCommonAI : public BattleBaseAI {
 public:
  // Keeps an attackable target; otherwise locks a new one and walks or base-attacks.
  void BattleUpdate(float time) override;
  // The opposing unit in the nearest formation column, then the lowest row; ties by list order.
  std::shared_ptr<BattleUnitObjectData> GetWillLockOnTarget(float range) const;
  bool IsHaveEnemyIsRange(float range) const;
};

// The breeding ground's creatures act in their own update.
class BattleMantisAI : public BattleBaseAI {};

}  // namespace game
