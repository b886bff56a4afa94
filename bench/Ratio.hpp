// Side-by-side timing: each iteration runs the reference and then the subject, so the two share
// the machine's state; the subject's time is the benchmark's, and the counters give the
// reference's mean, the ratio of the means and the share of a 60 Hz frame.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

template <class Subject, class Reference>
void CompareWithReference(benchmark::State& state, Subject&& subject, Reference&& reference) {
  using Clock = std::chrono::steady_clock;
  double subjectTotal = 0, referenceTotal = 0;
  int64_t n = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    reference();
    auto t1 = Clock::now();
    subject();
    auto t2 = Clock::now();
    double s = std::chrono::duration<double>(t2 - t1).count(), r = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(s);
    subjectTotal += s;
    referenceTotal += r;
    ++n;
  }
  if (n == 0) return;
  state.counters["ref_ms"] = referenceTotal / double(n) * 1e3;
  state.counters["ratio"] = referenceTotal > 0 ? subjectTotal / referenceTotal : 0;
  state.counters["budget_pct"] = subjectTotal / double(n) * 1e3 / kFrameBudgetMs * 100;
}

}  // namespace bench
