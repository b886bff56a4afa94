/*
 * Start hides the widget's object or reads the group number and key from NetConfigManager; the
 * button handler then works from those stored copies, so a later change of the configuration does
 * not reach a widget already started.
 */
#include "game/platform/QQGroupWidget.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameSettings.hpp"
#include "game/platform/NetConfigManager.hpp"
#include "game/platform/PlatformHelper.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

void QQGroupWidget::Start() {
  const GameSettings* settings = GameSettings::Instance();
  if (!settings || !settings->QQEnable) {
    gameObject()->SetActive(false);
    return;
  }
  mQQRealNum = NetConfigManager::GetQQNum();
  mQQRealKey = NetConfigManager::GetQQKey();
  if (mQQNum) mQQNum->text = mQQRealNum;
}

void QQGroupWidget::AddGroup() {
  DialogManager::AddTipDialog("QQ群已复制");
  PlatformHelper::CopyText(mQQRealNum);
  PlatformHelper::AddQQClub(mQQRealNum, mQQRealKey);
}

}  // namespace game
