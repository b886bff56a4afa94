// Every level of the three chains (main, land occupation, one-by-one), in ascending id order per chain.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// UnlockQuality and UnlockIntruder are plain strings that the methods split on use, unlike the
// list columns. OnHookPropType and OnHookPropNum are paired by position and need equal lengths to
// count.
#define STATIC_CHAPTER_COLUMNS(C)    \
  C(int, Chapter)                    \
  C(int, ChapterType)                \
  C(int, LevelId)                    \
  C(int, Level)                      \
  C(std::string, Name)               \
  C(int, PrefaceLevel)               \
  C(int, LevelPosition)              \
  C(float, FightPower)               \
  C(float, FightPowerAtk)            \
  C(float, FightPowerHp)             \
  C(int64_t, DisplayBattlePower)     \
  C(StringList, RewardPropType)      \
  C(LongList, RewardPropNum)         \
  C(int, ChapterTypeIcon)            \
  C(std::string, ChapterRewardIcon)  \
  C(std::string, Restrictions)       \
  C(std::string, Formation)          \
  C(int, HeroNum)                    \
  C(std::string, Mantis)             \
  C(std::string, TalentGroup)        \
  C(std::string, TalentLevel)        \
  C(std::string, MantisQuality)      \
  C(std::string, UnlockIntruder)     \
  C(int, IntruderLevel)              \
  C(std::string, UnlockQuality)      \
  C(std::string, UnlockPrompt)       \
  C(IntList, OnHookPropType)         \
  C(FloatList, OnHookPropNum)        \
  C(std::string, BattleGrids)        \
  C(int, BattleMantisNum)            \
  C(int, HeroMantisNum)              \
  C(int64_t, ADGoldReward)           \
  C(int64_t, ADDiamondReward)        \
  C(int64_t, ADExpReward)            \
  C(int64_t, ADSkipTime)             \
  C(int64_t, ADLeaf)                 \
  C(int64_t, ADGodExp)               \
  C(int, Line)                       \
  C(int, LevelMapIcon)
MANTIS_TABLE_ROW(Static_Chapter_t, STATIC_CHAPTER_COLUMNS)

class StaticChapter : public KeyedTable<Static_Chapter_t, &Static_Chapter_t::LevelId> {
 public:
  StaticChapter() : KeyedTable("Chapter") {}

  // The row of the id; otherwise the last level of the chain the id falls in by range, so an id
  // past the end of a chain reads as that chain's last level.
  const Static_Chapter_t* GetChapter(int chapterID) const;
  // Takes 0 for main, 1 for occupation and 2 for one-by-one; null when the chain has no rows.
  const Static_Chapter_t* GetLastChapter(int levelType) const;
  bool IsLastChaper(int chapterID) const;
  // The first row of each main Chapter, as pointers into the table's own rows.
  std::vector<const Static_Chapter_t*> GetChapterLines() const;
  // Distinct qualities unlocked up to and including chapterID, in the order they first appear.
  IntList GetUnlockQuality(int chapterID) const;
  StringList GetUnlockIntruder(int chapterID) const;
  // Looks at one level only and takes the last quality in its list, where GetUnlockQuality gathers
  // over all levels so far.
  int GetNewUnlockQuality(int chapterID) const;
  bool IsNewUnlockQuailty(int chapterID) const;
  // The first main level that unlocks the quality, or -1 when none does.
  int GetUnlockQualityChapter(int qualityType) const;
  // The reward of this single row; the map is empty for an unknown id.
  std::map<int, float> GetOnHookGoldRewardOne(int landID) const;
  std::map<int, float> GetOnHookGoldReward(int landID) const;
  std::vector<const Static_Chapter_t*> GetAllOccupyChapter() const;
  int GetMaxOccupyChapterID() const;
  // Finds the occupation level whose PrefaceLevel equals chapterID; 0 means there is none.
  int GetUnlockOccupyChapterID(int chapterID) const;
  int GetMaxOneByOneLevelID() const;
  const Rows& GetAllDatas() const { return mDatas; }

 private:
  // Null for an absent id or a level of another chain. Unlike GetChapter it does not fall back to
  // a last level, so an id past the end unlocks nothing new.
  const Static_Chapter_t* MainRow(int chapterID) const;
};

}  // namespace game
