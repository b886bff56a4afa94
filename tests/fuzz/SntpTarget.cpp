// The SNTP reply check: any bytes as the reply to a request that carried kOriginate.
#include "game/core/WorldTimeManager.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

namespace {
constexpr uint64_t kOriginate = 0x0123456789abcdefULL;
}

std::vector<std::string> fuzz::GeneratedSeeds() {
  const auto request = game::WorldTimeManager::BuildRequest(kOriginate);
  return {std::string(request.begin(), request.end())};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  fuzz::ExportGeneratedSeeds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto ms = game::WorldTimeManager::ParseReply(data, size, kOriginate);
  if (ms && size != game::WorldTimeManager::PacketSize) __builtin_trap();
  return 0;
}
