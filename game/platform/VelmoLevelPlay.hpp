// The wrapper over the advertisement mediation SDK's rewarded video: start-up with the app key,
// show, and the SDK's events passed on through four process-wide channels.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/MessageManager.hpp"
#include "game/platform/AdInterface.hpp"

namespace game::VelmoGameSDK {

// Listeners are called from a copy of the list, so one may unsubscribe while it runs.
template <class... A>
class EventChannel {
 public:
  int Subscribe(std::function<void(A...)> f) {
    listeners_.emplace_back(++lastId_, std::move(f));
    return lastId_;
  }
  void Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void Raise(A... args) {
    const auto copy = listeners_;
    for (const auto& [id, f] : copy)
      if (f) f(args...);
  }
  void Clear() { listeners_.clear(); }
  size_t Count() const { return listeners_.size(); }

 private:
  int lastId_ = 0;
  std::vector<std::pair<int, std::function<void(A...)>>> listeners_;
};

class VelmoLevelPlay : public Singleton<VelmoLevelPlay> {
 public:
  struct RewardedCallback {
    static inline EventChannel<const std::string&> OnAdUnavailableEvent;
    static inline EventChannel<AdInfoPtr> OnAdCompletedEvent;
    static inline EventChannel<> OnAdShowEvent;
    static inline EventChannel<> OnAdCloseEvent;
  };

  std::string appKey;
  std::function<void(bool)> mInitCallBack;

  VelmoLevelPlay();
  void Init(std::function<void(bool)> callBack);
  void ShowRewardedVideo();
  void LoadRewardedVideo();

  static void Reset();
};

}  // namespace game::VelmoGameSDK
