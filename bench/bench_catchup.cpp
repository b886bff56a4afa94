// The offline catch-up of a whole absence for a record at a long-played size: it runs at
// launch and must not grow with the length of the absence.
#include <benchmark/benchmark.h>

#include <string>

#include "game/model/UserModel.hpp"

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

}  // namespace
