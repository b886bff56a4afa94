// Widgets: toggles in a group, input field limits and editing, dropdown values, scroll view
// positions and inertia, image fill and native size, custom meshes, text measurement.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Widgets.hpp"
#include "tests/engine/ui/UiTestBase.hpp"

using namespace engine;

namespace {

// Each test builds one kind of widget on the fixture's canvas, drives it through its setters or
// through taps, and checks both its state and the callbacks it raised. Callbacks are collected in
// local lists, so a missing, doubled or misordered notification fails as surely as a wrong value.
// Frames are stepped where something needs time or a pass, such as scrolling or a list closing.
// The text tests depend on the fixed glyph widths of the headless measure.
class WidgetsTest : public uitest::UiTest {};

TEST_F(WidgetsTest, TogglesInAGroupKeepOneOn) {
  auto* group = canvasObject_->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> events;
  for (int i = 0; i < 3; ++i) {
    auto* t = ImageAt("T" + std::to_string(i), canvasRect(), {float(i) * 200, 0}, {100, 100})->gameObject()->AddComponent<Toggle>();
    t->group = group;
    // The index is captured by value, since the loop variable is gone by the time the toggles
    // fire.
    t->onValueChanged.AddListener([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  toggles[0]->SetIsOn(true);
  toggles[2]->SetIsOn(true);
  // Switching on the third toggle first switches off the first, so the "0-" comes before the "2+".
  EXPECT_EQ(events, (std::vector<std::string>{"0+", "0-", "2+"}));
  toggles[2]->SetIsOn(false);
  EXPECT_TRUE(toggles[2]->isOn()) << "the last toggle on stays on";
  Step();
  // The toggles stand 200 apart from the centre on, so this point is the middle of the second one.
  backend().Tap(At({200, 0}));
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[2]->isOn());
}

TEST_F(WidgetsTest, InputFieldCutsToItsLimitAndEndsEditing) {
  auto* label = ImageAt("L", canvasRect(), {}, {10, 10})->gameObject()->AddComponent<Text>();
  auto* field = ImageAt("F", canvasRect(), {}, {400, 80})->gameObject()->AddComponent<InputField>();
  field->textComponent = label;
  std::vector<std::string> changed, ended;
  field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
  field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
  field->SetCharacterLimit(5);
  // The limit counts characters, not bytes: six characters of three bytes each are cut to five.
  field->SetText("你好世界啊呀");
  EXPECT_EQ(field->text(), "你好世界啊");
  EXPECT_EQ(label->text, "你好世界啊");
  field->ProcessText("x");
  EXPECT_EQ(field->text(), "你好世界啊") << "typing needs focus";
  Step();
  backend().Tap(At({0, 0}));
  EXPECT_TRUE(field->isFocused());
  // Two backspaces take the last two characters off, leaving three, and "ab" brings the text back
  // to the limit of five.
  field->ProcessText("\b\bab");
  EXPECT_EQ(field->text(), "你好世ab");
  // Both letters are refused at the limit, and the newline ends editing.
  field->ProcessText("cd\n");
  EXPECT_EQ(field->text(), "你好世ab") << "at the limit";
  EXPECT_FALSE(field->isFocused());
  // One call to ProcessText raises at most one change, however many keys it holds. The refused
  // letters and the text typed without focus raise none.
  EXPECT_EQ(changed, (std::vector<std::string>{"你好世界啊", "你好世ab"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"你好世ab"}));

  // Editing also ends when a press lands elsewhere.
  backend().Tap(At({0, 0}));
  EXPECT_TRUE(field->isFocused());
  backend().Tap(At({0, 700}));
  EXPECT_FALSE(field->isFocused());
  // The second editing session ends without a change to the text and is reported all the same.
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(WidgetsTest, DropdownClampsItsValueAndShowsTheCaption) {
  auto* caption = ImageAt("C", canvasRect(), {}, {10, 10})->gameObject()->AddComponent<Text>();
  auto* dd = ImageAt("D", canvasRect(), {}, {300, 60})->gameObject()->AddComponent<Dropdown>();
  dd->captionText = caption;
  std::vector<int> values;
  dd->onValueChanged.AddListener([&](int v) { values.push_back(v); });
  dd->AddOptions({"一", "二", "三"});
  EXPECT_EQ(caption->text, "一");
  // With three options 7 is clamped to index 2 and reported as 2. Setting 2 again changes nothing
  // and stays silent, and the quiet setter updates the caption without a callback.
  dd->SetValue(7);
  dd->SetValue(2);
  dd->SetValueWithoutNotify(0);
  EXPECT_EQ(values, (std::vector<int>{2}));
  EXPECT_EQ(caption->text, "一");
  Step();
  backend().Tap(At({0, 0}));
  EXPECT_TRUE(dd->isExpanded());
  dd->Select(1);
  EXPECT_FALSE(dd->isExpanded());
  EXPECT_EQ(values, (std::vector<int>{2, 1}));
  EXPECT_EQ(caption->text, "二");
}

TEST_F(WidgetsTest, DropdownListIsDrawnAbovePickableAndClosesOnAPressElsewhere) {
  auto* caption = ImageAt("C", canvasRect(), {}, {10, 10})->gameObject()->AddComponent<Text>();
  auto* dd = ImageAt("D", canvasRect(), {0, 200}, {300, 60})->gameObject()->AddComponent<Dropdown>();
  dd->captionText = caption;
  dd->AddOptions({"关", "开", "三"});
  // A later sibling where the list opens: the list must still take the press.
  int coverClicks = 0;
  // The cover spans y -20 to 180 and the dropdown 170 to 230, so the cover lies where the list
  // unfolds, and being a later sibling it would normally win the hit.
  ImageAt("Cover", canvasRect(), {0, 80}, {600, 200})->gameObject()->AddComponent<Button>()->onClick.AddListener(
      [&] { ++coverClicks; });
  std::vector<int> values;
  dd->onValueChanged.AddListener([&](int v) { values.push_back(v); });
  Step();
  backend().Tap(At({0, 200}));
  ASSERT_TRUE(dd->isExpanded());
  GameObject* list = dd->listObject();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->transform()->childCount(), 3);
  auto* row2 = dynamic_cast<RectTransform*>(list->transform()->GetChild(2));
  EXPECT_EQ(row2->gameObject()->GetComponentInChildren<Text>()->text, "三");
  // The frame lets the new list be laid out before the row's position is read for the tap.
  Step();
  backend().Tap(Vec2(row2->position()) + Vec2{0, -25});
  Step();
  EXPECT_FALSE(dd->isExpanded());
  EXPECT_EQ(dd->listObject(), nullptr);
  EXPECT_EQ(values, std::vector<int>{2});
  EXPECT_EQ(caption->text, "三");
  EXPECT_EQ(coverClicks, 0);

  // A press outside the list closes it and picks nothing, and reaches nothing below.
  backend().Tap(At({0, 200}));
  ASSERT_TRUE(dd->isExpanded());
  // This point lies outside the dropdown, its list and the cover.
  backend().Tap(At({0, -700}));
  Step();
  EXPECT_FALSE(dd->isExpanded());
  EXPECT_EQ(values, std::vector<int>{2});
  // A disabled dropdown closes its list.
  backend().Tap(At({0, 200}));
  ASSERT_TRUE(dd->isExpanded());
  dd->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(dd->listObject(), nullptr);
  EXPECT_EQ(coverClicks, 0);
}

TEST_F(WidgetsTest, ScrollViewPositionsClampAndInertia) {
  auto* view = Rect("View", canvasRect(), {}, {400, 400});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  auto* content = Rect("Content", view, {}, {400, 1000});
  content->SetAnchorMin({0.5f, 1});
  content->SetAnchorMax({0.5f, 1});
  content->SetPivot({0.5f, 1});
  content->SetAnchoredPosition({0, 0});
  scroll->content = content;
  scroll->horizontal = false;
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0);
  // The content can travel 1000 - 400 = 600, so normalized 0 puts it at 600 and 0.5 at 300.
  EXPECT_NEAR(content->anchoredPosition().y, 600, 0.01f);
  scroll->SetNormalizedPosition({0, 0.5f});
  EXPECT_NEAR(content->anchoredPosition().y, 300, 0.01f);

  // A flick keeps moving, slows down and stops.
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->SetVelocity({0, 200});
  Step(30);
  float y = content->anchoredPosition().y;
  EXPECT_GT(y, 300);
  EXPECT_LT(scroll->velocity().y, 200);
  Step(600);
  // The comparison with zero is exact, so the speed must be brought to a full stop and not just
  // fade towards it.
  EXPECT_EQ(scroll->velocity().y, 0);
  EXPECT_LE(content->anchoredPosition().y, 600.01f) << "clamped at the end";

  // Elastic content pulled past its end springs back.
  scroll->movementType = ScrollRect::MovementType::Elastic;
  // The end of travel is 600, so the content starts 200 past it and has 120 frames to come back
  // within one unit.
  content->SetAnchoredPosition({0, 800});
  Step(120);
  EXPECT_NEAR(content->anchoredPosition().y, 600, 1);
}

TEST_F(WidgetsTest, ImageFillAndNativeSize) {
  auto* img = ImageAt("I", canvasRect(), {}, {10, 10});
  img->SetFillAmount(1.5f);
  EXPECT_EQ(img->fillAmount(), 1);
  img->SetFillAmount(-1);
  EXPECT_EQ(img->fillAmount(), 0);
  auto sprite = std::make_shared<Sprite>();
  sprite->width = 64;
  sprite->height = 32;
  img->sprite = sprite;
  auto over = std::make_shared<Sprite>();
  over->width = 20;
  over->height = 30;
  img->overrideSprite = over;
  img->SetNativeSize();
  // The override sprite decides the native size, 20x30, even though the image has a sprite of
  // 64x32.
  EXPECT_EQ(img->rectTransform()->sizeDelta(), (Vec2{20, 30}));
  // Written through the rendering material and read back through the image's own, so both must
  // lead to the same values.
  img->materialForRendering().SetFloat("_ShineLocation", 0.4f);
  EXPECT_FLOAT_EQ(img->material->GetFloat("_ShineLocation"), 0.4f);
}

// Counts how often its mesh is built. Two vertices take the component's colour and one has a fixed
// colour of its own.
struct Triangle : MeshGraphic {
  int builds = 0;
  void OnPopulateMesh(VertexHelper& vh) override {
    ++builds;
    vh.AddVert({0, 0, 0}, Color32::From(color), {0, 0});
    vh.AddVert({0, 10, 0}, {255, 0, 0, 128}, {0, 1});
    vh.AddVert({10, 0, 0}, Color32::From(color), {1, 0});
    vh.AddTriangle(0, 1, 2);
  }
};

TEST_F(WidgetsTest, MeshGraphicRebuildsOnlyWhenDirty) {
  auto* tri = Rect("Tri", canvasRect(), {}, {10, 10})->gameObject()->AddComponent<Triangle>();
  // The colour is set before the mesh is first read, so the first build already uses it.
  tri->color = Color::FromRgba8(0, 0, 255);
  EXPECT_EQ(tri->mesh().currentVertCount(), 3);
  EXPECT_EQ(tri->mesh().indices(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(tri->mesh().vertices()[0].color, (Color32{0, 0, 255, 255}));
  // The mesh was read three times above and built once, so reading a clean mesh must reuse it.
  EXPECT_EQ(tri->builds, 1);
  tri->SetVerticesDirty();
  tri->mesh();
  // Marking the vertices dirty and reading the mesh again costs exactly one more build.
  EXPECT_EQ(tri->builds, 2);
}

TEST_F(WidgetsTest, TextMeasuresItsMarkupAndWraps) {
  auto* t = Rect("T", canvasRect(), {}, {45, 100})->gameObject()->AddComponent<Text>();
  t->fontSize = 20;
  t->text = "ab<size=40>你</size>";
  // Latin glyphs measure 0.55 of the font size, so two of them at 20 take 22, and the tagged glyph
  // takes its own size of 40. The markup itself has no width, which gives 62.
  EXPECT_FLOAT_EQ(t->preferredWidth(), 20 * 0.55f * 2 + 40);
  t->text = "你好世界";
  // Two glyphs of 20 fit into 45 and a third would need 60. The height is then two lines of 20 *
  // 1.15 = 23 each.
  EXPECT_EQ(t->Lines(), (std::vector<std::string>{"你好", "世界"}));
  EXPECT_FLOAT_EQ(t->preferredHeight(), 2 * 20 * 1.15f);
  t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  EXPECT_EQ(t->Lines().size(), 1u);
}

// Headless measure at size 10: a CJK glyph is 10 wide, a Latin one 5.5.
TEST_F(WidgetsTest, LinesNeverStartWithClosingPunctuationNorSplitLatinRuns) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // In the first case four glyphs fill the 40, but the mark left over may not open a line, so the
  // glyph before it moves down too. In "版本abc123测试" the Latin run is 33 wide and would end at 53,
  // past 45, so it goes whole to the next line, where one more glyph brings it to 43. A line that
  // fills its width exactly, such as "你好，" at 30, still fits. A trailing newline adds no empty
  // line, while empty text still gives one.
  const Case cases[] = {
      {"你好世界！", 40, {"你好世", "界！"}},
      {"上线版本!!!", 40, {"上线版", "本!!!"}},
      {"你好，世界。", 30, {"你好，", "世界。"}},
      {"版本abc123测试", 45, {"版本", "abc123测", "试"}},
      {"1.0.0版本", 20, {"1.0.", "0版", "本"}},
      // A Latin run wider than the line is split where it overflows.
      {"abcdefghij", 20, {"abc", "def", "ghi", "j"}},
      // Closing punctuation with nowhere to break stays on its line.
      {"好，。", 10, {"好，。"}},
      {"ab\ncd\n", 100, {"ab", "cd"}},
      {"", 100, {""}},
  };
  auto* t = Rect("T", canvasRect(), {}, {100, 100})->gameObject()->AddComponent<Text>();
  t->fontSize = 10;
  for (const Case& c : cases) {
    t->text = c.text;
    t->rectTransform()->SetSizeDelta({c.width, 100});
    EXPECT_EQ(t->Lines(), c.lines) << c.text;
  }
}

}  // namespace

namespace {
TEST_F(WidgetsTest, ClickHandlerMayDestroyItsOwnButton) {
  auto* img = ImageAt("Close", canvasRect(), {}, {100, 100});
  auto* button = img->gameObject()->AddComponent<Button>();
  int after = 0;
  // The image is captured as a pointer by value. Destroying its object takes the button and its
  // listener list away while that list is being called, so the call must not depend on the button
  // still being there.
  button->onClick.AddListener([img] { DestroyImmediate(img->gameObject()); });
  button->onClick.AddListener([&after] { ++after; });
  Step();
  backend().Tap(At({0, 0}));
  EXPECT_EQ(after, 1) << "the remaining listeners still run";
  // No frame has run since the tap, so the destroyed image must drop out of hit tests at once.
  EXPECT_EQ(EventSystem::current().RaycastAll(At({0, 0})).size(), 0u);
}
}  // namespace
