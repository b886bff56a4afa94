// The asset cache on the hot road: nearly every screen asks for its sprites by path every time
// it opens, so a cached sprite must come back in well under a microsecond.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/ResourceManager.hpp"

namespace {

static void BM_CachedSpriteByPath(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "mantis-bench-resources";
  fs::create_directories(root);
  std::string art = "[";
  for (int i = 0; i < 256; ++i) art += (i ? ",\"" : "\"") + std::string("Common/ImageRes/Icon_") + std::to_string(i) + ".png\"";
  std::ofstream(root / "missing_art.json") << art + "]";
  engine::HeadlessBackend backend;
  engine::AssetCatalogue::Instance().SetRoot(root.string());
  game::GameSettings::Replace(std::make_unique<game::GameSettings>());
  std::vector<std::string> paths;
  for (int i = 0; i < 256; ++i) paths.push_back("Common/ImageRes/Icon_" + std::to_string(i) + ".png");
  for (auto& p : paths) game::ResourceManager::LoadSprite(p, nullptr);
  backend.Step(2);
  size_t i = 0, found = 0;
  for (auto _ : state) {
    game::ResourceManager::LoadSprite(paths[i++ & 255], [&](const std::shared_ptr<engine::Sprite>& s) { found += s != nullptr; });
  }
  if (found != state.iterations()) state.SkipWithError("a cached sprite went missing");
  benchmark::DoNotOptimize(found);
  game::GameSettings::Replace(nullptr);
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_CachedSpriteByPath);

}  // namespace
