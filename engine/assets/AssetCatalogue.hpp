// The asset catalogue over the asset root (the repository's assets/ folder): assets by path,
// with or without their extension, and every asset of a catalogue label (assets/labels.json).
// Loads are synchronous, or asynchronous with completion on a later frame through the
// main-thread queue (at once when asked to, or when the catalogue is set to synchronous mode).
// One cache for the run, keyed by path, keeps failures too: a missing or malformed asset is
// reported once and never tried again. Decoded pictures are the exception: beyond a budget of
// bytes the least recently asked for are let go (those of a label load stay); a picture still
// shown somewhere is handed out again without a read, one no longer shown is read again.
//
// Sprite atlases are virtual: the atlas "common_imageres" holds every picture below the folder
// Common/ImageRes (its first two folders, lower-cased, joined by '_'). Art that does not exist
// yet is declared in assets/missing_art.json and loads as a placeholder sprite; nine-slice borders
// of a picture come from assets/sprite_borders.json.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Engine.hpp"
#include "engine/routine/Task.hpp"

namespace engine {

// Progress and outcome of a label load.
class LabelLoad {
 public:
  int total() const { return total_; }
  int completed() const { return completed_; }
  float progress() const { return total_ == 0 ? 1.f : float(completed_) / float(total_); }
  bool done() const { return completed_ >= total_; }
  Task<void> task() const { return done_.task(); }
  // Every labelled path with its asset (null where it failed), in manifest order.
  const std::vector<std::pair<std::string, std::shared_ptr<Asset>>>& results() const { return results_; }

 private:
  friend class AssetCatalogue;
  int total_ = 0, completed_ = 0;
  TaskCompletionSource<void> done_;
  std::vector<std::pair<std::string, std::shared_ptr<Asset>>> results_;
  std::function<void(float)> onProgress_;
};

class AssetCatalogue : public EngineService {
 public:
  enum class Kind { Any, Text, Sprite, Audio, Template, Data, Atlas };

  AssetCatalogue();
  ~AssetCatalogue() override;

  // The current engine's catalogue.
  static AssetCatalogue& Instance();

  // Settings. The root defaults to $MANTIS_ASSET_ROOT, else "assets"; changing it empties the cache.
  void SetRoot(const std::string& root);
  const std::string& root() const { return root_; }
  // Callers may address assets as "Assets/Game/" + relative path; the prefix is dropped.
  void SetAddressPrefix(const std::string& prefix) { prefix_ = prefix; }
  // Every asynchronous load completes before it returns.
  void SetSynchronous(bool on) { synchronous_ = on; }
  bool synchronous() const { return synchronous_; }

  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadKind(path, KindOf<T>()));
  }
  template <class T>
  Task<std::shared_ptr<T>> LoadAsync(const std::string& path, bool waitForCompletion = false) {
    Task<std::shared_ptr<Asset>> t = LoadKindAsync(path, KindOf<T>(), waitForCompletion);
    if (t.IsCompleted()) return Task<std::shared_ptr<T>>::FromResult(std::dynamic_pointer_cast<T>(t.Result()));
    TaskCompletionSource<std::shared_ptr<T>> tcs;
    t.Then([tcs](const std::shared_ptr<Asset>& a) mutable { tcs.TrySetResult(std::dynamic_pointer_cast<T>(a)); });
    return tcs.task();
  }
  std::shared_ptr<Asset> LoadKind(const std::string& path, Kind kind);
  Task<std::shared_ptr<Asset>> LoadKindAsync(const std::string& path, Kind kind, bool waitForCompletion = false);

  // Labels: the paths of every asset carrying any of the labels (union, in the order asked, then manifest order).
  std::vector<std::string> LabelPaths(const std::vector<std::string>& labels);
  std::shared_ptr<LabelLoad> LoadLabels(const std::vector<std::string>& labels,
                                        std::function<void(float)> onProgress = nullptr);

  // Sprites and atlases.
  static std::string AtlasNameFor(const std::string& spritePath);  // "" when the path has no two folders
  std::shared_ptr<SpriteAtlas> LoadSpriteAtlas(const std::string& atlasName);
  std::shared_ptr<Sprite> GetSprite(const SpriteAtlas& atlas, const std::string& spriteName);
  bool IsMissingArt(const std::string& path);
  std::shared_ptr<Sprite> Placeholder(const std::string& path);

  // Cache and storage facts.
  bool IsCached(const std::string& path) const;
  bool IsLoading(const std::string& path) const;
  int fetchCount() const { return fetches_; }  // reads from storage so far
  // The decoded bytes of the pictures kept beyond those a label load keeps, and their budget.
  size_t keptPictureBytes() const { return keptPictureBytes_; }
  void SetPictureBudget(size_t bytes) {
    pictureBudget_ = bytes;
    TrimPictures();
  }
  // Files under a folder of the root (relative paths, sorted), optionally by extension (".json").
  std::vector<std::string> ListFiles(const std::string& folder = "", const std::string& extension = "") const;
  // A JSON document shaped like a template rather than a data record.
  static bool LooksLikeTemplate(const json& j);
  // Loads every template under the root and returns each fault found: unknown component types,
  // unresolved fields or bindings, malformed files, art neither present nor declared missing.
  // Register every component type before calling it.
  std::vector<std::string> CheckAllTemplates();

 private:
  struct Entry {
    std::shared_ptr<Asset> asset;  // null for a failure, and for a picture let go
    bool failed = false;
    // Pictures only (bytes > 0): the picture while anything still holds it, and when it was last asked for.
    std::weak_ptr<Asset> picture;
    size_t bytes = 0;
    uint64_t used = 0;
    bool pinned = false;  // loaded by a label load: never let go
  };
  // The entry's asset, taken back when it is a picture let go but still held elsewhere; null for a
  // failure or a picture gone (then the entry is dropped and the caller reads the file again).
  std::shared_ptr<Asset> Hit(std::unordered_map<std::string, Entry>::iterator it);
  void TrimPictures();
  void Pin(const std::string& key);
  struct Pending {
    Kind kind;
    TaskCompletionSource<std::shared_ptr<Asset>> tcs;
  };

  template <class T>
  static constexpr Kind KindOf() {
    if constexpr (std::is_same_v<T, Template>) return Kind::Template;
    else if constexpr (std::is_same_v<T, DataAsset>) return Kind::Data;
    else if constexpr (std::is_same_v<T, Sprite>) return Kind::Sprite;
    else if constexpr (std::is_same_v<T, TextAsset>) return Kind::Text;
    else if constexpr (std::is_same_v<T, AudioClip>) return Kind::Audio;
    else if constexpr (std::is_same_v<T, SpriteAtlas>) return Kind::Atlas;
    else return Kind::Any;
  }

  // The cache key of a request: a relative path with the extension of the file it names.
  bool Resolve(const std::string& path, Kind kind, std::string& key, std::string& error);
  std::shared_ptr<Asset> Fetch(const std::string& key, Kind kind, std::string& error);
  std::shared_ptr<Asset> Store(const std::string& key, std::shared_ptr<Asset> a, const std::string& error);
  void LoadManifests();

  std::string root_;
  std::string prefix_ = "Assets/Game/";
  bool synchronous_ = false;
  int fetches_ = 0;
  std::unordered_map<std::string, Entry> cache_;
  // About a dozen full-screen pictures beside the small ones.
  size_t pictureBudget_ = size_t{48} << 20;
  size_t keptPictureBytes_ = 0;
  uint64_t useClock_ = 0;
  std::set<std::string> pinned_;  // keys of label loads
  std::unordered_map<std::string, std::string> aliases_;  // request text -> key
  std::unordered_map<std::string, std::shared_ptr<Pending>> pending_;
  std::set<std::string> parsing_;  // templates being parsed (cycles)
  bool manifestsLoaded_ = false;
  std::vector<std::pair<std::string, std::vector<std::string>>> labels_;
  std::set<std::string> missingArt_;
  std::vector<std::string> missingArtFolders_;
  std::unordered_map<std::string, std::array<float, 4>> borders_;  // sprite key -> left, bottom, right, top
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
