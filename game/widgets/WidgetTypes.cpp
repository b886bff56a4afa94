#include "game/widgets/WidgetTypes.hpp"

#include "game/ui/UiTypes.hpp"

namespace game {

// The widgets register here as they arrive; the dialog layer's types come first.
void RegisterWidgetTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterUiTypes();
}

}  // namespace game
