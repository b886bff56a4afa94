// GameObject: a named node of the scene tree. Owns its children and components; active
// flags propagate down the tree. Created into the active scene, or under a parent.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
 public:
  // A new object under parent (or a root of the active scene), active, with a plain Transform.
  static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
  // Same with a transform of a derived kind (the UI's rect transform).
  template <class TTransform>
  static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr);
  // The first active object of that name in the loaded scenes; "a/b" walks a path.
  static GameObject* Find(const std::string& nameOrPath);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const { return transform_; }
  Scene* scene() const;
  GameObject* parent() const { return parent_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool destroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Children in sibling order.
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

 private:
  friend class Transform;
  friend class Engine;
  friend class Scene;
  friend class SceneManager;
  friend struct Lifecycle;
  GameObject(std::string n, std::unique_ptr<Transform> t);
  static GameObject* Adopt(std::unique_ptr<GameObject> go, Transform* parent);
  Component* AttachComponent(std::unique_ptr<Component> c);
  void PropagateActive(bool inHierarchy);
  void MarkDestroying();
  std::unique_ptr<GameObject> DetachSelf();

  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool destroying_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

// Deferred to the end of the current frame (at once when no frame is running).
// Teardown steps shared by the destroy functions (internal).
struct Lifecycle {
  static void DestroyImmediate(GameObject* go);
  static void DestroyImmediate(Component* c);
  static void Destroy(GameObject* go);
  static void Destroy(Component* c);
};

void Destroy(GameObject* go);
void Destroy(Component* c);
void DestroyImmediate(GameObject* go);
void DestroyImmediate(Component* c);

}  // namespace engine

#include "engine/core/Component.hpp"

namespace engine {

template <class TTransform>
GameObject* GameObject::CreateWith(const std::string& n, Transform* parent) {
  auto go = std::unique_ptr<GameObject>(new GameObject(n, std::make_unique<TTransform>()));
  return Adopt(std::move(go), parent);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  AttachComponent(std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (!c->destroying_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->destroying_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (auto& ch : children_)
    for (auto* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (auto* t = g->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
