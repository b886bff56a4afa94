/*
 * Resolves an asset name to a file under the root and reads it whole, working out the root anew
 * for each load so a changed setting takes effect at once.
 */
#include "game/core/BuiltinResources.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/core/Log.hpp"

namespace game {
namespace {
std::string& RootSetting() {
  static std::string root;
  return root;
}
}  // namespace

std::string BuiltinResources::AssetRoot() {
  if (!RootSetting().empty()) return RootSetting();
  if (const char* env = std::getenv("MANTIS_ASSET_ROOT"); env && *env) return env;
  return "assets";
}

void BuiltinResources::SetAssetRoot(std::string root) { RootSetting() = std::move(root); }

std::optional<std::string> BuiltinResources::LoadText(std::string_view name) {
  namespace fs = std::filesystem;
  // A name that climbs out of the asset root is no asset of ours.
  const fs::path rel = fs::path(std::string(name)).lexically_normal();
  // The empty test comes first because an empty path has no first element to look at; a/../../b
  // normalises to ../b and is refused.
  if (name.empty() || rel.is_absolute() || *rel.begin() == "..") return std::nullopt;
  for (const char* ext : {".json", ".txt"}) {
    const fs::path p = fs::path(AssetRoot()) / (rel.string() + ext);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) continue;
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    if (in.is_open()) ss << in.rdbuf();
    // An unreadable .json ends the search without trying .txt, while an empty file still gives an
    // empty text.
    if (!in.is_open() || in.bad()) {
      Log::Error("cannot read the asset " + p.string());
      return std::nullopt;
    }
    return ss.str();
  }
  return std::nullopt;
}

}  // namespace game
