#include "game/battlefield/MapMsg.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>

#include "game/core/RandomHelper.hpp"

namespace game {

namespace {

bool IsWhole(float v) { return std::floor(v) == v; }

// Inside [0, count) after truncation toward zero, so -0.5 truncates onto row 0; NaN is outside.
bool TruncatesInto(float v, int32_t count) { return v > -1.f && v < static_cast<float>(count); }

// Costs are never negative, so their bit patterns order like the costs themselves. The low half is the opening
// number, or on a grid of at most 65536 framed nodes the opening number above the node: the opening numbers
// differ, so the node never decides the order.
uint64_t OpenKey(float cost, uint32_t seq) { return (static_cast<uint64_t>(std::bit_cast<uint32_t>(cost)) << 32) | seq; }
uint64_t OpenKey(float cost, uint32_t seq, int32_t node) {
  return OpenKey(cost, seq << 16 | static_cast<uint32_t>(node));
}
uint32_t CostBits(uint64_t key) { return static_cast<uint32_t>(key >> 32); }

}  // namespace

void MapMsg::Init() {
  mMapNodeList = MapNodeArray(mRowNum, mColNum);
  mScanList.assign({{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}});
  PrepareBuffers();
  mScanSteps.reserve(mScanList.size());
  mMarkedNodes.clear();
  CountRegionsOffAllFree();
}

void MapMsg::ResetMapNode() {
  for (Mapnode& node : mMapNodeList.Nodes()) node._mapsign = MapSign::FREE;
  mMarkedNodes.clear();
  CountRegionsOffAllFree();
}

void MapMsg::ResetMarkedNodes() {
  std::vector<Mapnode>& nodes = mMapNodeList.Nodes();
  for (int32_t i : mMarkedNodes) {
    Mapnode& node = nodes[static_cast<size_t>(i)];
    NoteMarkChange(i, node._mapsign, MapSign::FREE);
    node._mapsign = MapSign::FREE;
  }
  mMarkedNodes.clear();
}

void MapMsg::ChangeMapNodeSign(engine::Vec2 pos, MapSign sign) {
  if (!TruncatesInto(pos.x, mMapNodeList.Rows()) || !TruncatesInto(pos.y, mMapNodeList.Cols())) return;
  const int32_t row = static_cast<int32_t>(pos.x), col = static_cast<int32_t>(pos.y);
  const int32_t index = row * mMapNodeList.Cols() + col;
  Mapnode& node = mMapNodeList[row][col];
  NoteMarkChange(index, node._mapsign, sign);
  node._mapsign = sign;
  if (sign != MapSign::FREE) mMarkedNodes.push_back(index);
}

// A node that turns from FREE to blocked or back either starts or stops differing from the regions' marks.
void MapMsg::NoteMarkChange(int32_t index, MapSign from, MapSign to) {
  const bool was = from != MapSign::FREE, now = to != MapSign::FREE;
  if (was == now || mRegionMarks.empty()) return;
  mRegionsOff += now != (mRegionMarks[static_cast<size_t>(index)] != 0) ? 1 : -1;
}

void MapMsg::CountRegionsOffAllFree() {
  mRegionsOff = std::count(mRegionMarks.begin(), mRegionMarks.end(), uint8_t{1});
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

  // Every step costs at least 1: room for the whole road without walking it twice.
  road.reserve(static_cast<size_t>(mSearchNodes[static_cast<size_t>(found)].startcost) + 1);
  const int32_t width = mColNum + 2;  // a row of the search's framed arrays
  // Most links of a road go the way the one before went: the father is guessed from that and only checked
  // against the stored one, so each link's load need not wait for the one before (the walk is otherwise a
  // chain of dependent loads through the search nodes). The check's outcome goes through an empty asm that
  // hides it from the optimiser, which would otherwise take the father it knows equal to the guess, and bring
  // the chain back.
  const SearchNode* const nodes = mSearchNodes.data();
  int32_t n = found;
  int32_t row = n / width, col = n % width;  // framed
  int32_t step = 0, rowStep = 0, colStep = 0;  // node minus father of the last link
  Mapnode node;
  node._mapsign = MapSign::CLOSE;
  for (;;) {
    const SearchNode& s = nodes[n];
    const int32_t father = s.father;
    if (father < 0) break;
    node._pos = {static_cast<float>(row - 1), static_cast<float>(col - 1)};
    node._startcost = s.startcost;
    node._cost = s.cost;
    road.push(node);
    int32_t guess = n - step;
    bool turn = father != guess;
    asm("" : "+r"(turn));
    if (turn) {
      step = n - father;
      rowStep = row - father / width;
      colStep = col - father % width;
      guess = father;
    }
    n = guess;
    row -= rowStep;
    col -= colStep;
  }
}

// Returns the goal's index once it is picked, or -1 when the open nodes run out or the goal is found shut in.
//
// Beside the search, a plain flood walks backwards from the goal, one node per picked node, over the nodes
// a road into the goal could come through. Once it meets a node the search has reached, the goal is known to
// be reachable and the flood stops. If it runs out first, the goal is shut in (units standing round a target
// make this every step) and no road exists: without the flood the search would exhaust the rest of the grid
// to find that out. Either way the road returned is the one the search alone would return. The flood gives
// up past a few hundred nodes, so a road in open ground pays for little of it. A search that goes on for
// thousands of nodes asks the grid's regions (see TakeRegions) whether the goal can be reached at all.
//
// The search's own arrays (stamps, search nodes) hold the grid inside a frame one node wide whose stamps read
// as walls to every search, so a unit step from any node needs no bounds check.
//
// The working state lives in locals through the loop: the byte stamps may alias anything, so state kept in
// members would be read again after every stamp written.
int32_t MapMsg::Search(int32_t start, int32_t goal) {
  // Init's eight in Init's order: the loop over them is unrolled with the steps as constants.
  static const engine::Vec2 kEight[8] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
  const bool eight = mScanList.size() == 8 && std::equal(mScanList.begin(), mScanList.end(), kEight);
  // The battle's grid gets its own copy with the row length a constant: every step's offset is then an
  // immediate and more of the loop's state stays in registers.
  if (eight && mColNum == kBattleCols && (mRowNum + 2) * (kBattleCols + 2) <= 65536) {
    // A heap alone serves a narrow front best; a wide one, whose heap grows deep, goes on with the bands. The
    // search without them gives up once its heap is deep, and the one with them starts again; whether the
    // last search was wide decides which goes first.
    if (!mWideFront) {
      const int32_t found = SearchWith<true, kBattleCols, false>(start, goal);
      if (found != kTooDeep) return found;
    }
    mWideFront = false;  // until the bands hold as many entries as a deep heap
    return SearchWith<true, kBattleCols, true>(start, goal);
  }
  return eight ? SearchWith<true, 0, true>(start, goal) : SearchWith<false, 0, true>(start, goal);
}

template <bool kEight, int32_t kCols, bool kBanded>
int32_t MapMsg::SearchWith(int32_t start, int32_t goal) {
  const size_t count = static_cast<size_t>(mRowNum) * static_cast<size_t>(mColNum);
  PrepareBuffers();
  // One byte per node keeps the stamps of the whole grid in the nearest cache; they wrap every 84 searches.
  if (mSearchStamp == 0 || mSearchStamp > 255 - 5) {
    ClearStamps();
    std::fill(mFloodStamps.begin(), mFloodStamps.end(), uint8_t{0});
    mSearchStamp = 3;
  } else {
    mSearchStamp = static_cast<uint8_t>(mSearchStamp + 3);
  }
  const uint8_t open = mSearchStamp;
  const uint8_t closed = static_cast<uint8_t>(mSearchStamp + 1);
  // A wall the search has met: skipped like a closed node, without reading its mark again.
  const uint8_t wall = static_cast<uint8_t>(mSearchStamp + 2);
  uint8_t* const stamps = mStamps.data();

  const int32_t rows = mRowNum;
  const int32_t cols = kCols > 0 ? kCols : mColNum;
  const int32_t width = cols + 2;  // a row of the framed arrays
  auto framed = [width](int32_t x, int32_t y) { return (x + 1) * width + y + 1; };
  // Steps of at most one node each way (the eight of Init) never leave the frame: no bounds to check.
  mScanSteps.clear();
  bool unitSteps = true;
  for (const engine::Vec2& d : mScanList) {
    const auto dx = static_cast<int32_t>(d.x), dy = static_cast<int32_t>(d.y);
    mScanSteps.push_back({dx, dy, dx * width + dy, d.Length()});
    unitSteps = unitSteps && dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
  }
  const ScanStep* const stepsBegin = mScanSteps.data();
  const ScanStep* const stepsEnd = stepsBegin + mScanSteps.size();
  // A node is pushed when opened and at most once more per step into it that betters its road.
  const size_t pushes = (mScanSteps.size() + 1) * count + 1;
  if (mOpenHeap.size() < pushes) {
    mOpenHeap.resize(pushes);
    mBandEntries.resize(pushes);
  }
  float longest = 0;
  for (const ScanStep& d : mScanSteps) longest = std::max(longest, d.length);
  const float diagonal = engine::Vec2(1, 1).Length();

  const int32_t goalRow = goal / cols;
  const int32_t goalCol = goal % cols;
  const int32_t startRow = start / cols;
  const int32_t startCol = start % cols;
  // The estimate is the straight distance between nodes, the root of a whole number of squared steps: the
  // roots of all of them are taken once per grid size, the same floats the search would compute.
  const size_t squares = static_cast<size_t>((rows - 1) * (rows - 1) + (cols - 1) * (cols - 1)) + 1;
  if (mRoots.size() < squares) {
    const size_t from = mRoots.size();
    mRoots.resize(squares);
    for (size_t i = from; i < squares; ++i) mRoots[i] = std::sqrt(static_cast<float>(i));
  }
  const float* const roots = mRoots.data();
  const Mapnode* const marks = mMapNodeList.Nodes().data();
  SearchNode* const nodes = mSearchNodes.data();
  OpenedNode* const opened = mOpenedNodes.data();

  // The open entries in a heap, and with kBanded in two tiers: the heap holding the entries of the lowest cost
  // band reached, and a ring of unsorted bands above it, each 1/scale wide. Popping takes the heap's least; an
  // empty heap takes the next band that holds entries. Every entry in the heap costs less than every entry in
  // the ring, so the order is the single heap's. A pick's neighbours cost at most twice the longest step more
  // than the pick (the estimate is a straight-line distance), so the ring is never outrun; were a cost ever
  // to reach past it, every band would move into the heap and the search go on with the heap alone.
  //
  // Keys are cost bits << 32 | opening number: costs are never negative, so the bits order like the costs,
  // and equal costs go in the order their nodes were first opened, the order a linear scan of an
  // insertion-ordered open list with "strictly smaller wins" picks them in. A cost that changes pushes a new
  // entry and the outdated one is skipped when it comes up. A node is pushed at most once per neighbour and
  // once when opened, which bounds both tiers.
  uint64_t* const heap = mOpenHeap.data();
  size_t heapSize = 0;
  BandEntry* const bandEntries = mBandEntries.data();
  int32_t bandEntryCount = 0;
  int32_t freeEntry = -1;  // entries of bands already taken, linked through next
  int32_t bandHeads[kBandCount];
  if constexpr (kBanded) std::fill(std::begin(bandHeads), std::end(bandHeads), -1);
  uint64_t bandMask = 0;  // bit b: ring slot b holds entries
  int64_t band = 0;
  const float bandScale = longest > 0 ? static_cast<float>(kBandCount - 2) / (2.f * longest + 1.f) : 0.f;
  bool banded = kBanded && bandScale >= 1.f;

  // A four-way heap of plain keys: shallower than a binary one, and the children share a cache line.
  auto heapPush = [&](uint64_t key) __attribute__((always_inline)) {
    size_t i = heapSize++;
    while (i > 0) {
      const size_t parent = (i - 1) / 4;
      if (heap[parent] <= key) break;
      heap[i] = heap[parent];
      i = parent;
    }
    heap[i] = key;
  };
  auto heapPop = [&]() __attribute__((always_inline)) {
    const uint64_t top = heap[0];
    const uint64_t last = heap[--heapSize];
    const size_t size = heapSize;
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
  };
  auto openPush = [&](uint64_t key) __attribute__((always_inline)) {
    if (kBanded && banded) {
      const auto b = static_cast<int64_t>(std::bit_cast<float>(CostBits(key)) * bandScale);
      // With nothing open the heap may start at any band (the start costs 0, its neighbours far more).
      if (heapSize == 0 && bandMask == 0) band = b;
      if (b > band) {
        if (b - band < static_cast<int64_t>(kBandCount)) {
          const auto slot = static_cast<unsigned>(b) & (kBandCount - 1);
          int32_t e = freeEntry;
          if (e >= 0) freeEntry = bandEntries[e].next;
          else if ((e = bandEntryCount++) == static_cast<int32_t>(kDeepHeap)) mWideFront = true;
          bandEntries[e] = {key, bandHeads[slot]};
          bandHeads[slot] = e;
          bandMask |= uint64_t{1} << slot;
          return;
        }
        for (int32_t& head : bandHeads) {
          for (int32_t e = head; e >= 0; e = bandEntries[e].next) heapPush(bandEntries[e].key);
          head = -1;
        }
        bandMask = 0;
        banded = false;
      }
    }
    heapPush(key);
  };

  bool deep = false;  // without the bands: the heap has grown deep on a long search
  uint8_t* const flooded = mFloodStamps.data();
  OpenedNode* const floodQueue = mFloodQueue.data();
  size_t floodHead = 0;
  size_t floodTail = 0;
  bool floodDone = false;
  floodQueue[floodTail++] = {goal, goalRow, goalCol};
  flooded[goal] = open;
  // Picks after the flood before the regions are asked; never when the steps are not Init's eight.
  size_t picksBeforeRegions = kEight ? kPicksBeforeRegions : 0;
  // Regions whose marks the marking calls have left as they were (a frame that bans the nodes it freed)
  // answer at once. Marks written straight into the nodes since may have made them stale: "joined" then
  // only costs the search its shortcuts, and "apart" is checked against the marks before it is believed.
  if (kEight && mRegionsOff == 0 && !mRegionMarks.empty()) {
    if (!RegionsJoin(start, goal)) {
      TakeRegions();
      if (!RegionsJoin(start, goal)) return -1;
    }
    floodDone = true;
    picksBeforeRegions = 0;
  }

  // From here on start, goal and the nodes are indices of the framed arrays; marks and the flood keep the grid's.
  const int32_t goalAt = framed(goalRow, goalCol);
  const int32_t startAt = framed(startRow, startCol);
  // The battle's grid (kCols) keys its entries with their nodes: a pick reads no table to find its node, and
  // its row and column come from a division by a constant.
  constexpr bool kNodeInKey = kCols > 0;
  auto keyOf = [](float cost, uint32_t openSeq, int32_t n) __attribute__((always_inline)) {
    if constexpr (kNodeInKey) return OpenKey(cost, openSeq, n);
    else return OpenKey(cost, openSeq);
  };
  uint32_t seq = 0;
  nodes[startAt] = SearchNode{0.f, 0.f, -1, seq};
  stamps[startAt] = open;
  if constexpr (!kNodeInKey) opened[seq] = {startAt, startRow, startCol};
  openPush(keyOf(0.f, seq++, startAt));

  // A framed node with its row and column (on the battle's grid a division by a constant).
  auto withPlace = [width](int32_t node) __attribute__((always_inline)) {
    const int32_t x = node / width - 1;
    return OpenedNode{node, x, node - (x + 1) * width - 1};
  };

  // One pick: the goal once picked, kNoneOpen when nothing is left open, kOutdated for an entry whose node has
  // been picked or bettered since, kPicked otherwise.
  //
  // With runs (std::true_type), a pick whose only entry pushed is the heap's only one knows it for the next
  // pick: the entry is taken back at once and its node picked straight on, without a pop and without looking
  // it up again. Down a corridor every pick is such a one. The phases that count picks go one at a time, and
  // so does the copy with bands, which serves wide fronts, where a lone entry is rare: there the test would
  // only cost.
  constexpr int32_t kNoneOpen = -1, kOutdated = -2, kPicked = -3;
  auto pickNext = [&](auto runs) __attribute__((always_inline)) -> int32_t {
    constexpr bool kRuns = decltype(runs)::value && !kBanded && kNodeInKey;
    uint64_t key;
    if (heapSize != 0) {
      key = heapPop();
    } else {
      if (!kBanded || bandMask == 0) return kNoneOpen;
      // The next band that holds entries, after the current one round the ring.
      const auto next = static_cast<int>(static_cast<uint64_t>(band + 1) & (kBandCount - 1));
      band += 1 + std::countr_zero(std::rotr(bandMask, next));
      const auto slot = static_cast<unsigned>(band) & (kBandCount - 1);
      const int32_t head = bandHeads[slot];
      bandHeads[slot] = -1;
      bandMask &= ~(uint64_t{1} << slot);
      // The band's entries go back to the free list, so the few in use stay in the nearest cache.
      if (bandEntries[head].next < 0) {
        key = bandEntries[head].key;  // a band of one, the usual case on a narrow front: no heap needed
        bandEntries[head].next = freeEntry;
      } else {
        int32_t e = head;
        for (;;) {
          heapPush(bandEntries[e].key);
          if (bandEntries[e].next < 0) break;
          e = bandEntries[e].next;
        }
        bandEntries[e].next = freeEntry;
        key = heapPop();
      }
      freeEntry = head;
    }
    OpenedNode picked;
    if constexpr (kNodeInKey) {
      picked = withPlace(static_cast<int32_t>(key & 0xffff));
    } else {
      picked = opened[static_cast<uint32_t>(key)];
    }
    const SearchNode& p = nodes[picked.node];
    // A node's entries all carry its opening number: only the cost tells the current one.
    if (stamps[picked.node] != open || std::bit_cast<uint32_t>(p.cost) != CostBits(key)) return kOutdated;
    float pg = p.startcost;
    for (;;) {
      const int32_t pick = picked.node;
      stamps[pick] = closed;
      if (pick == goalAt) return pick;
      const int32_t px = picked.x;
      const int32_t py = picked.y;
      const size_t heapBefore = heapSize;
      // The last entry pushed: its node and cost from the start (its row and column, carried through every
      // step as well, would crowd the registers; they come from the node by a division by a constant).
      int32_t lastNode = -1;
      float lastStart = 0;
      auto push = [&](uint64_t key, int32_t n, float g) __attribute__((always_inline)) {
        openPush(key);
        if constexpr (kRuns) {
          lastNode = n;
          lastStart = g;
        }
      };
      // A node whose stamp is above the open one is closed, a wall met or in the frame.
      auto visit = [&](uint8_t stamp, int32_t n, const Mapnode* mark, int32_t nx, int32_t ny, float length)
                       __attribute__((always_inline)) {
        SearchNode& s = nodes[n];
        const float g = pg + length;
        if (stamp == open) {
          if (!(g < s.startcost)) return;
          // Keeps its opening number, so it keeps its place among equal costs.
          s.father = pick;
          s.cost = g + (s.cost - s.startcost);
          s.startcost = g;
          push(keyOf(s.cost, s.openSeq, n), n, g);
          return;
        }
        // First touch: the goal is always open; every other node that is not FREE on the grid is a wall.
        if (mark->_mapsign != MapSign::FREE && n != goalAt) {
          stamps[n] = wall;
          return;
        }
        const int32_t hx = nx - goalRow;
        const int32_t hy = ny - goalCol;
        const float cost = g + roots[hx * hx + hy * hy];
        s = SearchNode{g, cost, pick, seq};
        stamps[n] = open;
        if constexpr (!kNodeInKey) opened[seq] = {n, nx, ny};
        push(keyOf(cost, seq++, n), n, g);
        if constexpr (!kBanded) deep |= seq > kDeepAfter && heapSize > kDeepHeap;
      };
      if constexpr (kEight) {
        const uint8_t* const at = stamps + pick;
        const Mapnode* const markAt = marks + (px * cols + py);
        // Each stamp read once, then its node visited only when open or not yet met.
        auto step = [&](int32_t dx, int32_t dy, float length) __attribute__((always_inline)) {
          const uint8_t stamp = at[dx * width + dy];
          if (stamp <= open) visit(stamp, pick + dx * width + dy, markAt + (dx * cols + dy), px + dx, py + dy, length);
        };
        step(0, 1, 1.f);
        step(1, 0, 1.f);
        step(0, -1, 1.f);
        step(-1, 0, 1.f);
        step(1, 1, diagonal);
        step(-1, -1, diagonal);
        step(1, -1, diagonal);
        step(-1, 1, diagonal);
      } else {
        for (const ScanStep* d = stepsBegin; d != stepsEnd; ++d) {
          const int32_t nx = px + d->dx;
          const int32_t ny = py + d->dy;
          if (!unitSteps && (static_cast<uint32_t>(nx) >= static_cast<uint32_t>(rows) ||
                             static_cast<uint32_t>(ny) >= static_cast<uint32_t>(cols)))
            continue;
          const int32_t n = pick + d->offset;
          const uint8_t stamp = stamps[n];
          if (stamp <= open) visit(stamp, n, marks + (nx * cols + ny), nx, ny, d->length);
        }
      }
      if (!kRuns || heapBefore != 0 || heapSize != 1) return kPicked;
      heapSize = 0;
      picked = withPlace(lastNode);
      pg = lastStart;
    }
  };

  // Three phases, each its own loop, so the later ones carry none of the earlier ones' state: while the flood
  // runs, a flood step after each pick; then picks counted down to the regions' question; then picks alone.
  while (!floodDone) {
    if (!kBanded && deep) return kTooDeep;
    const int32_t r = pickNext(std::false_type{});
    if (r == kOutdated) continue;
    if (r != kPicked) return r;
    if (floodHead == floodTail) return -1;  // shut in
    if (floodTail > kFloodLimit) break;  // a pen this large is rare; the search alone will tell
    const OpenedNode q = floodQueue[floodHead++];
    for (const ScanStep* d = stepsBegin; d != stepsEnd; ++d) {
      const int32_t fx = q.x - d->dx;
      const int32_t fy = q.y - d->dy;
      if (static_cast<uint32_t>(fx) >= static_cast<uint32_t>(rows) || static_cast<uint32_t>(fy) >= static_cast<uint32_t>(cols))
        continue;
      const int32_t f = fx * cols + fy;
      if (flooded[f] == open) continue;
      const uint8_t reached = stamps[framed(fx, fy)];
      if (reached == open || reached == closed) {  // the search reached it (the start included)
        floodDone = true;
        break;
      }
      if (marks[f]._mapsign != MapSign::FREE) continue;
      flooded[f] = open;
      floodQueue[floodTail++] = {f, fx, fy};
    }
  }
  // Long enough that a look over the whole grid costs little beside it.
  while (picksBeforeRegions > 0) {
    if (!kBanded && deep) return kTooDeep;
    const int32_t r = pickNext(std::false_type{});
    if (r == kOutdated) continue;
    if (r != kPicked) return r;
    if (--picksBeforeRegions == 0) {
      TakeRegions();
      if (!RegionsJoin(start, goal)) return -1;
    }
  }
  for (;;) {
    if (!kBanded && deep) return kTooDeep;
    const int32_t r = pickNext(std::true_type{});
    if (r != kOutdated && r != kPicked) return r;
  }
}

// The FREE nodes labelled by region over Init's eight steps, kept with the marks they were taken from and
// taken again only when a mark differs.
void MapMsg::TakeRegions() {
  const int32_t rows = mRowNum, cols = mColNum;
  const size_t count = static_cast<size_t>(rows) * static_cast<size_t>(cols);
  const Mapnode* const marks = mMapNodeList.Nodes().data();
  mRegionsOff = 0;
  uint8_t differ = mRegionMarks.size() != count;
  for (size_t i = 0; !differ && i < count; ++i) differ = mRegionMarks[i] ^ (marks[i]._mapsign != MapSign::FREE);
  if (!differ) return;
  mRegionMarks.resize(count);
  for (size_t i = 0; i < count; ++i) mRegionMarks[i] = marks[i]._mapsign != MapSign::FREE;
  mRegions.assign(count, -1);
  mRegionQueue.resize(count);
  int32_t* const queue = mRegionQueue.data();
  int32_t label = 0;
  for (size_t seed = 0; seed < count; ++seed) {
    if (mRegionMarks[seed] || mRegions[seed] >= 0) continue;
    size_t head = 0, tail = 0;
    queue[tail++] = static_cast<int32_t>(seed);
    mRegions[seed] = label;
    while (head < tail) {
      const int32_t n = queue[head++];
      const int32_t x = n / cols, y = n % cols;
      for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy) {
          const int32_t nx = x + dx, ny = y + dy;
          if (static_cast<uint32_t>(nx) >= static_cast<uint32_t>(rows) || static_cast<uint32_t>(ny) >= static_cast<uint32_t>(cols))
            continue;
          const int32_t m = nx * cols + ny;
          if (mRegionMarks[static_cast<size_t>(m)] || mRegions[static_cast<size_t>(m)] >= 0) continue;
          mRegions[static_cast<size_t>(m)] = label;
          queue[tail++] = m;
        }
    }
    ++label;
  }
}

// Whether the regions join start and goal, both open whatever their marks. A road leaves the start into a
// FREE neighbour and enters the goal from one, all its other nodes FREE; so it exists exactly when the two
// ends are neighbours or a neighbour of each lies in one region.
bool MapMsg::RegionsJoin(int32_t start, int32_t goal) const {
  const int32_t rows = mRowNum, cols = mColNum;
  const int32_t sx = start / cols, sy = start % cols, gx = goal / cols, gy = goal % cols;
  if (std::abs(sx - gx) <= 1 && std::abs(sy - gy) <= 1) return true;
  auto regionsRound = [&](int32_t x, int32_t y, int32_t* out) {
    int32_t found = 0;
    for (int32_t dx = -1; dx <= 1; ++dx)
      for (int32_t dy = -1; dy <= 1; ++dy) {
        const int32_t nx = x + dx, ny = y + dy;
        if (static_cast<uint32_t>(nx) >= static_cast<uint32_t>(rows) || static_cast<uint32_t>(ny) >= static_cast<uint32_t>(cols))
          continue;
        const int32_t r = mRegions[static_cast<size_t>(nx * cols + ny)];
        if (r >= 0) out[found++] = r;
      }
    return found;
  };
  int32_t fromStart[9], intoGoal[9];
  const int32_t a = regionsRound(sx, sy, fromStart), b = regionsRound(gx, gy, intoGoal);
  for (int32_t i = 0; i < a; ++i)
    for (int32_t j = 0; j < b; ++j)
      if (fromStart[i] == intoGoal[j]) return true;
  return false;
}

void MapMsg::PrepareBuffers() {
  const size_t count = static_cast<size_t>(mRowNum) * static_cast<size_t>(mColNum);
  const size_t framed = static_cast<size_t>(mRowNum + 2) * static_cast<size_t>(mColNum + 2);
  if (mSearchNodes.size() == framed && mFramedCols == mColNum) return;
  mFramedCols = mColNum;
  mSearchNodes.assign(framed, SearchNode{});
  mStamps.assign(framed, uint8_t{0});
  mFloodStamps.assign(count, uint8_t{0});
  mFloodQueue.assign(count, OpenedNode{});
  mSearchStamp = 0;
  mOpenedNodes.assign(count, OpenedNode{});
  // Room for the pushes of Init's eight steps (see Search).
  const size_t pushes = 9 * count + 1;
  mOpenHeap.assign(pushes, 0);
  mBandEntries.assign(pushes, BandEntry{});
  mRegionMarks.clear();
}

// Every stamp older than any search's, the frame's above every search's.
void MapMsg::ClearStamps() {
  std::fill(mStamps.begin(), mStamps.end(), uint8_t{0});
  const size_t width = static_cast<size_t>(mColNum + 2), height = static_cast<size_t>(mRowNum + 2);
  std::fill_n(mStamps.begin(), width, kFrameStamp);
  std::fill_n(mStamps.end() - static_cast<std::ptrdiff_t>(width), width, kFrameStamp);
  for (size_t r = 1; r + 1 < height; ++r) {
    mStamps[r * width] = kFrameStamp;
    mStamps[r * width + width - 1] = kFrameStamp;
  }
}

}  // namespace game
