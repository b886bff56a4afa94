#include "game/platform/PlatformTypes.hpp"

#include "engine/assets/Registry.hpp"
#include "engine/ui/Text.hpp"
#include "game/platform/AdVideoDialog.hpp"
#include "game/ui/UiTypes.hpp"

namespace game {

void RegisterPlatformTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterUiTypes();
  engine::ComponentRegistry::Register<AdVideoDialog>("AdVideoDialog", "BaseDialog")
      .Field("mTimeText", &AdVideoDialog::mTimeText)
      .Field("mCloseText", &AdVideoDialog::mCloseText)
      .Field("mProgressBar", &AdVideoDialog::mProgressBar)
      .Method("ButtonClick", &AdVideoDialog::ButtonClick);
}

}  // namespace game
