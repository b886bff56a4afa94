// The dialog layer: opens dialogs by template path with a parameter map, one creation at a time
// in request order; keeps the open ones under their path; hides the dialogs below a full-screen
// one and shows them again when it closes; announces every change on COMMON_DIALOG_CHANGED.
// Also the facade for tips, the confirm popup and the loading overlay.
//
// The game calls the static entry points; they act on the layer published in Instance.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/routine/Routine.hpp"
#include "game/core/ParamMap.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

class DialogManager : public engine::Behaviour {
 public:
  using Callback = std::function<void(bool)>;

  // The layer's own object; every dialog is a child of it, later children draw above.
  engine::Ref<engine::GameObject> dialogNode;
  // The registry, in the order the dialogs were created.
  std::vector<std::pair<std::string, engine::Ref<BaseDialog>>> createdDialogs;
  // Paths requested and not yet created or cancelled, in request order; never twice.
  std::vector<std::string> mCreatingDialog;

  static inline DialogManager* Instance = nullptr;

  // Requests a dialog; callback(true) once this request created it, false otherwise.
  static void CreateDialog(const std::string& dialogRes, std::shared_ptr<ParamMap> parameters,
                           std::function<void(bool)> completeCallback);
  // A dialog whose template this build does not ship yet answers with a tip rather than nothing.
  static void CreateDialogOrTip(std::string_view dialogRes, std::shared_ptr<ParamMap> parameters = nullptr,
                                std::function<void(bool)> completeCallback = nullptr);
  static bool DestroyDialog(BaseDialog* dialog);
  // Destroys the open dialog of the path or cancels its pending creation; false when neither.
  static bool DestroyDialog(const std::string& dialogRes);
  // Every open dialog whose path is not listed; pending creations go on.
  static void DestroyAllDialog(const std::vector<std::string>* except = nullptr);
  static void DestroyAllDialog(const std::vector<std::string>& except) { DestroyAllDialog(&except); }
  static void ShowAllDialog();
  static void HideAllDialog();
  // Only while the path is both pending and registered (from its own creation's callbacks).
  static void SetParent(const std::string& dialogRes, int index, engine::Transform* parent);
  static void SetParentLast(const std::string& dialogRes);
  static bool IsDialogExist();
  static bool IsDialogExist(const std::string& dialogRes);
  // Any registered full-screen dialog, shown or hidden.
  static bool IsExistFullSceenDialog();
  // Any registered full-screen dialog whose object is itself active.
  static bool IsExitFullScreenDialog();

  static void AddLoadingCricle(float delay);
  static void RemoveLoadingCricle();
  // A rising tip with the text's translation.
  static void AddTipDialog(const std::string& content);
  // The single centred tip, text as given.
  static void ShowTip(const std::string& content);
  // The one confirm popup: a new one replaces the one shown.
  static void AddPopDialog(const std::string& content, std::function<void()> cbOK, std::function<void()> cbCancel);

  // The open dialog of a path (null when none).
  BaseDialog* FindDialog(const std::string& dialogRes) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine CreateRoutine(std::string path, std::shared_ptr<ParamMap> parameters, Callback callback);
  bool IsPending(const std::string& path) const;
  bool IsRegistered(const std::string& path) const;
  void RemovePending(const std::string& path);
  void Prune();
  bool Destroy(BaseDialog* dialog);
  // The end of a creation once the template load has ended (tpl null when it failed).
  void Finish(const std::string& path, const std::shared_ptr<engine::Template>& tpl,
              const std::shared_ptr<ParamMap>& parameters, const Callback& callback);
};

// Routes the core's popup requests, the scene switch's mask and overlay and the click sound here; start-up calls it once.
void InstallCoreDialogHooks();

}  // namespace game
