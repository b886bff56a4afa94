// Loads the game's assets by path below the asset root and keeps them for the run (decoded
// pictures within the catalogue's budget): one cache keyed by CRC-32 of the path (failures kept
// as empty entries, never retried), sprites taken
// from the atlas named after their first two folders, the "preload" label and preload lists.
// Two load modes (GameSettings::ResLoadMode): the asset catalogue (1) or the built-in resource
// folder (0, synchronous by name).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/Task.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

// One cache entry. Only m_Crc, m_Path and m_Obj are ever set, or for a decoded picture m_AssetName
// in place of m_Obj: the catalogue's key of the picture, which the catalogue keeps within its budget.
struct ResouceItem {
  uint32_t m_Crc = 0;
  std::string m_Path;
  std::string m_AssetName;
  std::shared_ptr<engine::Asset> m_Obj;
  int32_t m_Guid = 0;
  float m_LastUseTime = 0;
  int32_t m_RefCount = 0;
  bool m_Clear = true;
};

enum class ResourcesLabelType : int32_t { None = 0, Preload = 1 };

// The preload list of the resource-folder mode: the "ResourcesSettingsObject" asset,
// {"mResourcesList": [["name", 1], ...]} or {"mResourcesList": {"name": 1, ...}}, kept in file order.
class ResourcesSettings {
 public:
  std::vector<std::pair<std::string, ResourcesLabelType>> mResourcesList;

  // Loaded on first use; null (with "Resources设置文件不存在") when the asset is missing.
  static ResourcesSettings* Instance();
  static void Reset();
  void Init() {}
};

// The caches of one engine (so a fresh engine starts with empty ones).
struct ResourceCache : engine::EngineService {
  // Sprite name -> the sprite's asset path; the sprite itself is decoded when first asked for.
  using SpriteMap = std::map<std::string, std::string>;
  std::unordered_map<uint32_t, ResouceItem> mResouceItemDic;
  std::unordered_map<std::string, std::shared_ptr<const SpriteMap>> mSpriteItemDic;
};

class ResourceManager : public CustomBehaviour {
 public:
  using SpriteMap = ResourceCache::SpriteMap;
  using SpriteMapPtr = std::shared_ptr<const SpriteMap>;

  static inline ResourceManager* Instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  // "Assets/Game/" in catalogue mode, "Assets/Game/Resources/" in resource-folder mode.
  static std::string GameRootPath();
  static bool CatalogueMode();
  static constexpr const char* kCatalogueRoot = "Assets/Game/";
  static constexpr const char* kSceneExtension = ".scene";
  static constexpr const char* kAtlasExtension = ".spriteatlas";

  // Callback form: the asset, or null when it cannot be loaded or is not a T.
  template <class T>
  static void LoadResourceAsync(const std::string& pathRes, std::function<void(std::shared_ptr<T>)> callback) {
    LoadAssetAsync(pathRes, KindOf<T>(), [callback](const std::shared_ptr<engine::Asset>& a) {
      if (callback) callback(std::dynamic_pointer_cast<T>(a));
    });
  }

  // Awaitable form.
  template <class T>
  static engine::Task<std::shared_ptr<T>> LoadResourceAsync(const std::string& path) {
    engine::TaskCompletionSource<std::shared_ptr<T>> tcs;
    LoadAssetAsync(path, KindOf<T>(), [tcs](const std::shared_ptr<engine::Asset>& a) mutable {
      tcs.TrySetResult(std::dynamic_pointer_cast<T>(a));
    });
    return tcs.task();
  }

  // Synchronous, from the built-in resource folder, by the part of path before its first ".".
  template <class T>
  static std::shared_ptr<T> LoadResource(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadResourceKind(path, KindOf<T>()));
  }

  template <class T>
  static std::shared_ptr<T> LoadResourceFromCache(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadFromCache(path));
  }

  // Calls back once with every relative path mapped to its asset (null where it failed).
  template <class T>
  static void PreloadLoadResourceAsync(const std::vector<std::string>& paths,
                                       std::function<void(std::map<std::string, std::shared_ptr<T>>)> callback,
                                       std::function<void(float)> progressCallback = nullptr) {
    PreloadAssets(paths, KindOf<T>(),
                  [callback](const std::map<std::string, std::shared_ptr<engine::Asset>>& all) {
                    if (!callback) return;
                    std::map<std::string, std::shared_ptr<T>> typed;
                    for (auto& [k, v] : all) typed.emplace(k, std::dynamic_pointer_cast<T>(v));
                    callback(std::move(typed));
                  },
                  std::move(progressCallback));
  }

  // Every asset carrying one of the labels (catalogue mode), or the "Preload" names of
  // ResourcesSettings spread over frames (resource-folder mode). Run it on a component.
  static engine::Routine LoadResourcesByLabels(std::vector<std::string> labels, std::function<void(float)> progressCallback,
                                               std::function<void()> completeCallback);

  // A text asset of the built-in resource folder; empty (with an error) when missing.
  static std::string LoadResourceEditText(const std::string& path);
  // The table loader's text source over LoadResourceEditText: none where the text is empty.
  static std::function<std::optional<std::string>(const std::string&)> TableTextSource();

  // Replaces the active scene. Unlike a bare catalogue load, a scene that cannot be loaded is
  // reported: the callback then gets null, so a switch waiting on it can take its overlay down.
  static void LoadSceneAsync(const std::string& sceneName, std::function<void(engine::Scene*)> callBack);
  static engine::Task<engine::Scene*> LoadSceneAsync(const std::string& sceneName);

  static void LoadSpriteAtlas(const std::string& spriteAtlasName, std::function<void(SpriteMapPtr)> callback);
  static void LoadSprite(const std::string& path, std::function<void(std::shared_ptr<engine::Sprite>)> callback);
  // Sets the sprite when it arrives if the target still exists, then calls back with it
  // (also with null); nothing at all once the target is gone.
  static void UpdateSprite(const std::string& path, engine::Ref<engine::Image> image,
                           std::function<void(std::shared_ptr<engine::Sprite>)> callback = nullptr);
  static void UpdateSprite(const std::string& path, engine::Ref<engine::SpriteRenderer> renderer,
                           std::function<void(std::shared_ptr<engine::Sprite>)> callback = nullptr);

  // Cache by CRC-32 of the path; the first entry stored under a key stays.
  static const ResouceItem* GetResourceItem(const std::string& path);
  static void SaveResourceItem(const std::string& path, std::shared_ptr<engine::Asset> obj);
  static void CheckResPath(const std::string&, const std::shared_ptr<engine::Asset>&) {}
  static ResourceCache& Cache() { return engine::Engine::Current().Service<ResourceCache>(); }

  template <class T>
  static void InvokeResult(const std::function<void(T)>& callback, T data, float /*delay*/ = 0) {
    if (callback) callback(std::move(data));
  }
  template <class T>
  static engine::Task<T> DelayReturn(T data, float /*delay*/ = 0) {
    return engine::Task<T>::FromResult(std::move(data));
  }

  // The file name of the sprite atlas serving a sprite path ("" without two folders).
  static std::string SpriteAtlasFileName(const std::string& spritePath);

 private:
  using Kind = engine::AssetCatalogue::Kind;
  template <class T>
  static constexpr Kind KindOf() {
    if constexpr (std::is_same_v<T, engine::Template>) return Kind::Template;
    else if constexpr (std::is_same_v<T, engine::DataAsset>) return Kind::Data;
    else if constexpr (std::is_same_v<T, engine::Sprite>) return Kind::Sprite;
    else if constexpr (std::is_same_v<T, engine::TextAsset>) return Kind::Text;
    else if constexpr (std::is_same_v<T, engine::AudioClip>) return Kind::Audio;
    else if constexpr (std::is_same_v<T, engine::SpriteAtlas>) return Kind::Atlas;
    else return Kind::Any;
  }
  using AssetPtr = std::shared_ptr<engine::Asset>;
  // keep: held for the run (the preload list), a picture too.
  static void SaveItem(const std::string& path, AssetPtr obj, bool keep);
  // The entry's asset; a picture's through the catalogue.
  static AssetPtr ItemAsset(const ResouceItem& item);
  static void LoadAssetAsync(const std::string& pathRes, Kind kind, std::function<void(const AssetPtr&)> callback);
  static AssetPtr LoadResourceKind(const std::string& path, Kind kind);
  static AssetPtr LoadFromCache(const std::string& path);
  static void PreloadAssets(const std::vector<std::string>& paths, Kind kind,
                            std::function<void(const std::map<std::string, AssetPtr>&)> callback,
                            std::function<void(float)> progressCallback);
};

}  // namespace game
