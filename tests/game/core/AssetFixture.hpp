// A throw-away asset root for the loader, the scene switch and the sound tests, with the
// settings record, the built-in folder and the transition hooks reset around each test.
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "game/core/BuiltinResources.hpp"
#include "game/core/Crc32.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/core/SceneTransitionHooks.hpp"
#include "tests/engine/save/TempDir.hpp"

namespace game::testing {

// Tests derive from this to get a small asset tree on disk, with the catalogue and the built-in
// folder both rooted in it.
class AssetFixture : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Write("missing_art.json",
          R"(["Common/ImageRes/Icon_Gold.png", "Common/ImageRes/Sub/Icon_Leaf.png", "Common/ImageRes/Frame(Clone).png",
              "Later/Art/"])");
    // Gone.txt is listed but not written, so a preload by this label meets one missing file.
    Write("labels.json", R"({"preload": ["Common/Data/A.txt", "Common/Data/B.txt", "Common/Data/Gone.txt"]})");
    Write("Common/Data/A.txt", "a");
    Write("Common/Data/B.txt", "b");
    Write("Dialog/Shop/ShopDialog.txt", "shop");
    cat().SetRoot(dir.path().string());
    BuiltinResources::SetAssetRoot(dir.path().string());
    UseMode(1, false);
  }
  void TearDown() override {
    // These settings are shared by the whole process, so what stays set here would leak into the
    // next test.
    SceneTransitionHooks::Reset();
    ResourcesSettings::Reset();
    BuiltinResources::SetAssetRoot("");
    GameSettings::Replace(nullptr);
    EngineTest::TearDown();
  }
  // Installs a new settings record, so fields other than these two return to their defaults.
  void UseMode(int resLoadMode, bool syncLoad) {
    auto s = std::make_unique<GameSettings>();
    s->ResLoadMode = resLoadMode;
    s->SYNC_LOAD_RES = syncLoad;
    GameSettings::Replace(std::move(s));
  }
  void Write(const std::string& rel, const std::string& text) {
    auto p = dir.path() / rel;
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // Binary mode keeps line ends as given.
    std::ofstream(p, std::ios::binary) << text;
  }
  static engine::AssetCatalogue& cat() { return engine::AssetCatalogue::Instance(); }

  engine::testing::TempDir dir;
};

}  // namespace game::testing
