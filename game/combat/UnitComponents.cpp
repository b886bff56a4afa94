/*
 * Implements the parts a combat unit is built from: attributes with Hp, attack countdown, event
 * dispatch, the behaviour and movement slots, the link to the scene view and the AI's update. The
 * parts reach each other through the owning unit and cope with one that is absent. A changed
 * attribute part goes through Set into Update, which recomputes its total and, from that, the
 * attack interval or Hp; Hp changes are then reported to the battle context. The AI part caches
 * distances that its update and fixed update reset.
 */
#include "game/combat/UnitComponents.hpp"

#include <algorithm>
#include <cfloat>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/combat/AbilityEntity.hpp"
#include "game/combat/BattleContext.hpp"
#include "game/combat/GameFunction.hpp"
#include "game/combat/UnitEntity.hpp"
#include "game/core/Log.hpp"
#include "game/core/MathHelper.hpp"

namespace game::RZ::Combat {

namespace {
constexpr int32_t Code(AttributeType t) { return static_cast<int32_t>(t); }

// Only two operands of the same sign can overflow a sum, so the sign of b alone tells which limit
// to return.
int64_t SatAdd(int64_t a, int64_t b) {
  int64_t r;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
// An overflowing product has no zero operand, so comparing the two signs is enough to pick the
// limit.
int64_t SatMul(int64_t a, int64_t b) {
  int64_t r;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}
}  // namespace

int32_t AttributeComponent::SaturateToInt(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Built once, on the first call. Each total from 1001 to 1018 is followed by its five parts, keyed
// total * 10 + part: 1001 has 10011 to 10015.
const std::vector<AttributeType>& AttributeComponent::AllTypes() {
  static const std::vector<AttributeType> all = [] {
    std::vector<AttributeType> v{AttributeType::Hp};
    for (int32_t t = 1001; t <= 1018; ++t) {
      v.push_back(static_cast<AttributeType>(t));
      for (int32_t part = 1; part <= 5; ++part) v.push_back(static_cast<AttributeType>(t * 10 + part));
    }
    v.push_back(AttributeType::Max);
    return v;
  }();
  return all;
}

void AttributeComponent::Setup(const std::any& /*initData*/) {
  auto owner = GetEntity<UnitEntity>();
  mOwnerUnit = owner;
  // Seeds each key with 0 so the dictionary is complete even for a unit without data; emplace
  // leaves a value already there alone.
  for (auto t : AllTypes()) NumericDic.emplace(Code(t), 0);
  if (!owner || !owner->mUnitDataObject) return;
  for (auto& entry : owner->mUnitDataObject->mUnitAttributeList) {
    if (!entry) continue;
    // Only first parts, whose keys end in 1, are accepted from the config. Going through Set
    // derives the totals at once, and a rise of total 1001 fills Hp along the way.
    if (Code(entry->AttributeType) % 10 == 1) Set(entry->AttributeType, entry->Value);
    else Log::Debug("初始化属性只能设置基础值：" + owner->mUnitDataObject->Id);
  }
}

int32_t AttributeComponent::GetByKey(int32_t key) const {
  auto it = NumericDic.find(key);
  return it == NumericDic.end() ? 0 : it->second;
}

// An unchanged value ends here, with no recomputation and no Hp report. The new value must be
// stored before Update runs, because Update reads the parts back from the dictionary.
void AttributeComponent::Set(AttributeType key, int32_t value) {
  if (value == GetByKey(key)) return;
  NumericDic[Code(key)] = value;
  Update(key);
  if (key == AttributeType::Hp && BattleContext::Instance && BattleContext::Instance->OnHpChanged)
    BattleContext::Instance->OnHpChanged(mOwnerUnit.lock(), value, GetByKey(AttributeType::MaxHP));
}

// Total = ((p1 + p2) * (100 + p3) / 100 + p4) * (100 + p5) / 100. Parts 100, 20, 50, 10, 10 give
// 120 * 150 / 100 = 180, then 190 * 110 / 100 = 209.
void AttributeComponent::Update(AttributeType numericType) {
  int32_t code = Code(numericType);
  // Smaller codes are totals or plain values, not parts, so nothing derives from them. This also
  // ends the recursion when a total is set directly.
  if (code < 10000) return;
  int32_t total = code / 10;
  // Read before the total is overwritten, since the Hp step below needs the difference.
  int32_t oldFinal = GetByKey(total);
  auto part = [&](int32_t n) -> int64_t { return GetByKey(total * 10 + n); };
  // In 64 bits with each step saturated: the 32-bit form overflowed on large parts.
  int64_t inner = SatMul(SatAdd(part(1), part(2)), SatAdd(part(3), 100)) / 100;
  int64_t product = SatMul(SatAdd(part(5), 100), SatAdd(part(4), inner));
  int32_t final = SaturateToInt(product / 100);
  NumericDic[total] = final;
  // A total below 20 gets the fixed 5 seconds, which also keeps zero and negative totals out of
  // the division. The two branches meet at 20, where 100 / 20 is 5.
  if (code >= 10050 && code <= 10059) mAttackInterval = product < 2000 ? 5.f : 100.f / static_cast<float>(final);
  // When total 1001 rises, Hp gains the same amount; when it falls, Hp is only cut to the new
  // total. Going from 100 to 150 with Hp 40 gives 90, and going back to 100 leaves 90.
  if (code >= 10010 && code <= 10019) {
    int64_t rise = static_cast<int64_t>(final) - oldFinal;
    int32_t hp = GetByKey(AttributeType::Hp);
    if (rise > 0) {
      Set(AttributeType::Hp, SaturateToInt(MathHelper::CompareNumber(int64_t{0}, int64_t{final}, hp + rise)));
    } else if (hp > final) {
      Set(AttributeType::Hp, final);
    }
  }
}

// Takes damage as a negative amount and healing as a positive one.
void AttributeComponent::AddHP(int32_t hp) {
  auto owner = mOwnerUnit.lock();
  if (owner && owner->mIsImmuneDamage()) return;
  int32_t current = GetByKey(AttributeType::Hp);
  // A unit with no Hp left cannot be healed back through this method.
  if (current <= 0) return;
  // Added in 64 bits so that an extreme amount cannot wrap before it is bounded.
  int64_t next = MathHelper::CompareNumber(int64_t{0}, int64_t{GetByKey(AttributeType::MaxHP)},
                                           static_cast<int64_t>(current) + hp);
  Set(AttributeType::Hp, SaturateToInt(next));
  Log::Debug("Hp=" + std::to_string(GetByKey(AttributeType::Hp)));
}

void AttackComponent::Update(float dt) {
  if (mAttackIntervalTime <= 0) return;
  auto owner = GetEntity<UnitEntity>();
  float speed = owner && owner->mAttributeComponent
                    ? static_cast<float>(owner->mAttributeComponent->GetByKey(AttributeType::AttackSpeed))
                    : 0.f;
  // Attack speed shortens the wait by running the countdown faster: at 100 it runs at twice normal
  // speed. The last step may leave the time below 0, which counts as finished.
  mAttackIntervalTime -= (speed / 100 + 1) * dt;
}

// A handler is kept once per event type, so adding it again does not make it run twice.
void EventComponent::AddListener(const std::string& eventType, IEventHandler* handler) {
  auto& list = mListen[eventType];
  if (std::find(list.begin(), list.end(), handler) == list.end()) list.push_back(handler);
}

void EventComponent::RemoveListener(const std::string& eventType, IEventHandler* handler) {
  auto it = mListen.find(eventType);
  if (it == mListen.end()) return;
  std::erase(it->second, handler);
}

// Empties the lists but keeps their map entries, so a TriggerEvent in progress still holds a valid
// list.
void EventComponent::RemoveAllListener(IEventHandler* handler) {
  for (auto& [name, list] : mListen) std::erase(list, handler);
}

void EventComponent::TriggerEvent(const std::string& eventType, const std::shared_ptr<TriggerDataBase>& triggerData) {
  auto it = mListen.find(eventType);
  if (it == mListen.end() || it->second.empty()) return;
  // Index from the end, re-reading the list at each step so a handler may take itself out.
  const auto& list = it->second;
  // Handlers run newest first. If the last of three removes itself, the second is still at index 1
  // and comes next; the size test covers handlers that remove several entries.
  for (size_t i = list.size(); i-- > 0;)
    if (i < list.size()) list[i]->EventHandler(eventType, triggerData);
}

// Locks are counted, so several holders can overlap. The running behaviour is ended before the
// count goes up.
void BehaviorComponent::AddBehaviorLock(bool isStopCurAction) {
  if (isStopCurAction) StopBehavior();
  ++mBehaviorLockCount;
}

void BehaviorComponent::StopBehavior() {
  if (mIsCurBehaviorValid()) mCurBehaviorExection->EndExecute();
}

bool BehaviorComponent::mIsCurBehaviorValid() const { return Entity::IsVaild(mCurBehaviorExection); }

// Looked up on first use and then kept; while the view has no agent, each call asks again.
NavMeshAgent* MotionComponent::mNavMeshAgent() {
  if (!_navMeshAgent) {
    auto owner = GetEntity<UnitEntity>();
    if (owner && owner->mUnitViewComponent) _navMeshAgent = owner->mUnitViewComponent->GetNavMeshAgent();
  }
  return _navMeshAgent.get();
}

bool MotionComponent::ApplyMove(const std::shared_ptr<ExecutionEntity>& execution) {
  if (mCurMoveExecution) {
    engine::Log::Warning("正在执行其他移动操作");
    // The copy keeps the old move alive while it ends, as ending it may clear the member. The new
    // move is stored only afterwards, so that cleanup cannot wipe it.
    auto previous = mCurMoveExecution;
    previous->EndExecute();
  }
  mCurMoveExecution = execution;
  return true;
}

void MotionComponent::StopMove() {
  if (auto current = mCurMoveExecution) current->EndExecute();
  SetNavStop(true);
}

// Uses only an agent already looked up and does not fetch one.
void MotionComponent::SetNavStop(bool isStop) {
  if (auto* agent = _navMeshAgent.get()) agent->isStopped = isStop;
}

bool MotionComponent::IsNavFinished() {
  auto* agent = mNavMeshAgent();
  // Without an agent there is nothing to wait for, so navigation counts as finished.
  if (!agent) return true;
  auto v = agent->velocity;
  // The squared speed avoids a root: 1e-10 means slower than 1e-5. A pending path is excluded
  // because its remaining distance does not yet describe the new route.
  return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f && !agent->pathPending && agent->remainingDistance == 0;
}

void MotionComponent::Move(engine::Vec3 offset) {
  auto owner = GetEntity<UnitEntity>();
  if (!owner || !owner->mUnitViewComponent) return;
  owner->mUnitViewComponent->SetPosition(owner->mUnitViewComponent->GetPosition() + offset);
}

void MotionComponent::MovePosition(engine::Vec3 position) {
  auto owner = GetEntity<UnitEntity>();
  if (owner && owner->mUnitViewComponent) owner->mUnitViewComponent->SetPosition(position);
}

void MotionComponent::SetObstacleAvoidanceEnable(bool isEnable) {
  if (auto* agent = mNavMeshAgent()) agent->obstacleAvoidanceType = isEnable ? 1 : 0;
}

void UnitViewComponent::Setup(const std::any& initData) {
  Component::Setup(initData);
  // The pointer form of any_cast gives null for another type instead of throwing, and view_ then
  // stays unset.
  if (auto p = std::any_cast<UnitViewBase*>(&initData)) view_ = *p;
}

std::shared_ptr<UnitEntity> UnitViewComponent::OwnerUnit() const { return GetEntity<UnitEntity>(); }

// The view's scene object shares this component's lifetime and is destroyed with it.
void UnitViewComponent::OnDestroy() {
  if (auto* view = view_.get())
    if (auto* go = view->gameObject()) engine::Destroy(go);
}

// This and the following forwarders tolerate a missing view: setters do nothing, getters return
// zero or null.
void UnitViewComponent::SetPosition(engine::Vec3 position) {
  if (auto* v = View()) v->SetPosition(position);
}
engine::Vec3 UnitViewComponent::GetPosition() {
  auto* v = View();
  return v ? v->GetPosition() : engine::Vec3{};
}
void UnitViewComponent::MovePosition(engine::Vec3 position) {
  if (auto* v = View()) v->MovePosition(position);
}
void UnitViewComponent::SetRotation(float eulerAngel) {
  if (auto* v = View()) v->SetRotation(eulerAngel);
}
float UnitViewComponent::GetRotation() {
  auto* v = View();
  return v ? v->GetRotation() : 0.f;
}
float UnitViewComponent::GetRaduis() {
  auto* v = View();
  return v ? v->GetRaduis() : 0.f;
}
engine::GameObject* UnitViewComponent::GetPointGameObject(ViewPointType viewPointType) {
  auto* v = View();
  return v ? v->GetPointGameObject(viewPointType) : nullptr;
}
void UnitViewComponent::UpdateMode(const engine::AssetRef<engine::Template>& unitMode, float unitModeScale) {
  if (auto* v = View()) v->UpdateMode(unitMode, unitModeScale);
}
NavMeshAgent* UnitViewComponent::GetNavMeshAgent() {
  auto* v = View();
  return v ? v->GetNavMeshAgent() : nullptr;
}
void UnitViewComponent::SetAnimationSpeed(float speed) {
  if (auto* v = View()) v->SetAnimationSpeed(speed);
}
float UnitViewComponent::GetAnimTotalTime(AnimationType t) {
  auto* v = View();
  return v ? v->GetAnimTotalTime(t) : 0.f;
}
float UnitViewComponent::GetAnimKeyPointTime(AnimationType t) {
  auto* v = View();
  return v ? v->GetAnimKeyPointTime(t) : 0.f;
}
float UnitViewComponent::GetAnimKeyPointLeftTime(AnimationType t) {
  auto* v = View();
  return v ? v->GetAnimKeyPointLeftTime(t) : 0.f;
}
void UnitViewComponent::OnHited() {
  if (auto* v = View()) v->OnHited();
}
void UnitViewComponent::OnDead() {
  if (auto* v = View()) v->OnDead();
}
void UnitViewComponent::OnDelete() {
  if (auto* v = View()) v->OnDelete();
}
void UnitViewComponent::SetVisiable(bool isShow) {
  if (auto* v = View()) v->SetVisiable(isShow);
}

void UnitViewComponent::PlayAnimation(AnimationType animationType, float speed) {
  auto owner = OwnerUnit();
  // A dead unit may still start its death animation but no other.
  if (owner && owner->mIsDead && animationType != AnimationType::Dead) return;
  if (owner && owner->mIsLockAnimation()) return;
  if (auto* v = View()) v->PlayAnimation(animationType, speed);
}

void AIComponent::Setup(const std::any& initData) {
  Component::Setup(initData);
  auto owner = Owner();
  auto ai = owner && owner->mUnitDataObject ? owner->mUnitDataObject->AIData : nullptr;
  if (ai && ai->Enable) {
    mAIData = ai;
    for (auto status : kAllStatusTypes) {
      owner->mBuffStatusCounts.try_emplace(status, 0);
      // Each status whose bit is in the forbid mask starts with one extra count, as if a buff held
      // it.
      if ((static_cast<int32_t>(status) & static_cast<int32_t>(ai->FrobidType)) != 0) ++owner->mBuffStatusCounts[status];
    }
  }
  if (auto* context = BattleContext::Instance)
    fixedListener_ = context->OnFixedUpdate.Add([this](float dt) { FixedUpdate(dt); });
}

void AIComponent::OnDestroy() {
  // The listener captures this, so it must be removed before the component goes. Token 0 means
  // none was added.
  if (fixedListener_ != 0 && BattleContext::Instance) BattleContext::Instance->OnFixedUpdate.Remove(fixedListener_);
  fixedListener_ = 0;
}

void AIComponent::FixedUpdate(float /*dt*/) {
  _targetDistance = FLT_MAX;
  _enemyDistance = FLT_MAX;
}

void AIComponent::Update(float dt) {
  // FLT_MAX marks a distance as not yet measured; the next getter call measures it afresh.
  _targetDistance = FLT_MAX;
  _enemyDistance = FLT_MAX;
  // Dropped before UpdateAI so that the AI does not act on a dead target.
  if (mTargetUnit && mTargetUnit->mIsDead) mTargetUnit = nullptr;
  auto* context = BattleContext::Instance;
  if (mAIEnable && mAIData && context && context->mIsRunning() && context->mIsAIEnable) UpdateAI(dt);
}

// Measured at most once between resets, then served from the cache.
float AIComponent::mTargetDistance() {
  if (_targetDistance != FLT_MAX) return _targetDistance;
  auto owner = Owner();
  if (!mTargetUnit || !owner) return FLT_MAX;
  _targetDistance = GameFunction::UnitDistance(mTargetUnit, owner);
  return _targetDistance;
}

// Runs from centre to centre, whereas mTargetDistance subtracts both radii. With no enemy found
// the cache stays at FLT_MAX, so the next call searches again.
float AIComponent::mEnemyDistance() {
  if (_enemyDistance != FLT_MAX) return _enemyDistance;
  auto owner = Owner();
  auto* context = BattleContext::Instance;
  if (!owner || !context) return FLT_MAX;
  if (auto enemy = context->FindNearUnit(owner, GroupType::EnemyTeam, Range::Max()))
    _enemyDistance = engine::Vec3::Distance(enemy->mPosition(), owner->mPosition());
  return _enemyDistance;
}

}  // namespace game::RZ::Combat
