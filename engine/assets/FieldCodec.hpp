// Field codecs, which read template values into fields, and the registration builder that
// records each field's codec: included by the files that register component types or read
// template values.
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Registry.hpp"

namespace engine {

// Reading takes two steps: Prepare checks the JSON once, while the template is parsed, and returns
// an Applier that is later run on each instance. A null Applier means the value was refused and
// the reason already went to ctx.Error, so callers just pass the null on. Copy serves the other
// route, from one live object to another. This primary template handles plain values; the
// specialisations below handle types that need a lookup, a remap or a copy of their own.
template <class T, class Enable>
struct FieldCodec {
  // Plain values: read once, assigned on every instance.
  static Applier<T> Prepare(const json& j, PrepareContext& ctx) {
    T v{};
    if (!Read(j, v)) {
      ctx.Error("bad value " + DescribeJson(j));
      return nullptr;
    }
    return [v](T& out, const InstanceContext&) { out = v; };
  }
  static void Copy(const T& src, T& dst, const CopyContext&) { dst = src; }

  static bool Read(const json& j, T& v) {
    // bool has to be tested before the integral branch: it is an integral type too, and that
    // branch would refuse JSON true and false.
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) return false;
      v = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      // Names must match exactly, and an unknown one fails. An enum without its own EnumNames has
      // an empty list, so it can be authored only as an integer.
      if (j.is_string()) {
        for (auto& [n, value] : EnumNames<T>::names())
          if (n == j.get<std::string>()) {
            v = static_cast<T>(value);
            return true;
          }
        return false;
      }
      if (!j.is_number_integer()) return false;
      v = static_cast<T>(j.get<int>());
    } else if constexpr (std::is_integral_v<T>) {
      // The JSON number must be written as an integer: 2 is accepted, 2.0 is refused rather than
      // truncated.
      if (!j.is_number_integer()) return false;
      v = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
      // Integers count as numbers here, so 2 reads as 2.0.
      if (!j.is_number()) return false;
      v = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!j.is_string()) return false;
      v = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vec2>) {
      return ReadVec2(j, v);
    } else if constexpr (std::is_same_v<T, Vec3>) {
      return ReadVec3(j, v);
    } else if constexpr (std::is_same_v<T, Color>) {
      return ReadColor(j, v);
    } else {
      // The condition depends on T, so it fails only when Read is instantiated for a type that
      // none of the branches covers.
      static_assert(sizeof(T) == 0, "no FieldCodec for this field type");
    }
    return true;
  }
};

// Loads an asset reference while the template is parsed (defined with the catalogue).
std::shared_ptr<Asset> PrepareAssetRef(const json& j, PrepareContext& ctx, std::type_index kind);
// The picture while anything still holds it, else the current catalogue's (read again if it was let go).
std::shared_ptr<Sprite> TakePictureBack(const std::weak_ptr<Sprite>& held, const std::string& key);

template <class A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static Applier<std::shared_ptr<A>> Prepare(const json& j, PrepareContext& ctx) {
    std::shared_ptr<A> a;
    // JSON null leaves the pointer empty without an error, which is how a template clears the
    // field. The cast also gives null if the asset that comes back is not an A.
    if (!j.is_null()) a = std::dynamic_pointer_cast<A>(PrepareAssetRef(j, ctx, typeid(A)));
    if constexpr (std::is_same_v<A, Sprite>) {
      // A template stays cached for the run: holding its pictures would keep every picture of every
      // screen ever opened. It names them, and its instances take them back.
      if (a && !a->placeholder && !a->path.empty())
        return [held = std::weak_ptr<Sprite>(a), key = a->path](std::shared_ptr<A>& out, const InstanceContext&) {
          out = TakePictureBack(held, key);
        };
    }
    // Instances share this one asset. Placeholders and pictures without a path end up here too,
    // and the applier itself keeps them alive.
    return [a](std::shared_ptr<A>& out, const InstanceContext&) { out = a; };
  }
  static void Copy(const std::shared_ptr<A>& s, std::shared_ptr<A>& d, const CopyContext&) { d = s; }
};

// A material authored inline: {"name": "...", "floats": {...}, "colors": {...}}; each instance
// gets its own copy, as renderers own their material instance.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
  static Applier<std::shared_ptr<Material>> Prepare(const json& j, PrepareContext& ctx);
  // Unlike the asset codec above, which shares the pointer, this duplicates the material, so a
  // change made through the copy does not show on the original. Null stays null.
  static void Copy(const std::shared_ptr<Material>& s, std::shared_ptr<Material>& d, const CopyContext&) {
    d = s ? std::make_shared<Material>(*s) : nullptr;
  }
};

// A reference is authored as a path, turned into a node index at parse time and into a pointer
// only when an instance is built. The same applier serves many instances, so it can't hold an
// object itself.
template <class T>
struct FieldCodec<Ref<T>> {
  static Applier<Ref<T>> Prepare(const json& j, PrepareContext& ctx) {
    if (j.is_null()) return [](Ref<T>& out, const InstanceContext&) { out = nullptr; };
    if (!j.is_string()) {
      ctx.Error("a reference must be a path in the template, got " + DescribeJson(j));
      return nullptr;
    }
    std::string path = j.get<std::string>();
    // An empty path resolves to the root, so "" is a valid reference and differs from null.
    int node = ctx.ResolveNode(path);
    if (node < 0) {
      ctx.Error("no object \"" + path + "\" in the template");
      return nullptr;
    }
    if constexpr (!std::is_same_v<T, GameObject>) {
      // The check needs T's registered name. For an unregistered T it is skipped, and a missing
      // component then shows up only in the log when the applier runs.
      if (auto* e = ComponentRegistry::Find<T>(); e && !ctx.NodeHas(node, e->name)) {
        ctx.Error("object \"" + path + "\" has no " + e->name);
        return nullptr;
      }
    }
    return [node, path](Ref<T>& out, const InstanceContext& ic) {
      GameObject* go = ic.object(node);
      if constexpr (std::is_same_v<T, GameObject>) {
        out = go;
      } else if constexpr (std::is_base_of_v<Transform, T>) {
        // A transform is taken from the object directly; the cast gives null when the object was
        // made with another transform kind.
        out = go ? dynamic_cast<T*>(go->transform()) : nullptr;
      } else {
        out = go ? go->GetComponent<T>() : nullptr;
      }
      // By now the template has been accepted, so a miss is logged and the reference stays null
      // while the instance is still built.
      if (!out) Log::Error("Template reference \"" + path + "\" did not resolve");
    };
  }
  // When a panel and its button B are copied together, a reference to B becomes one to B's copy; a
  // reference to something outside the copied set keeps pointing at the original.
  static void Copy(const Ref<T>& s, Ref<T>& d, const CopyContext& cc) { d = cc.Remap(s.get()); }
};

template <class U>
struct FieldCodec<std::vector<U>> {
  static Applier<std::vector<U>> Prepare(const json& j, PrepareContext& ctx) {
    if (!j.is_array()) {
      ctx.Error("expected a list, got " + DescribeJson(j));
      return nullptr;
    }
    std::vector<Applier<U>> items;
    for (auto& e : j) {
      auto a = FieldCodec<U>::Prepare(e, ctx);
      // One bad element refuses the whole list; its codec has already reported why.
      if (!a) return nullptr;
      items.push_back(std::move(a));
    }
    return [items](std::vector<U>& out, const InstanceContext& ic) {
      // The authored list replaces what the field held: two authored items over a default of five
      // leave two.
      out.assign(items.size(), U{});
      for (size_t i = 0; i < items.size(); ++i) items[i](out[i], ic);
    };
  }
  static void Copy(const std::vector<U>& s, std::vector<U>& d, const CopyContext& cc) {
    d.assign(s.size(), U{});
    // Elements go through their own codec, so a list of references is remapped and a list of
    // materials is duplicated; assigning the vector whole would do neither.
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<U>::Copy(s[i], d[i], cc);
  }
};

// Event bindings: [{"target": "Panel/Close", "component": "SignInDialog", "method": "ButtonClick",
//                   "arg": "Close"}]; "dynamic": true passes the event's own argument on.
Applier<EventBase> PrepareEventBindings(const json& j, ArgKind eventArg, PrepareContext& ctx);
void CopyEventBindings(const EventBase& s, EventBase& d, const CopyContext& cc);

template <class... A>
struct FieldCodec<Event<A...>> {
  static Applier<Event<A...>> Prepare(const json& j, PrepareContext& ctx) {
    // A temporary event is made just to ask which argument kind it passes, so that dynamic
    // bindings can be checked during the parse.
    auto a = PrepareEventBindings(j, Event<A...>().eventArg(), ctx);
    if (!a) return nullptr;
    return [a](Event<A...>& e, const InstanceContext& ic) { a(e, ic); };
  }
  // Only template bindings are carried over. Listeners added by code stay with the source event,
  // and the destination keeps its own.
  static void Copy(const Event<A...>& s, Event<A...>& d, const CopyContext& cc) { CopyEventBindings(s, d, cc); }
};

// ---------------------------------------------------------------- builder

template <class T>
class ComponentRegistry::Builder {
 public:
  // e is null when the name was registered before. Each call in the chain then does nothing, so
  // fields and methods are not added twice.
  explicit Builder(TypeEntry* e) : e_(e) {}

  template <class F>
  Builder& Field(const std::string& name, F T::*member) {
    if (!e_) return *this;
    FieldInfo f;
    f.name = name;
    // The member's type is hidden behind Component here, so fields of different types fit in one
    // list. The static_cast is unchecked: the component passed in must be a T or derive from it.
    f.prepare = [member](const json& j, PrepareContext& ctx) -> Applier<Component> {
      auto a = FieldCodec<F>::Prepare(j, ctx);
      if (!a) return nullptr;
      return [a, member](Component& c, const InstanceContext& ic) { a(static_cast<T&>(c).*member, ic); };
    };
    f.copy = [member](const Component& s, Component& d, const CopyContext& cc) {
      FieldCodec<F>::Copy(static_cast<const T&>(s).*member, static_cast<T&>(d).*member, cc);
    };
    e_->fields.push_back(std::move(f));
    return *this;
  }

  // A value behind a getter and a setter (the setter keeps the type's invariants).
  template <class G, class S>
  Builder& Property(const std::string& name, G getter, S setter) {
    if (!e_) return *this;
    using V = std::decay_t<std::invoke_result_t<G, const T&>>;
    FieldInfo f;
    f.name = name;
    f.prepare = [getter, setter](const json& j, PrepareContext& ctx) -> Applier<Component> {
      auto a = FieldCodec<V>::Prepare(j, ctx);
      if (!a) return nullptr;
      return [a, getter, setter](Component& c, const InstanceContext& ic) {
        T& t = static_cast<T&>(c);
        // The codec works on a local value and the setter is called once with the result, so the
        // object never sees a half-read value.
        V v = std::invoke(getter, t);
        a(v, ic);
        std::invoke(setter, t, v);
      };
    };
    f.copy = [getter, setter](const Component& s, Component& d, const CopyContext& cc) {
      V v = std::invoke(getter, static_cast<T&>(d));
      FieldCodec<V>::Copy(std::invoke(getter, static_cast<const T&>(s)), v, cc);
      std::invoke(setter, static_cast<T&>(d), v);
    };
    e_->fields.push_back(std::move(f));
    return *this;
  }

  Builder& Method(const std::string& name, void (T::*fn)()) {
    if (e_) e_->methods.push_back({name, ArgKind::None, [fn](Component* c, const MethodArg&) { (static_cast<T*>(c)->*fn)(); }});
    return *this;
  }
  template <class A>
  Builder& Method(const std::string& name, void (T::*fn)(A)) {
    using D = std::decay_t<A>;
    if (e_)
      e_->methods.push_back({name, ArgKindOf<D>(), [fn](Component* c, const MethodArg& a) {
                               // The variant must hold exactly D. Any other alternative calls the
                               // method with D{}: an int method handed a float 2.5 receives 0, not
                               // 2.
                               if (auto* v = std::get_if<D>(&a)) (static_cast<T*>(c)->*fn)(*v);
                               else (static_cast<T*>(c)->*fn)(D{});
                             }});
    return *this;
  }

 private:
  TypeEntry* e_;
};

// Fills in an entry and offers it to Add, which keeps it only if the name is new. The builder
// returned is for chaining Field, Property and Method onto that entry.
template <class T>
ComponentRegistry::Builder<T> ComponentRegistry::Register(const std::string& name, const std::string& baseName) {
  static_assert(std::is_base_of_v<Component, T>);
  auto e = std::make_unique<TypeEntry>();
  e->name = name;
  e->baseName = baseName;
  e->type = typeid(T);
  // dynamic_cast also accepts classes derived from T, registered or not.
  e->isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
  // For an abstract type, or one without a default constructor, `add` stays empty. Test it before
  // the call, as calling an empty std::function throws.
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    e->add = [](GameObject* go) -> Component* { return go->AddComponent<T>(); };
  bool existed = false;
  TypeEntry* added = Add(std::move(e), existed);
  return Builder<T>(existed ? nullptr : added);
}

// Differs from Register in filling `create` instead of `add`: a transform is made together with
// its object, not added to an existing one.
template <class T>
ComponentRegistry::Builder<T> ComponentRegistry::RegisterTransform(const std::string& name, const std::string& baseName) {
  static_assert(std::is_base_of_v<Transform, T>);
  auto e = std::make_unique<TypeEntry>();
  e->name = name;
  e->baseName = baseName;
  e->type = typeid(T);
  e->isTransform = true;
  e->isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
  e->create = [](const std::string& n, Transform* parent) { return GameObject::CreateWith<T>(n, parent); };
  bool existed = false;
  TypeEntry* added = Add(std::move(e), existed);
  return Builder<T>(existed ? nullptr : added);
}

}  // namespace engine
