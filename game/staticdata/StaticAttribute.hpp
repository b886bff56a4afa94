// How an attribute code is shown (label and percentage flag).
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Each column's type and name are written once here and handed to the row macro through C.
#define STATIC_ATTRIBUTE_COLUMNS(C) \
  C(int, AttributeType)             \
  C(float, BaseValue)               \
  C(float, AttributeRatio)          \
  C(int, IsFinishAttribute)         \
  C(int, IsPercentage)              \
  C(std::string, Icon)              \
  C(std::string, Des)               \
  C(std::string, Remark)
// The row type must exist before the class below, whose base takes the address of its
// AttributeType member as key.
MANTIS_TABLE_ROW(Static_Attribute_t, STATIC_ATTRIBUTE_COLUMNS)

class StaticAttribute : public KeyedTable<Static_Attribute_t, &Static_Attribute_t::AttributeType> {
 public:
  StaticAttribute() : KeyedTable("Attribute") {}

  // The result can be null, so check it before use.
  const Static_Attribute_t* GetAttribute(int attributeType) const { return Find(attributeType); }
  const Rows& GetAllAttributes() const { return mDatas; }
};

}  // namespace game
