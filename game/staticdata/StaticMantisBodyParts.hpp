// Body parts that make up a mantis figure.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/staticdata/TableRandom.hpp"
#include "game/staticdata/TableSchema.hpp"

namespace game {

// Keeps body parts keyed by Id and can also draw one at random. A draw gathers pointers to the
// rows that fit the wanted position and quality, then picks one through table_random::RandomItem,
// so equal arguments can give different parts on each call.
#define STATIC_MANTISBODYPARTS_COLUMNS(C) \
  C(std::string, Id)                      \
  C(std::string, Name)                    \
  C(std::string, Mod)                     \
  C(std::string, Talent)                  \
  C(int, Position)                        \
  C(int, Quality)                         \
  C(int, HP)                              \
  C(int, ATK)                             \
  C(int, CareerTendency)                  \
  C(StringList, SellProp)                 \
  C(LongList, PropValue)
MANTIS_TABLE_ROW(Static_MantisBodyParts_t, STATIC_MANTISBODYPARTS_COLUMNS)

class StaticMantisBodyParts : public KeyedTable<Static_MantisBodyParts_t, &Static_MantisBodyParts_t::Id> {
 public:
  StaticMantisBodyParts() : KeyedTable("MantisBodyParts") {}

  const Static_MantisBodyParts_t* GetMantisPart(std::string_view id) const { return Find(id); }
  // Unlike the overload that takes an Id, this one is a random draw. partType is matched against
  // Position, and parts of every CareerTendency take part.
  const Static_MantisBodyParts_t* GetMantisPart(int partType, int quality) const {
    std::vector<const Static_MantisBodyParts_t*> rows;
    for (const auto& row : mDatas)
      if (row.Quality == quality && row.Position == partType) rows.push_back(&row);
    return table_random::RandomItem(rows);
  }
  std::optional<std::string> GetRandomMantisPart(int partType, int career, int quality) const {
    std::vector<const Static_MantisBodyParts_t*> rows;
    for (const auto& row : mDatas)
      if (row.Position == partType && row.CareerTendency == career && row.Quality == quality) rows.push_back(&row);
    const Static_MantisBodyParts_t* row = table_random::RandomItem(rows);
    // With no matching row the pick is a null pointer; testing it here keeps Id from being read
    // through null and lets the caller tell that no part fits.
    if (!row) return std::nullopt;
    return row->Id;
  }
  const Rows& GetAllData() const { return mDatas; }
};

}  // namespace game
