// Asset kinds of the catalogue beyond the shared ones (sprites, sounds, materials live in core).
#pragma once
#include <map>
#include <string>

#include "engine/core/Asset.hpp"

namespace engine {

class TextAsset : public Asset {
 public:
  std::string text;
};

// Sprites of one atlas by file name (no extension). Built from the folder the atlas is named
// after; sprites are decoded when first asked for.
class SpriteAtlas : public Asset {
 public:
  std::map<std::string, std::string> spritePaths;  // name -> relative path
  int spriteCount() const { return int(spritePaths.size()); }
};

}  // namespace engine
