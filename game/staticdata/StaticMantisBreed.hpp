// Breed rows per effective quality and aptitude grade.
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_MANTISBREED_COLUMNS(C)     \
  C(int, Generation)                      \
  C(int, QualityLevel)                    \
  C(int, FlairInterval)                   \
  C(std::string, FlairIntervalWeight)     \
  C(std::string, ADAptitudeEggWeight)     \
  C(std::string, FlairUp)                 \
  C(float, PromoteQualificationsMin)      \
  C(float, PromoteQualificationsMax)      \
  C(int64_t, FlairPrice)                  \
  C(int64_t, SwallowPrice)                \
  C(std::string, Quality)                 \
  C(std::string, QualityWeigh)            \
  C(std::string, VarietyQuality)
MANTIS_TABLE_ROW(Static_MantisBreed_t, STATIC_MANTISBREED_COLUMNS)

class StaticMantisBreed : public KeyedTable<Static_MantisBreed_t, &Static_MantisBreed_t::Generation> {
 public:
  StaticMantisBreed() : KeyedTable("MantisBreed") {}

  // The first row of that quality and grade; the last row of the file when none matches.
  const Static_MantisBreed_t* GetBreed(int qualityLevel, int zizhiLevel) const {
    for (const auto& row : mDatas)
      if (row.QualityLevel == qualityLevel && row.FlairInterval == zizhiLevel) return &row;
    return mDatas.empty() ? nullptr : &mDatas.back();
  }
};

}  // namespace game
