// The quality ladder: 100 is the best code, 107 the lowest; codes below 100 come from star quality.
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_QUALITY_COLUMNS(C)          \
  C(int, Quality)                          \
  C(std::string, Name)                     \
  C(int, LastAptitudeMax)                  \
  C(int, LastAptitudeMin)                  \
  C(int, QualityAptitude)                  \
  C(std::string, QualityAppraise)          \
  C(int, MaxTalentNum)                     \
  C(std::string, EggType)                  \
  C(std::string, EggWeight)                \
  C(int, BreedCD)                          \
  C(float, BreedVariationProbability)      \
  C(int64_t, EclosionValue)                \
  C(int64_t, TemporaryEclosion)            \
  C(int64_t, GetEclosion)                  \
  C(int, QualityWeight)                    \
  C(int, QualityWeightUp)                  \
  C(float, ADAddQualityWeight)             \
  C(float, BodyPartsWeight)                \
  C(float, ADAddBodyPartsWeight)           \
  C(std::string, FourResultsWeight)        \
  C(std::string, FourResultsWeightUp)      \
  C(int, QualityScore)                     \
  C(int, MantisScore)
MANTIS_TABLE_ROW(Static_Quality_t, STATIC_QUALITY_COLUMNS)

class StaticQuality : public KeyedTable<Static_Quality_t, &Static_Quality_t::Quality> {
 public:
  StaticQuality() : KeyedTable("Quality") {}

  const Static_Quality_t* GetQuality(int quality) const { return Find(quality); }
  // The quality of the last row, in file order, whose MantisScore the score reaches; the first
  // row's when it reaches none.
  int GetQualityByScore(int score) const {
    if (mDatas.empty()) return 0;
    int quality = mDatas.front().Quality;
    for (const auto& row : mDatas)
      if (score >= row.MantisScore) quality = row.Quality;
    return quality;
  }
};

}  // namespace game
