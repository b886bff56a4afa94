/*
 * Carries objects and components through creation, activation, disabling and destruction.
 * AttachComponent, SetActive and set_enabled work out whether a change takes effect in the active
 * hierarchy and then go through DoAwake, DoEnable and DoDisable, whose flags keep Awake to one
 * call and OnEnable and OnDisable in pairs. An object is owned by its parent's children_ or its
 * scene's roots_, and DetachSelf takes it out of there. Destroying an object first marks its
 * subtree, then runs the callbacks, and only then frees it.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TreeVersion.hpp"

namespace engine {

// ---- Component ----

Component::~Component() {
  if (Engine::HasCurrent()) Engine::Current().Unregister(this);
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name : none;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && awoken_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  TreeVersion::Bump();
  // The flag is kept but no callback runs yet; AttachComponent or PropagateActive reads enabled_
  // when the component awakes or its object becomes active.
  if (!awoken_ || destroying_ || !gameObject_->activeInHierarchy()) return;
  if (on) DoEnable();
  else DoDisable();
}

void Component::DoAwake() {
  if (awoken_) return;
  awoken_ = true;
  // Registered before Awake runs, so components created inside Awake get later slots and are
  // updated after this one.
  if (receivesFrameCalls_) Engine::Current().Register(this);
  Guarded([&] { Awake(); });
}

void Component::DoEnable() {
  if (enableDelivered_ || destroying_) return;
  enableDelivered_ = true;
  TreeVersion::Bump();
  Guarded([&] { OnEnable(); });
}

void Component::DoDisable() {
  if (!enableDelivered_) return;
  enableDelivered_ = false;
  TreeVersion::Bump();
  Guarded([&] { OnDisable(); });
}

// ---- GameObject ----

GameObject::GameObject(std::string n, std::unique_ptr<Transform> t) : name(std::move(n)) {
  // components_ owns the transform and transform_ only points at it, so it has to stay in that
  // list for the object's whole life.
  transform_ = t.get();
  t->gameObject_ = this;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children first, then components, so a component never outlives its object's children.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(const std::string& n, Transform* parent) { return CreateWith<Transform>(n, parent); }

GameObject* GameObject::Adopt(std::unique_ptr<GameObject> go, Transform* parent) {
  GameObject* raw = go.get();
  TreeVersion::Bump();
  if (parent) {
    GameObject* p = parent->gameObject();
    raw->parent_ = p;
    raw->scene_ = p->scene_;
    raw->activeInHierarchy_ = p->activeInHierarchy_;
    p->children_.push_back(std::move(go));
  } else {
    Scene* s = Engine::Current().activeScene();
    raw->scene_ = s;
    s->roots_.push_back(std::move(go));
  }
  // The transform awakes even under an inactive parent, whereas components added by
  // AttachComponent wait for activation.
  raw->transform_->DoAwake();
  return raw;
}

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
  if (destroying_) throw std::logic_error("AddComponent on a destroyed object: " + name);
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  TreeVersion::Bump();
  if (activeInHierarchy_) {
    raw->DoAwake();
    // Awake may have disabled the component or deactivated the object, so the state is read again.
    if (raw->enabled_ && !raw->destroying_ && activeInHierarchy_) raw->DoEnable();
  }
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroying_) return;
  activeSelf_ = active;
  TreeVersion::Bump();
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  // Under an inactive parent, SetActive(true) only records activeSelf_: now is false, equal to
  // activeInHierarchy_, and the callbacks come when the parent is activated and PropagateActive
  // reaches this child.
  bool now = active && parentActive;
  if (now != activeInHierarchy_) PropagateActive(now);
}

void GameObject::PropagateActive(bool inHierarchy) {
  activeInHierarchy_ = inHierarchy;
  // Index loops: a callback may add components or children; those added are handled by
  // AttachComponent/Adopt themselves.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (inHierarchy) {
      if (!activeInHierarchy_) return;  // a callback deactivated us again
      c->DoAwake();
      if (c->enabled_ && activeInHierarchy_) c->DoEnable();
    } else {
      c->DoDisable();
      // Counted for disabled components too, so routines that compare the counter stop even when
      // no OnDisable is sent.
      ++c->deactivations_;
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject* ch = children_[i].get();
    if (ch->activeSelf_ && ch->activeInHierarchy_ != (inHierarchy && activeInHierarchy_))
      ch->PropagateActive(inHierarchy && activeInHierarchy_);
  }
}

GameObject* GameObject::Find(const std::string& path) {
  if (!Engine::HasCurrent() || path.empty()) return nullptr;
  auto& e = Engine::Current();
  std::string first = path.substr(0, path.find('/'));
  // UI/Panel/Title gives first UI and rest Panel/Title: a path has to start at a root, while a
  // plain name matches at any depth.
  std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
  for (Scene* s : {e.activeScene(), e.persistentScene()}) {
    if (!s) continue;
    if (!rest.empty()) {
      for (auto* r : s->GetRootGameObjects())
        if (r->name == first)
          if (auto* t = r->transform()->Find(rest); t && t->gameObject()->activeInHierarchy()) return t->gameObject();
      continue;
    }
    // Depth-first over active objects, roots in order.
    std::vector<GameObject*> stack;
    auto roots = s->GetRootGameObjects();
    // Pushed in reverse so the stack pops them in order: roots A, B go on as B, A, and A is
    // searched with its subtree before B.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      if (!g->activeInHierarchy_ || g->destroying_) continue;
      if (g->name == path) return g;
      for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
  }
  return nullptr;
}

// Marks the whole subtree before callbacks run, so that SetActive and Destroy calls they make on
// these objects do nothing and AttachComponent throws.
void GameObject::MarkDestroying() {
  destroying_ = true;
  for (auto& ch : children_) ch->MarkDestroying();
}

std::unique_ptr<GameObject> GameObject::DetachSelf() {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
  if (it == siblings.end()) return nullptr;
  auto self = std::move(*it);
  siblings.erase(it);
  return self;
}

void Lifecycle::DestroyImmediate(GameObject* go) {
  if (!go || go->destroying_) return;
  bool wasActive = go->activeInHierarchy_;
  go->MarkDestroying();
  // OnDisable then OnDestroy, top-down, for the whole subtree.
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    order.push_back(g);
    for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
  }
  // The whole subtree gets OnDisable before any OnDestroy runs. For a root with children A and B,
  // where A has a child C, the order is root, A, C, B.
  for (GameObject* g : order) {
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (wasActive) c->DoDisable();
      ++c->deactivations_;
      c->destroying_ = true;
    }
  }
  for (GameObject* g : order)
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      // A component whose object was never active has not awoken and gets no OnDestroy.
      if (c->awoken_) Guarded([&] { c->OnDestroy(); });
    }
  auto self = go->DetachSelf();
  self.reset();
  TreeVersion::Bump();
}

void Lifecycle::DestroyImmediate(Component* c) {
  if (!c || c->destroying_) return;
  GameObject* g = c->gameObject_;
  if (c == g->transform_) {
    Log::Error("Can't destroy a Transform; destroy its GameObject instead: " + g->name);
    return;
  }
  c->DoDisable();
  ++c->deactivations_;
  c->destroying_ = true;
  if (c->awoken_) Guarded([&] { c->OnDestroy(); });
  auto& comps = g->components_;
  // Looked up only now, since OnDestroy may have added or removed components and shifted the list.
  auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
  if (it != comps.end()) comps.erase(it);
  TreeVersion::Bump();
}

void Lifecycle::Destroy(GameObject* go) {
  if (!go || go->destroying_) return;
  // With no frame running the object goes at once. In a frame it is queued, because one of its own
  // callbacks may be on the call stack; FlushDestroys takes it after the LateUpdate systems.
  if (!Engine::HasCurrent() || !Engine::Current().InFrame()) return Lifecycle::DestroyImmediate(go);
  go->destroyPending_ = true;
  Engine::Current().QueueDestroy(go);
}

void Lifecycle::Destroy(Component* c) {
  if (!c || c->destroying_) return;
  if (!Engine::HasCurrent() || !Engine::Current().InFrame()) return Lifecycle::DestroyImmediate(c);
  Engine::Current().QueueDestroy(c);
}

void Destroy(GameObject* go) { Lifecycle::Destroy(go); }
void Destroy(Component* c) { Lifecycle::Destroy(c); }
void DestroyImmediate(GameObject* go) { Lifecycle::DestroyImmediate(go); }
void DestroyImmediate(Component* c) { Lifecycle::DestroyImmediate(c); }

}  // namespace engine
