// The forced tutorial: authored steps (GuideItem) held by GuideCtrl lists on the screens they
// point at, and the one driver (GuideManager) that accepts, shows and finishes them one at a
// time. Gameplay talks to it through GuideCommand values behind the model's GuideSeam.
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

enum class GuideType : int32_t { Click = 0, Draw = 1, Dialogue = 2, Custom = 3 };
enum class GuideShape : int32_t { Circle = 0, Rect = 1 };
enum class GuidePosition : int32_t { Top = 0, Center = 1, Bottom = 2 };
enum class GuideContinueType : int32_t { ClickMask = 0, ClickAll = 1 };

// One tutorial step as authored on its screen.
struct GuideItem {
  std::string mGuideID;
  // As authored; only log lines read them (the Guide row is the truth).
  int32_t mGuideGroupID = 0;
  int32_t mGuideInx = 0;
  GuideCommand mTriggerCommand = GuideCommand::None;
  GuideCommand mFinishedCommand = GuideCommand::None;
  float mDelayTime = 0;
  float mMaskTouchDelayTime = 0;
  GuideType mGuideType = GuideType::Click;
  GuideShape mGuideShape = GuideShape::Circle;
  GuidePosition mGuideTipsPosition = GuidePosition::Center;
  engine::Ref<engine::Image> mClickImage;
  bool mIsTempArea = false;
  engine::Ref<engine::SpriteRenderer> mSceneFixSpriteRenderer;
  bool mEnablePass = false;
  bool mIsMaskBlack = false;
  GuideContinueType mClickGuideContineType = GuideContinueType::ClickMask;
  bool mIsShowHand = true;
  int32_t mHandAngle = 0;
  bool mIsNotCheckDrawLen = false;
  engine::Ref<engine::GameObject> mDrawStart;
  engine::Ref<engine::GameObject> mDrawEnd;
  // Bound by the hosting screen (the breeding ground passes the step's GuideID to its handlers).
  std::function<void()> mOnGuideStart;
  std::function<void()> mOnGuideEnd;

  // The step's Guide row; looked up on each use so a reloaded table never leaves it dangling.
  const Static_Guide_t* mGuideData() const;
};

// A screen's list of steps, checked every frame while the screen lives.
class GuideCtrl : public CustomBehaviour {
 public:
  std::vector<std::shared_ptr<GuideItem>> mGuideList;
  void Update() override;
  void CheckGuide(const std::shared_ptr<GuideItem>& item);

 private:
  std::vector<std::shared_ptr<GuideItem>> mCheckList;
};

class GuideManager : public CustomBehaviour {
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

  bool CheckGuide(const std::shared_ptr<GuideItem>& item);
  void AddGuide(const std::shared_ptr<GuideItem>& item);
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
