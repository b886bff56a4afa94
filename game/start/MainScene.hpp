// "MainScene": the breeding ground from its template and the main-screen HUD over it.
#pragma once
#include <any>
#include <string>
#include <vector>

#include "game/mainscreen/HudBars.hpp"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

// The scene's top bar, under the name the start-up checks knew it by.
using MainSceneCurrencyBar = HeadWidget;

void BuildMainScene(engine::Scene& scene);

}  // namespace game
