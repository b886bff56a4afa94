// The game's only door to the save store: typed values and whole records by key in the save
// library's default file. No cache of its own: every call reaches the library, and the
// library's failures (a write that cannot be made durable, a record that does not decode)
// reach the caller.
#pragma once
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/save/SaveFile.hpp"

namespace game {

class PlayerPrefsEx {
 public:
  static std::string GetString(std::string_view key, const std::string& defaultValue = {});
  static void SetString(std::string_view key, const std::string& value);
  // For start-up's own keys: a failed write (a data folder that cannot be written) is logged
  // and the player told once that progress cannot be saved; play goes on. False on failure.
  static bool TrySetString(std::string_view key, const std::string& value);
  // The notice of an unwritable save store, shown at most once a run.
  static constexpr const char* kCannotSaveNotice = "存档无法写入，游戏进度将无法保存";
  static void ReportSaveFailure(const std::exception& error);
  // Another copy of the game holds the save: this run plays on without saving, and says so
  // once (in place of the notice above).
  static constexpr const char* kInUseNotice = "游戏已在别处打开，这次的进度将不会保存";
  static void ReportInUseElsewhere();
  // Neither copy of the save could be read: the player starts afresh and is told so.
  static constexpr const char* kStartedAfreshNotice = "存档已损坏无法读取，游戏已重新开始；原存档已另存";
  static void ReportStartedAfresh();
  static bool SaveFailureReported() { return sSaveFailureReported; }
  static void ResetForTests() { sSaveFailureReported = false; }
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static void SetInt(std::string_view key, int32_t value);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static void SetFloat(std::string_view key, float value);

  // None when the key is absent; a text entry reads as std::string.
  template <class T>
  static std::optional<T> GetObject(std::string_view key) {
    return engine::SaveFile::Default().GetObject<T>(std::string(key));
  }
  template <class T>
  static void SetObject(std::string_view key, const T& obj) {
    engine::SaveFile::Default().SetObject(std::string(key), obj);
  }

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Every key of the default file one by one, then the file itself (when there is one), and
  // in every case the engine's own preference store.
  static void DeleteAll();
  // Each set is already durable.
  static void Save() {}

 private:
  static inline bool sSaveFailureReported = false;
};

}  // namespace game
