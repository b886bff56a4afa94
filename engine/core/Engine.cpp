/*
 * Runs the frame loop and holds the state behind SceneManager. Components on the frame list take a
 * slot in behaviours_, and Step walks those slots by index in several passes, so a slot is nulled
 * when its component dies and squeezed out once the passes are over. While inFrame_ is set,
 * destroys and scene loads are queued and carried out late in Step; outside a frame Destroy and
 * LoadScene act at once. SceneManager needs a live Engine, since Current throws without one.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Application.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MainThread.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TreeVersion.hpp"

namespace engine {
namespace {
Engine* g_current = nullptr;

}  // namespace

// ---- Scene ----

Scene::~Scene() { DestroyAll(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

void Scene::DestroyAll() {
  // A root's OnDestroy may create or destroy other roots: take them one by one from the end.
  while (!roots_.empty()) {
    GameObject* last = roots_.back().get();
    DestroyImmediate(last);
    // DestroyImmediate returns early for a root that is already being destroyed and leaves it in
    // the list; dropping it here keeps the loop moving.
    if (!roots_.empty() && roots_.back().get() == last) roots_.pop_back();
  }
  loaded_ = false;
}

// ---- Engine ----

Engine::Engine() {
  if (g_current) throw std::logic_error("only one Engine may exist at a time");
  g_current = this;
  Time::Reset();
  Input::Reset();
  Application::Reset();
  Screen::Reset();
  MainThread::BindToCurrentThread();
  MainThread::Clear();
  active_ = std::make_unique<Scene>("Untitled");
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

Engine::~Engine() {
  // Scenes go first so that components can still reach the services in OnDestroy.
  FlushDestroys();
  active_->DestroyAll();
  persistent_->DestroyAll();
  FlushDestroys();
  // Services go in reverse order of creation, so a later one can still reach those made before it.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  active_.reset();
  persistent_.reset();
  MainThread::Clear();
  Input::Reset();
  // Cleared last: component destructors run by the resets above still unregister through the
  // current engine.
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no Engine is running");
  return *g_current;
}
bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::AddStartHook(std::function<void()> hook) { startHooks_.push_back(std::move(hook)); }

void Engine::Boot(const std::string& firstScene) {
  if (booted_) return;
  booted_ = true;
  if (!firstScene.empty()) DoLoadScene(firstScene, nullptr);
  auto hooks = std::move(startHooks_);
  for (auto& h : hooks) Guarded(h);
}

void Engine::Register(Component* c) {
  c->frameSlot_ = static_cast<int64_t>(behaviours_.size());
  behaviours_.push_back(c);
}

// Leaves a null in the slot instead of erasing it, so a pass walking by index keeps its place and
// the other components' slots stay right. A slot of -1 means never registered or already removed,
// and the call does nothing.
void Engine::Unregister(Component* c) {
  if (c->frameSlot_ < 0) return;
  behaviours_[static_cast<size_t>(c->frameSlot_)] = nullptr;
  c->frameSlot_ = -1;
  ++deadBehaviours_;
}

// Closes the gaps and keeps the order: slots [a, null, b] become [a, b], and b's frameSlot_ goes
// from 2 to 1. This would shift components under a running pass, so Step calls it after the last
// one.
void Engine::Compact() {
  if (deadBehaviours_ == 0) return;
  size_t w = 0;
  for (Component* c : behaviours_) {
    if (!c) continue;
    c->frameSlot_ = static_cast<int64_t>(w);
    behaviours_[w++] = c;
  }
  behaviours_.resize(w);
  deadBehaviours_ = 0;
}

int Engine::AddSystem(Phase phase, std::function<void()> fn) {
  systems_.push_back({nextSystem_, phase, std::move(fn)});
  return nextSystem_++;
}

void Engine::RemoveSystem(int id) {
  for (auto& s : systems_)
    if (s.id == id) s.fn = nullptr;  // swept after the frame
}

void Engine::RunSystems(Phase phase) {
  // The size is read afresh each turn, so a system added by another one of the same phase runs in
  // this same pass.
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].phase != phase || !systems_[i].fn) continue;
    auto fn = systems_[i].fn;  // the system may remove itself
    Guarded(fn);
  }
}

void Engine::QueueDestroy(Object* o) { pendingDestroy_.push_back(o->handle()); }

void Engine::FlushDestroys() {
  // OnDestroy may destroy more: loop until quiet.
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    // Handles are queued, not pointers: an object queued twice, or one that went with its parent
    // earlier in the batch, resolves to null and is skipped.
    for (uint64_t h : batch) {
      Object* o = Object::Resolve(h);
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) DestroyImmediate(go);
      else if (auto* c = dynamic_cast<Component*>(o)) DestroyImmediate(c);
    }
  }
}

void Engine::Step(float dt) {
  if (inFrame_) throw std::logic_error("Engine::Step re-entered");
  inFrame_ = true;
  Time::Advance(dt);
  MainThread::RunPending();
  Input::ProcessQueued();
  RunSystems(Phase::EarlyUpdate);

  // Taken once for all passes: a component that awakes after this has a slot at or beyond n and
  // gets no Start, FixedUpdate or Update until the next frame.
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      Guarded([&] { c->Start(); });
    }
  }
  for (int steps = Time::FixedStepsDue(); steps > 0; --steps) {
    Time::AdvanceFixed();
    for (size_t i = 0; i < n; ++i) {
      Component* c = behaviours_[i];
      if (c && c->receivesFixedUpdate_ && c->started_ && c->isActiveAndEnabled()) Guarded([&] { c->FixedUpdate(); });
    }
    RunSystems(Phase::FixedUpdate);
  }
  for (size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) Guarded([&] { c->Update(); });
  }
  RunSystems(Phase::Update);
  for (size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (c && c->started_ && c->isActiveAndEnabled()) Guarded([&] { c->LateUpdate(); });
  }
  RunSystems(Phase::LateUpdate);
  FlushDestroys();

  if (!pendingLoads_.empty()) {
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    // Only the last requested scene is built; every requester hears about it.
    const std::string& name = loads.back().name;
    // With loads for A and then B in one frame, only B is built: B's callback gets the new scene
    // and A's gets null. If B is not registered, both get null and the old scene stays.
    Scene* result = nullptr;
    if (builders_.count(name)) {
      DoLoadScene(name, nullptr);
      result = active_.get();
    } else {
      Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
    }
    for (auto& l : loads)
      if (l.done) Guarded([&] { l.done(l.name == name ? result : nullptr); });
  }
  RunSystems(Phase::Draw);

  systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [](auto& s) { return !s.fn; }), systems_.end());
  Compact();
  inFrame_ = false;
}

void Engine::DoLoadScene(const std::string& name, const SceneManager::LoadedCallback& done) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
    if (done) done(nullptr);
    return;
  }
  // The old scene's objects are destroyed before the new scene is built.
  FlushDestroys();
  active_->DestroyAll();
  // OnDestroy callbacks may have queued more destroys while the old scene went down.
  FlushDestroys();
  // Replaced before the builder runs, so root objects the builder creates go to the new scene.
  active_ = std::make_unique<Scene>(name);
  auto builder = it->second;  // a builder may register scenes
  Guarded([&] { builder(*active_); });
  auto listeners = loadedListeners_;
  for (auto& [id, cb] : listeners) Guarded([&] { cb(active_.get()); });
  if (done) done(active_.get());
}

void Engine::BroadcastFocus(bool focused) {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (c && c->isActiveAndEnabled()) Guarded([&] { c->OnApplicationFocus(focused); });
  }
}

void Engine::BroadcastQuit() {
  // Every way the game ends reports here; listeners hear it once.
  if (quitBroadcast_) return;
  quitBroadcast_ = true;
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (c && c->isActiveAndEnabled()) Guarded([&] { c->OnApplicationQuit(); });
  }
}

// ---- SceneManager ----

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  Engine::Current().builders_[name] = std::move(builder);
}
bool SceneManager::HasScene(const std::string& name) { return Engine::Current().builders_.count(name) > 0; }
Scene* SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }
Scene* SceneManager::persistentScene() { return Engine::Current().persistentScene(); }

bool SceneManager::LoadScene(const std::string& name) {
  auto& e = Engine::Current();
  if (!e.builders_.count(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
    return false;
  }
  // In a frame the old scene's components may be on the call stack, so the load waits until late
  // in Step; true then means queued, not loaded.
  if (e.InFrame()) e.pendingLoads_.push_back({name, nullptr, false});
  else e.DoLoadScene(name, nullptr);
  return true;
}

// Queued even outside a frame, so done is called from a Step. The name isn't checked here; an
// unknown one gives done a null scene.
void SceneManager::LoadSceneAsync(const std::string& name, LoadedCallback done) {
  Engine::Current().pendingLoads_.push_back({name, std::move(done), true});
}

int SceneManager::AddSceneLoadedListener(LoadedCallback cb) {
  auto& e = Engine::Current();
  e.loadedListeners_.emplace_back(e.nextListener_, std::move(cb));
  return e.nextListener_++;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  auto& l = Engine::Current().loadedListeners_;
  l.erase(std::remove_if(l.begin(), l.end(), [id](auto& p) { return p.first == id; }), l.end());
}

void SceneManager::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  auto& e = Engine::Current();
  GameObject* root = go->transform()->root()->gameObject();
  if (root != go) Log::Warning("DontDestroyOnLoad only works for root objects; keeping its root " + root->name);
  if (root->scene() == e.persistentScene()) return;
  auto owned = root->DetachSelf();
  if (!owned) return;
  // Only the root's scene_ has to change, because GameObject::scene climbs to the root to read it.
  root->scene_ = e.persistentScene();
  e.persistent_->roots_.push_back(std::move(owned));
  TreeVersion::Bump();
}

// ---- Application ----

void Application::NotifyFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (Engine::HasCurrent()) Engine::Current().BroadcastFocus(focused);
}

void Application::Quit() { quit_ = true; }

void Application::NotifyQuit() {
  if (Engine::HasCurrent()) Engine::Current().BroadcastQuit();
}

// The first non-empty choice wins, from dataPath_ through the environment variables to ./data; a
// variable set to an empty string counts as unset.
std::string Application::persistentDataPath() {
  if (!dataPath_.empty()) return dataPath_;
  if (const char* d = std::getenv("MANTIS_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/mantis";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/mantis";
  return "./data";
}

bool Application::OpenURL(const std::string& url) {
  if (urlOpener_) return urlOpener_(url);
  Log::Info("OpenURL: " + url);
  return false;
}

void Application::Reset() {
  focused_ = true;
  quit_ = false;
  targetFrameRate_ = -1;
  dataPath_.clear();
  urlOpener_ = nullptr;
}

}  // namespace engine
