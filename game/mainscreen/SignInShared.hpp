// Small pieces the activity dialogs share: showing objects through weak references and the
// amount a resource-time prop stands for at the player's progress.
#pragma once
#include <cstdint>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/staticdata/StaticProp.hpp"

namespace game::activity {

inline void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
template <class T>
void SetActive(const engine::Ref<T>& ref, bool on) {
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    SetActive(ref.get(), on);
  } else if (T* c = ref.get()) {
    c->gameObject()->SetActive(on);
  }
}

// What count props of this row show: a gold (101) or diamond (102) bag shows the currency it
// pays at the current chapter, anything else its own count.
int64_t ShownPropAmount(const Static_Prop_t& prop, int64_t count);

}  // namespace game::activity
