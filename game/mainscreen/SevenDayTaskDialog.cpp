/*
 * Runs the seven-day task screen: day tabs, a pool of task rows for the chosen day, and point
 * rewards along a progress bar. A tab click reaches RefreshTaskItems through the callback handed
 * over in InitDayTabs. Claiming a task calls RefreshRewardItems and sends a message that makes the
 * tabs recompute their red dots, while a successful jump to a task closes the dialog. Replies from
 * requests hold a Ref and test it, since the row or dialog may be gone by then.
 */
#include "game/mainscreen/SevenDayTaskDialog.hpp"

#include <algorithm>

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/mainscreen/MainScreenHelpers.hpp"
#include "game/mainscreen/SignInShared.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisEvent.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

namespace {

constexpr const char* kRes = "Dialog/SevenChallenge/Res/";

// Gives 0 without a player, which closes every tab numbered 1 or higher.
int CurrentDay() {
  const UserModel* user = UserModel::Instance();
  return user ? user->mChallengeTaskDayIndex : 0;
}

int64_t Points() {
  const UserModel* user = UserModel::Instance();
  return user ? user->GetPropCount(std::string(Constant::ChallengeTaskRewardPoint)) : 0;
}

using mainscreen::SetWidth;

}  // namespace

// The day is the third part of an id split at '_', divided by 100. For "x_y_305_z" the part is
// "305" and the day 3. An id of another shape gives 0.
int ChallengeTaskDay(const std::string& taskID) {
  const size_t a = taskID.find('_');
  // Without a first underscore the second search is skipped, so the single test below covers both
  // missing separators.
  const size_t b = a == std::string::npos ? a : taskID.find('_', a + 1);
  if (b == std::string::npos) return 0;
  // If no third underscore follows, find returns npos and the length becomes huge; substr cuts it
  // at the end of the string, so "x_y_305" works as well.
  const std::string part = taskID.substr(b + 1, taskID.find('_', b + 1) - b - 1);
  // Lets only digits through to stoi, which would throw on text without a number.
  if (part.empty() || !std::all_of(part.begin(), part.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    return 0;
  return std::stoi(part) / 100;
}

// ---------------------------------------------------------------- day tab

void DayTabItem::Start() {
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK, this);
}

void DayTabItem::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void DayTabItem::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK) RefreshRed();
}

// Tabs up to the current day are open: on day 3, tabs 1, 2 and 3.
bool DayTabItem::IsOpen() const { return CurrentDay() >= mDayId; }

void DayTabItem::Init(std::function<void(int)> action) {
  mCallBack = std::move(action);
  activity::SetActive(mLockObj, !IsOpen());
  // Emptied first, so a repeated Init does not collect the tasks twice. A closed tab keeps an
  // empty list.
  mSevenDayTaskDatas.clear();
  if (IsOpen())
    if (const UserModel* user = UserModel::Instance())
      for (const auto& [id, info] : user->mAllChallengeTaskInfos)
        if (info && ChallengeTaskDay(id) == mDayId) mSevenDayTaskDatas.push_back(info);
  // Only a first guess at the highlight. The dialog calls RefreshTaskItems right after the tabs
  // are set up, and that lights the chosen day.
  if (mDayId == CurrentDay()) SetLightIcon();
  else SetNormalIcon();
  RefreshRed();
}

// The day number is part of the file name: day 3 loads txt_richang_tianshu3.png, so each day needs
// its own image. The background is the same for all days.
void DayTabItem::SetNormalIcon() {
  RunaHelper::UpdateSprite(std::string(kRes) + "txt_richang_tianshu" + std::to_string(mDayId) + ".png", mDayIconImg,
                           false);
  RunaHelper::UpdateSprite(std::string(kRes) + "img_richang_qiye2.png", mBgImg, false);
}

// Replaces the same two images as SetNormalIcon, so the later of the two calls decides the look.
void DayTabItem::SetLightIcon() {
  RunaHelper::UpdateSprite(std::string(kRes) + "txt_richang_tianshuxuan" + std::to_string(mDayId) + ".png",
                           mDayIconImg, false);
  RunaHelper::UpdateSprite(std::string(kRes) + "img_richang_qiye1.png", mBgImg, false);
}

// Reads the status through the task records gathered in Init and does not search the model again,
// so the list must be filled before this is called.
void DayTabItem::RefreshRed() {
  bool red = false;
  if (IsOpen())
    for (const auto& info : mSevenDayTaskDatas)
      if (info && info->taskStatus == TaskStatus::Completed) red = true;
  activity::SetActive(mRedObj, red);
}

void DayTabItem::ButtonClick() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Sound/UI_ClickTab.mp3");
  // A closed tab stops here without the callback, so the day on display does not change.
  if (!IsOpen()) {
    DialogManager::AddTipDialog("未解锁");
    return;
  }
  if (mCallBack) mCallBack(mDayId);
}

// ---------------------------------------------------------------- task row

void SevenDayTaskItem::Init(const std::string& taskID, std::function<void()> toFinishCallBack,
                            std::function<void()> getRewardCallBack) {
  // Rows are reused, so each Init replaces the callbacks of the previous use.
  mToFinishCallBack = std::move(toFinishCallBack);
  mGetRewardCallBack = std::move(getRewardCallBack);
  static_Task_T = StaticDataInterface::Task.GetTask(taskID);
  // Cleared before the lookups, so that after a failed one RefreshUI finds no record and cannot
  // draw the progress of the previous task.
  mTaskInfo = nullptr;
  if (!static_Task_T) {
    DialogManager::AddTipDialog("不存在的" + taskID);
    return;
  }
  const UserModel* user = UserModel::Instance();
  const auto* info = user ? user->mAllChallengeTaskInfos.Find(taskID) : nullptr;
  // Both the entry and the pointer stored in it can be missing, so each is tested.
  if (!info || !*info) {
    engine::Log::Error("UserModel挑战不存在" + taskID);
    return;
  }
  mTaskInfo = *info;
  const GameSettings* settings = GameSettings::Instance();
  activity::SetActive(mGMButtonObj, settings && settings->GM_TOOL_ENBALE);
  RefreshUI();
}

void SevenDayTaskItem::RefreshUI() {
  const Static_Task_t* row = static_Task_T;
  if (!row || !mTaskInfo) return;
  if (engine::Text* t = mDesTxt.get()) t->text = TranslateText(StaticDataInterface::Task.GetDiscription(row->ID));
  const int complete = row->CompleteNumber;
  // Progress beyond the goal is capped: 7 of 5 is shown as 5/5.
  const int c = std::min(mTaskInfo->times, complete);
  if (engine::Text* t = mCountTxt.get()) t->text = std::to_string(c) + "/" + std::to_string(complete);
  // With 3 of 4 done and a full width of 200, the bar is 150 wide. A goal of 0 gives width 0
  // instead of a division by zero.
  SetWidth(mFillRectTran.get(), complete > 0 ? static_cast<float>(c) / static_cast<float>(complete) * mMaxFillWidth : 0);
  // The loop below uses one index for both lists, so they must have equal length.
  if (row->RewardCount.size() != row->RewardIDs.size()) {
    engine::Log::Error("奖励ID个数与数量不匹配");
    return;
  }
  for (size_t i = 0; i < mGoodItems.size(); ++i) {
    GoodsItem* cell = mGoodItems[i].get();
    if (!cell) continue;
    // Cells without a reward are hidden, as the third of three cells is for two rewards. Rewards
    // beyond the last cell are not shown.
    const bool shown = i < row->RewardIDs.size();
    cell->gameObject()->SetActive(shown);
    if (!shown) continue;
    auto goods = std::make_shared<GoodsInfo>();
    // The type column may be shorter than the id list; the entries it lacks count as type 0.
    goods->type = static_cast<GoodsType>(i < row->GoodsType.size() ? row->GoodsType[i] : 0);
    goods->ID = row->RewardIDs[i];
    goods->count = row->RewardCount[i];
    cell->Init(goods, true);
  }
  // A task has a single status, so at most one of these three objects is visible.
  activity::SetActive(mFinishedObj, mTaskInfo->taskStatus == TaskStatus::Received);
  activity::SetActive(mToFinishObj, mTaskInfo->taskStatus == TaskStatus::Pending);
  activity::SetActive(mGetRewardObj, mTaskInfo->taskStatus == TaskStatus::Completed);
}

void SevenDayTaskItem::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (!static_Task_T) return;
  // The reply may come after the row is destroyed, so the lambdas hold a Ref instead of a bare
  // pointer, and the request gets its own copy of the task id.
  engine::Ref<SevenDayTaskItem> self(this);
  const std::string id = static_Task_T->ID;
  if (param == "ToFinished") {
    GameFunction::TaskJump(id, [self](int32_t code) {
      // Only a jump that reports 0 runs the callback; after any other code the dialog stays open.
      if (code == 0 && self && self->mToFinishCallBack) self->mToFinishCallBack();
    });
  } else if (param == "GetReward") {
    ApiHelper::ReceiveChallengeTaskReward(id, [self](int32_t code, const ApiHelper::GoodsList& goods) {
      if (code != 0) return;
      GameFunction::OpenRewardDialog(goods);
      // Sent before the row is tested, because the reward dialog and the tab dots do not need this
      // row to exist.
      MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK);
      if (!self) return;
      // The row redraws itself first, then the dialog is told, which updates the points and the
      // reward cells.
      self->RefreshUI();
      if (self->mGetRewardCallBack) self->mGetRewardCallBack();
    });
  }
}

void SevenDayTaskItem::GMButtonClick() {
  const GameSettings* settings = GameSettings::Instance();
  // Checked again here although Init also hides the button by this setting, so a call with the
  // tools off does nothing.
  if (!settings || !settings->GM_TOOL_ENBALE || !static_Task_T) return;
  DialogManager::AddTipDialog("GM完成一次任务");
  GameFunction::ExecTaskEvent(static_cast<TaskType>(static_Task_T->TaskType), 1, -1);
  // Redraws the count and the status objects from the task record after the event has been run.
  RefreshUI();
}

// ---------------------------------------------------------------- point reward

void SevenRewardItem::Init(const std::string& sevendRewardId) {
  // Kept for the claim request, which names the reward by this id.
  mSevendRewardId = sevendRewardId;
  mSevenRewardData = StaticDataInterface::SevenDayTaskReward.GetSevenTaskReward(sevendRewardId);
  if (!mSevenRewardData) {
    engine::Log::Error("不存在的" + sevendRewardId);
    return;
  }
  const UserModel* user = UserModel::Instance();
  // An id missing from the model counts as not received.
  const bool* flag = user ? user->mChallengeTaskRoundRewards.Find(sevendRewardId) : nullptr;
  mIsGetReward = flag && *flag;
  if (engine::Text* t = mProcessTxt.get()) t->text = std::to_string(mSevenRewardData->RequirePoint);
  activity::SetActive(mGetSignObj, mIsGetReward);
  activity::SetActive(mMaskObj, mIsGetReward);
  // Reaching the exact number is enough: a reward asking 50 can be claimed with 50 or 60 points,
  // but not with 49 and not twice.
  const bool claimable = Points() >= mSevenRewardData->RequirePoint && !mIsGetReward;
  activity::SetActive(mRedObj, claimable);
  activity::SetActive(mLight2Obj, claimable);
  const auto& row = *mSevenRewardData;
  mCurGoodInfo = nullptr;
  // Only the first entry of each column is used. If one of the columns is empty there are no
  // goods, and the cell below is not initialised.
  if (!row.RewardType.empty() && !row.RewardId.empty() && !row.RewardNum.empty()) {
    auto goods = std::make_shared<GoodsInfo>();
    goods->type = static_cast<GoodsType>(row.RewardType[0]);
    goods->ID = row.RewardId[0];
    goods->count = row.RewardNum[0];
    // Goods of this type also carry a base info object, built here from their id.
    if (goods->type == GoodsType::HeroMantis) goods->heroMantisInfo = GameFunction::CreateHeroMantaisBaseInfo(goods->ID);
    mCurGoodInfo = goods;
  }
  if (GoodsItem* cell = mGoodItem.get())
    if (mCurGoodInfo) cell->Init(mCurGoodInfo, false);
}

// A click has three outcomes: a tip if the reward was received, the details of the goods if points
// are missing, or the claim request. The order matters, since a received reward usually has enough
// points too.
void SevenRewardItem::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  if (!mSevenRewardData) return;
  if (mIsGetReward) {
    DialogManager::AddTipDialog("已经领取过奖励");
    return;
  }
  if (Points() < mSevenRewardData->RequirePoint) {
    if (mCurGoodInfo) GameFunction::OpenGoodsMsgDialog(*mCurGoodInfo);
    return;
  }
  engine::Ref<SevenRewardItem> self(this);
  ApiHelper::ReceiveChallengeTaskRoundReward(mSevendRewardId, [self](int32_t code, const ApiHelper::GoodsList& goods) {
    if (code != 0) return;
    GameFunction::OpenRewardDialog(goods);
    if (!self) return;
    // The same objects that Init sets are switched by hand to the received state, without reading
    // the model again.
    activity::SetActive(self->mGetSignObj, true);
    activity::SetActive(self->mMaskObj, true);
    activity::SetActive(self->mRedObj, false);
    activity::SetActive(self->mLight2Obj, false);
    // From now on a further click ends in the tip instead of a second request.
    self->mIsGetReward = true;
  });
}

// ---------------------------------------------------------------- dialog

void SevenDayTaskDialog::Start() {
  // Must run before Init, whose RefreshRewardItems reads the list filled here.
  InitStaticData();
  Init();
}

// Ids without a table row are left out, so the list holds no null and RefreshRewardItems can
// dereference its entries. Their order is that of the model's container, and cell i shows entry i.
void SevenDayTaskDialog::InitStaticData() {
  mSevenDayTaskRewardDatas.clear();
  if (const UserModel* user = UserModel::Instance())
    for (const auto& [id, claimed] : user->mChallengeTaskRoundRewards)
      if (const auto* row = StaticDataInterface::SevenDayTaskReward.GetSevenTaskReward(id))
        mSevenDayTaskRewardDatas.push_back(row);
}

void SevenDayTaskDialog::Init() {
  // Keeps the chosen day within the seven tabs: day 0 becomes 1 and day 9 becomes 7.
  mCurChooseDay = std::clamp(CurrentDay(), 1, 7);
  // Stocks the pool with hidden rows before the first refresh takes rows from it.
  for (int i = 0; i < mGenerateCount; ++i) GenerateOne();
  InitDayTabs();
  RefreshTaskItems(mCurChooseDay);
  RefreshRewardItems();
}

void SevenDayTaskDialog::InitDayTabs() {
  // The tabs store the callback, so it holds a Ref and does nothing once the dialog is gone.
  engine::Ref<SevenDayTaskDialog> self(this);
  for (auto& tab : mDayTabItems)
    if (DayTabItem* t = tab.get()) t->Init([self](int day) {
        if (self) self->RefreshTaskItems(day);
      });
}

void SevenDayTaskDialog::InitGenerateCount() {
  for (int i = 0; i < mGenerateCount; ++i) GenerateOne();
}

// Adds one hidden row to the pool. Returns null if the prefab or the content parent is unset, or
// if the prefab lacks the row component; in the last case the new object stays hidden and is not
// pooled.
SevenDayTaskItem* SevenDayTaskDialog::GenerateOne() {
  engine::GameObject* prefab = mTaskItemPrefabObj.get();
  engine::Transform* content = mContentTran.get();
  if (!prefab || !content) return nullptr;
  engine::GameObject* go = engine::Instantiate(prefab, content);
  go->transform()->SetLocalScale({1, 1, 1});
  // Inactive means free: GetSevenDayTaskItem hands out rows by this flag.
  go->SetActive(false);
  auto* item = go->GetComponent<SevenDayTaskItem>();
  if (item) mSevenDayTaskItems.emplace_back(item);
  return item;
}

// Returns the first hidden row and grows the pool if there is none. The row is not marked as
// taken, so the caller must activate it before asking again or it gets the same row twice.
SevenDayTaskItem* SevenDayTaskDialog::GetSevenDayTaskItem() {
  for (auto& ref : mSevenDayTaskItems)
    if (SevenDayTaskItem* item = ref.get())
      if (!item->gameObject()->activeSelf()) return item;
  return GenerateOne();
}

// Hiding a row gives it back to the pool; no row is destroyed.
void SevenDayTaskDialog::ResetSevenDayTaskItems() {
  for (auto& ref : mSevenDayTaskItems)
    if (SevenDayTaskItem* item = ref.get()) item->gameObject()->SetActive(false);
}

void SevenDayTaskDialog::RefreshTaskItems(int chooseDay) {
  // The old tab is dimmed while mCurChooseDay still names it, and only then is the day changed and
  // the new tab lit. If the same day is chosen again, the tab is dimmed and lit, so it ends lit.
  for (auto& tab : mDayTabItems) {
    DayTabItem* t = tab.get();
    if (t && t->mDayId == mCurChooseDay) t->SetNormalIcon();
  }
  mCurChooseDay = chooseDay;
  for (auto& tab : mDayTabItems) {
    DayTabItem* t = tab.get();
    if (t && t->mDayId == mCurChooseDay) t->SetLightIcon();
  }
  // Has to come before the rows are filled, or the tasks of the previous day would stay on screen.
  ResetSevenDayTaskItems();
  // Sorted into three groups so that claimable tasks come first, then open ones, then those
  // already received. Statuses A pending, B completed, C received are shown as B, A, C.
  std::vector<std::string> completed, pending, received;
  if (const UserModel* user = UserModel::Instance())
    for (const auto& [id, info] : user->mAllChallengeTaskInfos) {
      if (!info || ChallengeTaskDay(id) != chooseDay) continue;
      if (info->taskStatus == TaskStatus::Completed) completed.push_back(id);
      else if (info->taskStatus == TaskStatus::Pending) pending.push_back(id);
      else if (info->taskStatus == TaskStatus::Received) received.push_back(id);
    }
  ShowTaskItem(completed);
  ShowTaskItem(pending);
  ShowTaskItem(received);
}

void SevenDayTaskDialog::ShowTaskItem(const std::vector<std::string>& taskIDs) {
  engine::Ref<SevenDayTaskDialog> self(this);
  for (const std::string& id : taskIDs) {
    SevenDayTaskItem* item = GetSevenDayTaskItem();
    // No row can be had without a prefab and a parent, so the remaining ids would fail in the same
    // way.
    if (!item) return;
    // Marks the row as taken before the next turn of the loop looks for a free one.
    item->gameObject()->SetActive(true);
    // Rows keep the order they are shown in.
    item->transform()->SetAsLastSibling();
    item->Init(
        id,
        [self] {
          if (self) self->ToFinishTaskCallBack();
        },
        [self] {
          if (self) self->RefreshRewardItems();
        });
  }
}

void SevenDayTaskDialog::RefreshRewardItems() {
  const int max = StaticDataInterface::SevenDayTaskReward.GetMaxPoint();
  // Points above the highest reward are capped: 130 points with a maximum of 100 show 100 and a
  // full bar.
  const int64_t p = std::min<int64_t>(Points(), max);
  // With 50 of 100 points and a full width of 600, the bar is 300 wide. A maximum of 0 gives width
  // 0.
  SetWidth(mFillRectTran.get(), max > 0 ? mMaxFillWidth * static_cast<float>(p) / static_cast<float>(max) : 0);
  if (engine::Text* t = mCurProcessTxt.get()) t->text = std::to_string(p);
  for (size_t i = 0; i < mSevenRewardItems.size(); ++i) {
    SevenRewardItem* cell = mSevenRewardItems[i].get();
    if (!cell) continue;
    const bool shown = i < mSevenDayTaskRewardDatas.size();
    cell->gameObject()->SetActive(shown);
    // Init reads points and received state afresh, so calling this after a claim also updates
    // which rewards can be claimed.
    if (shown) cell->Init(mSevenDayTaskRewardDatas[i]->Id);
  }
}

void SevenDayTaskDialog::ButtonClick(const std::string& param) {
  if (param != "Close") return;
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

// Run after a successful jump, so this dialog does not stay open over the place the player was
// sent to.
void SevenDayTaskDialog::ToFinishTaskCallBack() { DialogManager::DestroyDialog(this); }

// The pool order says nothing about the screen, because ShowTaskItem moves reused rows to the end.
// The visible rows are therefore sorted by sibling index.
std::vector<std::string> SevenDayTaskDialog::ShownTaskIDs() const {
  std::vector<std::pair<int, std::string>> rows;
  for (const auto& ref : mSevenDayTaskItems)
    if (const SevenDayTaskItem* item = ref.get())
      if (item->gameObject()->activeSelf() && item->static_Task_T)
        rows.emplace_back(item->transform()->GetSiblingIndex(), item->static_Task_T->ID);
  // Pairs compare by their first member, so indices 2, 0, 1 come out as 0, 1, 2 with their ids.
  std::sort(rows.begin(), rows.end());
  std::vector<std::string> out;
  for (auto& [index, id] : rows) out.push_back(id);
  return out;
}

void RegisterSevenDayTypes() {
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a second call returns at once, even one made while registration
  // is still running.
  done = true;
  RegisterWidgetTypes();
  ComponentRegistry::Register<DayTabItem>("DayTabItem")
      .Field("mDayId", &DayTabItem::mDayId)
      .Field("mDayIconImg", &DayTabItem::mDayIconImg)
      .Field("mBgImg", &DayTabItem::mBgImg)
      .Field("mLockObj", &DayTabItem::mLockObj)
      .Field("mRedObj", &DayTabItem::mRedObj)
      .Method("ButtonClick", &DayTabItem::ButtonClick);
  ComponentRegistry::Register<SevenDayTaskItem>("SevenDayTaskItem")
      .Field("mDesTxt", &SevenDayTaskItem::mDesTxt)
      .Field("mCountTxt", &SevenDayTaskItem::mCountTxt)
      .Field("mGoodItems", &SevenDayTaskItem::mGoodItems)
      .Field("mFillRectTran", &SevenDayTaskItem::mFillRectTran)
      .Field("mToFinishObj", &SevenDayTaskItem::mToFinishObj)
      .Field("mGetRewardObj", &SevenDayTaskItem::mGetRewardObj)
      .Field("mFinishedObj", &SevenDayTaskItem::mFinishedObj)
      .Field("mGMButtonObj", &SevenDayTaskItem::mGMButtonObj)
      .Method("ButtonClick", &SevenDayTaskItem::ButtonClick)
      .Method("GMButtonClick", &SevenDayTaskItem::GMButtonClick);
  ComponentRegistry::Register<SevenRewardItem>("SevenRewardItem")
      .Field("mGoodItem", &SevenRewardItem::mGoodItem)
      .Field("mProcessTxt", &SevenRewardItem::mProcessTxt)
      .Field("mGetSignObj", &SevenRewardItem::mGetSignObj)
      .Field("mMaskObj", &SevenRewardItem::mMaskObj)
      .Field("mRedObj", &SevenRewardItem::mRedObj)
      .Field("mLight2Obj", &SevenRewardItem::mLight2Obj)
      .Method("ButtonClick", &SevenRewardItem::ButtonClick);
  using D = SevenDayTaskDialog;
  ComponentRegistry::Register<D>("SevenDayTaskDialog", "BaseDialog")
      .Field("mDayTabItems", &D::mDayTabItems)
      .Field("mSevenRewardItems", &D::mSevenRewardItems)
      .Field("mFillRectTran", &D::mFillRectTran)
      .Field("mCurProcessTxt", &D::mCurProcessTxt)
      .Field("mMaxFillWidth", &D::mMaxFillWidth)
      .Field("mTaskItemPrefabObj", &D::mTaskItemPrefabObj)
      .Field("mContentTran", &D::mContentTran)
      .Method("ButtonClick", &D::ButtonClick);
}

}  // namespace game
