// The save file: typed values and whole records under text keys, in one JSON file.
//
// The contents live in memory and every set that changes a value rewrites the file durably
// before it returns: the new text goes to "<file>.tmp", is flushed and synced, the current
// file becomes the backup "<file>.bak", and the temporary file replaces the current one by
// rename. A file that cannot be read is moved aside (never overwritten) with an error logged,
// and the backup is used when it is good. The backup is replaced only by a current file that
// was loaded as good or written and read back. A failed write throws SaveError, leaves the
// store as it was and removes what it wrote of the temporary file.
//
// On disk: {"format":1,"checksum":"<16 hex digits>","writes":<n>,"entries":{"<key>":{"t":"string"|
// "int"|"float"|"object","v":<value>}}}. The checksum covers the whole text but its own digits; a
// file without one comes from an older build and is read as before. "writes" counts the writes
// to the store across runs: of two good copies the one with the higher count loads, whatever
// the clock said when they were written. A file of a newer format is read as far as this build
// knows and copied aside untouched ("<file>.format<n>") before anything overwrites it.
//
// One process at a time writes a file: a store holds a lock on "<file>.lock" from its first
// write for as long as it lives. A store opened while another process holds it, or whose file
// another process wrote after it was loaded, reads but never writes.
// Main thread use is expected; calls are serialised by a lock all the same.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/save/SaveJson.hpp"

namespace engine {

// Replaces `path` with `contents` the way the save file does: temporary file, flush, sync and
// read back, the current file kept as "<path>.bak" (unless told otherwise), rename, folder
// sync. Throws SaveError on failure, leaving the current file as it was.
void WriteFileDurably(const std::filesystem::path& path, std::string_view contents,
                      bool keepCurrentAsBackup = true);

class SaveFile {
 public:
  enum class Kind { String, Int, Float, Object };
  static constexpr const char* kDefaultFileName = "save.json";

  // Loads the file at `path` (with the recovery above); a missing file is an empty store.
  explicit SaveFile(std::filesystem::path path);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // The default file, kDefaultFileName in Application::persistentDataPath(); reopened when
  // that folder changes (a reference kept from before then is no longer valid).
  static SaveFile& Default();
  // The engine's own preference store, kPreferencesFileName beside the default file; the
  // game's store wipe clears it too.
  static constexpr const char* kPreferencesFileName = "prefs.json";
  static SaveFile& Preferences();
  // Closes the default file and the preference store.
  static void CloseDefault();

  // A check of one key's value, run on each file read from then on: a file whose value fails
  // it is damaged (moved aside, the backup read instead). Of two good copies, the one whose
  // value `savedAt` gives the later time loads when either lacks a write count. With `stays`,
  // a copy without the key whose backup holds it is damaged too (the key is never dropped once
  // written). An empty `problem` removes the key's check.
  struct EntryCheck {
    std::function<std::string(const SaveJson& value)> problem;  // empty when the value is sound
    std::function<int64_t(const SaveJson& value)> savedAt;      // optional
    bool stays = false;
  };
  static void SetEntryCheck(const std::string& key, EntryCheck check);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path backupPath() const;

  bool HasKey(const std::string& key) const;
  std::vector<std::string> Keys() const;  // sorted
  std::optional<Kind> KindOf(const std::string& key) const;

  // A value of another kind reads as the fallback (with a warning). GetString also reads a
  // text stored as an object.
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.f) const;
  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);

  // Any entry decodes as T (a text entry as std::string); none when the key is absent.
  // Throws SaveError when the stored value does not decode as T.
  template <class T>
  std::optional<T> GetObject(const std::string& key) const;
  template <class T>
  void SetObject(const std::string& key, const T& value) {
    // A tree already is dumped, not copied.
    if constexpr (std::is_same_v<T, SaveJson>) Store(key, "object", DumpSaveJson(value));
    else Store(key, "object", engine::Serialize(value));
  }

  // The stored value as JSON text, whatever its kind; none when the key is absent.
  std::optional<std::string> RawText(const std::string& key) const { return RawValue(key); }

  void DeleteKey(const std::string& key);
  // Removes the file and its backup and empties the store.
  void DeleteFile();
  bool FileExists() const;

  // What the last load had to do.
  struct LoadReport {
    bool fromBackup = false;
    std::vector<std::filesystem::path> movedAside;
    std::vector<std::filesystem::path> newerFormatKept;  // copies of files of a newer format
  };
  const LoadReport& loadReport() const { return report_; }

  // The caller found what was loaded unusable (a value that passed its check yet does not
  // decode): the copy it came from is moved aside like any damaged file and the other copy,
  // when good, is loaded in its place (else the store is empty). False when nothing had been
  // loaded from a file.
  bool SetAsideLoaded(const std::string& why);

  // Another process holds this file: every write throws SaveError.
  bool inUseElsewhere() const { return lockedOut_; }

 private:
  struct Entry {
    std::string tag;   // kind as written in the file
    std::string json;  // the value as JSON text
  };
  using Entries = std::map<std::string, Entry>;

  std::optional<std::string> RawValue(const std::string& key) const;
  const Entry* FindKind(const std::string& key, const char* tag) const;
  void Store(const std::string& key, const char* tag, std::string json);
  void Load();
  void WriteFile();
  void TakeLock();
  void LockForWriting();

  std::filesystem::path path_;
  mutable std::mutex mutex_;
  Entries entries_;
  LoadReport report_;
  bool currentGood_ = false;  // the file at path_ is the one loaded or last written
  std::filesystem::path loadedFrom_;  // the file the entries were read from; empty if none
  int64_t writes_ = 0;                // the highest write count seen or written
  std::vector<std::filesystem::path> rejected_;  // copies SetAsideLoaded refused
  int lockFd_ = -1;
  bool lockedOut_ = false;
};

template <class T>
std::optional<T> SaveFile::GetObject(const std::string& key) const {
  std::optional<std::string> text = RawValue(key);
  if (!text) return std::nullopt;
  if constexpr (!std::is_same_v<T, SaveJson>) {
    if (auto direct = TryReadSaveText<T>(*text)) return direct;
  }
  try {
    SaveJson tree = ParseSaveJson(*text);
    if constexpr (std::is_same_v<T, SaveJson>) {
      return std::optional<T>(std::move(tree));  // handed over, not copied
    } else {
      T value = tree.template get<T>();
      ReleaseSaveJson(tree);
      return value;
    }
  } catch (const SaveError& e) {
    throw SaveError("SaveFile: key \"" + key + "\" does not decode: " + e.what());
  } catch (const SaveJson::exception& e) {
    throw SaveError("SaveFile: key \"" + key + "\" does not decode: " + e.what());
  }
}

}  // namespace engine
