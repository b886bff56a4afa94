// Component types by name, for templates and for the dialog layer's "find the controller
// class named after the template" lookup. Each type declares, once, the fields a template may
// author and the methods its event bindings may call; a type names its base so fields,
// methods and is-a checks follow the class hierarchy.
//
//   ComponentRegistry::Register<Image>("Image", "Graphic")
//       .Field("sprite", &Image::sprite)
//       .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
//       .Method("SetNativeSize", &Image::SetNativeSize);
//
// Field values are read by FieldCodec<T> (engine/assets/FieldCodec.hpp); specialise it for a value
// type of your own. Registering a type needs that header; finding one needs only this one.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/assets/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class AssetCatalogue;
class Template;
class DataAsset;
struct TypeEntry;
using json = nlohmann::json;

// What a field reader may ask while a template is parsed.
class PrepareContext {
 public:
  virtual ~PrepareContext() = default;
  // Node index of a path below the template root ("" or "." is the root), or -1.
  virtual int ResolveNode(const std::string& path) const = 0;
  // Does the node carry a component (or transform) that is a `typeName`?
  virtual bool NodeHas(int node, const std::string& typeName) const = 0;
  virtual AssetCatalogue* catalogue() const = 0;
  // A fault that makes the template unusable.
  virtual void Error(const std::string& message) = 0;
  // A fault the template survives (for example art that is neither present nor declared missing).
  virtual void Problem(const std::string& message) = 0;
};

// The objects made so far by an instantiation, by template node index.
class InstanceContext {
 public:
  explicit InstanceContext(const std::vector<GameObject*>& objects) : objects_(objects) {}
  GameObject* object(int node) const { return node >= 0 && node < int(objects_.size()) ? objects_[node] : nullptr; }

 private:
  const std::vector<GameObject*>& objects_;
};

// Original object or component -> its copy, while a live object is copied.
class CopyContext {
 public:
  std::unordered_map<const Object*, Object*> map;
  template <class T>
  T* Remap(T* original) const {
    if (!original) return nullptr;
    auto it = map.find(static_cast<const Object*>(original));
    return it == map.end() ? original : static_cast<T*>(it->second);
  }
};

template <class T>
using Applier = std::function<void(T&, const InstanceContext&)>;

struct FieldInfo {
  std::string name;
  std::function<Applier<Component>(const json&, PrepareContext&)> prepare;
  std::function<void(const Component&, Component&, const CopyContext&)> copy;
};

struct TypeEntry {
  std::string name;
  std::string baseName;
  std::type_index type = typeid(void);
  bool isTransform = false;
  std::function<Component*(GameObject*)> add;                            // components
  std::function<GameObject*(const std::string&, Transform*)> create;     // transform kinds
  std::function<bool(const Component*)> isInstance;
  std::vector<FieldInfo> fields;
  std::deque<MethodInfo> methods;  // stable addresses: bindings keep pointers
};

class ComponentRegistry {
 public:
  template <class T>
  class Builder;

  // A component type; registering a name again is a no-op.
  template <class T>
  static Builder<T> Register(const std::string& name, const std::string& baseName = "");
  // A transform kind (the object is created with it).
  template <class T>
  static Builder<T> RegisterTransform(const std::string& name, const std::string& baseName = "");

  static const TypeEntry* Find(const std::string& name);
  static const TypeEntry* Find(std::type_index type);
  template <class T>
  static const TypeEntry* Find() { return Find(std::type_index(typeid(T))); }
  // The registered entry of a component's own class (null when its class is not registered).
  static const TypeEntry* TypeOf(const Component* c);
  // Is type `name` the type `baseName` or derived from it (through registered bases)?
  static bool IsA(const std::string& name, const std::string& baseName);
  // First field / method with that name on the type or its bases.
  static const FieldInfo* FindField(const TypeEntry& type, const std::string& field);
  static const MethodInfo* FindMethod(const TypeEntry& type, const std::string& method);
  // Every field of the type, bases first.
  static std::vector<const FieldInfo*> AllFields(const TypeEntry& type);
  static const TypeEntry* BaseOf(const TypeEntry& type);
  // The first component on the object whose class is `typeName` or derives from it.
  static Component* GetComponentByName(const GameObject* go, const std::string& typeName);

  // Called around every instantiation: `begin` before the first object is made, `end` with the
  // new root once every field is set and before anything wakes (the UI lays rectangles out once there).
  static void AddInstantiateHooks(std::function<void()> begin, std::function<void(GameObject*)> end);
  static void BeginInstantiate();
  static void EndInstantiate(GameObject* root);

 private:
  static TypeEntry* Add(std::unique_ptr<TypeEntry> e, bool& existed);
  static TypeEntry& Dummy();
};

// ---------------------------------------------------------------- field codecs

bool ReadVec2(const json& j, Vec2& out);
bool ReadVec3(const json& j, Vec3& out);
// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
bool ReadColor(const json& j, Color& out);
std::string DescribeJson(const json& j);

// Names an enum's values for templates ("Filled" as well as 3); specialise next to the registration.
template <class E>
struct EnumNames {
  static const std::vector<std::pair<std::string, int>>& names() {
    static const std::vector<std::pair<std::string, int>> none;
    return none;
  }
};

// How a field type is read from a template (engine/assets/FieldCodec.hpp).
template <class T, class Enable = void>
struct FieldCodec;

// Registers the engine's own kinds (Transform); safe to call more than once.
void RegisterCoreComponents();

}  // namespace engine
