// The skill cast: a three-phase state machine (wind-up, execution, recovery) run on battle time
// from a cast template. Every skill execution class derives from it; each is constructed in
// BEHIND_SHAKE at level 1.
#pragma once
#include <memory>

#include "engine/assets/AssetRef.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Math.hpp"
#include "game/battlefield/BattleExecution.hpp"
#include "game/battlefield/BattleTypes.hpp"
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

  // The caster's self effect of a generic cast template.
  void CreateSelfEffect();
  // A self effect: res, or down when changeWithY is set and the caster's lock-on target stands
  // lower; made in the running fight's scene at pos on layer, facing like the caster when
  // sameDir is set.
  void CreateSelfEffect(const engine::AssetRef<engine::Template>& res, const engine::AssetRef<engine::Template>& down,
                        bool changeWithY, bool sameDir, float scale, BattleObjectHierarchyType layer,
                        const engine::Vec3& pos);
  // An effect from a template in the running fight's scene (duel, PK, else chapter), placed at
  // pos on layer and added to that scene. The effect's model, or null when no model came (no
  // template, no scene, or a template still loading: then only its scene object is placed).
  static std::shared_ptr<BattleBaseObjectData> CreateCastEffect(const std::shared_ptr<engine::Template>& prefab,
                                                                float angle, float scale, const engine::Vec3& pos,
                                                                BattleObjectHierarchyType layer);
  // The extra resource shown with a fired bullet at its position, for mOtherResTime seconds.
  void CreateOtherRes(const engine::Vec3& bulletPos);
  // The "TargetPos" parameter with z 0; without one the caster's x and y: a cast aimed at a
  // point that was never given happens where its caster stands.
  engine::Vec3 GetTargetPosOrCaster() const;
  // Once, on the first execution frame: every bullet of the template, placed, aimed and added.
  void CreateBullets();

  void InitByConfig(std::shared_ptr<SkillConfigBase> config, int level);

  std::shared_ptr<game::BattleSkillData> BattleSkillData() const { return mBattleSkillData.lock(); }
  void BattleSkillData(const std::shared_ptr<game::BattleSkillData>& d) { mBattleSkillData = d; }

 protected:
  // One frame of the three phases every cast kind runs: a wind-up of behindShake seconds (0: the
  // execution starts next frame; warn starts the caster's warning animation), ExecuteUpdate, and a
  // recovery of afterShake seconds ending the cast; recovers false: nothing after the execution.
  void StepPhases(float time, float behindShake, float afterShake, bool warn, bool recovers = true);
};

}  // namespace game
