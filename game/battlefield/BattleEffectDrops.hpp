// Drops: effects that scatter from where they fell, wait, then fly to the collection point at
// the world origin and vanish. Only the breeding ground creates drops (its coin and food kinds
// register their models by type code); the kinds here are complete but nothing creates them.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.hpp"
#include "game/battlefield/BattleEffectObjectData.hpp"

namespace game {

// The fields and moves the drop kinds share. Their step runs the state machine once more with
// the full step time after the plain effect step.
class BattleEffectDropData : public BattleEffectObjectData {
 public:
  int32_t mBoxQuality = 0;
  engine::Vec3 mStartPos;
  engine::Vec3 mTargetPos;
  int32_t mBoxState = 0;
  float mFlySpeed = 10;

  int32_t BoxQuality() const { return mBoxQuality; }
  void BoxQuality(int32_t v) { mBoxQuality = v; }
  const engine::Vec3& StartPos() const { return mStartPos; }
  void StartPos(const engine::Vec3& v) { mStartPos = v; }
  const engine::Vec3& TargetPos() const { return mTargetPos; }
  void TargetPos(const engine::Vec3& v) { mTargetPos = v; }

  void BattleUpdate(float time) override;

 protected:
  // Scatter: state 1 towards a random point within 3 units of the start, optionally kept
  // inside the battle scene's boundaries.
  void Scatter(bool clamp);
  // One move towards point; true when the drop arrived (it is then on the point).
  bool MoveTo(const engine::Vec3& point, float time);
  // State 1: scatters towards the target point, then waits in state 2 with its timer restarted.
  void StepScatter(float time);
  // State 2 of a drop that is called back: on to state 3 once the return has been asked for.
  void WaitForReturn();
  // State 3 flies home, state 4 removes the drop.
  void FlyHomeOrVanish(float time);
  bool NearOrigin() const;
  bool Delayed() const { return mAppearDelayTimer > 0; }
  void Vanish();
};

class BattleEffectBoxData : public BattleEffectDropData {
 public:
  int32_t mGetNum = 0;
  float checkTime = 0;
  void StartAnim();
  void UpdateAI(float time) override;
};

class BattleEffectExpData : public BattleEffectDropData {
 public:
  bool mNeedDisappear = false;
  float mCanExistTime = 0;
  bool mIsPicked = false;
  float checkTime = 0;
  BattleEffectExpData() { mFlySpeed = 5; }
  void StartAnim(bool isGuide);
  void UpdateAI(float time) override;
};

class BattleEffectMysticalTreasureData : public BattleEffectDropData {
 public:
  std::string mMysticalTreasureId;
  void StartAnim();
  void UpdateAI(float time) override;
};

class BattleEffectRewardData : public BattleEffectDropData {
 public:
  void StartAnim();
  void UpdateAI(float time) override;
};

// Does not move: it waits out its life, or is picked up near the origin.
class BattleEffectItemData : public BattleEffectDropData {
 public:
  float mCanExistTime = 0;
  bool mNeedDisappear = false;
  bool mIsPicked = false;
  void StartAnim() {}
  void UpdateAI(float time) override;
};

class BattleEffectSpiritData : public BattleEffectObjectData {};
class BattleEffectTurretData : public BattleEffectObjectData {};
class BattleEffectSpiritUnit : public BattleEffectObjectUnit {};
class BattleEffectTurretUnit : public BattleEffectObjectUnit {};

}  // namespace game
