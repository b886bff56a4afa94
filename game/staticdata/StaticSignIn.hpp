// The daily sign-in cycle, days 1 to n; day n + 1 reads day 1 again.
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_SIGNIN_COLUMNS(C) \
  C(int, DayIndex)               \
  C(int, GoodsType)              \
  C(std::string, GoodsID)        \
  C(int, GoodsCount)
MANTIS_TABLE_ROW(Static_SignIn_t, STATIC_SIGNIN_COLUMNS)

class StaticSignIn : public KeyedTable<Static_SignIn_t, &Static_SignIn_t::DayIndex> {
 public:
  StaticSignIn() : KeyedTable("SignIn") {}

  const Static_SignIn_t* GetSignInData(int dayIndex) const {
    const int n = GetCount();
    if (n <= 0) return Find(dayIndex);
    const int d = dayIndex % n;
    return Find(d == 0 ? n : d);
  }
};

}  // namespace game
