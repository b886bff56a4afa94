// Loads the game's assets by path below the asset root and keeps them for the run.
// (First cut: straight over the engine catalogue; the cache, logging and both load modes follow.)
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/routine/Task.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game {

class ResourceManager : public CustomBehaviour {
 public:
  static inline ResourceManager* Instance = nullptr;

  // Callback form: the asset, or null when it cannot be loaded or is not a T.
  template <class T>
  static void LoadResourceAsync(const std::string& pathRes, std::function<void(std::shared_ptr<T>)> callback) {
    engine::AssetCatalogue::Instance().LoadAsync<T>(pathRes).Then([callback](const std::shared_ptr<T>& asset) {
      if (callback) callback(asset);
    });
  }

  // Awaitable form.
  template <class T>
  static engine::Task<std::shared_ptr<T>> LoadResourceAsync(const std::string& path) {
    return engine::AssetCatalogue::Instance().LoadAsync<T>(path);
  }
};

}  // namespace game
