// The tables' loads, compiled in a few files side by side: each table's row reader is a
// template of its own, and one file building them all was the longest and largest compile of
// the game. Table i (in the order of MANTIS_STATIC_TABLES) is loaded by part i % kTableLoadParts.
#pragma once
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTables.hpp"

namespace game::table_loads {

enum class Index {
#define MANTIS_TABLE_INDEX(field) field,
  MANTIS_STATIC_TABLES(MANTIS_TABLE_INDEX)
#undef MANTIS_TABLE_INDEX
      kCount
};
constexpr int kParts = 6;

// The table itself, as an expression that depends on the part: a part leaves out the loads of
// the other parts' tables without building them.
template <int kPart, class T>
T& Of(T& table) {
  return table;
}

template <int kPart>
void LoadOfPart(int index) {
#define MANTIS_LOAD_IF_PART(field)                      \
  if constexpr (int(Index::field) % kParts == kPart) { \
    if (index == int(Index::field)) {                   \
      Of<kPart>(StaticDataInterface::field).Init();     \
      return;                                           \
    }                                                   \
  }
  MANTIS_STATIC_TABLES(MANTIS_LOAD_IF_PART)
#undef MANTIS_LOAD_IF_PART
}

// Built once each, in StaticTableLoads<part>.cpp.
extern template void LoadOfPart<0>(int);
extern template void LoadOfPart<1>(int);
extern template void LoadOfPart<2>(int);
extern template void LoadOfPart<3>(int);
extern template void LoadOfPart<4>(int);
extern template void LoadOfPart<5>(int);

inline void Load(int index) {
  static constexpr void (*kLoads[kParts])(int) = {&LoadOfPart<0>, &LoadOfPart<1>, &LoadOfPart<2>,
                                                  &LoadOfPart<3>, &LoadOfPart<4>, &LoadOfPart<5>};
  kLoads[index % kParts](index);
}

}  // namespace game::table_loads
