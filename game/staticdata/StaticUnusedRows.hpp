// Row records that exist with their column lists but that no table loads.
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Each C(type, name) entry is expanded several times by MANTIS_TABLE_ROW: into the field, the
// schema column, the cell read and the field visit. Adding or reordering an entry here therefore
// changes all of them together. The name is also stringized into the header name a build looks
// for, so renaming a field renames its column.
#define STATIC_TEXT_COLUMNS(C) C(std::string, ID)
// The std::string column becomes a table::Text field that points into the Store passed to
// ReadCells, so a filled row must not outlive that store. Schema() builds its column list once, on
// the first call. ReadCells takes cells either in column order or through the index array, and on
// a throw reports the failing column's position through c.
MANTIS_TABLE_ROW(Static_Text_t, STATIC_TEXT_COLUMNS)

#define STATIC_GUNTYPE_COLUMNS(C) \
  C(std::string, ID)              \
  C(int, Quality)                 \
  C(int, UnlcokLevel)             \
  C(std::string, Name)            \
  C(int, GunType)                 \
  C(int, GunKind)                 \
  C(std::string, Res)             \
  C(std::string, Icon)            \
  C(std::string, SkillMod)        \
  C(std::string, Ai)              \
  C(float, Atk)                   \
  C(float, Hp)                    \
  C(float, Def)                   \
  C(std::string, BaseAptitude)    \
  C(int, MaxAptitude)             \
  C(std::string, AptitudeGroupUp) \
  C(std::string, ChangeAptitudeGroupUp) \
  C(int, StartBulletCount)        \
  C(int, MaxBulletCount)          \
  C(float, Energy)                \
  C(float, HurtRation)            \
  C(float, CoolCD)                \
  C(std::string, Feature)         \
  C(float, CritRatio)             \
  C(float, CritMultiply)          \
  C(int, AttackAngle)             \
  C(int, AttackDis)               \
  C(float, AttributeRatio)        \
  C(int, BulletCreateNumTest)     \
  C(float, BulletShapeTest)       \
  C(int, BulletContagionNumTest)  \
  C(std::string, Describes)       \
  C(std::string, Remarks)
MANTIS_TABLE_ROW(Static_GunType_t, STATIC_GUNTYPE_COLUMNS)

#define STATIC_REWARDMANTIS_COLUMNS(C) \
  C(std::string, Id)                   \
  C(std::string, MantisId)             \
  C(std::string, Remark)
MANTIS_TABLE_ROW(Static_RewardMantis_t, STATIC_REWARDMANTIS_COLUMNS)

#define STATIC_TALENTBUFF_COLUMNS(C)       \
  C(std::string, BuffId)                   \
  C(std::string, AttributeType)            \
  C(std::string, AttributeValueMin)        \
  C(std::string, AttributeValueMax)        \
  C(float, Condition)                      \
  C(std::string, ConditionParameterMin)    \
  C(std::string, ConditionParameterMax)    \
  C(int, BuffTime)                         \
  C(int, MaxBuffLayer)
MANTIS_TABLE_ROW(Static_TalentBuff_t, STATIC_TALENTBUFF_COLUMNS)

}  // namespace game
