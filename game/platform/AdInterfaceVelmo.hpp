// The device's advertisement adapter over the mediation wrapper: real availability is decided
// by the SDK when showing, so it always counts as ready and loaded.
#pragma once
#include <memory>
#include <string>

#include "engine/routine/Routine.hpp"
#include "game/platform/AdInterface.hpp"

namespace game {

class AdInterfaceVelmo : public AdInterface {
 public:
  ShowCallback mAdShowCallback;
  std::function<void()> mOnAdShowCallback;
  bool mAdIsPlaying = false;

  ~AdInterfaceVelmo() override;

  // Subscribes to the wrapper's events, then starts the SDK, again every 1 s until it answers
  // success. The routine keeps the adapter alive while it runs.
  static engine::Routine Init(std::shared_ptr<AdInterfaceVelmo> self);

  bool IsReadying(const std::string& adName) override;
  void LoadAd(std::function<void(bool)> callback) override;
  void ShowAd(const std::string& adPosition, ShowCallback callback, std::function<void()> onAdShow) override;

  void OnRewardShow();
  void OnRewardLoadFaied(const std::string& errMsg);
  void OnRewardedAdClosed();
  void OnVideoComplete(AdInfoPtr adInfo);
  void InvokeShowAd(AdCloseType closeType, AdInfoPtr adInfo);

 private:
  void Subscribe();
  int subscriptions_[4] = {0, 0, 0, 0};
};

}  // namespace game
