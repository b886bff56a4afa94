// Raycast order and blocking, and pointer events: click, release outside, a long drag handed
// to the scroll view, event data, the pointer-over-UI query.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Widgets.hpp"
#include "tests/engine/ui/UiTestBase.hpp"

using namespace engine;

namespace {

// Pointer input is played into a small UI tree and the outcome is read from what the components
// heard. Recorders append "object.event" strings to this shared log, so one list shows the order
// of events across several objects, while buttons and drop targets keep counters. Plain hit tests
// skip input altogether and ask the event system for the topmost object at a point. The log
// outlives a single test, so the fixture empties it before each one.
std::vector<std::string> g_log;

struct Recorder : Component,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler {
  // A copy of the latest event, overwritten by every handler. After a tap it therefore holds the
  // exit event, which comes last.
  PointerEventData last;
  void Note(const char* what, PointerEventData& e) {
    g_log.push_back(gameObject()->name + "." + what);
    last = e;
  }
  void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
};

class PointerTest : public uitest::UiTest {
 protected:
  // The base set-up comes first because it builds the canvas the tests draw on.
  void SetUp() override {
    UiTest::SetUp();
    g_log.clear();
  }
  // Gives the name of the first hit, the topmost one, or an empty string when nothing is hit. It
  // needs no frame and no pointer.
  std::string Top(Vec2 p) {
    auto hits = EventSystem::current().RaycastAll(p);
    return hits.empty() ? "" : hits.front().gameObject->name;
  }
};

TEST_F(PointerTest, RaycastFollowsDrawOrderAndBlocking) {
  auto* a = ImageAt("A", canvasRect(), {}, {200, 200});
  auto* b = ImageAt("B", canvasRect(), {50, 0}, {200, 200});
  // A spans x -100 to 100 around the centre and B spans -50 to 150, so offset 0 lies in both and
  // -90 in A alone.
  Vec2 both = At({0, 0}), onlyA = At({-90, 0});
  EXPECT_EQ(Top(both), "B") << "later sibling on top";
  EXPECT_EQ(Top(onlyA), "A");
  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(Top(both), "A");
  b->transform()->SetAsLastSibling();

  b->raycastTarget = false;
  EXPECT_EQ(Top(both), "A");
  b->raycastTarget = true;

  auto* group = b->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(Top(both), "A") << "a group that does not block lets touches through";
  // Inner sits on B's centre and inherits the non-blocking group, so the touch falls through both
  // of them to A. With a group of its own that ignores its parents, it can be hit again although B
  // still cannot.
  auto* inner = ImageAt("Inner", b->transform(), {}, {50, 50});
  EXPECT_EQ(Top(At({50, 0})), "A");
  inner->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  EXPECT_EQ(Top(At({50, 0})), "Inner");
  // Blocking is restored because B is expected on top again once the overlay is moved below.
  group->blocksRaycasts = true;

  // A second canvas drawn above the first, then below it.
  auto* overlayObj = GameObject::CreateWith<RectTransform>("Overlay");
  auto* overlay = overlayObj->AddComponent<Canvas>();
  ImageAt("Cover", overlayObj->transform(), {}, {1080, 1920});
  overlay->sortingOrder = 5;
  EXPECT_EQ(Top(both), "Cover");
  overlay->sortingOrder = -1;
  EXPECT_EQ(Top(both), "B");
  // The cover fills the whole screen even from below, so leaving it active would make the empty
  // results further down impossible.
  overlayObj->SetActive(false);

  // A mask clips its children; an inactive object is never hit.
  auto* maskRt = Rect("Mask", canvasRect(), {0, 500}, {100, 100});
  maskRt->gameObject()->AddComponent<Mask>();
  // Wide reaches 200 to either side but its mask only 50, so the point at offset 150 is inside the
  // image and still not hit.
  ImageAt("Wide", maskRt, {}, {400, 100});
  EXPECT_EQ(Top(At({0, 500})), "Wide");
  EXPECT_EQ(Top(At({150, 500})), "");
  a->gameObject()->SetActive(false);
  EXPECT_EQ(Top(onlyA), "");

  // Scaled to nothing (a cell before it pops in), a graphic covers no point, not every point.
  auto* shrunk = ImageAt("Shrunk", canvasRect(), {0, -600}, {200, 200});
  shrunk->transform()->SetLocalScale({0, 0, 1});
  EXPECT_EQ(Top(At({0, -600})), "");
  EXPECT_EQ(Top(At({300, 300})), "");
}

TEST_F(PointerTest, TapClicksAndReleaseOutsideDoesNot) {
  auto* img = ImageAt("Btn", canvasRect(), {}, {200, 100});
  auto* button = img->gameObject()->AddComponent<Button>();
  img->gameObject()->AddComponent<Recorder>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Step();

  // The id 3 is arbitrary and is checked below to show that it travels with the event data.
  backend().Tap(At({10, 10}), 3);
  Step();
  EXPECT_EQ(clicks, 1);
  auto& data = img->GetComponent<Recorder>()->last;
  EXPECT_EQ(data.pointerId, 3);
  EXPECT_EQ(data.pressPosition, At({10, 10}));
  // The exit follows the click because a lifted finger is no longer over anything.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Btn.enter", "Btn.down", "Btn.up", "Btn.click", "Btn.exit"}));

  g_log.clear();
  InputInjector finger(1);
  finger.Press(At({0, 0}));
  // Running a frame after each injected step has press, move and release handled one by one, so
  // leaving the button is noticed before the finger lifts.
  Step();
  EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(1));
  finger.Move(At({0, 300}));
  Step();
  finger.Release(At({0, 300}));
  Step();
  EXPECT_EQ(clicks, 1) << "released outside the button";
  // The button is 100 high, so 300 above its centre is outside. The release still goes to the
  // object that was pressed, after its exit, and no click follows.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Btn.enter", "Btn.down", "Btn.exit", "Btn.up"}));
  EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(1));

  // Not interactable, directly or through a canvas group: no click.
  button->interactable = false;
  // The flag is set back right after the tap, so this relies on Tap delivering its events before
  // it returns.
  backend().Tap(At({0, 0}));
  button->interactable = true;
  img->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  backend().Tap(At({0, 0}));
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, LongDragOnAButtonScrollsItsScrollView) {
  auto* view = Rect("View", canvasRect(), {}, {400, 400});
  view->gameObject()->AddComponent<Image>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  auto* content = Rect("Content", view, {}, {400, 1000});
  content->SetAnchorMin({0.5f, 1});
  content->SetAnchorMax({0.5f, 1});
  // With anchor and pivot both at the top, the anchored y equals the distance scrolled, from 0 to
  // 1000 - 400 = 600.
  content->SetPivot({0.5f, 1});
  content->SetAnchoredPosition({0, 0});
  scroll->content = content;
  scroll->horizontal = false;
  // Without inertia the content stays where the drag left it, which keeps the position below
  // exact.
  scroll->inertia = false;
  std::vector<Vec2> values;
  scroll->onValueChanged.AddListener([&](Vec2 v) { values.push_back(v); });
  auto* item = ImageAt("Item", content, {0, -100}, {300, 100});
  item->rectTransform()->SetAnchorMin({0.5f, 1});
  item->rectTransform()->SetAnchorMax({0.5f, 1});
  auto* button = item->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Step();

  Vec2 start = At({0, 100});  // the item's centre: content top at the view's top (y 1160)
  EXPECT_EQ(Top(start), "Item");
  backend().Drag(start, start + Vec2{0, 200}, 10);
  Step();
  EXPECT_EQ(clicks, 0) << "a drag is not a click";
  EXPECT_FALSE(button->isPointerDown()) << "the button hears its release when the drag starts";
  // The content follows the finger from where the drag began (the first 20 px step).
  EXPECT_NEAR(content->anchoredPosition().y, 180, 0.01f);
  ASSERT_FALSE(values.empty());
  // The normalized position is 1 at the top and falls to 0 over the 600 units of travel, so 180
  // scrolled gives 0.7.
  EXPECT_NEAR(values.back().y, 1 - 180.f / 600.f, 1e-4f);

  // A short press without movement on the same item still clicks.
  backend().Tap(Vec2(item->transform()->position()) - Vec2{0, 30});
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, MouseHoverEntersAndExitsUpTheTree) {
  auto* outer = ImageAt("Outer", canvasRect(), {}, {400, 400});
  outer->gameObject()->AddComponent<Recorder>();
  auto* inner = ImageAt("Inner", outer->transform(), {}, {100, 100});
  inner->gameObject()->AddComponent<Recorder>();
  InputInjector mouse(Input::kMousePointer);
  mouse.Move(At({150, 0}));
  Step();
  mouse.Move(At({0, 0}));
  Step();
  mouse.Move(At({1000, 0}));
  Step();
  // Moving onto the child does not exit its parent, since the parent stays in the hovered chain.
  // Leaving both exits the child first.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Outer.enter", "Inner.enter", "Inner.exit", "Outer.exit"}));
  EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
}

}  // namespace

namespace {

// Takes touches only outside a hole, as an overlay with a cut-out does.
struct HoleFilter : Component, ICanvasRaycastFilter {
  // In screen pixels, the same space as the point handed to the filter.
  engine::Rect hole;
  bool IsRaycastLocationValid(Vec2 screen) const override { return !hole.Contains(screen); }
};

struct DropRecorder : Component, IDropHandler {
  int drops = 0;
  void OnDrop(PointerEventData&) override { ++drops; }
};

}  // namespace

TEST_F(PointerTest, ARaycastFilterLetsTouchesThroughItsGraphic) {
  auto* below = ImageAt("Below", canvasRect(), {}, {400, 400});
  auto* overlay = ImageAt("Overlay", canvasRect(), {}, {1080, 1920});
  auto* filter = overlay->gameObject()->AddComponent<HoleFilter>();
  // The hole runs from (490, 910) to (590, 1010), so the screen centre is inside it and a point
  // 100 to the right is not.
  filter->hole = engine::Rect{At({-50, -50}).x, At({-50, -50}).y, 100, 100};
  EXPECT_EQ(Top(At({0, 0})), "Below") << "inside the hole";
  EXPECT_EQ(Top(At({100, 0})), "Overlay");
  filter->set_enabled(false);
  EXPECT_EQ(Top(At({0, 0})), "Overlay") << "a disabled filter filters nothing";
  (void)below;
}

TEST_F(PointerTest, ADragReleasedOverAnObjectIsDroppedOnIt) {
  auto* source = ImageAt("Source", canvasRect(), {-300, 0}, {200, 200});
  // The scroll view makes the source an object that takes drags, so that moving from it is a real
  // drag.
  auto* scroll = source->gameObject()->AddComponent<ScrollRect>();
  (void)scroll;
  auto* target = ImageAt("Target", canvasRect(), {300, 0}, {200, 200});
  auto* drop = target->gameObject()->AddComponent<DropRecorder>();
  backend().Tap(At({300, 0}));
  Step();
  EXPECT_EQ(drop->drops, 0) << "a tap is no drop";
  // The drop goes to the object under the pointer at release, not to the one where the drag began.
  backend().Drag(At({-300, 0}), At({300, 0}));
  Step();
  EXPECT_EQ(drop->drops, 1);
}
