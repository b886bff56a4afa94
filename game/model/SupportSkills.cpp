// Support skills worn beside the mantises, the scarecrow's battle power, and the timed upgrade of
// the player-wide talent system.
#include <algorithm>

#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticSupportLevel.hpp"
#include "game/staticdata/StaticTalentLevel.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using model::User;

// Exact match on the ID by linear search. Both layers use it, so the action and the state
// operation agree on what counts as worn.
bool IsWorn(const UserModel& user, const std::string& skillID) {
  const auto& worn = user.mWearSupportSkillIDs;
  return std::find(worn.begin(), worn.end(), skillID) != worn.end();
}

using model::RefuseCode;

std::string ChapterGateTip(int32_t chapterUnlock) {
  return StaticDataInterface::TranslationText.GetText("通过第") + std::to_string(chapterUnlock) + StaticDataInterface::TranslationText.GetText("关可升级");
}

}  // namespace

// ---- support skills ----

void UserModel::WearSupportSkill(const std::string& skillID) {
  // Keeps the list free of duplicates even when called without the action's own check.
  // GetSupportSkillFightPower multiplies by the list's size, so a skill stored twice would count
  // twice.
  if (IsWorn(*this, skillID)) return;
  mWearSupportSkillIDs.push_back(skillID);
  mDataIsChanged = true;
}

void UserModel::UnsnatchSupportSkill(const std::string& skillID) {
  auto& worn = mWearSupportSkillIDs;
  const auto it = std::find(worn.begin(), worn.end(), skillID);
  if (it == worn.end()) return;
  // Erasing one entry is enough because wearing admits no duplicates. The remaining skills keep
  // their order.
  worn.erase(it);
  mDataIsChanged = true;
}

void UserModel::UplevelSupportSkillSystem() {
  // One level serves the whole support system; there is no level per skill here, and the limit is
  // checked by the action.
  mSupportSkillLevel += 1;
  mDataIsChanged = true;
}

void ApiHelper::WearSupportSkill(const std::string& skillID, std::function<void(int32_t)> callBack) {
  if (IsWorn(User(), skillID)) return RefuseCode("该技能已经佩戴", callBack);
  User().WearSupportSkill(skillID);
  if (callBack) callBack(0);
}

void ApiHelper::UnsnatchSupportSkill(const std::string& skillID, std::function<void(int32_t)> callBack) {
  if (!IsWorn(User(), skillID)) return RefuseCode("该技能没有佩戴", callBack);
  User().UnsnatchSupportSkill(skillID);
  if (callBack) callBack(0);
}

void ApiHelper::UplevelSupportSkillSystem(std::function<void(int32_t)> callBack) {
  UserModel& user = User();
  const auto& table = StaticDataInterface::SupportLevel;
  if (table.IsMaxLv(user.mSupportSkillLevel)) return RefuseCode("已经到达最高级", callBack);
  const auto* row = table.GetTalentLevelDataSafe(user.mSupportSkillLevel);
  if (!row) return RefuseCode("已经到达最高级", callBack);
  // The gate is strict: with ChapterUnlock at 5, a player on chapter 5 is refused and one on
  // chapter 6 may go on, having passed the fifth.
  if (row->ChapterUnlock >= user.mChapterID) return RefuseCode(ChapterGateTip(row->ChapterUnlock), callBack);
  // The second call runs only if the first succeeds, so nothing is charged when the items fall
  // short. A failed payment also ends here, before the level changes.
  if (!PropsIsEnough(row->ConsumeProp, row->ConsumeNum, true) || !CostProps(row->ConsumeProp, row->ConsumeNum, true)) {
    if (callBack) callBack(10);
    return;
  }
  user.UplevelSupportSkillSystem();
  if (callBack) callBack(0);
}

float GameFunction::GetSupportSkillFightPower() {
  const UserModel& user = User();
  const auto* build = user.mMantisBuildInfos.Find(Constant::SupportID);
  // A missing building is logged and gives 0. One that is present but has no row for its level
  // gives 0 without a log entry.
  if (!build || !*build) {
    Log::Error("不存在的ID：" + std::to_string(Constant::SupportID));
    return 0.f;
  }
  const auto* row = StaticDataInterface::Build.GetBuild(Constant::SupportID, (*build)->buildLevel);
  if (!row) return 0.f;
  const auto& config = StaticDataInterface::Configs;
  // Only the first attribute value is used, as a fraction on top of 1. With a ratio of 0.5, HP of
  // 100, three worn skills and a value of 0.2, the power is 0.5 * (100 * 3 * 1.2) = 180. No worn
  // skills means 0.
  const float first = row->AttributeValues.empty() ? 0.f : row->AttributeValues.front();
  return config.GetFloatDataById("ScarecrowBattleRatio") *
         (config.GetFloatDataById("ScarecrowHP") * static_cast<float>(user.mWearSupportSkillIDs.size()) *
          (first + 1.f));
}

// ---- talent system ----

void UserModel::UplevelTalentSystem() {
  // The row is read with the level being left, so the wait belongs to the step about to be made. A
  // missing row counts as no wait.
  const auto* row = StaticDataInterface::TalentLevel.GetTalentLevelDataSafe(mTalentSystemLevel);
  const int64_t downTime = row ? row->DownTime : 0;
  mTalentSystimeStatus = TaskStatus::Pending;
  // The total keeps the full length of the wait next to the remaining time, which starts out equal
  // to it.
  mTalentSystemTotalTime = mTalentSystemDownTime = downTime;
  // Without a wait the step finishes at once: the level rises and the status returns to None, so
  // no later call to EndUplevelTalentSystem is needed.
  if (downTime <= 0) {
    mTalentSystemLevel += 1;
    mTalentSystimeStatus = TaskStatus::None;
    mTalentSystemDownTime = 0;
  }
  mDataIsChanged = true;
}

void UserModel::EndUplevelTalentSystem() {
  // For a timed upgrade the level rises here, not when the time runs out. Returning the status to
  // None is what lets the next upgrade start.
  mTalentSystemLevel += 1;
  mTalentSystimeStatus = TaskStatus::None;
  mTalentSystemDownTime = 0;
  mDataIsChanged = true;
}

void UserModel::SkipUpLevelTalentSystem() {
  // Ends the wait without raising the level. Completed is the status EndUplevelTalentSystem
  // demands, so the player still has to finish the upgrade through it.
  mTalentSystemDownTime = 0;
  mTalentSystimeStatus = TaskStatus::Completed;
  mDataIsChanged = true;
}

void ApiHelper::UplevelTalentSystem(std::function<void(int32_t)> callBack) {
  UserModel& user = User();
  const auto& table = StaticDataInterface::TalentLevel;
  if (table.IsMaxLevel(user.mTalentSystemLevel)) return RefuseCode("已经到达最高级", callBack);
  const auto* row = table.GetTalentLevelDataSafe(user.mTalentSystemLevel);
  if (!row) return RefuseCode("已经到达最高级", callBack);
  // The row's gate names the main level that must be won first.
  if (row->ChapterUnlock >= user.mChapterID) return RefuseCode(ChapterGateTip(row->ChapterUnlock), callBack);
  // Refuses during the wait and also while a completed upgrade is unclaimed. Starting over then
  // would charge again and lose the level already earned.
  if (user.mTalentSystimeStatus != TaskStatus::None) return RefuseCode("请等待时间结束", callBack);
  if (!PropsIsEnough(row->ConsumeProp, row->ConsumeNum, true) || !CostProps(row->ConsumeProp, row->ConsumeNum, true)) {
    if (callBack) callBack(10);
    return;
  }
  user.UplevelTalentSystem();
  if (callBack) callBack(0);
}

void ApiHelper::EndUplevelTalentSystem(std::function<void(int32_t)> callBack) {
  UserModel& user = User();
  // Pending and None are both refused, so the level can be claimed once per upgrade: the claim
  // itself sets the status back to None.
  if (user.mTalentSystimeStatus != TaskStatus::Completed) return RefuseCode("请等待时间结束", callBack);
  user.EndUplevelTalentSystem();
  if (callBack) callBack(0);
}

void ApiHelper::SkipUpLevelTalentSystem(std::function<void(int32_t)> callBack) {
  UserModel& user = User();
  if (user.mTalentSystimeStatus != TaskStatus::Pending) return RefuseCode("不在升级期间", callBack);
  // The status may still be Pending when no time is left, so this separate check keeps the player
  // from paying to skip nothing.
  if (user.mTalentSystemDownTime <= 0) return RefuseCode("倒计时已结束", callBack);
  // The price depends on the time still left, through the same function that prices skipping an
  // egg's wait.
  const int64_t n = GameFunction::GetSkipBreedEggDownTimePropCount(user.mTalentSystemDownTime);
  const std::string skip(Constant::SkipEggDownTime_ID);
  if (!PropsIsEnough(skip, -n, true)) {
    if (callBack) callBack(10);
    return;
  }
  // A skip item the table does not know cannot be paid: no free skip.
  if (n > 0 && UpdateProps(skip, -n, ShowRewardEffectType::Fly).empty()) {
    if (callBack) callBack(10);
    return;
  }
  user.SkipUpLevelTalentSystem();
  if (callBack) callBack(0);
}

}  // namespace game
