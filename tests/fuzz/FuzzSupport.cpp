/*
 * Gives the fuzz targets their file access, shipped tables, deeply nested text and seed export.
 * LoadShippedTables passes ShippedTableText to the game as its table source, so the game and the
 * targets read through one cache. ExportGeneratedSeeds writes whatever the linked program's own
 * GeneratedSeeds returns.
 */
#include "tests/fuzz/FuzzSupport.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.hpp"
#include "game/staticdata/StaticDataInterface.hpp"

namespace fuzz {

std::string AssetRoot() { return MANTIS_ASSET_ROOT; }

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<std::string> ShippedTableText(const std::string& path) {
  // Read once: the table target reads a shipped text back after every input.
  static std::map<std::string, std::optional<std::string>> cache;
  auto it = cache.find(path);
  // A failed read is cached too, so a missing table stays missing until the process ends.
  if (it == cache.end()) it = cache.emplace(path, ReadFile(AssetRoot() + "/" + path + ".txt")).first;
  return it->second;
}

void LoadShippedTables() { game::StaticDataInterface::Init(ShippedTableText); }

std::string Nested(size_t depth, std::string_view inner) {
  return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

void QuietLogs() { engine::Log::SetEnabled(false); }

void ExportGeneratedSeeds() {
  const char* out = std::getenv("MANTIS_FUZZ_SEED_OUT");
  // An empty value counts as unset, so an ordinary run writes nothing.
  if (!out || !*out) return;
  std::filesystem::create_directories(out);
  int n = 0;
  for (const std::string& seed : GeneratedSeeds()) {
    std::ofstream f(std::filesystem::path(out) / ("asset-" + std::to_string(n++)), std::ios::binary);
    f << seed;
  }
}

}  // namespace fuzz
