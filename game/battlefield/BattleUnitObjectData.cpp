#include "game/battlefield/BattleUnitObjectData.hpp"

#include <cmath>
#include <limits>

#include "game/battlefield/BattleMode.hpp"
#include "game/core/RandomHelper.hpp"

namespace game {
namespace {

float FinalOf(const game::AttributeComponent* a, AttributeType code) { return a ? a->GetAbilityByType(code) : 0.f; }

template <class T>
const T* Param(const ParamMap* parameters, const char* key) {
  if (!parameters) return nullptr;
  auto it = parameters->find(key);
  return it == parameters->end() ? nullptr : std::any_cast<T>(&it->second);
}

}  // namespace

void BattleUnitObjectData::Init() {
  BattleBaseObjectData::Init();
  mCurBattleUnitState = BattleUnitState::IDLE;
  mAttributeComponent = std::make_shared<game::AttributeComponent>();
  mAttributeComponent->Init();
  InitAttribute();
}

void BattleUnitObjectData::InitAttribute() {
  auto& a = *mAttributeComponent;
  // The upper bound is the float just above 120.
  a.SetAbilityByType(AttributeType::MaxHp,
                     RandomHelper::RandomRange(80.f, std::nextafter(120.f, std::numeric_limits<float>::infinity())));
  a.SetAbilityByType(AttributeType::Hp, a.GetAbilityByType(AttributeType::MaxHp));
  a.SetAbilityByType(AttributeType::Attack, RandomHelper::RandomRange(16.f, 24.f));
  a.SetAbilityByType(AttributeType::MagicPower, RandomHelper::RandomRange(16.f, 24.f));
  a.SetAbilityByType(AttributeType::MoveSpeed, RandomHelper::RandomRange(1.f, 3.f));
  a.SetAbilityByType(AttributeType::AttackCoolDownValue, RandomHelper::RandomRange(1.6f, 2.4f));
  a.SetAbilityByType(AttributeType::AttackCoolDownTimer, 0.f);
  a.SetAbilityByType(AttributeType::AttackRange, RandomHelper::RandomRange(0.8f, 1.2f));
  a.SetAbilityByType(AttributeType::AttackSpeed, 1.f);
  a.SetAbilityByType(AttributeType::Armor, RandomHelper::RandomRange(16.f, 24.f));
  a.SetAbilityByType(AttributeType::MagicResistance, RandomHelper::RandomRange(16.f, 24.f));
  a.SetAbilityByType(AttributeType::CritDamageAddition, 0.5f);
}

void BattleUnitObjectData::BattleUpdate(float time) {
  if (mIsDead || mIsStatic || mIsHide || mIsGuide || mIsComing || mIsWaitComing) return;
  UpdateAI(time);
}

float BattleUnitObjectData::GetMoveSpeed() {
  if (BattleMode::IsDeulFight()) return 1;
  return FinalOf(mAttributeComponent.get(), AttributeType::MoveSpeed);
}

bool BattleUnitObjectData::IsEnableAttacked() {
  return mIsActive && !mIsDead && !mIsHide && !mIsInvincible &&
         FinalOf(mAttributeComponent.get(), AttributeType::Hp) > 0;
}

float BattleUnitObjectData::GetCurHp() const { return std::ceil(FinalOf(mAttributeComponent.get(), AttributeType::Hp)); }
float BattleUnitObjectData::GetMaxHp() const {
  return std::ceil(FinalOf(mAttributeComponent.get(), AttributeType::MaxHp));
}

void BattleUnitObjectData::RecoveryHp(float num) {
  if (!mAttributeComponent) return;
  mAttributeComponent->ChangeAbilityByType(AttributeType::Hp, num);
  if (GetCurHp() > GetMaxHp()) mAttributeComponent->SetAbilityByType(AttributeType::Hp, GetMaxHp());
}

std::shared_ptr<BattleHurtData> BattleUnitObjectData::GetBattleHurtData(float damageRate, const ParamMap* parameters) {
  auto hit = std::make_shared<BattleHurtData>();
  hit->mAttacker = SharedUnit();
  if (const auto* t = Param<game::AttackType>(parameters, "AttackType")) hit->mAttackType = *t;
  else if (const auto* i = Param<int32_t>(parameters, "AttackType")) hit->mAttackType = static_cast<game::AttackType>(*i);
  const auto* a = mAttributeComponent.get();
  hit->mDamage = std::ceil(damageRate * FinalOf(a, AttributeType::Attack));
  // At least the draw, so a chance of 0 still crits on a draw of 0.
  const int draw = RandomHelper::RandomRange(0, 10000);
  if (FinalOf(a, AttributeType::CritProbability) * 10000 >= static_cast<float>(draw)) {
    hit->mIsCrit = true;
    hit->mDamage = std::ceil(hit->mDamage * (1 + FinalOf(a, AttributeType::CritDamageAddition)));
  }
  if (const auto* d = Param<float>(parameters, "DeulBeatBackDis")) hit->mDeulBeatBackDis = *d;
  if (const auto* d = Param<float>(parameters, "DeulHurtTimer")) hit->mDeulHurtTimer = *d;
  return hit;
}

void BattleUnitObjectData::Onhurt(const std::shared_ptr<BattleHurtData>& hData) {
  if (!hData || !mAttributeComponent) return;
  auto& a = *mAttributeComponent;
  if (a.GetAbilityByType(AttributeType::Hp) <= 0 || !IsEnableAttacked()) return;
  // In place: a record handed on to the next target carries the reduced damage.
  hData->mDamage = hData->mDamage * (1 - a.GetAbilityByType(AttributeType::CommonDamageReduce));
  auto view = BattleBaseObjectUnit();
  if (view) {
    view->StartHurtAnim();
    view->StartHpBarAppear();
  }
  if (hData->mPrintDamage)
    if (BattleScenePort* scene = BattleMode::RunningScene())
      scene->ShowDamage(view.get(), std::trunc(hData->mDamage), hData->mIsCrit);
  a.ChangeAbilityByType(AttributeType::Hp, -hData->mDamage);
  if (a.GetAbilityByType(AttributeType::Hp) <= 0) Dead();
}

void BattleUnitObjectData::Dead() {
  if (mIsDead) return;
  mIsDead = true;
  if (auto view = BattleBaseObjectUnit()) {
    view->SetMoveStatus(false);
    view->StartHpBarDisappear();
  }
}

}  // namespace game
