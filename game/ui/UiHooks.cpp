#include "game/ui/UiHooks.hpp"

#include "game/staticdata/StaticDataInterface.hpp"

namespace game {

std::string GetLanguageResPath(const std::string& path) {
  static const std::string prefix = "Assets/Game/";
  if (path.rfind(prefix, 0) != 0) return path;
  std::string rest = path.substr(prefix.size());
  return UiHooks::IsEnglish() ? "TranslationImage/EN/" + rest : rest;
}

std::string TranslateText(const std::string& text) { return StaticDataInterface::TranslationText.GetText(text); }

}  // namespace game
