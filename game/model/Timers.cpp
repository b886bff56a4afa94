// Time-driven change of the player state: the per-second update and the closed-form catch-up of
// an absence. Both count whole seconds and do nothing while the network clock is untrusted.
#include <algorithm>
#include <limits>

#include "game/core/Constant.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"

namespace game {
namespace {

// A line the player has not raised counts as level 0. The result can be null, and callers decide
// what a missing row means.
const Static_StrengthenLevel_t* StrengthRow(const UserModel& user, StrengthType line) {
  const int32_t* level = user.mStrengthInfos.Find(line);
  return StaticDataInterface::StrengthenLevel.GetStrength(static_cast<int>(line), level ? *level : 0);
}

bool AwayFromMain() {
  const std::string scene = RunningManager::Instance ? RunningManager::Instance->CurScene : std::string();
  return scene != Constant::StartScene && scene != Constant::MainScene;
}

// Refill of a counter with a running countdown d and a period, over t seconds, in closed form.
// Returns the number of items earned; the countdown is left at what remains of its period.
int64_t Refill(int64_t t, int64_t& countdown, int64_t period) {
  const int64_t d = countdown;
  // The countdown outlasts the time given, so nothing is earned and the period is not used.
  if (t < d) {
    countdown = d - t;
    return 0;
  }
  const int64_t e = t - d;
  // Without a usable period, one item is paid for the countdown that ran out. This also keeps the
  // division below away from zero.
  if (period <= 0) {
    countdown = 0;
    return 1;
  }
  const int64_t q = e / period;
  // With t = 25, a countdown of 10 and a period of 10, e is 15 and q is 1. The items fall at
  // seconds 10 and 20, so 2 are returned and 10 - (15 - 10) = 5 seconds remain. An exact hit
  // leaves a full period, not zero.
  countdown = period - (e - q * period);
  return q + 1;
}

// Shared by the talent system and the temple. Reaching zero sets Completed and stops there; the
// level is raised by a separate action. It does not mark the data as changed, which
// UpdateReflashTime does at the end of both updates.
void CountDownTimedUpgrade(TaskStatus& status, int64_t& downTime, int64_t seconds) {
  if (status != TaskStatus::Pending) return;
  downTime -= seconds;
  if (downTime <= 0) {
    downTime = 0;
    status = TaskStatus::Completed;
  }
}

}  // namespace

int32_t GameFunction::GetEventTriggerCD() {
  return StaticDataInterface::Configs.GetIntDataById(IsBuyFreeAdsVip() ? "EventTriggerCD_IAP_User" : "EventTriggerCD");
}

bool GameFunction::FoodCountIsMax() {
  const UserModel& user = *UserModel::Instance();
  const auto* row = StrengthRow(user, StrengthType::FoodLimit);
  // A missing limit row counts as full, so food does not grow without a known limit.
  return !row || static_cast<float>(user.mFoodCount) >= row->ATRValue;
}

void UserModel::UpdateReflashTime() {
  // A clock set back by up to a day counts no time away until it passes the latest time seen;
  // one further back (a clock that was far ahead, set right) is followed, so it freezes nothing.
  constexpr int64_t kDayMs = 86'400'000;
  const int64_t now = GameTimestampNow();
  // With the mark kept an hour ahead of the clock, the gap in UpdateOneSecond is negative: the
  // one-second steps go on, and no catch-up is paid for time that was already counted.
  if (now > mLastReflashTime || mLastReflashTime - now > kDayMs) mLastReflashTime = now;
  mDataIsChanged = true;
}

void UserModel::UpdateTodayPlayedTime(int64_t seconds) {
  mTodayPlayedTime += seconds;
  AddDayData(std::string(Constant::KEY_TODAY_PLAY_TIME));
}

void UserModel::UpdateLeafRewardTime(int64_t seconds) {
  const auto* cabin = mMantisBuildInfos.Find(1);
  // Needs building 1 at level 1 or higher. The time stops at 3600: 3500 plus 200 gives 3600, and
  // later calls return here without marking a change.
  if (!cabin || !*cabin || (*cabin)->buildLevel <= 0 || mReceiveLeafOffTime >= 3600) return;
  mReceiveLeafOffTime = std::min<int64_t>(mReceiveLeafOffTime + seconds, 3600);
  mDataIsChanged = true;
}

void UserModel::UpdateMantisEggDownTime() {
  // A negative count is raised to 0 before the cast; as size_t it would become a huge number, and
  // the warehouse would look as if it had room.
  const size_t places = static_cast<size_t>(std::max(0, GameFunction::GetUnlockAutoBreedCount()));
  for (auto& [slot, egg] : mMantisEggInfos) {
    if (!egg) continue;
    if (egg->downTime > 0) {
      egg->downTime -= 1;
      mDataIsChanged = true;
      continue;
    }
    // An egg at zero moves when auto-breeding is on and the warehouse has a free place; otherwise
    // it stays in its slot and is tried again on a later tick.
    if (mIsOpenAutoBreed && mWareHouseEggInfos.size() < places) {
      // The key is copied because slot refers into the map that BreakGenerateEgg is about to work
      // on. The method returns after one move, so the loop does not go on over a map that may have
      // changed.
      const int32_t s = slot;
      AddWareHorseEgg(egg);
      BreakGenerateEgg(s);
      if (RunningManager::Instance) RunningManager::Instance->GenerateEggNotOnBreedScene(s);
      return;
    }
  }
}

void UserModel::UpdateFoodDownTime() {
  // While feeding is locked or the store is full, the countdown stands still and goes on from the
  // same value later.
  if (!GameFunction::IsUnlockFeed(false) || GameFunction::FoodCountIsMax()) return;
  mFoodDownTime -= 1;
  if (mFoodDownTime <= 0) {
    mFoodCount += 1;
    if (const auto* row = StrengthRow(*this, StrengthType::FoodRecovery))
      mFoodDownTime = static_cast<int64_t>(row->ATRValue);
  }
  mDataIsChanged = true;
}

void UserModel::TrainEventPointDownTime() {
  if (!GameFunction::IsUnlockTrainEvent(false)) return;
  const auto& config = StaticDataInterface::Configs;
  // At the maximum the countdown is frozen, as with food. Points above the maximum, which
  // UpdateTrainPoint permits, are not cut.
  if (mTrainEventPointCount >= config.GetIntDataById("EventPointMax")) return;
  mTrainEventPointDownTime -= 1;
  if (mTrainEventPointDownTime <= 0) {
    mTrainEventPointCount += 1;
    mTrainEventPointDownTime = config.GetIntDataById("EventPointCD");
  }
  mDataIsChanged = true;
}

void UserModel::TrainEventTriggerDownTime() {
  if (!GameFunction::IsUnlockTrainEvent(false)) return;
  if (static_cast<int64_t>(mTrainEventInfos.size()) >= StaticDataInterface::Configs.GetIntDataById("EventMaxCount"))
    return;
  mTrainEventTriggerDownTime -= 1;
  if (mTrainEventTriggerDownTime <= 0) {
    // The countdown restarts before the draw and regardless of its outcome: AddTrainEvent may add
    // nothing when no row fits, and the next try then comes a full period later.
    mTrainEventTriggerDownTime = GameFunction::GetEventTriggerCD();
    AddTrainEvent();
  }
  mDataIsChanged = true;
}

void UserModel::SpecimenDownTime() {
  for (auto& [index, slot] : mSpecimentSlotInfos)
    if (slot && slot->statue == SpecimenSlotStatue::Use && slot->downTime > 0) {
      slot->downTime -= 1;
      mDataIsChanged = true;
    }
}

void UserModel::UpdateGiftPushInfoDownTime() {
  std::vector<std::string> drop;
  for (auto& [id, gift] : mGiftPushInfos) {
    if (!gift) continue;
    if (gift->coolTime > 0) gift->coolTime -= 1;
    if (gift->limitTime > 0) {
      gift->limitTime -= 1;
      if (gift->limitTime > 0) continue;
    }
    // Reached once the limit time is used up. A looping row starts a new term given in minutes, so
    // LimitDownTime 30 becomes 1800 seconds. Another gift stays until its cool time has also
    // ended.
    const auto* row = StaticDataInterface::PayShop.GetPayShop(id);
    if (row && row->IsLoopTime == 1) {
      gift->limitTime = static_cast<int64_t>(row->LimitDownTime) * 60;
      continue;
    }
    // The ids are collected first and erased after the loop, since erasing here would disturb the
    // map being walked.
    if (gift->coolTime <= 0) drop.push_back(id);
  }
  for (const auto& id : drop) mGiftPushInfos.Erase(id);
  mDataIsChanged = true;
}

void UserModel::UpdateOneSecond() {
  if (!WorldTimeManager::IsClockTrusted()) return;
  const int64_t gap = GameTimestampNow() - mLastReflashTime;
  // More than five seconds since the last update means the ticks were interrupted. The catch-up
  // then covers the whole gap, and the return keeps this second from being counted twice. A gap of
  // 7300 ms counts as 7 seconds.
  if (gap > 5000) {
    UpdateOffLineData(gap / 1000);
    return;
  }
  CkeckDayData();
  UpdateMantisEggDownTime();
  if (mBreedHelperTime > 0) mBreedHelperTime -= 1;
  UpdateFoodDownTime();
  TrainEventPointDownTime();
  TrainEventTriggerDownTime();
  SpecimenDownTime();
  if (mButterflyCD > 0) mButterflyCD -= 1;
  if (AwayFromMain() && GameFunction::IsUnlockSnail(false)) mMantisFallGoldOffLineTime += 1;
  if (mDoubleEggZiZhiCD > 0) mDoubleEggZiZhiCD -= 1;
  if (mDoubleEggFormula > 0) mDoubleEggFormula -= 1;
  UpdateTodayPlayedTime(1);
  CountDownTimedUpgrade(mTalentSystimeStatus, mTalentSystemDownTime, 1);
  UpdateLeafRewardTime(1);
  CountDownTimedUpgrade(mHeroMantisTempleLevelStatus, mHeroMantisTempleLevelDownTime, 1);
  if (GameFunction::IsUnlcokHeroMantis(false)) UpdateHeroMantisTotemReward(1);
  UpdateGiftPushInfoDownTime();
  // Must stay last and run on each tick. If the mark stood still, the gap would pass five seconds
  // and the catch-up would pay again for seconds already counted here.
  UpdateReflashTime();
}

// Applies an absence in one step instead of repeating the one-second update. Today's played time
// and mMantisFallGoldOffLineTime are left out, so time away raises neither.
void UserModel::UpdateOffLineData(int64_t offTime) {
  if (!WorldTimeManager::IsClockTrusted() || offTime < 1) return;
  const auto& config = StaticDataInterface::Configs;
  // Idle reward time.
  if (GameFunction::IsUnlockOnHook(false)) {
    mOnHookCumulativeTime += offTime;
    const float cap = GameFunction::GetOnHookMaxOffLineTime();
    if (static_cast<float>(mOnHookCumulativeTime) >= cap) mOnHookCumulativeTime = static_cast<int64_t>(cap);
  }
  // Food.
  if (GameFunction::IsUnlockFeed(false)) {
    const auto* limit = StrengthRow(*this, StrengthType::FoodLimit);
    const auto* recovery = StrengthRow(*this, StrengthType::FoodRecovery);
    // The recovery row supplies the period, which Refill needs only when the countdown runs out. A
    // shorter absence can therefore be applied without that row.
    if (limit && static_cast<float>(mFoodCount) < limit->ATRValue && (offTime < mFoodDownTime || recovery)) {
      const int64_t period = recovery ? static_cast<int64_t>(recovery->ATRValue) : 0;
      mFoodCount += Refill(offTime, mFoodDownTime, period);
      const int64_t cap = static_cast<int64_t>(limit->ATRValue);
      if (mFoodCount >= cap) {
        mFoodCount = cap;
        // At the cap, the surplus is dropped and the countdown set to a full period. With 8 food,
        // a cap of 10 and 5 earned, the count is 10, and the next food takes a whole period once
        // some has been spent.
        mFoodDownTime = period;
      }
    }
  }
  // Train points and train events.
  if (GameFunction::IsUnlockTrainEvent(false)) {
    const int64_t pointMax = config.GetIntDataById("EventPointMax");
    if (mTrainEventPointCount < pointMax) {
      const int64_t period = config.GetIntDataById("EventPointCD");
      mTrainEventPointCount += Refill(offTime, mTrainEventPointDownTime, period);
      if (mTrainEventPointCount >= pointMax) {
        mTrainEventPointCount = pointMax;
        mTrainEventPointDownTime = period;
      }
    }
    const int64_t eventMax = config.GetIntDataById("EventMaxCount");
    const int64_t free = eventMax - static_cast<int64_t>(mTrainEventInfos.size());
    if (free > 0) {
      const int64_t period = GameFunction::GetEventTriggerCD();
      int64_t k = Refill(offTime, mTrainEventTriggerDownTime, period);
      // Only the free places are filled: with 2 free and 5 earned, two events are added and the
      // countdown restarts in full. When the number fits, the countdown left by Refill stands.
      if (k > free) {
        k = free;
        mTrainEventTriggerDownTime = period;
      }
      for (int64_t i = 0; i < k; ++i) AddTrainEvent();
    }
  }
  // Nest eggs: only eggs that hatch during the absence move to the warehouse.
  {
    const size_t places = static_cast<size_t>(std::max(0, GameFunction::GetUnlockAutoBreedCount()));
    std::vector<int32_t> hatched;
    for (auto& [slot, egg] : mMantisEggInfos) {
      if (!egg || egg->downTime <= 0) continue;
      if (offTime < egg->downTime) {
        egg->downTime -= static_cast<int32_t>(offTime);
      } else {
        egg->downTime = 0;
        // Slots are noted here and emptied after the loop, because BreakGenerateEgg works on the
        // map being walked.
        if (mIsOpenAutoBreed) hatched.push_back(slot);
      }
    }
    for (int32_t slot : hatched) {
      // Eggs without a place stay in the nest at zero, and UpdateMantisEggDownTime moves them once
      // the warehouse has room.
      if (mWareHouseEggInfos.size() >= places) break;
      if (const auto* egg = mMantisEggInfos.Find(slot)) {
        AddWareHorseEgg(*egg);
        BreakGenerateEgg(slot);
      }
    }
  }
  for (auto& [index, slot] : mSpecimentSlotInfos)
    if (slot && slot->statue == SpecimenSlotStatue::Use && slot->downTime > 0)
      slot->downTime = std::max<int64_t>(0, slot->downTime - offTime);
  mButterflyCD = std::max<int64_t>(0, mButterflyCD - offTime);
  mBreedHelperTime = std::max<int64_t>(0, mBreedHelperTime - offTime);
  if (mDoubleEggFormula > 0) mDoubleEggFormula = std::max<int64_t>(0, mDoubleEggFormula - offTime);
  if (mDoubleEggZiZhiCD > 0) mDoubleEggZiZhiCD = std::max<int64_t>(0, mDoubleEggZiZhiCD - offTime);
  CountDownTimedUpgrade(mTalentSystimeStatus, mTalentSystemDownTime, offTime);
  UpdateLeafRewardTime(offTime);
  CountDownTimedUpgrade(mHeroMantisTempleLevelStatus, mHeroMantisTempleLevelDownTime, offTime);
  UpdateHeroMantisTotemReward(offTime);
  // Pushed gifts.
  std::vector<std::string> drop;
  for (auto& [id, gift] : mGiftPushInfos) {
    if (!gift) continue;
    gift->coolTime = std::max<int64_t>(0, gift->coolTime - offTime);
    gift->limitTime -= offTime;
    // A limit that lands exactly on zero is left for the next tick, which treats zero as ended. A
    // looping gift gets a full new term however far it ran over: 100 seconds left and 500 away
    // still gives the whole term.
    if (gift->limitTime >= 0) continue;
    const auto* row = StaticDataInterface::PayShop.GetPayShop(id);
    if (row && row->IsLoopTime == 1)
      gift->limitTime = static_cast<int64_t>(row->LimitDownTime) * 60;
    else if (gift->coolTime <= 0)
      drop.push_back(id);
  }
  for (const auto& id : drop) mGiftPushInfos.Erase(id);
  UpdateReflashTime();
}

void RunningManager::StartTimeScheduler() {
  // A late tick still counts as one second; longer gaps are made up by the gap test in
  // UpdateOneSecond.
  StartScheduler([] { UserModel::Instance()->UpdateOneSecond(); }, 1.f, -1);
  StartScheduler([] {}, 60.f, -1);
}

}  // namespace game
