// Shop items, gift packs and perk offers.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Keeps the shop offers keyed by ID and finds them by that key, by GiftType, or by an ID they give
// as a reward. Times, prices, limits and unlock keys are only stored: no lookup here checks them,
// so a returned offer may be locked or outside its time, and the caller has to decide whether to
// show it.
#define STATIC_PAYSHOP_COLUMNS(C)     \
  C(std::string, ID)                  \
  C(std::string, Name)                \
  C(int, GiftType)                    \
  C(std::string, StartTime)           \
  C(std::string, EndTime)             \
  C(int, LimitDownTime)               \
  C(int, IsLoopTime)                  \
  C(int, CurrencyType)                \
  C(int, DisPrice)                    \
  C(int, SellPrice)                   \
  C(int, FakePrice)                   \
  C(float, Favorable)                 \
  C(int, ShowDownTime)                \
  C(int, SellTimes)                   \
  C(std::string, UnlockKey)           \
  C(std::string, LockKey)             \
  C(std::string, DayRewardGiftID)     \
  C(int, PushPriority)                \
  C(IntList, PushType)                \
  C(StringList, PushContionue)        \
  C(int, IsPop)                       \
  C(int, PushCD)                      \
  C(IntList, BuyOpenLapse)            \
  C(int, ActiveDate)                  \
  C(int, RefreshType)                 \
  C(IntList, RewardTypes)             \
  C(StringList, RewardIds)            \
  C(IntList, IsHide)                  \
  C(LongList, RewardCounts)           \
  C(LongList, FirstGiveCounts)        \
  C(IntList, ExtraRewardTypes)        \
  C(StringList, ExtraRewardIds)       \
  C(LongList, ExtraRewardCounts)      \
  C(std::string, RewardIcon)          \
  C(std::string, CurrencyIcon)        \
  C(std::string, Describe)            \
  C(std::string, ShorthandDescribe)
MANTIS_TABLE_ROW(Static_PayShop_t, STATIC_PAYSHOP_COLUMNS)

class StaticPayShop : public KeyedTable<Static_PayShop_t, &Static_PayShop_t::ID> {
 public:
  StaticPayShop() : KeyedTable("PayShop") {}

  const Static_PayShop_t* GetPayShop(std::string_view payShopID) const { return Find(payShopID); }
  // Matches keep file order, and a type without offers gives an empty list.
  std::vector<const Static_PayShop_t*> GetPayShopByGiftType(int t) const {
    std::vector<const Static_PayShop_t*> out;
    for (const auto& row : mDatas)
      if (row.GiftType == t) out.push_back(&row);
    return out;
  }
  // Works backwards from a reward to the offers that contain it: if pack P lists X and Y in
  // RewardIds, asking for X returns P, not the row of X itself. An ID that appears only in
  // ExtraRewardIds or DayRewardGiftID doesn't match.
  std::vector<const Static_PayShop_t*> GetPayShopByChildReward(std::string_view payShopID) const {
    std::vector<const Static_PayShop_t*> out;
    // Each row is tested once, so an offer that lists the ID twice still appears once.
    for (const auto& row : mDatas)
      if (std::find(row.RewardIds.begin(), row.RewardIds.end(), payShopID) != row.RewardIds.end()) out.push_back(&row);
    return out;
  }
  const Rows& GetAllDatas() const { return mDatas; }
};

}  // namespace game
