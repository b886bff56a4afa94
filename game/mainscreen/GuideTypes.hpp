// Registers the tutorial's component types (driver, views, step lists) for templates.
#pragma once

namespace game {

void RegisterGuideTypes();

}  // namespace game
