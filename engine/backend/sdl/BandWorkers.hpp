// Helper threads that draw the bands of one frame side by side. The caller hands over a job and
// waits for it: the job only writes pixels, and no engine object is touched off the calling
// thread.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BandWorkers {
 public:
  // `helpers` threads besides the caller's (none: every job runs on the caller).
  explicit BandWorkers(int helpers);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  int helpers() const { return int(threads_.size()); }
  // Calls job(i) once for every i in [0, count), on the helpers and the calling thread, and
  // returns when every call has returned.
  void Run(int count, const std::function<void(int)>& job);

 private:
  void Loop();
  void Take();

  std::mutex m_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;
  std::atomic<int> next_{0};
  int busy_ = 0;
  uint64_t round_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
