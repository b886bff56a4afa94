// The forced tutorial's driver (GuideManager): accepts, shows and finishes the authored steps
// (GuideItem, game/model/GuideSteps.hpp) one at a time. Gameplay talks to it through GuideCommand values behind the model's GuideSeam.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/world/Renderer.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/model/GuideSteps.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/staticdata/StaticGuide.hpp"

namespace game {

class GuidanceCut;
class TipCtrl;
class GuideDialogue;
class GuideHand;
class GuideUnforceNode;
class UnforceGuideItem;
class EventTriggerListener;

class GuideManager : public CustomBehaviour, public GuideStepHost {
 public:
  // The live driver, or null.
  static GuideManager* Instance() { return instance_.get(); }

  engine::Ref<GuidanceCut> mCircleCtrl;
  engine::Ref<GuidanceCut> mRectCtrl;
  engine::Ref<TipCtrl> mTipCtrl;
  engine::Ref<GuideDialogue> mDialogueGuideCtrl;
  engine::Ref<GuideHand> mGuideHand;
  // Full-screen blocker during a step's delay; the click catcher of ClickAll steps.
  engine::Ref<engine::GameObject> mOperationMask;
  // Full-screen blocker during a shown step's touch delay.
  engine::Ref<engine::GameObject> mDelayOperationMask;
  engine::Ref<GuideUnforceNode> mGuideUnforceNode;

  // Null while no tutorial step runs.
  std::shared_ptr<GuideItem> mCurGuide;
  GuideCommand mGuideFinishedCommand = GuideCommand::None;
  GuideCommand mGuideTriggerCommand = GuideCommand::None;
  bool mIsMaskTouch = false;
  int64_t mSchedulerResetCommand = -1;

  void Awake() override;
  void OnDestroy() override;

  void TriggerCommand(GuideCommand com);
  void FinishedCommand(GuideCommand com);
  bool IsGuiding() const;
  std::shared_ptr<GuideItem> GetCurGuideItem() const { return mCurGuide; }
  void DialogClickEvent();
  void StartClickHandByPos(engine::Vec3 worldPos);
  void EndClickHand();

  bool CheckGuide(const std::shared_ptr<GuideItem>& item) override;
  void AddGuide(const std::shared_ptr<GuideItem>& item) override;
  void ExecGuid(const std::shared_ptr<GuideItem>& item);
  void CurGuideFinished();
  void ClickEvent(engine::GameObject* go, engine::PointerEventData& eventData);
  void EndDragEvent(engine::GameObject* go, engine::PointerEventData& eventData);

  // The soft guide.
  bool CheckUnforceGuide(const UnforceGuideItem& item) const;
  void AddUnforceGuide(const std::shared_ptr<UnforceGuideItem>& item);

  // Keys under which the driver's handlers sit in a target's delegates.
  static constexpr const char* kClickKey = "GuideManager.ClickEvent";
  static constexpr const char* kEndDragKey = "GuideManager.EndDragEvent";

 private:
  GuidanceCut* MaskFor(GuideShape shape);
  void HideViews();
  void UnhookTarget(engine::GameObject* go);

  static inline engine::Ref<GuideManager> instance_;
  // Set while a step finishes: its end handler may offer the trigger of the next step, which
  // would be dropped because the step is still current; such triggers wait here until it is cleared.
  bool mIsFinishing = false;
  std::vector<GuideCommand> mHeldTriggers;
};

// Serves the model's tutorial seam from the live driver; nothing happens while there is none.
void InstallGuideSeam();

}  // namespace game
