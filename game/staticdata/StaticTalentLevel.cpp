#include "game/staticdata/StaticTalentLevel.hpp"

namespace game {
namespace {

OrderedMap<int, float> Shares(const std::string& weightsText) {
  OrderedMap<int, float> out;
  LongList weights = cell::ToLongs(weightsText);
  int64_t sum = 0;
  for (int64_t w : weights) sum += w;
  for (size_t i = 0; i < weights.size(); ++i)
    out.Add(static_cast<int>(i) + 1, static_cast<float>(weights[i]) / static_cast<float>(sum));
  return out;
}

// A list too short for the index counts as zero there.
bool NonZeroAt(const IntList& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)] != 0;
}

}  // namespace

std::pair<int, int> StaticTalentLevel::GetNextStageTalentLevel(int curStage) const {
  int first = -1;
  int last = mDatas.empty() ? -1 : mDatas.back().Level;
  for (const auto& row : mDatas) {
    if (row.Stage < curStage) continue;
    if (row.Stage > curStage) break;
    last = row.Level;
    if (first == -1) first = row.Level;
  }
  return {first, last};
}

OrderedMap<int, float> StaticTalentLevel::GetTalentNumWeightP(int level) const {
  const Static_TalentLevel_t* row = GetTalentLevelDataSafe(level);
  return row ? Shares(row->TalentNumWeight) : OrderedMap<int, float>{};
}

OrderedMap<int, float> StaticTalentLevel::GetTalentLevelWeightP(int level) const {
  const Static_TalentLevel_t* row = GetTalentLevelDataSafe(level);
  return row ? Shares(row->TalentLevelWeight) : OrderedMap<int, float>{};
}

int StaticTalentLevel::IsUnlockNPLevel(int index) const {
  // First row of each stage, in row order.
  std::vector<const Static_TalentLevel_t*> firsts;
  std::map<int, bool> seen;
  for (const auto& row : mDatas)
    if (seen.emplace(row.Stage, true).second) firsts.push_back(&row);
  for (const Static_TalentLevel_t* row : firsts) {
    auto it = mTalentNumWeightTemp.find(row->Stage);
    if (it == mTalentNumWeightTemp.end()) it = mTalentNumWeightTemp.emplace(row->Stage, cell::ToInts(row->TalentNumWeight)).first;
    if (NonZeroAt(it->second, index)) return row->Level;
  }
  return -1;
}

int StaticTalentLevel::IsUnlockQPLevel(int index) const {
  for (const auto& row : mDatas) {
    auto it = mTalentLevelWeightTemp.find(row.Level);
    if (it == mTalentLevelWeightTemp.end())
      it = mTalentLevelWeightTemp.emplace(row.Level, cell::ToInts(row.TalentLevelWeight)).first;
    if (NonZeroAt(it->second, index)) return row.Level;
  }
  return -1;
}

}  // namespace game
