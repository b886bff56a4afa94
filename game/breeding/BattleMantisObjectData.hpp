// One mantis or hero mantis living on the breeding ground: its hunger, its walks, its choice of
// the next life action and its answer to the player's drag.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/breeding/BreedScene.hpp"
#include "game/breeding/BreedWalker.hpp"

namespace game {

struct MyMantisInfo;
struct MyHeroMantisInfo;

class BattleMantisObjectData : public BreedWalker {
 public:
  std::shared_ptr<MyMantisInfo> mMyMantisInfo;
  std::shared_ptr<MyHeroMantisInfo> mMyHeroMantisInfo;
  float mGoldCoolDownTimer = 0;
  int mCurBreedIndexId = -1;
  bool mIsHero = false;
  std::string mLastAction;
  // How it was moving when the finger took it: a walk of an action other than an idle one goes
  // on from where it is put down.
  MantisUnitState mStateBeforeControl = MantisUnitState::IDLE;

  void Init() override;
  void BattleUpdate(float dt) override;
  float GetMoveSpeed() override;
  void UpdateAI(float dt) override;

  void InitUnitByMantisInfo();
  // Dresses the view's head, body, claws and wings from the mantis type's body parts.
  void InitMantisAttachment();
  // A hero's plate over its figure: quality frame, level and stars.
  void InitHeroMsgPaint();
  void UpdateHeroMsgPaint();
  int64_t Uid() const;

  float CurHunger() const;
  void CurHunger(float v);
  float MaxHunger() const;

  bool CanLove() const;
  bool CanBreed() const;
  bool IsBestParent() const;
  bool CanCreateGold() const;
  bool IsNeedEating() const;
  bool IsHungry() const;
  bool IsFear() const;
  bool CanControlled() const {
    return mCurMantisActionType != MantisActionType::Love && mCurMantisActionType != MantisActionType::Breed;
  }
  bool IsOutBreedRect() const;
  bool IsOutHoleRect() const;
  std::shared_ptr<class BattleEffectFoodData> GetCanEatFood() const;

  void StartSaunter(float tx, float ty);
  void FinishSaunter();
  void StartEat();
  void StartHungry() { mMantisUnitState = MantisUnitState::HUNGRY; }
  void GotoLove(bool isAuto);
  void StartCreateGold();
  void StartFlower();
  void StartEating();
  void StartWoodenStake();
  void ResetPos();

  void StartControlled();
  void EndControlled();
  void ControllMovingFunc();
  void ControllMoveFinishFunc();

  void GotoBreed(int index, const std::shared_ptr<BattleMantisObjectData>& father);
  void BreedConsumeHunger();
  void FinishEat();
  float GetHungerFoodRecoverValue() const;
  void ResetGoldCoolDownTimer();
  void ResetBreedCoolDownTimer() {}

  // The view's trigger, when a view is attached.
  void SetViewTrigger(const std::string& name);

  std::shared_ptr<BattleMantisObjectData> SharedMantis() {
    return std::static_pointer_cast<BattleMantisObjectData>(shared_from_this());
  }

 private:
  // Both mantises of a courtship get their LoveExecution; isNeedMove adds the walk together.
  static void StartCourtship(BattleMantisObjectData& self, BattleMantisObjectData& partner, bool selfIsMother,
                             bool isNeedMove);
  void StartFun(engine::Vec3 pos, const std::string& action, float waitTimer);
  int mBubbleShowing = 0;  // the bubble type showing, 0 for none
  // The star and level the plate shows; repainted only when they change.
  int mPaintedHeroStar = -1, mPaintedHeroLevel = -1;
};

}  // namespace game
