// Small device services. On this desktop build the phone plugin's calls go to the engine's
// clipboard and URL opener.
#pragma once
#include <string>

namespace game {

class PlatformHelper {
 public:
  // The QQ messenger's open-SDK URL scheme and the host of its group-join page (settings).
  static inline std::string QQUrlScheme = "mqqopensdkapi";
  static inline std::string QQJoinHost = "qm.qq.com";

  // True when the safe area is not as tall as the screen.
  static bool IsNotch();
  static void CopyText(const std::string& text);
  static void GotoOtherApp(const std::string& url);
  // The group number is not part of the link.
  static void AddQQClub(const std::string& qqNum, const std::string& qqkey);
  static std::string QQClubLink(const std::string& qqkey);
  static void GotoAppPermissionSettings();
  // Deletes downloaded ".apk" files below the game's data folder.
  static void ClearAdCache();
  static void InAppRating();
  static void OnAfterGameInited() {}
};

}  // namespace game
