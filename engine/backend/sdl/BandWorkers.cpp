/*
 * Spreads numbered jobs over helper threads and the calling thread. Run publishes a round under
 * the mutex and wakes the helpers; all of them draw indices through Take, and Run returns once
 * done_ reaches the count. One Run at a time may use the pool, as the round's fields are shared.
 */
#include "engine/backend/sdl/BandWorkers.hpp"

#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

BandWorkers::BandWorkers(int helpers) {
  // Where the system refuses another thread, the pool makes do with those it has.
  try {
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Loop(); });
  } catch (const std::system_error&) {
  }
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard<std::mutex> lock(m_);
    // Set under the lock so that a helper about to wait cannot miss it.
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void BandWorkers::Take(uint32_t round, int count, Call call, void* job) {
  uint64_t at = next_.load(std::memory_order_relaxed);
  for (;;) {
    // The upper half of next_ is the round, the lower half the next index. A helper waking late
    // from round 3 sees 4 there and leaves without touching the old job.
    if (uint32_t(at >> 32) != round || int(uint32_t(at)) >= count) return;
    if (!next_.compare_exchange_weak(at, at + 1, std::memory_order_relaxed)) continue;
    call(job, int(uint32_t(at)));
    // Pairs with the acquire in Run, making the job's writes visible to the caller.
    done_.fetch_add(1, std::memory_order_release);
    at = next_.load(std::memory_order_relaxed);
  }
}

void BandWorkers::Run(int count, Call call, void* job) {
  if (count <= 0) return;
  if (threads_.empty() || count == 1) {
    for (int i = 0; i < count; ++i) call(job, i);
    return;
  }
  uint32_t round;
  {
    std::lock_guard<std::mutex> lock(m_);
    round = ++round_;
    call_ = call, job_ = job;
    count_ = count;
    done_.store(0, std::memory_order_relaxed);
    next_.store(uint64_t(round) << 32, std::memory_order_relaxed);
  }
  wake_.notify_all();
  Take(round, count, call, job);
  // The last jobs are short next to the wake-up of a sleeping thread: wait for them awake.
  for (int spins = 0; done_.load(std::memory_order_acquire) < count; ++spins) {
#if defined(__SSE2__)
    _mm_pause();
#endif
    if (spins > 1000) std::this_thread::yield();
  }
}

void BandWorkers::Loop() {
  uint32_t seen = 0;
  for (;;) {
    Call call;
    void* job;
    int count;
    {
      std::unique_lock<std::mutex> lock(m_);
      wake_.wait(lock, [&] { return stop_ || round_ != seen; });
      if (stop_) return;
      seen = round_, call = call_, job = job_, count = count_;
    }
    Take(seen, count, call, job);
  }
}

}  // namespace engine
