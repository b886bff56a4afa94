// The daily parts of the three-day packs.
#pragma once
#include <string>
#include <string_view>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_THREEDAYGIFT_COLUMNS(C) \
  C(std::string, GiftID)               \
  C(int, DayIndex)                     \
  C(IntList, GoodsType)                \
  C(StringList, GoodsID)               \
  C(LongList, GoodsCount)
MANTIS_TABLE_ROW(Static_ThreeDayGift_t, STATIC_THREEDAYGIFT_COLUMNS)

class StaticThreeDayGift : public ListTable<Static_ThreeDayGift_t> {
 public:
  StaticThreeDayGift() : ListTable("ThreeDayGift") {}

  // Scans linearly and returns the first match in file order, since the table has no key index and
  // keeps duplicate rows. The pointer leads into mDatas, so it ends with the next Init or DeInit.
  const Static_ThreeDayGift_t* GetThreeDayGift(std::string_view giftID, int dayIndex) const {
    for (const auto& row : mDatas)
      if (row.GiftID == giftID && row.DayIndex == dayIndex) return &row;
    return nullptr;
  }
};

}  // namespace game
