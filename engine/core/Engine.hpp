// The frame loop and the per-engine state behind the static facades. One Engine is current
// at a time (a fresh one per test).
//
// Engine::Step(dt), in this order:
//   1. Time advances (dt clamped to Time::maximumDeltaTime, scaled by Time::timeScale)
//   2. main-thread work posted by workers
//   3. queued input events, then EarlyUpdate systems (the UI event system)
//   4. Start of every component due to start; then the fixed-rate pass: zero or more fixed
//      steps (Time::fixedDeltaTime of scaled time each, the remainder carried to the next
//      frame; none at time scale 0), each running FixedUpdate of the components that ask for
//      it, then FixedUpdate systems (routines waiting for the fixed step); then Update of every
//      active component (all in creation order; components created during the pass wait for
//      the next frame)
//   5. Update systems (routines)
//   6. LateUpdate of every active component, then LateUpdate systems (tweens, animators)
//   7. deferred destroys
//   8. a pending scene load
//   9. Draw systems
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.hpp"

namespace engine {

class Component;
class GameObject;
class Object;

// A per-engine facility created on first use (routine scheduler, tween runner, event system).
class EngineService {
 public:
  virtual ~EngineService() = default;
};

class Engine {
 public:
  enum class Phase { EarlyUpdate, FixedUpdate, Update, LateUpdate, Draw };

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Loads the first scene, then runs the start hooks (which may replace it by name).
  void Boot(const std::string& firstScene);
  void AddStartHook(std::function<void()> hook);
  void Step(float dt);
  bool InFrame() const { return inFrame_; }

  int AddSystem(Phase phase, std::function<void()> fn);
  void RemoveSystem(int id);

  template <class T>
  T& Service() {
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it == services_.end()) {
      auto svc = std::make_unique<T>();
      T& ref = *svc;
      services_.emplace(key, std::move(svc));
      serviceOrder_.push_back(key);
      return ref;
    }
    return static_cast<T&>(*it->second);
  }

  // Every awoken component in creation order (null where destroyed; compacted between frames).
  template <class T>
  T* FindObjectOfType() const;

  // Scene state behind SceneManager.
  Scene* activeScene() const { return active_.get(); }
  Scene* persistentScene() const { return persistent_.get(); }

 private:
  friend class Component;
  friend class GameObject;
  friend class SceneManager;
  friend class Application;
  friend struct Lifecycle;

  void Register(Component* c);
  void Unregister(Component* c);
  void QueueDestroy(Object* o);
  void FlushDestroys();
  void DoLoadScene(const std::string& name, const SceneManager::LoadedCallback& done);
  void RunSystems(Phase phase);
  void Compact();
  void BroadcastFocus(bool focused);
  void BroadcastQuit();
  bool quitBroadcast_ = false;

  struct System {
    int id;
    Phase phase;
    std::function<void()> fn;
  };

  bool inFrame_ = false;
  bool booted_ = false;
  std::vector<Component*> behaviours_;
  size_t deadBehaviours_ = 0;
  std::vector<uint64_t> pendingDestroy_;
  std::vector<System> systems_;
  int nextSystem_ = 1;
  std::vector<std::function<void()>> startHooks_;

  std::map<std::string, SceneManager::Builder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  struct PendingLoad {
    std::string name;
    SceneManager::LoadedCallback done;
    bool async;
  };
  std::vector<PendingLoad> pendingLoads_;
  std::vector<std::pair<int, SceneManager::LoadedCallback>> loadedListeners_;
  int nextListener_ = 1;

  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<std::type_index> serviceOrder_;
};

}  // namespace engine

#include "engine/core/Component.hpp"

template <class T>
T* engine::Engine::FindObjectOfType() const {
  for (Component* c : behaviours_)
    if (c && c->isActiveAndEnabled())
      if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}
