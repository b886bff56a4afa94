/*
 * Makes the platform components known to the engine's registry by name, together with the fields
 * and methods that can be reached by name. The work is done on the first call, with the UI types
 * registered ahead of the ones here.
 */
#include "game/platform/PlatformTypes.hpp"

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/platform/AdVideoDialog.hpp"
#include "game/platform/AppraiseDialogs.hpp"
#include "game/platform/GiftBagExchangeDialog.hpp"
#include "game/platform/LocalNotificationManager.hpp"
#include "game/platform/NetConfigManager.hpp"
#include "game/platform/QQGroupWidget.hpp"
#include "game/ui/UiTypes.hpp"

namespace game {

void RegisterPlatformTypes() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, so a nested call returns at once instead of starting them again.
  // The flag is a plain bool without a lock, so the first call belongs on one thread.
  done = true;
  // Goes first so that whatever the UI layer registers is in place when the dialogs below name
  // "BaseDialog".
  RegisterUiTypes();
  engine::ComponentRegistry::Register<AdVideoDialog>("AdVideoDialog", "BaseDialog")
      .Field("mTimeText", &AdVideoDialog::mTimeText)
      .Field("mCloseText", &AdVideoDialog::mCloseText)
      .Field("mProgressBar", &AdVideoDialog::mProgressBar)
      .Method("ButtonClick", &AdVideoDialog::ButtonClick);
  engine::ComponentRegistry::Register<GiftBagExchangeDialog>("GiftBagExchangeDialog", "BaseDialog")
      .Field("mInputTxt", &GiftBagExchangeDialog::mInputTxt)
      .Field("mIntervalTime", &GiftBagExchangeDialog::mIntervalTime)
      .Method("ButtonClick", &GiftBagExchangeDialog::ButtonClick);
  engine::ComponentRegistry::Register<FiveStarAppraiseDialog>("FiveStarAppraiseDialog", "BaseDialog")
      .Method("ButtonClick", &FiveStarAppraiseDialog::ButtonClick);
  engine::ComponentRegistry::Register<AppraiseDialog>("AppraiseDialog", "BaseDialog")
      .Field("mInput", &AppraiseDialog::mInput)
      .Method("ButtonClick", &AppraiseDialog::ButtonClick);
  engine::ComponentRegistry::Register<QQGroupWidget>("QQGroupWidget")
      .Field("mQQNum", &QQGroupWidget::mQQNum)
      .Method("AddGroup", &QQGroupWidget::AddGroup);
  // Registered by type name alone, with no field or method to reach by name.
  engine::ComponentRegistry::Register<NetConfigManager>("NetConfigManager");
  engine::ComponentRegistry::Register<LocalNotificationManager>("LocalNotificationManager");
}

}  // namespace game
