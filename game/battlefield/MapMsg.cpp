#include "game/battlefield/MapMsg.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "game/core/RandomHelper.hpp"

namespace game {

namespace {

bool IsWhole(float v) { return std::floor(v) == v; }

// Inside [0, count) after truncation toward zero, so -0.5 truncates onto row 0; NaN is outside.
bool TruncatesInto(float v, int32_t count) { return v > -1.f && v < static_cast<float>(count); }

// Costs are never negative, so their bit patterns order like the costs themselves.
uint64_t OpenKey(float cost, uint32_t seq) { return (static_cast<uint64_t>(std::bit_cast<uint32_t>(cost)) << 32) | seq; }

}  // namespace

void MapMsg::Init() {
  mMapNodeList = MapNodeArray(mRowNum, mColNum);
  mScanList.assign({{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}});
  PrepareBuffers(mMapNodeList.Nodes().size());
  mScanSteps.reserve(mScanList.size());
  mMarkedNodes.clear();
}

void MapMsg::ResetMapNode() {
  for (Mapnode& node : mMapNodeList.Nodes()) node._mapsign = MapSign::FREE;
  mMarkedNodes.clear();
}

void MapMsg::ResetMarkedNodes() {
  std::vector<Mapnode>& nodes = mMapNodeList.Nodes();
  for (int32_t i : mMarkedNodes) nodes[static_cast<size_t>(i)]._mapsign = MapSign::FREE;
  mMarkedNodes.clear();
}

void MapMsg::ChangeMapNodeSign(engine::Vec2 pos, MapSign sign) {
  if (!TruncatesInto(pos.x, mMapNodeList.Rows()) || !TruncatesInto(pos.y, mMapNodeList.Cols())) return;
  const int32_t row = static_cast<int32_t>(pos.x), col = static_cast<int32_t>(pos.y);
  mMapNodeList[row][col]._mapsign = sign;
  if (sign != MapSign::FREE) mMarkedNodes.push_back(row * mMapNodeList.Cols() + col);
}

engine::Vec2 MapMsg::GetMapNodePosByWorldPos(engine::Vec2 wPos) const {
  return {std::floor((wPos.x + mRectLength * static_cast<float>(mRowNum / 2)) / mRectLength),
          std::floor((wPos.y + mRectLength * static_cast<float>(mColNum / 2)) / mRectLength)};
}

engine::Vec2 MapMsg::GetWorldPosByMapNodePos(engine::Vec2 nPos) const {
  return {nPos.x * mRectLength - static_cast<float>(mRowNum - 1) * mRectLength / 2.f,
          nPos.y * mRectLength - static_cast<float>(mColNum - 1) * mRectLength / 2.f};
}

engine::Vec2 MapMsg::GetOffsetPos(float change) const {
  return {0.f, RandomHelper::RandomRange(-change * mRectLength, change * mRectLength)};
}

MapRoad MapMsg::FindRoad(engine::Vec2 startsite, engine::Vec2 endsite) {
  MapRoad road;
  FindRoad(startsite, endsite, road);
  return road;
}

void MapMsg::FindRoad(engine::Vec2 startsite, engine::Vec2 endsite, MapRoad& road) {
  road.clear();
  if (startsite == endsite) return;
  if (endsite.x < 0 || endsite.y < 0 || endsite.x >= static_cast<float>(mRowNum) ||
      endsite.y >= static_cast<float>(mColNum))
    return;
  // A goal between nodes can never equal a node's position: the search would only exhaust the grid.
  if (!IsWhole(endsite.x) || !IsWhole(endsite.y)) return;
  if (!(startsite.x >= 0 && startsite.y >= 0 && startsite.x < static_cast<float>(mRowNum) &&
        startsite.y < static_cast<float>(mColNum)))
    return;
  if (mMapNodeList.Rows() != mRowNum || mMapNodeList.Cols() != mColNum) return;  // not initialised

  const int32_t start = static_cast<int32_t>(startsite.x) * mColNum + static_cast<int32_t>(startsite.y);
  const int32_t goal = static_cast<int32_t>(endsite.x) * mColNum + static_cast<int32_t>(endsite.y);
  const int32_t found = Search(start, goal);
  if (found < 0) return;

  size_t length = 0;
  for (int32_t n = found; mSearchNodes[static_cast<size_t>(n)].father >= 0; n = mSearchNodes[static_cast<size_t>(n)].father)
    ++length;
  road.reserve(length);
  for (int32_t n = found; mSearchNodes[static_cast<size_t>(n)].father >= 0; n = mSearchNodes[static_cast<size_t>(n)].father) {
    const SearchNode& s = mSearchNodes[static_cast<size_t>(n)];
    Mapnode node;
    node._pos = {static_cast<float>(n / mColNum), static_cast<float>(n % mColNum)};
    node._startcost = s.startcost;
    node._cost = s.cost;
    node._mapsign = MapSign::CLOSE;
    road.push(node);
  }
}

// Returns the goal's index once it is picked, or -1 when the open nodes run out or the goal is found shut in.
//
// Beside the search, a plain flood walks backwards from the goal, one node per picked node, over the nodes
// a road into the goal could come through. Once it meets a node the search has reached, the goal is known to
// be reachable and the flood stops. If it runs out first, the goal is shut in (units standing round a target
// make this every step) and no road exists: without the flood the search would exhaust the rest of the grid
// to find that out. Either way the road returned is the one the search alone would return. The flood gives
// up past a few hundred nodes, so a road in open ground pays for little of it.
int32_t MapMsg::Search(int32_t start, int32_t goal) {
  const size_t count = static_cast<size_t>(mRowNum) * static_cast<size_t>(mColNum);
  PrepareBuffers(count);
  // One byte per node keeps the stamps of the whole grid in the nearest cache; they wrap every 84 searches.
  if (mSearchStamp == 0 || mSearchStamp > 255 - 5) {
    std::fill(mStamps.begin(), mStamps.end(), uint8_t{0});
    std::fill(mFloodStamps.begin(), mFloodStamps.end(), uint8_t{0});
    mSearchStamp = 3;
  } else {
    mSearchStamp = static_cast<uint8_t>(mSearchStamp + 3);
  }
  const uint8_t open = mSearchStamp;
  const uint8_t closed = static_cast<uint8_t>(mSearchStamp + 1);
  // A wall the search has met: skipped like a closed node, without reading its mark again.
  const uint8_t wall = static_cast<uint8_t>(mSearchStamp + 2);
  uint8_t* stamps = mStamps.data();

  // Steps of at most one node each way (the eight of Init) let a node away from the border skip the bounds.
  mScanSteps.clear();
  bool unitSteps = true;
  for (const engine::Vec2& d : mScanList) {
    const auto dx = static_cast<int32_t>(d.x), dy = static_cast<int32_t>(d.y);
    mScanSteps.push_back({dx, dy, dx * mColNum + dy, d.Length()});
    unitSteps = unitSteps && dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
  }
  const ScanStep* stepsBegin = mScanSteps.data();
  const ScanStep* stepsEnd = stepsBegin + mScanSteps.size();

  const int32_t rows = mRowNum;
  const int32_t cols = mColNum;
  const int32_t goalRow = goal / cols;
  const int32_t goalCol = goal % cols;
  // The estimate is the straight distance between nodes, the root of a whole number of squared steps: the
  // roots of all of them are taken once per grid size, the same floats the search would compute.
  const size_t squares = static_cast<size_t>((rows - 1) * (rows - 1) + (cols - 1) * (cols - 1)) + 1;
  if (mRoots.size() < squares) {
    const size_t from = mRoots.size();
    mRoots.resize(squares);
    for (size_t i = from; i < squares; ++i) mRoots[i] = std::sqrt(static_cast<float>(i));
  }
  const float* roots = mRoots.data();
  const Mapnode* marks = mMapNodeList.Nodes().data();
  SearchNode* nodes = mSearchNodes.data();
  OpenedNode* opened = mOpenedNodes.data();

  uint8_t* flooded = mFloodStamps.data();
  OpenedNode* floodQueue = mFloodQueue.data();
  size_t floodHead = 0;
  size_t floodTail = 0;
  bool floodDone = false;
  floodQueue[floodTail++] = {goal, goal / cols, goal % cols};
  flooded[goal] = open;

  OpenBegin();
  uint32_t seq = 0;
  nodes[start] = SearchNode{0.f, 0.f, -1, seq};
  stamps[start] = open;
  opened[seq] = {start, start / cols, start % cols};
  OpenPush(OpenKey(0.f, seq++), 0.f);

  uint64_t key = 0;
  while (OpenPop(key)) {
    const OpenedNode picked = opened[static_cast<uint32_t>(key)];
    const int32_t pick = picked.node;
    SearchNode& p = nodes[pick];
    if (stamps[pick] != open || OpenKey(p.cost, static_cast<uint32_t>(key)) != key) continue;  // outdated entry
    stamps[pick] = closed;
    if (pick == goal) return pick;
    const int32_t px = picked.x;
    const int32_t py = picked.y;
    const float pg = p.startcost;
    auto visit = [&](int32_t n, int32_t nx, int32_t ny, float length) {
      const uint8_t stamp = stamps[n];
      if (static_cast<uint8_t>(stamp - closed) <= 1) return;  // closed or a wall
      SearchNode& s = nodes[n];
      const float g = pg + length;
      if (stamp == open) {
        if (!(g < s.startcost)) return;
        // Keeps its opening number, so it keeps its place among equal costs.
        s.father = pick;
        s.cost = g + (s.cost - s.startcost);
        s.startcost = g;
        OpenPush(OpenKey(s.cost, s.openSeq), s.cost);
        return;
      }
      // First touch: the goal is always open; every other node that is not FREE on the grid is a wall.
      if (n != goal && marks[n]._mapsign != MapSign::FREE) {
        stamps[n] = wall;
        return;
      }
      const int32_t hx = nx - goalRow;
      const int32_t hy = ny - goalCol;
      const float cost = g + roots[hx * hx + hy * hy];
      s = SearchNode{g, cost, pick, seq};
      stamps[n] = open;
      opened[seq] = {n, nx, ny};
      OpenPush(OpenKey(cost, seq++), cost);
    };
    if (unitSteps && px > 0 && py > 0 && px < rows - 1 && py < cols - 1) {
      for (const ScanStep* d = stepsBegin; d != stepsEnd; ++d) visit(pick + d->offset, px + d->dx, py + d->dy, d->length);
    } else {
      for (const ScanStep* d = stepsBegin; d != stepsEnd; ++d) {
        const int32_t nx = px + d->dx;
        const int32_t ny = py + d->dy;
        if (static_cast<uint32_t>(nx) >= static_cast<uint32_t>(rows) || static_cast<uint32_t>(ny) >= static_cast<uint32_t>(cols))
          continue;
        visit(nx * cols + ny, nx, ny, d->length);
      }
    }

    if (floodDone) continue;
    if (floodHead == floodTail) return -1;  // shut in
    if (floodTail > kFloodLimit) {  // a pen this large is rare; the search alone will tell
      floodDone = true;
      continue;
    }
    const OpenedNode q = floodQueue[floodHead++];
    for (const ScanStep* d = stepsBegin; d != stepsEnd; ++d) {
      const int32_t fx = q.x - d->dx;
      const int32_t fy = q.y - d->dy;
      if (static_cast<uint32_t>(fx) >= static_cast<uint32_t>(rows) || static_cast<uint32_t>(fy) >= static_cast<uint32_t>(cols))
        continue;
      const int32_t f = fx * cols + fy;
      if (flooded[f] == open) continue;
      if (stamps[f] == open || stamps[f] == closed) {  // the search reached it (the start included)
        floodDone = true;
        break;
      }
      if (marks[f]._mapsign != MapSign::FREE) continue;
      flooded[f] = open;
      floodQueue[floodTail++] = {f, fx, fy};
    }
  }
  return -1;
}

void MapMsg::PrepareBuffers(size_t count) {
  if (mSearchNodes.size() == count) return;
  mSearchNodes.assign(count, SearchNode{});
  mStamps.assign(count, uint8_t{0});
  mFloodStamps.assign(count, uint8_t{0});
  mFloodQueue.assign(count, OpenedNode{});
  mSearchStamp = 0;
  mOpenedNodes.assign(count, OpenedNode{});
  // A node enters once when first reached and once more per better road; on open ground fewer than one node
  // in two is bettered. A search that needs more grows it once and it stays grown.
  mOpenHeap.reserve(2 * count);
  mBandEntries.reserve(2 * count);
}

// The open entries in two tiers: a heap holding the entries of the lowest cost band reached, and a ring of
// unsorted bands above it, each 1/kBandsPerUnit wide. Popping takes the heap's least; an empty heap takes
// the next band that holds entries. Every entry in the heap costs less than every entry in the ring, so
// the order is the single heap's. A pick's neighbours cost at most twice the longest step more than the
// pick (the estimate is a straight-line distance), so the ring is never outrun; were a cost ever to reach
// past it, every band would move into the heap and the search go on with the heap alone.
void MapMsg::OpenBegin() {
  mOpenHeap.clear();
  std::fill(std::begin(mBandHeads), std::end(mBandHeads), -1);
  mBandEntries.clear();
  mBandsPending = 0;
  mBand = 0;
  float longest = 0;
  for (const ScanStep& d : mScanSteps) longest = std::max(longest, d.length);
  // Room for the widest rise with a band to spare.
  mBandScale = longest > 0 ? static_cast<float>(kBandCount - 2) / (2.f * longest + 1.f) : 0.f;
  mBanded = mBandScale >= 1.f;
}

void MapMsg::OpenPush(uint64_t key, float cost) {
  if (mBanded) {
    const auto band = static_cast<int64_t>(cost * mBandScale);
    // With nothing open the heap may start at any band (the start costs 0, its neighbours far more).
    if (mOpenHeap.empty() && mBandsPending == 0) mBand = band;
    if (band > mBand) {
      if (band - mBand < static_cast<int64_t>(kBandCount)) {
        int32_t& head = mBandHeads[static_cast<size_t>(band) & (kBandCount - 1)];
        mBandEntries.push_back({key, head});
        head = static_cast<int32_t>(mBandEntries.size() - 1);
        ++mBandsPending;
        return;
      }
      for (int32_t& head : mBandHeads) {
        for (int32_t e = head; e >= 0; e = mBandEntries[static_cast<size_t>(e)].next)
          HeapPush(mBandEntries[static_cast<size_t>(e)].key);
        head = -1;
      }
      mBandsPending = 0;
      mBanded = false;
    }
  }
  HeapPush(key);
}

bool MapMsg::OpenPop(uint64_t& key) {
  if (mOpenHeap.empty()) {
    if (mBandsPending == 0) return false;
    int32_t* head = nullptr;
    do head = &mBandHeads[static_cast<size_t>(++mBand) & (kBandCount - 1)];
    while (*head < 0);
    for (int32_t e = *head; e >= 0; e = mBandEntries[static_cast<size_t>(e)].next) {
      HeapPush(mBandEntries[static_cast<size_t>(e)].key);
      --mBandsPending;
    }
    *head = -1;
  }
  key = HeapPop();
  return true;
}

// A four-way heap of plain keys: shallower than a binary one, and the children share a cache line.
void MapMsg::HeapPush(uint64_t key) {
  mOpenHeap.push_back(key);
  uint64_t* heap = mOpenHeap.data();
  size_t i = mOpenHeap.size() - 1;
  while (i > 0) {
    const size_t parent = (i - 1) / 4;
    if (heap[parent] <= key) break;
    heap[i] = heap[parent];
    i = parent;
  }
  heap[i] = key;
}

uint64_t MapMsg::HeapPop() {
  uint64_t* heap = mOpenHeap.data();
  const uint64_t top = heap[0];
  const uint64_t last = mOpenHeap.back();
  mOpenHeap.pop_back();
  const size_t size = mOpenHeap.size();
  if (size == 0) return top;
  size_t i = 0;
  for (;;) {
    const size_t first = 4 * i + 1;
    size_t best = first;
    if (first + 3 < size) {
      // All four children: pick the least without branches, the comparisons are coin tosses.
      const size_t a = heap[first + 1] < heap[first] ? first + 1 : first;
      const size_t b = heap[first + 3] < heap[first + 2] ? first + 3 : first + 2;
      best = heap[b] < heap[a] ? b : a;
    } else {
      if (first >= size) break;
      for (size_t c = first + 1; c < size; ++c)
        if (heap[c] < heap[best]) best = c;
    }
    if (heap[best] >= last) break;
    heap[i] = heap[best];
    i = best;
  }
  heap[i] = last;
  return top;
}

}  // namespace game
