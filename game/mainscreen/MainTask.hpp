// The main task: the HUD strip (description, progress, completed mark and an idle pointing-hand
// hint) and the task dialog (rewards, progress, go or receive).
#pragma once
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/staticdata/StaticTask.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The strip's, the task dialog's and the achievement dialog's template types.
void RegisterMainTaskTypes();

// The strip's template, placed on the HUD by the main scene.
inline constexpr std::string_view kMainQuestStripPath = "Dialog/MainQuest/MainQuest" MANTIS_TEMPLATE_EXTENSION;
// Instantiates the strip under the HUD; null when its template does not load.
engine::GameObject* AddMainQuestStrip(engine::Transform* hud);

// "{0}/{1}" of the progress shown (capped at the goal) and the bar's share of its full width;
// a zero goal reads as a full bar.
struct TaskProgress {
  int64_t shown = 0;
  int64_t needed = 0;
  float fill = 1.f;
};
TaskProgress MainTaskProgress(int64_t times, int64_t completeNumber);

class MainQuest : public BaseDialog, public IMessageHandler {
 public:
  engine::Ref<engine::Text> _QuestDes;
  engine::Ref<engine::Text> _QuestNum;
  engine::Ref<engine::RectTransform> _Progress;
  engine::Ref<engine::GameObject> _Complete;
  // The hint's object; its animator (state "ClickLoop") is added when the strip starts.
  engine::Ref<engine::GameObject> mGuideObj;
  engine::Ref<engine::Animator> mGuideAnimator;
  bool mIsContainTask = false;
  float _ProgressX = 0;
  float maxTimeOffset = 3;
  float lasterTime = 0;
  float nowTime = 0;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  void Init();
  void ButtonClick();
  void CheckIsLongTimeNoOperation();
  // One frame of the idle check.
  void CheckIdle();

 private:
  void ShowHint();
  void HideHint();
  bool mHintShown = false;
};

class MainQuestDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::MainQuestDialog;

  engine::Ref<engine::Text> _QuestDes;
  engine::Ref<engine::Text> _QuestProgress;
  engine::Ref<engine::RectTransform> _Progress;
  engine::Ref<engine::GameObject> _ReceiveButton;
  engine::Ref<engine::GameObject> _GoButton;
  engine::Ref<engine::GameObject> _PropPrefab;
  engine::Ref<engine::Transform> _PrfabParent;
  // The developer's completion button, shown only with the GM tools on.
  engine::Ref<engine::GameObject> mGMButton;
  const Static_Task_t* _Task = nullptr;
  std::vector<engine::Ref<engine::GameObject>> _PropList;
  // The bar's full width, taken once when the dialog starts.
  float mProgressWidth = 0;

  void Start() override;
  void Init();
  void ButtonClick(const std::string& parment);
  void GMButtonClick();
};

}  // namespace game
