/*
 * Runs the actions behind skills and behaviours as entities of the combat runtime.
 * ExecutionRegistry maps names to entity types and builds executions, while ExecData resolves the
 * units, positions and numbers that configs refer to. A skill cast or behaviour starts one
 * sub-run, either a single action or an EventExecution that works through a list, and ends itself
 * when that run's task completes. Waits come back through WhenDone or the entity's own timers. The
 * sub-run may hang elsewhere in the tree, so its owner's OnDestroy has to end it explicitly.
 */
#include "game/combat/Executions.hpp"

#include <exception>
#include <stdexcept>

#include "game/battlefield/SkillConfigBase.hpp"
#include "game/combat/BattleContext.hpp"
#include "game/combat/CombatMath.hpp"
#include "game/combat/Effects.hpp"
#include "game/combat/UnitComponents.hpp"
#include "game/combat/UnitEntity.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Log.hpp"
#include "game/core/MathHelper.hpp"
#include "game/core/RandomHelper.hpp"

namespace game::RZ::Combat {
namespace {

std::map<std::string, EntityType>& Registry() {
  // A function-local static is built on first use, so Register also works while other static
  // objects are still being initialised.
  static std::map<std::string, EntityType> r;
  return r;
}

// Calls f on the entity when the task completes, unless the entity is gone by then.
template <class E, class F>
void WhenDone(engine::Task<bool> task, const std::shared_ptr<E>& self, F f) {
  // A weak pointer, so a task that never completes does not keep the entity alive through its
  // continuation.
  std::weak_ptr<E> weak = self;
  task.Then([weak, f = std::move(f)](const bool& result) mutable {
    auto s = weak.lock();
    // Locking alone proves little: the master's registry keeps disposed entities in memory until
    // its own teardown, so the flag has to be checked as well.
    if (s && !s->IsDisposed) f(*s, result);
  });
}

}  // namespace

// ---- ExecData ----

std::shared_ptr<UnitEntity> ExecData::GetUnit(const UnitFinder* unitFinder) const {
  if (!unitFinder) return nullptr;
  // mReason decides which one of the three selectors is read. Another reason, like a missing
  // finder, gives null, so callers must handle a null unit.
  switch (unitFinder->mReason) {
    case ActionExcutionReason::Behavior: return (*this)[unitFinder->mBehaviorSelectUnitType];
    case ActionExcutionReason::SkillRelease: return (*this)[unitFinder->mSkillReleaseSelectUnitType];
    case ActionExcutionReason::Buff: return (*this)[unitFinder->mBuffSelectUnitType];
    default: return nullptr;
  }
}

float ExecData::GetNumber(const NumberValue& numberValue, const std::shared_ptr<UnitEntity>& attackUnit,
                          const std::shared_ptr<UnitEntity>& /*attackedUnit*/) const {
  if (numberValue.NumberValueType == NumberValueType::ConstantNumber) return numberValue.ConstantNumber;
  if (numberValue.NumberValueType != NumberValueType::BuiltInFormula) return 0;
  // The formula needs a buff and an attacking unit with attributes; if one of them is missing, the
  // result is 0 and not an error.
  if (numberValue.BuiltInFormulaType != BuiltInFormulaType::B1XMaxHp || !mBuffAbilityEntity || !attackUnit ||
      !attackUnit->mAttributeComponent)
    return 0;
  auto data = mBuffAbilityEntity->mBuffData();
  if (!data || data->ParameterList.empty() || !data->ParameterList.front()) return 0;
  auto& p = *data->ParameterList.front();
  // Level 1 gives the plain Value and each further level adds Grow. With Value 0.1, Grow 0.02 and
  // level 3 the factor is 0.14, which for a MaxHP of 1000 gives 140.
  float factor = p.Value + p.Grow * static_cast<float>(mBuffAbilityEntity->mLevel - 1);
  return factor * static_cast<float>((*attackUnit->mAttributeComponent)[AttributeType::MaxHP]);
}

engine::Vec3 ExecData::GetPosition(const std::shared_ptr<UnitEntity>& excutor,
                                   const PositionFinder& positionFinder) const {
  // The input point is the starting value and stays in place for finder types without a case of
  // their own.
  engine::Vec3 p = mInputPoint;
  switch (positionFinder.mPositionFinderType) {
    case PositionFinderType::Custom: p = positionFinder.mCustomPosition; break;
    case PositionFinderType::UnitPosition:
      if (auto unit = GetUnit(positionFinder.mUnitFinder.get())) p = unit->mPosition();
      else p = {};
      break;
    default: break;
  }
  auto& offset = positionFinder.mOffsetPositionFinder;
  if (offset && offset->Enable) {
    // GetDirection may call GetPosition again for its own finders. The recursion ends only when
    // the nested finders run out, so a config must not refer back to itself. Without a direction
    // finder the offset uses rotation 0.
    float rotation = offset->mOffsetDirectionFinder ? GetDirection(excutor, *offset->mOffsetDirectionFinder) : 0;
    p += UnitOrZero(MathHelper::GetDirectionByRotation(rotation)) * offset->mOffsetLength;
  }
  return p;
}

float ExecData::GetDirection(const std::shared_ptr<UnitEntity>& excutor, const DirectionFinder& directionFinder) const {
  float rotation = 0;
  switch (directionFinder.mDirectionType) {
    case DirectionType::TwoDotDirection: {
      // A missing start or end is replaced by the input point, so one finder is enough to describe
      // a line to or from it.
      engine::Vec3 start =
          directionFinder.mPositionFinderStart ? GetPosition(excutor, *directionFinder.mPositionFinderStart) : mInputPoint;
      engine::Vec3 end =
          directionFinder.mPositionFinderEnd ? GetPosition(excutor, *directionFinder.mPositionFinderEnd) : mInputPoint;
      rotation = MathHelper::GetRotationByDirection(end - start);
      break;
    }
    case DirectionType::UnitDirection:
      if (auto unit = GetUnit(directionFinder.mUnitFinder.get())) rotation = unit->mRotation();
      break;
    case DirectionType::InputDirection: {
      engine::Vec3 from = excutor ? excutor->mPosition() : engine::Vec3{};
      engine::Vec3 d = mInputPoint - from;
      // The test is on the squared length, so 1e-10 means a distance under 0.00001. Such a short
      // vector has no usable direction, and the executor's own rotation is taken instead, or 0
      // without an executor.
      if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) rotation = excutor ? excutor->mRotation() : 0;
      else rotation = MathHelper::GetRotationByDirection(d);
      break;
    }
  }
  // The offset is added in every case, also when no unit was found: a unit rotation of 90 with an
  // offset of 15 gives 105, and a missing unit gives 15.
  return rotation + directionFinder.mAngelOffset;
}

// ---- registry ----

void ExecutionRegistry::Register(const std::string& name, EntityType type) { Registry()[name] = std::move(type); }

const EntityType* ExecutionRegistry::Find(const std::string& name) {
  // The built-in types are installed at the first lookup. A type registered earlier under a
  // built-in name is therefore replaced by the built-in one; register it after the first lookup to
  // override.
  Install();
  auto it = Registry().find(name);
  // The pointer stays valid when more names are registered, because a std::map does not move its
  // elements.
  return it == Registry().end() ? nullptr : &it->second;
}

void ExecutionRegistry::Install() {
  static bool done = false;
  if (done) return;
  done = true;
  Register("ActionExecutionEntity", EntityType::Of<ActionExecutionEntity>());
  Register("ActionMotionExecutionEntity", EntityType::Of<ActionMotionExecutionEntity>());
  Register("ActionExecution_WaitTime", EntityType::Of<ActionExecution_WaitTime>());
  Register("RZ.Combat.SkillExecution", EntityType::Of<SkillExecution>());
  Register("RZ.Combat.SkillExecution_ActionList", EntityType::Of<SkillExecution_ActionList>());
  Register("BehaviorNormalExecution", EntityType::Of<BehaviorNormalExecution>());
  // Setting this factory lets the skill ability create its execution by name. Since Install does
  // it, the factory is not in place before the first Find.
  SkillAbilityEntity::ExecutionFactory = [](const SkillConfigBase& config, const std::shared_ptr<UnitEntity>& executor,
                                            const std::shared_ptr<SkillAbilityEntity>& skill) -> std::shared_ptr<Entity> {
    const SkillAttribute* attribute = SkillAttribute::Of(config);
    const EntityType* type = attribute ? Find(attribute->ExcutionType) : nullptr;
    if (!type) return nullptr;
    // The executor becomes the parent, so it must not be null, and the cast is destroyed along
    // with the unit.
    auto execution = std::dynamic_pointer_cast<ExecutionEntity>(Entity::CreateWithParent(*type, executor, skill));
    // Set only after creation, so Awake runs before mExecutor has its value; code that needs the
    // executor belongs in a later step.
    if (execution) execution->mExecutor = executor;
    return execution;
  };
}

std::shared_ptr<ExecutionEntity> ExecutionRegistry::CreateActionExecution(const std::shared_ptr<ActionBase>& action,
                                                                          const std::shared_ptr<ExecData>& execData) {
  const ActionAttribute* attribute = action ? ActionAttribute::Of(*action) : nullptr;
  const EntityType* type = attribute ? Find(attribute->ExcutionType) : nullptr;
  if (!type) throw std::runtime_error("action without an execution class");
  // InitDataAs matches the stored pointer type exactly, so the data has to be stored as a
  // shared_ptr to ExecutionIncomingData itself.
  auto incoming = std::make_shared<ExecutionIncomingData>(ExecutionIncomingData{action, execData});
  // Created under the master and not under the executor, so the action does not end just because
  // the unit's subtree is disposed. Whoever starts it has to end it.
  auto execution = std::dynamic_pointer_cast<ExecutionEntity>(Entity::Create(*type, incoming));
  if (!execution) throw std::runtime_error("action execution class is no execution");
  execution->mExecutor = execData ? execData->GetUnit(action->mExcutorUnit.get()) : nullptr;
  return execution;
}

std::shared_ptr<ExecutionEntity> ExecutionRegistry::CreateBehaviorExecution(
    const std::shared_ptr<BehaviorBase>& behavior, const std::shared_ptr<ExecData>& execData) {
  // Unlike CreateActionExecution, this reports a missing input or type by returning null instead
  // of throwing.
  if (!behavior || !execData || !execData->mBehaviorExcutorUnit) return nullptr;
  std::string name;
  if (std::dynamic_pointer_cast<BehaviorNormal>(behavior)) name = BehaviorNormal::Attribute().ExcutionType;
  const EntityType* type = Find(name);
  if (!type) return nullptr;
  auto incoming = std::make_shared<ExecutionIncomingData>(ExecutionIncomingData{behavior, execData});
  auto execution =
      std::dynamic_pointer_cast<ExecutionEntity>(Entity::CreateWithParent(*type, execData->mBehaviorExcutorUnit, incoming));
  if (execution) execution->mExecutor = execData->mBehaviorExcutorUnit;
  return execution;
}

// ---- single actions ----

engine::Task<bool> ActionMotionExecutionEntity::BeginExecute() {
  if (mExecutor && mExecutor->mMotionComponent) {
    // The running move is stopped before this one is applied, so the motion component is handed
    // over from one execution to the next.
    mExecutor->mMotionComponent->StopMove();
    mExecutor->mMotionComponent->ApplyMove(std::static_pointer_cast<ExecutionEntity>(shared_from_this()));
  }
  if (auto* context = BattleContext::Instance) {
    std::weak_ptr<Entity> weak = weak_from_this();
    // The token is stored before the base call below; should the run end at once, OnDestroy
    // already has what it needs to unsubscribe. The weak pointer keeps the event from owning the
    // entity.
    fixedToken_ = context->OnFixedUpdate.Add([weak](float dt) {
      if (auto s = std::static_pointer_cast<ActionMotionExecutionEntity>(weak.lock()); s && !s->IsDisposed)
        s->FixedUpdate(dt);
    });
  }
  return ActionExecutionEntity::BeginExecute();
}

void ActionMotionExecutionEntity::OnDestroy() {
  // Entity::Destroy calls this before Dispose sets the flag, so the unsubscribing and the release
  // of the move happen on that first pass and are skipped for an entity already disposed.
  if (!IsDisposed) {
    if (auto* context = BattleContext::Instance; context && fixedToken_) context->OnFixedUpdate.Remove(fixedToken_);
    fixedToken_ = 0;
    if (mExecutor && mExecutor->mMotionComponent) {
      mExecutor->mMotionComponent->UnApplyMove();
      mExecutor->mMotionComponent->SetNavStop(true);
    }
  }
  ActionExecutionEntity::OnDestroy();
}

void ActionExecution_WaitTime::Executing() {
  auto data = mActionData();
  // The entity's own timer rather than a continuation on a wait that may never finish: a
  // pending continuation would keep its task alive after the entity is gone.
  StartSchedulerOnce([this] { EndExecute(); }, data ? data->mWaitTime : 0.f);
}

// ---- skill cast ----

void SkillExecution::Awake(const std::any& initData) {
  ExecutionEntity::Awake(initData);
  if (auto data = mSkillData()) Log::Debug("创建技能执行器:" + data->Name);
}

void SkillExecution::OnDestroy() {
  // On an entity already disposed only the base hook runs, so the destruction is not logged again.
  if (IsDisposed) {
    ExecutionEntity::OnDestroy();
    return;
  }
  ExecutionEntity::OnDestroy();
  if (auto data = mSkillData()) Log::Debug("销毁技能执行器:" + data->Name);
}

void SkillExecution::Executing() {
  auto data = mSkillData();
  auto skill = mSkillAbility();
  // Without data or a skill there is nothing to wait for, and the cast ends before sound, effect
  // or cooldown are touched.
  if (!data || !skill) {
    EndExecute();
    return;
  }
  if (!data->mSkillAudioClip.empty()) {
    std::string clip = data->mSkillAudioClip;
    // The timer belongs to the cast and is cleared in Dispose, so a cast that is gone before
    // mAudioDelay has passed plays no sound.
    StartSchedulerOnce(
        [clip] {
          if (AudioManager::Instance) AudioManager::Instance->PlaySound(clip, true, 1.f);
        },
        data->mAudioDelay);
  }
  if (data->mSkillReleaseEffect && data->mSkillReleaseEffect->Enable && mExecutor) {
    auto& config = data->mSkillReleaseEffect;
    // The effect is not a child of the cast and can outlast it. An attached effect goes with the
    // unit; a free one hangs under the master and stays when the unit is destroyed.
    std::shared_ptr<Entity> parent = config->IsAttachUnit ? std::static_pointer_cast<Entity>(mExecutor)
                                                          : std::static_pointer_cast<Entity>(Entity::Master());
    auto effect = Entity::CreateWithParent<EffectEntity>(parent, config);
    effect->InitEffect(config, mExecutor, mExecutor, mExecutor->mPosition());
  }
  // Set before the wait below, so a cast broken off during that wait has already set the cooldown.
  skill->mCooldownTime = data->ColdTime;
  PlayAnimation();
  auto before = WaitSkillBefore();
  // shared_from_this yields an Entity pointer, hence the cast inside the callback. If the cast is
  // disposed during the wait, SkillExecuting does not run.
  WhenDone(before, shared_from_this(), [](Entity& e, bool) { static_cast<SkillExecution&>(e).SkillExecuting(); });
}

std::shared_ptr<ExecutionEntity> SkillExecution::CreateEventExecution(const std::shared_ptr<EventData>& eventData,
                                                                      const std::shared_ptr<UnitEntity>& executor,
                                                                      const std::shared_ptr<UnitEntity>& targetUnit,
                                                                      engine::Vec3 targetPosition) {
  // No actions give null, one action runs directly, and two or more are wrapped in an
  // EventExecution. The direct path skips that class's handling of tags, delays and mWaitEnd.
  size_t count = eventData ? eventData->ActionList.size() : 0;
  if (count == 0) {
    Log::Warning("执行行为：未设置动作");
    return nullptr;
  }
  auto execData = std::make_shared<ExecData>();
  execData->mSkillReleaseUnit = executor;
  execData->mSkillAttackedUnit = targetUnit;
  execData->mInputPoint = targetPosition;
  execData->mSkillAbilityEntity = mSkillAbility();
  if (count == 1) return ExecutionRegistry::CreateActionExecution(eventData->ActionList.front(), execData);
  auto incoming = std::make_shared<ExecutionIncomingData>(ExecutionIncomingData{eventData, execData});
  // In the list case the executor becomes the parent and must not be null.
  auto execution = Entity::CreateWithParent<EventExecution>(executor, incoming);
  execution->mExecutor = executor;
  return execution;
}

engine::Task<bool> SkillExecution::EndExecuteWithSkillAfter() {
  // A second call while the closing wait is running, or a call on a cast that is not initialised,
  // gets false at once and starts nothing.
  if (mIsInSkillAfter || !mIsInited) return engine::Task<bool>::FromResult(false);
  mIsInSkillAfter = true;
  engine::TaskCompletionSource<bool> done;
  auto after = WaitSkillAfter();
  // The result is set only from this callback. If the cast is destroyed during the wait, the
  // callback is skipped and the returned task stays pending.
  WhenDone(after, shared_from_this(), [done](Entity& e, bool) mutable {
    static_cast<ExecutionEntity&>(e).EndExecute();
    done.TrySetResult(true);
  });
  return done.task();
}

void SkillExecution::FinishedAction() {
  // The source is moved out before it is completed, so a continuation that calls back into this
  // method does not find it again.
  if (auto source = std::move(mCompletionTask)) source->TrySetResult(true);
  mCompletionTask = nullptr;
}

void SkillExecution::ReleaseReferences() {
  // Called from the master's destructor to break reference cycles. A subclass that adds strong
  // references to entities has to extend this method in the same way and call its base.
  ExecutionEntity::ReleaseReferences();
  mInputTarget = nullptr;
}

void SkillExecution_ActionList::Awake(const std::any& initData) {
  SkillExecution::Awake(initData);
  auto data = mSkillData();
  // A template config of another type leaves this null; SkillExecuting then gets no event and ends
  // the cast.
  mSkillConfig = data ? std::dynamic_pointer_cast<SkillConfig_ActionList>(data->SkillTemplateConfig) : nullptr;
}

void SkillExecution_ActionList::SkillExecuting() {
  mCurExecutionEntity =
      CreateEventExecution(mSkillConfig ? mSkillConfig->mEventData : nullptr, mExecutor, mInputTarget, mInputPoint);
  if (!mCurExecutionEntity) {
    EndExecute();
    return;
  }
  auto run = mCurExecutionEntity->BeginExecute();
  WhenDone(run, shared_from_this(), [](Entity& e, bool) {
    auto& self = static_cast<SkillExecution_ActionList&>(e);
    // Cleared before EndExecute, so the OnDestroy that may follow does not end the finished
    // sub-run once more.
    self.mCurExecutionEntity = nullptr;
    self.EndExecute();
  });
}

void SkillExecution_ActionList::OnDestroy() {
  if (!IsDisposed) {
    // Ends before the sub-run so that its completion does not end this cast a second time.
    mIsInited = false;
    // The sub-run's parent is the executor or the master, not this cast, so disposing the cast's
    // children would not reach it.
    if (auto current = std::move(mCurExecutionEntity)) current->EndExecute();
    mCurExecutionEntity = nullptr;
  }
  SkillExecution::OnDestroy();
}

void SkillExecution_ActionList::ReleaseReferences() {
  SkillExecution::ReleaseReferences();
  mCurExecutionEntity = nullptr;
  mSkillConfig = nullptr;
}

// ---- event run ----

std::shared_ptr<EventData> EventExecution::mEventData() const {
  auto d = mExecutionIncomingData();
  return d ? std::dynamic_pointer_cast<EventData>(d->mIncomingData) : nullptr;
}

std::shared_ptr<ExecData> EventExecution::mExecData() const {
  auto d = mExecutionIncomingData();
  return d ? d->mExecData : nullptr;
}

void EventExecution::Executing() {
  auto event = mEventData();
  // mActionList is used up from the front as actions finish. mActionListBak keeps the full list,
  // which is what allows a goto to jump back to an earlier tag.
  mActionList = event ? event->ActionList : std::vector<std::shared_ptr<ActionBase>>{};
  mActionListBak = mActionList;
  ExecNextAction();
}

std::string EventExecution::Describe() const {
  auto exec = mExecData();
  // The buff is named first, so an event that has both a buff and a skill is reported under the
  // buff.
  if (exec && exec->mBuffAbilityEntity)
    if (auto data = exec->mBuffAbilityEntity->mBuffData()) return "buff " + data->Name;
  if (exec && exec->mSkillAbilityEntity)
    if (auto data = exec->mSkillAbilityEntity->mSkillData()) return "skill " + data->Name;
  return "execution " + std::to_string(Id);
}

void EventExecution::ExecNextAction() {
  // Counts only the actions handled in this call. Each resume after a wait starts a new count, so
  // a loop that contains a delay can go on indefinitely.
  int handled = 0;
  while (true) {
    if (mActionList.empty() || mIsEnded) {
      EndExecute();
      return;
    }
    if (++handled > kMaxActionsWithoutWait) {
      Log::Error("event of " + Describe() + " handled " + std::to_string(kMaxActionsWithoutWait) +
                 " actions without a wait (a tag and goto loop); the event is ended");
      EndExecute();
      return;
    }
    auto action = mActionList.front();
    bool waiting;
    try {
      waiting = ExecAction(action);
    } catch (...) {
      Log::Error(std::current_exception());
      // An action that throws ends the whole event; the actions after it are not tried.
      EndExecute();
      return;
    }
    // A waiting action stays at the front of the list until ResumeAfter removes it. The other two
    // checks cover an action that ended or destroyed this very event.
    if (IsDisposed || mIsEnded || waiting) return;
    FinishAction(action);
  }
}

void EventExecution::FinishAction(const std::shared_ptr<ActionBase>& action) {
  // The front is compared first, so a list that was changed while the action ran does not lose an
  // unrelated entry.
  if (!mActionList.empty() && mActionList.front() == action) mActionList.erase(mActionList.begin());
  mCurActionExecution = nullptr;
}

void EventExecution::ResumeAfter(const std::shared_ptr<ActionBase>& action) {
  // Needed because Entity::Update works on a snapshot: a due timer can still fire in the same pass
  // after the event has ended.
  if (IsDisposed || mIsEnded) return;
  FinishAction(action);
  ExecNextAction();
}

bool EventExecution::ExecAction(const std::shared_ptr<ActionBase>& action) {
  if (!action) throw std::runtime_error("missing action in the event's list");
  // The exact class is compared, so a class derived from ActionTag, ActionGotoTag or
  // ActionDelayTime goes to the registry instead.
  const std::type_info& cls = typeid(*action);
  if (cls == typeid(ActionTag)) return false;
  if (cls == typeid(ActionGotoTag)) {
    auto& tag = static_cast<ActionGotoTag&>(*action).Tag;
    // FinishAction removes the front entry if it is this goto, so the goto is put there to be
    // removed. With the list [tag A, goto A], the jump leaves [goto A]; without the extra entry
    // that one would be erased and the loop would stop after one round.
    if (GotoTag(tag)) mActionList.insert(mActionList.begin(), action);
    else Log::Warning("跳转标签失败:" + tag);
    return false;
  }
  if (cls == typeid(ActionDelayTime)) {
    auto& d = static_cast<ActionDelayTime&>(*action);
    float delay = d.IsRandomTime ? RandomHelper::RandomRange(d.DelayTimeMin, d.DelayTimeMax) : d.DelayTime;
    // Even a delay of 0 waits for a later update, which also interrupts the count of actions
    // without a wait.
    StartSchedulerOnce([this, action] { ResumeAfter(action); }, delay);
    return true;
  }
  auto execution = ExecutionRegistry::CreateActionExecution(action, mExecData());
  if (!action->mWaitEnd) {
    // The action runs on by itself. It is not stored in mCurActionExecution, so ending this event
    // does not end it.
    auto ignored = execution->BeginExecute();
    return false;
  }
  // Stored before BeginExecute, so that if the action finishes at once, FinishAction clears the
  // field and nothing stale is written afterwards.
  mCurActionExecution = execution;
  // An action execution always finishes: by its end or by its destruction.
  WhenDone(execution->BeginExecute(), std::static_pointer_cast<EventExecution>(shared_from_this()),
           [action](EventExecution& self, bool) { self.ResumeAfter(action); });
  return true;
}

void EventExecution::OnDestroy() {
  if (!IsDisposed) {
    mIsInited = false;
    // The flag and the empty list come before the running action is ended, because its completion
    // may call ResumeAfter, which must then do nothing.
    mIsEnded = true;
    mActionList.clear();
    if (auto current = std::move(mCurActionExecution)) current->EndExecute();
    mCurActionExecution = nullptr;
  }
  ExecutionEntity::OnDestroy();
}

bool EventExecution::GotoTag(const std::string& tagId) {
  // The search covers the full list, so jumps go backward as well as forward, and the first tag
  // with a matching name wins.
  auto tag = GetActionBaseByTag(mActionListBak, tagId);
  if (!tag) return false;
  UpdateEventList(tag->UniqueId);
  return true;
}

std::shared_ptr<ActionBase> EventExecution::GetActionBaseByTag(const std::vector<std::shared_ptr<ActionBase>>& list,
                                                               const std::string& tagId) {
  for (auto& a : list)
    if (a && typeid(*a) == typeid(ActionTag) && static_cast<ActionTag&>(*a).Tag == tagId) return a;
  return nullptr;
}

void EventExecution::UpdateEventList(int64_t startUniqueId) {
  std::vector<std::shared_ptr<ActionBase>> list;
  GetNewEventList(list, mActionListBak, startUniqueId);
  mActionList = std::move(list);
}

std::shared_ptr<ActionBase> EventExecution::GetNewEventList(std::vector<std::shared_ptr<ActionBase>>& newEventList,
                                                            const std::vector<std::shared_ptr<ActionBase>>& queryEventlist,
                                                            int64_t uniqueId) {
  for (size_t i = 0; i < queryEventlist.size(); ++i) {
    // The first entry with the id is taken, so ids have to be unique within a list. From ids 10,
    // 11, 12, 13 a start of 11 leaves 12 and 13, and a start of 13 leaves nothing.
    if (!queryEventlist[i] || queryEventlist[i]->UniqueId != uniqueId) continue;
    newEventList.insert(newEventList.end(), queryEventlist.begin() + static_cast<std::ptrdiff_t>(i + 1),
                        queryEventlist.end());
    return queryEventlist[i];
  }
  return nullptr;
}

void EventExecution::ReleaseReferences() {
  ExecutionEntity::ReleaseReferences();
  mActionList.clear();
  mActionListBak.clear();
  mCurActionExecution = nullptr;
}

// ---- behaviours ----

void BehaviorNormalExecution::Executing() {
  auto behavior = mBehaviorData();
  size_t count = behavior && behavior->mEventData ? behavior->mEventData->ActionList.size() : 0;
  if (count == 0) {
    Log::Warning("执行行为：未设置动作");
    EndExecute();
    return;
  }
  if (count == 1) {
    // CreateActionExecution throws on a missing type; here that is logged and the behaviour ends
    // instead of passing the error to its caller.
    try {
      mCurExecutionEntity = ExecutionRegistry::CreateActionExecution(behavior->mEventData->ActionList.front(), mExecData());
    } catch (...) {
      Log::Error(std::current_exception());
      EndExecute();
      return;
    }
  } else {
    auto incoming = std::make_shared<ExecutionIncomingData>(ExecutionIncomingData{behavior->mEventData, mExecData()});
    // Without an executor the event becomes a child of this behaviour, since a parent is required.
    auto event = Entity::CreateWithParent<EventExecution>(mExecutor ? std::static_pointer_cast<Entity>(mExecutor)
                                                                    : shared_from_this(),
                                                          incoming);
    event->mExecutor = mExecutor;
    mCurExecutionEntity = event;
  }
  auto run = mCurExecutionEntity->BeginExecute();
  WhenDone(run, shared_from_this(), [](Entity& e, bool) {
    auto& self = static_cast<BehaviorNormalExecution&>(e);
    // Dropped before EndExecute, so OnDestroy finds no sub-run left to end.
    self.mCurExecutionEntity = nullptr;
    self.EndExecute();
  });
}

void BehaviorNormalExecution::OnDestroy() {
  if (!IsDisposed) {
    // Cleared before the sub-run is ended, because its completion calls EndExecute on this
    // behaviour, which is already being destroyed.
    mIsInited = false;
    if (auto current = std::move(mCurExecutionEntity)) current->EndExecute();
    mCurExecutionEntity = nullptr;
  }
  BehaviorExecutionEntity::OnDestroy();
}

void BehaviorNormalExecution::ReleaseReferences() {
  BehaviorExecutionEntity::ReleaseReferences();
  mCurExecutionEntity = nullptr;
}

}  // namespace game::RZ::Combat
