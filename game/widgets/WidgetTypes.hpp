// Registers the shared widgets' component types for templates; safe to call more than once.
#pragma once

namespace game {

void RegisterWidgetTypes();

}  // namespace game
