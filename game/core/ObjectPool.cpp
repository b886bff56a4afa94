/*
 * Hands out idle copies again, oldest first, and keeps such pools in a registry by name. A copy in
 * use is not tracked: Get drops the pool's reference, and only Put brings the copy back. Template,
 * parent and idle copies are held through engine::Ref and tested for null before use, since the
 * scene may destroy them first. The manager passes its own object as the parent of its pools.
 */
#include "game/core/ObjectPool.hpp"

#include "engine/assets/Template.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/Log.hpp"

namespace game {

GameObjectPool::GameObjectPool(engine::GameObject* createObj, engine::GameObject* parent, int capacity)
    : _capacity(capacity), _createObject(createObj), _parent(parent) {}

engine::GameObject* GameObjectPool::Get() {
  while (!_objects.empty()) {
    engine::GameObject* go = _objects.front().get();
    // Erased before the null test, so a dead entry is dropped for good and the loop always ends.
    _objects.erase(_objects.begin());
    // A copy destroyed from outside while idle is skipped.
    if (!go) continue;
    go->SetActive(true);
    return go;
  }
  engine::GameObject* tmpl = _createObject.get();
  // Capacity bounds idle copies only, so an empty pool makes another however many are in use.
  return tmpl ? engine::Instantiate(tmpl) : nullptr;
}

void GameObjectPool::Put(engine::GameObject* item) {
  engine::GameObject* parent = _parent.get();
  if (!parent || !item) return;
  if (Count() >= _capacity) {
    engine::Destroy(item);
    return;
  }
  _objects.emplace_back(item);
  item->SetActive(false);
  item->transform()->SetParent(parent->transform(), false);
}

void GameObjectPool::SetCapacity(int capacity) {
  _capacity = capacity;
  // Only the trim needs the clamp, as it uses the number as index and size; a negative _capacity
  // makes Put destroy each item, just as zero does. With 5 idle and capacity 2, entries 2 to 4 are
  // destroyed.
  if (capacity < 0) capacity = 0;
  if (Count() <= capacity) return;
  for (size_t i = size_t(capacity); i < _objects.size(); ++i)
    if (auto* go = _objects[i].get()) engine::Destroy(go);
  _objects.resize(size_t(capacity));
}

void GameObjectPool::Clear() {
  for (auto& r : _objects)
    if (auto* go = r.get()) engine::Destroy(go);
  _objects.clear();
}

void ObjectPoolManager::Start() {
  Instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void ObjectPoolManager::OnDestroy() {
  // A manager started later may already hold Instance, and the older one must not clear it.
  if (Instance == this) Instance = nullptr;
}

// The first call for a name fixes the template and starting capacity. Later calls return that same
// pool, and a different template is logged but not adopted.
GameObjectPool* ObjectPoolManager::Create(const std::string& poolName, engine::GameObject* createObj, int capacity) {
  auto& slot = _objectPoolDict[poolName];
  if (!slot) slot = std::make_unique<GameObjectPool>(createObj, gameObject(), capacity);
  if (slot->Template() != createObj) Log::Error("不同的预制体使用了相同的对象池名字：" + poolName);
  return slot.get();
}

engine::GameObject* ObjectPoolManager::Get(const std::string& poolName) {
  auto* pool = GetPool(poolName);
  if (!pool) {
    Log::Error("对象池不存在：" + poolName);
    return nullptr;
  }
  return pool->Get();
}

GameObjectPool* ObjectPoolManager::GetPool(const std::string& poolName) {
  auto it = _objectPoolDict.find(poolName);
  return it == _objectPoolDict.end() ? nullptr : it->second.get();
}

void ObjectPoolManager::Put(const std::string& poolName, engine::GameObject* obj) {
  auto* pool = GetPool(poolName);
  if (!pool) {
    Log::Error("对象池不存在：" + poolName);
    return;
  }
  pool->Put(obj);
}

void ObjectPoolManager::SetPoolCapacity(const std::string& poolName, int capacity) {
  auto* pool = GetPool(poolName);
  if (!pool) {
    Log::Error("对象池不存在：" + poolName);
    return;
  }
  pool->SetCapacity(capacity);
}

void ObjectPoolManager::Clear(const std::string& poolName) {
  if (auto* pool = GetPool(poolName)) pool->Clear();
}

// Destroys the pools as well as their idle copies, so pointers from Create or GetPool must not be
// used afterwards.
void ObjectPoolManager::ClearAll() {
  for (auto& [name, pool] : _objectPoolDict) pool->Clear();
  _objectPoolDict.clear();
}

}  // namespace game
