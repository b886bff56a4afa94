/*
 * Passes callables between threads through a mutex-guarded queue and runs them on whichever thread
 * calls RunPending. The main-thread identity is kept separately and is not checked when work runs.
 */
#include "engine/core/MainThread.hpp"

#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.hpp"

namespace engine {
namespace {
std::mutex g_queueMutex;
std::deque<std::function<void()>> g_queue;
std::thread::id g_main = std::this_thread::get_id();
}  // namespace

void MainThread::Post(std::function<void()> work) {
  std::lock_guard lock(g_queueMutex);
  g_queue.push_back(std::move(work));
}

int MainThread::RunPending() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(g_queueMutex);
    // Running the batch outside the lock lets work call Post without deadlocking; what it posts
    // waits for the next call.
    batch.swap(g_queue);
  }
  int n = 0;
  for (auto& w : batch) {
    try {
      if (w) w();
    } catch (...) {
      Log::Exception(std::current_exception());
    }
    // Empty and throwing items count as run too.
    ++n;
  }
  return n;
}

int MainThread::PendingCount() {
  std::lock_guard lock(g_queueMutex);
  return static_cast<int>(g_queue.size());
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_main; }
void MainThread::BindToCurrentThread() { g_main = std::this_thread::get_id(); }
void MainThread::Clear() {
  std::lock_guard lock(g_queueMutex);
  g_queue.clear();
}

}  // namespace engine
