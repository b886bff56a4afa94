/*
 * Hands small device requests to the engine's clipboard, URL opener and screen measurements, and
 * keeps no state between calls. The group link is built in one step and opened in another, so it
 * can be had without leaving the game. The permission and rating requests only write a log line.
 */
#include "game/platform/PlatformHelper.hpp"

#include <filesystem>

#include "engine/core/Application.hpp"
#include "engine/core/Clipboard.hpp"
#include "game/core/FileHelper.hpp"
#include "game/core/Log.hpp"

namespace game {

bool PlatformHelper::IsNotch() {
  return engine::Screen::safeArea().height != static_cast<float>(engine::Screen::height());
}

void PlatformHelper::CopyText(const std::string& text) { engine::Clipboard::SetText(text); }

void PlatformHelper::GotoOtherApp(const std::string& url) { engine::Application::OpenURL(url); }

std::string PlatformHelper::QQClubLink(const std::string& qqkey) {
  // The inner address is the value of the url parameter, so its separators are percent-encoded:
  // %3A%2F%2F stands for ://, %3F for ?, %3D for = and %26 for &. The key is appended unchanged.
  return QQUrlScheme + "://bizAgent/qm/qr?url=http%3A%2F%2F" + QQJoinHost +
         "%2Fcgi-bin%2Fqm%2Fqr%3Ffrom%3Dapp%26p%3Dandroid%26jump_from%3Dwebapi%26k%3D" + qqkey;
}

void PlatformHelper::AddQQClub(const std::string&, const std::string& qqkey) { GotoOtherApp(QQClubLink(qqkey)); }

void PlatformHelper::GotoAppPermissionSettings() {
  Log::Debug("GotoAppPermissionSettings: " + engine::Application::identifier());
}

void PlatformHelper::ClearAdCache() {
  // The desktop has no per-application temporary folder (the system's is shared), so only the
  // game's own data folder, which holds its cache, is swept.
  const std::string data = engine::Application::persistentDataPath();
  if (!data.empty() && std::filesystem::is_directory(data)) FileHelper::DeleteFile(data, ".apk");
}

void PlatformHelper::InAppRating() { Log::Warning("应用内评分：未实现"); }

}  // namespace game
