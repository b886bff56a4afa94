// Templates: object trees authored as JSON (the phone engine's prefabs).
//
//   {
//     "name": "SignInDialog", "active": true,
//     "transform": {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
//     "components": [
//       {"$type": "SignInDialog", "mHideLowerDialog": true, "mCloseButton": "Panel/Close"},
//       {"$type": "Image", "sprite": "Common/ImageRes/bg.png"}
//     ],
//     "children": [ {"name": "Panel", "children": [ ... ]} ]
//   }
//
// Components (and the transform) name their registered type in "$type"; their authored values are fields the type declared.
// A reference to an object or component is its path below the root ("" is the root), an asset
// is its path under the asset root. Parsing checks every type, field, reference and binding,
// so an instance always resolves; instantiating then only creates and assigns.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/assets/Registry.hpp"

namespace engine {

class Template : public Asset {
 public:
  struct Component_ {
    const TypeEntry* type = nullptr;
    std::vector<Applier<Component>> appliers;
  };
  struct Node {
    std::string name;
    bool active = true;
    int parent = -1;
    std::vector<int> children;
    const TypeEntry* transformType = nullptr;
    std::vector<Applier<Component>> transformAppliers;
    std::vector<Component_> components;
  };

  // Parses a template; null with `error` set when it is unusable. `catalogue` resolves asset
  // references (null: asset references are an error).
  static std::shared_ptr<Template> Parse(const json& root, const std::string& path, AssetCatalogue* catalogue,
                                         std::string& error);

  // A new instance under parent (or a root of the active scene). Components wake once every
  // field of the whole tree is set, like the phone engine's instantiate.
  GameObject* Instantiate(Transform* parent = nullptr) const;

  const std::vector<Node>& nodes() const { return nodes_; }
  int objectCount() const { return int(nodes_.size()); }
  // Faults the template survives, such as art that is neither a file nor declared missing.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::vector<Node> nodes_;
  std::vector<std::string> problems_;
};

// A copy of a live object and its subtree under parent: components of registered types with
// their declared fields; references into the original's subtree point into the copy.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

// The template an object belongs to: the one its nearest instance root was made from ("" for none).
std::string TemplatePathOf(const GameObject* go);
// A component needs this reference to show something and it is unset or does not resolve:
// one warning per template, component type and field, naming them, instead of silence.
void WarnUnsetReference(const Component* c, const std::string& field, const std::string& what = "is unset");
// The referenced object, or null after the warning above (the field's name is only spelled out then).
template <class T>
T* NeededRef(const Component* c, const char* field, const Ref<T>& r) {
  T* p = r.get();
  if (!p) WarnUnsetReference(c, field);
  return p;
}

// The template's own form (for the pools' "template or live object" calls).
inline GameObject* Instantiate(const Template& t, Transform* parent = nullptr) { return t.Instantiate(parent); }

}  // namespace engine
