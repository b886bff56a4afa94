// The walking grid's set-up, marks, world conversions and the road search's fixed cases.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/battlefield/MapMsg.hpp"

namespace game {
namespace {

using engine::Vec2;

// Takes the road by value because reading it means popping it, so a caller's own road stays whole.
// The top is the first step, so the list runs from the node after the start to the goal.
std::vector<Vec2> Positions(MapRoad road) {
  std::vector<Vec2> out;
  for (; !road.empty(); road.pop()) out.push_back(road.top()._pos);
  return out;
}

TEST(MapMsgTest, InitBuildsFreeGridAndEightDirectionsOnce) {
  MapMsg map;
  EXPECT_EQ(map.mRowNum, 80);
  EXPECT_EQ(map.mColNum, 80);
  EXPECT_FLOAT_EQ(map.mRectLength, 0.5f);
  EXPECT_TRUE(map.mMapNodeList.empty());
  EXPECT_TRUE(map.mScanList.empty());

  map.Init();
  // Leaves a mark behind so that the second Init has something to wipe. That second call must also
  // not append the eight directions again.
  map.mMapNodeList[3][4]._mapsign = MapSign::BAN;
  map.Init();
  // The order matters, not just the set: it settles ties between equally long roads. (1, 1) stands
  // before (-1, 1), which is why the equal detour in RoadCases goes through (11, 11) and not (9,
  // 11).
  const std::vector<Vec2> order{{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
  EXPECT_EQ(map.mScanList, order);
  ASSERT_EQ(map.mMapNodeList.Rows(), 80);
  ASSERT_EQ(map.mMapNodeList.Cols(), 80);
  for (const Mapnode& n : map.mMapNodeList.Nodes()) {
    ASSERT_EQ(n._mapsign, MapSign::FREE);
    // Grid nodes hold no position of their own, so a node's place is its row and column index.
    // Only the nodes of a found road carry positions.
    ASSERT_EQ(n._pos, Vec2(0, 0));
    ASSERT_EQ(n._fathernode, nullptr);
  }
}

TEST(MapMsgTest, MarksIgnoreNodesOffTheGridAndResetClearsThem) {
  MapMsg map;
  map.ChangeMapNodeSign({1, 1}, MapSign::BAN);  // before Init: nothing to mark, no crash
  map.Init();
  map.ChangeMapNodeSign({-1, -1}, MapSign::BAN);
  map.ChangeMapNodeSign({80, 5}, MapSign::BAN);
  map.ChangeMapNodeSign({5, 80}, MapSign::BAN);
  map.ChangeMapNodeSign({-1, 5}, MapSign::BAN);
  // NaN compares false with everything, so a check of the form "below 0 or at least 80" would let
  // it pass. 1e30 does not fit an int, so the range has to be checked before the conversion.
  map.ChangeMapNodeSign({NAN, 5}, MapSign::BAN);
  map.ChangeMapNodeSign({1e30f, 5}, MapSign::BAN);
  for (const Mapnode& n : map.mMapNodeList.Nodes()) ASSERT_EQ(n._mapsign, MapSign::FREE);

  map.ChangeMapNodeSign({79, 79}, MapSign::BAN);
  map.ChangeMapNodeSign({3.9f, 2.2f}, MapSign::BAN);  // truncated to (3, 2)
  EXPECT_EQ(map.mMapNodeList[79][79]._mapsign, MapSign::BAN);
  EXPECT_EQ(map.mMapNodeList[3][2]._mapsign, MapSign::BAN);
  // Guards against swapped axes: x is the row and y the column.
  EXPECT_EQ(map.mMapNodeList[2][3]._mapsign, MapSign::FREE);

  map.ResetMapNode();
  for (const Mapnode& n : map.mMapNodeList.Nodes()) ASSERT_EQ(n._mapsign, MapSign::FREE);

  // The per-frame reset frees what was marked since the last reset, a node marked twice included.
  map.ChangeMapNodeSign({7, 7}, MapSign::BAN);
  map.ChangeMapNodeSign({7, 7}, MapSign::BAN);
  map.ChangeMapNodeSign({0, 79}, MapSign::BAN);
  map.ResetMarkedNodes();
  for (const Mapnode& n : map.mMapNodeList.Nodes()) ASSERT_EQ(n._mapsign, MapSign::FREE);
  // A full reset between two marks must not upset the per-frame one: (4, 4) is freed by the first,
  // and (5, 5), marked afterwards, must still be freed by the second.
  map.ChangeMapNodeSign({4, 4}, MapSign::BAN);
  map.ResetMapNode();
  map.ChangeMapNodeSign({5, 5}, MapSign::BAN);
  map.ResetMarkedNodes();
  EXPECT_EQ(map.mMapNodeList[5][5]._mapsign, MapSign::FREE);
  EXPECT_EQ(map.mMapNodeList[4][4]._mapsign, MapSign::FREE);
}

TEST(MapMsgTest, WorldAndNodeConversions) {
  MapMsg map;
  struct Case {
    Vec2 world;
    Vec2 node;
  };
  // The world origin lies on the border between nodes 39 and 40, and a node is 0.5 long, so the
  // node is floor(world / 0.5) + 40. For -0.01 that is floor(-0.02) + 40 = 39; rounding towards
  // zero would give 40.
  for (const Case& c : std::vector<Case>{{{0, 0}, {40, 40}},
                                         {{-20, 19.99f}, {0, 79}},
                                         {{-0.01f, 0.49f}, {39, 40}},
                                         {{20, -20.5f}, {80, -1}},  // not limited to the grid
                                         {{-19.75f, 19.75f}, {0, 79}}}) {
    EXPECT_EQ(map.GetMapNodePosByWorldPos(c.world), c.node) << c.world.x << "," << c.world.y;
  }
  // The way back gives the middle of the node, not its corner: (40 - 40) * 0.5 + 0.25 = 0.25.
  EXPECT_EQ(map.GetWorldPosByMapNodePos({40, 40}), Vec2(0.25f, 0.25f));
  EXPECT_EQ(map.GetWorldPosByMapNodePos({0, 79}), Vec2(-19.75f, 19.75f));
  // Runs along the anti-diagonal, so every row and every column is tried once, and x never equals
  // y, which would hide a swap.
  for (int n = 0; n < 80; ++n) {
    const Vec2 node{static_cast<float>(n), static_cast<float>(79 - n)};
    ASSERT_EQ(map.GetMapNodePosByWorldPos(map.GetWorldPosByMapNodePos(node)), node);
  }
}

TEST(MapMsgTest, OffsetIsSidewaysWithinTheFactorOfANode) {
  MapMsg map;
  engine::Random::InitState(7);
  bool below = false, above = false;
  for (int i = 0; i < 500; ++i) {
    // The bound is factor times node length, 0.2 * 0.5 = 0.1, to either side. The two flags show
    // that the draws really spread to both sides instead of staying near 0.
    const Vec2 off = map.GetOffsetPos(0.2f);
    ASSERT_EQ(off.x, 0.f);
    ASSERT_GE(off.y, -0.1f);
    ASSERT_LE(off.y, 0.1f);
    below |= off.y < -0.05f;
    above |= off.y > 0.05f;
  }
  EXPECT_TRUE(below && above);
}

// The expected road leaves out the start and ends with the goal; an empty one means that no step
// is to be taken, whether the goal is out of reach or already reached.
struct RoadCase {
  const char* name;
  std::vector<Vec2> bans;
  Vec2 start;
  Vec2 goal;
  std::vector<Vec2> road;
};

std::vector<Vec2> Ring(Vec2 c) {
  std::vector<Vec2> out;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx != 0 || dy != 0) out.push_back({c.x + static_cast<float>(dx), c.y + static_cast<float>(dy)});
  return out;
}

TEST(MapMsgTest, RoadCases) {
  std::vector<Vec2> walledGoal = Ring({40, 40});
  // Bans both ends of the search. Units stand on their own nodes, so the search has to treat start
  // and goal as free whatever their marks say.
  std::vector<Vec2> bannedGoal{{3, 3}, {5, 5}};
  const std::vector<RoadCase> cases{
      {"to itself", {}, {5, 5}, {5, 5}, {}},
      {"goal past the last row", {}, {5, 5}, {80, 10}, {}},
      {"goal at a negative row", {}, {5, 5}, {-1, 5}, {}},
      {"start off the grid", {}, {-1, 5}, {5, 5}, {}},
      {"start past the last column", {}, {5, 80}, {5, 5}, {}},
      {"goal walled in on all eight sides", walledGoal, {0, 0}, {40, 40}, {}},
      {"goal between nodes", {}, {0, 0}, {3.5f, 3}, {}},
      {"diagonal on an open grid", {}, {0, 0}, {3, 3}, {{1, 1}, {2, 2}, {3, 3}}},
      {"straight along a row", {}, {10, 10}, {10, 13}, {{10, 11}, {10, 12}, {10, 13}}},
      {"diagonal squeezes between two walls", {{1, 0}, {0, 1}}, {0, 0}, {1, 1}, {{1, 1}}},
      {"goal and start stood on", bannedGoal, {5, 5}, {3, 3}, {{4, 4}, {3, 3}}},
      {"start on the goal after truncation", {}, {3.5f, 3}, {3, 3}, {}},
      // Both roads around the wall cost 2 root 2; the second one found is not strictly shorter, so the
      // road opened first, through (11, 11), stays.
      {"equal detours keep the first father", {{10, 11}}, {10, 10}, {10, 12}, {{11, 11}, {10, 12}}},
      {"along the last row", {}, {79, 0}, {79, 2}, {{79, 1}, {79, 2}}},
  };
  MapMsg map;
  map.Init();
  // Lives across all cases on purpose: the second overload has to empty it even when it finds
  // nothing. "start on the goal after truncation" follows a road of two steps, and leftovers would
  // show there.
  MapRoad kept;
  for (const RoadCase& c : cases) {
    map.ResetMapNode();
    for (Vec2 b : c.bans) map.ChangeMapNodeSign(b, MapSign::BAN);
    EXPECT_EQ(Positions(map.FindRoad(c.start, c.goal)), c.road) << c.name;
    map.FindRoad(c.start, c.goal, kept);
    EXPECT_EQ(Positions(kept), c.road) << c.name << " (kept road)";
  }
}

TEST(MapMsgTest, RoadNodesCarryCostsAndTheGridKeepsItsMarks) {
  MapMsg map;
  map.Init();
  map.ChangeMapNodeSign({2, 2}, MapSign::BAN);
  MapRoad road = map.FindRoad({0, 0}, {2, 2});
  ASSERT_EQ(road.size(), 2u);
  // Computed with the same Length as a diagonal step, so the costs can be compared exactly. At (1,
  // 1) the cost is root 2 walked plus root 2 still to go; at the goal all of it is walked.
  const float root2 = Vec2(1, 1).Length();
  EXPECT_EQ(road.top()._pos, Vec2(1, 1));
  EXPECT_EQ(road.top()._startcost, root2);
  EXPECT_EQ(road.top()._cost, root2 + root2);
  // The road holds copies with the search's own marks, while the checks below show that the grid
  // still has the marks it had before.
  EXPECT_EQ(road.top()._mapsign, MapSign::CLOSE);
  road.pop();
  EXPECT_EQ(road.top()._startcost, root2 + root2);
  EXPECT_EQ(road.top()._cost, root2 + root2);
  EXPECT_EQ(map.mMapNodeList[2][2]._mapsign, MapSign::BAN);
  EXPECT_EQ(map.mMapNodeList[1][1]._mapsign, MapSign::FREE);
  EXPECT_EQ(map.mMapNodeList[0][0]._mapsign, MapSign::FREE);
}

// A battle's frames between long searches: each frees the last frame's marks and bans a line across the field
// and the two units' nodes, the line's gap staying, shutting, opening and moving. Whatever a search keeps
// about the grid must follow the frames.
TEST(MapMsgTest, LongSearchesFollowFramesOfMarks) {
  MapMsg map;
  map.Init();
  const Vec2 start{5, 5}, goal{70, 60};
  const int gaps[] = {77, 77, -1, -1, 77, 3, 3, -1, 40, 40};
  for (size_t frame = 0; frame < std::size(gaps); ++frame) {
    map.ResetMarkedNodes();
    // A step moves at most one row, so a road from row 5 to row 70 must tread on row 40. The gap
    // is the only way through, and with -1 no column is skipped and the line is shut.
    for (int y = 0; y < 80; ++y)
      if (y != gaps[frame]) map.ChangeMapNodeSign({40, static_cast<float>(y)}, MapSign::BAN);
    map.ChangeMapNodeSign(start, MapSign::BAN);
    map.ChangeMapNodeSign(goal, MapSign::BAN);
    MapRoad road = map.FindRoad(start, goal);
    if (gaps[frame] < 0) {
      EXPECT_TRUE(road.empty()) << "frame " << frame;
      continue;
    }
    bool throughGap = false;
    for (; !road.empty(); road.pop()) throughGap = throughGap || road.top()._pos == Vec2(40, static_cast<float>(gaps[frame]));
    EXPECT_TRUE(throughGap) << "frame " << frame;
  }
}

// The row and column counts read 80 even before Init, so a range check alone would accept these
// nodes although the grid is still empty.
TEST(MapMsgTest, NoRoadBeforeInit) {
  MapMsg map;
  EXPECT_TRUE(map.FindRoad({0, 0}, {3, 3}).empty());
}

}  // namespace
}  // namespace game
