// Registers the platform services' component types for templates; safe to call more than once.
#pragma once

namespace game {

void RegisterPlatformTypes();

}  // namespace game
