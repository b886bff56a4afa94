#include "game/ui/UiHooks.hpp"

#include "engine/ui/EventSystem.hpp"
#include "engine/world/Physics.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/Translation.hpp"

namespace game {

void InstallWorldPointerHook() {
  // Raycast at the press itself: the event system has not seen this frame's input yet.
  engine::WorldInput::pointerOverUI = [](int, engine::Vec2 screen) {
    return engine::EventSystem::current().IsPointerOverUI(screen);
  };
}

std::string GetLanguageResPath(const std::string& path) {
  static const std::string prefix = "Assets/Game/";
  if (path.rfind(prefix, 0) != 0) return path;
  std::string rest = path.substr(prefix.size());
  return UiHooks::IsEnglish() ? "TranslationImage/EN/" + rest : rest;
}

// The translation rule: a text without a Chinese character (a count, a level name "1-6") has no row.
std::string TranslateText(const std::string& text) {
  return HasChineseCharacter(text) ? StaticDataInterface::TranslationText.GetText(text) : text;
}

}  // namespace game
