// The dialog layer's mask and loading overlay as the scene switch and the loader reach them.
// The core cannot include the dialog layer, so that layer installs these at start-up; until
// then each is a no-op. The current scene name lives with the run state, which installs its
// own pair; until then a plain text here holds it.
#pragma once
#include <functional>
#include <string>

namespace game {

struct SceneTransitionHooks {
  // Opaque mask over the whole screen, at once.
  static inline std::function<void()> showMask;
  // Opens the mask over Constant::MaskTime, then calls back (the callback may be empty).
  static inline std::function<void(std::function<void()>)> maskOut;
  // The input-blocking overlay; its spinner appears after `delay` seconds.
  static inline std::function<void(float)> addLoading;
  static inline std::function<void()> removeLoading;
  static inline std::function<void(const std::string&)> setCurScene;
  static inline std::function<std::string()> getCurScene;

  static void ShowMask() {
    if (showMask) showMask();
  }
  static void MaskOut(std::function<void()> callBack) {
    if (maskOut) maskOut(std::move(callBack));
    else if (callBack) callBack();
  }
  static void AddLoading(float delay) {
    if (addLoading) addLoading(delay);
  }
  static void RemoveLoading() {
    if (removeLoading) removeLoading();
  }
  static void SetCurScene(const std::string& name) {
    if (setCurScene) setCurScene(name);
    else curSceneFallback() = name;
  }
  static std::string GetCurScene() { return getCurScene ? getCurScene() : curSceneFallback(); }
  // Back to no hooks at all.
  static void Reset() {
    showMask = nullptr;
    maskOut = nullptr;
    addLoading = nullptr;
    removeLoading = nullptr;
    setCurScene = nullptr;
    getCurScene = nullptr;
    curSceneFallback().clear();
  }

 private:
  static std::string& curSceneFallback() {
    static std::string name;
    return name;
  }
};

}  // namespace game
