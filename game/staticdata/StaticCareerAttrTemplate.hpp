// Per-career attack speed, move speed, attribute 207 and basic attack.
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Column types matter to callers doing arithmetic: BAT is a float, while HP, ATK, MSPD and FOF are
// whole numbers.
#define STATIC_CAREERATTRTEMPLATE_COLUMNS(C) \
  C(int, Career)                             \
  C(int, HP)                                 \
  C(int, ATK)                                \
  C(float, BAT)                              \
  C(int, MSPD)                               \
  C(int, FOF)                                \
  C(std::string, NormalAttack)
// Defines the row type that the base class below needs for its key member, Career.
MANTIS_TABLE_ROW(Static_CareerAttrTemplate_t, STATIC_CAREERATTRTEMPLATE_COLUMNS)

class StaticCareerAttrTemplate
    : public KeyedTable<Static_CareerAttrTemplate_t, &Static_CareerAttrTemplate_t::Career> {
 public:
  StaticCareerAttrTemplate() : KeyedTable("CareerAttrTemplate") {}

  // One row serves a whole career, and the pointer can be null for a career without one.
  const Static_CareerAttrTemplate_t* GetCareerAttrTemplate(int career) const { return Find(career); }
};

}  // namespace game
