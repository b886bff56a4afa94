#include "game/core/CustomBehaviour.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/Time.hpp"
#include "game/core/Log.hpp"

namespace game {
namespace {
template <class List>
auto FindSlot(List& list, int64_t id) {
  auto it = std::lower_bound(list.begin(), list.end(), id, [](const auto& s, int64_t v) { return s.first < v; });
  return it != list.end() && it->first == id ? it : list.end();
}
}  // namespace

int64_t CustomBehaviour::StartScheduler(std::function<void()> callback, float intervalTime, int loopTimes) {
  const int64_t id = ++UniqueID;
  auto item = std::make_shared<SchedulerItem>();
  item->mIntervalTime = intervalTime;
  item->mTime = 0;
  item->mLoopTimes = loopTimes;
  item->mAction = std::move(callback);
  mSchedulerList.emplace_back(id, std::move(item));
  return id;
}

void CustomBehaviour::RemoveScheduler(int64_t schedulerId) {
  auto it = FindSlot(mSchedulerList, schedulerId);
  if (it != mSchedulerList.end()) mSchedulerList.erase(it);
}

void CustomBehaviour::RemoveAllScheduler() { mSchedulerList.clear(); }

bool CustomBehaviour::HasScheduler(int64_t schedulerId) const {
  return FindSlot(mSchedulerList, schedulerId) != mSchedulerList.end();
}

engine::Task<bool> CustomBehaviour::WaitAsync(float time) {
  engine::TaskCompletionSource<bool> source;
  StartSchedulerOnce([source]() mutable { source.TrySetResult(true); }, time);
  return source.task();
}

void CustomBehaviour::Update() {
  if (mSchedulerList.empty()) return;
  // The snapshot keeps removed items alive and lists exactly the timers due this pass; it is
  // local so that a callback destroying this component does not pull it from under the walk.
  std::vector<Slot> snapshot = std::move(snapshotBuffer_);
  snapshot.assign(mSchedulerList.begin(), mSchedulerList.end());
  engine::Ref<CustomBehaviour> self(this);
  const float dt = engine::Time::deltaTime();
  for (auto& [id, item] : snapshot) {
    item->mTime += dt;
    if (item->mTime < item->mIntervalTime) continue;
    if (item->mLoopTimes < 0) {
      item->mTime = 0;
    } else if (item->mLoopTimes <= 1) {
      RemoveScheduler(id);
    } else {
      --item->mLoopTimes;
      item->mTime = 0;
    }
    if (item->mAction) {
      try {
        item->mAction();
      } catch (...) {
        Log::Error("Update Exception");
        Log::Error(std::current_exception());
      }
    }
    if (!self) return;  // destroyed by its own callback: nothing of it fires any more
  }
  snapshot.clear();
  snapshotBuffer_ = std::move(snapshot);
}

}  // namespace game
