// The hero star row, the radar chart, the joystick with its arrow, and the tab strip.
#include <gtest/gtest.h>

#include <cmath>

#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/RadarChart.hpp"
#include "game/widgets/SmallControls.hpp"
#include "tests/game/widgets/FigureFixture.hpp"

namespace game::testing {
namespace {

// Builds small widgets from bare nodes, feeds values or pointer events straight into their
// methods, and reads back the pictures, mesh, transforms and reported values. The radar cases take
// their charts from a factory that sets the side count before the chart is built. The joystick
// cases share a fixture whose listeners append each reported value to a vector, so a check can
// look at the last value or at how many arrived. One widget often goes through several calls in a
// row, and what an earlier call left is part of what the next check expects.
class ControlsTest : public FigureTest {};

TEST_F(ControlsTest, HeroStarRowComesInTiersOfFive) {
  std::vector<engine::Ref<engine::Image>> icons;
  for (int i = 0; i < 5; ++i) icons.emplace_back(Img("Star", nullptr));
  struct Case {
    int star;
    std::vector<int> tiers;  // per icon, -1 hidden
  };
  // Stars above five raise the leading icons to the next tier: 7 is five at tier 1 plus 7 - 5 = 2
  // icons at tier 2.
  for (const Case& c : {Case{7, {2, 2, 1, 1, 1}}, Case{3, {1, 1, 1, -1, -1}}, Case{5, {1, 1, 1, 1, 1}},
                        Case{10, {2, 2, 2, 2, 2}}, Case{0, {-1, -1, -1, -1, -1}}}) {
    // The icons are shared by all cases, so star 5 also proves that the two icons hidden by star 3
    // come back.
    ShowHeroStarRow(icons, c.star);
    for (size_t i = 0; i < icons.size(); ++i) {
      SCOPED_TRACE("star " + std::to_string(c.star) + " icon " + std::to_string(i));
      EXPECT_EQ(icons[i]->gameObject()->activeSelf(), c.tiers[i] >= 0);
      if (c.tiers[i] >= 0) {
        EXPECT_EQ(Shown(icons[i].get()), HeroStarPath(c.tiers[i]));
      }
    }
  }
}

class RadarTest : public FigureTest {
 protected:
  // The raw count goes into the field before SetRadarChart, so callers can hand in a value out of
  // range and see through SideCount() what became of it.
  RadarChart* Chart(int sides) {
    auto* c = Node("Radar", nullptr)->AddComponent<RadarChart>();
    c->m_SideCount = sides;
    c->SetRadarChart();
    return c;
  }
};

TEST_F(RadarTest, SideCountRatiosAndSize) {
  // Counts are held between 3 and 65000: 0 and 2 become 3, 65001 becomes 65000.
  for (auto [given, used] : std::vector<std::pair<int, int>>{{0, 3}, {2, 3}, {3, 3}, {4, 4}, {65001, 65000}}) {
    RadarChart* c = Chart(given);
    EXPECT_EQ(c->SideCount(), used);
    // The fill is a fan: one centre vertex plus one per side, and one triangle per side, so 4
    // sides give 5 vertices and 12 indices.
    EXPECT_EQ(c->mesh().vertices().size(), size_t(used + 1));
    EXPECT_EQ(c->mesh().indices().size(), size_t(used * 3));
  }
  RadarChart* c = Chart(6);
  EXPECT_EQ(c->rectTransform()->sizeDelta(), (engine::Vec2{200, 200}));
  EXPECT_EQ(c->GetRatioList(), std::vector<float>(6, 1.f));
  // Seven ratios for six sides: the surplus 9 is dropped.
  c->SetRatioList({0.5f, 0.4f, 0.3f, 0.5f, 0.7f, 1.f, 9.f});
  EXPECT_EQ(c->GetRatioList().size(), 6u);
  // A short list overwrites only the front; the other five ratios stay from the call before.
  c->SetRatioList({0.2f});
  EXPECT_EQ(c->GetRatioList(), (std::vector<float>{0.2f, 0.4f, 0.3f, 0.5f, 0.7f, 1.f}));
  // A size of 200 gives a radius of 100, so ratio 0.2 puts corner 0 at x = 20, and ratio 0.5 puts
  // corner 3, straight opposite, at x = -50.
  EXPECT_NEAR(c->m_VertexList[0].x, 20, 1e-3);
  EXPECT_NEAR(c->m_VertexList[3].x, -50, 1e-3);
}

TEST_F(RadarTest, OutlineCornersMeetWhereShiftedEdgesCross) {
  RadarChart* c = Chart(4);
  c->m_ShowInner = false;
  c->m_ShowOutline = true;
  c->SetVerticesDirty();
  const auto& v = c->mesh().vertices();
  // The fill's 5 vertices stay even when it is not drawn; only its indices go. The band adds two
  // points per corner after them, so corner 0's outer point is vertex 5 + 1.
  ASSERT_EQ(v.size(), 5u + 8u);
  EXPECT_EQ(c->mesh().indices().size(), 4u * 6u) << "only the band";
  // Corner 0 at (100, 0): the edges to (0, 100) and (0, -100) moved 5 outwards meet at x = 100 + 5 * sqrt(2).
  EXPECT_NEAR(v[6].position.x, 100 + 5 * std::sqrt(2.f), 1e-2);
  EXPECT_NEAR(v[6].position.y, 0, 1e-2);
}

TEST_F(RadarTest, StraightCornerGetsAFinitePointOnTheShiftedEdge) {
  // A hexagon with corner 1 pulled in to half its radius, onto the line through corners 0 and 2.
  RadarChart* c = Chart(6);
  c->SetRatioList({1, 0.5f, 1, 1, 1, 1});
  c->m_ShowOutline = true;
  c->SetVerticesDirty();
  // Parallel directions have no single crossing, which comes back as an empty optional; the band
  // needs another way to place such a corner.
  EXPECT_FALSE(RadarChart::GetCrossPoint({0, 0, 0}, {1, 1}, {0, 5, 0}, {2, 2}).has_value());
  // Corner 1 of the band: its outer point is the corner moved 5 along the edge's normal.
  const auto& q = c->mesh().vertices()[7 + 2 + 1].position;
  ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
  // The corner lies at (25, 43.3) and the edge's normal is (0.5, 0.866), so 5 units outwards adds
  // (2.5, 4.33).
  EXPECT_NEAR(q.x, 25 + 2.5, 0.05);
  EXPECT_NEAR(q.y, 25 * std::sqrt(3.f) + 2.5 * std::sqrt(3.f), 0.05);
  // Two vertical lines and a vertical with a slanted one still meet.
  EXPECT_EQ(*RadarChart::GetCrossPoint({1, 2, 0}, {0, 1}, {3, 4, 0}, {0, -1}), (engine::Vec3{1, 4, 0}));
  EXPECT_EQ(*RadarChart::GetCrossPoint({0, 0, 0}, {1, 1}, {3, 0, 0}, {0, 1}), (engine::Vec3{3, 3, 0}));
}

class JoystickTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    auto* go = Node("Joystick", nullptr, {}, {400, 400});
    go->AddComponent<engine::Image>();
    auto* ring = Node("Ring", go->transform(), {0, 0}, {300, 300});
    auto* knob = Node("Knob", ring->transform(), {}, {100, 100});
    knob->AddComponent<engine::Image>();
    j = go->AddComponent<JoystickController>();
    j->backGround = ring->transform();
    j->handle = knob->transform();
    j->dynamic = false;
    j->ConfigJoystick();
    j->OnPointDrag.AddListener([this](engine::Vec2 v) { drags.push_back(v); });
    j->OnPointerUpEvent.AddListener([this](engine::Vec2 v) { ups.push_back(v); });
  }
  // Hands the event to the controller directly, without stepping a frame; the finger is told apart
  // by its id alone.
  void Press(int id, engine::Vec2 at) {
    engine::PointerEventData e;
    e.pointerId = id;
    e.position = at;
    j->OnPointerDown(e);
  }
  void Drag(int id, engine::Vec2 at) {
    engine::PointerEventData e;
    e.pointerId = id;
    e.position = at;
    j->OnDrag(e);
  }
  void Release(int id) {
    engine::PointerEventData e;
    e.pointerId = id;
    j->OnPointerUp(e);
  }
  engine::Vec3 Knob() const { return j->handle->localPosition(); }

  JoystickController* j = nullptr;
  std::vector<engine::Vec2> drags, ups;
};

TEST_F(JoystickTest, DragClampsToRadiusAndFollowsActiveAxes) {
  Press(1, {500, 500});
  // The pull of 250 is cut to the knob's reach of 100, and the reported value is the knob's offset
  // divided by that reach.
  Drag(1, {750, 500});
  EXPECT_NEAR(Knob().x, 100, 1e-3);
  EXPECT_EQ(drags.back(), (engine::Vec2{1, 0}));
  // Inside the reach the value keeps its strength: 50 units on the diagonal are 35.36 per axis,
  // reported as 0.354.
  Drag(1, {500 + 50 / std::sqrt(2.f), 500 + 50 / std::sqrt(2.f)});
  EXPECT_NEAR(drags.back().x, 0.354, 1e-3);
  EXPECT_NEAR(drags.back().y, 0.354, 1e-3);
  Drag(1, {500, 500});
  EXPECT_EQ(drags.back(), (engine::Vec2{0, 0})) << "no movement, no direction";

  j->activatedAxis = JoystickController::Horizontal;
  Drag(1, {500, 700});
  EXPECT_EQ(Knob(), (engine::Vec3{0, 0, 0}));
  // The clamp comes before the axis filter: 200 on the diagonal is cut to 100, then y is dropped,
  // leaving 70.71. Filtering first would give 100.
  Drag(1, {500 + 200 / std::sqrt(2.f), 500 + 200 / std::sqrt(2.f)});
  EXPECT_NEAR(Knob().x, 70.71, 0.01);
  EXPECT_EQ(Knob().y, 0);
}

TEST_F(JoystickTest, NewPressTakesOverAndReleaseReportsTheLastValue) {
  Press(1, {500, 500});
  Drag(1, {560, 500});
  Press(2, {300, 300});
  // Obeying this drag would move the knob to 100; it stays at the 60 it had before the second
  // press.
  Drag(1, {600, 500});
  EXPECT_NEAR(Knob().x, 60, 1e-3) << "the first finger no longer moves it";
  Release(1);
  EXPECT_TRUE(ups.empty());
  EXPECT_TRUE(j->IsDraging());
  Drag(2, {300, 260});
  Release(2);
  ASSERT_EQ(ups.size(), 1u);
  // Measured from the second press at y = 300: -40 / 100. The value is reported although the knob
  // is back in the middle afterwards.
  EXPECT_NEAR(ups[0].y, -0.4, 1e-4);
  EXPECT_EQ(Knob(), (engine::Vec3{0, 0, 0}));
  EXPECT_FALSE(j->IsDraging());
}

TEST_F(JoystickTest, ArrowHidesUntilAValueAndOnRelease) {
  auto* arrow = Node("Arrow", j->backGround.get())->AddComponent<DirectionArrow>();
  Step(2);
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  Press(1, {500, 500});
  Drag(1, {500, 400});
  Step();
  EXPECT_TRUE(arrow->gameObject()->activeSelf());
  // An angle may read as -90 or as 270; adding 360 before the remainder turns both into 270.
  EXPECT_NEAR(std::fmod(arrow->transform()->localEulerAngles().z + 360, 360), 270, 1e-3) << "-90 degrees";
  Release(1);
  // No frame is stepped since the release, so the arrow must hide within the release itself.
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
}

TEST_F(ControlsTest, TabsWithoutNormalSpriteTurnTransparent) {
  auto* tabs = Node("Tabs", nullptr)->AddComponent<TabWidgetController>();
  auto selected = std::make_shared<engine::Sprite>();
  tabs->mSelectSprites = selected;
  for (int i = 0; i < 3; ++i) {
    tabs->mButtonBgs.emplace_back(Img("Bg", tabs->transform()));
    tabs->mButtonTexts.emplace_back(Img("Label", tabs->transform()));
    tabs->mTextNormalSprites.push_back(std::make_shared<engine::Sprite>());
    tabs->mTextSelectSprites.push_back(std::make_shared<engine::Sprite>());
  }
  std::vector<int> picked;
  tabs->Init([&](int i) { picked.push_back(i); });
  // The tab's index arrives as text and reaches the callback as a number.
  tabs->ButtonClick("1");
  EXPECT_EQ(tabs->mButtonBgs[0]->color.a, 0);
  EXPECT_EQ(tabs->mButtonBgs[2]->color.a, 0);
  EXPECT_EQ(tabs->mButtonBgs[1]->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(tabs->mButtonBgs[1]->sprite, selected);
  EXPECT_EQ(tabs->mButtonTexts[1]->sprite, tabs->mTextSelectSprites[1]);
  tabs->RefreshButton(0);
  // Choosing the tab that is already chosen reports it again, hence two zeros in the list.
  tabs->RefreshButton(0);
  EXPECT_EQ(tabs->mButtonBgs[0]->color.a, 1);
  EXPECT_EQ(picked, (std::vector<int>{1, 0, 0}));
}

}  // namespace
}  // namespace game::testing
