/*
 * Creates, links, updates and tears down combat entities and their components. NewEntity registers
 * an entity with the master and gives it an UpdateComponent; MasterEntity::Update walks
 * AllComponents, and that component passes the frame time on to Entity::Update, which fires the
 * due timers. Destroy runs OnDestroy first and Dispose second, and Dispose goes through the
 * children before it ends the components. MasterEntity::Create has to run before NewEntity can be
 * used.
 */
#include "game/combat/Entity.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/Log.hpp"
#include "game/core/IdGenerater.hpp"
#include "game/core/Log.hpp"

namespace game::RZ::Combat {

void UpdateComponent::Update(float dt) {
  if (auto e = GetEntity()) e->Update(dt);
}

void Entity::Parent(const std::shared_ptr<Entity>& value) {
  parent_ = value;
  OnSetParent(value);
}

std::shared_ptr<MasterEntity> Entity::Master() { return MasterEntity::Instance; }

std::shared_ptr<Entity> Entity::NewEntity(const EntityType& entityType) {
  auto master = MasterEntity::Instance;
  if (!master) throw std::logic_error("combat entity created without a master entity");
  auto entity = entityType.make();
  entity->Id = IdGenerater::GenerateId();
  master->Entities[entityType.type].push_back(entity);
  entity->AddComponent<UpdateComponent>();
  return entity;
}

std::shared_ptr<Entity> Entity::Create(const EntityType& entityType, const std::any& initData) {
  return CreateWithParent(entityType, MasterEntity::Instance, initData);
}

std::shared_ptr<Entity> Entity::CreateWithParent(const EntityType& entityType, const std::shared_ptr<Entity>& parent,
                                                 const std::any& initData) {
  auto entity = NewEntity(entityType);
  // The parent is linked before Awake runs, so an Awake override can already use Parent(). The
  // parent must not be null.
  parent->AddChild(entity);
  entity->Awake(initData);
  return entity;
}

// Two separate guards: when OnDestroy throws, the error is logged and Dispose still runs. Null and
// already disposed entities are ignored.
void Entity::Destroy(const std::shared_ptr<Entity>& entity) {
  if (!IsVaild(entity)) return;
  try {
    entity->OnDestroy();
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
  try {
    entity->Dispose();
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

void Entity::AddChild(const std::shared_ptr<Entity>& child) {
  Children.push_back(child);
  child->Parent(shared_from_this());
}

void Entity::RemoveChild(const std::shared_ptr<Entity>& child) {
  auto it = std::find(Children.begin(), Children.end(), child);
  if (it != Children.end()) Children.erase(it);
  // The parent link falls back to the master, but the child does not join the master's Children
  // list.
  child->Parent(std::static_pointer_cast<Entity>(MasterEntity::Instance));
}

void Entity::SetParent(const std::shared_ptr<Entity>& parent) {
  // On a move OnSetParent therefore runs twice, first with the master from RemoveChild and then
  // with the new parent.
  if (auto old = Parent()) old->RemoveChild(shared_from_this());
  if (parent) parent->AddChild(shared_from_this());
}

void Entity::Dispose() {
  auto self = shared_from_this();
  // Newest child first; each one takes itself out of the list as it goes.
  auto children = Children;
  for (auto it = children.rbegin(); it != children.rend(); ++it) Destroy(*it);
  Children.clear();
  if (auto parent = Parent()) parent->RemoveChild(self);
  for (auto& [type, c] : Components) {
    c->OnDestroy();
    // AllComponents still holds the component; this flag makes the next master walk drop it.
    c->IsDisposed = true;
  }
  Components.clear();
  RemoveAllScheduler();
  // Set last, so hooks that run during the teardown still see this entity as not disposed.
  IsDisposed = true;
}

void Entity::ReleaseReferences() {
  Children.clear();
  Components.clear();
  mSchedulerList.clear();
}

std::shared_ptr<Component> Entity::AddComponent(const ComponentType& type, const std::any& initData) {
  auto component = type.make();
  component->entity_ = weak_from_this();
  component->Enable(true);
  // Types are compared exactly, so a base type and a type derived from it can sit side by side. A
  // duplicate throws before either list is changed.
  for (auto& [t, c] : Components)
    if (t == type.type) throw std::invalid_argument("component type already on the entity");
  Components.emplace_back(type.type, component);
  if (auto master = MasterEntity::Instance) master->AllComponents.push_back(component);
  component->Setup(initData);
  return component;
}

void Entity::RemoveComponent(std::type_index type) {
  auto it = std::find_if(Components.begin(), Components.end(), [&](auto& p) { return p.first == type; });
  if (it == Components.end()) throw std::out_of_range("component type not on the entity");
  auto component = it->second;
  component->OnDestroy();
  component->Dispose();
  // Searched again because OnDestroy may have changed Components, which would leave the first
  // iterator invalid.
  Components.erase(std::find_if(Components.begin(), Components.end(), [&](auto& p) { return p.first == type; }));
}

int64_t Entity::StartScheduler(std::function<void()> callback, float intervalTime, int loopTimes) {
  auto item = std::make_shared<SchedulerItem>();
  item->mIntervalTime = intervalTime;
  item->mLoopTimes = loopTimes;
  item->mAction = std::move(callback);
  int64_t id = ++UniqueID;
  mSchedulerList.emplace(id, std::move(item));
  return id;
}

engine::Task<bool> Entity::WaitAsync(float time) {
  engine::TaskCompletionSource<bool> source;
  StartSchedulerOnce([source]() mutable { source.TrySetResult(true); }, time);
  return source.task();
}

void Entity::Update(float dt) {
  if (mSchedulerList.empty()) return;
  // A timer started by a callback waits for the next pass; one removed by a callback still
  // fires in this pass when due.
  std::vector<std::pair<int64_t, std::shared_ptr<SchedulerItem>>> pass(mSchedulerList.begin(), mSchedulerList.end());
  for (auto& [id, item] : pass) {
    item->mTime += dt;
    if (item->mTime < item->mIntervalTime) continue;
    if (item->mLoopTimes == 0) {
      mSchedulerList.erase(id);
    } else {
      if (item->mLoopTimes > 0) --item->mLoopTimes;
      // The overshoot is dropped, not carried over: with an interval of 0.1 and steps of 0.04 the
      // timer fires at 0.12 and then counts from 0 again. It fires at most once per pass, however
      // large dt is.
      item->mTime = 0;
    }
    if (!item->mAction) continue;
    try {
      item->mAction();
    } catch (...) {
      Log::Error(std::current_exception());
    }
  }
}

MasterEntity::~MasterEntity() {
  // Entities refer to each other (executors, targets); with the runtime gone, cut every link so
  // that nothing outlives it in a cycle.
  for (auto& [type, list] : Entities)
    for (auto& e : list) e->ReleaseReferences();
}

std::shared_ptr<MasterEntity> MasterEntity::Create() {
  // The master is made directly and not through NewEntity, so it is absent from Entities and has
  // no UpdateComponent.
  if (!Instance) Instance = std::make_shared<MasterEntity>();
  return Instance;
}

void MasterEntity::Destroy() {
  if (!Instance) return;
  Entity::Destroy(Instance);
  // Cleared only after the teardown, since RemoveChild reads Instance while the tree is being
  // taken apart.
  Instance = nullptr;
}

void MasterEntity::Update(float dt) {
  // Counting down means an erase shifts only entries already visited, and a component added during
  // the walk waits for the next one.
  for (size_t i = AllComponents.size(); i-- > 0;) {
    auto component = AllComponents[i];
    if (component->IsDisposed) {
      AllComponents.erase(AllComponents.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (component->Enable()) {
      try {
        component->Update(dt);
      } catch (...) {
        Log::Error(std::current_exception());
      }
    }
  }
}

void MasterEntity::FixedUpdate(float dt) {
  for (size_t i = AllComponents.size(); i-- > 0;) {
    auto component = AllComponents[i];
    if (component->IsDisposed) AllComponents.erase(AllComponents.begin() + static_cast<std::ptrdiff_t>(i));
    else if (component->Enable()) component->Update(dt);
  }
}

}  // namespace game::RZ::Combat
