// Wires the game into an engine: the component types templates name, the game's scenes and the
// start hook. The executable and the end-to-end tests boot through here.
#pragma once
#include <string>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

// Every component type the game's templates may name. Repeated calls are harmless.
void RegisterStartTypes();

// The boot scene: the player model's seams, the UI root, the long-lived managers (kept across
// scene changes) and the StartScene controller.
void BuildStartScene(engine::Scene& scene);

// Registers "StartScene" and "MainScene" with the engine and adds the start hook.
void RegisterGameScenes(engine::Engine& engine);

// Why start-up stopped (a missing asset folder or table, ...); empty while it runs or once done.
std::string StartUpError();

// RegisterGameScenes, then boots in firstScene (the start hook moves any other scene to "StartScene").
void BootGame(engine::Engine& engine, const std::string& firstScene = "StartScene");

}  // namespace game
