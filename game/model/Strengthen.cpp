// Strengthen levels, buildings and the population level: the actions, their state operations and
// the read-only rules over the three ladders.
#include <algorithm>
#include <string>

#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using model::User;

void Emit(std::string_view route) { MessageManager::Instance().EmitMessage(route); }

// Code 10 reaches the callback whether or not there is a tip to show, so a caller waiting for an
// answer gets one either way.
void RefuseTipIfAny(const std::string& tip, const std::function<void(int32_t)>& callBack) {
  if (!tip.empty()) DialogManager::AddTipDialog(tip);
  if (callBack) callBack(10);
}

// The enumeration's own names: the analytics event and the missing-row tip carry them.
std::string StrengthTypeName(StrengthType t) {
  switch (t) {
// The macro turns each enumerator into its own text, so Hp yields "Hp". Renaming an enumerator
// therefore also renames it in analytics and in the tip.
#define MANTIS_STRENGTH_NAME(n) case StrengthType::n: return #n;
    MANTIS_STRENGTH_NAME(None) MANTIS_STRENGTH_NAME(Hp) MANTIS_STRENGTH_NAME(Attack)
    MANTIS_STRENGTH_NAME(OnWarCount) MANTIS_STRENGTH_NAME(Sell) MANTIS_STRENGTH_NAME(OfflineTime)
    MANTIS_STRENGTH_NAME(BreedSlot) MANTIS_STRENGTH_NAME(TreeHoleSlot) MANTIS_STRENGTH_NAME(DriveAwayEnemyPower)
    MANTIS_STRENGTH_NAME(UnicornBeetle) MANTIS_STRENGTH_NAME(Snail) MANTIS_STRENGTH_NAME(FoodLimit)
    MANTIS_STRENGTH_NAME(FoodRecovery) MANTIS_STRENGTH_NAME(GoldDrops) MANTIS_STRENGTH_NAME(MoltCount)
    MANTIS_STRENGTH_NAME(Butterfly) MANTIS_STRENGTH_NAME(Ladybug) MANTIS_STRENGTH_NAME(Cicada)
    MANTIS_STRENGTH_NAME(Body) MANTIS_STRENGTH_NAME(Claw) MANTIS_STRENGTH_NAME(Head) MANTIS_STRENGTH_NAME(Wings)
#undef MANTIS_STRENGTH_NAME
  }
  // Reached by values without a case above; they are reported by number.
  return std::to_string(static_cast<int32_t>(t));
}

int32_t BuildLevelOf(const UserModel& user, int32_t buildID) {
  // A missing entry and a null one both read as level 0, so the result alone does not tell an
  // unbuilt building from one the record lacks. MantisBuildUpLevel in ApiHelper looks the entry up
  // again for that reason.
  const auto* b = user.mMantisBuildInfos.Find(buildID);
  return b && *b ? (*b)->buildLevel : 0;
}

}  // namespace

// ---- rules ----

float GameFunction::GetStrengthValue(StrengthType strengthType, int32_t strengthLevel) {
  // A level without a row is worth 0, so callers need no null check of their own.
  const auto* row = StaticDataInterface::StrengthenLevel.GetStrength(static_cast<int>(strengthType), strengthLevel);
  return row ? row->ATRValue : 0.f;
}

// Checks run from the row's existence through the maximum and the unlock to the cost, and the
// first failure decides the tip. With isCalculateCost false it answers whether the level is open
// to the player regardless of what they can pay. Nothing is spent here.
bool GameFunction::MantisBuildIsUpLevel(int32_t buildID, bool isCalculateCost, bool showTip) {
  const int32_t level = BuildLevelOf(User(), buildID);
  const auto& table = StaticDataInterface::Build;
  const auto* row = table.GetBuild(buildID, level);
  if (!row) {
    if (showTip) DialogManager::AddTipDialog(StaticDataInterface::TranslationText.GetText("不存在的建筑设施:") + std::to_string(buildID));
    return false;
  }
  if (table.BuildIsMaxLevel(buildID, level)) {
    if (showTip) DialogManager::AddTipDialog("建筑设施已达最大等级");
    return false;
  }
  if (!IsUnlockFunction(row->UnlcokKey, showTip)) return false;
  if (isCalculateCost && !ApiHelper::PropsIsEnough(row->UseGoodsIDs, row->UseGoodsCounts, showTip)) return false;
  return true;
}

bool GameFunction::PopulationLevelTaskIsComplete() {
  // A null task counts as unfinished and blocks the level, while an empty task list counts as
  // complete.
  for (const auto& [id, task] : User().mPopulationLevelTaskInfos)
    if (!task || task->taskStatus != TaskStatus::Completed) return false;
  return true;
}

// Averages the fractions of the tasks that can be measured. A task that is null, has no table row
// or has no usable chapter target is left out of both sum and count, so it does not pull the
// average down. Two tasks at 0.6 and 1 give 0.8.
float GameFunction::PopulationTaskProgress() {
  const UserModel& user = User();
  float sum = 0.f;
  int32_t n = 0;
  for (const auto& [id, task] : user.mPopulationLevelTaskInfos) {
    if (!task) continue;
    const auto* row = StaticDataInterface::Task.GetTask(task->taskID);
    if (!row) continue;
    float fraction = 0.f;
    if (row->TaskType == static_cast<int32_t>(TaskType::GameLevelID)) {
      // For this task type FinishCondition is a chapter ID. Both IDs are translated to LevelId
      // first, since progress is counted in levels and not in IDs.
      const auto* target = StaticDataInterface::Chapter.GetChapter(row->FinishCondition);
      const auto* current = StaticDataInterface::Chapter.GetChapter(user.mChapterID);
      // A target of level 0 or below measures nothing.
      if (!target || !current || target->LevelId <= 0) continue;
      const int32_t t = target->LevelId;
      // The current level is still being played, so one is subtracted: at level 4 with a target of
      // 5 the fraction is 3 / 5 = 0.6. The min keeps a player far past the target at 1.
      fraction = static_cast<float>(std::min(current->LevelId - 1, t)) / static_cast<float>(t);
    } else {
      // A goal of nothing is met from the start.
      fraction = row->CompleteNumber <= 0
                     ? 1.f
                     : static_cast<float>(task->times) / static_cast<float>(row->CompleteNumber);
    }
    sum += fraction;
    ++n;
  }
  // Nothing to measure reads as done, as the completion check has it.
  return n == 0 ? 1.f : sum / static_cast<float>(n);
}

// ---- state operations ----

void UserModel::UpLevelStrength(StrengthType strength) {
  // Raises a line already in the record and adds none. Neither the maximum nor the price is
  // checked here; ApiHelper::UpLevelStrength does both beforehand.
  int32_t* level = mStrengthInfos.Find(strength);
  if (!level) return;
  *level += 1;
  const int32_t now = *level;
  // Both caches are cleared after the level has changed, so data rebuilt from here on is computed
  // with the new level and not the old one.
  ClearMyMantisCacheData();
  ClearMyHeroMantisCacheData();
  AnalyticsSeam::Get().Upgrade(StrengthTypeName(strength), now);
  mDataIsChanged = true;
}

void UserModel::RemoveStrengthPageIndex(StrengthPageGroupType pageIndex) {
  // The entry is switched off rather than erased, and a group the record lacks is not added.
  if (bool* on = mStrengthPageGroups.Find(pageIndex)) {
    *on = false;
    mDataIsChanged = true;
  }
}

void UserModel::MantisBuildUpLevel(int32_t buildID) {
  // Like the strength operation, this trusts its caller for cost and maximum, and does nothing for
  // a building the record lacks.
  auto* info = mMantisBuildInfos.Find(buildID);
  if (!info || !*info) return;
  (*info)->buildLevel += 1;
  mDataIsChanged = true;
}

void UserModel::PopulationUpLevel() {
  // The level moves before the tasks are set up again, so that setup runs with the new level in
  // place.
  mPopulationLevel += 1;
  InitmPopulationLevelTask();
  mDataIsChanged = true;
}

// ---- player actions ----

void ApiHelper::UpLevelStrength(StrengthType strengthType, std::function<void(int32_t)> callBack) {
  UserModel& user = User();
  const auto& table = StaticDataInterface::StrengthenLevel;
  const int kind = static_cast<int>(strengthType);
  const int32_t max = table.GetMAxLevel(kind);
  const int32_t* held = user.mStrengthInfos.Find(strengthType);
  // A line the record lacks is treated as level 0 for the maximum test and the row lookup; the
  // check on held below then refuses it.
  const int32_t level = held ? *held : 0;
  if (level >= max) return RefuseTipIfAny("已达最大等级", callBack);
  // The row of the current level carries the price and unlock of the next step: a player at level
  // 3 pays by row 3 and ends at level 4.
  const auto* row = table.GetStrength(kind, level);
  // A line the record does not hold could be paid for and never raised.
  if (!row || !held) {
    const auto& texts = StaticDataInterface::TranslationText;
    return RefuseTipIfAny(texts.GetText("不存在的") + StrengthTypeName(strengthType) + texts.GetText("等级") +
                      std::to_string(level),
                  callBack);
  }
  if (!GameFunction::IsUnlockFunction(row->Unlock, true)) return RefuseTipIfAny("", callBack);
  // Checked before CostProps so that a shortage is found before any payment is tried. The level
  // rises only after CostProps has reported success.
  if (!PropsIsEnough(row->ConsumeProp, row->ConsumeNum, true)) return RefuseTipIfAny("", callBack);
  if (!CostProps(row->ConsumeProp, row->ConsumeNum, true)) return RefuseTipIfAny("", callBack);
  user.UpLevelStrength(strengthType);
  Emit(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT);
  // The callback runs once the level is raised but before the task events, so it sees the new
  // level while task progress may still be the old one.
  if (callBack) callBack(0);
  GameFunction::ExecTaskEvent(TaskType::StrengthUpLevelOnce, 1, -1);
  GameFunction::ExecTaskEvent(TaskType::StrengthUpLevelID, 1, -1);
  GameFunction::ExecTaskEvent(TaskType::StrengthTotalLevel, 1, -1);
  Emit(Constant::MSG_NOTIFY_REFRESH_GAME_ATTRIBUTES);
}

void ApiHelper::RemoveStrengthPageIndex(StrengthPageGroupType pageIndex) {
  UserModel& user = User();
  const bool* on = user.mStrengthPageGroups.Find(pageIndex);
  // A group that is unknown or already off sends no message, so repeated calls cause no needless
  // refresh.
  if (!on || !*on) return;
  user.RemoveStrengthPageIndex(pageIndex);
  Emit(Constant::MSG_UPDATE_PROPS);
}

void ApiHelper::MantisBuildUpLevel(int32_t buildID, std::function<void(int32_t)> callBack) {
  // Covers the table row, maximum, unlock and cost in one call, with tips switched on, so no
  // second tip is given here.
  if (!GameFunction::MantisBuildIsUpLevel(buildID, true, true)) return RefuseTipIfAny("", callBack);
  UserModel& user = User();
  // A building the record does not hold could be paid for and never raised.
  const auto* info = user.mMantisBuildInfos.Find(buildID);
  if (!info || !*info) return RefuseTipIfAny(StaticDataInterface::TranslationText.GetText("不存在的建筑设施:") + std::to_string(buildID), callBack);
  // Fetched with the level before the rise, because that row holds the price of the step. Payment
  // must succeed before the record changes.
  const auto* row = StaticDataInterface::Build.GetBuild(buildID, (*info)->buildLevel);
  if (!row || !CostProps(row->UseGoodsIDs, row->UseGoodsCounts, true)) return RefuseTipIfAny("", callBack);
  user.MantisBuildUpLevel(buildID);
  // Read again after the rise, so the first-build test and the analytics below use the level just
  // reached.
  const int32_t level = BuildLevelOf(user, buildID);
  if (callBack) callBack(0);
  GameFunction::ExecTaskEvent(TaskType::BuildTotalLevel, 1, -1);
  GameFunction::ExecTaskEvent(TaskType::BuildLevel, 1, -1);
  Emit(Constant::MSG_NOTIFY_REFRESH_GAME_ATTRIBUTES);
  // Level 1 is reached only by the step from 0, so this message marks the first construction and
  // later upgrades do not send it.
  if (level == 1) Emit(Constant::NOTIFY_MSG_BUILD_UP_LEVEL);
  AnalyticsSeam::Get().UpBuildLevel(buildID, level);
}

void ApiHelper::PopulationUpLevel(GoodsCallback callBack) {
  UserModel& user = User();
  // Unlike RefuseTipIfAny, this callback also takes a goods list, which is empty on refusal.
  const auto refuse = [&callBack](const std::string& tip) {
    DialogManager::AddTipDialog(tip);
    if (callBack) callBack(10, {});
  };
  const auto& table = StaticDataInterface::PopulationLevel;
  if (table.PopulationlLevelIsMax(user.mPopulationLevel)) return refuse("种群等级已达上限");
  const auto* row = table.GetPopulationLevelData(user.mPopulationLevel);
  if (!row) return refuse(StaticDataInterface::TranslationText.GetText("不存在的种群等级") + std::to_string(user.mPopulationLevel));
  // Must precede the reward: the rise sets the tasks up again, so their completion has to be
  // judged while the old ones are still in the record.
  if (!GameFunction::PopulationLevelTaskIsComplete()) return refuse("请先完成任务");
  // Row n pays the step from n to n + 1.
  const GoodsList goods = UpdateGoods(row->RewardTypes, row->RewardIDs, row->RewardCounts);
  user.PopulationUpLevel();
  // Copied before the callback runs, so analytics and the gift push report the level this call
  // reached even if the callback changes the record.
  const int32_t level = user.mPopulationLevel;
  if (callBack) callBack(0, goods);
  GameFunction::ExecTaskEvent(TaskType::PopulationLevel, 1, -1);
  Emit(Constant::NOTIFY_POPULATION_UP_LEVEL);
  Emit(Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE);
  AnalyticsSeam::Get().UpPopulationLevel(level);
  // Players for whom IsBuyFreeAdsVip holds get no gift push. For the others the new level is
  // passed as text under the PopulationLevel key, so reaching level 4 sends "4".
  if (!GameFunction::IsBuyFreeAdsVip()) {
    engine::OrderedMap<UnlockFunticonType, std::string> parameters;
    parameters[UnlockFunticonType::PopulationLevel] = std::to_string(level);
    GameFunction::NotifyGiftPush(GiftPushType::Gift_Unlock, &parameters);
  }
}

}  // namespace game
