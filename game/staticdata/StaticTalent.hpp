// Talents of mantises, hero mantises and the support skill system, with per-level descriptions.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_TALENT_COLUMNS(C) \
  C(std::string, ID)             \
  C(std::string, Name)           \
  C(std::string, Icon)           \
  C(int, SkillType)              \
  C(int, IsRandom)               \
  C(std::string, SkillConfig)    \
  C(std::string, Describe)
MANTIS_TABLE_ROW(Static_Talent_t, STATIC_TALENT_COLUMNS)

class StaticTalent : public KeyedTable<Static_Talent_t, &Static_Talent_t::ID> {
 public:
  StaticTalent() : KeyedTable("Talent") {}

  const Static_Talent_t* GetTalentByID(std::string_view talentID) const { return Find(talentID); }
  std::vector<const Static_Talent_t*> GetAllTalent() const;
  // A random-drawable talent of class 1 or 2 not in the list, uniformly; none when none is left.
  const Static_Talent_t* GetRandomTalent(const StringList& notIncludeTalentIDs) const;
  // Translated Describe with every {a/b/c} group coloured, the piece of the level highlighted.
  std::string GetTalentDescription(std::string_view talentID, int level) const;
  // Untranslated Describe with every group replaced by its piece for the level.
  std::string GetTalentDescriptionEx(std::string_view talentID, int level) const;
};

}  // namespace game
