// Selectable battle skills of the duel and of the chapter skill pick.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_SKILL_COLUMNS(C) \
  C(std::string, ID)            \
  C(std::string, Name)          \
  C(std::string, Profiles)      \
  C(std::string, Icon)          \
  C(std::string, Description)   \
  C(float, GoodRangeMin)        \
  C(float, GoodRangeMax)        \
  C(std::string, Remark)
MANTIS_TABLE_ROW(Static_Skill_t, STATIC_SKILL_COLUMNS)

class StaticSkill : public KeyedTable<Static_Skill_t, &Static_Skill_t::ID> {
 public:
  StaticSkill() : KeyedTable("Skill") {}

  const Static_Skill_t* GetSkill(std::string_view skill) const { return Find(skill); }
  std::vector<const Static_Skill_t*> GetAllSkill() const;
  // Up to num distinct ids in the order drawn, each drawn uniformly from the rows not yet chosen;
  // fewer when the table runs out.
  StringList GetRandSkillIDs(int num) const;
};

}  // namespace game
