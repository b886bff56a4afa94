// Shared by the fuzz targets: the libFuzzer entry points each target defines, the seeds it
// builds from the shipped assets, and the set-up every target needs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// Seeds a target builds at start-up from assets/ (the shipped tables, templates, ...), beside
// the files under tests/fuzz/seeds/<target>/.
std::vector<std::string> GeneratedSeeds();

// `depth` nested JSON arrays around `inner`: deep enough at the 120,000 the targets use to
// overflow the stack of a reader that recurses without a limit, short enough for one input of
// the 256 KB the fuzz run allows.
std::string Nested(size_t depth, std::string_view inner = "");
inline constexpr size_t kDeepNesting = 120000;

// The asset root the build was configured with.
std::string AssetRoot();
std::optional<std::string> ReadFile(const std::string& path);
// Shipped table texts by table path ("CSV/Config"), read through the game's own table loader.
std::optional<std::string> ShippedTableText(const std::string& path);
void LoadShippedTables();

// Engine logging off, so the targets spend their time in the parsers.
void QuietLogs();
// Under libFuzzer: writes GeneratedSeeds() into $MANTIS_FUZZ_SEED_OUT when that is set (the
// corpus folder is read after LLVMFuzzerInitialize returns).
void ExportGeneratedSeeds();

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
