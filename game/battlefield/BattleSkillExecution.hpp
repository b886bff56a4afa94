// The skill cast: a three-phase state machine (wind-up, execution, recovery) run on battle time
// from a cast template. Every skill execution class derives from it; each is constructed in
// BEHIND_SHAKE at level 1.
#pragma once
#include <memory>

#include "game/battlefield/BattleExecution.hpp"
#include "game/battlefield/SkillConfigBase.hpp"

namespace game {

class BattleSkillData;

enum class BattleBaseSkillState : int32_t { BEHIND_SHAKE = 1, EXECUTE = 2, AFTER_SHAKE = 3 };

class BattleSkillExecution : public BattleExecution {
 public:
  std::shared_ptr<SkillConfigBase> mSkillConfig;
  BattleBaseSkillState mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
  float mStateTimer = 0;
  bool isAlreadySetAnim = false;
  bool isAlreadyBehindShakeSetAnim = false;
  bool isAlreadyCreateBullet = false;
  bool isAlreadyAttackWarningAnim = false;
  float mSkillTimer = 0;
  bool mIsAlreadyTalk = false;
  int mSkillLevel = 1;
  float mSelfEffectTimer = 0;
  bool mIsAlreadySelfEffect = false;
  std::weak_ptr<game::BattleSkillData> mBattleSkillData;

  void Init() override {}
  void StartExecution() override;
  void FinishExecution() override { BattleExecution::FinishExecution(); }
  void BreakExecution() override { BattleExecution::BreakExecution(); }
  // Wind-up, execution, recovery on battle time; a phase change drops the frame's leftover.
  void BattleUpdate(float time) override;

  // Slots added after the base's.
  virtual void ExecuteUpdate(float time);
  virtual void UpdateTalk();
  // The template's mDefaultDamageRate when it is a SkillConfig_Common, else 1.
  virtual float GetDamageRate();

  // The caster's self effect, made in the running fight's scene.
  void CreateSelfEffect();

  void InitByConfig(std::shared_ptr<SkillConfigBase> config, int level);
  std::shared_ptr<game::BattleSkillData> BattleSkillData() const { return mBattleSkillData.lock(); }
  void BattleSkillData(const std::shared_ptr<game::BattleSkillData>& d) { mBattleSkillData = d; }
};

}  // namespace game
