/*
 * Turns asset paths into loaded objects and keeps them in one cache. A request goes through
 * LoadManifests, Resolve (path to cache key), a cache lookup by Hit, then Fetch from disk and
 * Store, which records failures too and completes any async load waiting on that key. Decoded
 * pictures count against a byte budget: beyond it the cache gives up its strong hold on those
 * least recently used, but keeps a weak one to find them again while others use them. Pinned
 * pictures are outside the budget. Template and data files can ask for further assets while being
 * parsed, so loads nest.
 */
#include "engine/assets/AssetCatalogue.hpp"

#include <nlohmann/json.hpp>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/DataAsset.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MainThread.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {

const std::vector<std::string>& ExtensionsOf(AssetCatalogue::Kind k) {
  // Order matters: Resolve tries these in turn and falls back to the first, so a sprite present as
  // both .png and .jpg loads the .png.
  static const std::vector<std::string> text{".txt", ".json", ".csv", ".bytes", ".xml"}, sprite{".png", ".jpg"},
      audio{".mp3", ".ogg", ".wav"}, tmpl{".json"}, data{".json"}, atlas{".spriteatlas"}, none{};
  switch (k) {
    case AssetCatalogue::Kind::Text: return text;
    case AssetCatalogue::Kind::Sprite: return sprite;
    case AssetCatalogue::Kind::Audio: return audio;
    case AssetCatalogue::Kind::Template: return tmpl;
    case AssetCatalogue::Kind::Data: return data;
    case AssetCatalogue::Kind::Atlas: return atlas;
    case AssetCatalogue::Kind::Any: return none;
  }
  return none;
}

std::string Lower(std::string s) {
  for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string ExtensionOf(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: "v1.2/readme" has no extension, while
  // "v1.2/a.PNG" gives ".png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return Lower(path.substr(dot));
}

std::string StemOf(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

bool ReadFile(const std::string& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

const char* KindName(AssetCatalogue::Kind k) {
  switch (k) {
    case AssetCatalogue::Kind::Text: return "Text asset";
    case AssetCatalogue::Kind::Sprite: return "Sprite";
    case AssetCatalogue::Kind::Audio: return "Audio clip";
    case AssetCatalogue::Kind::Template: return "Template";
    case AssetCatalogue::Kind::Data: return "Data asset";
    case AssetCatalogue::Kind::Atlas: return "Sprite atlas";
    case AssetCatalogue::Kind::Any: return "Asset";
  }
  return "Asset";
}

std::shared_ptr<Sprite> DecodePng(const std::string& file, std::string& error) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  if (!raw) {
    error = IMG_GetError();
    return nullptr;
  }
  // Whatever the file's own format, the pixels become four bytes each in R, G, B, A order, which
  // the size and row arithmetic below relies on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) {
    error = SDL_GetError();
    return nullptr;
  }
  auto sp = std::make_shared<Sprite>();
  sp->width = s->w;
  sp->height = s->h;
  sp->pixels.resize(size_t(s->w) * size_t(s->h) * 4);
  SDL_LockSurface(s);
  // Copied row by row because a surface's pitch may exceed width x 4; the sprite's rows are packed
  // with no padding.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(sp->pixels.data() + size_t(y) * size_t(s->w) * 4, static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                size_t(s->w) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return sp;
}

}  // namespace

AssetCatalogue::AssetCatalogue() {
  const char* env = std::getenv("MANTIS_ASSET_ROOT");
  root_ = env && *env ? env : "assets";
}

AssetCatalogue::~AssetCatalogue() { *alive_ = false; }

AssetCatalogue& AssetCatalogue::Instance() { return Engine::Current().Service<AssetCatalogue>(); }

void AssetCatalogue::SetRoot(const std::string& root) {
  // Everything cleared here was derived from the old root. The aliases go too, since they record
  // which extension was found on disk there, and the kept byte count must fall to zero together
  // with the cache it measures. The manifests are read again at the next load.
  root_ = root;
  cache_.clear();
  keptPictureBytes_ = 0;
  pinned_.clear();
  aliases_.clear();
  manifestsLoaded_ = false;
  labels_.clear();
  missingArt_.clear();
  missingArtFolders_.clear();
  borders_.clear();
}

void AssetCatalogue::LoadManifests() {
  if (manifestsLoaded_) return;
  // Set before reading, so a missing or malformed manifest is not tried again until SetRoot. A
  // missing file is no error; a malformed one is logged and leaves its table empty or partly
  // filled.
  manifestsLoaded_ = true;
  std::string text;
  if (ReadFile(root_ + "/labels.json", text)) {
    json j = json::parse(text, nullptr, false);
    // With exceptions off, a parse failure gives a discarded value, which is not an object, so
    // this one test covers both bad syntax and a wrong shape.
    if (!j.is_object()) {
      Log::Error("labels.json is malformed: it must map each label to a list of asset paths");
    } else {
      for (auto& [label, paths] : j.items()) {
        std::vector<std::string> list;
        if (paths.is_array())
          for (auto& p : paths)
            if (p.is_string()) list.push_back(p.get<std::string>());
        labels_.emplace_back(label, std::move(list));
      }
    }
  }
  if (ReadFile(root_ + "/missing_art.json", text)) {
    json j = json::parse(text, nullptr, false);
    if (!j.is_array()) {
      Log::Error("missing_art.json is malformed: it must be a list of sprite paths or folders ending in '/'");
    } else {
      for (auto& p : j)
        if (p.is_string()) {
          // The trailing slash is what tells a folder from a single sprite: "UI/Icons/" covers all
          // paths below it, "UI/Icons/a.png" just itself.
          std::string s = p.get<std::string>();
          if (!s.empty() && s.back() == '/') missingArtFolders_.push_back(s);
          else missingArt_.insert(s);
        }
    }
  }
  // Nine-slice borders live beside the pictures, as an engine keeps them in a sprite's import settings.
  if (ReadFile(root_ + "/sprite_borders.json", text)) {
    json j = json::parse(text, nullptr, false);
    bool ok = j.is_object();
    if (ok)
      for (auto& [path, b] : j.items()) {
        if (!b.is_array() || b.size() != 4 || !std::all_of(b.begin(), b.end(), [](const json& v) { return v.is_number(); })) {
          // A bad entry is skipped and the remaining ones still load; the error is logged once
          // after the loop, however many were bad.
          ok = false;
          continue;
        }
        borders_[path] = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
      }
    if (!ok) Log::Error("sprite_borders.json is malformed: it must map sprite paths to [left, bottom, right, top] in pixels");
  }
}

bool AssetCatalogue::Resolve(const std::string& request, Kind kind, std::string& key, std::string& error) {
  std::string path = request;
  // The optional prefix is cut off first, so that a path with it and one without it share an alias
  // and a cache entry.
  if (!prefix_.empty() && path.compare(0, prefix_.size(), prefix_) == 0) path = path.substr(prefix_.size());
  // Paths come from data files: keep every load inside the asset root.
  bool unsafe = path.empty() || path[0] == '/' || path.find('\\') != std::string::npos || path.find(':') != std::string::npos;
  // Checks whole path segments, so "a/../b" is refused while "a/b..c" passes.
  for (size_t start = 0; !unsafe && start <= path.size();) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part == "..") unsafe = true;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  if (unsafe) {
    error = "Asset path is not inside the asset root: \"" + request + "\"";
    return false;
  }
  // The kind is part of the alias because one path can resolve differently: "ui/x" is "ui/x.png"
  // as a sprite and "ui/x.json" as a template. The answer is remembered without looking at the
  // disk again, so a file added later under another extension goes unnoticed until SetRoot.
  std::string alias = std::to_string(int(kind)) + "|" + path;
  if (auto it = aliases_.find(alias); it != aliases_.end()) {
    key = it->second;
    return true;
  }
  const auto& exts = ExtensionsOf(kind);
  std::string ext = ExtensionOf(path);
  if (kind == Kind::Atlas) {
    // The key of an atlas is not checked against the disk; Fetch builds the atlas from a folder
    // and manifest entries.
    key = ext == ".spriteatlas" ? path : path + ".spriteatlas";
  } else if (kind == Kind::Any || (!ext.empty() && std::find(exts.begin(), exts.end(), ext) != exts.end())) {
    key = path;
  } else {
    // Reached when the extension is absent or not one of this kind's: sprite "ui/icon.v2" tries
    // "ui/icon.v2.png", then "ui/icon.v2.jpg". If neither exists the first stays the key, so the
    // failure is still cached and reported under a full name.
    key = path + exts.front();
    for (auto& e : exts)
      if (fs::is_regular_file(root_ + "/" + path + e)) {
        key = path + e;
        break;
      }
  }
  aliases_[alias] = key;
  return true;
}

bool AssetCatalogue::IsCached(const std::string& path) const {
  std::string p = path;
  if (!prefix_.empty() && p.compare(0, prefix_.size(), prefix_) == 0) p = p.substr(prefix_.size());
  // A remembered failure counts as cached, as does a picture the cache has let go but someone else
  // still holds.
  auto held = [this](const std::string& key) {
    auto it = cache_.find(key);
    return it != cache_.end() && (it->second.asset || it->second.failed || !it->second.picture.expired());
  };
  if (held(p)) return true;
  for (int k = 0; k <= int(Kind::Atlas); ++k)
    for (auto& ext : ExtensionsOf(Kind(k)))
      if (held(p + ext)) return true;
  return false;
}

bool AssetCatalogue::IsLoading(const std::string& path) const {
  std::string p = path;
  if (!prefix_.empty() && p.compare(0, prefix_.size(), prefix_) == 0) p = p.substr(prefix_.size());
  // The dot after the path keeps neighbours apart: "ui/icon" matches a pending "ui/icon.png" but
  // not "ui/icon2.png".
  for (auto& [key, pend] : pending_)
    if (key == p || key.compare(0, p.size() + 1, p + ".") == 0) return true;
  return false;
}

std::shared_ptr<Asset> AssetCatalogue::Hit(std::unordered_map<std::string, Entry>::iterator it) {
  Entry& e = it->second;
  e.used = ++useClock_;
  // Null here means a remembered failure. The other null below means the picture is gone and must
  // be fetched again; callers tell them apart by copying the failed flag before the call, because
  // this method may erase the entry.
  if (e.asset || e.failed) return e.asset;
  std::shared_ptr<Asset> a = e.picture.lock();
  if (!a) {
    cache_.erase(it);
    return nullptr;
  }
  // The picture was trimmed but is still alive elsewhere, so the cache takes hold of it again and
  // its bytes count once more. Trimming may then release it at once, which is why the local
  // pointer is returned and not the entry's.
  e.asset = a;
  if (!e.pinned) keptPictureBytes_ += e.bytes;
  TrimPictures();
  return a;
}

void AssetCatalogue::TrimPictures() {
  if (keptPictureBytes_ <= pictureBudget_) return;
  std::vector<Entry*> kept;
  // Entries without bytes, such as texts, templates, sounds and placeholders, are not candidates.
  for (auto& [key, e] : cache_)
    if (e.asset && e.bytes && !e.pinned) kept.push_back(&e);
  std::sort(kept.begin(), kept.end(), [](const Entry* a, const Entry* b) { return a->used < b->used; });
  // Down to three quarters, so that a budget just reached does not trim on every new picture.
  for (Entry* e : kept) {
    // With a budget of 100 bytes, trimming starts at 101 and stops at 75 or below. Dropping the
    // strong pointer frees memory only if nobody else holds the picture; the entry stays in the
    // map, so no iterator or reference to it is invalidated.
    if (keptPictureBytes_ <= pictureBudget_ / 4 * 3) break;
    e->asset.reset();
    keptPictureBytes_ -= e->bytes;
  }
}

void AssetCatalogue::Pin(const std::string& key) {
  // Remembered by key even when nothing is cached yet, so that Store pins the picture when it
  // arrives.
  pinned_.insert(key);
  auto it = cache_.find(key);
  if (it == cache_.end() || it->second.pinned) return;
  Entry& e = it->second;
  e.pinned = true;
  if (!e.bytes) return;
  // A held picture was counted and leaves the budget now. One already trimmed was subtracted then,
  // so it is only taken back, if it still lives.
  if (e.asset) keptPictureBytes_ -= e.bytes;
  else e.asset = e.picture.lock();
}

std::shared_ptr<Asset> AssetCatalogue::Store(const std::string& key, std::shared_ptr<Asset> a, const std::string& error) {
  Entry& e = cache_[key];
  // The entry may be replacing a counted picture; its bytes must come off before the overwrite, or
  // the total would stay too high for good.
  if (e.asset && e.bytes && !e.pinned) keptPictureBytes_ -= e.bytes;
  e = Entry{a, a == nullptr};
  if (auto* s = dynamic_cast<const Sprite*>(a.get()); s && !s->placeholder && !s->pixels.empty()) {
    e.picture = a;
    e.bytes = s->pixels.size();
    e.used = ++useClock_;
    e.pinned = pinned_.count(key) > 0;
    if (!e.pinned) {
      keptPictureBytes_ += e.bytes;
      TrimPictures();
    }
  }
  // Failures are stored like successes, so a broken asset is logged on its first load and later
  // requests get the cached null quietly.
  if (!a) Log::Error(error);
  if (auto it = pending_.find(key); it != pending_.end()) {
    auto p = it->second;
    // Removed before the result is set, so that code run by the result finds the cache entry and
    // not a load still pending. The local copy keeps the task source alive meanwhile.
    pending_.erase(it);
    p->tcs.TrySetResult(a);
  }
  return a;
}

std::shared_ptr<Asset> AssetCatalogue::LoadKind(const std::string& path, Kind kind) {
  LoadManifests();
  std::string key, error;
  if (!Resolve(path, kind, key, error)) {
    // A refused path has no key, so its failure is kept under the path with "?" in front, which
    // makes repeated requests log once.
    std::string bad = "?" + path;
    if (auto it = cache_.find(bad); it != cache_.end()) return nullptr;
    return Store(bad, nullptr, error);
  }
  if (auto it = cache_.find(key); it != cache_.end()) {
    const bool failed = it->second.failed;
    if (auto a = Hit(it); a || failed) return a;
  }
  auto a = Fetch(key, kind, error);
  if (a) {
    a->path = key;
    a->name = StemOf(key);
  }
  return Store(key, a, error);
}

Task<std::shared_ptr<Asset>> AssetCatalogue::LoadKindAsync(const std::string& path, Kind kind, bool waitForCompletion) {
  LoadManifests();
  std::string key, error;
  // Resolve must come first in this test, as the lookups below need its key. A refused path also
  // goes through LoadKind, which logs and caches the failure.
  if (!Resolve(path, kind, key, error) || waitForCompletion || synchronous_)
    return Task<std::shared_ptr<Asset>>::FromResult(LoadKind(path, kind));
  if (auto it = cache_.find(key); it != cache_.end()) {
    const bool failed = it->second.failed;
    if (auto a = Hit(it); a || failed) return Task<std::shared_ptr<Asset>>::FromResult(a);
  }
  // Requests for a key already on its way share one task and cause one load.
  if (auto it = pending_.find(key); it != pending_.end()) return it->second->tcs.task();
  auto p = std::make_shared<Pending>();
  p->kind = kind;
  pending_[key] = p;
  std::weak_ptr<bool> alive = alive_;
  MainThread::Post([this, alive, key, path, kind] {
    // A synchronous load may have stored the key in the meantime; Store then completed the task
    // and removed the pending entry, leaving nothing to do. The weak pointer is tested first
    // because pending_ belongs to the catalogue, which may be gone by now.
    if (alive.expired() || !pending_.count(key)) return;
    // The result is not used here: Store completes the waiting task.
    LoadKind(path, kind);
  });
  return p->tcs.task();
}

std::shared_ptr<Asset> AssetCatalogue::Fetch(const std::string& key, Kind kind, std::string& error) {
  if (kind == Kind::Atlas) {
    auto atlas = std::make_shared<SpriteAtlas>();
    std::string name = StemOf(key);
    bool found = false;
    std::error_code ec;
    for (auto& d1 : fs::directory_iterator(root_, ec)) {
      if (!d1.is_directory()) continue;
      for (auto& d2 : fs::directory_iterator(d1.path(), ec)) {
        if (!d2.is_directory()) continue;
        // Folder "UI/Icons" makes atlas "ui_icons". The search does not stop at a match, so
        // "a/b_c" and "a_b/c" would both feed atlas "a_b_c".
        if (Lower(d1.path().filename().string()) + "_" + Lower(d2.path().filename().string()) != name) continue;
        found = true;
        std::vector<std::string> files;
        for (auto& f : fs::recursive_directory_iterator(d2.path(), ec)) {
          std::string ext = Lower(f.path().extension().string());
          if (f.is_regular_file() && (ext == ".png" || ext == ".jpg"))
            files.push_back(fs::relative(f.path(), root_).generic_string());
        }
        // Directory order is unspecified and emplace keeps the first of two equal names, so
        // sorting makes the winner the same on every machine: "UI/Icons/a/x.png" beats
        // "UI/Icons/b/x.png".
        std::sort(files.begin(), files.end());
        for (auto& rel : files) atlas->spritePaths.emplace(StemOf(rel), rel);
      }
    }
    for (auto& m : missingArt_)
      if (AtlasNameFor(m) == name) {
        found = true;
        // Real files were added first, so a declared missing sprite does not replace one of the
        // same name.
        atlas->spritePaths.emplace(StemOf(m), m);
      }
    // A folder declared missing names no files: its atlas exists, and its sprites are
    // placeholders looked up by path (IsMissingArt).
    for (auto& f : missingArtFolders_)
      if (AtlasNameFor(f) == name) found = true;
    if (!found) {
      error = "Sprite atlas not found: " + key;
      return nullptr;
    }
    ++fetches_;
    return atlas;
  }

  std::string file = root_ + "/" + key;
  if (!fs::is_regular_file(file)) {
    // A file on disk wins over a missing-art declaration. The declaration is compared with the
    // resolved key, so it has to include the extension.
    if (kind == Kind::Sprite && IsMissingArt(key)) return Placeholder(key);
    error = std::string(KindName(kind)) + " not found: " + key;
    return nullptr;
  }
  ++fetches_;
  std::string ext = ExtensionOf(key);
  bool anyJson = false;
  if (kind == Kind::Any) {
    if (ext == ".png" || ext == ".jpg") kind = Kind::Sprite;
    else if (ext == ".mp3" || ext == ".ogg" || ext == ".wav") kind = Kind::Audio;
    else if (ext == ".json") kind = Kind::Data, anyJson = true;  // template or data: decided once parsed
    else kind = Kind::Text;
  }
  if (kind == Kind::Sprite) {
    auto s = DecodePng(file, error);
    if (!s) {
      error = "Sprite could not be decoded: " + key + " (" + error + ")";
    } else if (auto b = borders_.find(key); b != borders_.end()) {
      // Same order as in the manifest: left, bottom, right, top. Borders are looked up by the
      // resolved key, extension included.
      s->borderLeft = b->second[0];
      s->borderBottom = b->second[1];
      s->borderRight = b->second[2];
      s->borderTop = b->second[3];
    }
    return s;
  }
  if (kind == Kind::Audio) {
    // Only the location is recorded; the sound file is not opened here.
    auto c = std::make_shared<AudioClip>();
    c->file = file;
    return c;
  }
  std::string text;
  if (!ReadFile(file, text)) {
    error = std::string(KindName(kind)) + " could not be read: " + key;
    return nullptr;
  }
  if (kind == Kind::Text) {
    auto t = std::make_shared<TextAsset>();
    t->text = std::move(text);
    return t;
  }
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = std::string(KindName(kind)) + " " + key + " is malformed: not valid JSON";
    return nullptr;
  }
  bool asTemplate = kind == Kind::Template || (anyJson && LooksLikeTemplate(j));
  if (asTemplate) {
    // Parse receives the catalogue and may load other templates before this one is stored, so the
    // cache can't stop a loop. The set holds the keys being parsed: if A refers to B and B to A,
    // the second visit to A ends here instead of recursing without end.
    if (parsing_.count(key)) {
      error = "Template " + key + " refers to itself";
      return nullptr;
    }
    parsing_.insert(key);
    auto t = Template::Parse(j, key, this, error);
    parsing_.erase(key);
    return t;
  }
  return DataAsset::Parse(j, key, this, error);
}

std::vector<std::string> AssetCatalogue::LabelPaths(const std::vector<std::string>& labels) {
  LoadManifests();
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (auto& wanted : labels)
    for (auto& [label, paths] : labels_)
      if (label == wanted)
        for (auto& p : paths)
          if (seen.insert(p).second) out.push_back(p);
  return out;
}

std::shared_ptr<LabelLoad> AssetCatalogue::LoadLabels(const std::vector<std::string>& labels, std::function<void(float)> onProgress) {
  // unused
  auto ll = std::make_shared<LabelLoad>();
  auto paths = LabelPaths(labels);
  ll->total_ = int(paths.size());
  ll->onProgress_ = std::move(onProgress);
  for (auto& p : paths) ll->results_.emplace_back(p, nullptr);
  if (paths.empty()) {
    ll->done_.TrySetResult();
    return ll;
  }
  for (size_t i = 0; i < paths.size(); ++i) {
    std::weak_ptr<bool> alive = alive_;
    LoadKindAsync(paths[i], Kind::Any).Then([this, alive, ll, i](const std::shared_ptr<Asset>& a) {
      if (a && !alive.expired()) Pin(a->path);
      ll->results_[i].second = a;
      ++ll->completed_;
      if (ll->onProgress_) ll->onProgress_(ll->progress());
      if (ll->done()) ll->done_.TrySetResult();
    });
  }
  return ll;
}

std::string AssetCatalogue::AtlasNameFor(const std::string& spritePath) {
  size_t a = spritePath.find('/');
  if (a == std::string::npos) return "";
  size_t b = spritePath.find('/', a + 1);
  if (b == std::string::npos) return "";
  return Lower(spritePath.substr(0, a)) + "_" + Lower(spritePath.substr(a + 1, b - a - 1));
}

std::shared_ptr<SpriteAtlas> AssetCatalogue::LoadSpriteAtlas(const std::string& atlasName) {
  return Load<SpriteAtlas>("SpriteAtlas/" + atlasName);
}

std::shared_ptr<Sprite> AssetCatalogue::GetSprite(const SpriteAtlas& atlas, const std::string& spriteName) {
  auto it = atlas.spritePaths.find(spriteName);
  return it == atlas.spritePaths.end() ? nullptr : Load<Sprite>(it->second);
}

bool AssetCatalogue::IsMissingArt(const std::string& path) {
  LoadManifests();
  if (missingArt_.count(path)) return true;
  for (auto& f : missingArtFolders_)
    if (path.compare(0, f.size(), f) == 0) return true;
  return false;
}

std::shared_ptr<Sprite> AssetCatalogue::Placeholder(const std::string& path) {
  auto s = std::make_shared<Sprite>();
  s->path = path;
  s->name = StemOf(path);
  s->width = s->height = 100;
  s->placeholder = true;
  return s;
}

std::vector<std::string> AssetCatalogue::ListFiles(const std::string& folder, const std::string& extension) const {
  std::vector<std::string> out;
  std::error_code ec;
  fs::path base = folder.empty() ? fs::path(root_) : fs::path(root_) / folder;
  if (!fs::is_directory(base, ec)) return out;
  for (auto& f : fs::recursive_directory_iterator(base, ec)) {
    if (!f.is_regular_file()) continue;
    if (!extension.empty() && Lower(f.path().extension().string()) != Lower(extension)) continue;
    out.push_back(fs::relative(f.path(), root_).generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool AssetCatalogue::LooksLikeTemplate(const json& j) {
  return j.is_object() && !j.contains("$type") && (j.contains("components") || j.contains("children") || j.contains("transform"));
}

std::vector<std::string> AssetCatalogue::CheckAllTemplates() {
  std::vector<std::string> faults;
  LogCapture capture;  // faults are returned, not printed
  for (auto& path : ListFiles("", ".json")) {
    if (path == "labels.json" || path == "missing_art.json" || path == "sprite_borders.json") continue;
    std::string text;
    ReadFile(root_ + "/" + path, text);
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
      faults.push_back(path + ": not valid JSON");
      continue;
    }
    if (!LooksLikeTemplate(j)) continue;
    capture.Clear();
    auto t = Load<Template>(path);
    if (!t) {
      for (auto& e : capture.entries()) faults.push_back(e.text);
      if (capture.entries().empty()) faults.push_back(path + ": did not load as a template");
      continue;
    }
    for (auto& p : t->problems()) faults.push_back(path + ": " + p);
  }
  return faults;
}

// ---------------------------------------------------------------- template asset references

std::shared_ptr<Sprite> TakePictureBack(const std::weak_ptr<Sprite>& held, const std::string& key) {
  if (auto s = held.lock()) return s;
  return AssetCatalogue::Instance().Load<Sprite>(key);
}

std::shared_ptr<Asset> PrepareAssetRef(const json& j, PrepareContext& ctx, std::type_index kind) {
  if (!j.is_string()) {
    ctx.Error("an asset reference must be a path, got " + DescribeJson(j));
    return nullptr;
  }
  std::string path = j.get<std::string>();
  AssetCatalogue* cat = ctx.catalogue();
  if (!cat) {
    ctx.Error("asset \"" + path + "\" referenced without a catalogue");
    return nullptr;
  }
  if (kind == typeid(Sprite)) {
    if (auto s = cat->Load<Sprite>(path)) return s;
    ctx.Problem("sprite \"" + path + "\" is neither a file nor declared missing art");
    return cat->Placeholder(path);
  }
  std::shared_ptr<Asset> a;
  if (kind == typeid(Template)) a = cat->Load<Template>(path);
  else if (kind == typeid(DataAsset)) a = cat->Load<DataAsset>(path);
  else if (kind == typeid(TextAsset)) a = cat->Load<TextAsset>(path);
  else if (kind == typeid(AudioClip)) a = cat->Load<AudioClip>(path);
  else if (kind == typeid(SpriteAtlas)) a = cat->Load<SpriteAtlas>(path);
  else a = cat->LoadKind(path, AssetCatalogue::Kind::Any);
  if (!a) {
    if (kind == typeid(AudioClip)) ctx.Problem("sound \"" + path + "\" does not exist");
    else ctx.Error("asset \"" + path + "\" did not load");
  }
  return a;
}

}  // namespace engine
