/*
 * Turns the mediation wrapper's events into the callbacks an advertisement caller passed to
 * ShowAd. Init subscribes and starts the SDK; ShowAd stores the callbacks and requests the video;
 * the event handlers then report through InvokeShowAd. There is room for one show, so a second
 * ShowAd replaces the callbacks of the first. mAdIsPlaying tells a failure to load from an event
 * that comes during playback.
 */
#include "game/platform/AdInterfaceVelmo.hpp"

#include "game/core/Log.hpp"
#include "game/platform/VelmoLevelPlay.hpp"

namespace game {

using VelmoGameSDK::VelmoLevelPlay;
using Events = VelmoLevelPlay::RewardedCallback;

// The handlers capture a raw this, so they have to be gone before the adapter is.
AdInterfaceVelmo::~AdInterfaceVelmo() {
  Events::OnAdUnavailableEvent.Unsubscribe(subscriptions_[0]);
  Events::OnAdCompletedEvent.Unsubscribe(subscriptions_[1]);
  Events::OnAdCloseEvent.Unsubscribe(subscriptions_[2]);
  Events::OnAdShowEvent.Unsubscribe(subscriptions_[3]);
}

void AdInterfaceVelmo::Subscribe() {
  // A zero id means not yet subscribed; a second call would otherwise deliver each event twice.
  if (subscriptions_[0] != 0) return;
  subscriptions_[0] = Events::OnAdUnavailableEvent.Subscribe([this](const std::string& m) { OnRewardLoadFaied(m); });
  subscriptions_[1] = Events::OnAdCompletedEvent.Subscribe([this](AdInfoPtr info) { OnVideoComplete(info); });
  subscriptions_[2] = Events::OnAdCloseEvent.Subscribe([this] { OnRewardedAdClosed(); });
  subscriptions_[3] = Events::OnAdShowEvent.Subscribe([this] { OnRewardShow(); });
}

engine::Routine AdInterfaceVelmo::Init(std::shared_ptr<AdInterfaceVelmo> self) {
  Log::Debug("Velmo------------> 开始初始化广告");
  // Done before the SDK starts, so that no event of its start-up is missed.
  self->Subscribe();
  bool inited = false;
  while (!inited) {
    // A new cell per attempt: a late answer to an earlier attempt writes to its own cell and
    // cannot settle this one.
    auto answer = std::make_shared<int>(0);  // 0 waiting, 1 success, 2 failure
    VelmoLevelPlay::Instance().Init([answer](bool ok) { *answer = ok ? 1 : 2; });
    const int* waited = answer.get();  // no shared_ptr in a co_await temporary (double free)
    // Named: a lambda temporary kept across co_await trips gcc's -Wsubobject-linkage in a batched build.
    engine::WaitUntil answered{[waited] { return *waited != 0; }};
    co_await std::move(answered);
    inited = *answer == 1;
    if (inited) {
      Log::Debug("LevelPlay初始化成功");
    } else {
      Log::Warning("LevelPlay初始化失败");
      co_await engine::WaitForSeconds{1};
    }
  }
}

bool AdInterfaceVelmo::IsReadying(const std::string&) {
  Log::Debug("【maxAd】 IsReadying:True");
  return true;
}

void AdInterfaceVelmo::LoadAd(std::function<void(bool)> callback) {
  Log::Debug("【maxAd】 LoadAd");
  // Answers before returning, so the caller's state has to be ready before it calls.
  if (callback) callback(true);
}

void AdInterfaceVelmo::ShowAd(const std::string& adPosition, ShowCallback callback, std::function<void()> onAdShow) {
  // Both callbacks are stored before the request, as an event may arrive during it.
  mAdShowCallback = std::move(callback);
  mOnAdShowCallback = std::move(onAdShow);
  Log::Debug("【maxAd】ShowAd:" + adPosition);
  VelmoLevelPlay::Instance().ShowRewardedVideo();
}

void AdInterfaceVelmo::OnRewardShow() {
  Log::Debug("开始播放广告");
  // Taken out and cleared before it runs, so it is called at most once per show.
  std::function<void()> notice = std::move(mOnAdShowCallback);
  mOnAdShowCallback = nullptr;
  mAdIsPlaying = true;
  if (notice) notice();
}

void AdInterfaceVelmo::OnRewardLoadFaied(const std::string& errMsg) {
  Log::Debug("判断是否加载失败----");
  // During playback the outcome comes from completion or close, so this event must not report a
  // failed load.
  if (mAdIsPlaying) return;
  Log::Debug("加载失败----：是");
  Log::Warning("【AdQuim】OnRewardLoadFaied:" + errMsg);
  InvokeShowAd(AdCloseType::LOAD_FAILED, nullptr);
}

void AdInterfaceVelmo::OnRewardedAdClosed() {
  Log::Debug("【AdQuim】OnRewardedAdClosed");
  InvokeShowAd(AdCloseType::CLOSE, nullptr);
  mAdIsPlaying = false;
}

void AdInterfaceVelmo::OnVideoComplete(AdInfoPtr adInfo) {
  Log::Debug("【AdQuim】OnVideoComplete");
  InvokeShowAd(AdCloseType::FINISHED, std::move(adInfo));
  // The order matters: AdManager pays the reward on FINISHED and resets its state on CLOSE.
  InvokeShowAd(AdCloseType::CLOSE, nullptr);
  mAdIsPlaying = false;
}

void AdInterfaceVelmo::InvokeShowAd(AdCloseType closeType, AdInfoPtr adInfo) {
  // A copy: the continuation may start the next show, which replaces the stored one.
  ShowCallback callback = mAdShowCallback;
  if (callback) callback(closeType, std::move(adInfo));
}

}  // namespace game
