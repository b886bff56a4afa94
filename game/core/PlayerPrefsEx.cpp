/*
 * Forwards typed reads and writes to the default save file and turns save trouble into log lines
 * and pop-ups. The plain setters let the library's exceptions through, while TrySetString catches
 * them and passes them to ReportSaveFailure. The two notices about not saving share
 * sSaveFailureReported, so whichever comes first silences the other; the started-afresh notice
 * neither reads nor sets it.
 */
#include "game/core/PlayerPrefsEx.hpp"

#include "game/core/CoreDialogs.hpp"
#include "game/core/Log.hpp"

namespace game {
namespace {
engine::SaveFile& Store() { return engine::SaveFile::Default(); }
}  // namespace

std::string PlayerPrefsEx::GetString(std::string_view key, const std::string& defaultValue) {
  return Store().GetString(std::string(key), defaultValue);
}
void PlayerPrefsEx::SetString(std::string_view key, const std::string& value) { Store().SetString(std::string(key), value); }

// Catches std::exception and types derived from it; anything else thrown still reaches the caller.
bool PlayerPrefsEx::TrySetString(std::string_view key, const std::string& value) {
  try {
    SetString(key, value);
    return true;
  } catch (const std::exception& e) {
    ReportSaveFailure(e);
    return false;
  }
}

void PlayerPrefsEx::ReportSaveFailure(const std::exception& error) {
  // Logged ahead of the flag test, so each failure leaves a line even after the player has been
  // told.
  Log::Error(std::string("存档写入失败: ") + error.what());
  // Another copy holding the store is the more exact cause, so its notice takes precedence over
  // the general one.
  if (Store().inUseElsewhere()) return ReportInUseElsewhere();
  if (sSaveFailureReported) return;
  sSaveFailureReported = true;
  CoreDialogs::AddPopDialog(kCannotSaveNotice);
}
void PlayerPrefsEx::ReportInUseElsewhere() {
  // Tested before logging, so repeated calls add neither a line nor a pop-up.
  if (sSaveFailureReported) return;
  Log::Error("存档正被另一个游戏使用，本次不保存");
  sSaveFailureReported = true;
  CoreDialogs::AddPopDialog(kInUseNotice);
}

void PlayerPrefsEx::ReportStartedAfresh() {
  Log::Error("存档无法读取，已创建新用户");
  CoreDialogs::AddPopDialog(kStartedAfreshNotice);
}

int32_t PlayerPrefsEx::GetInt(std::string_view key, int32_t defaultValue) {
  return Store().GetInt(std::string(key), defaultValue);
}
void PlayerPrefsEx::SetInt(std::string_view key, int32_t value) { Store().SetInt(std::string(key), value); }
float PlayerPrefsEx::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(std::string(key), defaultValue);
}
void PlayerPrefsEx::SetFloat(std::string_view key, float value) { Store().SetFloat(std::string(key), value); }
bool PlayerPrefsEx::HasKey(std::string_view key) { return Store().HasKey(std::string(key)); }
void PlayerPrefsEx::DeleteKey(std::string_view key) { Store().DeleteKey(std::string(key)); }

void PlayerPrefsEx::DeleteAll() {
  engine::SaveFile& store = Store();
  if (store.FileExists()) {
    for (const std::string& key : store.Keys()) store.DeleteKey(key);
    store.DeleteFile();
  }
  engine::SaveFile& prefs = engine::SaveFile::Preferences();
  for (const std::string& key : prefs.Keys()) prefs.DeleteKey(key);
  prefs.DeleteFile();
}

}  // namespace game
