// Feature unlock conditions, with their locked-feature messages finished once at load.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_UNLOCK_COLUMNS(C) \
  C(std::string, Key)            \
  C(int, Type)                   \
  C(std::string, Parameter)      \
  C(std::string, Description)    \
  C(std::string, Remark)
MANTIS_TABLE_ROW(Static_Unlock_t, STATIC_UNLOCK_COLUMNS)

class StaticUnlock : public KeyedTable<Static_Unlock_t, &Static_Unlock_t::Key> {
 public:
  StaticUnlock() : KeyedTable("Unlock") {}

  // Loads the rows, then builds the descriptions: needs TranslationText, Chapter and
  // PopulationLevel loaded first.
  bool Init();

  const Static_Unlock_t* GetUnlockValue(std::string_view unlockKey) const { return Find(unlockKey); }
  std::string GetUnlockDescription(std::string_view unlockKey) const;
  // Rows unlockKey + i for i in [startIndex, endIndex] whose Parameter is below battleChapterID.
  std::vector<const Static_Unlock_t*> GetUnlockValues(const std::string& unlockKey, int startIndex, int endIndex,
                                                      int battleChapterID) const;

  // Drops the descriptions (the rows stay until DeInit).
  void ClearDescriptions() {
    mDescriptionText.clear();
    mDescriptionSpans.clear();
  }

 private:
  // Every row's finished description, one after another in one text, by row position: a load
  // makes no string per row.
  std::string mDescriptionText;
  std::vector<std::pair<uint32_t, uint32_t>> mDescriptionSpans;  // offset, length
};

}  // namespace game
