// Base of every scene object and component, and Ref<T>: a weak handle that reads as null
// once its target is destroyed ("a destroyed scene object counts as none").
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Slot index in the low 32 bits, generation in the high 32: never 0, never reused while alive.
  uint64_t handle() const { return handle_; }
  int64_t GetInstanceID() const { return static_cast<int64_t>(handle_); }

  // Is a handle's object still alive?
  static bool IsAlive(uint64_t handle);
  static Object* Resolve(uint64_t handle);
  // Objects alive in the whole process (teardown checks use it).
  static int LiveCount();

 private:
  uint64_t handle_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) : handle_(p ? static_cast<const Object*>(p)->handle() : 0), ptr_(p) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}  // NOLINT

  T* get() const { return handle_ && Object::IsAlive(handle_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { handle_ = 0; ptr_ = nullptr; }
  uint64_t handle() const { return handle_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  uint64_t handle_ = 0;
  T* ptr_ = nullptr;
};

// True when p is null or refers to a destroyed object.
template <class T>
bool IsNull(const Ref<T>& r) { return !r; }

}  // namespace engine
