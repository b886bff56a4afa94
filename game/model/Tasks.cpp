// Task progress (main line, seven-day challenge, achievements), their rewards and the tutorial records.
#include <algorithm>
#include <exception>

#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/ShownTexts.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisEvent.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticSevenDayTaskReward.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using GoodsList = ApiHelper::GoodsList;
using GoodsCallback = std::function<void(int32_t, const GoodsList&)>;

using model::User;

using model::RefuseGoods;

// Types counted by events: each one adds its times to the stored progress. A new TaskType has to
// be listed here or in IsEqualType, otherwise ExecTaskEvent drops it without updating any task.
bool IsAddType(TaskType t) {
  switch (t) {
    case TaskType::BreedOnce: case TaskType::SellOnce: case TaskType::GamelevelOnce: case TaskType::FeedOnce:
    case TaskType::PickUpOnce: case TaskType::DefeatOnce: case TaskType::StrengthUpLevelOnce:
    case TaskType::AdsOnce: case TaskType::OnHookOnce: case TaskType::StrengthMantisTalentCount:
    case TaskType::OpenDardCardCount: case TaskType::DoingSpecimentCount: case TaskType::FinishedSanYuanCount:
    case TaskType::GetButterflyExpCount: case TaskType::TalentInheritCount: case TaskType::BossDungeonOnce:
    case TaskType::MantisMoltOnce: case TaskType::TowerDungeonOnce:
      return true;
    default: return false;
  }
}

// Types that mirror a current state: progress is overwritten with a freshly computed value, so
// repeating the event does no harm and the value may also fall while the task is still pending.
bool IsEqualType(TaskType t) {
  switch (t) {
    case TaskType::GameLevelID: case TaskType::SampleCount: case TaskType::StrengthUpLevelID:
    case TaskType::HasQualityMantisCount: case TaskType::HasHeroManitsLvCount: case TaskType::FinishSpecimentCount:
    case TaskType::OneByOnePassChapter: case TaskType::OccupyChapter: case TaskType::MantisBreedScore:
    case TaskType::StrengthTotalLevel: case TaskType::BuildTotalLevel: case TaskType::BuildLevel:
    case TaskType::PopulationLevel: case TaskType::TotemLevel:
      return true;
    default: return false;
  }
}

// The progress rule shared by every list; true when the task has just reached its goal.
template <class T>
bool Advance(T& progress, TaskStatus& status, const Static_Task_t& row, TaskType type, int32_t condition,
             int64_t times, CalculationType cType) {
  // The amount depends on the row as well as the event, so one event can move two tasks of the
  // same type differently.
  const int64_t v = GameFunction::GetTaskCompleteAddTimes(type, condition, &row, times);
  switch (cType) {
    case CalculationType::Add: progress = static_cast<T>(progress + v); break;
    case CalculationType::Decrease: progress = static_cast<T>(progress - v); break;
    case CalculationType::Equal: progress = static_cast<T>(v); break;
    case CalculationType::None: break;
  }
  // Progress is clamped to the goal: at 8 of 10, an event worth 5 reaches 13 and is stored as 10.
  // Callers pass in only tasks that are not yet finished, so true comes back once per task.
  if (progress >= row.CompleteNumber) {
    progress = static_cast<T>(row.CompleteNumber);
    status = TaskStatus::Completed;
    return true;
  }
  return false;
}

// A challenge id reads prefix_round_code with code = day * 100 + n.
int32_t ChallengeDay(const std::string& taskID) {
  // For an id such as x_2_305 the second underscore precedes 305, and 305 / 100 gives day 3.
  // Anything behind a third underscore is ignored.
  size_t first = taskID.find('_');
  size_t second = first == std::string::npos ? first : taskID.find('_', first + 1);
  if (second == std::string::npos) return 0;
  size_t end = taskID.find('_', second + 1);
  try {
    // stoi throws on text without leading digits or on a number too large for int; both end as day
    // 0. UpdateSevenTaskInfo never holds day 0 back while the day index is 0 or more.
    return std::stoi(taskID.substr(second + 1, end == std::string::npos ? end : end - second - 1)) / 100;
  } catch (...) {
    return 0;
  }
}

// Trims only the list handed to the callback. The challenge points and zero counts are left out of
// what the caller sees, while the goods passed in stay unchanged.
GoodsList WithoutPointsAndZeros(const GoodsList& goods) {
  GoodsList out;
  for (const auto& g : goods)
    if (g && g->count != 0 && g->ID != Constant::ChallengeTaskRewardPoint) out.push_back(g);
  return out;
}

}  // namespace

// The switch has no default, so a compiler that checks enum switches can warn when a new TaskType
// lacks a name. A value outside the enum falls through to the empty string.
const char* GameFunction::TaskTypeName(TaskType t) {
  switch (t) {
// Each use expands to a case that returns the enumerator's own spelling, so a name cannot drift
// from the enum.
#define MANTIS_TASK_NAME(n) case TaskType::n: return #n;
    MANTIS_TASK_NAME(None) MANTIS_TASK_NAME(GameLevelID) MANTIS_TASK_NAME(BreedOnce) MANTIS_TASK_NAME(SellOnce)
    MANTIS_TASK_NAME(GamelevelOnce) MANTIS_TASK_NAME(FeedOnce) MANTIS_TASK_NAME(PickUpOnce)
    MANTIS_TASK_NAME(DefeatOnce) MANTIS_TASK_NAME(SampleCount) MANTIS_TASK_NAME(StrengthUpLevelID)
    MANTIS_TASK_NAME(StrengthUpLevelOnce) MANTIS_TASK_NAME(AdsOnce) MANTIS_TASK_NAME(OnHookOnce)
    MANTIS_TASK_NAME(HasQualityMantisCount) MANTIS_TASK_NAME(HasHeroManitsLvCount)
    MANTIS_TASK_NAME(StrengthMantisTalentCount) MANTIS_TASK_NAME(OpenDardCardCount)
    MANTIS_TASK_NAME(FinishSpecimentCount) MANTIS_TASK_NAME(DoingSpecimentCount)
    MANTIS_TASK_NAME(FinishedSanYuanCount) MANTIS_TASK_NAME(GetButterflyExpCount)
    MANTIS_TASK_NAME(TalentInheritCount) MANTIS_TASK_NAME(OneByOnePassChapter) MANTIS_TASK_NAME(OccupyChapter)
    MANTIS_TASK_NAME(MantisBreedScore) MANTIS_TASK_NAME(StrengthTotalLevel) MANTIS_TASK_NAME(BuildTotalLevel)
    MANTIS_TASK_NAME(BuildLevel) MANTIS_TASK_NAME(PopulationLevel) MANTIS_TASK_NAME(BossDungeonOnce)
    MANTIS_TASK_NAME(MantisMoltOnce) MANTIS_TASK_NAME(TotemLevel) MANTIS_TASK_NAME(TowerDungeonOnce)
#undef MANTIS_TASK_NAME
  }
  return "";
}

// Entry point for task progress: picks Add or Equal from the type and hands the event to every
// task list through UpdateTaskInfo. A standard exception is logged with the type name and goes no
// further, so the action that raised the event carries on; tasks updated before the throw keep
// their progress.
void GameFunction::ExecTaskEvent(TaskType taskType, int64_t times, int32_t condition) {
  UserModel& user = User();
  // Events raised while the player's data is still loading are dropped, not queued.
  if (!user.mIsLoadFinish) return;
  // Sent before the update and for every type, so a listener that reads progress while handling it
  // cannot count on seeing the new values.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EXEC_TASK);
  try {
    if (IsAddType(taskType)) {
      user.UpdateTaskInfo(taskType, condition, times, CalculationType::Add);
    } else if (IsEqualType(taskType)) {
      // For these four types the caller's times is replaced by the model's own value. The other
      // Equal types are computed in GetTaskCompleteAddTimes, which ignores times for them, so a
      // caller may pass 0 for any Equal type.
      int64_t value = times;
      if (taskType == TaskType::GameLevelID) value = user.mChapterID;
      else if (taskType == TaskType::OneByOnePassChapter) value = user.mOneByOneLevelID;
      else if (taskType == TaskType::OccupyChapter) value = user.mUnlcokLandID;
      else if (taskType == TaskType::SampleCount) value = static_cast<int64_t>(user.mSampleMantisTypeIDs.size());
      user.UpdateTaskInfo(taskType, condition, value, CalculationType::Equal);
    }
  } catch (const std::exception&) {
    Log::Warning(std::string("执行任务报错：") + TaskTypeName(taskType));
  }
}

// Turns an event into the amount for one task row. The condition argument is unnamed and unused:
// the row's own FinishCondition decides which chapter, building or quality is meant.
int64_t GameFunction::GetTaskCompleteAddTimes(TaskType taskType, int32_t, const Static_Task_t* row, int64_t times) {
  if (!row) return 0;
  UserModel& user = User();
  const int32_t fc = row->FinishCondition;
  switch (taskType) {
    // Yields 1 only once the stored value has moved past the target. With FinishCondition 5, a
    // value of 5 still gives 0 and 6 gives 1.
    case TaskType::GameLevelID:
    case TaskType::OneByOnePassChapter:
    case TaskType::OccupyChapter: return fc < times ? 1 : 0;
    // FinishCondition is used as the StrengthType key, and a type without an entry counts as level
    // 0.
    case TaskType::StrengthUpLevelID: {
      const auto* level = user.mStrengthInfos.Find(static_cast<StrengthType>(fc));
      return level ? *level : 0;
    }
    case TaskType::HasQualityMantisCount: {
      int64_t n = 0;
      // FinishCondition is an upper bound on the quality number: with 2, mantises of quality 1 and
      // 2 count and those of quality 3 do not.
      for (const auto& [uid, info] : user.mMyMantisInfos)
        if (info && info->GetRealData()->quality <= fc) ++n;
      return n;
    }
    case TaskType::HasHeroManitsLvCount: {
      int64_t n = 0;
      for (const auto& [uid, hero] : user.mMyHeroMantisInfos)
        if (hero && hero->level >= fc) ++n;
      return n;
    }
    case TaskType::FinishSpecimentCount: {
      int64_t n = 0;
      // A specimen counts as finished once it has at least three parts.
      for (const auto& [id, parts] : user.mSpecimenInfos)
        if (parts.size() > 2) ++n;
      return n;
    }
    case TaskType::MantisBreedScore: return GetSampleMantisBreedTotalScore();
    case TaskType::StrengthTotalLevel: return GetStrengthTotalLevel();
    case TaskType::BuildTotalLevel: return GetBuildTotalLevel();
    case TaskType::BuildLevel: {
      const auto* b = user.mMantisBuildInfos.Find(fc);
      return b && *b ? (*b)->buildLevel : 0;
    }
    case TaskType::PopulationLevel: return user.mPopulationLevel;
    case TaskType::TotemLevel: {
      const auto* t = user.mHeroMantisTotemInfos.Find(fc);
      return t && *t ? (*t)->totemLevel : 0;
    }
    // Counted events pass their times through unchanged. SampleCount also ends here, with the
    // collection size that ExecTaskEvent put in times.
    default: return times;
  }
}

int32_t GameFunction::GetStrengthTotalLevel() {
  int32_t sum = 0;
  for (const auto& [type, level] : User().mStrengthInfos) sum += level;
  return sum;
}

int32_t GameFunction::GetBuildTotalLevel() {
  int32_t sum = 0;
  for (const auto& [id, b] : User().mMantisBuildInfos)
    if (b) sum += b->buildLevel;
  return sum;
}

// Recomputes the points from the rows of tasks whose reward has been taken; completed but
// unclaimed tasks add nothing.
int64_t GameFunction::GetFinishSevenTaskPoint() {
  int64_t sum = 0;
  for (const auto& [id, info] : User().mAllChallengeTaskInfos) {
    if (!info || info->taskStatus != TaskStatus::Received) continue;
    const auto* row = StaticDataInterface::Task.GetTask(id);
    if (!row) continue;
    // Ids and counts are parallel lists, so the shorter one bounds the loop and an id without a
    // count is skipped.
    const size_t n = std::min(row->RewardIDs.size(), row->RewardCount.size());
    for (size_t i = 0; i < n; ++i)
      if (row->RewardIDs[i] == Constant::ChallengeTaskRewardPoint) sum += row->RewardCount[i];
  }
  return sum;
}

// Leads the player to the place where a task can be done. The callback gets 10 for an unknown task
// and 0 once the jump went through, but several locked features return without calling it, so a
// caller must not wait for an answer.
void GameFunction::TaskJump(const std::string& taskID, std::function<void(int32_t)> callBack) {
  const auto* row = StaticDataInterface::Task.GetTask(taskID);
  if (!row) {
    if (callBack) callBack(10);
    return;
  }
  // Holds its own copy of callBack, so the copy stays valid even if the dialog answers after
  // TaskJump has returned. Success is reported only when the dialog was really created.
  const auto open = [callBack](std::string_view dialog, std::shared_ptr<ParamMap> params = nullptr) {
    // A screen not shipped yet answers with the same tip as the HUD's buttons.
    DialogManager::CreateDialogOrTip(dialog, std::move(params), [callBack](bool created) {
      if (created && callBack) callBack(0);
    });
  };
  const auto toHole = [] {
    MessageManager::Instance().EmitMessage(Constant::MSG_REFRESH_SCENE_UI, true);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD);
    BreedSeam::Get().ChangeCameraToHole();
  };
  // Captures callBack by reference, which is fine because it runs only inside this call. It must
  // not be stored or passed on as a deferred callback.
  const auto now = [&callBack] {
    if (callBack) callBack(0);
  };
  switch (static_cast<TaskType>(row->TaskType)) {
    case TaskType::GameLevelID:
    case TaskType::GamelevelOnce: return open(Constant::ChapterMapDialog);
    case TaskType::BreedOnce:
      // The callback runs before the guide message goes out, so whatever the caller does in
      // response comes ahead of the tip.
      now();
      return MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SHOW_BREED_GUIDE_TIP);
    case TaskType::SellOnce:
      now();
      return MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP);
    // These tasks have no screen of their own to open; the jump only reports success.
    case TaskType::FeedOnce: case TaskType::PickUpOnce: case TaskType::DefeatOnce:
    case TaskType::HasQualityMantisCount: case TaskType::GetButterflyExpCount: return now();
    case TaskType::SampleCount:
    case TaskType::MantisBreedScore:
      return open(Constant::MantisHandbookDialog, std::make_shared<ParamMap>(ParamMap{{"isSpecail", false}}));
    case TaskType::StrengthUpLevelID: {
      // The unlock key is built from the page on which the strengthening sits, so page 2 is tested
      // as StrengthenLevelTab_2. The function's own tip is switched off because a more specific
      // one follows.
      const int page = StaticDataInterface::StrengthenLevel.GetPageType(row->FinishCondition);
      if (!IsUnlockFunction("StrengthenLevelTab_" + std::to_string(page), false)) {
        DialogManager::AddTipDialog("该升级项还未解锁");
        if (callBack) callBack(10);
        return;
      }
      return open(Constant::GeneticModificationDialog);
    }
    case TaskType::StrengthUpLevelOnce:
      if (!IsUnlockFunction("StrengthenUnlock", true)) {
        if (callBack) callBack(10);
        return;
      }
      return open(Constant::GeneticModificationDialog);
    case TaskType::AdsOnce:
    case TaskType::OnHookOnce: return open(Constant::HangUpDialog);
    case TaskType::HasHeroManitsLvCount:
    case TaskType::OpenDardCardCount:
      // The unlock test comes before toHole, so a locked feature does not move the camera.
      if (!IsUnlcokDrawCardHeroMantis(true)) return;
      toHole();
      return now();
    case TaskType::StrengthMantisTalentCount:
      if (!IsUnlcokHeroMantis(true)) return;
      toHole();
      return now();
    case TaskType::FinishSpecimentCount:
    case TaskType::DoingSpecimentCount:
      if (IsUnlcokSpecimen(true)) open(Constant::MantisSpecimenDialog);
      return;
    case TaskType::FinishedSanYuanCount:
      if (IsUnlockSanXianGuiDong(true)) open(Constant::SanYuanGuiDongDialog);
      return;
    case TaskType::TalentInheritCount:
      if (IsUnlockFunction("EatTalentUnlock", true)) open(Constant::TalentCanteenDialog);
      return;
    case TaskType::OneByOnePassChapter:
      if (IsUnlcokOneByOne(true)) open(Constant::OneByOneDialog);
      return;
    case TaskType::OccupyChapter:
      if (IsUnlockOccupyLand(true))
        open(Constant::ChapterMapDialog, std::make_shared<ParamMap>(ParamMap{{"IsLand", true}}));
      return;
    case TaskType::StrengthTotalLevel: return open(Constant::GeneticModificationDialog);
    case TaskType::BuildTotalLevel: return open(Constant::FacilityConstructionDialog);
    case TaskType::BuildLevel:
      return open(Constant::FacilityConstructionDialog,
                  std::make_shared<ParamMap>(ParamMap{{"BuildID", static_cast<int>(row->FinishCondition)}}));
    case TaskType::PopulationLevel: return open(Constant::PopulationDialog);
    case TaskType::BossDungeonOnce: return open(Constant::BossDungeonDialog);
    case TaskType::MantisMoltOnce: return open(Constant::TalentCanteenDialog);
    case TaskType::TotemLevel:
      // The view changes to the hole first and the dialog is requested after it. The callback
      // depends on the dialog alone.
      toHole();
      return open(Constant::MantisHeroBuildDialog);
    case TaskType::TowerDungeonOnce: return open(Constant::ClimbingTowerDialog);
    default: return;
  }
}

// ---- state operations ----

void UserModel::UpdateTaskInfo(TaskType taskType, int32_t condition, int64_t times, CalculationType cType) {
  // One event can advance all four lists at once. Each one filters by type and status on its own,
  // so an event that does not concern the main task still reaches the others.
  UpdateMainTaskInfo(taskType, condition, times, cType);
  UpdateSevenTaskInfo(taskType, condition, times, cType);
  UpdateAchievementTaskInfo(taskType, condition, times, cType);
  UpdatePopulationLevelTaskInfo(taskType, condition, times, cType);
}

void UserModel::UpdateMainTaskInfo(TaskType taskType, int32_t condition, int64_t times, CalculationType cType) {
  // A completed main task stays frozen until its reward is taken. Otherwise an Equal event could
  // lower its progress again while the status still said Completed.
  if (mMainTaskStatus == TaskStatus::Completed || !mMainTaskID) return;
  const auto* row = StaticDataInterface::Task.GetTask(*mMainTaskID);
  if (!row || row->TaskType != static_cast<int32_t>(taskType)) return;
  // Banner and analytics run only on the step that reaches the goal. The refresh message below
  // goes out for partial progress as well.
  if (Advance(mMainTaskTimes, mMainTaskStatus, *row, taskType, condition, times, cType)) {
    const std::string description = StaticDataInterface::Task.GetDiscription(row->ID);
    const std::string banner = StaticDataInterface::TranslationText.GetText("完成主线：") + description;
    NoteShownText(banner);
    RewardEffectSeam::Get().ShowFinishedEffect(banner);
    AnalyticsSeam::Get().TaskMainThread(row->ID, description);
  }
  mDataIsChanged = true;
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
}

void UserModel::UpdateSevenTaskInfo(TaskType taskType, int32_t condition, int64_t times, CalculationType cType) {
  // Several challenge tasks may share a type, so the loop goes on after a match and one event can
  // complete more than one of them.
  for (auto& [id, info] : mAllChallengeTaskInfos) {
    if (!info || info->taskStatus != TaskStatus::Pending) continue;
    const auto* row = StaticDataInterface::Task.GetTask(id);
    if (!row || row->TaskType != static_cast<int32_t>(taskType)) continue;
    // Tasks of later days gather no progress in advance: on day 2 an id with code 305 belongs to
    // day 3 and is skipped.
    if (ChallengeDay(id) > mChallengeTaskDayIndex) continue;
    if (Advance(info->times, info->taskStatus, *row, taskType, condition, times, cType))
      MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK);
    mDataIsChanged = true;
  }
}

void UserModel::UpdateAchievementTaskInfo(TaskType taskType, int32_t condition, int64_t times,
                                          CalculationType cType) {
  for (auto& [id, info] : mAchievementInfos) {
    // The Pending test covers Completed as well as Received, so a finished achievement waiting to
    // be claimed keeps its progress and cannot go back to an earlier state.
    if (!info || info->taskStatus != TaskStatus::Pending) continue;
    const auto* row = StaticDataInterface::Task.GetTask(id);
    if (!row || row->TaskType != static_cast<int32_t>(taskType)) continue;
    Advance(info->times, info->taskStatus, *row, taskType, condition, times, cType);
    mDataIsChanged = true;
  }
}

// The population conditions are never set to Received: the level-up takes them all at once.
void UserModel::UpdatePopulationLevelTaskInfo(TaskType taskType, int32_t condition, int64_t times,
                                              CalculationType cType) {
  for (auto& [id, info] : mPopulationLevelTaskInfos) {
    if (!info || info->taskStatus != TaskStatus::Pending) continue;
    const auto* row = StaticDataInterface::Task.GetTask(id);
    if (!row || row->TaskType != static_cast<int32_t>(taskType)) continue;
    Advance(info->times, info->taskStatus, *row, taskType, condition, times, cType);
    mDataIsChanged = true;
  }
}

void UserModel::InitMainTaskInfo() {
  mMainTaskID = "MainTask1";
  mMainTaskTimes = 0;
  mMainTaskStatus = TaskStatus::Pending;
  mDataIsChanged = true;
}

// Moves the seven-day challenge on by one day per call; it does not test whether a day has really
// passed, so that is up to the caller. Day 7 is followed by day 1 of a new round.
void UserModel::RefreshChallengeDayIndex() {
  int32_t d = mChallengeTaskDayIndex;
  bool hold = false;
  // At the end of a round, one untaken round reward holds the index where it is. The next round
  // would clear the list and the player would lose that reward.
  if (d % 7 == 0 && !mChallengeTaskRoundRewards.empty())
    for (const auto& [id, taken] : mChallengeTaskRoundRewards)
      if (!taken) hold = true;
  if (!hold) {
    // Keeps the day within 1 to 7: from 6 the remainder is 0 and becomes 7, and from 7 it is 8 % 7
    // = 1. A starting index of 0 also leads to 1 and so opens a round.
    d = (d + 1) % 7;
    if (d == 0) d = 7;
    mChallengeTaskDayIndex = d;
    if (d == 1) {
      // The round index moves and both maps are emptied before InitChallengeTaskData runs, so the
      // new round is set up without leftovers of the old one.
      mChallengeTaskRoundIndex += 1;
      mAllChallengeTaskInfos.clear();
      mChallengeTaskRoundRewards.clear();
      InitChallengeTaskData();
    }
  }
  SetDayKey(Constant::KEY_7_DAY_CHALLENGE_TASK);
  mDataIsChanged = true;
}

// Steps to the next main task without paying anything; the payout belongs to
// ApiHelper::ReceiveGuideTaskReward. The status must return to Pending before the event below,
// because UpdateMainTaskInfo ignores a completed task.
void UserModel::ReceiveMainTaskReward() {
  const auto* row = mMainTaskID ? StaticDataInterface::Task.GetTask(*mMainTaskID) : nullptr;
  if (!row) return;
  mMainTaskID = row->TaskNext;
  mMainTaskTimes = 0;
  mMainTaskStatus = TaskStatus::Pending;
  mDataIsChanged = true;
  // A next task whose goal is already met completes at once.
  if (const auto* next = StaticDataInterface::Task.GetTask(*mMainTaskID))
    GameFunction::ExecTaskEvent(static_cast<TaskType>(next->TaskType), 0, next->FinishCondition);
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
}

void UserModel::ReceiveChallengeTaskReward(const std::string& taskID) {
  if (auto* info = mAllChallengeTaskInfos.Find(taskID); info && *info) {
    (*info)->taskStatus = TaskStatus::Received;
    mDataIsChanged = true;
  }
}

// Sets the taken flag for a step that exists in this round and never adds a new one. These flags
// are also what RefreshChallengeDayIndex waits for before it starts the next round.
void UserModel::ReceiveChallengeTaskRoundReward(const std::string& taskRewardID) {
  if (auto* taken = mChallengeTaskRoundRewards.Find(taskRewardID)) {
    *taken = true;
    mDataIsChanged = true;
  }
}

void UserModel::ReceiveAchievementReward(const std::string& achievementID) {
  if (auto* info = mAchievementInfos.Find(achievementID); info && *info) {
    (*info)->taskStatus = TaskStatus::Received;
    mDataIsChanged = true;
  }
}

void UserModel::UpdateGuide(int32_t groupID, int32_t guideIndx) {
  mGuideGroupID = groupID;
  mGuideIndexID = guideIndx;
  mDataIsChanged = true;
}

// Finished groups form a list without duplicates, so reporting a group twice leaves one entry.
void UserModel::AddFinishedGuideGroupID(int32_t groupID) {
  if (std::find(mFinishedGuideGroupList.begin(), mFinishedGuideGroupList.end(), groupID) ==
      mFinishedGuideGroupList.end())
    mFinishedGuideGroupList.push_back(groupID);
  mDataIsChanged = true;
}

void UserModel::ShowFiveStar() {
  mIsShowFiveStar = true;
  SetDayKey(Constant::KEY_SHOW_FIVE_STAR);
  mDataIsChanged = true;
}

void UserModel::OpenFiveStar() {
  mIsCompleteFiveStar = true;
  mDataIsChanged = true;
}

// ---- player actions ----

void ApiHelper::ReceiveGuideTaskReward(GoodsCallback callBack) {
  UserModel& user = User();
  const auto* row = user.mMainTaskID ? StaticDataInterface::Task.GetTask(*user.mMainTaskID) : nullptr;
  if (!row) return RefuseGoods("当前任务不存在", callBack);
  // This test also prevents a second payout: ReceiveMainTaskReward moves to the next task and sets
  // it to Pending, so a repeated claim is refused unless that task is already complete too.
  if (user.mMainTaskStatus != TaskStatus::Completed) return RefuseGoods("请完成任务后领取奖励", callBack);
  GoodsList goods = UpdateProps(row->RewardIDs, row->RewardCount, ShowRewardEffectType::Fly);
  user.ReceiveMainTaskReward();
  if (callBack) callBack(0, goods);
}

void ApiHelper::ReceiveChallengeTaskReward(const std::string& taskID, GoodsCallback callBack) {
  UserModel& user = User();
  const auto* row = StaticDataInterface::Task.GetTask(taskID);
  if (!row) return RefuseGoods("任务不存在:" + taskID, callBack);
  const auto* info = user.mAllChallengeTaskInfos.Find(taskID);
  if (!info || !*info) return RefuseGoods("挑战任务没有记录:" + taskID, callBack);
  // Completion is read from the counter, which Advance clamps to exactly CompleteNumber. A claimed
  // task keeps that counter, so the separate Received test below is what stops it from being paid
  // again.
  if ((*info)->times < row->CompleteNumber) return RefuseGoods("任务未完成", callBack);
  if ((*info)->taskStatus == TaskStatus::Received) return RefuseGoods("任务已领取", callBack);
  GoodsList goods = UpdateGoods(row->GoodsType, row->RewardIDs, row->RewardCount);
  user.ReceiveChallengeTaskReward(taskID);
  if (callBack) callBack(0, WithoutPointsAndZeros(goods));
}

void ApiHelper::ReceiveChallengeTaskRoundReward(const std::string& taskRewardID, GoodsCallback callBack) {
  UserModel& user = User();
  const auto* row = StaticDataInterface::SevenDayTaskReward.GetSevenTaskReward(taskRewardID);
  if (!row) return RefuseGoods("不存在的任务奖励" + taskRewardID, callBack);
  // A step outside this round's list is not the player's to take; a taken one is never paid twice.
  const bool* taken = user.mChallengeTaskRoundRewards.Find(taskRewardID);
  if (!taken) return RefuseGoods("不存在的任务奖励" + taskRewardID, callBack);
  if (*taken) return RefuseGoods("已经领取过奖励", callBack);
  // RequirePoint is a threshold on the points held, not a price: this method takes none away, so
  // the same points can open several steps. With 60 points, steps at 20 and 50 can both be
  // claimed.
  if (user.GetPropCount(std::string(Constant::ChallengeTaskRewardPoint)) < row->RequirePoint)
    return RefuseGoods("完成足够多的任务即可领取", callBack);
  GoodsList goods = UpdateGoods(row->RewardType, row->RewardId, row->RewardNum);
  user.ReceiveChallengeTaskRoundReward(taskRewardID);
  if (callBack) callBack(0, goods);
}

void ApiHelper::ReceiveAchievementReward(const std::string& achievementID, GoodsCallback callBack) {
  UserModel& user = User();
  const auto* row = StaticDataInterface::Task.GetTask(achievementID);
  if (!row) return RefuseGoods("成就任务不存在:" + achievementID, callBack);
  const auto* info = user.mAchievementInfos.Find(achievementID);
  // Demanding Completed covers two refusals with one message: a task still pending and one whose
  // reward has already been taken.
  if (!info || !*info || (*info)->taskStatus != TaskStatus::Completed)
    return RefuseGoods("完成后可领取奖励", callBack);
  GoodsList goods = UpdateGoods(row->GoodsType, row->RewardIDs, row->RewardCount);
  user.ReceiveAchievementReward(achievementID);
  // The status is set to Received before the callback runs, so a callback that claims the same
  // achievement again is refused.
  if (callBack) callBack(0, WithoutPointsAndZeros(goods));
}

void ApiHelper::RefreshGuide(int32_t groupID, int32_t guideIndx, std::function<void(int32_t)> callBack) {
  User().UpdateGuide(groupID, guideIndx);
  if (callBack) callBack(0);
}

void ApiHelper::AddFinishedGuideGroupID(int32_t groupId, std::function<void(int32_t)> callBack) {
  User().AddFinishedGuideGroupID(groupId);
  if (callBack) callBack(0);
}

}  // namespace game
