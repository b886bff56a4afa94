// The offline catch-up of a whole absence for a record at a long-played size: it runs at
// launch and must not grow with the length of the absence. The first runs on empty tables (the
// timers alone), the second on the shipped tables.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisType.hpp"
#include "game/staticdata/StaticTalent.hpp"

namespace {

using namespace game;

std::unique_ptr<UserModel> MakeRecord() {
  auto u = std::make_unique<UserModel>();
  for (int32_t i = 0; i < 10; ++i) {
    auto egg = std::make_shared<MantisEggInfo>();
    egg->slotIndex = i;
    egg->downTime = 300 + i;
    u->mMantisEggInfos[i] = egg;
  }
  for (int32_t i = 0; i < 8; ++i) {
    auto slot = std::make_shared<SpecimenSlotInfo>();
    slot->slotIndex = i;
    slot->statue = SpecimenSlotStatue::Use;
    slot->downTime = 5000;
    u->mSpecimentSlotInfos[i] = slot;
  }
  for (int i = 0; i < 20; ++i) {
    auto gift = std::make_shared<GiftPushInfo>();
    gift->giftID = "Gift" + std::to_string(i);
    gift->limitTime = 1'000'000'000;
    gift->coolTime = 100;
    u->mGiftPushInfos[gift->giftID] = gift;
  }
  u->mFoodDownTime = 30;
  u->mTrainEventPointDownTime = 30;
  u->mTalentSystimeStatus = TaskStatus::Pending;
  u->mTalentSystemDownTime = 1'000'000'000;
  u->mButterflyCD = 1'000'000'000;
  return u;
}

void CatchUp(benchmark::State& state) {
  UserModel::OnCloudRestoreFinished();
  const int64_t seconds = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    UserModel::Instance(MakeRecord());
    state.ResumeTiming();
    UserModel::Instance()->UpdateOffLineData(seconds);
    benchmark::DoNotOptimize(UserModel::Instance()->mButterflyCD);
  }
  UserModel::ResetForTests();
}
// One hour and thirty days.
BENCHMARK(CatchUp)->Arg(3600)->Arg(30LL * 86400)->Unit(benchmark::kMicrosecond);

// The same catch-up on the shipped tables, every gate open and 300 owned mantises of the shipped
// types with talents: each iteration times a one-hour and a thirty-day absence on fresh copies of
// the record, so the ratio of the two shows whether the catch-up grows with the absence.
std::unique_ptr<UserModel> MakeShippedRecord() {
  auto u = MakeRecord();
  u->mChapterID = 100000;
  u->mPopulationLevel = 1000;
  for (int32_t id = 1; id <= 8; ++id) u->mMantisBuildInfos[id] = std::make_shared<MantisBuildInfo>(MantisBuildInfo{id, 1});
  u->mIsOpenAutoBreed = true;
  const auto& types = StaticDataInterface::MantisType.mDatas;
  const auto& talents = StaticDataInterface::Talent.mDatas;
  for (int i = 0; i < 300; ++i) {
    auto m = std::make_shared<MyMantisInfo>();
    m->uid = 1'000'000 + i;
    m->ID = types[static_cast<size_t>(i) % types.size()].Id;
    m->extraZiZhi = static_cast<float>(i % 23);
    m->moltTimes = i % 3;
    for (int t = 0; t < i % 4; ++t) {
      const std::string& id = talents[static_cast<size_t>(i + t * 5) % talents.size()].ID;
      m->talentInfos[id] = std::make_shared<TalentInfo>(TalentInfo{id, 1 + (i + t) % 5});
    }
    m->place = MantisPlace::Breed;
    u->mMyMantisInfos[m->uid] = std::move(m);
  }
  return u;
}

std::optional<std::string> ShippedText(const std::string& path) {
  std::ifstream in(std::string(MANTIS_ASSET_ROOT) + "/" + path + ".txt", std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void CatchUpShipped(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  StaticDataInterface::Init(ShippedText);
  UserModel::OnCloudRestoreFinished();
  engine::Random::InitState(5);
  using Clock = std::chrono::steady_clock;
  double hourTotal = 0, monthTotal = 0;
  int64_t n = 0;
  size_t events = 0;
  for (auto _ : state) {
    UserModel::Instance(MakeShippedRecord());
    auto t0 = Clock::now();
    UserModel::Instance()->UpdateOffLineData(3600);
    auto t1 = Clock::now();
    UserModel::Instance(MakeShippedRecord());
    auto t2 = Clock::now();
    UserModel::Instance()->UpdateOffLineData(30LL * 86400);
    auto t3 = Clock::now();
    events = UserModel::Instance()->mTrainEventInfos.size();
    const double hour = std::chrono::duration<double>(t1 - t0).count();
    const double month = std::chrono::duration<double>(t3 - t2).count();
    state.SetIterationTime(month);
    hourTotal += hour;
    monthTotal += month;
    ++n;
  }
  UserModel::ResetForTests();
  StaticDataInterface::Clear();
  engine::Log::ResetDefaults();
  if (n == 0) return;
  state.counters["hour_ms"] = hourTotal / double(n) * 1e3;
  state.counters["month_ms"] = monthTotal / double(n) * 1e3;
  state.counters["ratio"] = hourTotal > 0 ? monthTotal / hourTotal : 0;
  state.counters["events"] = double(events);
}
// The time reported is the thirty-day absence's.
BENCHMARK(CatchUpShipped)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
