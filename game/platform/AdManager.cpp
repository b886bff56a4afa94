/*
 * Keeps a rewarded video loaded and answers requests to show one. Init starts a one-second tick
 * whose countdown leads to PreLoadAd while nothing is ready; ShowRewardAd passes a request to the
 * live instance, and the adapter's answers come back through OnShowOutcome. The AdShowType setting
 * can bypass the adapter: Pass and Simulation pay at once, Close fails at once. The callbacks
 * given to the adapter watch alive_ and do nothing once the manager is gone.
 */
#include "game/platform/AdManager.hpp"

#include <algorithm>
#include <exception>

#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

namespace {

// Without settings the real advertisements apply.
AD_SHOW_TYPE Mode() {
  const GameSettings* settings = GameSettings::Instance();
  return settings ? settings->AdShowType : AD_SHOW_TYPE::Real;
}

// Meant for Pass and Simulation; any value but Pass gets the simulation text.
const char* ModeTip(AD_SHOW_TYPE mode) { return mode == AD_SHOW_TYPE::Pass ? "广告模式：跳过" : "广告模式：模拟"; }

// Advertisements switched off: a request made anyway must not leave the overlay up with no
// answer, so it fails at once.
void AnswerClosedMode(const std::function<void()>& failedCallBack) {
  Log::Warning("【AdManager】广告已关闭");
  DialogManager::RemoveLoadingCricle();
  if (failedCallBack) failedCallBack();
}

}  // namespace

void AdManager::Awake() { Instance = this; }

void AdManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AdManager::Init(std::shared_ptr<AdInterface> adInterface) {
  mAdInterface = std::move(adInterface);
  // The other modes never ask the adapter for a video, so they need no preload tick.
  if (Mode() != AD_SHOW_TYPE::Real) return;
  StartSchedulerOnce([this] { StartLoadAd(); }, 1);
}

void AdManager::StartLoadAd() {
  StartScheduler([this] { Tick(); }, 1, -1);
}

// mIntervalTime counts ticks of one second: a value of 10 tries a load on the tenth tick, a value
// of 2 on the second. The countdown restarts even when a video is ready and no load is made.
void AdManager::Tick() {
  mIntervalTime -= 1;
  if (mIntervalTime > 0) return;
  mIntervalTime = 10;
  if (!mIsAdReady) PreLoadAd();
}

void AdManager::PreLoadAd() {
  // One load at a time; the flag falls with the adapter's answer, the timeout or ResetStatus.
  if (mIsLoadingAd) return;
  Log::Debug("【AdManager】PreLoadAd");
  mIntervalTime = 10;
  mIsLoadingAd = true;
  // Nothing to load from: the flag is taken back so that the next countdown can try again.
  if (Mode() != AD_SHOW_TYPE::Real || !mAdInterface) {
    mIsLoadingAd = false;
    return;
  }
  // Stored before the load starts, so that an adapter answering at once still cancels it.
  loadTimeoutId_ = StartSchedulerOnce(
      [this] {
        loadTimeoutId_ = -1;
        mIsLoadingAd = false;
        Log::Warning("【AdManager】PreLoadAd 回调超时");
      },
      LoadTimeout);
  mAdInterface->LoadAd([this, alive = std::weak_ptr<char>(alive_)](bool ok) {
    if (alive.expired()) return;
    mIsLoadingAd = false;
    // A good answer after the timeout still counts, since the video is there to be shown.
    if (ok) mIsAdReady = true;
    // An id of -1 means the timeout has already run or been removed.
    if (loadTimeoutId_ > 0) {
      RemoveScheduler(loadTimeoutId_);
      loadTimeoutId_ = -1;
    }
  });
}

void AdManager::ShowRewardAd(const std::string& adPosition, std::function<void(AdCloseType)> callback,
                             std::function<void()> failedCallBack) {
  if (Instance) {
    Instance->Show(adPosition, std::move(callback), std::move(failedCallBack));
    return;
  }
  // With no manager alive, Pass and Simulation still pay, while a real request can only report
  // failure.
  const AD_SHOW_TYPE mode = Mode();
  if (mode == AD_SHOW_TYPE::Pass || mode == AD_SHOW_TYPE::Simulation) {
    DialogManager::AddTipDialog(ModeTip(mode));
    if (callback) callback(AdCloseType::FINISHED);
  } else if (mode == AD_SHOW_TYPE::Close) {
    AnswerClosedMode(failedCallBack);
  } else {
    DialogManager::AddTipDialog("广告正在加载中...");
    if (failedCallBack) failedCallBack();
  }
}

void AdManager::Show(const std::string& adPosition, std::function<void(AdCloseType)> callback,
                     std::function<void()> failedCallBack) {
  // Kept in members because the outcome arrives after this call has returned.
  mRewardAdCallback = std::move(callback);
  mAdPosition = adPosition;
  DialogManager::AddLoadingCricle(0.5f);
  const AD_SHOW_TYPE mode = Mode();
  if (mode == AD_SHOW_TYPE::Pass || mode == AD_SHOW_TYPE::Simulation) {
    DialogManager::AddTipDialog(ModeTip(mode));
    // Pays first and then clears the ready state, the same order a real video follows.
    RewardSend();
    ResetStatus();
    return;
  }
  if (mode == AD_SHOW_TYPE::Close) {
    // Cleared before the failure is reported, so a new request made from failedCallBack keeps its
    // own callback and position.
    mRewardAdCallback = nullptr;
    mAdPosition.clear();
    AnswerClosedMode(failedCallBack);
    return;
  }
  if (mIsAdReady && mAdInterface && mAdInterface->IsReadying(mAdPosition)) {
    auto alive = std::weak_ptr<char>(alive_);
    mAdInterface->ShowAd(
        mAdPosition,
        [this, alive, failedCallBack](AdCloseType closeType, AdInfoPtr adInfo) {
          if (!alive.expired()) OnShowOutcome(closeType, adInfo, failedCallBack);
        },
        [alive, failedCallBack] {
          if (alive.expired()) return;
          Log::Debug("【AdManager】OnRewardedAdShow");
          // Through the entry path this takes the loading overlay down once the video is on screen.
          if (failedCallBack) failedCallBack();
        });
    return;
  }
  mAdPosition.clear();
  mRewardAdCallback = nullptr;
  mIsAdReady = false;
  DialogManager::AddTipDialog("广告正在加载中...");
  // Brings the next try closer but never delays it: 7 ticks left become 2, while 1 stays 1. A load
  // already under way is left to finish.
  if (!mIsLoadingAd) mIntervalTime = std::min(mIntervalTime, 2);
  if (failedCallBack) failedCallBack();
}

// A watched video brings FINISHED and then CLOSE. The first takes the reward callback out, so the
// CLOSE that follows resets the state without telling the requester; one who closed early still
// hears CLOSE.
void AdManager::OnShowOutcome(AdCloseType closeType, const AdInfoPtr& adInfo,
                              const std::function<void()>& failedCallBack) {
  switch (closeType) {
    case AdCloseType::FINISHED:
      // Reports only while a reward is still owed, so a repeated FINISHED is not counted again.
      if (mRewardAdCallback) {
        DataAnalyticsManager::OnRewardVideoShowEnd(mAdPosition, AdCloseType::FINISHED);
        if (SDKManager::Instance) SDKManager::Instance->ReportEventAd(adInfo, mAdPosition);
      }
      RewardSend();
      Log::Debug("【AdManager】OnRewardedAdComplete");
      return;
    case AdCloseType::CLOSE:
      ResetStatus();
      // The shown video is used up, so the next load is tried two ticks from now.
      mIntervalTime = 2;
      // Kept: a reward that arrives after the close still pays.
      if (mRewardAdCallback) mRewardAdCallback(AdCloseType::CLOSE);
      Log::Debug("【AdManager】OnRewardedAdClose");
      return;
    case AdCloseType::LOAD_FAILED:
      // Reset before the failure is reported, so that a retry from failedCallBack sees the cleared
      // state.
      ResetStatus();
      Log::Debug("【AdManager】OnRewardedAdError");
      if (failedCallBack) failedCallBack();
      return;
    case AdCloseType::NONE:
      return;
  }
}

void AdManager::RewardSend() {
  if (!mRewardAdCallback) return;
  Log::Debug("【AdManager】RewardSend");
  // Taken out first, so that a reward paying once cannot pay again, and a new request made by
  // the reward keeps its own continuation.
  std::function<void(AdCloseType)> callback = std::move(mRewardAdCallback);
  mRewardAdCallback = nullptr;
  // An exception from the reward stops here, so the caller still gets to reset the state or
  // deliver the CLOSE.
  try {
    callback(AdCloseType::FINISHED);
  } catch (...) {
    Log::Error(std::current_exception());
  }
}

// Clearing mIsAdReady is what lets Tick load again, as it skips the load while a video counts as
// ready.
void AdManager::ResetStatus() {
  mIsLoadingAd = false;
  mIsAdReady = false;
  Log::Debug("【AdManager】ResetStatus");
}

}  // namespace game
