// Helper threads that draw the bands of one frame side by side. The caller hands over a job and
// waits for it: the job only writes pixels, and no engine object is touched off the calling
// thread.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BandWorkers {
 public:
  // `helpers` threads besides the caller's (none: every job runs on the caller); fewer where the
  // system refuses to start more.
  explicit BandWorkers(int helpers);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  int helpers() const { return int(threads_.size()); }
  // Calls job(i) once for every i in [0, count), on the helpers and the calling thread, and
  // returns when every call has returned. The job is neither copied nor stored: nothing is
  // allocated.
  template <class Job>
  void Run(int count, Job& job) {
    Run(count, [](void* j, int i) { (*static_cast<Job*>(j))(i); }, &job);
  }
  using Call = void (*)(void* job, int i);
  void Run(int count, Call call, void* job);

 private:
  void Loop();
  // Takes the round's jobs one by one until none is left (or the round is over).
  void Take(uint32_t round, int count, Call call, void* job);

  std::mutex m_;
  std::condition_variable wake_;
  Call call_ = nullptr;
  void* job_ = nullptr;
  int count_ = 0;
  uint32_t round_ = 0;
  bool stop_ = false;
  // The round in the high half, the next job in the low: a helper that wakes late cannot take a
  // job of a later round.
  std::atomic<uint64_t> next_{0};
  std::atomic<int> done_{0};
  std::vector<std::thread> threads_;
};

}  // namespace engine
