// The shipped table texts, read from the asset folder, loaded into the static tables.
#pragma once
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "game/staticdata/StaticDataInterface.hpp"

namespace game::testing {

inline std::optional<std::string> ShippedTableText(const std::string& path) {
  std::ifstream in(std::string(MANTIS_ASSET_ROOT) + "/" + path + ".txt", std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void LoadShippedTables() { StaticDataInterface::Init(&ShippedTableText); }

}  // namespace game::testing
