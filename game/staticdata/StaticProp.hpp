// The prop catalogue; resources need rows too.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_PROP_COLUMNS(C) \
  C(std::string, Id)           \
  C(std::string, Name)         \
  C(int, Type)                 \
  C(int, Quality)              \
  C(int, Parameter)            \
  C(int, Parameter2)           \
  C(int, Parameter3)           \
  C(int, DiamondPrice)         \
  C(std::string, Icon)         \
  C(std::string, UpLevelIcon)  \
  C(std::string, Des)          \
  C(std::string, Remark)
MANTIS_TABLE_ROW(Static_Prop_t, STATIC_PROP_COLUMNS)

class StaticProp : public KeyedTable<Static_Prop_t, &Static_Prop_t::Id> {
 public:
  StaticProp() : KeyedTable("Prop") {}

  const Static_Prop_t* GetProps(std::string_view propsID) const { return Find(propsID); }
  std::vector<const Static_Prop_t*> GetAllDatasByType(int type) const {
    std::vector<const Static_Prop_t*> out;
    for (const auto& row : mDatas)
      if (row.Type == type) out.push_back(&row);
    return out;
  }
  std::vector<const Static_Prop_t*> GetPropsByTypeAndQuality(int type, int quality) const {
    std::vector<const Static_Prop_t*> out;
    for (const auto& row : mDatas)
      if (row.Type == type && row.Quality == quality) out.push_back(&row);
    return out;
  }
  const Rows& GetAllDatas() const { return mDatas; }
};

}  // namespace game
