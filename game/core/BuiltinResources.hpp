// Text assets of the built-in resource folder, loaded synchronously by name without extension
// ("GameSettingsObject" is <asset root>/GameSettingsObject.json). The asset root is the one set
// here, else $MANTIS_ASSET_ROOT, else "assets" under the working folder.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

class BuiltinResources {
 public:
  // The whole text of the asset, or none when no file of that name exists or it cannot be read.
  static std::optional<std::string> LoadText(std::string_view name);
  static std::string AssetRoot();
  // Empty: back to the environment's root.
  static void SetAssetRoot(std::string root);
};

}  // namespace game
