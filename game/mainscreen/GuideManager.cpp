/*
 * Runs the forced tutorial one step at a time. CheckGuide decides whether a step may run now,
 * AddGuide makes it current, ExecGuid shows its views and hooks its target, and CurGuideFinished
 * tears this down and moves the saved progress on. Gameplay enters through the seam at the end,
 * with triggers that let a waiting step start and finishes that end the one shown. mCurGuide is
 * the shared state: while it is set, CheckGuide and AddGuide refuse other steps, and
 * CurGuideFinished clears it only after the step's end handler has run.
 */
#include "game/mainscreen/GuideManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/world/Camera.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/SceneObjects.hpp"
#include "game/mainscreen/GuideViews.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"

namespace game {

namespace {

bool IsGroupFinished(const UserModel& user, int32_t group) {
  return std::find(user.mFinishedGuideGroupList.begin(), user.mFinishedGuideGroupList.end(), group) !=
         user.mFinishedGuideGroupList.end();
}

// Does not look whether the group is already listed, so each call sends both the record and the
// analytics event.
void MarkGroupFinished(int32_t group) {
  ApiHelper::AddFinishedGuideGroupID(group, nullptr);
  DataAnalyticsManager::OnGuideFinisEvent(group);
}

}  // namespace

// ---- GuideManager ----

void GuideManager::Awake() {
  instance_ = this;
  GuideStepHost::Install(this);
}

void GuideManager::OnDestroy() {
  // A newer driver may have woken before this one is destroyed; its registration must survive.
  if (instance_.get() == this) instance_ = nullptr;
  GuideStepHost::Uninstall(this);
}

void GuideManager::TriggerCommand(GuideCommand com) {
  if (mIsFinishing) {
    mHeldTriggers.push_back(com);
    return;
  }
  // A trigger that arrives while a step is shown is dropped, not queued.
  if (mCurGuide) return;
  // A trigger is an event, not a state: CheckGuide can see it for about 0.1 s, or until AddGuide
  // consumes it, so a step checked later does not start from an old one.
  mGuideTriggerCommand = com;
  // A newer trigger leaves an earlier reset in place: each reset clears whatever is pending.
  mSchedulerResetCommand = StartSchedulerOnce(
      [this] {
        mGuideTriggerCommand = GuideCommand::None;
        mSchedulerResetCommand = -1;
      },
      0.1f);
}

void GuideManager::FinishedCommand(GuideCommand com) {
  // A finish reported from the step's own end handler would finish it twice.
  if (mIsFinishing || !mCurGuide || mCurGuide->mFinishedCommand != com) return;
  CurGuideFinished();
}

// The mask counts by itself, so this also holds when the blocker is up without a current step.
bool GuideManager::IsGuiding() const {
  const engine::GameObject* mask = mOperationMask.get();
  return mCurGuide != nullptr || (mask && mask->activeSelf());
}

void GuideManager::DialogClickEvent() {
  // A dialogue step that waits for a finish command ignores taps; FinishedCommand ends it.
  if (!mCurGuide || mCurGuide->mGuideType != GuideType::Dialogue || mGuideFinishedCommand != GuideCommand::None) return;
  GuideDialogue* box = mDialogueGuideCtrl.get();
  // Close drops this flag at once although the box takes a moment to fade, so a second tap on the
  // fading box does not end another step.
  if (!box || !box->mIsVailed) return;
  if (AudioManager::Instance) AudioManager::Instance->PlayDefaultClickSound();
  CurGuideFinished();
}

// The hand is placed in screen pixels, so the scene point is projected first; without a main
// camera it is used as it is.
void GuideManager::StartClickHandByPos(engine::Vec3 worldPos) {
  engine::Camera* cam = engine::Camera::main();
  if (GuideHand* hand = mGuideHand.get())
    hand->StartClickGuideByPos(cam ? cam->WorldToScreenPoint(worldPos) : worldPos);
}

void GuideManager::EndClickHand() {
  if (GuideHand* hand = mGuideHand.get()) hand->EndGuide();
}

// Of these tests only the chapter skip writes anything. It comes after the stage, unlock, required
// group and trigger tests, so a group is skipped only once all of those are met.
bool GuideManager::CheckGuide(const std::shared_ptr<GuideItem>& item) {
  if (mCurGuide || !item) return false;
  const Static_Guide_t* row = item->mGuideData();
  if (!row) {
    engine::Log::Error("引导数据不存在:组=" + std::to_string(item->mGuideGroupID) +
                       ",索引=" + std::to_string(item->mGuideInx));
    return false;
  }
  UserModel* user = UserModel::Instance();
  // A finished group is still accepted while the saved progress stands inside it, so its remaining
  // steps can play out.
  if (IsGroupFinished(*user, row->ID) && user->mGuideGroupID != row->ID) return false;
  // The required stage must lie behind the player: with RequireStage 3 the step is refused at
  // mChapterID 3 and may run at 4.
  if (row->RequireStage >= user->mChapterID) return false;
  if (!row->OpenMod.empty() && !GameFunction::IsUnlockFunction(row->OpenMod, false)) return false;
  if (row->RequireGuideGroupID > 0 && !IsGroupFinished(*user, row->RequireGuideGroupID)) return false;
  if (item->mTriggerCommand != GuideCommand::None && item->mTriggerCommand != mGuideTriggerCommand) return false;
  // With SkipStageID 5 the step still shows in chapter 5; from chapter 6 the whole group is marked
  // finished instead.
  if (row->SkipStageID > 0 && user->mChapterID > row->SkipStageID) {
    MarkGroupFinished(row->ID);
    return false;
  }
  // Progress (0, 0) means no group is under way, so a group may be entered at index 1 or at a step
  // flagged IsBegin. Otherwise just the saved step fits: progress (4, 3) accepts group 4, index 3.
  if (user->mGuideGroupID == 0 && user->mGuideIndexID == 0) return row->Index == 1 || row->IsBegin;
  if (user->mGuideGroupID == row->ID) return row->Index == user->mGuideIndexID;
  return false;
}

void GuideManager::AddGuide(const std::shared_ptr<GuideItem>& item) {
  if (mCurGuide || !item) return;
  // Set before any delay, so that no other step gets in while this one waits.
  mCurGuide = item;
  mGuideTriggerCommand = GuideCommand::None;
  if (mSchedulerResetCommand != -1) {
    RemoveScheduler(mSchedulerResetCommand);
    mSchedulerResetCommand = -1;
  }
  // CheckGuide refuses a step without a row, but a caller may add one directly; left current, it
  // would block every later step.
  if (!item->mGuideData()) {
    engine::Log::Error("引导数据不存在，跳过引导：" + std::to_string(item->mGuideGroupID) + "," +
                       std::to_string(item->mGuideInx));
    HideViews();
    RemoveAllScheduler();
    mIsMaskTouch = false;
    mCurGuide = nullptr;
    return;
  }
  if (item->mDelayTime > 0) {
    SetActive(mOperationMask, true);
    // The callback shows the step only if it still exists and is still the current one.
    std::weak_ptr<GuideItem> weak = item;
    StartSchedulerOnce(
        [this, weak] {
          SetActive(mOperationMask, false);
          if (auto step = weak.lock(); step && step == mCurGuide) ExecGuid(step);
        },
        item->mDelayTime);
  } else {
    ExecGuid(item);
  }
}

// Switches on the cut-out of the given shape and the other one off. Any shape but Rect returns the
// circle, and the result is null when that view is not set.
GuidanceCut* GuideManager::MaskFor(GuideShape shape) {
  GuidanceCut* rect = mRectCtrl.get();
  GuidanceCut* circle = mCircleCtrl.get();
  if (rect) rect->gameObject()->SetActive(shape == GuideShape::Rect);
  if (circle) circle->gameObject()->SetActive(shape == GuideShape::Circle);
  return shape == GuideShape::Rect ? rect : circle;
}

void GuideManager::ExecGuid(const std::shared_ptr<GuideItem>& item) {
  const Static_Guide_t* row = item->mGuideData();
  if (!row) return;
  SetActive(mOperationMask, false);
  if (GuideUnforceNode* soft = mGuideUnforceNode.get()) soft->StopGuide();
  if (item->mOnGuideStart) item->mOnGuideStart();
  if (mCurGuide != item) return;  // the start handler finished it already
  // Kept for DialogClickEvent, which reads it to tell whether a tap may end the step.
  mGuideFinishedCommand = item->mFinishedCommand;

  if (item->mMaskTouchDelayTime > 0) {
    SetActive(mDelayOperationMask, true);
    // While this is set, ClickEvent ignores clicks and EventTriggerListener passes nothing to the
    // objects beneath.
    mIsMaskTouch = true;
    StartSchedulerOnce(
        [this] {
          mIsMaskTouch = false;
          SetActive(mDelayOperationMask, false);
        },
        item->mMaskTouchDelayTime);
  } else {
    mIsMaskTouch = false;
  }

  float h = 0;
  if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) h = rt->rect().height;
  engine::Vec2 tipPos{0, 0};
  // On a root 1920 high, Top gives y 576 and Bottom gives -576; other positions stay at 0.
  if (item->mGuideTipsPosition == GuidePosition::Top) tipPos = {0, 0.3f * h};
  if (item->mGuideTipsPosition == GuidePosition::Bottom) tipPos = {0, -0.3f * h};
  if (TipCtrl* tip = mTipCtrl.get()) tip->Init(row->Tip, tipPos);

  engine::Image* target = item->mClickImage.get();
  switch (item->mGuideType) {
    case GuideType::Dialogue:
      if (GuideDialogue* box = mDialogueGuideCtrl.get()) box->Init(row->Tip, tipPos, item->mIsMaskBlack);
      break;
    case GuideType::Draw: {
      if (GuidanceCut* mask = MaskFor(item->mGuideShape)) mask->Init(target, item->mGuideShape, item->mIsMaskBlack);
      if (GuideHand* hand = mGuideHand.get()) hand->StartDrawGuide(*item);
      // GetListener also activates the target, so a hidden one appears here. The fixed key lets
      // UnhookTarget remove this handler alone.
      if (target)
        EventTriggerListener::GetListener(target->gameObject())
            ->onEndDrag.Add(kEndDragKey, [this](engine::GameObject* go, engine::PointerEventData& d) { EndDragEvent(go, d); });
      break;
    }
    case GuideType::Click: {
      // Called just to switch the shapes. The mask's Init waits until the temporary area has been
      // placed, because it measures the target's corners.
      MaskFor(item->mGuideShape);
      engine::SpriteRenderer* sprite = item->mSceneFixSpriteRenderer.get();
      if (item->mIsTempArea && target && sprite) {
        // Lay the temporary hit area over the scene sprite it stands for.
        engine::Camera* cam = engine::Camera::main();
        engine::Vec3 world = sprite->transform()->position();
        engine::Vec3 screen = cam ? cam->WorldToScreenPoint(world) : world;
        auto* rt = target->rectTransform();
        if (auto* parent = dynamic_cast<engine::RectTransform*>(rt->parent())) {
          engine::Vec2 local;
          engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y}, local);
          rt->SetAnchoredPosition(local);
        }
        engine::Canvas* canvas = target->canvas();
        // Canvas height over reference height: 2400 over 1920 gives 1.25, and a sprite 2 by 1
        // world units then gets an area of 250 by 125.
        float scale = 1;
        if (canvas) {
          auto* crt = dynamic_cast<engine::RectTransform*>(canvas->transform());
          auto* scaler = canvas->gameObject()->GetComponent<engine::CanvasScaler>();
          if (crt && scaler && scaler->referenceResolution().y > 0)
            scale = crt->rect().height / scaler->referenceResolution().y;
        }
        engine::Rect b = sprite->bounds();
        rt->SetSizeDelta({b.width * 100 * scale, b.height * 100 * scale});
      }
      // Without a hand the backdrop is darkened as well, so that the hole still marks the target.
      bool dark = item->mIsMaskBlack || !item->mIsShowHand;
      if (GuidanceCut* mask = item->mGuideShape == GuideShape::Rect ? mRectCtrl.get() : mCircleCtrl.get())
        mask->Init(target, item->mGuideShape, dark);
      if (GuideHand* hand = mGuideHand.get()) hand->StartClickGuide(*item);
      // A step with a finish command gets no click hook here; it waits for FinishedCommand.
      if (item->mFinishedCommand == GuideCommand::None) {
        auto onClick = [this](engine::GameObject* go, engine::PointerEventData& d) { ClickEvent(go, d); };
        if (item->mClickGuideContineType == GuideContinueType::ClickMask) {
          if (target) {
            if (item->mIsTempArea) target->gameObject()->SetActive(true);
            EventTriggerListener* l = EventTriggerListener::GetListener(target->gameObject());
            l->onClick.Add(kClickKey, onClick);
            l->enablePass = item->mEnablePass;
          }
        } else if (engine::GameObject* all = mOperationMask.get()) {
          // Here a click anywhere will do: the full-screen mask, hidden at the top of this method,
          // comes back as the catcher.
          all->SetActive(true);
          EventTriggerListener::GetListener(all)->onClick.Add(kClickKey, onClick);
        }
      }
      break;
    }
    // Apart from the tip nothing is shown or hooked; the end must come from FinishedCommand or a
    // direct CurGuideFinished.
    case GuideType::Custom:
      break;
  }

  if (row->SkipGuideGroupID > 0) MarkGroupFinished(row->SkipGuideGroupID);

  GameSettings* settings = GameSettings::Instance();
  // A display aid: paints the temporary area opaque black so that its place and size can be seen.
  if (settings && settings->GAME_GUIDE_SHOW_TEMPAREA && item->mIsTempArea && target) {
    target->gameObject()->SetActive(true);
    target->color = engine::Color{0, 0, 0, 1};
  }
}

void GuideManager::HideViews() {
  SetActive(mOperationMask, false);
  // A step finished during its touch delay loses the delay's end with the other callbacks;
  // the delay mask goes with it so the screen is not blocked for good.
  SetActive(mDelayOperationMask, false);
  if (GuidanceCut* c = mCircleCtrl.get()) c->gameObject()->SetActive(false);
  if (GuidanceCut* r = mRectCtrl.get()) r->gameObject()->SetActive(false);
  // The tip and the dialogue box fade out, so they may still be active when the next step calls
  // their Init, which stops the fade.
  if (TipCtrl* tip = mTipCtrl.get()) tip->Close();
  if (GuideDialogue* box = mDialogueGuideCtrl.get()) box->Close();
  if (GuideHand* hand = mGuideHand.get()) hand->EndGuide();
}

void GuideManager::UnhookTarget(engine::GameObject* go) {
  if (!go) return;
  if (auto* l = go->GetComponent<EventTriggerListener>()) {
    // Removed right away, since the listener itself lives until the end of the frame and could
    // still call the driver.
    l->onEndDrag.Remove(kEndDragKey);
    l->onClick.Remove(kClickKey);
    // Destroyed at the end of the frame, so the pass-through of this same click still happens.
    engine::Destroy(l);
  }
}

void GuideManager::CurGuideFinished() {
  HideViews();
  // Also drops the pending delay, touch-delay and trigger-reset callbacks, so the fields they
  // would have reset are set by hand below.
  RemoveAllScheduler();
  mSchedulerResetCommand = -1;
  mIsMaskTouch = false;
  std::shared_ptr<GuideItem> step = mCurGuide;
  if (!step) return;
  mIsFinishing = true;
  if (engine::Image* target = step->mClickImage.get()) {
    UnhookTarget(target->gameObject());
    if (step->mIsTempArea) target->gameObject()->SetActive(false);
  }
  // The ClickAll catcher carries the hook too.
  UnhookTarget(mOperationMask.get());
  if (const Static_Guide_t* row = step->mGuideData()) {
    // After the group's last step progress returns to (0, 0), which lets another group begin.
    // Otherwise it moves one index on: finishing (4, 2) stores (4, 3).
    if (StaticDataInterface::Guide.IsFinishGuide(row->ID, row->Index)) {
      MarkGroupFinished(row->ID);
      ApiHelper::RefreshGuide(0, 0, nullptr);
    } else {
      ApiHelper::RefreshGuide(row->ID, row->Index + 1, nullptr);
    }
    if (row->SkipGuideGroupID > 0) MarkGroupFinished(row->SkipGuideGroupID);
    // Progress has been sent on but the step is still current: a finish reported from this handler
    // is ignored, and a trigger is held until the end of this method.
    if (step->mOnGuideEnd) step->mOnGuideEnd();
    DataAnalyticsManager::OnGuideEvent(row->ID, row->Index, row->Remark);
  } else if (step->mOnGuideEnd) {
    step->mOnGuideEnd();
  }
  mCurGuide = nullptr;
  mIsFinishing = false;
  // Triggers the end handler offered go out now that the step is cleared.
  auto held = std::move(mHeldTriggers);
  // A moved-from vector has no promised content; anything left in it would be sent again after the
  // next step.
  mHeldTriggers.clear();
  // The pending trigger is a single value, so of several held ones the last is what CheckGuide
  // sees.
  for (GuideCommand com : held) TriggerCommand(com);
}

void GuideManager::ClickEvent(engine::GameObject* go, engine::PointerEventData&) {
  // The hook stays in place, so the first click after the touch delay counts.
  if (mIsMaskTouch) return;
  UnhookTarget(go);
  CurGuideFinished();
  if (AudioManager::Instance) AudioManager::Instance->PlayDefaultClickSound();
}

void GuideManager::EndDragEvent(engine::GameObject*, engine::PointerEventData& d) {
  if (!mCurGuide || mCurGuide->mGuideType != GuideType::Draw) return;
  if (mCurGuide->mIsNotCheckDrawLen) {
    CurGuideFinished();
    return;
  }
  engine::GameObject* start = mCurGuide->mDrawStart.get();
  engine::GameObject* end = mCurGuide->mDrawEnd.get();
  if (!start || !end) return;
  engine::Vec3 s = start->transform()->position(), e = end->transform()->position();
  engine::Vec2 p{e.x - s.x, e.y - s.y};
  if (engine::Canvas* canvas = end->GetComponentInParent<engine::Canvas>())
    if (auto* crt = dynamic_cast<engine::RectTransform*>(canvas->transform())) {
      engine::Vec2 size = crt->size();
      // On a canvas 1080 wide and 2400 high the factor is 1.25, so a path of 400 is compared as
      // 500.
      if (std::fabs(size.x - 1080.f) < 1e-3f) p = p * (size.y / 1920.f);
    }
  engine::Vec2 drag = d.position - d.pressPosition;
  // Compares direction and length, not where the drag began. For a path (0, 600), a drag of (50,
  // 500) is about 112 off and ends the step; one of (0, 300) is 300 off and the step goes on.
  float dist = (p - drag).Length();
  engine::Log::Info("引导拖动距离:" + std::to_string(dist));
  if (dist < 200) CurGuideFinished();
}

bool GuideManager::CheckUnforceGuide(const UnforceGuideItem&) const { return true; }

void GuideManager::AddUnforceGuide(const std::shared_ptr<UnforceGuideItem>& item) {
  if (GuideUnforceNode* node = mGuideUnforceNode.get()) node->Init(item);
}

// ---- the model's seam ----

namespace {

// Looks the driver up on each call instead of holding it, so it can be installed before a driver
// exists and keeps working when one replaces another.
class GuideManagerSeam : public GuideSeam {
 public:
  bool HasCurrentStep() override {
    GuideManager* m = GuideManager::Instance();
    return m && m->mCurGuide;
  }
  bool IsGuiding() override {
    GuideManager* m = GuideManager::Instance();
    return m && m->IsGuiding();
  }
  void FinishedCommand(GuideCommand com) override {
    if (GuideManager* m = GuideManager::Instance()) m->FinishedCommand(com);
  }
  void TriggerCommand(GuideCommand com) override {
    if (GuideManager* m = GuideManager::Instance()) m->TriggerCommand(com);
  }
};

}  // namespace

void InstallGuideSeam() { GuideSeam::Install(std::make_shared<GuideManagerSeam>()); }

}  // namespace game
