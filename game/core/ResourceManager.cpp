/*
 * Resolves asset paths to loaded assets through a cache shared by the callback, awaitable, preload
 * and sprite entry points. A request looks in the cache first; a miss goes to the catalogue, which
 * may answer later, or to a by-name load that answers before the call returns. The result is saved
 * before the caller's callback runs, so a callback asking for the same path again hits the cache.
 * Sprites take an extra step: their atlas's name map is loaded first and the picture is looked up
 * in it by file stem. Cache keys are the exact strings saved, so a lookup must use the same root
 * prefix as the save.
 */
#include "game/core/ResourceManager.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/world/Renderer.hpp"
#include "game/core/BuiltinResources.hpp"
#include "game/core/Crc32.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/SceneTransitionHooks.hpp"

namespace game {
namespace {

engine::AssetCatalogue& Catalogue() { return engine::AssetCatalogue::Instance(); }

// Cuts at the first dot of the whole path, folders included: "Table/item.v2.json" gives
// "Table/item".
std::string BeforeFirstDot(const std::string& path) {
  size_t dot = path.find('.');
  return dot == std::string::npos ? path : path.substr(0, dot);
}

// Cuts at the last dot of the last segment, unlike BeforeFirstDot: "UI/Bag/a.b.png" gives "a.b".
std::string FileStem(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

void LogNewResource(const std::string& path) {
  if (Log::DebugEnabled()) Log::Debug("<color=yellow>加载新资源：" + path + "</color>");
}

// The function-local static is built on first use, so Instance and Reset share one slot without
// depending on static initialisation order.
std::unique_ptr<ResourcesSettings>& SettingsSlot() {
  static std::unique_ptr<ResourcesSettings> slot;
  return slot;
}

}  // namespace

// ---- ResourcesSettings ----

ResourcesSettings* ResourcesSettings::Instance() {
  auto& slot = SettingsSlot();
  if (slot) return slot.get();
  // A missing asset leaves the slot empty, so the next call tries to load it again.
  auto text = BuiltinResources::LoadText("ResourcesSettingsObject");
  if (!text) {
    Log::Error("Resources设置文件不存在");
    return nullptr;
  }
  // With exceptions turned off, broken JSON yields a discarded value that is not an object, so it
  // ends in the format error below instead of throwing.
  auto j = nlohmann::ordered_json::parse(*text, nullptr, false);
  auto settings = std::make_unique<ResourcesSettings>();
  if (j.is_object() && j.contains("mResourcesList")) {
    const auto& list = j["mResourcesList"];
    // Entries whose label is not an integer are dropped silently.
    auto add = [&](const std::string& name, const nlohmann::ordered_json& v) {
      if (v.is_number_integer()) settings->mResourcesList.emplace_back(name, ResourcesLabelType(v.get<int32_t>()));
    };
    if (list.is_object()) {
      for (auto& [k, v] : list.items()) add(k, v);
    } else if (list.is_array()) {
      for (auto& e : list)
        if (e.is_array() && e.size() == 2 && e[0].is_string()) add(e[0].get<std::string>(), e[1]);
    }
  } else {
    Log::Error("Resources设置文件格式错误");
  }
  // Stored even after a format error: that error is logged once, and later calls get an empty
  // list.
  slot = std::move(settings);
  return slot.get();
}

// Pointers obtained from Instance() dangle after this; the next Instance() call reads the asset
// again.
void ResourcesSettings::Reset() { SettingsSlot().reset(); }

// ---- ResourceManager ----

void ResourceManager::Awake() {
  Instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

// The comparison keeps a newer manager registered when an older one is destroyed after it.
void ResourceManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Missing settings count as catalogue mode; only an explicit 0 selects the resource folder.
bool ResourceManager::CatalogueMode() {
  auto* s = GameSettings::Instance();
  return !s || s->ResLoadMode != 0;
}

std::string ResourceManager::GameRootPath() { return CatalogueMode() ? kCatalogueRoot : "Assets/Game/Resources/"; }

// Null means the path was never saved, while a failed load returns an entry without an asset. The
// pointer survives later inserts, because unordered_map does not move its elements when it
// rehashes.
const ResouceItem* ResourceManager::GetResourceItem(const std::string& path) {
  auto& dic = Cache().mResouceItemDic;
  auto it = dic.find(Crc32::GetCrc32(path));
  return it == dic.end() ? nullptr : &it->second;
}

void ResourceManager::SaveResourceItem(const std::string& path, std::shared_ptr<engine::Asset> obj) {
  SaveItem(path, std::move(obj), false);
}

void ResourceManager::SaveItem(const std::string& path, AssetPtr obj, bool keep) {
  uint32_t crc = Crc32::GetCrc32(path);
  auto& dic = Cache().mResouceItemDic;
  // An existing entry is left untouched, so saving again with keep set does not turn a named
  // picture into a held one.
  if (dic.count(crc)) return;
  ResouceItem item;
  item.m_Crc = crc;
  item.m_Path = path;
  // A decoded picture is named, not held: the catalogue keeps pictures within its budget, so the
  // pictures of a closed screen can go. The preload list's are held for the run.
  const auto* sprite = dynamic_cast<const engine::Sprite*>(obj.get());
  // A null obj fails the cast and is stored as an entry with neither asset nor name, which records
  // the failure. Placeholders and sprites without pixels or a path are held directly.
  if (!keep && sprite && !sprite->placeholder && !sprite->pixels.empty() && !sprite->path.empty())
    item.m_AssetName = sprite->path;
  else
    item.m_Obj = std::move(obj);
  dic.emplace(crc, std::move(item));
}

// An entry with neither asset nor name returns null here, which is how a recorded failure reads.
ResourceManager::AssetPtr ResourceManager::ItemAsset(const ResouceItem& item) {
  if (item.m_Obj || item.m_AssetName.empty()) return item.m_Obj;
  return Catalogue().LoadKind(item.m_AssetName, Kind::Sprite);
}

ResourceManager::AssetPtr ResourceManager::LoadResourceKind(const std::string& path, Kind kind) {
  std::string name = BeforeFirstDot(path);
  auto& cat = Catalogue();
  if (kind == Kind::Any) {
    // A bare name: take the first file of that name whatever its extension.
    namespace fs = std::filesystem;
    // The error_code overload makes an unreadable path count as "no such file" instead of
    // throwing.
    std::error_code ec;
    // The order decides between files sharing a name: with both "a.json" and "a.png" present, the
    // JSON is taken. If none exists, the bare name goes to the catalogue below.
    for (const char* ext : {".json", ".txt", ".png", ".jpg", ".mp3", ".ogg", ".wav", ".bytes", ".csv", ".xml"})
      if (fs::is_regular_file(fs::path(cat.root()) / (name + ext), ec)) return cat.LoadKind(name + ext, kind);
  }
  return cat.LoadKind(name, kind);
}

// On a cache hit the callback runs before this returns, so callers must be ready for it at once.
// Two requests for one path made before the first finishes both start a load.
void ResourceManager::LoadAssetAsync(const std::string& pathRes, Kind kind, std::function<void(const AssetPtr&)> callback) {
  const std::string full = GameRootPath() + pathRes;
  if (const ResouceItem* item = GetResourceItem(full)) {
    if (callback) callback(ItemAsset(*item));
    return;
  }
  // Holds its own copies of the path and callback, since the catalogue may finish after this
  // function has returned.
  auto finish = [full, callback](const AssetPtr& a) {
    if (!a) Log::Error("资源加载失败 key：" + full);
    SaveResourceItem(full, a);
    // Each caller gets what its own load produced, even if another result won the cache.
    if (callback) callback(a);
    LogNewResource(full);
  };
  if (!CatalogueMode()) {
    // The folder load takes the relative path, while the cache entry is still keyed by the full
    // one.
    finish(LoadResourceKind(pathRes, kind));
    return;
  }
  auto* s = GameSettings::Instance();
  const bool sync = s && s->SYNC_LOAD_RES;
  Catalogue().LoadKindAsync(full, kind, sync).Then(std::move(finish));
}

// Never starts a load; an absent entry and a recorded failure give the same error. The fixed
// kCatalogueRoot matches PreloadAssets, which saves under that prefix in both modes.
ResourceManager::AssetPtr ResourceManager::LoadFromCache(const std::string& path) {
  const ResouceItem* item = GetResourceItem(kCatalogueRoot + path);
  AssetPtr a = item ? ItemAsset(*item) : nullptr;
  if (!a) Log::Error("资源加载失败，请确保资源已加载至缓存：" + path);
  return a;
}

void ResourceManager::PreloadAssets(const std::vector<std::string>& paths, Kind kind,
                                    std::function<void(const std::map<std::string, AssetPtr>&)> callback,
                                    std::function<void(float)> progressCallback) {
  // Shared by the pending handlers, which keep it alive after PreloadAssets returns. done counts
  // every path for progress, while started and completed count catalogue loads only. A path listed
  // twice steps progress twice but has one result.
  struct State {
    std::map<std::string, AssetPtr> result;
    size_t total = 0, done = 0;
    int started = 0, completed = 0;
    bool loopDone = false, calledBack = false;
    std::function<void(const std::map<std::string, AssetPtr>&)> callback;
    std::function<void(float)> progress;
    // total cannot be zero here, because an empty list returns before any step.
    void Step() {
      ++done;
      if (progress) progress(float(done) / float(total));
    }
    void Finish() {
      if (calledBack) return;
      calledBack = true;
      if (callback) callback(result);
    }
  };
  auto st = std::make_shared<State>();
  st->total = paths.size();
  st->callback = std::move(callback);
  st->progress = std::move(progressCallback);
  // An empty list still calls back, with an empty map and no progress report.
  if (paths.empty()) {
    st->Finish();
    return;
  }
  const bool catalogue = CatalogueMode();
  auto* settings = GameSettings::Instance();
  const bool sync = settings && settings->SYNC_LOAD_RES;
  for (const auto& path : paths) {
    const std::string full = kCatalogueRoot + path;
    if (const ResouceItem* item = GetResourceItem(full)) {
      st->result.emplace(path, ItemAsset(*item));
      st->Step();
      continue;
    }
    if (catalogue) {
      ++st->started;
      Catalogue().LoadKindAsync(full, kind, sync).Then([st, path, full](const AssetPtr& a) {
        if (!a) Log::Error("资源加载失败 key：" + full);
        SaveResourceItem(full, a);
        st->result.emplace(path, a);
        LogNewResource(full);
        ++st->completed;
        st->Step();
        // Loads may complete while the loop is still starting others: after the first of three,
        // completed and started would both be 1. loopDone keeps that from ending the preload
        // early.
        if (st->loopDone && st->completed == st->started) st->Finish();
      });
    } else {
      AssetPtr a = LoadResourceKind(path, kind);
      if (!a) Log::Error("资源加载失败 key：" + full);
      SaveResourceItem(full, a);
      st->result.emplace(path, a);
      st->Step();
    }
  }
  st->loopDone = true;
  // Finishes here when nothing is pending, including when every path was cached or loaded from the
  // folder (0 == 0).
  if (st->completed == st->started) st->Finish();
}

// A coroutine takes its parameters by value, since references to the caller's arguments might not
// outlive the first suspension.
engine::Routine ResourceManager::LoadResourcesByLabels(std::vector<std::string> labels,
                                                       std::function<void(float)> progressCallback,
                                                       std::function<void()> completeCallback) {
  if (CatalogueMode()) {
    auto paths = Catalogue().LabelPaths(labels);
    const int total = int(paths.size());
    Log::Debug("预资源总数：" + std::to_string(total));
    auto completed = std::make_shared<int>(0);
    for (const auto& p : paths) {
      const std::string address = kCatalogueRoot + p;
      Catalogue().LoadKindAsync(address, Kind::Any).Then([address, completed, total, progressCallback](const AssetPtr& a) {
        Log::Debug("预加载：" + address);
        // Failed loads count too, so one bad asset cannot hold up the wait below.
        ++*completed;
        if (progressCallback) progressCallback(float(*completed) / float(total));
        SaveItem(address, a, true);
      });
    }
    // Named, not a temporary inside the condition: g++ 12 destroys such a temporary twice.
    engine::WaitUntil allLoaded{[completed, total] { return *completed >= total; }};
    // With no matching assets the condition is 0 >= 0 and holds from the start.
    co_await std::move(allLoaded);
  } else {
    std::vector<std::string> names;
    if (auto* rs = ResourcesSettings::Instance())
      for (auto& [name, label] : rs->mResourcesList)
        if (label == ResourcesLabelType::Preload) names.push_back(name);
    const int total = int(names.size());
    Log::Debug("预资源总数：" + std::to_string(total));
    // Rounds up: 61 names give a batch of 3, and 30 give 1. The pause check runs after a load but
    // before count grows, so with 61 names the first frame can load four and later ones three.
    const int batch = (total + 29) / 30;
    int count = 0;
    int64_t lastPause = engine::Clock::UtcNowUnixMs();
    for (int i = 0; i < total; ++i) {
      const std::string name = BeforeFirstDot(names[i]);
      AssetPtr a = LoadResourceKind(name, Kind::Any);
      if (!a) {
        Log::Error("预加载资源不存在:" + name);
      } else {
        const int64_t now = engine::Clock::UtcNowUnixMs();
        // The logged time runs from the last pause, not from the start of this one load.
        Log::Debug("预加载：" + name + "，时间：" + std::to_string(now - lastPause) + "ms");
        SaveItem(GameRootPath() + name, a, true);
        // Progress follows the position in the list, so it skips over names that failed.
        if (progressCallback) progressCallback(float(i + 1) / float(total));
        // Spread the synchronous loads: about a thirtieth of the list, or a second, per frame.
        if (count >= batch || engine::Clock::UtcNowUnixMs() - lastPause >= 1000) {
          co_await engine::NextFrame{};
          count = 0;
          lastPause = engine::Clock::UtcNowUnixMs();
        }
      }
      ++count;
    }
  }
  // Reached in both modes, even when some assets failed.
  if (completeCallback) completeCallback();
}

// Reads the built-in folder in either mode and bypasses the cache, so each call loads the text
// again.
std::string ResourceManager::LoadResourceEditText(const std::string& path) {
  auto text = BuiltinResources::LoadText(BeforeFirstDot(path));
  if (!text) {
    Log::Error("资源加载失败 key：" + path);
    return {};
  }
  return *text;
}

std::function<std::optional<std::string>(const std::string&)> ResourceManager::TableTextSource() {
  return [](const std::string& path) -> std::optional<std::string> {
    std::string text = LoadResourceEditText(path);
    // A missing text and an empty one look the same to the table loader.
    if (text.empty()) return std::nullopt;
    return text;
  };
}

void ResourceManager::LoadSceneAsync(const std::string& sceneName, std::function<void(engine::Scene*)> callBack) {
  const bool catalogue = CatalogueMode();
  // Used for the log only; the scene itself is requested by sceneName.
  const std::string path = GameRootPath() + "Scene/" + sceneName + kSceneExtension;
  engine::SceneManager::LoadSceneAsync(sceneName, [catalogue, path, callBack](engine::Scene* scene) {
    // In resource-folder mode the loading display goes before the callback runs, also when the
    // scene failed.
    if (!catalogue) SceneTransitionHooks::RemoveLoading();
    if (scene) Log::Debug("场景加载成功：" + path);
    else Log::Error("场景加载失败:" + path);
    if (callBack) callBack(scene);
  });
}

engine::Task<engine::Scene*> ResourceManager::LoadSceneAsync(const std::string& sceneName) {
  engine::TaskCompletionSource<engine::Scene*> tcs;
  // The lambda's copy of tcs completes the task returned below; a failed load completes it with
  // null.
  LoadSceneAsync(sceneName, [tcs](engine::Scene* s) mutable { tcs.TrySetResult(s); });
  return tcs.task();
}

std::string ResourceManager::SpriteAtlasFileName(const std::string& spritePath) {
  std::string name = engine::AssetCatalogue::AtlasNameFor(spritePath);
  // An empty atlas name stays empty instead of becoming a bare extension.
  return name.empty() ? name : name + kAtlasExtension;
}

// Name maps have their own cache, keyed by atlas. The callback never gets a null map, and
// LoadSprite relies on that by searching it unchecked.
void ResourceManager::LoadSpriteAtlas(const std::string& spriteAtlasName, std::function<void(SpriteMapPtr)> callback) {
  const std::string key = "SpriteAtlas/" + spriteAtlasName;
  auto& dic = Cache().mSpriteItemDic;
  if (auto it = dic.find(key); it != dic.end()) {
    if (callback) callback(it->second);
    return;
  }
  LoadResourceAsync<engine::SpriteAtlas>(key, [key, callback](std::shared_ptr<engine::SpriteAtlas> atlas) {
    auto& d = Cache().mSpriteItemDic;
    if (!atlas) {
      Log::Error("图集加载失败：" + key);
      // Remembers the failure as an empty map, so later requests are answered from it without
      // another load.
      auto it = d.try_emplace(key, std::make_shared<const SpriteMap>()).first;
      if (callback) callback(it->second);
      return;
    }
    auto map = std::make_shared<SpriteMap>();
    for (const auto& [name, path] : atlas->spritePaths) {
      // Copies handed out by an atlas carry "(Clone)": the name is what comes before it.
      std::string shortName = name.substr(0, name.find('('));
      // When two names shorten to the same one, the first stays.
      map->emplace(shortName, path);
    }
    d.try_emplace(key, map);
    if (callback) callback(map);
  });
}

// The path is the cache key as given, with no root added. For "UI/Bag/sword.png" the atlas comes
// from the two folders and "sword" is looked up in its map.
void ResourceManager::LoadSprite(const std::string& path, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
  if (const ResouceItem* item = GetResourceItem(path)) {
    if (callback) callback(std::dynamic_pointer_cast<engine::Sprite>(ItemAsset(*item)));
    return;
  }
  // Fewer than two slashes means there are no two folders to name an atlas. Such a path is not
  // cached, so each call logs the error again.
  if (std::count(path.begin(), path.end(), '/') < 2) {
    Log::Error("无效图片路径：" + path);
    if (callback) callback(nullptr);
    return;
  }
  LoadSpriteAtlas(SpriteAtlasFileName(path), [path, callback](const SpriteMapPtr& map) {
    std::shared_ptr<engine::Sprite> sprite;
    auto it = map->find(FileStem(path));
    if (it != map->end()) sprite = Catalogue().Load<engine::Sprite>(it->second);
    else if (Catalogue().IsMissingArt(path)) sprite = Catalogue().Load<engine::Sprite>(path);  // in a folder declared missing
    else Log::Error("图集中未加载到图片：" + path);
    // A null sprite is saved as well, so a picture absent from its atlas is searched for once.
    SaveResourceItem(path, sprite);
    LogNewResource(path);
    if (callback) callback(sprite);
  });
}

void ResourceManager::UpdateSprite(const std::string& path, engine::Ref<engine::Image> image,
                                   std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
  LoadSprite(path, [image, callback](const std::shared_ptr<engine::Sprite>& sprite) {
    // The Ref is resolved on arrival, because the image may have been destroyed while its atlas
    // was loading.
    engine::Image* img = image.get();
    if (!img) return;
    img->overrideSprite = sprite;
    if (callback) callback(sprite);
  });
}

void ResourceManager::UpdateSprite(const std::string& path, engine::Ref<engine::SpriteRenderer> renderer,
                                   std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
  LoadSprite(path, [renderer, callback](const std::shared_ptr<engine::Sprite>& sprite) {
    engine::SpriteRenderer* r = renderer.get();
    if (!r) return;
    r->sprite = sprite;
    if (callback) callback(sprite);
  });
}

}  // namespace game
