// Tutorial steps, grouped by ID and ordered by Index.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_GUIDE_COLUMNS(C)   \
  C(std::string, GuideID)         \
  C(int, ID)                      \
  C(int, Index)                   \
  C(bool, IsBegin)                \
  C(int, ReleaseOperation)        \
  C(std::string, Remark)          \
  C(std::string, Tip)             \
  C(int, RequireStage)            \
  C(std::string, OpenMod)         \
  C(int, RequireGuideGroupID)     \
  C(int, SkipGuideGroupID)        \
  C(int, SkipStageID)             \
  C(int, RequireLevel)
MANTIS_TABLE_ROW(Static_Guide_t, STATIC_GUIDE_COLUMNS)

class StaticGuide : public KeyedTable<Static_Guide_t, &Static_Guide_t::GuideID> {
 public:
  StaticGuide() : KeyedTable("Guide") {}

  // The smallest group id; 999 when none is below it (an empty table too).
  int GetStartGuideGroupID() const {
    int id = 999;
    for (const auto& row : mDatas) id = std::min(id, row.ID);
    return id;
  }
  const Static_Guide_t* GetGuideData(std::string_view guideID) const { return Find(guideID); }
  const Static_Guide_t* GetGuideData(int guideID, int guideIndex) const {
    for (const auto& row : mDatas)
      if (row.ID == guideID && row.Index == guideIndex) return &row;
    return nullptr;
  }
  // Whether guideIndex was the group's last step.
  bool IsFinishGuide(int guideID, int guideIndex) const {
    for (const auto& row : mDatas)
      if (row.ID == guideID && row.Index > guideIndex) return false;
    return true;
  }
  std::vector<const Static_Guide_t*> GetGuideGroup(int guideID) const {
    std::vector<const Static_Guide_t*> out;
    for (const auto& row : mDatas)
      if (row.ID == guideID) out.push_back(&row);
    return out;
  }
  const Rows& GetAllGuideDatas() const { return mDatas; }

  // Designer-tool entry points with fixed answers; the tutorial driver calls ReloadData.
  int GetNextGuideID(int) const { return -1; }
  std::vector<int> GetGroupList() const { return {}; }
  std::vector<int> GetIndexList(int) const { return {}; }
  void ReloadData() {}
};

}  // namespace game
