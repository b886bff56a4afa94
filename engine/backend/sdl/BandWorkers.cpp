#include "engine/backend/sdl/BandWorkers.hpp"

namespace engine {

BandWorkers::BandWorkers(int helpers) {
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Loop(); });
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard<std::mutex> lock(m_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void BandWorkers::Take() {
  for (int i; (i = next_.fetch_add(1, std::memory_order_relaxed)) < count_;) (*job_)(i);
}

void BandWorkers::Run(int count, const std::function<void(int)>& job) {
  if (count <= 0) return;
  if (threads_.empty() || count == 1) {
    for (int i = 0; i < count; ++i) job(i);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(m_);
    job_ = &job;
    count_ = count;
    next_.store(0, std::memory_order_relaxed);
    busy_ = int(threads_.size());
    ++round_;
  }
  wake_.notify_all();
  Take();
  std::unique_lock<std::mutex> lock(m_);
  done_.wait(lock, [this] { return busy_ == 0; });
  job_ = nullptr;
}

void BandWorkers::Loop() {
  uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(m_);
      wake_.wait(lock, [&] { return stop_ || round_ != seen; });
      if (stop_) return;
      seen = round_;
    }
    Take();
    std::lock_guard<std::mutex> lock(m_);
    if (--busy_ == 0) done_.notify_one();
  }
}

}  // namespace engine
