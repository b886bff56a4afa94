// The picture used by the drawing tests: a template with a sliced placeholder panel, a
// nested rich-text title, a radial filled image, a placeholder icon, a masked scroll list
// and a button, under a canvas with the 1080x1920 reference.
#pragma once
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/Application.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiTypes.hpp"
#include "engine/ui/Widgets.hpp"

namespace sdltest {
using namespace engine;

inline GameObject* BuildShotScene() {
  RegisterUiComponents();
  auto& cat = AssetCatalogue::Instance();
  cat.SetRoot(MANTIS_SDL_FIXTURES);
  auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo->AddComponent<Canvas>();
  canvasGo->AddComponent<CanvasScaler>();
  auto tpl = cat.Load<Template>("Dialog/Shot/ShotPanel");
  EXPECT_TRUE(tpl) << "fixture template missing";
  if (!tpl) return nullptr;
  return tpl->Instantiate(canvasGo->transform());
}

inline RectTransform* RectOf(GameObject* root, const std::string& path) {
  auto* t = root->transform()->Find(path);
  return t ? dynamic_cast<RectTransform*>(t) : nullptr;
}

// The rectangle's pixels in a picture with its origin top-left.
inline SDL_Rect PixelRect(const RectTransform& rt) {
  auto c = rt.GetWorldCorners();
  float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
  float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
  return {int(x0), int(float(Screen::height()) - y1), int(x1 - x0), int(y1 - y0)};
}

inline Vec2 CentreOf(const RectTransform& rt) {
  auto c = rt.GetWorldCorners();
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

}  // namespace sdltest
