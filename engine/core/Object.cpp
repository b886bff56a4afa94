/*
 * Tracks live objects in a shared slot table so that a handle can be checked after its object is
 * gone. Construction claims a slot, destruction frees it and raises its generation, and Resolve
 * accepts a handle only while the generations match. The table has no lock.
 */
#include "engine/core/Object.hpp"

#include <vector>

namespace engine {
namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so handle 0 means none
  std::vector<uint32_t> free;
  int live = 0;
};
Registry& Reg() {
  static Registry r;
  return r;
}
}  // namespace

Object::Object() {
  auto& r = Reg();
  uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  r.slots[index].object = this;
  // The first object gets slot 1 and generation 1, so its handle is 4294967297. Once it is
  // destroyed, the next user of that slot carries generation 2.
  handle_ = (static_cast<uint64_t>(r.slots[index].generation) << 32) | index;
  ++r.live;
}

Object::~Object() {
  auto& r = Reg();
  uint32_t index = static_cast<uint32_t>(handle_);
  r.slots[index].object = nullptr;
  ++r.slots[index].generation;  // every older handle now reads as dead
  r.free.push_back(index);
  --r.live;
}

Object* Object::Resolve(uint64_t handle) {
  auto& r = Reg();
  uint32_t index = static_cast<uint32_t>(handle);
  uint32_t gen = static_cast<uint32_t>(handle >> 32);
  if (index == 0 || index >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[index];
  return s.generation == gen ? s.object : nullptr;
}

bool Object::IsAlive(uint64_t handle) { return Resolve(handle) != nullptr; }
int Object::LiveCount() { return Reg().live; }

}  // namespace engine
