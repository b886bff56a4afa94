// Shared by the UI suites: a shipped template (assets/) instantiated whatever the catalogue's root.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace game::testing {

inline engine::GameObject* InstantiateShipped(const std::string& path, engine::Transform* parent) {
  std::ifstream in(std::string(MANTIS_ASSET_ROOT) + "/" + path);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  auto tpl = engine::Template::Parse(nlohmann::json::parse(ss.str()), path, &engine::AssetCatalogue::Instance(), error);
  EXPECT_TRUE(tpl) << error;
  return tpl ? tpl->Instantiate(parent) : nullptr;
}

}  // namespace game::testing
