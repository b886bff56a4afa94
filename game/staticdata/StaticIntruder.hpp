// Creatures that raid the breeding ground.
#pragma once
#include <string>
#include <string_view>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Keeps the raiding creatures keyed by text Id, for a single lookup or a walk over all rows.
// Weight and the reward columns are only stored: nothing in this table draws a creature or a
// reward. The RewardPropNum columns are text, so code that needs numbers has to convert them
// first.
#define STATIC_INTRUDER_COLUMNS(C)        \
  C(std::string, Id)                      \
  C(std::string, Name)                    \
  C(int, Weight)                          \
  C(std::string, Mod)                     \
  C(int, HP)                              \
  C(int, MSPD)                            \
  C(float, Shape)                         \
  C(std::string, RewardPropType)          \
  C(std::string, RewardPropNum1)          \
  C(std::string, RewardPropNum2)          \
  C(std::string, RewardPropNum3)          \
  C(std::string, RewardPropNumWeight)     \
  C(std::string, Talent)
MANTIS_TABLE_ROW(Static_Intruder_t, STATIC_INTRUDER_COLUMNS)

class StaticIntruder : public KeyedTable<Static_Intruder_t, &Static_Intruder_t::Id> {
 public:
  StaticIntruder() : KeyedTable("Intruder") {}

  const Static_Intruder_t* GetIntruder(std::string_view id) const { return Find(id); }
  const Rows& GetAllData() const { return mDatas; }
};

}  // namespace game
