// A small opt-in member registry standing in for runtime reflection: classes list the public
// fields and properties that may be read or written by name (Utils::GetProperty/SetProperty),
// and callables are described as MethodInfo (MethodInfoHelper::Run).
#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace game {

class Members {
 public:
  struct Member {
    std::type_index type;
    std::function<std::any(const void*)> get;
    std::function<void(void*, const std::any&)> set;
  };

  template <class C>
  static Members& Of() {
    static Members members;
    return members;
  }

  template <class C, class V>
  Members& Field(const std::string& name, V C::*field) {
    fields_.insert_or_assign(name, Member{typeid(V), [field](const void* o) { return std::any(static_cast<const C*>(o)->*field); },
                                          [field](void* o, const std::any& v) { static_cast<C*>(o)->*field = std::any_cast<V>(v); }});
    return *this;
  }
  template <class C, class V>
  Members& Property(const std::string& name, std::function<V(const C&)> getter, std::function<void(C&, V)> setter) {
    properties_.insert_or_assign(
        name, Member{typeid(V), [getter](const void* o) { return std::any(getter(*static_cast<const C*>(o))); },
                     [setter](void* o, const std::any& v) {
                       if (setter) setter(*static_cast<C*>(o), std::any_cast<V>(v));
                     }});
    return *this;
  }

  // A field of that name wins; a property is tried only when no such field exists.
  const Member* Find(const std::string& name) const {
    if (auto it = fields_.find(name); it != fields_.end()) return &it->second;
    if (auto it = properties_.find(name); it != properties_.end()) return &it->second;
    return nullptr;
  }

 private:
  std::map<std::string, Member> fields_, properties_;
};

// A described method: static ones get no target.
struct MethodInfo {
  bool isStatic = false;
  std::function<std::any(std::any target, const std::vector<std::any>& args)> invoke;
};

class MethodInfoHelper {
 public:
  // Instance: obj is the target and param the arguments. Static: no target, and obj arrives
  // as the first argument followed by param.
  static std::any Run(const MethodInfo& methodInfo, std::any obj, const std::vector<std::any>& param) {
    if (!methodInfo.isStatic) return methodInfo.invoke(std::move(obj), param);
    std::vector<std::any> args;
    args.reserve(param.size() + 1);
    args.push_back(std::move(obj));
    args.insert(args.end(), param.begin(), param.end());
    return methodInfo.invoke(std::any{}, args);
  }
};

}  // namespace game
