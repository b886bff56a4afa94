// The battle's walking grid: 80 by 80 nodes over the field, re-marked every step, with the A* road search.
#pragma once
#include <cstddef>
#include <cstdint>
#include <stack>
#include <vector>

#include "engine/core/Math.hpp"

namespace game {

enum class MapSign : int32_t { FREE = 0, OPEN = 1, CLOSE = 2, BAN = 3 };

struct Mapnode {
  engine::Vec2 _pos;
  float _startcost = 0;
  float _cost = 0;
  MapSign _mapsign = MapSign::FREE;
  const Mapnode* _fathernode = nullptr;
};

// Rows by columns of nodes in one block, indexed [row][column]; empty until sized.
class MapNodeArray {
 public:
  MapNodeArray() = default;
  MapNodeArray(int32_t rows, int32_t cols)
      : mRows(rows), mCols(cols), mNodes(static_cast<size_t>(rows) * static_cast<size_t>(cols)) {}
  Mapnode* operator[](int32_t row) { return mNodes.data() + static_cast<size_t>(row) * static_cast<size_t>(mCols); }
  const Mapnode* operator[](int32_t row) const {
    return mNodes.data() + static_cast<size_t>(row) * static_cast<size_t>(mCols);
  }
  int32_t Rows() const { return mRows; }
  int32_t Cols() const { return mCols; }
  bool empty() const { return mNodes.empty(); }
  std::vector<Mapnode>& Nodes() { return mNodes; }
  const std::vector<Mapnode>& Nodes() const { return mNodes; }

 private:
  int32_t mRows = 0;
  int32_t mCols = 0;
  std::vector<Mapnode> mNodes;
};

// A found road: top() is the first step, the goal is popped last, the start is not on it. Its nodes are copies
// taken from the search, so they carry no father link (the search's own nodes are reused by the next search).
class MapRoad : public std::stack<Mapnode, std::vector<Mapnode>> {
 public:
  // Empties the road but keeps its storage, so a road kept by its walker stops allocating.
  void clear() { c.clear(); }
  void reserve(size_t n) { c.reserve(n); }
};

class MapMsg {
 public:
  int32_t mRowNum = 80;
  int32_t mColNum = 80;
  float mRectLength = 0.5f;
  engine::Vec2 mCenterPoint{0, 0};
  std::vector<engine::Vec2> mScanList;
  MapNodeArray mMapNodeList;

  // Fresh nodes (all FREE) and the eight scan directions; also sizes the search's working buffers.
  void Init();
  void ResetMapNode();
  // Frees only the nodes marked through ChangeMapNodeSign since the last reset: a battle marks a
  // few cells a frame on a grid of thousands. Nodes written directly stay as they are.
  void ResetMarkedNodes();
  // Truncates both coordinates; a node outside the grid (the units' (-1, -1) for "none") is ignored.
  void ChangeMapNodeSign(engine::Vec2 pos, MapSign sign);
  engine::Vec2 GetMapNodePosByWorldPos(engine::Vec2 wPos) const;
  engine::Vec2 GetWorldPosByMapNodePos(engine::Vec2 nPos) const;
  engine::Vec2 GetOffsetPos(float change) const;

  // A* over node coordinates; an empty road when start equals goal, either is off the grid, or no road exists.
  MapRoad FindRoad(engine::Vec2 startsite, engine::Vec2 endsite);
  // The same search into a road the caller keeps: nothing is allocated once the road has grown to size.
  void FindRoad(engine::Vec2 startsite, engine::Vec2 endsite, MapRoad& road);

 private:
  // A node the current search has touched: open when its stamp is the search's open stamp, closed when it is
  // the closed stamp (one above), a wall met when it is two above; openSeq is its opening number. A node with
  // an older stamp still has its grid mark, read when the search first reaches it.
  struct SearchNode {
    float startcost = 0;
    float cost = 0;
    int32_t father = -1;
    uint32_t openSeq = 0;
  };
  struct ScanStep {
    int32_t dx;
    int32_t dy;
    int32_t offset;  // dx rows and dy columns as an index step
    float length;
  };
  // A node with its row and column, so that no step divides its index.
  struct OpenedNode {
    int32_t node = -1;
    int32_t x = 0;
    int32_t y = 0;
  };

  int32_t Search(int32_t start, int32_t goal);
  static constexpr int32_t kBattleCols = 80;
  // kEight: the scan list is Init's eight; kCols: the row length when above 0; kBanded: the open entries may
  // wait in bands above the heap (see SearchWith). Without them, kTooDeep once the heap is deep.
  template <bool kEight, int32_t kCols, bool kBanded>
  int32_t SearchWith(int32_t start, int32_t goal);
  static constexpr int32_t kTooDeep = -4;
  static constexpr size_t kDeepHeap = 128;  // entries
  static constexpr uint32_t kDeepAfter = 1024;  // nodes opened
  void TakeRegions();
  bool RegionsJoin(int32_t start, int32_t goal) const;
  void PrepareBuffers();
  void ClearStamps();
  void NoteMarkChange(int32_t index, MapSign from, MapSign to);
  void CountRegionsOffAllFree();

  std::vector<SearchNode> mSearchNodes;
  // Indices marked through ChangeMapNodeSign since the last reset (repeats allowed).
  std::vector<int32_t> mMarkedNodes;
  std::vector<uint8_t> mStamps;
  static constexpr uint8_t kFrameStamp = 255;  // above the walls' stamp of every search
  int32_t mFramedCols = 0;  // the columns the framed arrays were laid out for
  std::vector<uint8_t> mFloodStamps;  // flooded from the goal when equal to the search's open stamp
  std::vector<OpenedNode> mFloodQueue;
  static constexpr size_t kFloodLimit = 256;
  static constexpr size_t kPicksBeforeRegions = 2048;
  // The search's open entries (see Search), sized for the most a search can push.
  std::vector<uint64_t> mOpenHeap;
  static constexpr size_t kBandCount = 64;  // one bit each in a mask of the bands that hold entries
  struct BandEntry {
    uint64_t key = 0;
    int32_t next = -1;  // the band's next entry, -1 at its end
  };
  std::vector<BandEntry> mBandEntries;
  bool mWideFront = false;  // the last banded search on the battle's grid had a wide front
  std::vector<OpenedNode> mOpenedNodes;  // node by opening number
  std::vector<ScanStep> mScanSteps;
  std::vector<float> mRoots;  // the root of each whole number up to the grid's longest squared distance
  // The FREE nodes' regions by Init's eight steps (-1 off them), and the marks they were taken from
  // (1 where not FREE); empty until a long search first asks.
  std::vector<uint8_t> mRegionMarks;
  std::vector<int32_t> mRegions;
  std::vector<int32_t> mRegionQueue;
  // How many nodes the marking calls have left differing from the regions' marks, FREE or not, since the
  // regions were last checked against the grid.
  int64_t mRegionsOff = 0;
  uint8_t mSearchStamp = 0;
};

}  // namespace game
