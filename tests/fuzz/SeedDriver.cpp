// The ordinary build's stand-in for libFuzzer: feeds a target every seed it builds from the
// assets and every file under the folders named on the command line, once each. A fault aborts
// under the sanitizers, naming the input that was running.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzSupport.hpp"

namespace {
int Run(const std::string& input) {
  return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}
}  // namespace

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  int count = 0;
  for (const std::string& seed : fuzz::GeneratedSeeds()) {
    Run(seed);
    ++count;
  }
  for (int i = 1; i < argc; ++i) {
    if (!std::filesystem::is_directory(argv[i])) continue;  // a folder with nothing found yet
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(argv[i]))
      if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      std::fprintf(stderr, "input %s\n", f.c_str());
      auto text = fuzz::ReadFile(f.string());
      if (!text) {
        std::fprintf(stderr, "cannot read %s\n", f.c_str());
        return 1;
      }
      Run(*text);
      ++count;
    }
  }
  std::printf("%d inputs\n", count);
  return count > 0 ? 0 : 1;
}
