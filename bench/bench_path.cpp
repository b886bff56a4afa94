// Road search on the battle's 80 by 80 walking grid, beside Boost Graph's astar_search on the same grids
// with the same step costs and estimate, in the same run: a target walled in by the units round it on an
// otherwise open grid (units walking to it re-plan every time they reach a node), a typical 10 to 20 cell
// road among a battle's units, a 60-cell diagonal through obstacles, a target penned in one node further
// out, a field cut in two by a line of units (our worst: the search exhausts its half), and the same line
// with a gap at the far end (a reachable goal behind most of the field); then the kinds held to half of
// Boost's time: an open field, 30 % random obstacles from a fixed seed, a maze of long detours, a goal no
// road reaches, and two grids of corridors one node wide (a serpentine and a spiral); and the maze and the
// corridors again with a battle frame's marking calls before each search (the marks come out the same).
// Prints our CPU time over Boost's per road at the end (min and median of interleaved repetitions).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "game/battlefield/MapMsg.hpp"

#include "bench/CountingNew.hpp"

namespace {

using engine::Vec2;
using game::MapMsg;
using game::MapSign;

struct RoadCase {
  std::string name;
  Vec2 start;
  Vec2 goal;
  MapMsg map;
  // Each search follows a frame's marking: the last frame's marks freed, the searching unit's node and its
  // target's node banned again.
  bool marked = false;
};

// Bans the square ring at the given distance round a node.
void Wall(MapMsg& map, Vec2 c, int distance) {
  for (int dx = -distance; dx <= distance; ++dx)
    for (int dy = -distance; dy <= distance; ++dy)
      if (std::max(std::abs(dx), std::abs(dy)) == distance)
        map.ChangeMapNodeSign({c.x + static_cast<float>(dx), c.y + static_cast<float>(dy)}, MapSign::BAN);
}

// The kinds from here on are the ones held to half of Boost's time.
constexpr size_t kFirstHeldKind = 6;

std::vector<RoadCase>& Cases() {
  static std::vector<RoadCase> cases = [] {
    std::vector<RoadCase> out(6);
    for (RoadCase& c : out) c.map.Init();

    out[0].name = "walled_target";
    out[0].start = {5, 5};
    out[0].goal = {60, 52};
    Wall(out[0].map, out[0].goal, 1);

    // Two lines of units facing each other, each unit marking its node and the node it walks to.
    out[1].name = "typical_15";
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> jitter(-1, 1);
    for (int i = 0; i < 12; ++i) {
      const float y = static_cast<float>(30 + 2 * i);
      out[1].map.ChangeMapNodeSign({static_cast<float>(34 + jitter(rng)), y}, MapSign::BAN);
      out[1].map.ChangeMapNodeSign({static_cast<float>(35 + jitter(rng)), y + 1}, MapSign::BAN);
      out[1].map.ChangeMapNodeSign({static_cast<float>(44 + jitter(rng)), y}, MapSign::BAN);
      out[1].map.ChangeMapNodeSign({static_cast<float>(43 + jitter(rng)), y + 1}, MapSign::BAN);
    }
    out[1].start = {32, 36};
    out[1].goal = {46, 43};

    out[2].name = "diagonal_60";
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    for (game::Mapnode& n : out[2].map.mMapNodeList.Nodes())
      if (unit(rng) < 0.2f) n._mapsign = MapSign::BAN;
    for (int k = 0; k < 25; ++k)  // a wall across the diagonal with a gap near one end
      out[2].map.ChangeMapNodeSign({static_cast<float>(30 + k), static_cast<float>(50 - k)}, MapSign::BAN);
    out[2].start = {10, 10};
    out[2].goal = {70, 70};

    // Penned in one node further out: nothing short of the full search shows the pen is shut.
    out[3].name = "penned_target";
    out[3].start = {5, 5};
    out[3].goal = {60, 52};
    Wall(out[3].map, out[3].goal, 2);

    // A line of units across the whole field: both halves are large, and the search must exhaust its own.
    out[4].name = "split_field";
    for (int y = 0; y < 80; ++y) out[4].map.ChangeMapNodeSign({40, static_cast<float>(y)}, MapSign::BAN);
    out[4].start = {5, 5};
    out[4].goal = {70, 60};

    // The same line with one gap at the far end: a reachable goal behind most of the field.
    out[5].name = "detour";
    for (int y = 0; y < 79; ++y) out[5].map.ChangeMapNodeSign({40, static_cast<float>(y)}, MapSign::BAN);
    out[5].start = {5, 5};
    out[5].goal = {70, 5};

    // The four kinds of grid the road search is held against Boost on: an open field, 30 % of the nodes
    // banned at random, a maze of walls whose gaps alternate ends (every road a long detour), and a goal in
    // a pen too large for the flood (once the grid's regions are taken, they answer before any search).
    out.resize(10);
    for (size_t i = 6; i < out.size(); ++i) out[i].map.Init();
    out[6].name = "open_field";
    out[6].start = {2, 3};
    out[6].goal = {77, 74};

    out[7].name = "obstacles_30";
    std::mt19937 obstacles(30);
    for (game::Mapnode& n : out[7].map.mMapNodeList.Nodes())
      if (unit(obstacles) < 0.3f) n._mapsign = MapSign::BAN;
    out[7].start = {2, 3};
    out[7].goal = {77, 74};
    for (Vec2 p : {out[7].start, out[7].goal}) out[7].map.ChangeMapNodeSign(p, MapSign::FREE);

    out[8].name = "maze";
    for (int x = 4; x < 80; x += 4)
      for (int y = 0; y < 80; ++y)
        if ((x / 4) % 2 == 1 ? y < 78 : y > 1) out[8].map.ChangeMapNodeSign({static_cast<float>(x), static_cast<float>(y)}, MapSign::BAN);
    out[8].start = {1, 40};
    out[8].goal = {78, 40};

    out[9].name = "unreachable";
    Wall(out[9].map, {60, 60}, 12);
    out[9].start = {2, 3};
    out[9].goal = {60, 60};

    // Corridors one node wide: a serpentine of walls every other column whose gaps alternate ends, and a
    // spiral of square rings round the middle whose gaps alternate sides (every ring walked half round).
    out.resize(12);
    for (size_t i = 10; i < out.size(); ++i) out[i].map.Init();
    out[10].name = "serpentine";
    for (int x = 1; x < 79; x += 2)
      for (int y = 0; y < 80; ++y)
        if ((x / 2) % 2 == 0 ? y < 79 : y > 0) out[10].map.ChangeMapNodeSign({static_cast<float>(x), static_cast<float>(y)}, MapSign::BAN);
    out[10].start = {0, 0};
    out[10].goal = {79, 79};

    out[11].name = "spiral";
    const Vec2 middle{40, 40};
    for (int d = 2; d <= 38; d += 2) {
      Wall(out[11].map, middle, d);
      const float gap = (d / 2) % 2 == 0 ? middle.y + static_cast<float>(d) : middle.y - static_cast<float>(d);
      out[11].map.ChangeMapNodeSign({middle.x, gap}, MapSign::FREE);
    }
    out[11].start = {0, 0};
    out[11].goal = middle;

    // The same walls written into the nodes, so that only the two units' marks go through the marking calls.
    for (size_t from : {size_t{8}, size_t{10}, size_t{11}}) {
      RoadCase c;
      c.name = out[from].name + "_marked";
      c.map.Init();
      c.map.mMapNodeList.Nodes() = out[from].map.mMapNodeList.Nodes();
      c.start = out[from].start;
      c.goal = out[from].goal;
      c.marked = true;
      out.push_back(std::move(c));
    }
    return out;
  }();
  return cases;
}

// The same grid as a Boost graph: an edge into every neighbour the search may enter (FREE, or the goal).
using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, float>>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

struct BoostGrid {
  Graph graph;
  Vertex start = 0;
  Vertex goal = 0;
  std::vector<Vertex> predecessor;
  std::vector<float> distance;
  std::vector<float> rank;
  std::vector<boost::default_color_type> color;
};

BoostGrid MakeBoostGrid(const RoadCase& c) {
  const MapMsg& map = c.map;
  BoostGrid b;
  const int rows = map.mRowNum, cols = map.mColNum;
  b.graph = Graph(static_cast<size_t>(rows * cols));
  b.start = static_cast<Vertex>(static_cast<int>(c.start.x) * cols + static_cast<int>(c.start.y));
  b.goal = static_cast<Vertex>(static_cast<int>(c.goal.x) * cols + static_cast<int>(c.goal.y));
  for (int x = 0; x < rows; ++x)
    for (int y = 0; y < cols; ++y)
      for (const Vec2& d : map.mScanList) {
        const int nx = x + static_cast<int>(d.x), ny = y + static_cast<int>(d.y);
        if (nx < 0 || ny < 0 || nx >= rows || ny >= cols) continue;
        const auto v = static_cast<Vertex>(nx * cols + ny);
        if (v != b.goal && map.mMapNodeList[nx][ny]._mapsign != MapSign::FREE) continue;
        boost::add_edge(static_cast<Vertex>(x * cols + y), v, d.Length(), b.graph);
      }
  const size_t n = boost::num_vertices(b.graph);
  b.predecessor.resize(n);
  b.distance.resize(n);
  b.rank.resize(n);
  b.color.resize(n);
  return b;
}

class EuclideanEstimate : public boost::astar_heuristic<Graph, float> {
 public:
  EuclideanEstimate(float gx, float gy, int cols) : mGx(gx), mGy(gy), mCols(cols) {}
  float operator()(Vertex v) const {
    const float dx = static_cast<float>(static_cast<int>(v) / mCols) - mGx;
    const float dy = static_cast<float>(static_cast<int>(v) % mCols) - mGy;
    return std::sqrt(dx * dx + dy * dy);
  }

 private:
  float mGx, mGy;
  int mCols;
};

struct FoundGoal {};
class StopAtGoal : public boost::default_astar_visitor {
 public:
  explicit StopAtGoal(Vertex goal) : mGoal(goal) {}
  void examine_vertex(Vertex u, const Graph&) const {
    if (u == mGoal) throw FoundGoal{};
  }

 private:
  Vertex mGoal;
};

// The road's length in steps and its cost; 0 and -1 when there is none.
std::pair<int, float> BoostRoad(BoostGrid& b, const RoadCase& c) {
  try {
    boost::astar_search(
        b.graph, b.start, EuclideanEstimate(c.goal.x, c.goal.y, c.map.mColNum),
        boost::predecessor_map(boost::make_iterator_property_map(b.predecessor.begin(), get(boost::vertex_index, b.graph)))
            .distance_map(boost::make_iterator_property_map(b.distance.begin(), get(boost::vertex_index, b.graph)))
            .rank_map(boost::make_iterator_property_map(b.rank.begin(), get(boost::vertex_index, b.graph)))
            .color_map(boost::make_iterator_property_map(b.color.begin(), get(boost::vertex_index, b.graph)))
            .visitor(StopAtGoal(b.goal)));
  } catch (const FoundGoal&) {
    int steps = 0;
    for (Vertex v = b.goal; v != b.start; v = b.predecessor[v]) ++steps;
    return {steps, b.distance[b.goal]};
  }
  return {0, -1.f};
}

void BM_FindRoad(benchmark::State& state, size_t index) {
  RoadCase& c = Cases()[index];
  game::MapRoad road;
  c.map.FindRoad(c.start, c.goal, road);  // grows the kept road once
  auto mark = [&] {
    c.map.ResetMarkedNodes();
    c.map.ChangeMapNodeSign(c.start, MapSign::BAN);
    c.map.ChangeMapNodeSign(c.goal, MapSign::BAN);
  };
  if (c.marked) {
    mark();
    c.map.FindRoad(c.start, c.goal, road);
  }
  const long before = bench::Allocations();
  for (auto _ : state) {
    if (c.marked) mark();
    c.map.FindRoad(c.start, c.goal, road);
    benchmark::DoNotOptimize(road.size());
  }
  state.counters["allocs_per_search"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  state.counters["road_steps"] = static_cast<double>(road.size());
  game::MapRoad toGoal = road;
  while (toGoal.size() > 1) toGoal.pop();
  state.counters["road_cost"] = toGoal.empty() ? -1.0 : static_cast<double>(toGoal.top()._startcost);
}

void BM_BoostAstar(benchmark::State& state, size_t index) {
  const RoadCase& c = Cases()[index];
  BoostGrid b = MakeBoostGrid(c);
  std::pair<int, float> result{};
  const long before = bench::Allocations();
  for (auto _ : state) {
    result = BoostRoad(b, c);
    benchmark::DoNotOptimize(result);
  }
  state.counters["allocs_per_search"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  state.counters["road_steps"] = result.first;
  state.counters["road_cost"] = result.second;
}

// Keeps the CPU time of every repetition of every benchmark (its own time on a loaded machine, without the
// waits for a core), for the ratios.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) times[r.run_name.str()].push_back(r.GetAdjustedCPUTime());
    ConsoleReporter::ReportRuns(runs);
  }
  // The least and the median of a benchmark's repetitions; false when it did not run.
  bool MinAndMedian(const std::string& name, double& min, double& median) const {
    auto it = times.find(name);
    if (it == times.end() || it->second.empty()) return false;
    std::vector<double> sorted = it->second;
    std::sort(sorted.begin(), sorted.end());
    min = sorted.front();
    median = sorted.size() % 2 ? sorted[sorted.size() / 2]
                               : (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2;
    return true;
  }

 private:
  std::map<std::string, std::vector<double>> times;
};

}  // namespace

int main(int argc, char** argv) {
  for (size_t i = 0; i < Cases().size(); ++i) {
    benchmark::RegisterBenchmark(("FindRoad/" + Cases()[i].name).c_str(), BM_FindRoad, i)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BoostAstar/" + Cases()[i].name).c_str(), BM_BoostAstar, i)
        ->Unit(benchmark::kMicrosecond);
  }
  // Unless told otherwise: repetitions of ours and Boost's in random interleaving, so that both meet the
  // same phases of a loaded machine.
  std::vector<char*> args(argv, argv + argc);
  auto given = [&](const char* flag) {
    for (int i = 1; i < argc; ++i)
      if (std::string(argv[i]).rfind(flag, 0) == 0) return true;
    return false;
  };
  std::string repetitions = "--benchmark_repetitions=7", interleaving = "--benchmark_enable_random_interleaving=true";
  if (!given("--benchmark_repetitions")) args.push_back(repetitions.data());
  if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleaving.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nroad search CPU time, ours / Boost astar_search (same grid, costs and estimate), "
              "min and median of the repetitions:\n");
  for (size_t i = 0; i < Cases().size(); ++i) {
    const RoadCase& c = Cases()[i];
    double oursMin = 0, oursMedian = 0, peerMin = 0, peerMedian = 0;
    if (!reporter.MinAndMedian("FindRoad/" + c.name, oursMin, oursMedian) ||
        !reporter.MinAndMedian("BoostAstar/" + c.name, peerMin, peerMedian))
      continue;
    std::printf("  %-18s min %8.2f / %8.2f us = %.2fx   median %8.2f / %8.2f us = %.2fx%s\n", c.name.c_str(), oursMin,
                peerMin, oursMin / peerMin, oursMedian, peerMedian, oursMedian / peerMedian,
                i >= kFirstHeldKind ? "   (held to 0.5x)" : "");
  }
  return 0;
}
