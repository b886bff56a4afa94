/*
 * Builds a list of achievement entries and handles their two buttons, one that jumps to the task
 * and one that collects the reward. Init picks one row per task group from the player's records,
 * orders the rows by status and makes a copy of the template for each. An entry reads its status
 * from UserModel whenever it redraws, so the model must be up to date before RefreshUI runs. After
 * a reward the entry moves itself on to the next row of its group, without the dialog rebuilding
 * or sorting the list again.
 */
#include "game/mainscreen/Achievement.hpp"

#include <algorithm>

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/SceneObjects.hpp"
#include "game/mainscreen/MainTask.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

namespace {

// A missing record and a null one both read as None. Sort has no pass for None, so such rows get
// no entry.
TaskStatus StatusOf(const UserModel& user, const std::string& id) {
  const auto* info = user.mAchievementInfos.Find(id);
  return info && *info ? (*info)->taskStatus : TaskStatus::None;
}

}  // namespace

// ---- the dialog ----

void AchievementDialog::Init() {
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  ChooseTaskDatas(*user);
  // The template is hidden before the check below, so it does not show as an entry even when the
  // parent is missing.
  if (engine::GameObject* tpl = mAchievementItem.get()) tpl->SetActive(false);
  if (!mAchievementItem || !mConteneTransform) return;
  // The lambdas are stored in the entries and run later, so they hold a reference they can test
  // instead of a bare this.
  engine::Ref<AchievementDialog> self(this);
  for (const Static_Task_t* row : Sort(*user)) {
    engine::GameObject* go = engine::Instantiate(mAchievementItem.get(), mConteneTransform.get());
    // The copy comes from a template that was just switched off, so it has to be switched on.
    go->SetActive(true);
    auto* item = go->GetComponent<AchievementItem>();
    if (!item) continue;
    item->Init(
        row, [self] { if (self) self->ToFinishCallBack(); }, [self] { if (self) self->GetRewardCallBack(); });
    mItems.emplace_back(item);
  }
}

void AchievementDialog::ChooseTaskDatas(const UserModel& user) {
  mTaskDatas = {};
  for (const auto& [id, info] : user.mAchievementInfos) {
    const Static_Task_t* row = StaticDataInterface::Task.GetTask(id);
    // The first row that qualifies claims its group and later records of that group are skipped.
    // With A Received, B Completed and C Pending in that order, A is passed over for having a
    // successor, B is stored and C is ignored.
    if (!row || mTaskDatas.Contains(row->TaskGroup)) continue;
    const Static_Task_t* next = StaticDataInterface::Task.GetNextTaskByGroup(row->ID, row->TaskGroup);
    const bool received = info && info->taskStatus == TaskStatus::Received;
    // A collected achievement gives way to the next of its chain; the chain's last one stays.
    if (next == row || !received) mTaskDatas[row->TaskGroup] = row;
  }
}

std::vector<const Static_Task_t*> AchievementDialog::Sort(const UserModel& user) const {
  std::vector<const Static_Task_t*> out;
  // The map is walked once per status, so rows of equal status keep the map's order. Pending 1,
  // Completed 2, Pending 3 comes out as 2, 1, 3.
  for (TaskStatus status : {TaskStatus::Completed, TaskStatus::Pending, TaskStatus::Received})
    for (const auto& [group, row] : mTaskDatas)
      if (row && StatusOf(user, row->ID) == status) out.push_back(row);
  return out;
}

void AchievementDialog::CallBackParameter() {
  // The any must stay in a named local because the pointer from any_cast points into it. That
  // pointer is null for an empty or differently typed value, so a dialog opened without a callback
  // still closes.
  const std::any value = GetParameter("callBack");
  if (const auto* cb = std::any_cast<std::function<void()>>(&value))
    if (*cb) (*cb)();
}

void AchievementDialog::CloseButtonClick() {
  // Here the callback runs while the dialog still exists; ToFinishCallBack does it the other way
  // round.
  CallBackParameter();
  DialogManager::DestroyDialog(this);
  if (AudioManager::Instance) AudioManager::Instance->PlayDefaultClickSound();
}

void AchievementDialog::ToFinishCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayDefaultClickSound();
  // The parameter is read before the dialog goes.
  const std::any value = GetParameter("callBack");
  // From here on only the local copy is used and no member is touched.
  DialogManager::DestroyDialog(this);
  if (const auto* cb = std::any_cast<std::function<void()>>(&value))
    if (*cb) (*cb)();
}

// ---- one entry ----

void AchievementItem::Init(const Static_Task_t* data, std::function<void()> toFinishCallBack,
                           std::function<void()> getRewardCallBack) {
  // The width is taken before RefreshUI scales the bar. Later refreshes multiply this stored
  // width, not the current one, so the bar does not shrink further with each redraw.
  if (engine::RectTransform* bar = mFillAmountRT.get()) mMaxFillWidth = bar->sizeDelta().x;
  mTaskData = data;
  mToFinishCallBack = std::move(toFinishCallBack);
  mGetRewardCallBack = std::move(getRewardCallBack);
  RefreshUI();
}

void AchievementItem::RefreshUI() {
  const UserModel* user = UserModel::Instance();
  if (!mTaskData || !user) return;
  const auto* record = user->mAchievementInfos.Find(mTaskData->ID);
  const TaskStatus status = record && *record ? (*record)->taskStatus : TaskStatus::None;
  const int64_t times = record && *record ? (*record)->times : 0;
  if (engine::Text* des = mTaskDes.get())
    des->text = StaticDataInterface::TranslationText.GetText(StaticDataInterface::Task.GetDiscription(mTaskData->ID));
  // Finished rows ignore the recorded count: with a goal of 5, a Completed row shows 5/5 and a
  // full bar even if the record says 3, while a Pending one shows 3/5.
  const bool done = status == TaskStatus::Completed || status == TaskStatus::Received;
  const int64_t need = mTaskData->CompleteNumber;
  const TaskProgress p = done ? TaskProgress{need, need, 1.f} : MainTaskProgress(times, need);
  // Progress is shown as counted; only the bar stops at the goal.
  if (engine::Text* txt = PassNum.get()) txt->text = std::to_string(done ? need : times) + "/" + std::to_string(need);
  if (engine::RectTransform* bar = mFillAmountRT.get()) bar->SetSizeDelta({mMaxFillWidth * p.fill, bar->sizeDelta().y});
  if (GoodsItem* icon = mGoodsItem.get()) {
    const auto& d = *mTaskData;
    bool shown = false;
    // Only the first reward is shown, and index 0 must exist in all three lists. If one is empty
    // or the lookup finds nothing, the icon is hidden.
    if (!d.RewardIDs.empty() && !d.RewardCount.empty() && !d.GoodsType.empty()) {
      auto goods = GameFunction::GetGoodsInfo(static_cast<GoodsType>(d.GoodsType[0]), d.RewardIDs[0], d.RewardCount[0]);
      if (goods && !goods->empty()) {
        icon->Init(goods->front(), true);
        shown = true;
      }
    }
    icon->gameObject()->SetActive(shown);
  }
  // The three objects exclude one another; with status None all of them are off.
  SetActive(mToFinishButton.get(), status == TaskStatus::Pending);
  SetActive(mGetRewardButton.get(), status == TaskStatus::Completed);
  SetActive(mFinishObject.get(), status == TaskStatus::Received);
}

void AchievementItem::RefreshData() {
  if (!mTaskData) return;
  // At the end of a group the same row comes back, so the entry stays and now shows as Received. A
  // null result would make RefreshUI return early and leave the old content standing.
  mTaskData = StaticDataInterface::Task.GetNextTaskByGroup(mTaskData->ID, mTaskData->TaskGroup);
  RefreshUI();
}

void AchievementItem::ButtonClick(const std::string& parameter) {
  if (AudioManager::Instance) AudioManager::Instance->PlayDefaultClickSound();
  if (!mTaskData) return;
  engine::Ref<AchievementItem> self(this);
  if (parameter == "getReward") {
    // The reply may arrive after the entry is gone, hence the check on self. A non-zero code
    // leaves the entry as it was, so the button can be pressed again.
    ApiHelper::ReceiveAchievementReward(mTaskData->ID, [self](int32_t code, const ApiHelper::GoodsList&) {
      if (code != 0 || !self) return;
      self->RefreshData();
      if (self && self->mGetRewardCallBack) self->mGetRewardCallBack();
    });
  } else if (parameter == "toFinish") {
    // The dialog closes only if the jump reports 0; otherwise the player stays on the list.
    GameFunction::TaskJump(mTaskData->ID, [self](int32_t code) {
      if (code == 0 && self && self->mToFinishCallBack) self->mToFinishCallBack();
    });
  }
}

}  // namespace game

namespace game {

void RegisterAchievementTypes() {
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a repeated or nested call returns at once.
  done = true;
  RegisterWidgetTypes();
  using I = AchievementItem;
  ComponentRegistry::Register<I>("AchievementItem")
      .Field("mTaskDes", &I::mTaskDes)
      .Field("mGoodsItem", &I::mGoodsItem)
      .Field("mFillAmountRT", &I::mFillAmountRT)
      .Field("PassNum", &I::PassNum)
      .Field("mToFinishButton", &I::mToFinishButton)
      .Field("mGetRewardButton", &I::mGetRewardButton)
      .Field("mFinishObject", &I::mFinishObject)
      .Method("ButtonClick", &I::ButtonClick);
  using D = AchievementDialog;
  // The second argument names the registered base type, which the plain entry above does without.
  ComponentRegistry::Register<D>("AchievementDialog", "BaseDialog")
      .Field("mAchievementItem", &D::mAchievementItem)
      .Field("mConteneTransform", &D::mConteneTransform)
      .Method("CloseButtonClick", &D::CloseButtonClick);
}

}  // namespace game
