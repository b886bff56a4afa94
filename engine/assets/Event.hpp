// Events that templates bind to named methods of components ("persistent" calls with an
// authored argument, or passing the event's own argument on), plus listeners added by code.
// Both lists are walked from a copy, so a listener may add, remove or destroy during the call.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {

// The argument of a bound method call.
using MethodArg = std::variant<std::monostate, std::string, float, int, bool, Vec2>;

enum class ArgKind { None, String, Float, Int, Bool, Vec2 };

// A method a component type offers to template bindings.
struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component*, const MethodArg&)> invoke;
};

template <class A>
constexpr ArgKind ArgKindOf() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
  else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, Vec2>) return ArgKind::Vec2;
  else static_assert(sizeof(A) == 0, "unsupported bound argument type");
}

struct PersistentCall {
  Ref<Component> target;
  const MethodInfo* method = nullptr;
  MethodArg argument;    // the authored argument
  bool dynamic = false;  // pass the event's argument instead
};

class EventBase {
 public:
  // Calls bound on the template (the phone engine's persistent listener count).
  int GetPersistentEventCount() const { return int(persistent_.size()); }
  const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
  void AddPersistentCall(PersistentCall c) { persistent_.push_back(std::move(c)); }
  void ClearPersistentCalls() { persistent_.clear(); }
  virtual ArgKind eventArg() const = 0;
  virtual ~EventBase() = default;

 protected:
  static void InvokePersistent(const std::vector<PersistentCall>& calls, const MethodArg& eventArg) {
    for (auto& c : calls) {
      Component* t = c.target.get();
      if (!t || !c.method) continue;
      try {
        c.method->invoke(t, c.dynamic ? eventArg : c.argument);
      } catch (...) {
        Log::Exception(std::current_exception());
      }
    }
  }
  std::vector<PersistentCall> persistent_;
};

template <class... Args>
class Event : public EventBase {
  static_assert(sizeof...(Args) <= 1, "events carry at most one argument");

 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener l) {
    listeners_.emplace_back(next_, std::move(l));
    return next_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
  }
  // Removes listeners added by code; template bindings stay (as on the phone engine).
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return int(listeners_.size()); }

  void Invoke(Args... args) {
    // Both lists are copied first: a listener may destroy the event's owner outright.
    auto calls = persistent_;
    auto ls = listeners_;
    if constexpr (sizeof...(Args) == 0) InvokePersistent(calls, std::monostate{});
    else InvokePersistent(calls, MethodArg(args...));
    for (auto& [id, l] : ls) {
      try {
        l(args...);
      } catch (...) {
        Log::Exception(std::current_exception());
      }
    }
  }

  ArgKind eventArg() const override {
    if constexpr (sizeof...(Args) == 0) return ArgKind::None;
    else return ArgKindOf<Args...>();
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 1;
};

}  // namespace engine
