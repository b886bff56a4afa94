// Mantis species: career, quality, kind, source, body parts, specimen, collection and duel data.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

enum class MantisKind : int { None = -1, PuTong = 0, Zhen = 1, Yi = 2, Shen = 10 };
enum class MantisReleaseType : int { None = 0, Breed = 1, Evolution = 2, Catch = 4, Reward = 10 };

#define STATIC_MANTISTYPE_COLUMNS(C)          \
  C(std::string, Id)                          \
  C(std::string, Name)                        \
  C(int, CareerTendency)                      \
  C(int, HP)                                  \
  C(int, ATK)                                 \
  C(int, Quality)                             \
  C(int, SpecialUnits)                        \
  C(StringList, SellProp)                     \
  C(LongList, PropValue)                      \
  C(int, ReleaseMethod)                       \
  C(std::string, GetInstruction)              \
  C(std::string, AccessoryHead)               \
  C(std::string, AccessoryClaw)               \
  C(std::string, AccessoryBody)               \
  C(IntList, SpecimenAttrType)                \
  C(FloatList, SpecimenAttrValue)             \
  C(StringList, SpecimenAttrDescribe)         \
  C(int, SpecimenTime)                        \
  C(StringList, RewardProp)                   \
  C(LongList, RewardPropNum)                  \
  C(std::string, SuperSkill)                  \
  C(std::string, NormalAttack)                \
  C(std::string, TalentLevel)                 \
  C(std::string, UniqueTalent)                \
  C(std::string, UniqueTalentLevel)           \
  C(std::string, EvolveSourceMantis)          \
  C(float, EvolveProbability)                 \
  C(IntList, SampleAddAttributyeType)         \
  C(FloatList, SampleAddAttributyeValue)      \
  C(IntList, GoodsType)                       \
  C(StringList, RewardIDs)                    \
  C(LongList, RewardCount)                    \
  C(std::string, DuelSkill)                   \
  C(std::string, DuelAtk)
MANTIS_TABLE_ROW(Static_MantisType_t, STATIC_MANTISTYPE_COLUMNS)

class StaticMantisType : public KeyedTable<Static_MantisType_t, &Static_MantisType_t::Id> {
 public:
  StaticMantisType() : KeyedTable("MantisType") {}

  const Static_MantisType_t* GetMantisType(std::string_view id) const { return Find(id); }
  std::string GetMantisName(std::string_view mantisTypeID) const {
    const Static_MantisType_t* row = Find(mantisTypeID);
    return row ? row->Name : std::string();
  }
  const Rows& GetAllData() const { return mDatas; }

  std::vector<const Static_MantisType_t*> GetMantisTypeByQulity(int qulity) const;
  // Candidate types for a new mantis; a kind without candidates falls back one kind at a time
  // down to -1 (any kind); empty when even that keeps none.
  std::vector<const Static_MantisType_t*> GetMantisTypeByQuality(int quality, int kind, int releaseType) const;
  const Static_MantisType_t* GetMantisTypeByName(std::string_view mantisName) const;
  // The formula child of a parent pair, one probability roll per matching formula; empty when none.
  std::string IsConditionFormulaMantis(std::string_view mantisTypeID1, std::string_view mantisTypeID2) const;
  std::string GetFormulaMantis(std::string_view mantisTypeID1, std::string_view mantisTypeID2) const;
  // Plain text containment of both parent ids in the type's EvolveSourceMantis.
  bool IsFormulaMantis(std::string_view mantisID, std::string_view parentMantisID1,
                       std::string_view parentMantisID2) const;

 private:
  std::string FormulaMantis(std::string_view id1, std::string_view id2, bool roll) const;
};

}  // namespace game
