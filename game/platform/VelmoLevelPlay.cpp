/*
 * Connects the mediation SDK's rewarded-video events to the four RewardedCallback channels and
 * keeps a video loading. Init installs the listeners and starts the SDK; success starts the first
 * load, and a closed, failed or unloadable video starts another. A show ends in channel events and
 * not in a return value, so subscribers should be in place before ShowRewardedVideo is called.
 */
#include "game/platform/VelmoLevelPlay.hpp"

#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/platform/LocalMediation.hpp"

namespace game::VelmoGameSDK {

namespace {

std::string Describe(const AdInfoPtr& info) {
  // Events may carry no info, and the log line must still be built.
  if (!info) return "null";
  return info->adNetwork + "/" + info->instanceName + "/" + info->adUnit;
}

}  // namespace

VelmoLevelPlay::VelmoLevelPlay() {
  const GameSettings* settings = GameSettings::Instance();
  // Without settings appKey stays empty and is passed on like that.
  if (settings) appKey = settings->AD_APP_KEY;
}

void VelmoLevelPlay::Init(std::function<void(bool)> callBack) {
  mInitCallBack = std::move(callBack);
  LocalMediation::SetClientSideCallbacks(true);
  Log::Debug("advertiser id: " + LocalMediation::AdvertiserId());
  LocalMediation::ValidateIntegration();

  // The handlers find the wrapper through Instance() and capture no this, so they hold no pointer
  // to an instance that Reset has dropped.
  auto& l = LocalMediation::listener;
  l.onInitSuccess = [] {
    Log::Debug("VelmoGameSDK--------->>>>>>LevelPlay: initSDK success");
    VelmoLevelPlay& self = Instance();
    if (self.mInitCallBack) self.mInitCallBack(true);
    self.LoadRewardedVideo();
  };
  l.onInitFailed = [](int32_t code, const std::string& message) {
    Log::Debug("VelmoGameSDK--------->>>>>>LevelPlay: initSDK failed:" + std::to_string(code) + "," + message);
    VelmoLevelPlay& self = Instance();
    if (self.mInitCallBack) self.mInitCallBack(false);
  };
  l.onAdOpened = [](AdInfoPtr info) {
    Log::Debug("广告打开:" + Describe(info));
    RewardedCallback::OnAdShowEvent.Raise();
  };
  l.onAdClosed = [](AdInfoPtr info) {
    Log::Debug("广告关闭:" + Describe(info));
    RewardedCallback::OnAdCloseEvent.Raise();
    Instance().LoadRewardedVideo();
  };
  l.onAdAvailable = [](AdInfoPtr info) { Log::Debug("广告可用: " + Describe(info)); };
  l.onAdUnavailable = [] {
    Log::Debug("广告不可用");
    RewardedCallback::OnAdUnavailableEvent.Raise("");
  };
  l.onAdShowFailed = [](const std::string& error, AdInfoPtr info) {
    Log::Debug("广告展示失败" + error + " " + Describe(info));
    // Reported as unavailable, so that the request ends (the overlay comes down and the
    // manager resets) instead of waiting for an answer that never comes.
    RewardedCallback::OnAdUnavailableEvent.Raise("广告展示失败");
    Instance().LoadRewardedVideo();
  };
  l.onAdRewarded = [](const std::string&, AdInfoPtr info) {
    Log::Debug("广告奖励：" + Describe(info));
    RewardedCallback::OnAdCompletedEvent.Raise(info);
  };
  l.onAdClicked = [](const std::string&, AdInfoPtr info) { Log::Debug("广告点击：" + Describe(info)); };
  l.onAdLoadFailed = [](const std::string& error) {
    Log::Debug("激励视频广告加载失败: " + error);
    Instance().LoadRewardedVideo();
  };
  // Comes last, so that the listeners are in place even if the SDK reports its result from inside
  // this call.
  LocalMediation::Init(appKey);
}

void VelmoLevelPlay::LoadRewardedVideo() { LocalMediation::LoadRewardedVideo(); }

void VelmoLevelPlay::ShowRewardedVideo() {
  if (LocalMediation::IsRewardedVideoAvailable()) {
    LocalMediation::ShowRewardedVideo("DefaultRewardedVideo");
    return;
  }
  Log::Debug("LevelPlay: no rewarded video available");
  // Raised before this method returns, so the caller's unavailable handler runs inside the call.
  RewardedCallback::OnAdUnavailableEvent.Raise("加载失败");
}

// The channels are static and outlive the instance, so each has to be cleared by hand or old
// subscribers would hear later events.
void VelmoLevelPlay::Reset() {
  _instance.reset();
  RewardedCallback::OnAdUnavailableEvent.Clear();
  RewardedCallback::OnAdCompletedEvent.Clear();
  RewardedCallback::OnAdShowEvent.Clear();
  RewardedCallback::OnAdCloseEvent.Clear();
  LocalMediation::Reset();
}

}  // namespace game::VelmoGameSDK
