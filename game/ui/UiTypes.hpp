// Registers the dialog framework's components, so templates can name them. Repeated calls are harmless.
#pragma once

namespace game {
void RegisterUiTypes();
}
