/*
 * Lends out scene objects by key and takes them back for reuse. A fetch tries a free entry first,
 * then the given prefab, then an asynchronous load by path, and the last two end in NewEntry,
 * which gives the serial and appends to the list. Entries are not removed here; mIsUse alone tells
 * whether one may be handed out again.
 */
#include "game/battlefield/BattleScenePool.hpp"

#include <stdexcept>

#include "engine/core/Transform.hpp"
#include "game/core/ResourceManager.hpp"

namespace game {

// Frees the entry like DestroyObjectPoolData but also parks the object far away in z. The flag is
// cleared even when the object no longer exists.
void ObjectPoolData::Destory() {
  mIsUse = false;
  if (engine::GameObject* obj = mObject.get()) {
    obj->SetActive(false);
    engine::Vec3 p = obj->transform()->localPosition();
    // Taking the entry again does not undo this, so the next user must set the position, z
    // included.
    p.z = -10000;
    obj->transform()->SetLocalPosition(p);
  }
}

std::string BattleScenePool::TemplateName(const engine::Template& t) {
  return t.nodes().empty() ? std::string() : t.nodes().front().name;
}

std::shared_ptr<ObjectPoolData> BattleScenePool::NewEntry(const std::string& key, engine::GameObject* obj,
                                                          bool inUse) {
  auto entry = std::make_shared<ObjectPoolData>();
  entry->mKey = key;
  entry->mIsUse = inUse;
  entry->mUniqueKey = mUniquePoolKey++;
  entry->mObject = obj;
  // Handed out means active, even when the template's root is authored hidden.
  if (obj && inUse) obj->SetActive(true);
  mObjectPoolDataList.push_back(entry);
  return entry;
}

std::shared_ptr<ObjectPoolData> BattleScenePool::TakeFree(const std::string& key) {
  for (auto& entry : mObjectPoolDataList) {
    // In use first: a pool holds mostly entries of few keys, most of them in use.
    if (entry->mIsUse || entry->mKey != key) continue;
    // Set before returning, so the next call for the same key cannot get this entry too.
    entry->mIsUse = true;
    if (engine::GameObject* obj = entry->mObject.get()) obj->SetActive(true);
    return entry;
  }
  return nullptr;
}

void BattleScenePool::DestroyObjectPoolData(const std::shared_ptr<ObjectPoolData>& data) {
  if (!data) return;
  data->mIsUse = false;
  if (engine::GameObject* obj = data->mObject.get()) obj->SetActive(false);
}

engine::Task<std::shared_ptr<ObjectPoolData>> BattleScenePool::GetObjectByKeyInPool(
    const std::string& key, const std::shared_ptr<engine::Template>& prefab, engine::Transform* parent) {
  // A free entry wins even when a prefab is passed, and it keeps the parent it already has; parent
  // applies only to new instances.
  if (auto entry = TakeFree(key)) return engine::Task<std::shared_ptr<ObjectPoolData>>::FromResult(entry);
  if (prefab) {
    auto entry = NewEntry(key, prefab->Instantiate(parent), true);
    return engine::Task<std::shared_ptr<ObjectPoolData>>::FromResult(entry);
  }
  // The callback holds a copy of the source, which completes the task returned below. Two fetches
  // of one key that overlap during loading each create their own entry.
  engine::TaskCompletionSource<std::shared_ptr<ObjectPoolData>> source;
  ResourceManager::LoadResourceAsync<engine::Template>(
      key, [this, alive = std::weak_ptr<char>(alive_), key, parent, source](
               std::shared_ptr<engine::Template> loaded) mutable {
        // The callback holds a bare this, so this test must come before any use of a member.
        if (alive.expired()) {
          source.TrySetException(std::make_exception_ptr(std::runtime_error("pool gone before " + key + " loaded")));
          return;
        }
        if (!loaded) {
          source.TrySetException(std::make_exception_ptr(std::runtime_error("no template at " + key)));
          return;
        }
        source.TrySetResult(NewEntry(key, loaded->Instantiate(parent), true));
      });
  return source.task();
}

void BattleScenePool::PreFill(const BattleConfigData& config, engine::Transform* root) {
  for (size_t i = 0; i < config.mPrefabObjectList.size(); ++i) {
    const auto& prefab = config.mPrefabObjectList[i];
    // Templates beyond the end of the count list get no copies: three templates with counts {5, 2}
    // give 5, 2 and 0.
    const int count = i < config.mPrefabNumList1.size() ? config.mPrefabNumList1[i] : 0;
    if (!prefab) continue;
    for (int n = 0; n < count; ++n) {
      engine::GameObject* obj = prefab->Instantiate(root);
      // NewEntry only ever switches objects on, so a free copy has to be hidden here.
      obj->SetActive(false);
      // Keys match exactly, so a later fetch reuses these copies only if it asks for the
      // template's name.
      NewEntry(TemplateName(*prefab), obj, false);
    }
  }
}

}  // namespace game
