// Starting values of attribute codes (base code T and part codes T x 100 + k).
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_PUBLICATTRIBUTE_COLUMNS(C) \
  C(int, ID)                              \
  C(std::string, Name)                    \
  C(int, InitialValue)
MANTIS_TABLE_ROW(Static_PublicAttribute_t, STATIC_PUBLICATTRIBUTE_COLUMNS)

class StaticPublicAttribute : public KeyedTable<Static_PublicAttribute_t, &Static_PublicAttribute_t::ID> {
 public:
  StaticPublicAttribute() : KeyedTable("PublicAttribute") {}

  float GetAttribute(int attributeID) const {
    const Static_PublicAttribute_t* row = Find(attributeID);
    return row ? static_cast<float>(row->InitialValue) : 0.f;
  }
  // The code's own row and its part-code rows, in row order.
  OrderedMap<int, float> GetAttributes(int attribute) const {
    OrderedMap<int, float> out;
    for (const auto& row : mDatas) {
      if (row.ID == attribute) out.Add(attribute, static_cast<float>(row.InitialValue));
      if (row.ID / 100 == attribute) out.Add(row.ID, static_cast<float>(row.InitialValue));
    }
    return out;
  }
};

}  // namespace game
