// Every template under the game's asset root loads: known component types, resolved fields
// and bindings, and art that exists or is declared missing.
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "tests/engine/assets/TestTypes.hpp"

using namespace engine;

void RegisterEveryComponentType();  // generated from the libraries that declare component types

namespace {

class AllTemplatesTest : public EngineTest {};

TEST_F(AllTemplatesTest, EveryTemplateUnderTheAssetRootLoads) {
  RegisterEveryComponentType();
  auto& cat = AssetCatalogue::Instance();
  cat.SetRoot(MANTIS_ASSET_ROOT);
  auto faults = cat.CheckAllTemplates();
  for (auto& f : faults) ADD_FAILURE() << f;
}

TEST_F(AllTemplatesTest, TheCheckReportsBrokenTemplates) {
  testtypes::RegisterTestTypes();
  auto& cat = AssetCatalogue::Instance();
  cat.SetRoot(MANTIS_FIXTURES);
  auto faults = cat.CheckAllTemplates();
  auto has = [&](const std::string& s) {
    return std::any_of(faults.begin(), faults.end(), [&](auto& f) { return f.find(s) != std::string::npos; });
  };
  EXPECT_TRUE(has("NotJson.json: not valid JSON"));
  EXPECT_TRUE(has("unknown component type \"NoSuchComponent\""));
  EXPECT_EQ(faults.size(), 2u);
}

}  // namespace
