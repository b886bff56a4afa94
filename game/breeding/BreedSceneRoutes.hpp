// The message routes the rest of the game talks to the breeding ground through: the scene hears
// its 14 routes from its start until it is destroyed.
#pragma once
#include <any>
#include <string>

#include "game/core/MessageManager.hpp"

namespace game {

class BreedScene;

class BreedSceneRoutes : public IMessageHandler {
 public:
  explicit BreedSceneRoutes(BreedScene& scene) : mScene(scene) {}
  BreedSceneRoutes(const BreedSceneRoutes&) = delete;
  BreedSceneRoutes& operator=(const BreedSceneRoutes&) = delete;

  // Registers on every route, in the order the routes are listed.
  void Listen();
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  BreedScene& mScene;
};

}  // namespace game
