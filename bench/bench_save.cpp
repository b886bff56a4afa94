// The player record's periodic save: a 500-entry record (about 200 KB of JSON) through the
// save file. Serialisation runs on the main thread every 60 s; the durable write includes
// the sync.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/Compression.hpp"
#include "engine/save/SaveFile.hpp"
#include "bench/Ratio.hpp"

namespace benchsave {

// Builds one fixed record in memory and times what saving does with it: turning it into text,
// writing that text to disk, storing the record through the save file, reading it back and
// compressing it. MakeRecord supplies the same data to every benchmark, so their figures describe
// one input and can be set side by side. Setup sits outside the timed loops, and the benchmarks
// that touch the disk each take a new folder from BenchFolder and remove it after the loop.
struct Mantis {
  int64_t uid = 0;
  int32_t typeId = 0, level = 0, star = 0, quality = 0, place = 0;
  float hunger = 0, growth = 0, posX = 0, posY = 0;
  int64_t bornTime = 0, lastEatTime = 0;
  std::optional<std::string> nickname;
  std::vector<int32_t> skills, talents;
  engine::OrderedMap<int32_t, int32_t> parts;
  bool isLocked = false, isHero = false;
};
MANTIS_SAVE_FIELDS(Mantis, uid, typeId, level, star, quality, place, hunger, growth, posX, posY, bornTime,
                   lastEatTime, nickname, skills, talents, parts, isLocked, isHero)

struct Record {
  int64_t saveTimestamp = 0;
  std::string appVersion = "1.0.0";
  engine::OrderedMap<std::string, int64_t> props;
  engine::OrderedMap<int64_t, Mantis> mantises;
};
MANTIS_SAVE_FIELDS(Record, saveTimestamp, appVersion, props, mantises)

Record MakeRecord() {
  Record r;
  r.saveTimestamp = 1'700'000'000'000LL;
  for (int i = 0; i < 40; ++i) r.props["Prop_" + std::to_string(i)] = i * 1'000'003LL;
  for (int i = 0; i < 500; ++i) {
    Mantis m;
    // The step keeps the 500 keys distinct; a repeated uid would overwrite an earlier entry at the
    // end of the loop. i = 499 adds 487,523 to the start, far inside the int64_t range.
    m.uid = -7'000'000'000'000'000'000LL + i * 977;
    m.typeId = 1000 + i % 37;
    m.level = i % 60;
    m.star = i % 5;
    m.quality = 100 + i % 8;
    m.place = i % 3;
    m.hunger = 0.37f * static_cast<float>(i % 11);
    // Adding 3 keeps the divisor above zero: i = 0 gives 0.333..., i = 1 gives 0.25.
    m.growth = 1.0f / static_cast<float>(i + 3);
    m.posX = -3.25f + 0.013f * static_cast<float>(i);
    m.posY = 7.5f - 0.021f * static_cast<float>(i);
    m.bornTime = 1'699'000'000'000LL + i * 61'000LL;
    m.lastEatTime = m.bornTime + 5'000;
    // One entry in four gets a nickname, 125 in all; the others keep an empty optional, so the
    // data holds both states.
    if (i % 4 == 0) m.nickname = "螳螂" + std::to_string(i);
    m.skills = {i % 9, 10 + i % 7, 20 + i % 5};
    m.talents = {i % 3, i % 4};
    // Keys 0 to 4, values 3000 to 3016: for i = 16 the first part is 3016 and the second wraps to
    // 3000.
    for (int p = 0; p < 5; ++p) m.parts[p] = 3000 + (i + p) % 17;
    m.isLocked = i % 7 == 0;
    r.mantises[m.uid] = std::move(m);
  }
  return r;
}

std::filesystem::path BenchFolder() {
  // mkdtemp writes the chosen name over the six X characters, so it needs a writable string. Its
  // result points into tmpl and is copied into the returned path before tmpl is destroyed.
  std::string tmpl = (std::filesystem::temp_directory_path() / "mantis-bench-XXXXXX").string();
  return ::mkdtemp(tmpl.data());
}

}  // namespace benchsave

static void BM_SerialiseRecord(benchmark::State& state) {
  const auto record = benchsave::MakeRecord();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string json = engine::Serialize(record);
    bytes = json.size();
    benchmark::DoNotOptimize(json);
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerialiseRecord)->Unit(benchmark::kMillisecond);

static void BM_DurableWrite(benchmark::State& state) {
  const std::string json = engine::Serialize(benchsave::MakeRecord());
  const auto dir = benchsave::BenchFolder();
  for (auto _ : state) engine::WriteFileDurably(dir / "save.json", json);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DurableWrite)->Unit(benchmark::kMillisecond);

namespace benchsave {

// The least a durable replace takes: write a temporary file, sync it, rename it over the old
// one, sync the folder.
void BareDurableWrite(const std::filesystem::path& dir, const std::string& bytes) {
  // The temporary file shares its target's folder because rename can replace a file only within
  // one file system.
  const std::string tmp = (dir / "bare.json.tmp").string(), path = (dir / "bare.json").string();
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  // One write may take fewer bytes than asked. If the first of 200,000 takes 150,000, the next
  // starts at offset 150,000 and asks for 50,000.
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::fsync(fd);
  ::close(fd);
  ::rename(tmp.c_str(), path.c_str());
  // Syncing the file covers its contents, while the new name lives in the folder, which needs its
  // own descriptor to be synced.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

}  // namespace benchsave

// The save file's durable write beside the bare sequence on the same bytes and folder, in one loop.
static void BM_DurableWriteVsBare(benchmark::State& state) {
  const std::string json = engine::Serialize(benchsave::MakeRecord());
  const auto dir = benchsave::BenchFolder();
  bench::CompareWithReference(
      state, [&] { engine::WriteFileDurably(dir / "save.json", json); },
      [&] { benchsave::BareDurableWrite(dir, json); });
  std::filesystem::remove_all(dir);
}
// With manual time the library reports the durations handed to the state, not the wall time of the
// whole loop.
BENCHMARK(BM_DurableWriteVsBare)->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole SetObject of the player record, as the 60 s save does it.
static void BM_SetObject(benchmark::State& state) {
  const auto record = benchsave::MakeRecord();
  const auto dir = benchsave::BenchFolder();
  engine::SaveFile file(dir / "save.json");
  for (int i = 0; i < 10; ++i) file.SetString("KEY_" + std::to_string(i), "value");
  for (auto _ : state) file.SetObject("KEY_USER_SAVE_DATA_MANTIS", record);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SetObject)->Unit(benchmark::kMillisecond);

static void BM_DeserialiseRecord(benchmark::State& state) {
  const std::string json = engine::Serialize(benchsave::MakeRecord());
  for (auto _ : state) benchmark::DoNotOptimize(engine::Deserialize<benchsave::Record>(json));
}
BENCHMARK(BM_DeserialiseRecord)->Unit(benchmark::kMillisecond);

// The cloud copy's compression of the same record.
static void BM_CompressRecord(benchmark::State& state) {
  const std::string json = engine::Serialize(benchsave::MakeRecord());
  size_t bytes = 0;
  for (auto _ : state) {
    std::string blob = engine::Compress(json);
    bytes = blob.size();
    benchmark::DoNotOptimize(blob);
  }
  state.counters["blob_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CompressRecord)->Unit(benchmark::kMillisecond);
