// Hero draw pools (the game uses pool 1).
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Only Id, HeroProbability and AdsNum are numeric here. The other columns stay text, so code that
// needs numbers from Price or PropWeight has to parse them itself.
#define STATIC_DRAWCARD_COLUMNS(C)            \
  C(int, Id)                                  \
  C(float, HeroProbability)                   \
  C(std::string, HeroQuality)                 \
  C(std::string, HeroQualityProbability)      \
  C(std::string, IncrementalPrefaceNum)       \
  C(std::string, IncrementalProbability)      \
  C(std::string, Floors)                      \
  C(std::string, Prop)                        \
  C(std::string, PropNum)                     \
  C(std::string, PropWeight)                  \
  C(std::string, MoneyProp)                   \
  C(std::string, Price)                       \
  C(int, AdsNum)
MANTIS_TABLE_ROW(Static_DrawCard_t, STATIC_DRAWCARD_COLUMNS)

class StaticDrawCard : public KeyedTable<Static_DrawCard_t, &Static_DrawCard_t::Id> {
 public:
  StaticDrawCard() : KeyedTable("DrawCard") {}

  // Null when no row has this Id. The pointer refers to the table's own row, so it must not be
  // kept past a reload or Clear.
  const Static_DrawCard_t* GetDrawCardData(int cardID) const { return Find(cardID); }
};

}  // namespace game
