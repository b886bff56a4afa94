// The game's shared names (save keys, day keys, routes, scenes, dialog paths, goods ids) and a
// few numbers. Every text field comes from ConstantList.inc; read the values there.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// Templates are JSON object trees under the asset root.
#define MANTIS_TEMPLATE_EXTENSION ".json"

namespace game {

struct Constant {
  enum class Group { SaveKey, DayKey, Route, Scene, Dialog, Goods, Other };
  struct Entry {
    Group group;
    std::string_view field;
    std::string_view value;
  };

  static constexpr std::string_view TemplateExtension = MANTIS_TEMPLATE_EXTENSION;

#define NAMED(group, field) static constexpr std::string_view field = #field;
#define TEXT(group, field, value) static constexpr std::string_view field = value;
#define DIALOG(folder, field) static constexpr std::string_view field = "Dialog/" folder "/" #field MANTIS_TEMPLATE_EXTENSION;
#define DIALOG_FILE(folder, field, file) static constexpr std::string_view field = "Dialog/" folder "/" file MANTIS_TEMPLATE_EXTENSION;
#include "game/core/ConstantList.inc"
#undef NAMED
#undef TEXT
#undef DIALOG
#undef DIALOG_FILE

  // The goods ids whose grants the VIP resource card raises, in this order.
  static constexpr std::array<std::string_view, 6> VIPResourceCardPropPct = {
      Gold_ID, Leaf_ID, MantisSoul_ID, Exp_ID, GodExp_ID, SkipEggDownTime_ID};

  static constexpr int32_t HeroMantisMaxTalentCount = 6;
  static constexpr int32_t SupportID = 6;
  static constexpr float MaskTime = 0.8f;

  // Every text field in list order (for checks and tools).
  static std::span<const Entry> All();
};

}  // namespace game
