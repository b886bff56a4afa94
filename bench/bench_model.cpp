// The player record at the size of a long-played game: 500 owned mantises with talents, 50
// eggs (each carrying copies of its parents and child), full task lists. Encoding and
// decoding run on the main thread at every save request and at start-up; the save-store round
// trip adds the durable write.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.hpp"
#include "engine/save/SaveFile.hpp"
#include "game/core/Constant.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/model/UserModel.hpp"

namespace {

using namespace game;

std::shared_ptr<MyMantisInfo> MakeMantis(int64_t uid) {
  auto m = std::make_shared<MyMantisInfo>();
  m->uid = uid;
  m->ID = "Mantis" + std::to_string(uid % 40);
  m->hunger = 63.25f + static_cast<float>(uid % 7);
  m->extraZiZhi = 0.1f * static_cast<float>(uid % 13);
  for (int t = 0; t < 3; ++t) {
    const std::string id = "Talent" + std::to_string((uid + t) % 30);
    m->talentInfos[id] = std::make_shared<TalentInfo>(TalentInfo{id, t + 1});
  }
  m->moltTimes = static_cast<int32_t>(uid % 4);
  m->starQuality = -static_cast<int32_t>(uid % 3);
  m->yuhuaTotal = uid * 1000;
  m->index = uid;
  m->place = MantisPlace::Breed;
  return m;
}

std::unique_ptr<UserModel> MakeRecord() {
  auto u = std::make_unique<UserModel>();
  for (int64_t i = 1; i <= 500; ++i) u->mMyMantisInfos[-7'000'000'000'000 + i] = MakeMantis(i);
  for (int32_t i = 0; i < 50; ++i) {
    auto egg = std::make_shared<MantisEggInfo>();
    egg->mantisInfo1 = MakeMantis(1000 + i);
    egg->mantisInfo2 = MakeMantis(2000 + i);
    egg->childMantisInfo = MakeMantis(3000 + i);
    egg->slotIndex = i;
    egg->downTime = 300;
    if (i < 10) u->mMantisEggInfos[i] = egg;
    else u->mWareHouseEggInfos.push_back(egg);
  }
  auto tasks = [](engine::OrderedMap<std::string, std::shared_ptr<TaskInfo>>& map, const char* prefix, int n) {
    for (int i = 0; i < n; ++i) {
      const std::string id = prefix + std::to_string(i);
      map[id] = std::make_shared<TaskInfo>(TaskInfo{id, i, TaskStatus::Pending});
    }
  };
  tasks(u->mAchievementInfos, "Achievement_", 200);
  tasks(u->mAllChallengeTaskInfos, "Challenge_1_", 49);
  tasks(u->mPopulationLevelTaskInfos, "Population_", 6);
  for (int i = 0; i < 60; ++i) u->mProps["Prop" + std::to_string(i)] = i * 12345;
  u->mDataIsChanged = true;
  return u;
}

void BM_EncodeRecord(benchmark::State& state) {
  auto u = MakeRecord();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = u->Serialize();
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeRecord)->Unit(benchmark::kMillisecond);

// The same bytes through the record's tree, as the text was written before the direct writer.
void BM_EncodeRecordThroughTree(benchmark::State& state) {
  auto u = MakeRecord();
  for (auto _ : state) {
    std::string text = u->SerializeThroughTree();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_EncodeRecordThroughTree)->Unit(benchmark::kMillisecond);

void BM_DecodeRecord(benchmark::State& state) {
  const std::string text = MakeRecord()->Serialize();
  for (auto _ : state) {
    auto back = UserModel::Deserialize(text);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_DecodeRecord)->Unit(benchmark::kMillisecond);

// The text-to-tree step alone: decoding skips it for plain texts and falls back on it for the rest.
void BM_ParseRecordText(benchmark::State& state) {
  const std::string text = MakeRecord()->Serialize();
  for (auto _ : state) {
    auto tree = engine::ParseSaveJson(text);
    benchmark::DoNotOptimize(tree);
  }
}
BENCHMARK(BM_ParseRecordText)->Unit(benchmark::kMillisecond);

// Through the save store: the write includes the file sync, the read the parse of the entry.
void BM_SaveStoreRoundTrip(benchmark::State& state) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "mantis-bench-model-XXXXXX").string();
  const std::string dir = ::mkdtemp(tmpl.data());
  engine::Application::SetPersistentDataPath(dir);
  auto u = MakeRecord();
  for (auto _ : state) {
    PlayerPrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, u->Encode());
    auto stored = PlayerPrefsEx::GetObject<engine::SaveJson>(Constant::KEY_USER_SAVE_DATA);
    auto back = UserModel::Decode(*stored);
    benchmark::DoNotOptimize(back);
  }
  engine::SaveFile::CloseDefault();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveStoreRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
