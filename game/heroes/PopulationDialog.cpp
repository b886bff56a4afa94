/*
 * Shows the player's population rank with its functions and task conditions, asks for a promotion,
 * and reveals the rewards in a second dialog. Both dialogs read mPopulationLevel from UserModel
 * and look up its row in the static tables. A press on Up goes through Promote to the API; a zero
 * code plays the effect, after which EffectDone opens the result dialog and rebuilds this screen.
 * Callbacks that can arrive late hold an engine::Ref and test it, since their dialog may be gone
 * by then.
 */
#include "game/heroes/PopulationDialog.hpp"

#include <algorithm>

#include "engine/anim/Ease.hpp"
#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

namespace {

constexpr const char* kPropIcons = "Common/ImageRes/Props/";
constexpr const char* kQualityFrame = "Common/ImageRes/GoodQuality/img_tongyong_daojudi";
constexpr const char* kConditionBar = "Dialog/PopulationDialog/Res/Condition/";

// Null both when the id has no entry and when the entry holds an empty pointer, so callers need
// one test.
const TaskInfo* EntryOf(const std::string& taskId) {
  const auto* entry = UserModel::Instance()->mPopulationLevelTaskInfos.Find(taskId);
  return entry && *entry ? entry->get() : nullptr;
}

// Plays the clip once and calls done when it ends; without a clip, after the fallback time.
void PlayOnce(CustomBehaviour* owner, engine::GameObject* effect, const char* clip, float fallback,
              std::function<void()> done) {
  // Without a skeleton, an animation state or a track entry the code falls through to the timer.
  // Done is then still called, which the promotion needs in order to hide its effect.
  if (auto* spine = effect->GetComponent<engine::SkeletonGraphic>())
    if (engine::AnimationState* st = spine->animationState())
      if (engine::TrackEntryPtr entry = st->SetAnimation(0, clip, false)) {
        entry->Complete = [done](engine::TrackEntry&) {
          if (done) done();
        };
        // Leaving here keeps the timer from calling done a second time.
        return;
      }
  owner->StartSchedulerOnce(std::move(done), fallback);
}

}  // namespace

// ---------------------------------------------------------------- rules

namespace population {

// Reads the goal from the static task and the progress from the player's entry. On false, out may
// already be partly written, so use it only on true.
bool TaskProgress(const std::string& taskId, Progress& out) {
  const auto* task = StaticDataInterface::Task.GetTask(taskId);
  const TaskInfo* entry = EntryOf(taskId);
  if (!task || !entry) return false;
  out.completed = entry->taskStatus == TaskStatus::Completed;
  // For this kind FinishCondition is a chapter id. Ids are turned into LevelId numbers through the
  // chapter table before they are compared.
  if (task->TaskType == static_cast<int>(TaskType::GameLevelID)) {
    const auto& chapters = StaticDataInterface::Chapter;
    const auto* goal = chapters.GetChapter(task->FinishCondition);
    const auto* now = chapters.GetChapter(UserModel::Instance()->mChapterID);
    if (!goal || !now) return false;
    out.target = goal->LevelId;
    // The current chapter is not finished yet, hence the minus one. With a goal of 12 and the
    // player in 9 this shows 8 of 12; in 15 it would be 14, capped to 12.
    out.value = std::min<int64_t>(now->LevelId - 1, out.target);
  } else {
    out.value = entry->times;
    out.target = task->CompleteNumber;
  }
  return true;
}

std::pair<int, int> TaskCount() {
  int done = 0, total = 0;
  for (const auto& [id, task] : UserModel::Instance()->mPopulationLevelTaskInfos) {
    ++total;
    // An empty entry has already been counted in the total, so it keeps the rank from reading as
    // complete.
    if (task && task->taskStatus == TaskStatus::Completed) ++done;
  }
  return {done, total};
}

}  // namespace population

// ---------------------------------------------------------------- items

void PopulationFlagItem::Init(int level) {
  const auto* row = StaticDataInterface::PopulationLevel.GetPopulationLevelData(level);
  // Without a row the item keeps whatever it showed before.
  if (!row) return;
  if (mIcon) RunaHelper::UpdateSprite(kPropIcons + row->Icon + ".png", mIcon, false);
  SetText(mLevel, std::to_string(row->Level));
  SetText(mName, TranslateText(row->Name));
}

void PopulationFunctionItem::Init(const std::string& propId) {
  const auto* prop = StaticDataInterface::Props.GetProps(propId);
  if (!prop) return;
  // The quality number completes the frame's file name: 4 gives img_tongyong_daojudi4.png.
  widgets::SetSprite(kQualityFrame + std::to_string(prop->Quality) + ".png", mQuality);
  widgets::SetSprite(kPropIcons + prop->Icon + ".png", mIcon);
  SetText(mName, TranslateText(prop->Name));
}

// Sets the item up either as a closed slot or as a task. The defaults in the declaration let a
// slot without a task be closed with Init(true) alone.
void PopulationConditionItem::Init(bool isLock, const std::string& taskId, Callback gmCallBack,
                                   Callback toFinishCallBack) {
  mIsLock = isLock;
  SetActive(mLock, isLock);
  SetActive(mDesRoot, !isLock);
  // A closed slot keeps its old task data and callbacks; mIsLock is what stops ButtonClick from
  // using them.
  if (isLock) return;
  mGMCallBack = std::move(gmCallBack);
  mToFinishCallBack = std::move(toFinishCallBack);
  mTaskId = taskId;
  SetActive(mGMObj, GameSettings::Instance()->GM_TOOL_ENBALE);
  mData = StaticDataInterface::Task.GetTask(taskId);
  // ButtonClick tests mData as well, so an item whose task is unknown does not react to presses.
  if (!mData) return;
  SetText(mName, StaticDataInterface::Task.GetDiscription(taskId));
  InitUnLock();
}

// Redraws the progress of the stored task. Init ends with it, and the GM button calls it again
// after changing the count, so it reads the entry afresh each time.
void PopulationConditionItem::InitUnLock() {
  SetActive(mLock, false);
  SetActive(mDesRoot, true);
  if (!EntryOf(mTaskId)) {
    Log::Error("种群不存在的任务ID：" + mTaskId);
    return;
  }
  population::Progress p;
  if (!population::TaskProgress(mTaskId, p)) return;
  // The colour follows the completed flag, not the two numbers. An unfinished 8 of 12 gets the 8
  // in FF3D41 and the "/12" in F6DEB0.
  SetText(mValue, "<color=#" + std::string(p.completed ? "7FF927" : "FF3D41") + ">" + std::to_string(p.value) +
                      "</color><color=#F6DEB0>/" + std::to_string(p.target) + "</color>");
  if (engine::Image* bar = mSlider.get()) {
    // A target of 0 reads as done rather than dividing by zero.
    bar->SetFillAmount(p.target > 0 ? static_cast<float>(static_cast<double>(p.value) / p.target) : 1.f);
    // The bar's sprite follows the same flag, so a full bar of an unfinished task keeps the
    // unfinished look.
    RunaHelper::UpdateSprite(std::string(kConditionBar) + (p.completed ? "img_zq_tubiaotiao3" : "img_zq_tubiaotiao") +
                                 ".png",
                             mSlider, true);
  }
}

void PopulationConditionItem::ButtonClick(const std::string& parameter) {
  if (mIsLock || !mData) return;
  if (parameter == "ToFinish") {
    // Copied because the next steps can destroy this item together with its dialog. After
    // DestroyAllDialog only the local id is used, no member.
    const std::string id = mTaskId;
    if (mToFinishCallBack) mToFinishCallBack();
    DialogManager::DestroyAllDialog();
    GameFunction::TaskJump(id, {});
  } else if (parameter == "GM") {
    // Tested again here although the button is hidden without the tools, because the parameter can
    // reach this method by its registered name.
    if (!GameSettings::Instance()->GM_TOOL_ENBALE) return;
    GameFunction::ExecTaskEvent(static_cast<TaskType>(mData->TaskType), 1, -1);
    DialogManager::AddTipDialog("完成一次任务，仅GM版本有");
    // The item's own text is redrawn first; the callback then lets the dialog update its count and
    // button.
    InitUnLock();
    if (mGMCallBack) mGMCallBack();
  }
}

// ---------------------------------------------------------------- population screen

void PopulationDialog::Start() { ReInit(); }

// Rebuilds the whole screen from the current level. It runs on start and again after a promotion,
// so each part must undo what the former rank left behind.
void PopulationDialog::ReInit() {
  const int32_t level = UserModel::Instance()->mPopulationLevel;
  const auto& table = StaticDataInterface::PopulationLevel;
  mData = table.GetPopulationLevelData(level);
  if (!mData) return;
  mIsMaxLevel = table.PopulationlLevelIsMax(level);

  SetActive(mCurFlag, !mIsMaxLevel);
  SetActive(mMiddle, !mIsMaxLevel);
  if (!mIsMaxLevel) {
    if (PopulationFlagItem* cur = mCurFlag.get()) cur->Init(level);
    // Safe to ask for level + 1 only in this branch, where the level is not the last one.
    if (PopulationFlagItem* next = mNextFlag.get()) next->Init(level + 1);
  } else if (PopulationFlagItem* next = mNextFlag.get()) {
    // At the top rank the next flag is the one left visible, so it shows the current level
    // instead.
    next->Init(level);
  }

  const auto& props = mData->UnlockProps;
  for (size_t i = 0; i < props.size(); ++i) {
    PopulationFunctionItem* item = i < mFunctionItems.size() ? mFunctionItems[i].get() : nullptr;
    // Clones are made only past the end of the list; a rank with fewer functions reuses the first
    // ones. A slot whose reference is empty is skipped below, not replaced.
    if (!item && i >= mFunctionItems.size()) {
      const engine::GameObject* tmpl = mFunctionTemplate.get();
      engine::GameObject* go = tmpl ? engine::Instantiate(tmpl, mFunctionParent.get()) : nullptr;
      item = go ? go->GetComponent<PopulationFunctionItem>() : nullptr;
      // If the template yields nothing now, it would not for the remaining functions either, so
      // the loop ends.
      if (!item) break;
      mFunctionItems.emplace_back(item);
    }
    if (!item) continue;
    item->gameObject()->SetActive(true);
    item->Init(props[i]);
  }
  // Items left over from a rank with more functions are hidden and kept for reuse. With 5 items
  // and 3 functions, the last 2 go dark.
  for (size_t i = props.size(); i < mFunctionItems.size(); ++i) SetActive(mFunctionItems[i], false);
  SetActive(mMaxLevelFunctionRoot, mIsMaxLevel);

  const auto& tasks = mData->Tasks;
  engine::Ref<PopulationDialog> self(this);
  for (size_t i = 0; i < mConditionItems.size(); ++i) {
    PopulationConditionItem* item = mConditionItems[i].get();
    if (!item) continue;
    item->gameObject()->SetActive(true);
    // The condition slots come from the template and are not cloned. With 4 slots and 3 tasks, the
    // fourth is closed.
    if (i < tasks.size())
      item->Init(false, tasks[i], [self] {
        if (PopulationDialog* d = self.get()) d->InitUpBtn();
      }, {});
    else
      item->Init(true);
    // Must follow Init, which switches the description on for an open slot and would undo this.
    if (mIsMaxLevel) SetActive(item->mDesRoot, false);
  }
  if (tasks.size() > mConditionItems.size())
    Log::Error("种群任务多于条件格：" + std::to_string(tasks.size()) + "/" + std::to_string(mConditionItems.size()));
  InitUpBtn();
}

// Redraws only the promotion part, so the GM callback can refresh it without rebuilding the items.
void PopulationDialog::InitUpBtn() {
  SetActive(mDesRoot, !mIsMaxLevel);
  SetActive(mUpBtn, !mIsMaxLevel);
  SetActive(mMaxLevelDesRoot, mIsMaxLevel);
  if (mIsMaxLevel) return;
  const auto [done, total] = population::TaskCount();
  // Finished means done >= total, and the number's colour and the button's picture use the same
  // test, so they agree.
  SetText(mDesTxt, TranslateText("达成以上条件即可晋升种群") + "（" +
                       GameFunction::TxtCommonColor(done >= total, std::to_string(done)) + "/" +
                       std::to_string(total) + "）");
  if (mUpBtn) RunaHelper::UpdateSprite(GameFunction::BtnCommonImage(done >= total), mUpBtn, false);
}

void PopulationDialog::ButtonClick(const std::string& parameter) {
  if (parameter == "Up") {
    Promote();
  } else if (parameter == "Close") {
    UiHooks::PlayDefaultClickSound();
    DialogManager::DestroyDialog(this);
  }
}

// Sends the request without testing the tasks here; the returned code decides whether anything
// happens.
void PopulationDialog::Promote() {
  engine::GameObject* effect = mUpEffect.get();
  // An effect still on screen means a promotion is being shown, so another press is ignored until
  // EffectDone hides it.
  if (effect && effect->activeInHierarchy()) return;
  UiHooks::PlayDefaultClickSound();
  engine::Ref<PopulationDialog> self(this);
  ApiHelper::PopulationUpLevel([self](int32_t code, const ApiHelper::GoodsList&) {
    PopulationDialog* d = self.get();
    if (!d || code != 0) return;
    engine::GameObject* fx = d->mUpEffect.get();
    // Without an effect object the result is shown straight away.
    if (!fx) return d->EffectDone();
    fx->SetActive(true);
    PlayOnce(d, fx, "attack", kEffectSeconds, [self] {
      if (PopulationDialog* dialog = self.get()) dialog->EffectDone();
    });
  });
}

// Opens the result, then hides the effect, which also lets Promote accept presses again. ReInit
// comes last to show the level as it now stands.
void PopulationDialog::EffectDone() {
  DialogManager::CreateDialogOrTip(Constant::PopulationUpDialog);
  SetActive(mUpEffect, false);
  ReInit();
}

// ---------------------------------------------------------------- result screen

void PopulationUpItem::Init(const std::string& name, const std::string& icon, int quality, const std::string& des) {
  widgets::SetSprite(kPropIcons + icon + ".png", mIcon);
  if (mQuality) RunaHelper::UpdateSprite(kQualityFrame + std::to_string(quality) + ".png", mQuality, false);
  SetText(mName, name);
  SetText(mDes, des);
  engine::Transform* root = transform();
  engine::Transform* frame = mQuality ? mQuality->transform() : nullptr;
  // Both start flat so that nothing shows at full size before the first step of the sequence.
  root->SetLocalScale({0, 1, 1});
  if (frame) frame->SetLocalScale({0, 0, 1});
  if (mSequence) mSequence->Kill();
  mSequence = engine::Tweens::Sequence(this);
  // Insert takes absolute times, so the steps overlap: the frame grows from 0.1 to 0.3 s, the root
  // widens to 1.05 from 0.2 to 0.5 s and settles at 1 by 0.7 s.
  if (frame) mSequence->Insert(0.1f, engine::tween::Scale(frame, 1.f, 0.2f));
  mSequence->Insert(0.2f, engine::tween::ScaleX(root, 1.05f, 0.3f));
  mSequence->Insert(0.5f, engine::tween::ScaleX(root, 1.f, 0.2f));
}

// Stops the entrance if the item goes before it ends, so no step is left working on its transform.
void PopulationUpItem::OnDestroy() {
  if (mSequence) mSequence->Kill();
  mSequence.reset();
}

void PopulationUpDialog::Start() {
  const int32_t level = UserModel::Instance()->mPopulationLevel;
  if (PopulationFlagItem* flag = mPopulationFlagItem.get()) flag->Init(level);
  // The rewards belong to the rank just left: after reaching rank 4, row 3 is read.
  if (const auto* row = StaticDataInterface::PopulationLevel.GetPopulationLevelData(level - 1)) {
    for (size_t i = 0; i < row->RewardTypes.size() && i < row->RewardIDs.size(); ++i) {
      // Types and ids must both be present for a reward; a missing count becomes 0 instead of
      // ending the loop.
      const int64_t count = i < row->RewardCounts.size() ? row->RewardCounts[i] : 0;
      // One reward may yield several goods. They are joined into one flat list, and Reveal counts
      // in that list.
      if (auto goods = GameFunction::GetGoodsInfo(static_cast<GoodsType>(row->RewardTypes[i]), row->RewardIDs[i], count))
        m_PropIdList.insert(m_PropIdList.end(), goods->begin(), goods->end());
    }
  }
  engine::Ref<PopulationUpDialog> self(this);
  StartSchedulerOnce(
      [self] {
        PopulationUpDialog* d = self.get();
        if (!d) return;
        d->Reveal(0);
        // The delays start from the first reveal. With the defaults of 0.5 and 0.3 s, items appear
        // at 0.5, 0.8 and 1.1 s after Start.
        for (size_t j = 1; j < d->m_PropIdList.size(); ++j)
          d->StartSchedulerOnce(
              [self, j] {
                if (PopulationUpDialog* dialog = self.get()) dialog->Reveal(j);
              },
              d->mDelayTime * static_cast<float>(j));
      },
      mStartTime);
}

void PopulationUpDialog::Reveal(size_t index) {
  // Also covers a promotion without rewards, for which Reveal(0) is still called.
  if (index >= m_PropIdList.size() || !m_PropIdList[index]) return;
  const engine::GameObject* tmpl = mItemTemplate.get();
  if (!tmpl) return;
  const GoodsInfo& goods = *m_PropIdList[index];
  const auto* prop = StaticDataInterface::Props.GetProps(goods.ID);
  // A reward without a prop row is logged and skipped; the others keep their own times, leaving a
  // gap in the rhythm.
  if (!prop) {
    Log::Error("不存在的道具：" + goods.ID);
    return;
  }
  engine::GameObject* go = engine::Instantiate(tmpl, mItemParent.get());
  if (!go) return;
  go->SetActive(true);
  auto* item = go->GetComponent<PopulationUpItem>();
  if (!item) return;
  mItems.emplace_back(item);
  item->Init(TranslateText(prop->Name), prop->Icon, prop->Quality, TranslateText(prop->Des));
}

void PopulationUpDialog::ButtonClick(const std::string& parameter) {
  if (parameter != "Close") return;
  UiHooks::PlayDefaultClickSound();
  const auto* row = StaticDataInterface::PopulationLevel.GetPopulationLevelData(UserModel::Instance()->mPopulationLevel);
  // Read from the row of the rank just reached, before the dialog is destroyed. Afterwards only
  // this local is used.
  const bool change = row && row->IsNeedChangeScene == 1;
  DialogManager::DestroyDialog(this);
  if (!change) return;
  // Sent while the other dialogs still exist; they are cleared right after.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_POPULATION_UP_LEVEL);
  DialogManager::DestroyAllDialog();
}

void PopulationUpDialog::EndGuideEvent(const std::string& guideID) {
  if (guideID == "closeUI") DialogManager::DestroyAllDialog();
}

// Has no guard against a second call; RegisterHeroTypes provides it. The strings must match the
// names used in the templates.
void RegisterPopulationTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<PopulationFlagItem>("PopulationFlagItem")
      .Field("mIcon", &PopulationFlagItem::mIcon)
      .Field("mLevel", &PopulationFlagItem::mLevel)
      .Field("mName", &PopulationFlagItem::mName);
  ComponentRegistry::Register<PopulationFunctionItem>("PopulationFunctionItem")
      .Field("mQuality", &PopulationFunctionItem::mQuality)
      .Field("mIcon", &PopulationFunctionItem::mIcon)
      .Field("mName", &PopulationFunctionItem::mName);
  {
    using I = PopulationConditionItem;
    ComponentRegistry::Register<I>("PopulationConditionItem")
        .Field("mName", &I::mName)
        .Field("mValue", &I::mValue)
        .Field("mSlider", &I::mSlider)
        .Field("mLock", &I::mLock)
        .Field("mDesRoot", &I::mDesRoot)
        .Field("mGMObj", &I::mGMObj)
        .Method("ButtonClick", &I::ButtonClick);
  }
  {
    using D = PopulationDialog;
    // mFunctionItems is left out because ReInit fills it at run time, whereas mConditionItems is
    // registered and has to come from the template.
    ComponentRegistry::Register<D>("PopulationDialog", "BaseDialog")
        .Field("mCurFlag", &D::mCurFlag)
        .Field("mNextFlag", &D::mNextFlag)
        .Field("mMiddle", &D::mMiddle)
        .Field("mFunctionTemplate", &D::mFunctionTemplate)
        .Field("mFunctionParent", &D::mFunctionParent)
        .Field("mMaxLevelFunctionRoot", &D::mMaxLevelFunctionRoot)
        .Field("mConditionItems", &D::mConditionItems)
        .Field("mUpEffect", &D::mUpEffect)
        .Field("mDesRoot", &D::mDesRoot)
        .Field("mDesTxt", &D::mDesTxt)
        .Field("mUpBtn", &D::mUpBtn)
        .Field("mMaxLevelDesRoot", &D::mMaxLevelDesRoot)
        .Method("ButtonClick", &D::ButtonClick);
  }
  ComponentRegistry::Register<PopulationUpItem>("PopulationUpItem")
      .Field("mIcon", &PopulationUpItem::mIcon)
      .Field("mQuality", &PopulationUpItem::mQuality)
      .Field("mName", &PopulationUpItem::mName)
      .Field("mDes", &PopulationUpItem::mDes);
  {
    using D = PopulationUpDialog;
    // The two times are registered as well, so a template can replace the defaults given in the
    // class.
    ComponentRegistry::Register<D>("PopulationUpDialog", "BaseDialog")
        .Field("mItemTemplate", &D::mItemTemplate)
        .Field("mItemParent", &D::mItemParent)
        .Field("mPopulationFlagItem", &D::mPopulationFlagItem)
        .Field("mDelayTime", &D::mDelayTime)
        .Field("mStartTime", &D::mStartTime)
        .Method("ButtonClick", &D::ButtonClick)
        .Method("EndGuideEvent", &D::EndGuideEvent);
  }
}

}  // namespace game
