// The desktop build's stand-in for the advertisement mediation SDK (rewarded video only). A show
// plays a simulated video: a full-screen dialog with a countdown and a close button, whose
// outcome follows the player, or the settings' AdSimulatedResult for tests. Like the SDK, it
// delivers its events on the main thread, from the next frame on.
#pragma once
#include <functional>
#include <string>

#include "game/platform/AdInterface.hpp"

namespace game {

class LocalMediation {
 public:
  struct Listener {
    std::function<void()> onInitSuccess;
    std::function<void(int32_t code, const std::string& message)> onInitFailed;
    std::function<void(AdInfoPtr)> onAdOpened;
    std::function<void(AdInfoPtr)> onAdClosed;
    std::function<void(AdInfoPtr)> onAdAvailable;
    std::function<void()> onAdUnavailable;
    std::function<void(const std::string& error, AdInfoPtr)> onAdShowFailed;
    std::function<void(const std::string& placement, AdInfoPtr)> onAdRewarded;
    std::function<void(const std::string& placement, AdInfoPtr)> onAdClicked;
    std::function<void(const std::string& error)> onAdLoadFailed;
  };
  static inline Listener listener;

  // Answers on the next frame; fails for a key that is not 9 lowercase hexadecimal characters or
  // while the test hook asks for failures.
  static void Init(const std::string& appKey);
  static bool IsInitialized() { return initialized_; }
  static void SetClientSideCallbacks(bool) {}
  static std::string AdvertiserId() { return "00000000-0000-0000-0000-000000000000"; }
  static void ValidateIntegration();

  static void LoadRewardedVideo();
  static bool IsRewardedVideoAvailable();
  static void ShowRewardedVideo(const std::string& placement);

  // The video dialog's moments.
  static void OnVideoOpened();
  static void OnVideoRewarded();
  static void OnVideoClosed();
  static void OnVideoClicked();

  // The record of every simulated video.
  static AdInfoPtr SimulatedAdInfo();

  // Test hook: the next n initialisations fail.
  static inline int InitFailures = 0;
  static void Reset();

 private:
  static inline bool initialized_ = false;
  static inline bool available_ = false;
  static inline bool loading_ = false;
  static inline std::string placement_;
};

}  // namespace game
