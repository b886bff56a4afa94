// Levels of the talent system, grouped in ascending stages.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_TALENTLEVEL_COLUMNS(C)   \
  C(int, Level)                         \
  C(int, Stage)                         \
  C(StringList, ConsumeProp)            \
  C(LongList, ConsumeNum)               \
  C(int64_t, DownTime)                  \
  C(int, ChapterUnlock)                 \
  C(std::string, TalentLevelWeight)     \
  C(std::string, TalentNumWeight)
MANTIS_TABLE_ROW(Static_TalentLevel_t, STATIC_TALENTLEVEL_COLUMNS)

class StaticTalentLevel : public KeyedTable<Static_TalentLevel_t, &Static_TalentLevel_t::Level> {
 public:
  StaticTalentLevel() : KeyedTable("TalentLevel") {}

  // A fresh load drops the parsed weights of the previous one.
  bool Init() {
    mTalentNumWeightTemp.clear();
    mTalentLevelWeightTemp.clear();
    return KeyedTable::Init();
  }

  const Static_TalentLevel_t* GetTalentLevelDataUnSafe(int level) const { return Find(level); }
  const Static_TalentLevel_t* GetTalentLevelDataSafe(int level) const { return FindOrLast(level); }
  bool IsMaxLevel(int level) const { return mDatas.empty() || level >= mDatas.back().Level; }
  bool IsMaxStage(int stage) const { return mDatas.empty() || stage >= mDatas.back().Stage; }
  // (first, last) Level of the stage; (-1, last row's Level) for a stage without rows.
  std::pair<int, int> GetNextStageTalentLevel(int curStage) const;
  // Entry number (1-based) to its share of the weights, in entry order.
  OrderedMap<int, float> GetTalentNumWeightP(int level) const;
  OrderedMap<int, float> GetTalentLevelWeightP(int level) const;
  // The level from which talent count index + 1 (or talent level index + 1) can occur; -1 if never.
  int IsUnlockNPLevel(int index) const;
  int IsUnlockQPLevel(int index) const;

  mutable std::map<int, IntList> mTalentNumWeightTemp;
  mutable std::map<int, IntList> mTalentLevelWeightTemp;
};

}  // namespace game
