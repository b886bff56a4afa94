// Puts the tutorial driver (its template, with every view) into the scene being built. Every
// scene that talks to the tutorial calls this from its builder: the main and the battle scene
// today; the duel and the catch scene call it the same way when they exist.
#pragma once
#include <string_view>

#include "game/core/TemplatePaths.hpp"

namespace engine {
class GameObject;
}

namespace game {

inline constexpr std::string_view kGuideDriverTemplate = TemplatePaths::GuideDriver;

// The driver's root (a canvas above the dialogs), or null when its template did not load.
engine::GameObject* PlaceGuideDriver();

}  // namespace game
