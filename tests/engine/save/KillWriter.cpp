// Saves an ever-growing counter until it is killed. Prints "start <n>" once it has loaded
// the file, then each value once its save has returned.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "KillProcess.hpp"
#include "KillRecord.hpp"
#include "engine/save/SaveFile.hpp"

using killtest::Say;

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  engine::SaveFile file(argv[1]);
  int64_t n = 0;
  if (auto c = file.GetObject<savetest::Counter>(savetest::kCounterKey)) {
    if (!savetest::Consistent(*c)) {
      Say("inconsistent");
      return 1;
    }
    n = c->n;
  }
  Say("start " + std::to_string(n));
  for (;;) {
    ++n;
    file.SetObject(savetest::kCounterKey, savetest::MakeCounter(n));
    Say(std::to_string(n));
  }
}
