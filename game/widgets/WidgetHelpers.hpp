// Small steps the widgets share: show or hide a referenced object that may be gone, set a
// referenced image's sprite by path or a referenced text's words.
#pragma once
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/core/SceneObjects.hpp"

namespace game::widgets {

using game::SetActive;

inline void SetSprite(const std::string& path, const engine::Ref<engine::Image>& image, bool nativeSize = true) {
  if (image) RunaHelper::UpdateSprite(path, image, nativeSize);
}

inline void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (engine::Text* text = t.get()) text->text = s;
}

}  // namespace game::widgets
