// The start-up loading screen: progress bar with percentage, version text, a tip line, the
// enter button that replaces the bar when start-up is done, and the age-rating and feedback buttons.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ProgressBarComponent;

class LoadingComponent : public engine::Component {
 public:
  engine::Ref<ProgressBarComponent> mProgress;
  engine::Ref<engine::Text> mTipText;
  engine::Ref<engine::Text> mVersionText;
  engine::Ref<engine::GameObject> mRootNode;
  static inline LoadingComponent* Instance = nullptr;
  engine::Ref<engine::Button> mEntryButton;
  std::function<void()> mClickEvent;
  engine::Ref<engine::GameObject> mRootTW;
  engine::Ref<engine::GameObject> mRootEN;
  engine::Ref<engine::Button> mEntryButton_en;
  float mCurProgress = 0;


  void Show(bool showLoading);
  void Hide();
  void PreInit() {}
  void Init();
  void SetTip(const std::string& text);
  void ShowProgress(bool isShow);
  void HideProgress() { ShowProgress(false); }
  // Clamped to [0, 1].
  void SetProgress(float progress);
  void AddProgress(float addProgress) { SetProgress(mCurProgress + addProgress); }
  void LoadFinish(std::function<void()> callBack);
  // Bound to the screen's buttons: "enterGame", "ageTip", "questionTip".
  void ButtonClickEvent(const std::string& parameter);

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace game
