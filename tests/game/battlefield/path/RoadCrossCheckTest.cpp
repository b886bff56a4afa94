// The fast road search against a plain transcription of the search as documented: a fresh working grid per
// search, a linear open list in insertion order, strictly smaller cost wins. Roads must match node for node,
// costs bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "game/battlefield/MapMsg.hpp"

namespace game {
namespace {

using engine::Vec2;

std::vector<Mapnode> ReferenceRoad(const MapMsg& map, Vec2 startsite, Vec2 endsite) {
  std::vector<Mapnode> road;
  if (startsite == endsite) return road;
  if (endsite.x < 0 || endsite.y < 0 || endsite.x >= static_cast<float>(map.mRowNum) ||
      endsite.y >= static_cast<float>(map.mColNum))
    return road;
  if (startsite.x < 0 || startsite.y < 0 || startsite.x >= static_cast<float>(map.mRowNum) ||
      startsite.y >= static_cast<float>(map.mColNum))
    return road;

  std::vector<std::vector<Mapnode>> work(static_cast<size_t>(map.mRowNum),
                                         std::vector<Mapnode>(static_cast<size_t>(map.mColNum)));
  for (int i = 0; i < map.mRowNum; ++i)
    for (int j = 0; j < map.mColNum; ++j) {
      Mapnode& n = work[static_cast<size_t>(i)][static_cast<size_t>(j)];
      n._pos = {static_cast<float>(i), static_cast<float>(j)};
      n._mapsign = (n._pos == startsite || n._pos == endsite) ? MapSign::FREE : map.mMapNodeList[i][j]._mapsign;
    }
  std::vector<Mapnode*> open;
  std::vector<Mapnode*> closed;
  Mapnode* start = &work[static_cast<size_t>(startsite.x)][static_cast<size_t>(startsite.y)];
  start->_startcost = 0;
  start->_mapsign = MapSign::OPEN;
  open.push_back(start);
  while (!open.empty()) {
    size_t best = 0;
    for (size_t k = 1; k < open.size(); ++k)
      if (open[k]->_cost < open[best]->_cost) best = k;
    Mapnode* pick = open[best];
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
    pick->_mapsign = MapSign::CLOSE;
    closed.push_back(pick);
    if (pick->_pos == endsite) {
      for (const Mapnode* n = pick; n->_fathernode != nullptr; n = n->_fathernode) road.push_back(*n);
      std::reverse(road.begin(), road.end());  // popping order: first step first
      return road;
    }
    for (const Vec2& d : map.mScanList) {
      const int x = static_cast<int>(pick->_pos.x) + static_cast<int>(d.x);
      const int y = static_cast<int>(pick->_pos.y) + static_cast<int>(d.y);
      if (x >= map.mRowNum || y >= map.mColNum || x < 0 || y < 0) continue;
      Mapnode& nb = work[static_cast<size_t>(x)][static_cast<size_t>(y)];
      const float step = d.Length();
      if (nb._mapsign == MapSign::FREE) {
        nb._fathernode = pick;
        nb._startcost = pick->_startcost + step;
        nb._cost = nb._startcost + Vec2::Distance(nb._pos, endsite);
        nb._mapsign = MapSign::OPEN;
        open.push_back(&nb);
      } else if (nb._mapsign == MapSign::OPEN) {
        const float g = pick->_startcost + step;
        if (g < nb._startcost) {
          nb._fathernode = pick;
          nb._cost = g + (nb._cost - nb._startcost);
          nb._startcost = g;
        }
      }
    }
  }
  return road;
}

// Node for node and cost for cost; the road is consumed.
::testing::AssertionResult SameRoad(MapRoad road, const std::vector<Mapnode>& expected) {
  if (road.size() != expected.size())
    return ::testing::AssertionFailure() << road.size() << " nodes, expected " << expected.size();
  for (size_t i = 0; i < expected.size(); ++i, road.pop()) {
    const Mapnode& got = road.top();
    if (got._pos != expected[i]._pos || got._startcost != expected[i]._startcost || got._cost != expected[i]._cost)
      return ::testing::AssertionFailure() << "step " << i << ": (" << got._pos.x << ", " << got._pos.y << ") g "
                                           << got._startcost << " f " << got._cost << ", expected ("
                                           << expected[i]._pos.x << ", " << expected[i]._pos.y << ") g "
                                           << expected[i]._startcost << " f " << expected[i]._cost;
  }
  return ::testing::AssertionSuccess();
}

// Bans the square ring at the given distance round a node.
void WallIn(MapMsg& map, Vec2 c, int distance) {
  for (int dx = -distance; dx <= distance; ++dx)
    for (int dy = -distance; dy <= distance; ++dy)
      if (std::max(std::abs(dx), std::abs(dy)) == distance)
        map.ChangeMapNodeSign({c.x + static_cast<float>(dx), c.y + static_cast<float>(dy)}, MapSign::BAN);
}

Vec2 RandomNode(std::mt19937& rng) {
  std::uniform_int_distribution<int> cell(0, 79);
  return {static_cast<float>(cell(rng)), static_cast<float>(cell(rng))};
}

TEST(RoadCrossCheckTest, MatchesTheDocumentedSearchOnRandomGrids) {
  std::mt19937 rng(20240611);
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  MapMsg map;
  map.Init();
  MapRoad kept;
  int found = 0, unreachable = 0, bannedGoals = 0;
  for (int grid = 0; grid < 2000; ++grid) {
    map.ResetMapNode();
    const float density = 0.4f * static_cast<float>(grid % 41) / 40.f;
    for (Mapnode& n : map.mMapNodeList.Nodes())
      if (unit(rng) < density) n._mapsign = MapSign::BAN;
    const Vec2 start = RandomNode(rng);
    Vec2 goal = RandomNode(rng);
    if (grid % 3 == 0) map.ChangeMapNodeSign(goal, MapSign::BAN);
    if (grid % 7 == 0) {  // a near goal: the short roads units mostly walk
      goal = {std::clamp(start.x + static_cast<float>(grid % 9) - 4.f, 0.f, 79.f),
              std::clamp(start.y + static_cast<float>(grid % 5) - 2.f, 0.f, 79.f)};
    }
    if (grid % 10 == 5) WallIn(map, goal, 1);  // a target walled in by the units around it
    if (grid % 10 == 6) WallIn(map, goal, 2);  // a wider pen: only a full search finds it shut
    if (grid % 10 == 7) WallIn(map, start, 1);
    if (grid % 10 == 8) {  // a line of units across the field, on every other such grid with one gap
      const int row = 20 + grid % 40;
      for (int y = 0; y < 80; ++y)
        if (grid % 20 != 8 || y != 79 - grid % 30) map.ChangeMapNodeSign({static_cast<float>(row), static_cast<float>(y)}, MapSign::BAN);
    }
    bannedGoals += map.mMapNodeList[static_cast<int>(goal.x)][static_cast<int>(goal.y)]._mapsign == MapSign::BAN;
    const std::vector<Mapnode> marks = map.mMapNodeList.Nodes();

    const std::vector<Mapnode> expected = ReferenceRoad(map, start, goal);
    map.FindRoad(start, goal, kept);
    ASSERT_TRUE(SameRoad(kept, expected)) << "grid " << grid;
    for (size_t i = 0; i < marks.size(); ++i) ASSERT_EQ(map.mMapNodeList.Nodes()[i]._mapsign, marks[i]._mapsign);
    (expected.empty() ? unreachable : found)++;
  }
  // The sample must hold both outcomes and goals that units stand on.
  EXPECT_GT(found, 1000);
  EXPECT_GT(unreachable, 400);
  EXPECT_GT(bannedGoals, 500);
}

TEST(RoadCrossCheckTest, WalledTargetsExhaustTheGridAlike) {
  MapMsg map;
  map.Init();
  for (int round = 0; round < 20; ++round) {
    map.ResetMapNode();
    const Vec2 goal{static_cast<float>(1 + round * 3), static_cast<float>(78 - round * 2)};
    WallIn(map, goal, 1 + round % 3);
    // One gap in the wall on odd rounds: the road must come through it.
    const float gap = static_cast<float>(1 + round % 3);
    if (round % 2 == 1) map.ChangeMapNodeSign({goal.x + gap, goal.y - gap}, MapSign::FREE);
    const Vec2 start{79 - goal.x, 79 - goal.y};
    const std::vector<Mapnode> expected = ReferenceRoad(map, start, goal);
    EXPECT_TRUE(SameRoad(map.FindRoad(start, goal), expected)) << "round " << round;
    EXPECT_EQ(expected.empty(), round % 2 == 0) << "round " << round;
  }
}

// Long searches on one grid whose marks change between them, through the marking calls and written straight
// into the nodes: whatever a search keeps about the grid must follow every change.
TEST(RoadCrossCheckTest, LongSearchesFollowMarksChangedBetweenThem) {
  MapMsg map;
  map.Init();
  const Vec2 start{5, 5}, goal{70, 60};
  auto line = [&](int row, MapSign sign) {
    for (int y = 0; y < 80; ++y) map.mMapNodeList[row][y]._mapsign = sign;
  };
  auto check = [&](bool reachable, const char* what) {
    const std::vector<Mapnode> expected = ReferenceRoad(map, start, goal);
    EXPECT_EQ(expected.empty(), !reachable) << what;
    EXPECT_TRUE(SameRoad(map.FindRoad(start, goal), expected)) << what;
  };
  line(40, MapSign::BAN);
  check(false, "cut in two");
  map.mMapNodeList[40][77]._mapsign = MapSign::FREE;
  check(true, "a gap written into the node");
  map.mMapNodeList[40][77]._mapsign = MapSign::BAN;
  check(false, "the gap shut again");
  map.ChangeMapNodeSign({40, 3}, MapSign::FREE);
  check(true, "a gap through the marking call");
  map.ResetMapNode();
  line(40, MapSign::BAN);
  line(41, MapSign::BAN);
  check(false, "a double line");
  map.mMapNodeList[40][10]._mapsign = MapSign::OPEN;  // any mark but FREE is a wall
  check(false, "a wall of another mark");
  map.mMapNodeList[41][11]._mapsign = MapSign::FREE;
  map.mMapNodeList[40][10]._mapsign = MapSign::FREE;
  check(true, "a diagonal gap through both lines");
}

// A scan list other than Init's (the field is public): repeated directions and longer steps give a node more
// ways in, and so more better roads found, than the eight do.
TEST(RoadCrossCheckTest, MatchesTheDocumentedSearchWithAnotherScanList) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  MapMsg map;
  map.Init();
  const std::vector<Vec2> eight = map.mScanList;
  map.mScanList.insert(map.mScanList.end(), eight.begin(), eight.end());
  for (Vec2 d : {Vec2{2, 1}, Vec2{-1, 2}, Vec2{-2, -1}, Vec2{1, -2}, Vec2{3, 3}}) map.mScanList.push_back(d);
  for (int grid = 0; grid < 40; ++grid) {
    map.ResetMapNode();
    for (Mapnode& n : map.mMapNodeList.Nodes())
      if (unit(rng) < 0.3f * static_cast<float>(grid % 4) / 3.f) n._mapsign = MapSign::BAN;
    const Vec2 start = RandomNode(rng), goal = RandomNode(rng);
    EXPECT_TRUE(SameRoad(map.FindRoad(start, goal), ReferenceRoad(map, start, goal))) << "grid " << grid;
  }
}

// Grids of other sizes take other copies of the search than the battle's 80 columns: fewer columns, and so
// many rows that a node no longer fits in the open entries.
TEST(RoadCrossCheckTest, MatchesTheDocumentedSearchOnGridsOfOtherSizes) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  struct Size {
    int rows, cols, grids, reach;  // reach: how far from the start the goal is drawn
  };
  for (const Size& size : {Size{37, 61, 30, 60}, Size{820, 80, 4, 12}}) {
    MapMsg map;
    map.mRowNum = size.rows;
    map.mColNum = size.cols;
    map.Init();
    for (int grid = 0; grid < size.grids; ++grid) {
      map.ResetMapNode();
      for (Mapnode& n : map.mMapNodeList.Nodes())
        if (unit(rng) < 0.3f * static_cast<float>(grid % 4) / 3.f) n._mapsign = MapSign::BAN;
      std::uniform_int_distribution<int> row(0, size.rows - 1), col(0, size.cols - 1), near(-size.reach, size.reach);
      const Vec2 start{static_cast<float>(row(rng)), static_cast<float>(col(rng))};
      const Vec2 goal{std::clamp(start.x + static_cast<float>(near(rng)), 0.f, static_cast<float>(size.rows - 1)),
                      std::clamp(start.y + static_cast<float>(near(rng)), 0.f, static_cast<float>(size.cols - 1))};
      if (grid % 5 == 4) WallIn(map, goal, 1);
      EXPECT_TRUE(SameRoad(map.FindRoad(start, goal), ReferenceRoad(map, start, goal)))
          << size.rows << " by " << size.cols << ", grid " << grid;
    }
  }
}

}  // namespace
}  // namespace game
