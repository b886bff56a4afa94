// Loaded assets shared by every engine layer: shared, immutable once loaded (apart from a
// sprite's pixels being kept for the drawing backend). Every kind knows the path it came from.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  // Relative to the asset root, with its extension.
  std::string path;
  // File name without folders and extension.
  std::string name;
};

// A decoded picture: RGBA8 pixels, top row first. A placeholder stands in for declared
// missing art: it has a size but no pixels, and the drawing backend tints it from its path.
class Sprite : public Asset {
 public:
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  bool placeholder = false;
  float pixelsPerUnit = 100.f;
  Vec2 pivot{0.5f, 0.5f};
  // Nine-slice borders in pixels: left, bottom, right, top.
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  // Texture coordinates of the sprite's corners (the whole picture when not packed).
  Rect outerUV{0, 0, 1, 1};

  Vec2 size() const { return {float(width), float(height)}; }
};

// A sound by path; the audio backend decodes it when it first plays.
class AudioClip : public Asset {
 public:
  std::string file;  // absolute file name
  float length = 0;  // seconds; 0 until the audio backend has decoded it
  int frequency = 44100;
  int channels = 2;
};

// Shader parameters by name, per graphic or renderer. The drawing backend reads the ones it knows.
class Material {
 public:
  Material() = default;
  explicit Material(std::string shaderName) : name(std::move(shaderName)) {}

  std::string name = "Default";
  std::shared_ptr<Sprite> mainTexture;

  void SetFloat(const std::string& key, float v) { floats_[key] = v; }
  // 0 for a parameter never set, as an unset shader property reads.
  float GetFloat(const std::string& key) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? 0.f : it->second;
  }
  void SetColor(const std::string& key, Color c) { colors_[key] = c; }
  Color GetColor(const std::string& key) const {
    auto it = colors_.find(key);
    return it == colors_.end() ? Color::clear() : it->second;
  }
  bool HasProperty(const std::string& key) const { return floats_.count(key) || colors_.count(key); }
  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Color>& colors() const { return colors_; }

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
};

}  // namespace engine
