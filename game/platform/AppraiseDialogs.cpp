/*
 * Drives the rating prompt and the feedback form. The prompt maps each button to a follow-up and
 * an analytics step, and its "roast" answer opens the form. The form checks the text locally,
 * posts it through NetAPI and settles the result in two callbacks that can outlive the dialog. The
 * time of the last accepted report is static, so reopening the form does not reset the waiting
 * time.
 */
#include "game/platform/AppraiseDialogs.hpp"

#include "engine/ui/Widgets.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Utils.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/NetAPI.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

namespace {

void Report(FiveStarSetp step) { DataAnalyticsManager::ShowFiveStar(static_cast<int32_t>(step)); }

}  // namespace

void FiveStarAppraiseDialog::Start() {
  if (UserModel* user = UserModel::Instance()) user->ShowFiveStar();
  Report(FiveStarSetp::show_scoreguide_succ);
}

void FiveStarAppraiseDialog::ButtonClick(const std::string& parameter) {
  UiHooks::PlayDefaultClickSound();
  // Left unset here: a branch that reaches the bottom must assign it, and the last one returns
  // instead.
  FiveStarSetp step;
  if (parameter == "five") {
    if (SDKManager::Instance) SDKManager::Instance->InAppRating();
    // Rated whatever the store's flow does: the prompt is not shown again.
    if (UserModel* user = UserModel::Instance()) user->OpenFiveStar();
    step = FiveStarSetp::click_submit_good;
  } else if (parameter == "roast") {
    DialogManager::CreateDialog(std::string(Constant::AppraiseDialog), nullptr, {});
    step = FiveStarSetp::click_submit_bad;
  } else if (parameter == "next") {
    step = FiveStarSetp::click_later;
  } else {
    Report(FiveStarSetp::close_scoreguide);
    return;
  }
  DialogManager::DestroyDialog(this);
  Report(step);
  // A handled answer reports two steps, its own and then the close: "next" gives 4 followed by 5.
  Report(FiveStarSetp::close_scoreguide);
}

// Counts lead bytes only. A three-byte Chinese character adds 1, a four-byte emoji adds 2, so "a"
// plus one emoji is 3 units from 5 bytes.
size_t AppraiseDialog::Utf16Length(const std::string& utf8) {
  size_t units = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    units += c >= 0xF0 ? 2 : 1;        // four-byte sequences are surrogate pairs
  }
  return units;
}

void AppraiseDialog::ButtonClick(const std::string& parameter) {
  UiHooks::PlayDefaultClickSound();
  if (parameter == "close") Close();
  else if (parameter == "commit") Commit();
}

void AppraiseDialog::Close() { DialogManager::DestroyDialog(this); }

// The checks run from cheapest to last: empty, too long, too soon, network off. A refusal leaves
// mLastCommitTime alone, so a corrected text can be sent at once. After a report accepted at
// 100000 ms, the next is refused up to 159999 and let through at 160000.
void AppraiseDialog::Commit() {
  const std::string text = mInput ? mInput->text() : std::string();
  if (text.empty()) {
    DialogManager::AddTipDialog("请填写您的意见和建议");
    return;
  }
  // Exactly 200 units pass; 201 are refused.
  if (Utf16Length(text) > MaxLength) {
    DialogManager::AddTipDialog("字数过长，请适当精简");
    return;
  }
  // A report still on its way counts as the last submission.
  if (sending_ || WorldTimeManager::NowOrDeviceTime() - mLastCommitTime < CommitInterval) {
    DialogManager::AddTipDialog("请勿频繁提交");
    return;
  }
  const GameSettings* settings = GameSettings::Instance();
  if (!settings || !settings->NetEnable) {
    DialogManager::AddTipDialog(FailedTip);
    return;
  }
  // Only a report the server took is thanked for; otherwise the form and its text stay.
  sending_ = true;
  DialogManager::AddLoadingCricle(1);
  NetAPI::commitIssue(
      text,
      [this, alive = std::weak_ptr<char>(alive_)] {
        // The loading circle, the static time and the tip do not belong to this dialog, so they
        // are handled even if it is gone. Leaving before this call would keep the circle on
        // screen.
        DialogManager::RemoveLoadingCricle();
        mLastCommitTime = WorldTimeManager::NowOrDeviceTime();
        DialogManager::AddTipDialog("提交成功，感谢您的宝贵意见~");
        // From here on members of the instance are touched, which needs the dialog to exist still.
        if (alive.expired()) return;
        sending_ = false;
        Close();
      },
      [this, alive = std::weak_ptr<char>(alive_)] {
        DialogManager::RemoveLoadingCricle();
        DialogManager::AddTipDialog(FailedTip);
        // Releases the form for another try; the waiting time is not started by a failure.
        if (!alive.expired()) sending_ = false;
      });
}

}  // namespace game
