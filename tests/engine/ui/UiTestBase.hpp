// A headless engine with one 1080x1920 canvas, and helpers to place UI elements on it.
#pragma once
#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/Application.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiTypes.hpp"

namespace uitest {
using namespace engine;

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterUiComponents();
    Screen::SetResolution(1080, 1920);
    canvasObject_ = GameObject::CreateWith<RectTransform>("Canvas");
    canvas_ = canvasObject_->AddComponent<Canvas>();
    scaler_ = canvasObject_->AddComponent<CanvasScaler>();
  }
  RectTransform* canvasRect() { return dynamic_cast<RectTransform*>(canvasObject_->transform()); }

  // A rectangle centred on its anchor point (canvas units).
  static RectTransform* Rect(const std::string& name, Transform* parent, Vec2 pos, Vec2 size) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  static Image* ImageAt(const std::string& name, Transform* parent, Vec2 pos, Vec2 size) {
    return Rect(name, parent, pos, size)->gameObject()->AddComponent<Image>();
  }
  // Screen point of a canvas-unit offset from the screen's centre (scale 1).
  static Vec2 At(Vec2 offset) { return Vec2{540, 960} + offset; }

  GameObject* canvasObject_ = nullptr;
  Canvas* canvas_ = nullptr;
  CanvasScaler* scaler_ = nullptr;
};

}  // namespace uitest
