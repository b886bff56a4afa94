// The combat runtime's skeleton: entities in one tree under the master entity, one component per
// type on each, per-entity interval schedulers and the waits built on them, and the master walk
// that updates every component of the runtime once per frame.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/routine/Task.hpp"

namespace game::RZ::Combat {

class Entity;
class MasterEntity;

// A shared_ptr<T> held in an init data, or null (an empty or other value).
template <class T>
std::shared_ptr<T> InitDataAs(const std::any& data) {
  if (auto p = std::any_cast<std::shared_ptr<T>>(&data)) return *p;
  return nullptr;
}

class Component {
 public:
  virtual ~Component() = default;

  // The owning entity (kept alive by the master's registry while the runtime lives).
  std::shared_ptr<Combat::Entity> GetEntity() const { return entity_.lock(); }
  template <class T>
  std::shared_ptr<T> GetEntity() const {
    return std::dynamic_pointer_cast<T>(entity_.lock());
  }

  bool IsDisposed = false;
  std::any InitData;

  virtual void Dispose() { IsDisposed = true; }
  virtual bool Enable() const { return enable_; }
  virtual void Enable(bool on) { enable_ = on; }
  bool Disable() const { return !Enable(); }
  virtual void Setup(const std::any& initData) { InitData = initData; }
  virtual void Update(float /*dt*/) {}
  virtual void OnDestroy() {}

 private:
  friend class Entity;
  std::weak_ptr<Combat::Entity> entity_;
  bool enable_ = true;
};

// Runs its entity's per-frame work from the master walk while enabled.
class UpdateComponent : public Component {
 public:
  bool Enable() const override { return updateEnable_; }
  void Enable(bool on) override { updateEnable_ = on; }
  void Update(float dt) override;

 private:
  bool updateEnable_ = true;
};

// A component type chosen at run time (the battle context's AI, behaviour and extra types).
struct ComponentType {
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<Component>()> make;
  template <class T>
  static ComponentType Of() {
    return {typeid(T), [] { return std::make_shared<T>(); }};
  }
};

// An entity type chosen at run time.
struct EntityType {
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<Entity>()> make;
  template <class T>
  static EntityType Of() {
    return {typeid(T), [] { return std::make_shared<T>(); }};
  }
};

class Entity : public std::enable_shared_from_this<Entity> {
 public:
  struct SchedulerItem {
    float mIntervalTime = 0;
    float mTime = 0;
    // 0: once; n > 0: n further firings; negative: until removed.
    int32_t mLoopTimes = 0;
    std::function<void()> mAction;
  };

  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  static inline bool EnableLog = false;
  int64_t Id = 0;
  std::string Name;
  std::vector<std::shared_ptr<Entity>> Children;
  bool IsDisposed = false;
  // In order of addition; at most one entry per type.
  std::vector<std::pair<std::type_index, std::shared_ptr<Component>>> Components;
  std::any InitData;
  std::map<int64_t, std::shared_ptr<SchedulerItem>> mSchedulerList;
  // Process-wide: the last scheduler id handed out; the first id is 2.
  static inline int64_t UniqueID = 1;

  std::shared_ptr<Entity> Parent() const { return parent_.lock(); }
  void Parent(const std::shared_ptr<Entity>& value);

  virtual void Dispose();
  virtual void Awake(const std::any& initData) { InitData = initData; }
  virtual void OnDestroy() {}
  virtual void OnSetParent(const std::shared_ptr<Entity>& /*parent*/) {}
  virtual void Update(float dt);

  // Creation.
  static std::shared_ptr<Entity> NewEntity(const EntityType& entityType);
  static std::shared_ptr<Entity> Create(const EntityType& entityType, const std::any& initData = {});
  static std::shared_ptr<Entity> CreateWithParent(const EntityType& entityType, const std::shared_ptr<Entity>& parent,
                                                  const std::any& initData = {});
  template <class T>
  static std::shared_ptr<T> Create(const std::any& initData = {}) {
    return std::static_pointer_cast<T>(Create(EntityType::Of<T>(), initData));
  }
  template <class T>
  static std::shared_ptr<T> CreateWithParent(const std::shared_ptr<Entity>& parent, const std::any& initData = {}) {
    return std::static_pointer_cast<T>(CreateWithParent(EntityType::Of<T>(), parent, initData));
  }
  template <class T>
  std::shared_ptr<T> CreateChild(const std::any& initData = {}) {
    return CreateWithParent<T>(shared_from_this(), initData);
  }
  static void Destroy(const std::shared_ptr<Entity>& entity);
  static bool IsVaild(const std::shared_ptr<Entity>& entity) { return entity && !entity->IsDisposed; }
  static std::shared_ptr<MasterEntity> Master();

  // Tree.
  void AddChild(const std::shared_ptr<Entity>& child);
  void RemoveChild(const std::shared_ptr<Entity>& child);
  void SetParent(const std::shared_ptr<Entity>& parent);
  template <class T>
  std::shared_ptr<T> GetParent() const {
    return std::dynamic_pointer_cast<T>(Parent());
  }

  // Components. Adding a type already present throws std::invalid_argument.
  std::shared_ptr<Component> AddComponent(const ComponentType& type, const std::any& initData = {});
  template <class T>
  std::shared_ptr<T> AddComponent(const std::any& initData = {}) {
    return std::static_pointer_cast<T>(AddComponent(ComponentType::Of<T>(), initData));
  }
  // The first component, in order of addition, that is a T or derives from it.
  template <class T>
  std::shared_ptr<T> GetComponent() const {
    for (auto& [type, c] : Components)
      if (auto t = std::dynamic_pointer_cast<T>(c)) return t;
    return nullptr;
  }
  // Ends the component stored under exactly T; throws std::out_of_range when there is none.
  template <class T>
  void RemoveComponent() {
    RemoveComponent(typeid(T));
  }
  void RemoveComponent(std::type_index type);

  // Schedulers and waits.
  int64_t StartScheduler(std::function<void()> callback, float intervalTime, int loopTimes);
  int64_t StartSchedulerOnce(std::function<void()> callback, float intervalTime) {
    return StartScheduler(std::move(callback), intervalTime, 0);
  }
  void RemoveScheduler(int64_t schedulerId) { mSchedulerList.erase(schedulerId); }
  void RemoveAllScheduler() { mSchedulerList.clear(); }
  // True after `time` seconds of this entity's updates; never when the entity dies first.
  engine::Task<bool> WaitAsync(float time);
  engine::Task<bool> WaitAsync(int64_t time) { return WaitAsync(static_cast<float>(time)); }

 protected:
  // Drops every strong reference this entity holds, without any hook: the runtime's teardown.
  virtual void ReleaseReferences();

 private:
  friend class MasterEntity;
  std::weak_ptr<Entity> parent_;
};

class MasterEntity : public Entity {
 public:
  // Every entity created, by creation type, in creation order; never pruned.
  std::map<std::type_index, std::vector<std::shared_ptr<Entity>>> Entities;
  // Every component added anywhere, in order of addition; disposed ones leave at the next walk.
  std::vector<std::shared_ptr<Component>> AllComponents;
  static inline std::shared_ptr<MasterEntity> Instance;

  ~MasterEntity() override;

  static std::shared_ptr<MasterEntity> Create();
  static void Destroy();
  static void Init() {}

  // The frame walk, newest component first; an error in one component is logged and the walk goes on.
  void Update(float dt) override;
  // The same walk without the per-component guard.
  void FixedUpdate(float dt);
};

}  // namespace game::RZ::Combat
