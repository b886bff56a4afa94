// The recycled scroll list: a vertical grid (or a horizontal row) that makes only as many cells
// as fit the view plus two spare lines, and on every scroll event moves the cells that left the
// view to the other end and rebinds them to the next data rows. The screen that owns the list
// is its data source (IReuseScrollRect): it creates the cells and fills a cell for a data row.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/routine/Routine.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace game {

class IReuseScrollRect {
 public:
  virtual ~IReuseScrollRect() = default;
  virtual engine::Vec2 GetItemSize() = 0;
  // Added to the size to get the pitch; may be negative (cells overlap).
  virtual engine::Vec2 GetItemGap() = 0;
  virtual int GetAllDataCount() = 0;
  // Makes `count` new cells under the scroll view's content, in order.
  virtual std::vector<engine::Transform*> CreateUIItems(int count) = 0;
  virtual void UpdateItem(int itemIndex, int dataIndex) = 0;
  // Columns per row of a vertical list; at least 1.
  virtual int GetEachLineCount() = 0;
  // Extra content height below the last row of a vertical list.
  virtual int GetBottom() = 0;
  // Some screens answer a top space as well; the list does not use it.
  virtual int GetTopSpace() { return 0; }
};

class ReuseScrollRectCtrl : public CustomBehaviour {
 public:
  struct ItemStruct {
    int itemIndex = 0;
    int dataIndex = 0;
    int rankIndex = 0;
    engine::Ref<engine::Transform> transform;
  };

  IReuseScrollRect* reuseScroll = nullptr;
  engine::Vec2 itemSize;
  engine::Vec2 itemGap;
  float heightAndGap = 0;
  float widthAndGap = 0;
  int allDataCount = 0;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> content;
  std::vector<engine::Ref<engine::Transform>> uiItems;
  std::vector<ItemStruct> itemStructs;
  float scrollDragPos = 1;
  int lineCount = 0;
  float startSpaceX = 0;
  int needCreateItemCount = 0;
  int bottom = 0;
  // When set, takes each discarded cell instead of it being destroyed.
  std::function<void(engine::GameObject*)> OnDestroyAction;

  // The slots showing the lowest and the highest data row; null while there are no cells.
  const ItemStruct* headItem() const { return itemStructs.empty() ? nullptr : &itemStructs[head_]; }
  const ItemStruct* tailItem() const { return itemStructs.empty() ? nullptr : &itemStructs[tail_]; }

  void InitComponent(IReuseScrollRect* source);
  void RefreshScroll(int dataIndex);
  // Vertical lists: brings the content point `py` units above its bottom edge to the top of
  // the view, at the next fixed step.
  void ScrollToView(float py);
  void OnScrollRectDrag(engine::Vec2 position);

  void OnDestroy() override;

 private:
  bool IsVertical() const;
  void InitData();
  void InitScrollSize();
  void ClearUIItems();
  void InitItems();
  void VerticalDrag(engine::Vec2 position);
  void HorizontalDrag(engine::Vec2 position);
  void UpdateUIData(int itemIndex, int dataIndex);
  engine::Routine DelayScrollToView(float py);

  void PlaceNew(int index, engine::Transform* t);
  engine::Vec3 InitialPosition(int index) const;
  float GridX(int column) const { return startSpaceX + widthAndGap * static_cast<float>(column) + widthAndGap / 2; }
  float ViewWidth() const;
  float ViewHeight() const;
  float ContentHeight() const;
  float ContentWidth() const;

  size_t head_ = 0, tail_ = 0;
  int columns_ = 1;  // the data source's columns per row, read with the sizes
  bool vertical_ = true;
  std::vector<int> listeners_;
};

}  // namespace game
