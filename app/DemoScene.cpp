/*
 * Builds a small demo scene in one call: a camera over world objects, then a canvas of UI widgets.
 * A controller component is created first, and the builder hands it references to the label, image
 * and figures it animates each frame; the button instead carries its own callback. Local helpers
 * make positioned UI rectangles and text, and compose skeleton data as JSON text.
 */
#include "DemoScene.hpp"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/ParticleSystem.hpp"
#include "engine/world/Renderer.hpp"

namespace demo {
using namespace engine;

namespace {

// Drives the moving parts: the timer's fill, the figures' sway, the frame-rate line.
class DemoController : public Component {
 public:
  // Filled in by BuildDemoScene after the component exists, so Update tests each one for null
  // before using it.
  Ref<Image> timer;
  Ref<Text> fps;
  Ref<GameObject> figureA, figureB;
  void Update() override {
    t_ += Time::deltaTime();
    // One full turn takes 4 seconds and then restarts from zero: at t_ = 5 the fill is 0.25.
    if (auto* i = timer.get()) i->SetFillAmount(std::fmod(t_ / 4.f, 1.f));
    frames_ += 1;
    acc_ += Time::unscaledDeltaTime();
    // The rate is averaged over at least half a second, which keeps the line readable and the
    // divisor above zero. 30 frames in 0.5 s print "FPS: 60.00". Unscaled time is summed so that a
    // changed time scale does not distort the figure.
    if (acc_ >= 0.5f) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "FPS: %.2f", double(frames_) / double(acc_));
      if (auto* f = fps.get()) f->text = buf;
      frames_ = 0;
      acc_ = 0;
    }
    // The figures swing between -4 and 4 around z, starting in opposite directions and at
    // different speeds (about 3.1 s and 2.5 s a cycle), so they drift in and out of step.
    if (auto* a = figureA.get()) a->transform()->SetLocalEulerAngles({0, 0, 4 * std::sin(t_ * 2)});
    if (auto* b = figureB.get()) b->transform()->SetLocalEulerAngles({0, 0, -4 * std::sin(t_ * 2.5f)});
  }

 private:
  float t_ = 0, acc_ = 0;
  int frames_ = 0;
};

// Creating the object with a RectTransform is what lets the cast succeed; its result is used
// unchecked. Callers that need other anchors or another pivot set them on the returned transform.
RectTransform* Rect(const std::string& name, Transform* parent, Vec2 pos, Vec2 size) {
  auto* go = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rt = dynamic_cast<RectTransform*>(go->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

Text* Label(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, const std::string& text, int fontSize,
            TextAnchor align = TextAnchor::MiddleCenter) {
  auto* t = Rect(name, parent, pos, size)->gameObject()->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = align;
  return t;
}

// A mantis of one type: each body part names its own picture, none of which exist yet.
std::shared_ptr<SkeletonData> MantisData(const std::string& type) {
  // Each row holds name, x, y, width and height. The numbers stay strings because they are pasted
  // straight into the JSON.
  std::string parts[][5] = {
      {"fu", "0", "-70", "110", "190"},       // abdomen
      {"xiong", "0", "40", "70", "120"},      // thorax
      {"qiantui", "-55", "70", "40", "130"},  // forelegs
      {"qiantui2", "55", "70", "40", "130"},
      {"tou", "0", "120", "80", "70"},        // head
  };
  std::string slots, skin;
  for (auto& p : parts) {
    // Both lists grow together, so testing one is enough to put commas between entries and none
    // before the first.
    if (!slots.empty()) slots += ",", skin += ",";
    slots += R"({"name": ")" + p[0] + R"(", "attachment": ")" + p[0] + R"("})";
    // For type Mantis_1 the head row gives "tou": {"tou": {"image": "Spine/Mantis_1/tou.png",
    // "width": 80, "height": 70, "x": 0, "y": 120}}. The outer key is the slot, the inner one the
    // attachment, and the two must match the slot entry above.
    skin += R"(")" + p[0] + R"(": {")" + p[0] + R"(": {"image": "Spine/)" + type + "/" + p[0] + R"(.png", "width": )" +
            p[3] + R"(, "height": )" + p[4] + R"(, "x": )" + p[1] + R"(, "y": )" + p[2] + "}}";
  }
  std::string j = R"({"name": ")" + type + R"(", "slots": [)" + slots + R"(], "skins": {"default": {)" + skin +
                  R"(}}, "animations": [{"name": "daiji", "duration": 1, "loop": true}]})";
  return SkeletonData::Parse(j);
}

}  // namespace

void BuildDemoScene(Scene&) {
  auto& cat = AssetCatalogue::Instance();
  auto* controller = GameObject::Create("Demo")->AddComponent<DemoController>();

  // World.
  auto* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  cam->backgroundColor = Color::FromRgba8(34, 52, 40);
  auto* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.9f, 5});
  ground->transform()->SetLocalScale({5, 2.2f, 1});
  ground->AddComponent<SpriteRenderer>()->sprite = cat.Placeholder("Scene/MainScene/Image/ground.png");
  int k = 0;
  // k picks both the side and the controller field: the first type stands at x -1.2 as figureA,
  // the second at 1.2 as figureB. A third type would land on the second's place and take over its
  // reference.
  for (const char* type : {"Mantis_1", "Mantis_7"}) {
    auto* go = GameObject::Create(type);
    go->transform()->SetPosition({k == 0 ? -1.2f : 1.2f, -0.7f, 1});
    go->transform()->SetLocalScale({0.9f, 0.9f, 1});
    auto* sk = go->AddComponent<SkeletonAnimation>();
    sk->skeletonDataAsset = MantisData(type);
    // Must equal the animation name written by MantisData.
    sk->startingAnimation = "daiji";
    sk->startingLoop = true;
    sk->Initialize(true);
    (k == 0 ? controller->figureA : controller->figureB) = go;
    ++k;
  }
  auto* sparks = GameObject::Create("Sparks");
  sparks->transform()->SetPosition({0, 0.3f, 0});
  sparks->AddComponent<ParticleSystem>()->emission.rateOverTime = 12;

  // UI.
  auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo->AddComponent<Canvas>();
  canvasGo->AddComponent<CanvasScaler>();
  Transform* ui = canvasGo->transform();

  auto* top = Rect("TopBar", ui, {0, 860}, {1040, 160})->gameObject()->AddComponent<Image>();
  top->sprite = cat.Placeholder("Common/ImageRes/Main/top_bar.png");
  top->type = Image::Type::Sliced;
  Label("Title", ui, {0, 860}, {1000, 140}, "<color=#FFE27A>螳螂</color><size=88><b>養成</b></size> 演示", 72)
      ->color = Color::white();
  controller->fps = Label("Fps", ui, {-360, 730}, {320, 50}, "FPS: --", 34, TextAnchor::MiddleLeft);

  auto* timerBack = Rect("TimerBack", ui, {-340, 560}, {220, 220})->gameObject()->AddComponent<Image>();
  timerBack->color = Color::FromRgba8(20, 30, 24, 200);
  auto* timer = Rect("Timer", timerBack->transform(), {0, 0}, {200, 200})->gameObject()->AddComponent<Image>();
  timer->color = Color::FromRgba8(120, 220, 120);
  // The fill amount that the controller sets each frame matters only for a filled image.
  timer->type = Image::Type::Filled;
  timer->fillMethod = Image::FillMethod::Radial360;
  timer->fillOrigin = 2;
  controller->timer = timer;
  Label("TimerText", timerBack->transform(), {0, -140}, {300, 50}, "孵化中", 36);

  auto* counter = Label("Counter", ui, {200, 600}, {560, 60}, "點擊次數：0", 44);
  auto* button = Rect("Button", ui, {200, 500}, {420, 120})->gameObject();
  auto* bimg = button->AddComponent<Image>();
  bimg->sprite = cat.Placeholder("Common/ImageRes/Button/btn_yellow.png");
  auto* btn = button->AddComponent<Button>();
  btn->targetGraphic = bimg;
  Label("Label", button->transform(), {0, 0}, {400, 100}, "<b>點我</b>", 52)->color = Color::FromRgba8(60, 40, 10);
  // The callback outlives this function, so it holds a Ref to the label and shares ownership of
  // the count; neither may be a reference to a local.
  Ref<Text> counterRef = counter;
  auto clicks = std::make_shared<int>(0);
  btn->onClick.AddListener([counterRef, clicks] {
    if (auto* t = counterRef.get()) t->text = "點擊次數：<color=#FFE27A>" + std::to_string(++*clicks) + "</color>";
  });

  // A list of placeholder icons in a masked scroll view.
  auto* list = Rect("List", ui, {0, -620}, {980, 560});
  list->gameObject()->AddComponent<Image>()->color = Color::FromRgba8(16, 24, 20, 220);
  auto* viewport = Rect("Viewport", list, {0, 0}, {0, 0});
  viewport->SetAnchorMin({0, 0});
  viewport->SetAnchorMax({1, 1});
  // With the anchors stretched to the list's corners, the size is relative to the parent: 980 x
  // 560 less 20 each way leaves 960 x 540.
  viewport->SetSizeDelta({-20, -20});
  viewport->gameObject()->AddComponent<Image>()->color = Color::FromRgba8(16, 24, 20, 255);
  viewport->gameObject()->AddComponent<Mask>()->showMaskGraphic = true;
  auto* content = Rect("Content", viewport, {0, 0}, {960, 1400});
  // Anchored and pivoted at the top centre, the content hangs down from the viewport's upper edge,
  // and cell offsets count downwards from there.
  content->SetAnchorMin({0.5f, 1});
  content->SetAnchorMax({0.5f, 1});
  content->SetPivot({0.5f, 1});
  const char* names[] = {"螳螂卵", "金幣", "鑽石", "飼料", "體力", "寶箱", "圖鑑", "任務", "商店", "設定", "排行", "好友"};
  for (int i = 0; i < 12; ++i) {
    // Three columns 330 apart and rows 300 apart: cell 7 is column 1, row 2, at (0, -620). The
    // last row ends at -1190, inside the content's 1400. The loop's 12 must not exceed the entries
    // in names.
    auto* cell = Rect("Cell" + std::to_string(i), content, {-330.f + float(i % 3) * 330.f, -20.f - float(i / 3) * 300.f},
                      {290, 270});
    cell->SetAnchorMin({0.5f, 1});
    cell->SetAnchorMax({0.5f, 1});
    cell->SetPivot({0.5f, 1});
    auto* icon = Rect("Icon", cell, {0, 30}, {200, 200})->gameObject()->AddComponent<Image>();
    icon->sprite = cat.Placeholder("Common/ImageRes/Icons/icon_" + std::to_string(i) + ".png");
    Label("Name", cell, {0, -110}, {280, 50}, names[i], 38);
  }
  auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewport;
  scroll->horizontal = false;
  Label("Hint", ui, {0, -940}, {1000, 40}, "<size=30><color=#9FB8A8>拖動列表可捲動，點按鈕計數</color></size>", 30);
}

}  // namespace demo
