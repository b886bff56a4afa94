// Registers the UI components (and RectTransform) with the component registry, so templates
// can author them by name. Call once at start-up before loading templates; repeated calls are harmless.
#pragma once

namespace engine {
void RegisterUiComponents();
}
