/*
 * Keeps the process-wide table of component types and answers lookups by name, by C++ class and
 * along the chain of registered bases. It also turns template JSON into vectors, colours,
 * materials and event bindings. Parsing does the checking and reports faults through the
 * PrepareContext; the appliers it returns then run per instance and only look up objects and
 * assign. Event bindings rely on the table, since they keep pointers to its entries and methods,
 * so types must be registered before a template that names them is parsed.
 */
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"

#include <cstdio>
#include <map>

namespace engine {
namespace {
// `entries` owns the types and both maps point into it. Each entry is allocated separately, so its
// address holds as the vector grows, and nothing here removes one.
struct ComponentTypes {
  std::vector<std::unique_ptr<TypeEntry>> entries;
  std::unordered_map<std::string, TypeEntry*> byName;
  std::unordered_map<std::type_index, TypeEntry*> byType;
};
ComponentTypes& componentTypes() {
  // Built on first use, so a registration that runs during static initialisation finds the table
  // ready whatever the order of the source files.
  static ComponentTypes s;
  return s;
}
}  // namespace

TypeEntry* ComponentRegistry::Add(std::unique_ptr<TypeEntry> e, bool& existed) {
  auto& s = componentTypes();
  if (auto it = s.byName.find(e->name); it != s.byName.end()) {
    // The first registration wins: the new entry is dropped and the caller gets the old one, with
    // `existed` telling it not to add fields again.
    existed = true;
    return it->second;
  }
  existed = false;
  TypeEntry* raw = e.get();
  s.byName[raw->name] = raw;
  // emplace keeps an earlier entry, so a class registered under two names is found by both names,
  // but by type only under the first.
  s.byType.emplace(raw->type, raw);
  s.entries.push_back(std::move(e));
  return raw;
}

const TypeEntry* ComponentRegistry::Find(const std::string& name) {
  auto& s = componentTypes();
  auto it = s.byName.find(name);
  return it == s.byName.end() ? nullptr : it->second;
}

const TypeEntry* ComponentRegistry::Find(std::type_index type) {
  auto& s = componentTypes();
  auto it = s.byType.find(type);
  return it == s.byType.end() ? nullptr : it->second;
}

const TypeEntry* ComponentRegistry::TypeOf(const Component* c) {
  // typeid on the object gives its most derived class. If that class is unregistered the result is
  // null, even when its base is registered.
  return c ? Find(std::type_index(typeid(*c))) : nullptr;
}

// The base is looked up by name at each call, so it may be registered after the derived type. A
// base name that is not registered ends the chain as an empty one does.
const TypeEntry* ComponentRegistry::BaseOf(const TypeEntry& type) {
  return type.baseName.empty() ? nullptr : Find(type.baseName);
}

bool ComponentRegistry::IsA(const std::string& name, const std::string& baseName) {
  // Base names are plain text and could form a loop, such as A naming B and B naming A. The walk
  // stops after 64 steps.
  int guard = 0;
  for (const TypeEntry* e = Find(name); e && guard < 64; e = BaseOf(*e), ++guard)
    if (e->name == baseName) return true;
  return false;
}

// Walks from the type towards its bases, so a field declared on the derived type hides a base
// field of the same name.
const FieldInfo* ComponentRegistry::FindField(const TypeEntry& type, const std::string& field) {
  int guard = 0;
  for (const TypeEntry* e = &type; e && guard < 64; e = BaseOf(*e), ++guard)
    for (auto& f : e->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* ComponentRegistry::FindMethod(const TypeEntry& type, const std::string& method) {
  int guard = 0;
  for (const TypeEntry* e = &type; e && guard < 64; e = BaseOf(*e), ++guard)
    for (auto& m : e->methods)
      if (m.name == method) return &m;
  return nullptr;
}

std::vector<const FieldInfo*> ComponentRegistry::AllFields(const TypeEntry& type) {
  std::vector<const TypeEntry*> chain;
  for (const TypeEntry* e = &type; e && chain.size() < 64; e = BaseOf(*e)) chain.push_back(e);
  std::vector<const FieldInfo*> out;
  // The chain was gathered from derived to base, so it is walked backwards to put base fields
  // first. A name declared at two levels appears twice here, unlike in FindField, with the derived
  // one later.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (auto& f : (*it)->fields) out.push_back(&f);
  return out;
}

namespace {
std::vector<std::pair<std::function<void()>, std::function<void(GameObject*)>>>& hooks() {
  static std::vector<std::pair<std::function<void()>, std::function<void(GameObject*)>>> h;
  return h;
}
}  // namespace

void ComponentRegistry::AddInstantiateHooks(std::function<void()> begin, std::function<void(GameObject*)> end) {
  hooks().emplace_back(std::move(begin), std::move(end));
}
void ComponentRegistry::BeginInstantiate() {
  // Hooks run in the order they were added, at the end as well as at the beginning, and either
  // half of a pair may be empty.
  for (auto& h : hooks())
    if (h.first) h.first();
}
void ComponentRegistry::EndInstantiate(GameObject* root) {
  for (auto& h : hooks())
    if (h.second) h.second(root);
}

Component* ComponentRegistry::GetComponentByName(const GameObject* go, const std::string& typeName) {
  const TypeEntry* e = Find(typeName);
  if (!go || !e) return nullptr;
  // isInstance accepts derived classes, so asking for a base name returns the first component of
  // that family in the object's own order.
  for (auto& c : go->components())
    if (e->isInstance(c.get())) return c.get();
  return nullptr;
}

// ---------------------------------------------------------------- value readers

bool ReadVec2(const json& j, Vec2& out) {
  // Exactly two numbers are needed. On failure `out` is left as it was, as in the other readers
  // here.
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}

bool ReadVec3(const json& j, Vec3& out) {
  if (!j.is_array() || (j.size() != 2 && j.size() != 3)) return false;
  for (auto& e : j)
    if (!e.is_number()) return false;
  // Two numbers are enough, and z is then 0: [10, 20] reads as (10, 20, 0).
  out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.f};
  return true;
}

bool ReadColor(const json& j, Color& out) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form comes out opaque.
    unsigned v[4] = {0, 0, 0, 255};
    // i is the offset of a digit pair, counted without the '#'. For "#FF8000" it takes 0, 2 and 4,
    // reading FF, 80 and 00 into v[0] to v[2] as 255, 128 and 0; v[3] keeps 255.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      unsigned byte = 0;
      for (size_t k = 1; k <= 2; ++k) {
        char c = s[i + k];
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) return false;
        byte = byte * 16 + unsigned(d);
      }
      v[i / 2] = byte;
    }
    out = Color::FromRgba8(uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3]));
    return true;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
  for (auto& e : j)
    if (!e.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.f};
  return true;
}

std::string DescribeJson(const json& j) {
  std::string s = j.dump();
  // Keeps messages short: 57 characters plus the dots make 60.
  if (s.size() > 60) s = s.substr(0, 57) + "...";
  return s;
}

Applier<std::shared_ptr<Material>> FieldCodec<std::shared_ptr<Material>>::Prepare(const json& j, PrepareContext& ctx) {
  if (j.is_null()) return [](std::shared_ptr<Material>& out, const InstanceContext&) { out = nullptr; };
  if (!j.is_object()) {
    ctx.Error("a material must be an object, got " + DescribeJson(j));
    return nullptr;
  }
  Material m;
  // A key counts only with a value of the right kind, so "floats" given a list falls through to
  // the unknown-key error. One bad entry refuses the whole material.
  for (auto& [key, value] : j.items()) {
    if (key == "name" && value.is_string()) {
      m.name = value.get<std::string>();
    } else if (key == "floats" && value.is_object()) {
      for (auto& [k, v] : value.items()) {
        if (!v.is_number()) {
          ctx.Error("material float \"" + k + "\" is not a number");
          return nullptr;
        }
        m.SetFloat(k, v.get<float>());
      }
    } else if (key == "colors" && value.is_object()) {
      for (auto& [k, v] : value.items()) {
        Color c;
        if (!ReadColor(v, c)) {
          ctx.Error("material colour \"" + k + "\" is not a colour");
          return nullptr;
        }
        m.SetColor(k, c);
      }
    } else if (key == "mainTexture") {
      m.mainTexture = std::dynamic_pointer_cast<Sprite>(PrepareAssetRef(value, ctx, typeid(Sprite)));
    } else {
      ctx.Error("unknown material key \"" + key + "\"");
      return nullptr;
    }
  }
  // m is a prototype held by the applier. Each run makes a new Material from it, so instances do
  // not share one.
  return [m](std::shared_ptr<Material>& out, const InstanceContext&) { out = std::make_shared<Material>(m); };
}

// ---------------------------------------------------------------- event bindings

namespace {
const char* ArgKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "no argument";
    case ArgKind::String: return "text";
    case ArgKind::Float: return "float";
    case ArgKind::Int: return "int";
    case ArgKind::Bool: return "bool";
    case ArgKind::Vec2: return "2D vector";
  }
  return "?";
}

// Fills `out` with the alternative that matches `kind`, which the invoker made by Builder::Method
// needs to find its value. A null j means no argument was authored and gives the kind's default;
// false means the authored value does not fit.
bool AuthoredArg(const json* j, ArgKind kind, MethodArg& out) {
  switch (kind) {
    // A method without a parameter refuses an authored argument instead of ignoring it.
    case ArgKind::None: out = std::monostate{}; return j == nullptr;
    case ArgKind::String:
      // An absent text argument is the empty text, as an unset string field is.
      if (!j) { out = std::string(); return true; }
      if (!j->is_string()) return false;
      out = j->get<std::string>();
      return true;
    case ArgKind::Float:
      if (!j) { out = 0.f; return true; }
      if (!j->is_number()) return false;
      out = j->get<float>();
      return true;
    case ArgKind::Int:
      if (!j) { out = 0; return true; }
      if (!j->is_number_integer()) return false;
      out = j->get<int>();
      return true;
    case ArgKind::Bool:
      if (!j) { out = false; return true; }
      if (!j->is_boolean()) return false;
      out = j->get<bool>();
      return true;
    case ArgKind::Vec2: {
      Vec2 v;
      if (j && !ReadVec2(*j, v)) return false;
      out = v;
      return true;
    }
  }
  return false;
}
}  // namespace

// Everything that can be checked without live objects is checked here, and one faulty binding
// refuses the whole list. The applier is left with finding the target component in each instance.
Applier<EventBase> PrepareEventBindings(const json& j, ArgKind eventArg, PrepareContext& ctx) {
  if (!j.is_array()) {
    ctx.Error("event bindings must be a list, got " + DescribeJson(j));
    return nullptr;
  }
  struct Bound {
    int node;
    const TypeEntry* type;
    const MethodInfo* method;
    MethodArg arg;
    bool dynamic;
  };
  std::vector<Bound> bound;
  for (auto& b : j) {
    if (!b.is_object() || !b.contains("method") || !b["method"].is_string() || !b.contains("component") ||
        !b["component"].is_string()) {
      ctx.Error("an event binding needs \"component\" and \"method\": " + DescribeJson(b));
      return nullptr;
    }
    // Refusing unknown keys reports a slip such as "args", which would otherwise call the method
    // with a default value.
    for (auto& [k, v] : b.items())
      if (k != "target" && k != "component" && k != "method" && k != "arg" && k != "dynamic") {
        ctx.Error("unknown event binding key \"" + k + "\"");
        return nullptr;
      }
    // Without a target the path is empty, which is the template root.
    std::string path = b.value("target", "");
    std::string comp = b["component"].get<std::string>();
    std::string method = b["method"].get<std::string>();
    int node = ctx.ResolveNode(path);
    if (node < 0) {
      ctx.Error("event target \"" + path + "\" is not in the template");
      return nullptr;
    }
    const TypeEntry* type = ComponentRegistry::Find(comp);
    if (!type) {
      ctx.Error("event target component \"" + comp + "\" is not a registered type");
      return nullptr;
    }
    if (!ctx.NodeHas(node, comp)) {
      ctx.Error("event target \"" + path + "\" has no " + comp);
      return nullptr;
    }
    // The search covers the named component type and its bases. A method declared only on a
    // derived class needs that class named in "component".
    const MethodInfo* m = ComponentRegistry::FindMethod(*type, method);
    if (!m) {
      ctx.Error(comp + " has no bindable method \"" + method + "\"");
      return nullptr;
    }
    bool dynamic = b.value("dynamic", false);
    MethodArg arg;
    if (dynamic) {
      // The kinds must be equal, with no conversion: an int event cannot drive a float method. Any
      // "arg" beside "dynamic" is not read.
      if (m->arg != eventArg) {
        ctx.Error(comp + "." + method + " takes " + ArgKindName(m->arg) + " but the event passes " + ArgKindName(eventArg));
        return nullptr;
      }
    } else if (!AuthoredArg(b.contains("arg") ? &b["arg"] : nullptr, m->arg, arg)) {
      // b["arg"] surely exists here, because AuthoredArg accepts a missing argument for each kind.
      // That matters, as operator[] on a const json must not be given an absent key.
      ctx.Error(comp + "." + method + " takes " + ArgKindName(m->arg) + ", got " + DescribeJson(b["arg"]));
      return nullptr;
    }
    bound.push_back({node, type, m, std::move(arg), dynamic});
  }
  return [bound](EventBase& e, const InstanceContext& ic) {
    // Clearing first makes the bindings replace earlier ones, so applying twice does not call a
    // method twice. Listeners added by code are untouched.
    e.ClearPersistentCalls();
    for (auto& b : bound) {
      GameObject* go = ic.object(b.node);
      Component* target = nullptr;
      if (go)
        for (auto& c : go->components())
          if (b.type->isInstance(c.get())) {
            target = c.get();
            break;
          }
      // An unresolved call is still added, with a null target: invoking the event skips it, but it
      // counts in GetPersistentEventCount.
      if (!target) Log::Error("Event target " + b.type->name + " did not resolve");
      e.AddPersistentCall({target, b.method, b.arg, b.dynamic});
    }
  };
}

// s and d must be different events, since clearing d first would otherwise empty the source.
void CopyEventBindings(const EventBase& s, EventBase& d, const CopyContext& cc) {
  d.ClearPersistentCalls();
  for (auto c : s.persistentCalls()) {
    // Targets inside the copied objects move to their copies and others stay. The method pointer
    // is shared, as it belongs to the registry.
    c.target = cc.Remap(c.target.get());
    d.AddPersistentCall(std::move(c));
  }
}

// On a second call RegisterTransform returns a builder with a null entry, so the Property calls
// after it add nothing. Values go through the setters rather than straight into members.
void RegisterCoreComponents() {
  ComponentRegistry::RegisterTransform<Transform>("Transform")
      .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
      .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
}

}  // namespace engine
