/*
 * Shows the current main task in two places, a HUD strip and a dialog, both reading the same user
 * state through CurrentMainTask and MainTaskProgress. Each takes its bar's full width in Start,
 * before its first Init scales the bar, and Init can then be repeated whenever the task changes.
 * The strip also checks for idleness every frame and shows a pulsing hand once the player has been
 * inactive long enough. The dialog lists rewards and either jumps to the task or collects its
 * reward. RegisterMainTaskTypes exposes both classes to templates by name.
 */
#include "game/mainscreen/MainTask.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Shortcuts.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Animator.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/SceneObjects.hpp"
#include "game/mainscreen/Achievement.hpp"
#include "game/mainscreen/MainScreenHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

namespace {

// Returns null when there is no user, no current task ID or no table row for it. A non-null result
// therefore proves that the user model exists, and both Init methods dereference it on that basis.
const Static_Task_t* CurrentMainTask() {
  const UserModel* user = UserModel::Instance();
  if (!user || !user->mMainTaskID) return nullptr;
  return StaticDataInterface::Task.GetTask(*user->mMainTaskID);
}

using mainscreen::SetWidth;

// The hint's only state; the stand-in animator moves nothing, so the hand also bobs by a tween.
std::shared_ptr<engine::AnimatorController> HintController() {
  // Parsed on the first call and then shared by every strip that needs it.
  static const auto controller = engine::AnimatorController::Parse(
      R"({"defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
                                             {"name": "ClickLoop", "length": 0.8, "loop": true}]})");
  return controller;
}

}  // namespace

// Progress of 2 towards a goal of 5 gives "2/5" and a fill of 0.4, while 7 towards 5 is capped to
// "5/5" and a full bar. The clamp also keeps negative progress from giving the bar a negative
// width.
TaskProgress MainTaskProgress(int64_t times, int64_t completeNumber) {
  TaskProgress p;
  p.needed = completeNumber;
  p.shown = std::min(times, completeNumber);
  // A goal of zero (or less) has nothing left to do: a full bar rather than a division by zero.
  p.fill = completeNumber > 0 ? std::clamp(float(p.shown) / float(completeNumber), 0.f, 1.f) : 1.f;
  return p;
}

engine::GameObject* AddMainQuestStrip(engine::Transform* hud) {
  auto tpl = engine::AssetCatalogue::Instance().Load<engine::Template>(std::string(kMainQuestStripPath));
  if (!tpl) {
    engine::Log::Error("MainQuest: the strip's template did not load");
    return nullptr;
  }
  return tpl->Instantiate(hud);
}

// ---- the strip ----

void MainQuest::Start() {
  // Must happen before Init, which narrows the bar. A width read afterwards would already be
  // scaled and could not serve as the full length.
  if (engine::RectTransform* bar = _Progress.get()) _ProgressX = bar->sizeDelta().x;
  // An animator or controller that already exists is kept, and the built-in one only fills a gap.
  // The hand stays hidden until the idle check shows it.
  if (engine::GameObject* hand = mGuideObj.get()) {
    if (!mGuideAnimator) {
      auto* animator = hand->GetComponent<engine::Animator>();
      if (!animator) animator = hand->AddComponent<engine::Animator>();
      if (!animator->controller()) animator->SetController(HintController());
      mGuideAnimator = animator;
    }
    hand->SetActive(false);
  }
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK, this);
  Init();
  CheckIsLongTimeNoOperation();
}

void MainQuest::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void MainQuest::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_REFRESH_MAIN_TASK) Init();
}

// Runs at start and on every main-task message. With no task left the strip hides itself, and
// clearing mIsContainTask also stops the idle hint.
void MainQuest::Init() {
  const Static_Task_t* task = CurrentMainTask();
  if (!task) {
    mIsContainTask = false;
    gameObject()->SetActive(false);
    return;
  }
  mIsContainTask = true;
  const UserModel& user = *UserModel::Instance();
  if (engine::Text* des = _QuestDes.get()) des->text = StaticDataInterface::Task.GetDiscription(task->ID);
  const TaskProgress p = MainTaskProgress(user.mMainTaskTimes, task->CompleteNumber);
  if (engine::Text* num = _QuestNum.get()) num->text = std::to_string(p.shown) + "/" + std::to_string(p.needed);
  // Scaled from the stored full width and not from the current one, so repeated refreshes do not
  // shrink the bar further. A 200-wide bar at 0.4 is 80 wide each time.
  SetWidth(_Progress.get(), _ProgressX * p.fill);
  SetActive(_Complete.get(), user.mMainTaskStatus == TaskStatus::Completed);
}

void MainQuest::ButtonClick() { DialogManager::CreateDialogOrTip(Constant::MainQuestDialog); }

void MainQuest::CheckIsLongTimeNoOperation() {
  // Starting the clock at the current time means the player gets the full idle period before the
  // first hint.
  lasterTime = float(engine::Time::time());
  StartScheduler([this] { CheckIdle(); }, 0.f, -1);
}

void MainQuest::CheckIdle() {
  nowTime = float(engine::Time::time());
  // No keyboard on this engine: a held touch or mouse button counts as input.
  if (engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0)) {
    // After this reset the elapsed time is 0, so the idle test at the end cannot bring the hint
    // back in the same frame.
    lasterTime = nowTime;
    HideHint();
  }
  // The hint never stands beside a tutorial step or over a dialog: one shown before either
  // began goes when it begins, not at the next touch.
  if (GuideSeam::Get().IsGuiding() || DialogManager::IsDialogExist()) {
    // Only the hand is hidden here; the idle clock keeps running. If a dialog closes without any
    // touch, the hint can therefore appear on the very next check.
    HideHint();
    return;
  }
  // The comparison is strict. With the default of 3 and the last touch at 10 s, nothing shows at
  // 13.0 s but the hint does at 13.1 s.
  if (std::abs(nowTime - lasterTime) > maxTimeOffset && UserModel::Instance() &&
      GameFunction::IsUnlockFunction("SoftBoot", false) && mIsContainTask)
    ShowHint();
}

// Called on every idle frame, so the animation and the pulse must each start only once. The state
// name guards the former and mHintShown the latter; otherwise a new endless tween would be added
// per frame.
void MainQuest::ShowHint() {
  engine::GameObject* hand = mGuideObj.get();
  if (!hand) return;
  hand->SetActive(true);
  if (mGuideAnimator && mGuideAnimator->currentState() != "ClickLoop") mGuideAnimator->Play("ClickLoop");
  if (!mHintShown) {
    mHintShown = true;
    engine::Transform* t = hand->transform();
    t->SetLocalScale({1, 1, 1});
    engine::tween::Scale(t, 0.85f, 0.4f)->SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void MainQuest::HideHint() {
  engine::GameObject* hand = mGuideObj.get();
  if (!hand) return;
  if (mHintShown) {
    // The pulse loops forever and has to be killed before the scale is reset, or it would
    // overwrite the reset value.
    engine::Tweens::Kill(hand->transform());
    hand->transform()->SetLocalScale({1, 1, 1});
    mHintShown = false;
  }
  hand->SetActive(false);
}

// ---- the dialog ----

void MainQuestDialog::Start() {
  if (engine::RectTransform* bar = _Progress.get()) mProgressWidth = bar->sizeDelta().x;
  // The reward prefab is a live object that serves as the pattern for the icons. It stays hidden,
  // and each copy is activated separately in Init.
  if (engine::GameObject* prefab = _PropPrefab.get()) prefab->SetActive(false);
  const GameSettings* settings = GameSettings::Instance();
  SetActive(mGMButton.get(), settings && settings->GM_TOOL_ENBALE);
  Init();
}

// Runs again after a reward is received or the GM button is used, so the old icons are destroyed
// first to avoid listing rewards twice. When no task remains, the dialog closes itself and returns
// without touching its widgets.
void MainQuestDialog::Init() {
  for (auto& icon : _PropList)
    if (icon) engine::Destroy(icon.get());
  _PropList.clear();
  const Static_Task_t* task = CurrentMainTask();
  if (!task) {
    _Task = nullptr;
    DialogManager::DestroyDialog(this);
    return;
  }
  _Task = task;
  const UserModel& user = *UserModel::Instance();
  if (engine::Text* des = _QuestDes.get())
    des->text = StaticDataInterface::TranslationText.GetText(StaticDataInterface::Task.GetDiscription(task->ID));
  if (_PropPrefab && _PrfabParent) {
    // IDs and counts are parallel lists, and the shorter one sets the limit: three IDs with two
    // counts give two icons.
    const size_t n = std::min(task->RewardIDs.size(), task->RewardCount.size());
    for (size_t i = 0; i < n; ++i) {
      auto goods = GameFunction::GetGoodsInfo(GoodsType::Props, task->RewardIDs[i], task->RewardCount[i]);
      if (!goods || goods->empty()) continue;
      engine::GameObject* icon = engine::Instantiate(_PropPrefab.get(), _PrfabParent.get());
      icon->SetActive(true);
      if (auto* item = icon->GetComponent<GoodsItem>()) item->Init(goods->front(), true);
      _PropList.emplace_back(icon);
    }
  }
  const TaskProgress p = MainTaskProgress(user.mMainTaskTimes, task->CompleteNumber);
  if (engine::Text* txt = _QuestProgress.get()) txt->text = std::to_string(p.shown) + "/" + std::to_string(p.needed);
  SetWidth(_Progress.get(), mProgressWidth * p.fill);
  // Completed shows the receive button and Pending the go button. In any other status both are
  // hidden.
  SetActive(_ReceiveButton.get(), user.mMainTaskStatus == TaskStatus::Completed);
  SetActive(_GoButton.get(), user.mMainTaskStatus == TaskStatus::Pending);
}

void MainQuestDialog::ButtonClick(const std::string& parment) {
  if (AudioManager::Instance) AudioManager::Instance->PlayDefaultClickSound();
  if (parment == "close") {
    DialogManager::DestroyDialog(this);
  } else if (parment == "Go") {
    if (!_Task) return;
    // The reply can arrive after the dialog has closed, so the callback holds a reference it can
    // test instead of a bare this. A failed jump leaves the dialog open.
    engine::Ref<MainQuestDialog> self(this);
    GameFunction::TaskJump(_Task->ID, [self](int32_t code) {
      if (code == 0 && self) DialogManager::DestroyDialog(self.get());
    });
  } else if (parment == "Receive") {
    engine::Ref<MainQuestDialog> self(this);
    ApiHelper::ReceiveGuideTaskReward([self](int32_t code, const ApiHelper::GoodsList& goods) {
      if (code != 0) return;
      // The reward is shown even if this dialog has gone in the meantime; only the refresh needs
      // it alive. That Init moves on to the next task, or closes the dialog if there is none.
      GameFunction::OpenRewardDialog(goods);
      if (self) self->Init();
    });
  }
}

void MainQuestDialog::GMButtonClick() {
  const GameSettings* settings = GameSettings::Instance();
  // The GM setting is checked again here, so hiding the button is not the only thing that keeps
  // this action out of normal play.
  if (!settings || !settings->GM_TOOL_ENBALE || !_Task) return;
  GameFunction::ExecTaskEvent(static_cast<TaskType>(_Task->TaskType), 10, -1);
  DialogManager::AddTipDialog("完成一次任务，仅GM版本有");
  Init();
}

}  // namespace game

namespace game {

void RegisterMainTaskTypes() {
  using engine::ComponentRegistry;
  // Makes repeated calls harmless: only the first one registers anything, including the widget and
  // achievement types below.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterWidgetTypes();
  RegisterAchievementTypes();
  using S = MainQuest;
  // The strings are separate from the C++ identifiers, so renaming a member does not rename its
  // registered field. mGuideAnimator is deliberately absent from the list, and Start finds or adds
  // it.
  ComponentRegistry::Register<S>("MainQuest", "BaseDialog")
      .Field("_QuestDes", &S::_QuestDes)
      .Field("_QuestNum", &S::_QuestNum)
      .Field("_Progress", &S::_Progress)
      .Field("_Complete", &S::_Complete)
      .Field("mGuideObj", &S::mGuideObj)
      .Field("maxTimeOffset", &S::maxTimeOffset)
      .Method("ButtonClick", &S::ButtonClick);
  using D = MainQuestDialog;
  ComponentRegistry::Register<D>("MainQuestDialog", "BaseDialog")
      .Field("_QuestDes", &D::_QuestDes)
      .Field("_QuestProgress", &D::_QuestProgress)
      .Field("_Progress", &D::_Progress)
      .Field("_ReceiveButton", &D::_ReceiveButton)
      .Field("_GoButton", &D::_GoButton)
      .Field("_PropPrefab", &D::_PropPrefab)
      .Field("_PrfabParent", &D::_PrfabParent)
      .Field("mGMButton", &D::mGMButton)
      .Method("ButtonClick", &D::ButtonClick)
      .Method("GMButtonClick", &D::GMButtonClick);
}

}  // namespace game
