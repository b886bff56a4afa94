// The ordinary build's stand-in for libFuzzer: feeds a target every seed it builds from the
// assets and every file under the folders named on the command line, once each. A fault aborts
// under the sanitizers, naming the input that was running.
//
// Everything runs on one thread with a 2 MiB stack: recursion without a bound then overflows
// within the nesting a 256 KB input can hold, in this build's frame sizes as in the fuzz build's.
#include <pthread.h>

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

int RunAll(int argc, char** argv) {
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

struct Args {
  int argc;
  char** argv;
  int result;
};

int main(int argc, char** argv) {
  Args args{argc, argv, 1};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 2u << 20);
  pthread_t thread;
  if (pthread_create(
          &thread, &attr, [](void* p) -> void* {
            auto* a = static_cast<Args*>(p);
            a->result = RunAll(a->argc, a->argv);
            return nullptr;
          },
          &args) != 0)
    return 1;
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  return args.result;
}
