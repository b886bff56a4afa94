#include "game/battlefield/BattleBaseObjectUnit.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/core/RandomHelper.hpp"

namespace game {
namespace {
BattleUnitObjectData* AsUnit(BattleBaseObjectData* data) {
  return data && data->mBaseType == BattleBaseObjectType::UNIT ? dynamic_cast<BattleUnitObjectData*>(data) : nullptr;
}
}  // namespace

void BattleBaseObjectUnit::Init(const std::shared_ptr<BattleBaseObjectData>& data, engine::GameObject* obj,
                                float needAppear) {
  mBaseObjectData = data;
  mObj = obj;
  if (obj) {
    mAnimator = obj->GetComponentInChildren<engine::Animator>(true);
    mBattleUnitConfig = obj->GetComponent<BattleUnitConfig>();
    if (engine::Animator* a = mAnimator.get()) {
      a->speed = mCurAnimSpeed;
      a->gameObject()->transform()->SetLocalEulerAngles({0, 0, 0});
      mRenderer = a->gameObject()->GetComponent<engine::Renderer>();
    } else {
      mSkeletonAnimation = obj->GetComponentInChildren<engine::SkeletonComponent>(true);
      mRenderer = obj->GetComponentInChildren<engine::Renderer>(true);
    }
  }
  if (data) data->SetBattleBaseObjectUnit(shared_from_this());
  SetMaterialsFloat("_FadeAmount", 0);
  InitUnitData();
  mNeedAppearTimer = needAppear;
  if (needAppear != 0) Hide();
  SetRotation(0);
  if (data) data->mIsInitFinish = true;
}

void BattleBaseObjectUnit::InitUnitData() {
  if (!AsUnit(Model().get())) return;
  SetBarAlpha(0);
}

void BattleBaseObjectUnit::SelfDestroy() {
  if (engine::GameObject* o = mObj.get()) engine::Destroy(o);
}

void BattleBaseObjectUnit::BattleUpdate(float time) {
  auto model = Model();
  if (!model) return;
  if (mNeedAppearTimer > 0) {
    mNeedAppearTimer -= time;
    if (mNeedAppearTimer <= 0) {
      mNeedAppearTimer = 0;
      Display();
    }
    return;
  }
  UpdatePos(time);
  UpdateHpBar(time);
  UpdateHurtAnim(time);
  engine::GameObject* obj = mObj.get();
  if (!model->mIsActive) {
    if (obj) obj->SetActive(false);
    return;
  }
  if (obj) obj->SetActive(true);
  if (auto* unit = AsUnit(model.get())) {
    if (unit->mCurBattleUnitState == BattleUnitState::HIT_FLY) {
      UpdateHitFlyAnim(time);
      return;
    }
    if (unit->mCurBattleUnitState == BattleUnitState::DEAD) {
      UpdateDeadAnim(time);
      return;
    }
    if (unit->mIsDead) {
      if (unit->mIsHitFly) StartHitFlyAnim();
      else StartDeadAnim();
    }
  }
  if (model->mIsStatic) {
    if (auto* a = mAnimator.get()) a->speed = 0;
    if (auto* s = mSkeletonAnimation.get()) s->timeScale = 0;
  }
  UpdateDirection(time);
}

void BattleBaseObjectUnit::UpdatePos(float /*time*/) {
  auto model = Model();
  engine::GameObject* obj = mObj.get();
  if (!model || !obj) return;
  if (std::isnan(model->mPos.x) || std::isnan(model->mPos.y) || std::isnan(model->mPos.z)) model->mPos = {0, 0, 0};
  obj->transform()->SetPosition(model->mPos);
}

void BattleBaseObjectUnit::SetRotation(float angle) {
  if (engine::GameObject* obj = mObj.get()) obj->transform()->SetLocalEulerAngles({0, 0, angle});
}

void BattleBaseObjectUnit::Hide() {
  auto model = Model();
  if (!model || model->mIsHide) return;
  if (engine::GameObject* obj = mObj.get()) {
    mBeforeHideScale = obj->transform()->localScale();
    obj->transform()->SetLocalScale({0, 0, 0});
  }
  model->mIsHide = true;
}

void BattleBaseObjectUnit::Display() {
  auto model = Model();
  if (!model || !model->mIsHide) return;
  if (engine::GameObject* obj = mObj.get()) {
    if (auto* unit = AsUnit(model.get())) {
      const float s = unit->mAttributeComponent ? unit->mAttributeComponent->GetAbilityByType(AttributeType::Shape) : 1;
      obj->transform()->SetLocalScale({s, s, s});
    } else {
      obj->transform()->SetLocalScale(mBeforeHideScale);
    }
  }
  model->mIsHide = false;
}

void BattleBaseObjectUnit::UpdateDirection(float /*time*/) {
  auto model = Model();
  engine::GameObject* obj = mObj.get();
  if (!model || !obj) return;
  engine::Vec3 s = obj->transform()->localScale();
  s.x = model->mCurDirection == BattleObjectDirectionType::LEFT ? std::fabs(s.x) : -std::fabs(s.x);
  obj->transform()->SetLocalScale(s);
  if (!AsUnit(model.get())) return;
  BattleUnitConfig* config = mBattleUnitConfig.get();
  engine::GameObject* bar = config ? config->mHpBarObject.get() : nullptr;
  if (!bar) return;
  // The bar reads the same way whatever the facing.
  engine::Vec3 b = bar->transform()->localScale();
  b.x = s.x >= 0 ? std::fabs(b.x) : -std::fabs(b.x);
  b.z = 1;
  bar->transform()->SetLocalScale(b);
}

void BattleBaseObjectUnit::SetBarAlpha(float a) {
  mHpBarAlpha = a;
  if (BattleUnitConfig* config = mBattleUnitConfig.get())
    if (engine::CanvasGroup* g = config->mHpBarObjectCanvasGroup.get()) g->alpha = a;
}

void BattleBaseObjectUnit::StartHpBarAppear() {
  if (!mIsHpAlreadyAppear) {
    mHpPaintTimer = 0;
    mHpWillAppear = true;
    mHpWillDisappear = false;
  }
  mHpLeftPaintTimer = mHpMaxPaintTimer;
}

void BattleBaseObjectUnit::StartHpBarDisappear() {
  if (mHpWillDisappear) return;
  BattleUnitConfig* config = mBattleUnitConfig.get();
  if (!config || !config->mHpBarObjectCanvasGroup) return;
  SetBarAlpha(1);
  mHpLeftPaintTimer = 0;
  mHpWillAppear = false;
  mHpWillDisappear = true;
  mHpPaintTimer = 0;
}

void BattleBaseObjectUnit::UpdateHpBar(float time) {
  auto* unit = AsUnit(Model().get());
  if (!unit) return;
  BattleUnitConfig* config = mBattleUnitConfig.get();
  const float hp = unit->mAttributeComponent ? unit->mAttributeComponent->GetAbilityByType(AttributeType::Hp) : 0;
  const float maxHp = unit->mAttributeComponent ? unit->mAttributeComponent->GetAbilityByType(AttributeType::MaxHp) : 0;
  engine::GameObject* bar = config ? config->mHpBarObject.get() : nullptr;
  if (config && config->mNeedPaintHp) {
    if (mHpWillAppear) {
      mHpPaintTimer += time;
      SetBarAlpha(mHpPaintTimer / mHpAppearChangeNeedTimer);
      if (mHpPaintTimer >= mHpAppearChangeNeedTimer) {
        mHpPaintTimer = 0;
        SetBarAlpha(1);
        mIsHpAlreadyAppear = true;
        mHpWillAppear = false;
      }
    }
    if (mHpWillDisappear) {
      mHpPaintTimer += time;
      SetBarAlpha(1 - mHpPaintTimer / mHpDisappearChangeNeedTimer);
      if (mHpPaintTimer >= mHpDisappearChangeNeedTimer) {
        mHpPaintTimer = 0;
        SetBarAlpha(0);
        mHpWillDisappear = false;
        mIsHpAlreadyAppear = false;
      }
    }
    if (mIsHpAlreadyAppear && mHpLeftPaintTimer != 0) {
      mHpLeftPaintTimer -= time;
      if (mHpLeftPaintTimer <= 0) {
        mHpLeftPaintTimer = 0;
        StartHpBarDisappear();
      }
    }
    if (bar) {
      bar->SetActive(true);
      bar->transform()->SetLocalPosition({config->mHpBarPaintPos.x, config->mHpBarPaintPos.y, 0});
    }
    if (engine::Image* fill = config->mHpBarValue1.get()) fill->SetFillAmount(hp / maxHp);
    if (engine::Image* trail = config->mHpBarValue2.get()) trail->SetFillAmount(mCurPaintHp / maxHp);
  } else if (bar) {
    bar->SetActive(false);
  }
  // The trailing fill needs mFullHpChangeNeedTime for a full bar and stops exactly at Hp.
  if (mCurPaintHp != hp) {
    const float step = maxHp / mFullHpChangeNeedTime * time;
    if (mCurPaintHp > hp) mCurPaintHp = mCurPaintHp - step < hp ? hp : mCurPaintHp - step;
    else mCurPaintHp = mCurPaintHp + step > hp ? hp : mCurPaintHp + step;
  }
}

void BattleBaseObjectUnit::SetMaterialsFloat(const std::string& key, float v) {
  if (engine::Renderer* r = mRenderer.get())
    for (engine::Material* m : r->materials()) m->SetFloat(key, v);
}

void BattleBaseObjectUnit::StartHurtAnim() {
  mHurtStateTimer = 0;
  mIsHurtAnim = true;
  if (engine::Renderer* r = mRenderer.get())
    for (engine::Material* m : r->materials()) m->SetColor("_HitEffectColor", engine::Color{1, 1, 1, 1});
}

void BattleBaseObjectUnit::EndHurtAnim() {
  mIsHurtAnim = false;
  SetMaterialsFloat("_HitEffectBlend", 0);
}

void BattleBaseObjectUnit::UpdateHurtAnim(float time) {
  if (!mIsHurtAnim) return;
  mHurtStateTimer += time;
  const float t = mHurtStateTimer;
  SetMaterialsFloat("_HitEffectBlend", t <= 0.1f ? 0.375f * t : 0.15f - 0.375f * (t - 0.1f));
  if (t > 0.2f) {
    mHurtStateTimer = 0.2f;
    EndHurtAnim();
  }
}

void BattleBaseObjectUnit::StartDeadAnim() {
  SetCommonTrigger(BattleMode::IsDeulFight() ? "DeulDead" : "Dead");
  SetMoveStatus(false);
  mDeadStateTimer = 0;
  if (auto* unit = AsUnit(Model().get())) unit->SetCurBattleUnitState(BattleUnitState::DEAD);
}

void BattleBaseObjectUnit::EndDeadAnim() {
  // A dead duel fighter stays in the scene.
  if (BattleMode::IsDeulFight()) return;
  if (auto model = Model()) model->mIsActive = false;
  mNeedDestroy = true;
}

void BattleBaseObjectUnit::UpdateDeadAnim(float time) {
  mIsAlreadyCreateDeadAnim = true;
  mDeadStateTimer += time;
  if (mDeadStateTimer >= 0.5f) {
    mDeadStateTimer = 0.5f;
    EndDeadAnim();
  }
  SetMaterialsFloat("_FadeAmount", 2 * mDeadStateTimer);
}

void BattleBaseObjectUnit::StartHitFlyAnim() {
  SetMoveStatus(false);
  auto model = Model();
  if (auto* unit = AsUnit(model.get())) unit->SetCurBattleUnitState(BattleUnitState::HIT_FLY);
  mHitFlyDir = RandomHelper::RandomRange(45.f, 135.f);
  mHitFlyTimer = 0;
  if (model) model->mCurDirection = BattleObjectDirectionType::LEFT;
}

void BattleBaseObjectUnit::EndHitFlyAnim() {
  if (auto model = Model()) model->mIsActive = false;
  mNeedDestroy = true;
}

void BattleBaseObjectUnit::UpdateHitFlyAnim(float time) {
  auto model = Model();
  if (!model) return;
  mHitFlyTimer += time;
  if (mHitFlyTimer >= 1) {
    model->mIsActive = false;
    mHitFlyTimer = 1;
    mNeedDestroy = true;
  }
  mHitFlyAngle += 1500 * time;
  if (mHitFlyAngle > 360) mHitFlyAngle -= 360;
  if (engine::Animator* a = mAnimator.get()) a->gameObject()->transform()->SetLocalEulerAngles({0, 0, mHitFlyAngle});
  const float rad = mHitFlyDir * 0.017453292f;
  model->ChangePosWithOutZ(15 * time * std::cos(rad), 15 * time * std::sin(rad), 0);
  model->mCurDirection = BattleObjectDirectionType::LEFT;
  UpdateDirection(time);
}

void BattleBaseObjectUnit::ReBirth() {
  SetMaterialsFloat("_FadeAmount", 0);
  mNeedDestroy = false;
  if (auto model = Model()) model->mIsActive = true;
}

void BattleBaseObjectUnit::StartStaticAnim() { SetMaterialsFloat("_NegativeAmount", 1); }

const std::vector<std::string>& BattleBaseObjectUnit::GetMantisPartBoneKeyList(MantisPartType partType) {
  static const std::vector<std::string> head{"tou", "chujiao1", "chujiao2"};
  static const std::vector<std::string> claw{"qianbi1", "qianbi2", "qianbi3", "qianbi4", "dao1", "dao2"};
  static const std::vector<std::string> body{"qiantui1", "qiantui2", "qiantui3", "qiantui4", "qiantui5", "qianjiao1",
                                             "qianjiao2", "houtui1",  "houtui2",  "houtui3",  "houtui4",  "houtui5",
                                             "houjiao1", "houjiao2", "shenti",   "weiba"};
  static const std::vector<std::string> wing{"chibang1", "chibang2", "chibang3", "chibang4"};
  static const std::vector<std::string> none;
  switch (partType) {
    case MantisPartType::Head: return head;
    case MantisPartType::Claw: return claw;
    case MantisPartType::Body: return body;
    case MantisPartType::Wing: return wing;
    default: return none;
  }
}

void BattleBaseObjectUnit::ChangeAttachment(MantisPartType partType, const std::string& key) {
  BattleUnitConfig* config = mBattleUnitConfig.get();
  engine::SkeletonComponent* skeleton = config ? config->mSkeletonMecanim.get() : nullptr;
  if (!skeleton || !skeleton->skeleton()) return;
  for (const std::string& slot : GetMantisPartBoneKeyList(partType)) skeleton->skeleton()->SetAttachment(slot, slot + "_" + key);
}

void BattleBaseObjectUnit::SetNeedPaintHp(bool on) {
  if (BattleUnitConfig* config = mBattleUnitConfig.get()) config->mNeedPaintHp = on;
}

void BattleBaseObjectUnit::SetUnitTypePaint(bool on) {
  BattleUnitConfig* config = mBattleUnitConfig.get();
  UnitCanvasComponent* canvas = config ? config->mUnitCanvasComponent.get() : nullptr;
  if (engine::GameObject* mark = canvas ? canvas->mImageType.get() : nullptr) mark->SetActive(on);
}

std::vector<engine::GameObject*> BattleBaseObjectUnit::SkillEffectObjects() const {
  std::vector<engine::GameObject*> out;
  BattleUnitConfig* config = mBattleUnitConfig.get();
  if (UnitCanvasComponent* canvas = config ? config->mUnitCanvasComponent.get() : nullptr)
    for (auto& o : canvas->mSkillEffectObject) out.push_back(o.get());
  return out;
}

}  // namespace game
