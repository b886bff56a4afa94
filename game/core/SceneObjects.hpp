// Showing and hiding scene objects through weak references: a reference to a destroyed object
// reads as none, and showing or hiding none does nothing.
#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

namespace game {

inline void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool on) { SetActive(go.get(), on); }

// The object a referenced component sits on.
template <class C>
void SetActive(const engine::Ref<C>& c, bool on) {
  if (C* comp = c.get()) comp->gameObject()->SetActive(on);
}

}  // namespace game
