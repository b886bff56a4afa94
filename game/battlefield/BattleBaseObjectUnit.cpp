/*
 * Shows one battle model in the scene and plays its bar, hurt, death, knock-away, entrance, speech
 * and status effects. Init ties view, model and scene object together, and BattleUpdate then
 * drives everything from the model's state each frame. Animations come as a start method that sets
 * timers and flags and an update method that advances them, so a start call shows nothing further
 * unless BattleUpdate keeps running. Death and knock-away end by making the model inactive and
 * raising mNeedDestroy. Parts found on the scene object may be absent, and the methods then skip
 * that piece of work.
 */
#include "game/battlefield/BattleBaseObjectUnit.hpp"

#include <cmath>

#include "engine/anim/UiShortcuts.hpp"
#include "engine/core/Transform.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattlePosition.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticTranslationText.hpp"

namespace game {
namespace {
// Gives null for a missing model and for anything that is not a unit, so callers need a single
// null check before using unit fields.
BattleUnitObjectData* AsUnit(BattleBaseObjectData* data) {
  return data && data->mBaseType == BattleBaseObjectType::UNIT ? data->AsUnitData() : nullptr;
}
}  // namespace

// The order matters: the model and object must be stored before FindParts and InitUnitData read
// them, and the renderer must be found before the fade is reset. The view must already be owned by
// a shared_ptr, because shared_from_this is used to hand it to the model.
void BattleBaseObjectUnit::Init(const std::shared_ptr<BattleBaseObjectData>& data, engine::GameObject* obj,
                                float needAppear) {
  mBaseObjectData = data;
  mObj = obj;
  FindParts(true);
  if (engine::Animator* a = mAnimator.get()) a->gameObject()->transform()->SetLocalEulerAngles({0, 0, 0});
  if (data) data->SetBattleBaseObjectUnit(shared_from_this());
  SetMaterialsFloat("_FadeAmount", 0);
  InitUnitData();
  // A positive value counts down in BattleUpdate and then shows the object. A negative one hides
  // it with no countdown, so it stays hidden until something calls Display. Zero leaves it
  // visible.
  mNeedAppearTimer = needAppear;
  if (needAppear != 0) Hide();
  SetRotation(0);
  if (data) data->mIsInitFinish = true;
}

// Clears the old references first, so a failed lookup leaves null instead of a part of the
// previous object. A skeleton is searched for only when there is no Animator. With
// rendererOnAnimatorObject set, the renderer must sit on the Animator's own object; otherwise the
// first one found on the object or its children is taken.
void BattleBaseObjectUnit::FindParts(bool rendererOnAnimatorObject) {
  mAnimator = nullptr;
  mBattleUnitConfig = nullptr;
  mSkeletonAnimation = nullptr;
  mRenderer = nullptr;
  engine::GameObject* obj = mObj.get();
  if (!obj) return;
  mAnimator = obj->GetComponentInChildren<engine::Animator>(true);
  mBattleUnitConfig = obj->GetComponent<BattleUnitConfig>();
  if (engine::Animator* a = mAnimator.get()) a->speed = mCurAnimSpeed;
  else mSkeletonAnimation = obj->GetComponentInChildren<engine::SkeletonComponent>(true);
  if (engine::Animator* a = mAnimator.get(); a && rendererOnAnimatorObject)
    mRenderer = a->gameObject()->GetComponent<engine::Renderer>();
  else
    mRenderer = obj->GetComponentInChildren<engine::Renderer>(true);
}

void BattleBaseObjectUnit::InitUnitData() {
  if (!AsUnit(Model().get())) return;
  SetBarAlpha(0);
  SetBarSpriteByCamp();
}

void BattleBaseObjectUnit::SetBarSpriteByCamp() {
  BattleUnitConfig* config = mBattleUnitConfig.get();
  if (!config || !config->mHpBarValue1) return;
  auto model = Model();
  // A missing model counts as not being the player, so it gets the second sprite.
  const bool player = model && model->mCampType == BattleObjectCampType::PLAYER;
  RunaHelper::UpdateSprite(player ? "Scene/BattleScene/Image/tiao_pic_8.png" : "Scene/BattleScene/Image/tiao_pic_1.png",
                           config->mHpBarValue1, false, nullptr);
}

// Swaps the scene object while keeping the model. Parent and local position are copied before the
// old object is destroyed, and FindParts must follow the change of mObj so that bar, animator and
// renderer belong to the new one. Passing null or the current object does nothing.
void BattleBaseObjectUnit::UpdateMode(engine::GameObject* unitMode) {
  engine::GameObject* old = mObj.get();
  if (!unitMode || unitMode == old) return;
  if (old) {
    unitMode->transform()->SetParent(old->transform()->parent(), false);
    unitMode->transform()->SetLocalPosition(old->transform()->localPosition());
    engine::Destroy(old);
  }
  mObj = unitMode;
  FindParts(false);
  // For every kind of object, unlike the first set-up.
  SetBarAlpha(0);
  SetBarSpriteByCamp();
}

void BattleBaseObjectUnit::SelfDestroy() {
  if (engine::GameObject* o = mObj.get()) engine::Destroy(o);
}

void BattleBaseObjectUnit::BattleUpdate(float time) {
  auto model = Model();
  if (!model) return;
  // While the countdown runs, nothing else is updated. The frame that ends it also returns, so
  // position and facing are refreshed from the next call on.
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
  // Checked after UpdatePos and the bar and hurt updates, so those still run for an inactive
  // model. An animation that clears mIsActive further down takes effect on the scene object at the
  // next call.
  if (!model->mIsActive) {
    if (obj) obj->SetActive(false);
    return;
  }
  if (obj) obj->SetActive(true);
  if (auto* unit = AsUnit(model.get())) {
    if (unit->mIsComing) UpdateComing(time);
    if (unit->mCurBattleUnitState == BattleUnitState::HIT_FLY) {
      UpdateHitFlyAnim(time);
      return;
    }
    if (unit->mCurBattleUnitState == BattleUnitState::DEAD) {
      UpdateDeadAnim(time);
      return;
    }
    // Reached only while the state is neither HIT_FLY nor DEAD. The start methods set that state,
    // and the branches above then take over, which keeps the trigger and timers from being
    // restarted every frame.
    if (unit->mIsDead) {
      if (unit->mIsHitFly) StartHitFlyAnim();
      else StartDeadAnim();
    }
  }
  // Being static stops only the animation playback; position, bar, hurt effect and facing are
  // still updated.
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
  // One NaN coordinate resets all three, and the zero is written back to the model so that later
  // movement does not build on NaN.
  if (std::isnan(model->mPos.x) || std::isnan(model->mPos.y) || std::isnan(model->mPos.z)) model->mPos = {0, 0, 0};
  obj->transform()->SetPosition(model->mPos);
}

void BattleBaseObjectUnit::SetRotation(float angle) {
  if (engine::GameObject* obj = mObj.get()) obj->transform()->SetLocalEulerAngles({0, 0, angle});
}

// Hides by scaling to zero and leaves the object active. The early return for an already hidden
// model matters: a second pass would save the zero scale as the one to restore.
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
    // Units take their size from the Shape attribute and not from the saved scale, so a Shape
    // change made while hidden shows up here. The result has positive x; UpdateDirection applies
    // the facing afterwards.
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
  // Positive x scale is the LEFT facing. Taking the absolute value first makes repeated calls
  // harmless: a scale of 2 facing RIGHT stays -2 instead of flipping every frame.
  s.x = model->mCurDirection == BattleObjectDirectionType::LEFT ? std::fabs(s.x) : -std::fabs(s.x);
  obj->transform()->SetLocalScale(s);
  if (!AsUnit(model.get())) return;
  BattleUnitConfig* config = mBattleUnitConfig.get();
  engine::GameObject* bar = config ? config->mHpBarObject.get() : nullptr;
  if (!bar) return;
  // The bar reads the same way whatever the facing.
  engine::Vec3 b = bar->transform()->localScale();
  // The bar takes the same sign as the object, so the two cancel out: -2 times -1 is positive
  // again.
  b.x = s.x >= 0 ? std::fabs(b.x) : -std::fabs(b.x);
  b.z = 1;
  bar->transform()->SetLocalScale(b);
}

void BattleBaseObjectUnit::SetBarAlpha(float a) {
  mHpBarAlpha = a;
  if (BattleUnitConfig* config = mBattleUnitConfig.get())
    if (engine::CanvasGroup* g = config->mHpBarObjectCanvasGroup.get()) g->alpha = a;
}

// Starts the fade-in only if the bar is not already up; a call while it is up just refills the
// time it stays visible.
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

// Runs the bar's cycle: fade in, stay until mHpLeftPaintTimer runs out, fade out. The fades and
// the countdown advance only while mNeedPaintHp is on, but the trailing value below keeps
// following Hp either way, so it is current when painting is switched back on.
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
    // Zero means no countdown is running, so StartHpBarDisappear is not called again on every
    // later frame.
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
    // With 100 max Hp, 2 seconds for a full bar and a 0.1 second frame, the step is 5: a trail at
    // 80 heading for 77 would reach 75 and is stopped at 77.
    const float step = maxHp / mFullHpChangeNeedTime * time;
    if (mCurPaintHp > hp) mCurPaintHp = mCurPaintHp - step < hp ? hp : mCurPaintHp - step;
    else mCurPaintHp = mCurPaintHp + step > hp ? hp : mCurPaintHp + step;
  }
}

void BattleBaseObjectUnit::SetMaterialsFloat(const std::string& key, float v) {
  if (engine::Renderer* r = mRenderer.get())
    for (engine::Material* m : r->materials()) m->SetFloat(key, v);
}

// A new hit during the effect restarts it from the beginning instead of adding to it.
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
  // The end comes after the blend was written above, so the last value the materials receive is 0.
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
  // Only marks the view for removal; SelfDestroy is what destroys the scene object.
  if (auto model = Model()) model->mIsActive = false;
  mNeedDestroy = true;
}

void BattleBaseObjectUnit::UpdateDeadAnim(float time) {
  mIsAlreadyCreateDeadAnim = true;
  mDeadStateTimer += time;
  // Holding the timer at 0.5 caps the fade amount at 1; after 0.25 seconds it is 0.5. In a duel
  // this point is reached every frame, because EndDeadAnim leaves the model active.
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
  // The direction is drawn once per flight and always points upward, within 45 degrees of straight
  // up.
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
  // The flight lasts one second. The rest of the method still runs on that last frame, so the
  // model gets its final move.
  if (mHitFlyTimer >= 1) {
    model->mIsActive = false;
    mHitFlyTimer = 1;
    mNeedDestroy = true;
  }
  mHitFlyAngle += 1500 * time;
  if (mHitFlyAngle > 360) mHitFlyAngle -= 360;
  // Only the Animator's object is spun; the root keeps its rotation.
  if (engine::Animator* a = mAnimator.get()) a->gameObject()->transform()->SetLocalEulerAngles({0, 0, mHitFlyAngle});
  const float rad = mHitFlyDir * 0.017453292f;
  // Moves 15 units per second along the drawn direction, so 90 degrees carries the model 15 units
  // up in the whole flight. UpdatePos shows the step at the next call.
  model->ChangePosWithOutZ(15 * time * std::cos(rad), 15 * time * std::sin(rad), 0);
  model->mCurDirection = BattleObjectDirectionType::LEFT;
  UpdateDirection(time);
}

// The unit's mIsDead and state are not touched. They must be cleared as well, or the next
// BattleUpdate goes straight back into a death branch.
void BattleBaseObjectUnit::ReBirth() {
  SetMaterialsFloat("_FadeAmount", 0);
  mNeedDestroy = false;
  if (auto model = Model()) model->mIsActive = true;
}

void BattleBaseObjectUnit::StartStaticAnim() { SetMaterialsFloat("_NegativeAmount", 1); }

// The names are slot names of the skeleton and the stems of its attachment names, so they must
// match the asset exactly. A part type without a list gives an empty one, and ChangeAttachment
// then changes nothing.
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
  // For the head with key 3, slot tou gets attachment tou_3, and the two other head slots follow
  // the same pattern.
  for (const std::string& slot : GetMantisPartBoneKeyList(partType)) skeleton->skeleton()->SetAttachment(slot, slot + "_" + key);
}

void BattleBaseObjectUnit::SetCanControll(bool on) {
  if (BattleUnitConfig* config = mBattleUnitConfig.get())
    if (BattlePositionControllComponent* drag = config->mBattlePositionControllComponent.get()) drag->mCanControll = on;
}

void BattleBaseObjectUnit::SetIsFighting(bool on) {
  if (BattleUnitConfig* config = mBattleUnitConfig.get())
    if (BattlePositionControllComponent* drag = config->mBattlePositionControllComponent.get()) drag->mIsFighting = on;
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

// The text is a key that GetText turns into the shown line. With waitTime 0.5 the bubble grows
// from 0.5 to 0.8 seconds, holds until 2.8 and is gone at 3.1.
void BattleBaseObjectUnit::Talk(const std::string& text, float waitTime) {
  if (!AsUnit(Model().get())) return;
  BattleUnitConfig* config = mBattleUnitConfig.get();
  engine::GameObject* talk = config ? config->mTalkObject.get() : nullptr;
  if (!talk) return;
  if (engine::Text* label = config->mTextTalk.get()) label->text = StaticDataInterface::TranslationText.GetText(text);
  engine::CanvasGroup* group = config->mTalkObjectCanvasGroup.get();
  auto seq = engine::Tweens::Sequence(talk);
  seq->Insert(waitTime, engine::tween::Scale(talk->transform(), 1.f, 0.3f));
  if (group) seq->Insert(waitTime, engine::tween::Fade(group, 1, 0.3f));
  seq->Insert(waitTime + 2.3f, engine::tween::Scale(talk->transform(), 0.f, 0.3f));
  if (group) seq->Insert(waitTime + 2.3f, engine::tween::Fade(group, 0, 0.3f));
}

engine::GameObject* BattleBaseObjectUnit::StatusBubbleObject() const {
  BattleUnitConfig* config = mBattleUnitConfig.get();
  UnitCanvasComponent* canvas = config ? config->mUnitCanvasComponent.get() : nullptr;
  engine::CanvasGroup* group = canvas ? canvas->mCanvasGroupStatusObject.get() : nullptr;
  return group ? group->gameObject() : nullptr;
}

void BattleBaseObjectUnit::ShowStatusBubble(HorseStatusType statusType, float timer) {
  mCurStatusType = statusType;
  mIsShowStatusBubble = true;
  // An older sequence left running would keep scaling the same bubble, and its completion could
  // clear the status just set.
  if (mSequencestatus) mSequencestatus->Kill();
  mSequencestatus = nullptr;
  engine::GameObject* bubble = StatusBubbleObject();
  if (!bubble) return;
  bubble->transform()->SetLocalScale({0, 0, 0});
  bubble->SetActive(true);
  // A non-null bubble proves that the config and its canvas exist, so they are used without
  // another check.
  const auto& expressions = mBattleUnitConfig->mUnitCanvasComponent->mSkeletonGraphicExpressionList;
  for (size_t i = 0; i < expressions.size(); ++i) {
    engine::SkeletonGraphic* g = expressions[i].get();
    if (!g) continue;
    // Status values count from 1 and the list from 0: status 2 shows entry 1, and the others are
    // scaled to zero.
    const float s = static_cast<int>(i) == static_cast<int>(statusType) - 1 ? 1.f : 0.f;
    g->transform()->SetLocalScale({s, s, s});
  }
  auto seq = engine::Tweens::Sequence(bubble);
  seq->Append(engine::tween::Scale(bubble->transform(), 1.2f, 0.1f));
  seq->Append(engine::tween::Scale(bubble->transform(), 1.f, 0.2f));
  // A timer of 0 keeps the bubble up until HideStatusBubble or another ShowStatusBubble. With 2,
  // it takes 0.3 seconds to appear, holds for 2 and leaves in 0.3.
  if (timer != 0) {
    seq->AppendInterval(timer);
    seq->Append(engine::tween::Scale(bubble->transform(), 1.2f, 0.1f));
    seq->Append(engine::tween::Scale(bubble->transform(), 0.f, 0.2f));
    // The view holds the sequence and the sequence holds this callback, so a shared pointer here
    // would keep the view alive through a cycle.
    std::weak_ptr<BattleBaseObjectUnit> self = weak_from_this();
    seq->OnComplete([self] {
      if (auto view = self.lock()) {
        view->mIsShowStatusBubble = false;
        view->mCurStatusType = HorseStatusType::NONE;
      }
    });
  }
  mSequencestatus = seq;
}

// The argument is ignored: whichever status is showing is hidden. The flags are cleared at once,
// before the shrinking animation has finished.
void BattleBaseObjectUnit::HideStatusBubble(HorseStatusType /*statusType*/) {
  mCurStatusType = HorseStatusType::NONE;
  mIsShowStatusBubble = false;
  if (mSequencestatus) mSequencestatus->Kill();
  mSequencestatus = nullptr;
  engine::GameObject* bubble = StatusBubbleObject();
  if (!bubble) return;
  auto seq = engine::Tweens::Sequence(bubble);
  seq->Append(engine::tween::Scale(bubble->transform(), 1.2f, 0.1f));
  seq->Append(engine::tween::Scale(bubble->transform(), 0.f, 0.2f));
  std::weak_ptr<BattleBaseObjectUnit> self = weak_from_this();
  seq->OnComplete([self] {
    if (auto view = self.lock()) view->mIsShowStatusBubble = false;
  });
  mSequencestatus = seq;
}

void BattleBaseObjectUnit::StartComing() {
  auto* unit = AsUnit(Model().get());
  if (!unit) return;
  unit->mIsComing = true;
  unit->mComingTimer = 0;
  unit->mComingState = 1;
  // Units placed here start 20 above the origin; the other type 3 units begin their entrance from
  // where they stand.
  if (unit->mEnemyType != 3 || unit->mUnitId == "EnemyShakeKing") unit->SetPos(0, 20, unit->mPos.z);
  Display();
}

void BattleBaseObjectUnit::FinishComing() {
  if (auto* unit = AsUnit(Model().get())) unit->mIsComing = false;
}

// Runs the entrance as phases 1 to 4, at most one step per call. Phase 4 is finished by the
// following call, so mIsComing stays set for one more update. Except in the EnemyMonkeyKing
// branch, the clock is not reset between phases, so the time limits count from StartComing.
void BattleBaseObjectUnit::UpdateComing(float time) {
  auto* unit = AsUnit(Model().get());
  if (!unit) return;
  int& phase = unit->mComingState;
  float& clock = unit->mComingTimer;
  if (phase == 4) {
    FinishComing();
    return;
  }
  clock += time;
  // The landing always shakes the chapter battle's scene.
  auto shake = [] {
    if (BattleScenePort* scene = BattleManager::Instance()->mScene.get()) scene->StartShake(1, 0.12f);
  };
  auto place = [unit](float x, float y) { unit->SetPos(x, y, unit->mPos.z); };
  // Falls at 100 units/s; true once it has landed at floor.
  auto fall = [&](float floor) {
    unit->SetPos(unit->mPos.x, unit->mPos.y - 100 * time, unit->mPos.z);
    if (unit->mPos.y > floor) return false;
    place(0, floor);
    shake();
    return true;
  };
  const std::string& id = unit->mUnitId;
  // The fall call both moves the unit and tests for landing, and the phase check in front keeps it
  // from running in other phases. From 20 units up at 100 units per second, the floor at 0 is
  // reached in about 0.2 seconds.
  if (unit->mEnemyType != 3) {
    if (phase == 1) phase = 2;
    else if (phase == 2 && fall(0)) {
      Talk("给我死吧！", 0.5f);
      phase = 3;
    } else if (phase == 3 && clock >= 3) phase = 4;
  } else if (id == "EnemyShakeKing" || id == "EnemyCrocodileKing") {
    if (phase == 1) {
      SetCommonTrigger("Coming");
      phase = 2;
    } else if (phase == 2 && clock >= 0.1f) {
      shake();
      place(0, -1);
      phase = 3;
    } else if (phase == 3 && clock >= 2.5f) phase = 4;
  } else if (id == "EnemyMonkeyKing") {
    if (phase == 1) {
      place(0, -1);
      shake();
      phase = 2;
    } else if (phase == 2 && clock >= 0.5f) {
      SetCommonTrigger("Coming");
      // Resetting the clock makes the 2 seconds of the next phase count from the trigger and not
      // from the start of the entrance.
      clock = 0;
      phase = 3;
    } else if (phase == 3 && clock >= 2) phase = 4;
  } else {
    if (phase == 1) {
      SetCommonTrigger("Coming");
      phase = 2;
    } else if (phase == 2 && fall(-1)) {
      Talk("感受痛苦吧！", 1);
      phase = 3;
    } else if (phase == 3 && clock >= 3.5f) phase = 4;
  }
  if (phase == 4) clock = 0;
}

}  // namespace game
