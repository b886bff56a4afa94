/*
 * Turns JSON object trees into live objects. Parse goes over the JSON twice: BuildShape lays the
 * tree out as a flat list and looks up types, then PrepareFields turns authored values into
 * appliers that may refer to any node. Template::Instantiate creates everything in list order,
 * runs the appliers and activates the root last. The free Instantiate does the same for a live
 * object, with a map from originals to copies in place of node indices. Both note the new root's
 * template path in one table, which TemplatePathOf searches.
 */
#include "engine/assets/Template.hpp"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <functional>
#include <set>
#include <unordered_map>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Ends the instantiation hooks however the build of the tree ends.
struct InstantiateScope {
  // Stays null until the first object exists, so a build that stops earlier ends its hooks with
  // null.
  GameObject* root = nullptr;
  bool ended = false;
  InstantiateScope() { ComponentRegistry::BeginInstantiate(); }
  // The flag lets the normal path end the hooks before the root is activated and turns the
  // destructor's later call into nothing.
  void End() {
    if (!ended) ComponentRegistry::EndInstantiate(root);
    ended = true;
  }
  ~InstantiateScope() { End(); }
};

// What field preparation sees of a template in the making: the shape left by the first pass. An
// Error makes Parse return null, while a Problem is kept on a template that still loads.
class ParseContext final : public PrepareContext {
 public:
  ParseContext(std::vector<Template::Node>& nodes, AssetCatalogue* cat) : nodes_(nodes), cat_(cat) {}

  // Matches one path segment per round against child names, starting at the root, index 0. For
  // "Panel/Close" the first round finds Panel and moves start to 6; the second finds Close and
  // stops, as no slash follows. Among siblings of the same name the first wins, and -1 means a
  // segment matched nothing.
  int ResolveNode(const std::string& path) const override {
    if (nodes_.empty()) return -1;
    int cur = 0;
    if (path.empty() || path == ".") return cur;
    size_t start = 0;
    while (start <= path.size()) {
      size_t slash = path.find('/', start);
      std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      int next = -1;
      for (int ch : nodes_[cur].children)
        if (nodes_[ch].name == part) {
          next = ch;
          break;
        }
      if (next < 0) return -1;
      cur = next;
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return cur;
  }

  // The transform's type is held apart from the other components, so both places are asked.
  bool NodeHas(int node, const std::string& typeName) const override {
    if (node < 0 || node >= int(nodes_.size())) return false;
    auto& n = nodes_[node];
    if (n.transformType && ComponentRegistry::IsA(n.transformType->name, typeName)) return true;
    for (auto& c : n.components)
      if (ComponentRegistry::IsA(c.type->name, typeName)) return true;
    return false;
  }

  AssetCatalogue* catalogue() const override { return cat_; }
  void Error(const std::string& m) override { errors.push_back(where + m); }
  void Problem(const std::string& m) override { problems.push_back(where + m); }

  // Put before each message; Parse sets it to the node's path and PrepareFields adds the field.
  std::string where;
  std::vector<std::string> errors;
  std::vector<std::string> problems;

 private:
  std::vector<Template::Node>& nodes_;
  AssetCatalogue* cat_;
};

// Follows parent links up to -1, putting each name in front. The root's own name is included, as
// in "SignInDialog/Panel/Close", so the result is for messages; ResolveNode expects paths that
// start below the root.
std::string NodePath(const std::vector<Template::Node>& nodes, int i) {
  std::string p;
  for (; i >= 0; i = nodes[i].parent) p = p.empty() ? nodes[i].name : nodes[i].name + "/" + p;
  return p;
}

// The template each instance root was made from, by object handle (handles are never reused).
std::unordered_map<uint64_t, std::string>& MadeFrom() {
  static std::unordered_map<uint64_t, std::string> made;
  return made;
}

// An empty path leaves no entry, so a later lookup passes on to the object's parents.
void NoteTemplate(const GameObject* root, const std::string& path) {
  auto& made = MadeFrom();
  // Forget destroyed instances whenever the table doubles, so it stays near the size of what is alive.
  static size_t limit = 4096;
  if (made.size() >= limit) {
    for (auto it = made.begin(); it != made.end();) it = Object::IsAlive(it->first) ? std::next(it) : made.erase(it);
    // With 3000 survivors the next sweep waits for 6000 entries; with 1000 the floor of 4096
    // holds.
    limit = std::max<size_t>(4096, made.size() * 2);
  }
  if (!path.empty()) made[root->handle()] = path;
}

// Deeper object trees than any dialog are refused rather than recursed into.
constexpr int kMaxTreeDepth = 64;

// First pass: the tree's shape and types, so the second can resolve references anywhere in it.
void BuildShape(const json& j, int parent, std::vector<Template::Node>& nodes, std::vector<const json*>& src,
                std::vector<std::string>& errors, int depth = 0) {
  // A node is appended before its children, so a parent's index is lower than its child's.
  // Template::Instantiate relies on this to find the parent object already created.
  int index = int(nodes.size());
  nodes.emplace_back();
  // Runs parallel to nodes. The pointers refer into the caller's JSON, which must stay unchanged
  // until the second pass is over.
  src.push_back(&j);
  if (parent >= 0) nodes[parent].children.push_back(index);
  auto err = [&](const std::string& m) { errors.push_back(NodePath(nodes, index) + ": " + m); };
  if (!j.is_object()) {
    err("an object must be a JSON object");
    return;
  }
  for (auto& [k, v] : j.items())
    if (k != "name" && k != "active" && k != "transform" && k != "components" && k != "children")
      err("unknown key \"" + k + "\"");
  {
    // This reference must not be used past the block: the recursion below appends to nodes, which
    // may move its elements.
    auto& n = nodes[index];
    n.parent = parent;
    n.name = "GameObject";
    if (j.contains("name")) {
      if (!j["name"].is_string()) err("\"name\" must be a text");
      else n.name = j["name"].get<std::string>();
    }
    if (j.contains("active")) {
      if (!j["active"].is_boolean()) err("\"active\" must be true or false");
      else n.active = j["active"].get<bool>();
    }
    std::string ttype = "Transform";
    if (j.contains("transform")) {
      const json& t = j["transform"];
      if (!t.is_object()) err("\"transform\" must be an object");
      else if (t.contains("$type")) ttype = t["$type"].is_string() ? t["$type"].get<std::string>() : "";
    }
    n.transformType = ComponentRegistry::Find(ttype);
    if (!n.transformType || !n.transformType->isTransform) {
      err("unknown transform type \"" + ttype + "\"");
      n.transformType = nullptr;
    }
    // An entry either adds one component or reports an error, so after a pass without errors the
    // components match the JSON array position by position.
    if (j.contains("components")) {
      if (!j["components"].is_array()) err("\"components\" must be a list");
      else
        for (auto& c : j["components"]) {
          std::string type = c.is_object() && c.contains("$type") && c["$type"].is_string() ? c["$type"].get<std::string>() : "";
          const TypeEntry* e = ComponentRegistry::Find(type);
          if (!e) err("unknown component type \"" + type + "\"");
          else if (e->isTransform) err("\"" + type + "\" is a transform; author it as \"transform\"");
          else if (!e->add) err("component type \"" + type + "\" cannot be created (abstract)");
          else nodes[index].components.push_back({e, {}});
        }
    }
  }
  // The root has depth 0, so the deepest object allowed is at depth 63; there even an empty list
  // of children is refused.
  if (j.contains("children")) {
    if (!j["children"].is_array()) err("\"children\" must be a list");
    else if (depth + 1 >= kMaxTreeDepth) err("objects nest deeper than " + std::to_string(kMaxTreeDepth) + " levels");
    else
      for (auto& ch : j["children"]) BuildShape(ch, index, nodes, src, errors, depth + 1);
  }
}

// Makes the appliers for the authored fields of one component or transform. An unknown field is
// reported and the loop goes on, so one parse can gather several errors.
std::vector<Applier<Component>> PrepareFields(const TypeEntry& type, const json& values, ParseContext& ctx) {
  std::vector<Applier<Component>> out;
  if (!values.is_object()) return out;
  for (auto& [k, v] : values.items())
    if (k != "$type" && !ComponentRegistry::FindField(type, k)) ctx.Error(type.name + " has no field \"" + k + "\"");
  // Declared order, bases first: setters that depend on one another see a stable order.
  for (const FieldInfo* f : ComponentRegistry::AllFields(type)) {
    auto it = values.find(f->name);
    if (it == values.end()) continue;
    // The prefix grows for one prepare call, to something like "Root/Panel: Image.sprite: ", and
    // is then put back so that the next field starts from the node's prefix again.
    std::string outer = ctx.where;
    ctx.where = outer + type.name + "." + f->name + ": ";
    auto a = f->prepare(*it, ctx);
    ctx.where = outer;
    // Empty appliers are dropped here because Instantiate calls the stored ones without a check.
    if (a) out.push_back(std::move(a));
  }
  return out;
}

}  // namespace

// Spells out the first error and counts the others: three errors give a message ending in "(and 2
// more)".
std::shared_ptr<Template> Template::Parse(const json& root, const std::string& path, AssetCatalogue* catalogue,
                                          std::string& error) {
  // Must come before BuildShape, which already looks types up by name.
  RegisterCoreComponents();
  auto t = std::make_shared<Template>();
  t->path = path;
  std::vector<const json*> src;
  std::vector<std::string> errors;
  BuildShape(root, -1, t->nodes_, src, errors);
  // An unnamed root takes the template's file name, as its instances are known by it.
  if (!t->nodes_.empty() && root.is_object() && !(root.contains("name") && root["name"].is_string())) {
    size_t slash = path.rfind('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // Cut at the first dot, not the last: "ui/Shop.v2.json" gives "Shop".
    t->nodes_[0].name = file.substr(0, file.find('.'));
  }

  ParseContext ctx(t->nodes_, catalogue);
  // The second pass dereferences each node's transform type and pairs components with JSON entries
  // by position. Both hold only when the first pass found no error.
  if (errors.empty()) {
    for (size_t i = 0; i < t->nodes_.size(); ++i) {
      Node& n = t->nodes_[i];
      const json& j = *src[i];
      ctx.where = NodePath(t->nodes_, int(i)) + ": ";
      if (j.contains("transform")) n.transformAppliers = PrepareFields(*n.transformType, j["transform"], ctx);
      size_t ci = 0;
      if (j.contains("components"))
        for (auto& c : j["components"]) {
          auto appliers = PrepareFields(*n.components[ci].type, c, ctx);
          n.components[ci++].appliers = std::move(appliers);
        }
    }
    errors = ctx.errors;
  }
  if (!errors.empty()) {
    error = "Template " + path + " is malformed: " + errors.front();
    if (errors.size() > 1) error += " (and " + std::to_string(errors.size() - 1) + " more)";
    return nullptr;
  }
  t->problems_ = ctx.problems;
  t->name = t->nodes_[0].name;
  return t;
}

GameObject* Template::Instantiate(Transform* parent) const {
  if (nodes_.empty()) return nullptr;
  // Same order as nodes_, so a node's index also finds its object.
  std::vector<GameObject*> objects(nodes_.size(), nullptr);
  // Opened before the first object is created; should a later step throw, the destructor still
  // ends the hooks.
  InstantiateScope scope;
  // A flat list in creation order. The second loop must visit nodes and components in the same
  // order, or ci would hand values to the wrong component.
  std::vector<Component*> comps;
  comps.reserve(nodes_.size() * 2);
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    Transform* p = n.parent < 0 ? parent : objects[n.parent]->transform();
    GameObject* go = n.transformType->create(n.name, p);
    // Nothing wakes before the whole tree has its values.
    if (i == 0) {
      go->SetActive(false);
      NoteTemplate(go, path);
      scope.root = go;
    }
    objects[i] = go;
    for (auto& c : n.components) comps.push_back(c.type->add(go));
  }
  // A reference may point to a node later in the list, so values are applied only once all objects
  // and components exist.
  InstanceContext ic(objects);
  size_t ci = 0;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    Transform* tr = objects[i]->transform();
    for (auto& a : n.transformAppliers) a(*tr, ic);
    for (auto& c : n.components) {
      Component* comp = comps[ci++];
      for (auto& a : c.appliers) a(*comp, ic);
    }
    // The root is left out because its flag is what sets the finished tree going.
    if (i != 0 && !n.active) objects[i]->SetActive(false);
  }
  scope.End();
  Ref<GameObject> root = objects[0];
  root->SetActive(nodes_[0].active);
  return root.get();  // null if a waking component destroyed it at once
}

// ---------------------------------------------------------------- copying live objects

namespace {
// Pairs are stored parents first with the root at index 0, which Instantiate reads as the result.
struct CopyPair {
  const GameObject* from;
  GameObject* to;
};

// Creates objects and components without their field values and enters each in cc.map. A component
// of an unregistered type is logged and skipped, so it gets no map entry.
void CopyShape(const GameObject* from, Transform* parent, std::vector<CopyPair>& pairs, CopyContext& cc,
               std::vector<std::pair<const Component*, Component*>>& comps) {
  const TypeEntry* tt = ComponentRegistry::TypeOf(from->transform());
  if (!tt || !tt->create) {
    Log::Error("Instantiate: transform of \"" + from->name + "\" is not a registered kind; copied as a plain transform");
    tt = ComponentRegistry::Find("Transform");
  }
  GameObject* to = tt->create(from->name, parent);
  // No pairs yet means this is the root of the copy, which stays inactive until all values are in.
  if (pairs.empty()) to->SetActive(false);
  to->tag = from->tag;
  to->layer = from->layer;
  pairs.push_back({from, to});
  cc.map[from] = to;
  cc.map[from->transform()] = to->transform();
  comps.emplace_back(from->transform(), to->transform());
  for (auto& c : from->components()) {
    // create already gave the new object its transform, and the pair for it was added above.
    if (c.get() == from->transform()) continue;
    const TypeEntry* e = ComponentRegistry::TypeOf(c.get());
    if (!e || !e->add) {
      Log::Error(std::string("Instantiate: a component of \"") + from->name + "\" is not a registered type and was not copied");
      continue;
    }
    Component* copy = e->add(to);
    cc.map[c.get()] = copy;
    comps.emplace_back(c.get(), copy);
  }
  for (auto& ch : from->children()) CopyShape(ch.get(), to->transform(), pairs, cc, comps);
}
}  // namespace

// Works in two steps because a field may refer to an object further down the subtree: the map must
// be complete before the first field is copied.
GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (!original) {
    Log::Error("Instantiate: the object to copy is null");
    return nullptr;
  }
  RegisterCoreComponents();
  std::vector<CopyPair> pairs;
  CopyContext cc;
  std::vector<std::pair<const Component*, Component*>> comps;
  InstantiateScope scope;
  CopyShape(original, parent, pairs, cc, comps);
  scope.root = pairs[0].to;
  // The lookup also climbs the original's parents, so a copy of one inner panel still counts as
  // made from the template around it.
  NoteTemplate(pairs[0].to, TemplatePathOf(original));
  for (auto& [from, to] : comps) {
    const TypeEntry* e = ComponentRegistry::TypeOf(from);
    // Only a transform can lack a type here, as CopyShape leaves out other unregistered
    // components.
    if (!e) e = ComponentRegistry::Find("Transform");
    for (const FieldInfo* f : ComponentRegistry::AllFields(*e)) f->copy(*from, *to, cc);
    if (from != from->gameObject()->transform()) to->set_enabled(from->enabled());
  }
  // Starts at 1: the root takes the original's flag last, after the hooks have ended.
  for (size_t i = 1; i < pairs.size(); ++i)
    if (!pairs[i].from->activeSelf()) pairs[i].to->SetActive(false);
  scope.End();
  Ref<GameObject> root = pairs[0].to;
  root->SetActive(original->activeSelf());
  return root.get();
}

// The nearest recorded object wins, so inside a nested instance its own template is named and not
// the outer one. A null object gives "".
std::string TemplatePathOf(const GameObject* go) {
  auto& made = MadeFrom();
  for (; go; go = go->parent())
    if (auto it = made.find(go->handle()); it != made.end()) return it->second;
  return "";
}

// The full message serves as the key, so ten instances of one template give a single warning while
// a second field gives its own. Keys are kept for the life of the process.
void WarnUnsetReference(const Component* c, const std::string& field, const std::string& what) {
  if (!c) return;
  static std::set<std::string> warned;
  const TypeEntry* type = ComponentRegistry::TypeOf(c);
  std::string where = TemplatePathOf(c->gameObject());
  where = where.empty() ? "object \"" + c->gameObject()->name + "\"" : "template " + where;
  std::string key = where + ": " + (type ? type->name : std::string("a component")) + "." + field + " " + what;
  if (!warned.insert(key).second) return;
  Log::Warning(key + "; nothing is shown for it");
}

}  // namespace engine
