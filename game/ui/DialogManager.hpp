// The dialog layer's entry points as the core and the player model call them. For now it only
// records and logs what it is asked: no dialog, tip, popup or overlay is drawn yet.
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "game/core/ParamMap.hpp"

namespace game {

class DialogManager {
 public:
  // Calls back false: an empty path logs "无效的界面：", any other is not created yet.
  static void CreateDialog(const std::string& dialogRes, std::shared_ptr<ParamMap> parameters,
                           std::function<void(bool)> completeCallback);
  static bool DestroyDialog(const std::string& dialogRes);
  static bool IsDialogExist();
  static bool IsDialogExist(const std::string& dialogRes);
  static void AddTipDialog(const std::string& content);
  // The one popup: a new one replaces the one shown.
  static void AddPopDialog(const std::string& content, std::function<void()> cbOK, std::function<void()> cbCancel);
  static void AddLoadingCricle(float delay);
  static void RemoveLoadingCricle();
};

// Routes the core's popup requests here; start-up calls it once.
void InstallCoreDialogHooks();

}  // namespace game
