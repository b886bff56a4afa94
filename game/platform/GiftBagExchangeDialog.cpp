/*
 * Redeems a gift code: the typed text goes to the server through SDKManager, and the returned
 * items are turned into goods and shown in the reward dialog. mCurClickDownTime, lowered each
 * frame in Update, spaces the requests out. The callbacks capture nothing of the dialog, so an
 * answer is still handled after it closes.
 */
#include "game/platform/GiftBagExchangeDialog.hpp"

#include <algorithm>

#include "engine/core/Time.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

void GiftBagExchangeDialog::Update() {
  BaseDialog::Update();
  // Stops at zero: 0.02 s left and a frame of 0.05 s give 0, not a negative rest.
  if (mCurClickDownTime > 0) mCurClickDownTime = std::max(0.f, mCurClickDownTime - engine::Time::deltaTime());
}

void GiftBagExchangeDialog::ButtonClick(const std::string& type) {
  UiHooks::PlayDefaultClickSound();
  if (type == "close") {
    DialogManager::DestroyDialog(this);
  } else if (type == "exchange") {
    RequestGiftCode();
  }
}

void GiftBagExchangeDialog::RequestGiftCode() {
  const std::string code = mInputTxt ? mInputTxt->text() : std::string();
  if (code.empty()) {
    DialogManager::AddTipDialog("请输入兑换码");
    return;
  }
  if (mCurClickDownTime > 0) {
    DialogManager::AddTipDialog("请勿频繁点击");
    return;
  }
  // The wait starts before the outcome is known, so failed requests count too; an empty code does
  // not start it.
  mCurClickDownTime = mIntervalTime;
  DialogManager::AddLoadingCricle(1);
  // Removes the circle added just above, so it may only be used after that call.
  auto fail = [](const std::string& error) {
    DialogManager::RemoveLoadingCricle();
    DialogManager::AddTipDialog(error);
  };
  if (!SDKManager::Instance) {
    fail("网络未初始化");
    return;
  }
  SDKManager::Instance->UseRedeemCode(
      code,
      [](const std::vector<GiftItemData>& items) {
        DialogManager::RemoveLoadingCricle();
        // The grant does not depend on the dialog still being open.
        ApiHelper::GoodsList goods;
        // One item can yield several goods; they are appended in the server's order, so items
        // giving 1 and 2 goods make a list of 3.
        for (const auto& item : items) {
          auto part = ApiHelper::ReceiveGiftBagByExchange(item.type, item.itemId, Utils::LongParseByString(item.count));
          goods.insert(goods.end(), part.begin(), part.end());
        }
        // Without goods a tip replaces the reward dialog, which would have nothing to show.
        if (goods.empty()) {
          DialogManager::AddTipDialog(EmptyRewardTip);
          return;
        }
        GameFunction::OpenRewardDialog(goods);
      },
      fail);
}

}  // namespace game
