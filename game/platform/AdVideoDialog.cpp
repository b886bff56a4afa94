/*
 * Plays the simulated video as a countdown and reports its stages to LocalMediation: opened in
 * Start, rewarded when the count reaches zero, closed by the button or by destruction. Start fixes
 * mTotalTime, Tick lowers mRemainTime, and Refresh derives the texts and the bar from both.
 * closed_ is shared by the two ways out, so the close is reported once.
 */
#include "game/platform/AdVideoDialog.hpp"

#include <cmath>

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameSettings.hpp"
#include "game/platform/LocalMediation.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

void AdVideoDialog::Start() {
  const GameSettings* settings = GameSettings::Instance();
  const float seconds = settings ? settings->AD_SIMULATED_VIDEO_TIME : 15.f;
  // Rounding up and the floor of 1 keep Refresh from dividing by zero: 14.2 seconds give 15, and 0
  // gives 1.
  mTotalTime = std::max(1, static_cast<int32_t>(std::ceil(seconds)));
  mRemainTime = mTotalTime;
  LocalMediation::OnVideoOpened();
  Refresh();
  StartScheduler([this] { Tick(); }, 1, -1);
}

void AdVideoDialog::Tick() {
  // Ticks arriving after the reward change nothing, so the reward is reported once per dialog.
  if (mIsRewarded) return;
  mRemainTime -= 1;
  if (mRemainTime <= 0) {
    mRemainTime = 0;
    mIsRewarded = true;
    LocalMediation::OnVideoRewarded();
  }
  Refresh();
}

void AdVideoDialog::Refresh() {
  if (mTimeText)
    mTimeText->text = mIsRewarded ? TranslateText("已获得奖励") : std::to_string(mRemainTime) + TranslateText("秒后获得奖励");
  if (mCloseText) mCloseText->text = TranslateText(mIsRewarded ? "关闭" : "跳过");
  if (mProgressBar) {
    auto* track = dynamic_cast<engine::RectTransform*>(mProgressBar->parent());
    const float whole = track ? track->sizeDelta().x : 0.f;
    // With 15 seconds in total and 6 left, 9 / 15 = 0.6 of the track's width is filled.
    const float played = static_cast<float>(mTotalTime - mRemainTime) / static_cast<float>(mTotalTime);
    mProgressBar->SetSizeDelta({whole * played, mProgressBar->sizeDelta().y});
  }
}

void AdVideoDialog::ButtonClick(const std::string& text) {
  if (text == "Video") {
    LocalMediation::OnVideoClicked();
    return;
  }
  if (text != "Close" || closed_) return;
  UiHooks::PlayDefaultClickSound();
  // Set before the dialog is destroyed, so that OnDestroy does not report the same close again.
  closed_ = true;
  LocalMediation::OnVideoClosed();
  DialogManager::DestroyDialog(this);
}

void AdVideoDialog::OnDestroy() {
  // Taken down some other way (a scene change): the video still ends, so no request waits.
  if (!closed_) {
    closed_ = true;
    LocalMediation::OnVideoClosed();
  }
  BaseDialog::OnDestroy();
}

}  // namespace game
