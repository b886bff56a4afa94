// Hero mantises.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/staticdata/TableRandom.hpp"
#include "game/staticdata/TableSchema.hpp"

namespace game {

// Keeps the heroes keyed by Id, with a lookup, a full listing and a random draw by quality. Rows
// whose ReleaseMethod isn't 0 stay out of the draw but are still reached by the lookup and the
// listing.
#define STATIC_MANTISHERO_COLUMNS(C)     \
  C(std::string, Id)                     \
  C(std::string, Name)                   \
  C(int, Spine)                          \
  C(std::string, Icon)                   \
  C(int, CareerTendency)                 \
  C(int, HP)                             \
  C(int, ATK)                            \
  C(int, Quality)                        \
  C(std::string, Mod)                    \
  C(std::string, EvolutionMod)           \
  C(std::string, SkillUpMaterial)        \
  C(int, SkillUpMaterialValue)           \
  C(std::string, StarUpMaterial)         \
  C(int64_t, StarUpMaterialNum)          \
  C(int, ReleaseMethod)                  \
  C(std::string, GetInstruction)         \
  C(std::string, SuperSkill)             \
  C(std::string, EvolutionSuperSkill)    \
  C(std::string, NormalAttack)
MANTIS_TABLE_ROW(Static_MantisHero_t, STATIC_MANTISHERO_COLUMNS)

class StaticMantisHero : public KeyedTable<Static_MantisHero_t, &Static_MantisHero_t::Id> {
 public:
  StaticMantisHero() : KeyedTable("MantisHero") {}

  const Static_MantisHero_t* GetMantisHero(std::string_view id) const { return Find(id); }
  const Rows& GetAllHeroMantisDatas() const { return mDatas; }
  // A drawable hero (ReleaseMethod 0) of the quality, uniformly; none when there is none.
  const Static_MantisHero_t* GetRandomMantisHeroByQuality(int quality) const {
    // Filtering comes before the draw so that each match has an equal chance: of three heroes of
    // the quality, one with ReleaseMethod 1, two remain at one half each. The list holds pointers,
    // not copies, so the result still points into the table after the list is gone.
    std::vector<const Static_MantisHero_t*> rows;
    for (const auto& row : mDatas)
      if (row.ReleaseMethod == 0 && row.Quality == quality) rows.push_back(&row);
    return table_random::RandomItem(rows);
  }
};

}  // namespace game
