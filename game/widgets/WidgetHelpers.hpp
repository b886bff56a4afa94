// Small steps the widgets share: show or hide a referenced object that may be gone, set a
// referenced image's sprite by path or a referenced text's words.
#pragma once
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/RunaHelper.hpp"

namespace game::widgets {

inline void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool on) { SetActive(go.get(), on); }

template <class C>
void SetActive(const engine::Ref<C>& c, bool on) {
  if (C* comp = c.get()) comp->gameObject()->SetActive(on);
}

inline void SetSprite(const std::string& path, const engine::Ref<engine::Image>& image, bool nativeSize = true) {
  if (image) RunaHelper::UpdateSprite(path, image, nativeSize);
}

inline void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (engine::Text* text = t.get()) text->text = s;
}

}  // namespace game::widgets
