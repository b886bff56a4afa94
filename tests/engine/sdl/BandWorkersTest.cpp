#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <vector>

#include "engine/backend/sdl/BandWorkers.hpp"

namespace engine {
namespace {

// Every job of every round runs exactly once, and has finished when Run returns, whether the
// helpers wake in time or late (short rounds follow each other faster than a helper wakes).
TEST(BandWorkersTest, EveryJobRunsOnceAndIsDoneWhenRunReturns) {
  for (int helpers : {0, 1, 3}) {
    BandWorkers workers(helpers);
    EXPECT_EQ(workers.helpers(), helpers);
    std::mt19937 rng(7);
    std::vector<std::atomic<int>> runs(64);
    for (int round = 0; round < 2000; ++round) {
      const int count = int(rng() % 40);
      for (auto& r : runs) r.store(0);
      auto job = [&](int i) { runs[size_t(i)].fetch_add(1); };
      workers.Run(count, job);
      for (int i = 0; i < int(runs.size()); ++i)
        ASSERT_EQ(runs[size_t(i)].load(), i < count ? 1 : 0)
            << "job " << i << " of " << count << ", round " << round << ", helpers " << helpers;
    }
  }
}

// A job's writes are seen by the caller once Run returns (plain memory, no atomics).
TEST(BandWorkersTest, WritesOfTheJobsAreSeenAfterwards) {
  BandWorkers workers(3);
  std::vector<int> cells(16 * 1024);
  for (int round = 1; round <= 200; ++round) {
    auto job = [&](int band) {
      for (int i = band * 1024; i < (band + 1) * 1024; ++i) cells[size_t(i)] = round;
    };
    workers.Run(16, job);
    for (int v : cells) ASSERT_EQ(v, round);
  }
}

}  // namespace
}  // namespace engine
