// Loads the shipped design tables exactly as start-up does and reports the first data error.
// Usage: check_tables [asset-root] [table-folder]
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "game/staticdata/StaticDataInterface.hpp"

int main(int argc, char** argv) {
  std::string root = argc > 1 ? argv[1] : "assets";
  std::string folder = argc > 2 ? argv[2] : "CSV";
  auto source = [&](const std::string& path) -> std::optional<std::string> {
    std::ifstream in(root + "/" + path + ".txt", std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  try {
    game::StaticDataInterface::Init(source, folder);
  } catch (const game::StaticDataError& e) {
    std::fprintf(stderr, "design data error: %s\n", e.what());
    return 1;
  }
  std::printf("all tables loaded from %s/%s\n", root.c_str(), folder.c_str());
  return 0;
}
