#include "game/breeding/BreedCreatures.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/breeding/BreedGround.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MathHelper.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"

namespace game {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
using breeding::Manager;
using breeding::Scene;
void MoveAlong(engine::Vec3& pos, float angle, float distance) {
  pos.x += std::cos(angle * kDegToRad) * distance;
  pos.y += std::sin(angle * kDegToRad) * distance;
}
ApiHelper::Position WorldPos(const engine::Vec3& p) { return {p.x, p.y, p.z}; }
BattleUnitConfig* UnitConfig(const BattleBaseObjectData& o) {
  auto* view = dynamic_cast<BattleBaseObjectUnit*>(o.BattleBaseObjectUnit().get());
  return view ? view->mBattleUnitConfig.get() : nullptr;
}
}  // namespace

void RegisterBreedDropTypes() {
  BattleEffectObjectData::RegisterType(BattleEffectObjectData::kGoldDrop,
                                       [] { return std::make_shared<BattleEffectGoldData>(); });
  BattleEffectObjectData::RegisterType(BattleEffectObjectData::kFoodDrop,
                                       [] { return std::make_shared<BattleEffectFoodData>(); });
}

// ---- drops ----

void BattleEffectBreedDropData::Init() {
  BattleEffectObjectData::Init();
  mBattleEffectTimer = 0;
  mBaseType = BattleBaseObjectType::EFFECT;
}

void BattleEffectBreedDropData::StepFlight(float dt) {
  const float step = mFlySpeed * dt;
  if (PlanarDistance(mPos, mTargetPos) > step) {
    MoveAlong(mPos, GetAngle(mPos, mTargetPos), step);
    return;
  }
  mPos.x = mTargetPos.x;
  mPos.y = mTargetPos.y;
  mBattleEffectTimer = 0;
  mBoxState = 2;
}

void BattleEffectBreedDropData::Remove() {
  mIsActive = false;
  if (auto v = BattleBaseObjectUnit()) v->NeedDestroy(true);
  mBoxState = 5;
}

void BattleEffectGoldData::StartAnim(float px, float py) {
  mBoxState = 1;
  mBattleEffectTimer = 0;
  mTargetPos = {mStartPos.x + engine::Random::Range(-1.f, 1.f), mStartPos.y + engine::Random::Range(-1.f, 1.f), 0};
  if (!(px == -1 && py == -1)) mTargetPos = {px, py, 0};
  mPos = mStartPos;
}

void BattleEffectGoldData::PlayAnim(const std::string& name) {
  if (auto c = mBreedGoldComponent.lock()) c->PlayOnce(name);
}

void BattleEffectGoldData::UpdateAI(float dt) {
  if (mIsStatic || Delayed()) return;
  switch (mBoxState) {
    case 1: StepFlight(dt); break;
    case 2:
      if (!mIsWoNiuPIcking && Manager().IsFinishBreedGoldGuide()) mDisappearTimer += dt;
      if (!mIsPick && mDisappearTimer >= kDisappearTime) {
        mIsPick = true;
        PlayAnim("xiaoshi");
      }
      if (mIsPick) {
        mBattleEffectTimer = 0;
        mBoxState = 3;
      }
      break;
    case 3:
      mBattleEffectTimer += dt;
      if (mBattleEffectTimer >= 1) {
        mBoxState = 4;
        mBattleEffectTimer = 0;
      }
      break;
    case 4: Remove(); break;
    default: break;
  }
}

void BattleEffectGoldData::Pick() {
  if (mIsPick) return;
  mIsPick = true;
  ApiHelper::UpdateProps(std::string(Constant::Gold_ID), mGoldNum, ShowRewardEffectType::Slip, WorldPos(mPos));
  PlayAnim("shiqu");
  BreedManager& m = Manager();
  if (m.mIsGuidePickGold) {
    m.mIsGuidePickGold = false;
    // The tutorial's pointer over the coin goes with the pick.
    if (BreedScene* scene = m.mScene.get())
      if (engine::GameObject* pointer = scene->mGuide.mGuideGoldObject.get()) pointer->SetActive(false);
    GuideSeam::Get().FinishedCommand(GuideCommand::WaitPickGold);
  }
  GameFunction::ExecTaskEvent(TaskType::PickUpOnce, 1, -1);
}

void BattleEffectFoodData::StartAnim() {
  mBattleEffectTimer = 0;
  mBoxState = 1;
  mPos = mStartPos;
}

void BattleEffectFoodData::UpdateAI(float dt) {
  if (mIsStatic || Delayed()) return;
  switch (mBoxState) {
    case 1: StepFlight(dt); break;
    case 2:
      if (mIsEat) mBoxState = 4;
      break;
    case 4: Remove(); break;
    default: break;
  }
}

// ---- creature movement ----

void BattleBreedCreatureData::BattleUpdate(float dt) {
  if (!mIsWaitComing && !mIsComing) UpdateAI(dt);
  CountDown(mBreedCoolDownTimer, dt);
}

void BattleBreedCreatureData::ShowRage(bool on) {
  if (BattleUnitConfig* c = UnitConfig(*this))
    if (engine::GameObject* rage = c->mKuangBaoObject.get()) rage->SetActive(on);
}

BreedArea BattleBreedCreatureData::SaunterRect() const { return Manager().SaunterArea(); }
float BattleBreedCreatureData::SaunterRest() const { return engine::Random::Range(3.f, 5.f); }

bool BattleBreedCreatureData::StepMovement(float dt) {
  switch (mMantisUnitState) {
    case MantisUnitState::IDLE: SetMove(false); break;
    case MantisUnitState::WALK: UpdateWalkToTarget(dt, mMoveTargetPos); break;
    case MantisUnitState::LINE_MOVE: UpdateMoveByLineMsg(dt); break;
    case MantisUnitState::CONTROLLED: return false;
    default: break;
  }
  return true;
}

void BattleBreedCreatureData::RestOrSaunter(float dt) {
  if (!IsNotHaveAction()) return;
  if (mWaitTimer > 0) {
    mWaitTimer = std::max(0.f, mWaitTimer - dt);
    return;
  }
  StartSaunter();
}

void BattleBreedCreatureData::SetLineMove(engine::Vec3 point, void (BattleBreedCreatureData::*finish)()) {
  std::weak_ptr<BattleBaseObjectData> weak = weak_from_this();
  SetLineMove(point, [this, weak, finish] {
    if (weak.lock()) (this->*finish)();
  });
}

void BattleBreedCreatureData::StartSaunter() {
  mCurMantisActionType = MantisActionType::Saunter;
  const BreedArea a = SaunterRect();
  SetLineMove({engine::Random::Range(a.left, a.right), engine::Random::Range(a.down, a.up), 0},
              &BattleBreedCreatureData::FinishSaunter);
}

void BattleBreedCreatureData::FinishSaunter() {
  engine::Log::Info("FinishSaunter");
  mWaitTimer = SaunterRest();
  mCurMantisActionType = MantisActionType::Nothing;
}

void BattleBreedCreatureData::StartControlled() { SetViewBool("Controlled", true); }
void BattleBreedCreatureData::EndControlled() { SetViewBool("Controlled", false); }

// ---- snail ----

void BattleGolderObjectData::Init() {
  BattleBreedCreatureData::Init();
  mHungryValue = 0;
}

bool BattleGolderObjectData::IsHaveTargetGold() const {
  return mTarBattleEffectGoldData && mTarBattleEffectGoldData->mIsActive && mTarBattleEffectGoldData->mBoxState == 2;
}

float BattleGolderObjectData::GetNeedUseTime(int64_t goldNum) const {
  const float base = StaticDataInterface::Configs.GetFloatDataById("BasePickTime");
  return base * 1.f / (Manager().GetWoNiuPower() / static_cast<float>(goldNum));
}

void BattleGolderObjectData::ShowPickBar(bool on, float fill) {
  BattleUnitConfig* c = UnitConfig(*this);
  UnitCanvasComponent* canvas = c ? c->mUnitCanvasComponent.get() : nullptr;
  if (!canvas) return;
  if (engine::GameObject* bar = canvas->mPickObject.get()) bar->SetActive(on);
  if (on)
    if (engine::Image* value = canvas->mPickValue.get()) value->SetFillAmount(fill);
}

void BattleGolderObjectData::UpdateAI(float dt) {
  if (CannotThink()) return;
  BreedManager& m = Manager();
  const bool crazy = m.IsCrazyStatus();
  ShowRage(crazy);
  StepMovement(dt);  // a controlled snail keeps thinking
  ShowPickBar(false, 0);
  if (IsHaveTargetGold()) {
    BattleEffectGoldData& gold = *mTarBattleEffectGoldData;
    gold.mIsWoNiuPIcking = true;
    if (PlanarDistance(mPos, gold.mPos) <= 0.5f) {
      SetViewBool("Picking", true);
      const float need = GetNeedUseTime(gold.mGoldNum);
      ShowPickBar(true, mGetGoldTimer / need);
      if (mGetGoldTimer == 0) FinishWalkToTarget();
      mGetGoldTimer += crazy ? 2 * dt : dt;
      if (mGetGoldTimer >= need) gold.Pick();
    } else {
      mMantisUnitState = MantisUnitState::WALK;
      mMoveTargetPos = gold.mPos;
    }
  } else {
    SetViewBool("Picking", false);
    if (m.GetGoldUnitNum() > 0) {
      mTarBattleEffectGoldData = m.GetNearestGold(this);
      mGetGoldTimer = 0;
    } else {
      RestOrSaunter(dt);
    }
  }
  if (mCurAction) mCurAction->BattleUpdate(dt);
}

// ---- butterfly ----

void BattleButterflyObjectData::Init() {
  BattleBreedCreatureData::Init();
  if (BreedScene* s = Scene()) {
    const engine::Vec3 perch = s->GetButterflyWaitPos();
    mPos.x = perch.x;
    mPos.y = perch.y;
  }
}

BreedArea BattleButterflyObjectData::SaunterRect() const {
  BreedScene* s = Scene();
  return s ? s->mFlyArea : BreedArea{};
}

void BattleButterflyObjectData::SetLineMoveFlags() {
  auto v = BattleBaseObjectUnit();
  if (!v) return;
  const bool walkingHome = mIsNeedWait && !mIsWait;
  v->SetMoveStatus(walkingHome);
  v->SetFlyStatus(!walkingHome);
}

void BattleButterflyObjectData::UpdateAI(float dt) {
  if (CannotThink()) return;
  if (mMantisUnitState == MantisUnitState::IDLE)
    if (auto v = BattleBaseObjectUnit()) v->SetFlyStatus(false);
  if (!StepMovement(dt)) return;
  if (mIsWait || mIsNeedWait) {
    UserModel* user = UserModel::Instance();
    if (mIsWait && user && user->mButterflyCD != 0) mIsWait = false;
  } else {
    RestOrSaunter(dt);
  }
  if (Manager().IsCrazyStatus()) GetReward();
  if (mCurAction) mCurAction->BattleUpdate(dt);
}

void BattleButterflyObjectData::GetReward() {
  // The saved cooldown decides, not only the waiting flag: right after a scene load the new
  // butterfly waits before its first step has seen a running cooldown. The flag drops at once so
  // a second tap in the same frame pays nothing.
  UserModel* user = UserModel::Instance();
  if (!mIsWait || !user || user->mButterflyCD != 0) return;
  mIsWait = false;
  const float attr = RunningManager::Instance
                         ? RunningManager::Instance->GetFinialAttribute(AttributeType::ButterflyCreateExp)
                         : 0.f;
  int64_t exp = static_cast<int64_t>(std::trunc(attr));
  if (Manager().IsCrazyStatus()) exp *= 2;
  const std::string id(Constant::Exp_ID);
  ApiHelper::UpdateProps(id, exp, ShowRewardEffectType::Slip, WorldPos(mPos));
  RewardEffectSeam::Get().ShowRewardEffect(id, exp, ShowRewardEffectType::Fly, WorldPos(mPos));
  mIsNeedWait = true;
  StartReturn();
  ApiHelper::ReceiveButterflyReward();
}

void BattleButterflyObjectData::StartReturn() {
  mCurMantisActionType = MantisActionType::Saunter;
  BreedScene* s = Scene();
  const engine::Vec3 perch = s ? s->GetButterflyWaitPos() : engine::Vec3{0, 0, 0};
  SetLineMove({perch.x, perch.y, 0}, static_cast<void (BattleBreedCreatureData::*)()>(
                                         &BattleButterflyObjectData::FinishReturn));
}

void BattleButterflyObjectData::FinishReturn() {
  engine::Log::Info("FinishSaunter");
  mIsWait = true;
  mIsNeedWait = false;
  mCurMantisActionType = MantisActionType::Nothing;
}

// ---- intruder and defender ----

void BattleIntruderObjectData::UpdateAI(float dt) {
  if (CannotThink()) return;
  CountDown(mHungryValue, dt);
  CountDown(mAttackTimer, dt);
  if (!StepMovement(dt)) return;
  RestOrSaunter(dt);
  if (mCurAction) mCurAction->BattleUpdate(dt);
}

void BattleIntruderObjectData::Dead() {
  if (mIsDead) return;  // the reward is paid once
  BattleUnitObjectData::Dead();
  ApiHelper::ReceiveIntruderReward(mUnitId, [](int32_t code, const ApiHelper::GoodsList& goods) {
    if (code == 0) GameFunction::OpenRewardDialog(goods);
  });
}

void BattleDefenderObjectData::UpdateAI(float dt) {
  if (CannotThink()) return;
  BreedManager& m = Manager();
  const bool crazy = m.IsCrazyStatus();
  ShowRage(crazy);
  CountDown(mHungryValue, dt);
  if (!StepMovement(dt)) return;
  auto intruder = m.mIsIntrusion ? m.mIntruder.lock() : nullptr;
  if (intruder) {
    if (PlanarDistance(mPos, intruder->mPos) < 1) {
      mMantisUnitState = MantisUnitState::IDLE;
      if (mAttackTimer != 0) {
        CountDown(mAttackTimer, dt);
      } else {
        if (auto v = BattleBaseObjectUnit()) v->SetCommonTrigger("Attack");
        mAttackTimer = mAttackCd;
        auto hit = std::make_shared<BattleHurtData>();
        hit->mAttacker = SharedUnit();
        hit->mDamage = m.GetUnicornBeetleAttack() * (crazy ? 2.f : 1.f);
        hit->mPrintDamage = false;
        intruder->Onhurt(hit);
      }
    } else {
      mMantisUnitState = MantisUnitState::WALK;
      mMoveTargetPos = intruder->mPos;
    }
  } else {
    RestOrSaunter(dt);
  }
  if (mCurAction) mCurAction->BattleUpdate(dt);
}

}  // namespace game
