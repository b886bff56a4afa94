// Rewarded advertisements: keeps one video ready through a 1 s preload tick, shows it through the
// adapter and turns the adapter's outcome into the caller's reward or failure continuation. The
// settings' advertisement mode can replace videos by an immediate reward or switch them off.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/core/CustomBehaviour.hpp"
#include "game/platform/AdInterface.hpp"

namespace game {

class AdManager : public CustomBehaviour {
 public:
  static inline AdManager* Instance = nullptr;

  std::shared_ptr<AdInterface> mAdInterface;
  std::string mAdPosition;
  bool mIsLoadingAd = false;
  bool mIsAdReady = false;
  int32_t mIntervalTime = 0;
  std::function<void(AdCloseType)> mRewardAdCallback;

  static constexpr float LoadTimeout = 30;

  void Awake() override;
  void OnDestroy() override;

  // In the real mode the preload loop starts 1 s later.
  void Init(std::shared_ptr<AdInterface> adInterface);
  // Shows one rewarded video for the position label. Before the boot scene has a manager the
  // modes still apply and no video is ever ready.
  static void ShowRewardAd(const std::string& adPosition, std::function<void(AdCloseType)> callback,
                           std::function<void()> failedCallBack);
  void SetGamePause(bool) {}

  void StartLoadAd();
  void PreLoadAd();
  void RewardSend();
  void ResetStatus();

 private:
  void Show(const std::string& adPosition, std::function<void(AdCloseType)> callback,
            std::function<void()> failedCallBack);
  void Tick();
  void OnShowOutcome(AdCloseType closeType, const AdInfoPtr& adInfo, const std::function<void()>& failedCallBack);

  int64_t loadTimeoutId_ = -1;
  // Adapter answers arriving after the manager is gone are dropped.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace game
