/*
 * Acts as a rewarded-video SDK with a small state: Init leads to initialized_, LoadRewardedVideo
 * goes through loading_ to available_, and a show uses the video up, so another load must come
 * before the next one. Depending on the forced result, a show posts a fixed run of events or opens
 * the video dialog, whose moments come in through the OnVideo methods. Events are posted through
 * Deliver, so the listener is looked up and called at delivery, not inside the call that caused
 * them.
 */
#include "game/platform/LocalMediation.hpp"

#include <memory>

#include "engine/core/MainThread.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/platform/AdVideoDialog.hpp"
#include "game/platform/PlatformTypes.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

namespace {

AD_SIMULATED_RESULT Forced() {
  const GameSettings* settings = GameSettings::Instance();
  return settings ? settings->AdSimulatedResult : AD_SIMULATED_RESULT::Player;
}

// "1a2b3c4d5" passes; "1A2B3C4D5" fails for its capitals and "1a2b3c4d" for its length.
bool IsAppKey(const std::string& key) {
  if (key.size() != 9) return false;
  for (char c : key)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Events reach the listener the way the SDK's client-side dispatcher hands them over.
void Deliver(std::function<void()> event) { engine::MainThread::Post(std::move(event)); }

}  // namespace

void LocalMediation::Init(const std::string& appKey) {
  bool fail = !IsAppKey(appKey);
  // A forced failure is used up even when the key is already bad. The result is captured by value,
  // so later changes to the counter do not affect this answer.
  if (InitFailures > 0) {
    --InitFailures;
    fail = true;
  }
  Deliver([fail] {
    if (fail) {
      if (listener.onInitFailed) listener.onInitFailed(508, "init failed");
      return;
    }
    initialized_ = true;
    if (listener.onInitSuccess) listener.onInitSuccess();
  });
}

void LocalMediation::ValidateIntegration() { Log::Debug("LocalMediation: integration ok (rewarded video)"); }

void LocalMediation::LoadRewardedVideo() {
  // Ignored without an event before initialisation, while a video is ready, or while a load is
  // under way, so at most one load is pending.
  if (!initialized_ || available_ || loading_) return;
  loading_ = true;
  Deliver([] {
    // Cleared before the fill test, so a load that found no video can be tried again.
    loading_ = false;
    // A run without fill stays without a video; no load-failed event, so nothing loops.
    if (Forced() == AD_SIMULATED_RESULT::Unavailable) return;
    // Set before the event, so a handler may show the video straight away.
    available_ = true;
    if (listener.onAdAvailable) listener.onAdAvailable(SimulatedAdInfo());
  });
}

bool LocalMediation::IsRewardedVideoAvailable() {
  // The setting is read on each call, so forcing Unavailable also hides a video that was already
  // loaded.
  return initialized_ && available_ && Forced() != AD_SIMULATED_RESULT::Unavailable;
}

void LocalMediation::ShowRewardedVideo(const std::string& placement) {
  const AdInfoPtr info = SimulatedAdInfo();
  if (!IsRewardedVideoAvailable()) {
    Deliver([info] {
      if (listener.onAdShowFailed) listener.onAdShowFailed("no video available", info);
    });
    return;
  }
  // Used up before the outcome is known: a show that fails also needs a new load.
  available_ = false;
  placement_ = placement;
  switch (Forced()) {
    // The reward is posted before the close, so a handler for the close can already know whether
    // one was earned.
    case AD_SIMULATED_RESULT::Finished:
      OnVideoOpened();
      OnVideoRewarded();
      OnVideoClosed();
      return;
    case AD_SIMULATED_RESULT::ClosedEarly:
      OnVideoOpened();
      OnVideoClosed();
      return;
    case AD_SIMULATED_RESULT::ShowFailed:
    // The availability test above already turns this case away; the label keeps the switch
    // complete.
    case AD_SIMULATED_RESULT::Unavailable:
      Deliver([info] {
        if (listener.onAdShowFailed) listener.onAdShowFailed("show failed", info);
      });
      return;
    case AD_SIMULATED_RESULT::Player:
      break;
  }
  RegisterPlatformTypes();
  // A created dialog takes over the reporting. If none is created, the show-failed event tells the
  // listener that no video will run.
  DialogManager::CreateDialog(std::string(AdVideoDialog::Path), std::make_shared<ParamMap>(), [info](bool created) {
    if (created) return;
    Deliver([info] {
      if (listener.onAdShowFailed) listener.onAdShowFailed("video could not be shown", info);
    });
  });
}

void LocalMediation::OnVideoOpened() {
  Deliver([] {
    if (listener.onAdOpened) listener.onAdOpened(SimulatedAdInfo());
  });
}

void LocalMediation::OnVideoRewarded() {
  // The placement is copied when the event is posted, as a later show may overwrite placement_
  // before delivery.
  Deliver([placement = placement_] {
    if (listener.onAdRewarded) listener.onAdRewarded(placement, SimulatedAdInfo());
  });
}

void LocalMediation::OnVideoClosed() {
  Deliver([] {
    if (listener.onAdClosed) listener.onAdClosed(SimulatedAdInfo());
  });
}

void LocalMediation::OnVideoClicked() {
  Deliver([placement = placement_] {
    if (listener.onAdClicked) listener.onAdClicked(placement, SimulatedAdInfo());
  });
}

AdInfoPtr LocalMediation::SimulatedAdInfo() {
  auto info = std::make_shared<AdInfo>();
  info->revenue = 0.012;
  info->adNetwork = "LocalMediation";
  info->instanceName = "Simulated Video";
  info->adUnit = "rewarded_video";
  return info;
}

// Events already posted are not withdrawn and can still change the state, so let them run out
// before resetting.
void LocalMediation::Reset() {
  listener = {};
  InitFailures = 0;
  initialized_ = false;
  available_ = false;
  loading_ = false;
  placement_.clear();
}

}  // namespace game
