// The day reset: per-day flags in mDayDatas, emptied when a UTC+8 calendar day not given yet
// begins (beside them, the days given), and a reset of every daily counter whose flag is absent.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Constant.hpp"
#include "game/core/Utils.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticDungeonType.hpp"
#include "game/staticdata/StaticPayShop.hpp"

namespace game {
namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kOffsetMs = 8 * 3'600'000;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
// Days since 1970-01-01 at UTC+8.
int64_t LocalDay(int64_t ms) { return FloorDiv(ms + kOffsetMs, kDayMs); }
// 1970-01-01 was a Thursday: shifting by 3 makes Monday the first day of a week.
int64_t LocalWeek(int64_t ms) { return FloorDiv(LocalDay(ms) + 3, 7); }
int64_t LocalMonth(int64_t ms) {
  const DateTime d = Utils::TimestampToDateTime(ms, 8);
  return static_cast<int64_t>(d.Year()) * 12 + d.Month();
}

// The day flags that record a day's refresh as given: "<prefix><day number>".
constexpr std::string_view kGivenDayPrefix = "DAY_GIVEN_";
constexpr size_t kGivenDaysKept = 62;

std::optional<int64_t> GivenDayOf(std::string_view key) {
  if (key.substr(0, kGivenDayPrefix.size()) != kGivenDayPrefix) return std::nullopt;
  int64_t day = 0;
  const char* end = key.data() + key.size();
  const auto [at, ec] = std::from_chars(key.data() + kGivenDayPrefix.size(), end, day);
  if (ec != std::errc() || at != end) return std::nullopt;
  return day;
}

// What the day check needs of the days given, read without allocating (it runs every second).
struct GivenDaysSeen {
  size_t count = 0;
  bool today = false;
  int64_t oldest = 0;
};
GivenDaysSeen ScanGivenDays(const engine::OrderedMap<std::string, bool>& flags, int64_t today) {
  GivenDaysSeen seen;
  for (const auto& [key, on] : flags) {
    const std::optional<int64_t> day = GivenDayOf(key);
    if (!day) continue;
    seen.oldest = seen.count++ ? std::min(seen.oldest, *day) : *day;
    seen.today = seen.today || *day == today;
  }
  return seen;
}

// Writes the given days back, the latest kGivenDaysKept of them plus `added`.
void KeepGivenDays(engine::OrderedMap<std::string, bool>& flags, std::vector<int64_t> days, int64_t added) {
  days.push_back(added);
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  flags.EraseIf([](const auto& entry) { return GivenDayOf(entry.first).has_value(); });
  const size_t from = days.size() > kGivenDaysKept ? days.size() - kGivenDaysKept : 0;
  for (size_t i = from; i < days.size(); ++i) flags[std::string(kGivenDayPrefix) + std::to_string(days[i])] = true;
}

}  // namespace

void UserModel::AddDayData(const std::string& key, bool value) {
  mDayDatas[key] = value;
  mDataIsChanged = true;
}

void UserModel::UpdateGoldEnoughTimes() {
  mGoldEnoughAdsTimes += 1;
  AddDayData(std::string(Constant::KEY_GOLD_ENOUGH_ADS_TIMES));
}

void UserModel::CkeckDayData() {
  if (!WorldTimeManager::IsClockTrusted()) return;
  const int64_t now = GameTimestampNow();
  const int64_t previous = mLashLoginTime;
  const int64_t today = LocalDay(now);
  // Each day's refresh is given once: the days given are kept among the day flags. The check
  // follows the clock both ways, so a clock once far ahead freezes nothing, while a clock set
  // back and forward again meets days already given. Days before the oldest kept are past.
  GivenDaysSeen given = ScanGivenDays(mDayDatas, today);
  if (given.count == 0 && previous > 0) {
    // A record from before the days were kept: its last check's day counts as given.
    KeepGivenDays(mDayDatas, {}, LocalDay(previous));
    given = ScanGivenDays(mDayDatas, today);
  }
  if (today > LocalDay(previous) && !given.today && (given.count == 0 || today > given.oldest)) {
    std::vector<int64_t> days;
    for (const auto& [key, on] : mDayDatas)
      if (const std::optional<int64_t> day = GivenDayOf(key)) days.push_back(*day);
    mDayDatas.clear();
    KeepGivenDays(mDayDatas, std::move(days), today);
  }
  mDayCheckPrevious = previous;
  ClearDayData();
  mLashLoginTime = now;
  mDataIsChanged = true;
}

void UserModel::ClearDayData() {
  const auto absent = [this](std::string_view key) { return mDayDatas.Find(std::string(key)) == nullptr; };
  if (absent(Constant::KEY_SHOW_FIVE_STAR) && !mIsCompleteFiveStar) mIsShowFiveStar = false;
  if (absent(Constant::KEY_SIGN_IN)) mIsSignIn = false;
  if (absent(Constant::KEY_7_DAY_CHALLENGE_TASK)) RefreshChallengeDayIndex();
  if (absent(Constant::KEY_GOLD_ENOUGH_ADS_TIMES)) mGoldEnoughAdsTimes = 0;
  if (absent(Constant::KEY_SKIP_BREED_EGG_ADS_TIMES)) mSkipBreedEggAdsTimes = 0;
  if (absent(Constant::KEY_SMALL_GAME_TIMES)) {
    mSanXianGuiDongTimes = 0;
    mSanXianGuiDongAdsTimes = 0;
  }
  if (absent(Constant::KEY_MANTIS_HANDBOOK_ADMANTIS_ADS_TIMES)) mADRedeemMantisCount = 0;
  if (absent(Constant::KEY_BREED_HELPER_ADS_TIMES)) mBreedHelperUseTimes = 0;
  if (absent(Constant::KEY_SPECIMENT_ADS_TIMES)) mADSpecimenCount = 0;
  if (absent(Constant::KEY_CATCH_ADS_TIMES)) {
    mCatchMantisTimes = 0;
    mCatchMantisTimesByAds = 0;
  }
  if (absent(Constant::KEY_TODAY_PLAY_TIME)) mTodayPlayedTime = 0;
  if (absent(Constant::KEY_SHOP_GOODS_DATAS)) ClearPurchaseShopGoodsData(mDayCheckPrevious);
  if (absent(Constant::KEY_THREE_DAY_GIFT_SIGN)) ClearThreeDayGiftSignInData();
  if (absent(Constant::KEY_GIFT_PUST_TIMES)) ClearGiftPushInfo();
  if (absent(Constant::KEY_VIP_DAY_REWARD)) ClearVipDayReward();
  if (absent(Constant::KEY_TOWER_YESTERDAY_REWARD)) mIsReceiveTowerDayReward = false;
  if (absent(Constant::KEY_DAY_DENGUNE_REWARD)) ClearDayDenguneReward();
  if (absent(Constant::KEY_BOSS_DUNGEON_TIMES_REFRESH)) mBoosFightTimes = 0;
  if (absent(Constant::KEY_DRAW_CARD_HERO_MNTIS_ADS_TIMES))
    mDrawCardHeroMantisAdsTimes = StaticDataInterface::Configs.GetIntDataById("CardDrawMaxCount");
  if (absent(Constant::KEY_HEROMANTIS_TEMPLE_GIFT_SIGIN)) mHeroMantisTempleIsSignIn = false;
  mDataIsChanged = true;
}

// Weekly and monthly limits reset when the week or month of this check differs from that of the
// previous one, so a player who skips the Monday or the 1st still gets the refill.
void UserModel::ClearPurchaseShopGoodsData(int64_t previousCheck) {
  const int64_t now = GameTimestampNow();
  const bool newWeek = LocalWeek(now) != LocalWeek(previousCheck);
  const bool newMonth = LocalMonth(now) != LocalMonth(previousCheck);
  for (auto& [id, info] : mPurchaseGoodsInfos) {
    if (!info) continue;
    const auto* row = StaticDataInterface::PayShop.GetPayShop(id);
    if (!row) continue;
    if (row->RefreshType == 1 || (row->RefreshType == 2 && newWeek) || (row->RefreshType == 3 && newMonth))
      info->buyTimes = 0;
  }
  AddDayData(std::string(Constant::KEY_SHOP_GOODS_DATAS));
}

void UserModel::ClearThreeDayGiftSignInData() {
  for (auto& [id, info] : mThreeDayGiftInfos)
    if (info) info->isSigin = false;
  AddDayData(std::string(Constant::KEY_THREE_DAY_GIFT_SIGN));
}

void UserModel::ClearGiftPushInfo() {
  for (auto& [id, info] : mGiftPushInfos)
    if (info) {
      info->pushTimes = 0;
      info->coolTime = 0;
    }
  AddDayData(std::string(Constant::KEY_GIFT_PUST_TIMES));
}

void UserModel::ClearVipDayReward() {
  mVipDayGifts.clear();
  AddDayData(std::string(Constant::KEY_VIP_DAY_REWARD));
}

void UserModel::ClearDayDenguneReward() {
  if (const auto* row = StaticDataInterface::DungeonType.GetDungeonType(2)) {
    const int ads = StaticDataInterface::Configs.GetIntDataById("DungeonExtraTimes_Ads");
    const int diamond = StaticDataInterface::Configs.GetIntDataById("DungeonExtraTimes_Diamond");
    for (auto& [type, info] : mDayGungeonInfos)
      if (info) {
        info->challenTimes = row->EntryTimes;
        info->addAdsTimes = ads;
        info->addDiamondTimes = diamond;
      }
  }
  InitDayDeongue();
}

void UserModel::ClearHeroMantisDayTimes() {
  mDrawCardHeroMantisAdsTimes = StaticDataInterface::Configs.GetIntDataById("CardDrawMaxCount");
}

}  // namespace game
