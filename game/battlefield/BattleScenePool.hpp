// The scene-object pool every battle-like scene keeps: entries in creation order, reused by
// exact key, with a per-scene serial. Scenes implement their port's pool fetch with it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/battlefield/BattleConfigData.hpp"
#include "game/battlefield/BattlePorts.hpp"

namespace game {

class BattleScenePool {
 public:
  std::vector<std::shared_ptr<ObjectPoolData>> mObjectPoolDataList;
  int32_t mUniquePoolKey = 1;

  // The first free entry of key, else a new one: an instance of prefab, or of the template
  // loaded from path key. The entry's object comes back active; the caller places it. A load
  // failure fails the task and adds no entry.
  engine::Task<std::shared_ptr<ObjectPoolData>> GetObjectByKeyInPool(const std::string& key,
                                                                     const std::shared_ptr<engine::Template>& prefab,
                                                                     engine::Transform* parent = nullptr);
  // Step 1 of the fetch alone: the first free entry of key, now handed out with its object
  // active; null when every entry of key is in use. Lets a hot caller skip the task.
  std::shared_ptr<ObjectPoolData> TakeFree(const std::string& key);
  // Marks the entry free and hides its object where it stands (no parking).
  static void DestroyObjectPoolData(const std::shared_ptr<ObjectPoolData>& data);
  // Before a battle: the configured count of hidden, free copies of each template under root,
  // keyed by the template's name.
  void PreFill(const BattleConfigData& config, engine::Transform* root);

  static std::string TemplateName(const engine::Template& t);

 private:
  // Lets a load that finishes after the pool's scene is gone tell so.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
  std::shared_ptr<ObjectPoolData> NewEntry(const std::string& key, engine::GameObject* obj, bool inUse);
};

}  // namespace game
