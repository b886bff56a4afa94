// Work handed from worker threads to the main thread; the frame loop runs it at the start of
// the next frame, in the order it was posted.
#pragma once
#include <functional>

namespace engine {

class MainThread {
 public:
  static void Post(std::function<void()> work);  // any thread
  static int RunPending();                        // main thread; returns how many ran
  static int PendingCount();
  static bool IsMainThread();
  static void BindToCurrentThread();
  static void Clear();
};

}  // namespace engine
