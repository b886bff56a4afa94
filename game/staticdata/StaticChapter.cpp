/*
 * Answers questions about the level chains by scanning the table rows in file order. Several scans
 * stop at the first id past the one asked for, or take the last match as the greatest, so they
 * depend on ascending ids. The unlock columns are stored as text and split anew on each call.
 */
#include "game/staticdata/StaticChapter.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr int kMain = 0;
constexpr int kOccupy = 1;
constexpr int kOneByOne = 2;

// Adds to what out already holds, so repeated types sum up. A row whose type and amount lists
// differ in length adds nothing.
void AddOnHook(const Static_Chapter_t& row, std::map<int, float>& out) {
  if (row.OnHookPropType.empty() || row.OnHookPropType.size() != row.OnHookPropNum.size()) return;
  for (size_t i = 0; i < row.OnHookPropType.size(); ++i) out[row.OnHookPropType[i]] += row.OnHookPropNum[i];
}

template <class T>
void AddOnce(std::vector<T>& out, T value) {
  if (std::find(out.begin(), out.end(), value) == out.end()) out.push_back(std::move(value));
}

}  // namespace

const Static_Chapter_t* StaticChapter::GetChapter(int chapterID) const {
  if (const Static_Chapter_t* row = Find(chapterID)) return row;
  // Both limits are exclusive: a missing 20001 falls to the one-by-one chain, 20000 to occupation,
  // and 10000 to the main chain.
  return GetLastChapter(chapterID > 20000 ? kOneByOne : chapterID > 10000 ? kOccupy : kMain);
}

const Static_Chapter_t* StaticChapter::GetLastChapter(int levelType) const {
  const Static_Chapter_t* best = nullptr;
  for (const auto& row : mDatas)
    if (row.ChapterType == levelType && (!best || row.LevelId > best->LevelId)) best = &row;
  return best;
}

bool StaticChapter::IsLastChaper(int chapterID) const {
  const Static_Chapter_t* last = GetLastChapter(kMain);
  // The last level itself gives false; only an id beyond it gives true, as does a table without
  // main levels.
  return !last || chapterID > last->LevelId;
}

std::vector<const Static_Chapter_t*> StaticChapter::GetChapterLines() const {
  std::vector<const Static_Chapter_t*> out;
  for (const auto& row : mDatas) {
    if (row.ChapterType != kMain) continue;
    // Compares with the last kept row only, so the rows of one Chapter must stand together or it
    // would be listed twice.
    if (out.empty() || out.back()->Chapter != row.Chapter) out.push_back(&row);
  }
  return out;
}

IntList StaticChapter::GetUnlockQuality(int chapterID) const {
  IntList out;
  for (const auto& row : mDatas) {
    if (row.ChapterType != kMain) continue;
    // The chain filter comes first, so a higher id of another chain cannot end the scan early.
    if (row.LevelId > chapterID) break;
    for (int q : cell::ToInts(row.UnlockQuality)) AddOnce(out, q);
  }
  return out;
}

StringList StaticChapter::GetUnlockIntruder(int chapterID) const {
  StringList out;
  for (const auto& row : mDatas) {
    if (row.ChapterType != kMain) continue;
    if (row.LevelId > chapterID) break;
    for (auto& id : cell::ToStrings(row.UnlockIntruder)) AddOnce(out, std::move(id));
  }
  return out;
}

const Static_Chapter_t* StaticChapter::MainRow(int chapterID) const {
  const Static_Chapter_t* row = Find(chapterID);
  return row && row->ChapterType == kMain ? row : nullptr;
}

int StaticChapter::GetNewUnlockQuality(int chapterID) const {
  const Static_Chapter_t* row = MainRow(chapterID);
  // An absent id, a level of another chain and an empty unlock cell all yield 107.
  if (!row) return 107;
  IntList list = cell::ToInts(row->UnlockQuality);
  return list.empty() ? 107 : list.back();
}

bool StaticChapter::IsNewUnlockQuailty(int chapterID) const {
  const Static_Chapter_t* row = MainRow(chapterID);
  return row && !row->UnlockQuality.empty();
}

int StaticChapter::GetUnlockQualityChapter(int qualityType) const {
  for (const auto& row : mDatas) {
    if (row.ChapterType != kMain) continue;
    IntList list = cell::ToInts(row.UnlockQuality);
    if (std::find(list.begin(), list.end(), qualityType) != list.end()) return row.LevelId;
  }
  return -1;
}

std::map<int, float> StaticChapter::GetOnHookGoldRewardOne(int landID) const {
  std::map<int, float> out;
  if (const Static_Chapter_t* row = Find(landID)) AddOnHook(*row, out);
  return out;
}

std::map<int, float> StaticChapter::GetOnHookGoldReward(int landID) const {
  std::map<int, float> out;
  for (const auto& row : mDatas) {
    // Stops before landID's own row: with ids 1, 2, 3 and landID 3, rows 1 and 2 are summed. There
    // is no chain filter here, so any row ahead of the stop counts.
    if (row.LevelId >= landID) break;
    AddOnHook(row, out);
  }
  return out;
}

std::vector<const Static_Chapter_t*> StaticChapter::GetAllOccupyChapter() const {
  std::vector<const Static_Chapter_t*> out;
  for (const auto& row : mDatas)
    if (row.ChapterType == kOccupy) out.push_back(&row);
  return out;
}

int StaticChapter::GetMaxOccupyChapterID() const {
  int id = 0;
  for (const auto& row : mDatas)
    if (row.ChapterType == kOccupy) id = row.LevelId;
  // The last occupation row in file order, which is the greatest id only while the chain ascends.
  return id;
}

int StaticChapter::GetUnlockOccupyChapterID(int chapterID) const {
  for (const auto& row : mDatas)
    if (row.ChapterType == kOccupy && row.PrefaceLevel == chapterID) return row.LevelId;
  return 0;
}

int StaticChapter::GetMaxOneByOneLevelID() const {
  int id = 0;
  for (const auto& row : mDatas)
    if (row.ChapterType == kOneByOne) id = row.LevelId;
  return id;
}

}  // namespace game
