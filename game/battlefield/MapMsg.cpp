#include "game/battlefield/MapMsg.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/RandomHelper.hpp"

namespace game {

namespace {

bool IsWhole(float v) { return std::floor(v) == v; }

// Inside [0, count) after truncation toward zero, so -0.5 truncates onto row 0; NaN is outside.
bool TruncatesInto(float v, int32_t count) { return v > -1.f && v < static_cast<float>(count); }

bool Before(float costA, uint32_t seqA, float costB, uint32_t seqB) {
  return costA < costB || (costA == costB && seqA < seqB);
}

}  // namespace

void MapMsg::Init() {
  mMapNodeList = MapNodeArray(mRowNum, mColNum);
  mScanList.assign({{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}});
  const size_t count = mMapNodeList.Nodes().size();
  if (mSearchNodes.size() != count) {
    mSearchNodes.assign(count, SearchNode{});
    mSearchStamp = 0;
  }
  mOpenHeap.reserve(count);
  mScanSteps.reserve(mScanList.size());
}

void MapMsg::ResetMapNode() {
  for (Mapnode& node : mMapNodeList.Nodes()) node._mapsign = MapSign::FREE;
}

void MapMsg::ChangeMapNodeSign(engine::Vec2 pos, MapSign sign) {
  if (!TruncatesInto(pos.x, mMapNodeList.Rows()) || !TruncatesInto(pos.y, mMapNodeList.Cols())) return;
  mMapNodeList[static_cast<int32_t>(pos.x)][static_cast<int32_t>(pos.y)]._mapsign = sign;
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

// Returns the goal's index once it is picked, or -1 when the open nodes run out.
int32_t MapMsg::Search(int32_t start, int32_t goal) {
  const size_t count = static_cast<size_t>(mRowNum) * static_cast<size_t>(mColNum);
  if (mSearchNodes.size() != count) {
    mSearchNodes.assign(count, SearchNode{});
    mSearchStamp = 0;
  }
  if (++mSearchStamp == 0) {
    for (SearchNode& s : mSearchNodes) s.stamp = 0;
    mSearchStamp = 1;
  }
  const uint32_t stamp = mSearchStamp;

  mScanSteps.clear();
  for (const engine::Vec2& d : mScanList)
    mScanSteps.push_back({static_cast<int32_t>(d.x), static_cast<int32_t>(d.y), d.Length()});

  const auto rows = static_cast<uint32_t>(mRowNum);
  const auto cols = static_cast<uint32_t>(mColNum);
  const float goalX = static_cast<float>(goal / mColNum);
  const float goalY = static_cast<float>(goal % mColNum);
  const Mapnode* marks = mMapNodeList.Nodes().data();
  SearchNode* nodes = mSearchNodes.data();

  mOpenHeap.clear();
  uint32_t seq = 0;
  nodes[start] = SearchNode{stamp, 0.f, 0.f, -1, -1};
  HeapPush({0.f, seq++, start});

  while (!mOpenHeap.empty()) {
    const int32_t pick = HeapPop();
    if (pick == goal) return pick;
    const SearchNode& p = nodes[pick];
    const int32_t px = pick / mColNum;
    const int32_t py = pick % mColNum;
    for (const ScanStep& d : mScanSteps) {
      const int32_t nx = px + d.dx;
      const int32_t ny = py + d.dy;
      if (static_cast<uint32_t>(nx) >= rows || static_cast<uint32_t>(ny) >= cols) continue;
      const int32_t n = nx * mColNum + ny;
      SearchNode& s = nodes[n];
      const float g = p.startcost + d.length;
      if (s.stamp == stamp) {
        if (s.heapPos < 0 || !(g < s.startcost)) continue;  // closed, or no better
        s.father = pick;
        s.cost = g + (s.cost - s.startcost);
        s.startcost = g;
        mOpenHeap[static_cast<size_t>(s.heapPos)].cost = s.cost;
        HeapMove(s.heapPos);
        continue;
      }
      // First touch: the goal is always open; every other node that is not FREE on the grid is a wall.
      if (n != goal && marks[n]._mapsign != MapSign::FREE) continue;
      const float hx = static_cast<float>(nx) - goalX;
      const float hy = static_cast<float>(ny) - goalY;
      const float cost = g + std::sqrt(hx * hx + hy * hy);
      s = SearchNode{stamp, g, cost, pick, -1};
      HeapPush({cost, seq++, n});
    }
  }
  return -1;
}

void MapMsg::HeapPush(OpenEntry e) {
  mOpenHeap.push_back(e);
  const auto pos = static_cast<int32_t>(mOpenHeap.size() - 1);
  mSearchNodes[static_cast<size_t>(e.node)].heapPos = pos;
  HeapMove(pos);
}

int32_t MapMsg::HeapPop() {
  const int32_t top = mOpenHeap.front().node;
  mSearchNodes[static_cast<size_t>(top)].heapPos = -1;
  const OpenEntry last = mOpenHeap.back();
  mOpenHeap.pop_back();
  if (!mOpenHeap.empty()) {
    mOpenHeap.front() = last;
    mSearchNodes[static_cast<size_t>(last.node)].heapPos = 0;
    HeapMove(0);
  }
  return top;
}

// Restores the heap order around one entry whose cost moved either way: a cost carried over through
// "old cost minus old start cost" can round upwards, so an improved road may rank later.
void MapMsg::HeapMove(int32_t pos) {
  OpenEntry* heap = mOpenHeap.data();
  SearchNode* nodes = mSearchNodes.data();
  const OpenEntry e = heap[pos];
  const auto size = static_cast<int32_t>(mOpenHeap.size());
  int32_t i = pos;
  while (i > 0) {
    const int32_t parent = (i - 1) / 2;
    if (!Before(e.cost, e.seq, heap[parent].cost, heap[parent].seq)) break;
    heap[i] = heap[parent];
    nodes[heap[i].node].heapPos = i;
    i = parent;
  }
  if (i == pos) {
    for (;;) {
      int32_t child = 2 * i + 1;
      if (child >= size) break;
      if (child + 1 < size && Before(heap[child + 1].cost, heap[child + 1].seq, heap[child].cost, heap[child].seq))
        ++child;
      if (!Before(heap[child].cost, heap[child].seq, e.cost, e.seq)) break;
      heap[i] = heap[child];
      nodes[heap[i].node].heapPos = i;
      i = child;
    }
  }
  heap[i] = e;
  nodes[e.node].heapPos = i;
}

}  // namespace game
