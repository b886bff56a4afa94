/*
 * Links a scene object to its combat unit. InitUnit creates the unit from the view's data asset,
 * copies the view's settings into it and registers it with the battle context; from then on Update
 * copies attributes back for display. GameUnitView adds the model side: it looks up the animator
 * and animation config, and takes radius, attachment points and animation times from them. That
 * lookup must be repeated whenever the model is replaced, since the cached parts belong to the old
 * one.
 */
#include "game/combat/UnitViewBase.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/assets/Template.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/Physics.hpp"
#include "game/combat/BattleContext.hpp"
#include "game/combat/UnitComponents.hpp"
#include "game/combat/UnitEntity.hpp"
#include "game/core/MathHelper.hpp"

namespace game::RZ::Combat {

void UnitViewBase::SetPosition(engine::Vec3 position) { transform()->SetPosition(position); }

// Depth is dropped: a transform at (3, 4, 7) reports (3, 4, 0), although SetPosition passes on all
// three coordinates.
engine::Vec3 UnitViewBase::GetPosition() {
  auto p = transform()->position();
  return {p.x, p.y, 0};
}

NavMeshAgent* UnitViewBase::GetNavMeshAgent() { return gameObject()->GetComponent<NavMeshAgent>(); }

Rigidbody* UnitViewBase::GetRigidbody() { return gameObject()->GetComponent<Rigidbody>(); }

void UnitViewBase::SetRotation(float eulerAngel) {
  // While at least one animation lock is counted the facing stays as it is and the request is
  // dropped, not stored for later.
  if (mUnitEntity && mUnitEntity->mIsLockAnimation()) return;
  MathHelper::SetRotation(gameObject(), eulerAngel);
}

float UnitViewBase::GetRotation() { return MathHelper::GetRotation(gameObject()); }

}  // namespace game::RZ::Combat

namespace game::RZ::Combat {

void UnitViewBase::Update() {
  CustomBehaviour::Update();
  UpdateProperty();
}

// Only lets go of the references; the unit's own departure is handled by the entity.
void UnitViewBase::OnDestroy() {
  mUnitEntity = nullptr;
  mParentUnit = nullptr;
}

// Runs once per unit: a second call returns at the first test. If the data or the master entity is
// missing, mUnitEntity stays empty and a later call can try again.
void UnitViewBase::InitUnit() {
  if (mUnitEntity) return;
  unitData_ = mUnitData.Load();
  if (!unitData_ || !Entity::Master()) return;
  // The unit's wake-up attaches and activates its own skills and buffs, before the view's
  // values below are copied in.
  auto unit = Entity::Create<UnitEntity>(unitData_);
  // Stored before the component and the hooks below run, so they can already reach the unit
  // through the view.
  mUnitEntity = unit;
  unit->mUnitViewComponent = unit->AddComponent<UnitViewComponent>(this);
  unit->mParentUnit = mParentUnit;
  unit->mGroupType = mGroupType;
  unit->mLevel = mLevel;
  unit->mLeftTime = mLeftTime;
  // Applied in list order, so a later entry for the same attribute overwrites an earlier one.
  for (auto& value : mAttributeModifyList)
    if (value && unit->mAttributeComponent) unit->mAttributeComponent->Set(value->AttributeType, value->Value);
  // Registration comes after the copying, so the context receives a unit that already has its
  // view, team, level and attributes.
  if (auto* context = BattleContext::Instance) {
    context->AddUnitEntity(unit);
    if (mIsSelf) context->mPlayerUnit = unit;
  }
  OnInitAfter();
  // A unit that joins a battle in progress gets its start call here, as the battle has already
  // begun.
  if (BattleContext::Instance && BattleContext::Instance->mIsRunning()) OnGameStart();
  if (auto* context = BattleContext::Instance; context && context->OnUnitInitAfter) context->OnUnitInitAfter(unit);
}

// Replaces the model under mModelRoot. If the new template does not load, the root is left without
// a model.
void UnitViewBase::UpdateMode(const engine::AssetRef<engine::Template>& unitMode, float unitModeScale) {
  if (!mModelRoot) return;
  auto* root = mModelRoot->transform();
  if (root->childCount() > 0) {
    // The children are detached as well as destroyed, so the root is empty at once and a search
    // for model parts below it cannot return the old ones.
    engine::Destroy(root->GetChild(0)->gameObject());
    while (root->childCount() > 0) root->GetChild(0)->SetParent(nullptr, true);
  }
  auto res = unitMode.Load();
  if (!res) return;
  auto* model = res->Instantiate(root);
  model->transform()->SetLocalPosition({});
  model->transform()->SetLocalEulerAngles({});
  model->transform()->SetLocalScale({unitModeScale, unitModeScale, unitModeScale});
}

// One-way copy from the unit to the view, repeated on each Update, so a value written to these
// view fields is soon overwritten.
void UnitViewBase::UpdateProperty() {
  if (!mUnitEntity || !mUnitEntity->mAttributeComponent) return;
  auto& a = *mUnitEntity->mAttributeComponent;
  mHp = a.GetByKey(AttributeType::Hp);
  mMaxHp = a.GetByKey(AttributeType::MaxHP);
  mAttack = a.GetByKey(AttributeType::AttackPower);
  mMoveSpeed = static_cast<float>(a.GetByKey(AttributeType::MoveSpeed));
  // Crit values are stored as whole percentages: a probability of 25 becomes a rate of 0.25, and a
  // multiplier of 50 becomes 150, the bonus on top of the normal 100.
  mCritRate = static_cast<float>(a.GetByKey(AttributeType::CritProbability)) / 100.f;
  mCritMulti = a.GetByKey(AttributeType::CritMultiplier) + 100;
  mAttackInterval = a.mAttackInterval;
}

// Entries without an object are skipped, so a half-filled list falls back to the config's own
// object instead of returning null.
engine::GameObject* AnimationConfig::GetModelPoint(ViewPointType viewPointType) {
  for (auto& p : mModelPoints)
    if (p.mViewPointType == viewPointType && p.mGameObject) return p.mGameObject;
  return gameObject();
}

// Returns the first match as a pointer into mAnimationTimes, valid only while that list is
// unchanged; null if there is no entry.
const AnimationTime* AnimationConfig::GetAnimationTimeConfig(AnimationType animationType) const {
  for (auto& t : mAnimationTimes)
    if (t.mAnimationType == animationType) return &t;
  return nullptr;
}

// Resolves the two placeholder types to the ones this model uses. The result is not converted
// again, so the configured types should be concrete animations.
AnimationType AnimationConfig::ConvertAnimationType(AnimationType animationType) const {
  if (animationType == AnimationType::DefaultRelease) return mDefaultRelease;
  if (animationType == AnimationType::DefaultAttack) return mDefaultAttack;
  return animationType;
}

// A config without an entry for the animation gives 1, while a view without any config gives 0.
float AnimationConfig::GetAnimTotalTime(AnimationType animationType) const {
  auto* t = GetAnimationTimeConfig(ConvertAnimationType(animationType));
  return t ? t->mTotalTime : 1.f;
}

float AnimationConfig::GetAnimKeyPointTime(AnimationType animationType) const {
  auto* t = GetAnimationTimeConfig(ConvertAnimationType(animationType));
  return t ? t->mKeyPointTime : 0.f;
}

float AnimationConfig::GetAnimKeyPointLeftTime(AnimationType animationType) const {
  auto* t = GetAnimationTimeConfig(ConvertAnimationType(animationType));
  return t ? t->mKeyPointLeftTime() : 0.f;
}

void GameUnitView::FindModelParts() {
  mAnimator = mModelRoot ? mModelRoot->GetComponentInChildren<engine::Animator>() : nullptr;
  mAnimationConfig = gameObject()->GetComponentInChildren<AnimationConfig>();
}

void GameUnitView::InitUnit() {
  // The base call comes first because GetRaduis uses the data it loads; the parts must then be
  // found before the radius is read for the agent and collider.
  UnitViewBase::InitUnit();
  FindModelParts();
  if (auto* agent = gameObject()->GetComponent<NavMeshAgent>()) agent->radius = GetRaduis();
  if (auto* capsule = gameObject()->GetComponent<engine::CapsuleCollider>()) capsule->radius = GetRaduis();
}

void GameUnitView::UpdateMode(const engine::AssetRef<engine::Template>& unitMode, float unitModeScale) {
  UnitViewBase::UpdateMode(unitMode, unitModeScale);
  FindModelParts();
}

float GameUnitView::GetRaduis() {
  auto* config = mAnimationConfig.get();
  if (!config) return 1;
  float scale = unitData_ ? unitData_->UnitModeScale : 1.f;
  return config->mModeRadius * scale;
}

engine::GameObject* GameUnitView::GetPointGameObject(ViewPointType viewPointType) {
  auto* config = mAnimationConfig.get();
  return config ? config->GetModelPoint(viewPointType) : gameObject();
}

// The type is converted before it is turned into the name handed to the animator. The battle time
// scale is read at this moment: scale 0.5 with speed 2 plays at 1.
void GameUnitView::PlayAnimation(AnimationType animationType, float speed) {
  if (auto* config = mAnimationConfig.get()) animationType = config->ConvertAnimationType(animationType);
  auto* animator = mAnimator.get();
  if (!animator) return;
  float scale = BattleContext::Instance ? BattleContext::Instance->mTimeScale : 1.f;
  animator->speed = scale * speed;
  animator->Play(AnimationTypeName(animationType), 0);
}

void GameUnitView::SetAnimationSpeed(float speed) {
  if (auto* animator = mAnimator.get())
    animator->speed = (BattleContext::Instance ? BattleContext::Instance->mTimeScale : 1.f) * speed;
}

float GameUnitView::GetAnimTotalTime(AnimationType t) {
  auto* config = mAnimationConfig.get();
  return config ? config->GetAnimTotalTime(t) : 0.f;
}
float GameUnitView::GetAnimKeyPointTime(AnimationType t) {
  auto* config = mAnimationConfig.get();
  return config ? config->GetAnimKeyPointTime(t) : 0.f;
}
float GameUnitView::GetAnimKeyPointLeftTime(AnimationType t) {
  auto* config = mAnimationConfig.get();
  return config ? config->GetAnimKeyPointLeftTime(t) : 0.f;
}

// Starts the death animation, then switches off navigation and collision so the body no longer
// blocks others while it plays.
void GameUnitView::OnDead() {
  PlayAnimation(AnimationType::Dead, 1);
  OnDelete();
}

void GameUnitView::OnDelete() {
  if (auto* agent = gameObject()->GetComponent<NavMeshAgent>()) agent->set_enabled(false);
  if (auto* capsule = gameObject()->GetComponent<engine::CapsuleCollider>()) capsule->set_enabled(false);
}

// Toggles only the model root, so the view object and its components stay active while the model
// is hidden.
void GameUnitView::SetVisiable(bool isShow) {
  if (mModelRoot) mModelRoot->SetActive(isShow);
}

}  // namespace game::RZ::Combat
