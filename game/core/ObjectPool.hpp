// Reusable copies of one scene object (GameObjectPool) and a persistent registry of named pools.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game {

class GameObjectPool {
 public:
  GameObjectPool(engine::GameObject* createObj, engine::GameObject* parent, int capacity);

  // The oldest idle copy, activated; else a fresh copy of the template (not under the parent).
  engine::GameObject* Get();
  // Keeps the item idle under the parent, or destroys it when the pool is full. A pool whose
  // parent is gone leaves the item alone.
  void Put(engine::GameObject* item);
  int Count() const { return int(_objects.size()); }
  // Keeps the oldest `capacity` idle copies and destroys the rest.
  void SetCapacity(int capacity);
  void Clear();
  engine::GameObject* Template() const { return _createObject.get(); }

 private:
  std::vector<engine::Ref<engine::GameObject>> _objects;
  int _capacity = 5;
  engine::Ref<engine::GameObject> _createObject;
  engine::Ref<engine::GameObject> _parent;
};

class ObjectPoolManager : public CustomBehaviour {
 public:
  static inline ObjectPoolManager* Instance = nullptr;

  void Start() override;
  void OnDestroy() override;

  GameObjectPool* Create(const std::string& poolName, engine::GameObject* createObj, int capacity);
  engine::GameObject* Get(const std::string& poolName);
  GameObjectPool* GetPool(const std::string& poolName);
  void Put(const std::string& poolName, engine::GameObject* obj);
  void SetPoolCapacity(const std::string& poolName, int capacity);
  void Clear(const std::string& poolName);
  void ClearAll();

 private:
  std::map<std::string, std::unique_ptr<GameObjectPool>> _objectPoolDict;
};

}  // namespace game
