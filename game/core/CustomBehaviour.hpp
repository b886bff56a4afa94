// Base of the game's scene components and dialogs that need timed callbacks. Each instance
// carries its own scheduler, advanced by its per-frame Update with the scaled frame time.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "engine/routine/Task.hpp"

namespace game {

class CustomBehaviour : public engine::Behaviour {
 public:
  struct SchedulerItem {
    float mIntervalTime = 0;
    float mTime = 0;
    // Negative: for ever; 0 or 1: once; n >= 2: n firings in all.
    int32_t mLoopTimes = 0;
    std::function<void()> mAction;
  };

  int64_t StartScheduler(std::function<void()> callback, float intervalTime, int loopTimes);
  int64_t StartSchedulerOnce(std::function<void()> callback, float intervalTime) {
    return StartScheduler(std::move(callback), intervalTime, 0);
  }
  void RemoveScheduler(int64_t schedulerId);
  void RemoveAllScheduler();

  // Finishes with true when a one-shot timer of `time` seconds fires; never if the component dies first.
  engine::Task<bool> WaitAsync(float time);

  template <class T>
  void InvokeDelay(std::function<void(T)> callback, float time, T data) {
    StartSchedulerOnce(
        [callback = std::move(callback), data = std::move(data)] {
          if (callback) callback(data);
        },
        time);
  }
  template <class T, class U>
  void InvokeDelay(std::function<void(T, U)> callback, float time, T data, U data2) {
    StartSchedulerOnce(
        [callback = std::move(callback), data = std::move(data), data2 = std::move(data2)] {
          if (callback) callback(data, data2);
        },
        time);
  }

  // The scheduler tick. Subclasses with per-frame work of their own call it first or last.
  void Update() override;

  size_t SchedulerCount() const { return mSchedulerList.size(); }
  bool HasScheduler(int64_t schedulerId) const;

 protected:
  // Process-wide: the last id handed out; the first timer of a run gets 2.
  static inline int64_t UniqueID = 1;

  using Slot = std::pair<int64_t, std::shared_ptr<SchedulerItem>>;
  // Ids only grow, so appending keeps the table in scheduling order and sorted by id.
  std::vector<Slot> mSchedulerList;

 private:
  // Reused between ticks so the per-frame snapshot does not allocate.
  std::vector<Slot> snapshotBuffer_;
};

}  // namespace game
