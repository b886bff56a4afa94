// The chapters of the chapter map, with their map pages.
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_CHAPTERPARAGRAPH_COLUMNS(C) \
  C(int, Chapter)                          \
  C(std::string, Name)                     \
  C(int, Page)                             \
  C(int, Line)                             \
  C(int, LevelMapIcon)                     \
  C(int, SeatPoint)                        \
  C(int, MapIcon)                          \
  C(std::string, RewardDescription)
MANTIS_TABLE_ROW(Static_ChapterParagraph_t, STATIC_CHAPTERPARAGRAPH_COLUMNS)

class StaticChapterParagraph
    : public KeyedTable<Static_ChapterParagraph_t, &Static_ChapterParagraph_t::Chapter> {
 public:
  StaticChapterParagraph() : KeyedTable("ChapterParagraph") {}

  const Static_ChapterParagraph_t* GetChapter(int chapterID) const { return Find(chapterID); }
  const Static_ChapterParagraph_t* GetLastChapterParagraph() const {
    return mDatas.empty() ? nullptr : &mDatas.back();
  }
  // Every chapter on the same map page as the given one, by chapter, in file order.
  OrderedMap<int, const Static_ChapterParagraph_t*> GetAllChapterInCommonPage(int chapterParagraphID) const {
    OrderedMap<int, const Static_ChapterParagraph_t*> out;
    const Static_ChapterParagraph_t* own = Find(chapterParagraphID);
    if (!own) return out;
    for (const auto& row : mDatas)
      if (row.Page == own->Page) out.Add(row.Chapter, &row);
    return out;
  }
  const Rows& GetAllChapter() const { return mDatas; }
};

}  // namespace game
