/*
 * Loads the tutorial driver's template from the asset catalogue and instantiates it without a
 * parent; a failed load is logged and gives the caller null.
 */
#include "game/ui/GuidePlacement.hpp"

#include <string>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "game/core/Log.hpp"

namespace game {

engine::GameObject* PlaceGuideDriver() {
  auto tpl = engine::AssetCatalogue::Instance().Load<engine::Template>(std::string(kGuideDriverTemplate));
  if (!tpl) {
    Log::Error("The tutorial driver's template did not load: " + std::string(kGuideDriverTemplate));
    return nullptr;
  }
  return tpl->Instantiate(nullptr);
}

}  // namespace game
