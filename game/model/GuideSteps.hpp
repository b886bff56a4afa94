// The forced tutorial's authored steps: GuideItem records held by GuideCtrl lists on the screens
// they point at. The lists live in the scenes' and dialogs' templates, below the driver; each
// frame they offer their steps to the driver through GuideStepHost, which it installs when it wakes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/world/Renderer.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/staticdata/StaticGuide.hpp"

namespace game {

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

// The live tutorial driver, as the step lists see it; null while there is none.
class GuideStepHost {
 public:
  virtual ~GuideStepHost() = default;
  virtual bool CheckGuide(const std::shared_ptr<GuideItem>& item) = 0;
  virtual void AddGuide(const std::shared_ptr<GuideItem>& item) = 0;
  static GuideStepHost* Get() { return host_; }
  static void Install(GuideStepHost* host) { host_ = host; }
  // Only the installed host clears itself.
  static void Uninstall(GuideStepHost* host) {
    if (host_ == host) host_ = nullptr;
  }

 private:
  static inline GuideStepHost* host_ = nullptr;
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

// The step list's type and its inline step records, for templates.
void RegisterGuideStepTypes();

}  // namespace game
