/*
 * Shows a long data list through a small ring of cells. InitComponent picks the axis, hooks the
 * scroll event and lets InitData size the content, have the source create the cells and bind them
 * to the first rows. Each scroll event then goes to VerticalDrag or HorizontalDrag, which take
 * cells from one end of the ring, place them past the other and have the source refill them. The
 * slots in itemStructs never change places; head_ and tail_ move round them, and data rows rise by
 * one from head to tail.
 */
#include "game/ui/ReuseScrollRectCtrl.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/core/Log.hpp"

namespace game {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr Vec2 kTopLeft{0, 1};

void Anchor(engine::Transform* t) {
  if (auto* rt = dynamic_cast<RectTransform*>(t)) {
    rt->SetAnchorMin(kTopLeft);
    rt->SetAnchorMax(kTopLeft);
  }
}
}  // namespace

bool ReuseScrollRectCtrl::IsVertical() const { return vertical_; }

float ReuseScrollRectCtrl::ViewWidth() const {
  auto* rt = scrollRect ? dynamic_cast<RectTransform*>(scrollRect->transform()) : nullptr;
  return rt ? rt->rect().width : 0;
}
float ReuseScrollRectCtrl::ViewHeight() const {
  auto* rt = scrollRect ? dynamic_cast<RectTransform*>(scrollRect->transform()) : nullptr;
  return rt ? rt->rect().height : 0;
}
float ReuseScrollRectCtrl::ContentHeight() const { return content ? content->rect().height : 0; }
float ReuseScrollRectCtrl::ContentWidth() const { return content ? content->rect().width : 0; }

// The source is kept as a plain pointer and called during scrolling, so it must not be null and
// must stay alive while the list is in use.
void ReuseScrollRectCtrl::InitComponent(IReuseScrollRect* source) {
  scrollRect = GetComponent<engine::ScrollRect>();
  content = scrollRect ? scrollRect->content : nullptr;
  // Equal flags mean both directions or neither; the list then stays without source and cells.
  if (!scrollRect || scrollRect->horizontal == scrollRect->vertical) {
    Log::Warning("该组件暂时只支持上下或者左右滑动");
    return;
  }
  vertical_ = scrollRect->vertical;
  // The listener checks that the list still lives: the scroll view may outlast it.
  engine::Ref<ReuseScrollRectCtrl> self(this);
  listeners_.push_back(scrollRect->onValueChanged.AddListener([self](Vec2 p) {
    if (auto* s = self.get()) s->OnScrollRectDrag(p);
  }));
  reuseScroll = source;
  InitData();
}

void ReuseScrollRectCtrl::InitData() {
  // The scroll position runs from 1 at the top to 0 at the bottom, and from 0 at the left to 1 at
  // the right, so this is the unscrolled state on either axis.
  scrollDragPos = IsVertical() ? 1.f : 0.f;
  // Has to run before the cells are created, as it works out needCreateItemCount.
  InitScrollSize();
  ClearUIItems();
  for (auto* t : reuseScroll->CreateUIItems(needCreateItemCount)) uiItems.emplace_back(t);
  InitItems();
}

void ReuseScrollRectCtrl::InitScrollSize() {
  if (!reuseScroll) return;
  itemSize = reuseScroll->GetItemSize();
  itemGap = reuseScroll->GetItemGap();
  allDataCount = reuseScroll->GetAllDataCount();
  bottom = reuseScroll->GetBottom();
  columns_ = std::max(1, reuseScroll->GetEachLineCount());
  const float W = ViewWidth(), H = ViewHeight();
  int needed = 0;
  if (!IsVertical()) {
    widthAndGap = itemSize.x + itemGap.x;
    if (content) content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, widthAndGap * static_cast<float>(allDataCount));
    // A view 500 wide with a pitch of 120 gives 5 cells rounded up, plus 2 spare: 7.
    if (widthAndGap > 0) needed = static_cast<int>(std::ceil(W / widthAndGap)) + 2;
  } else {
    heightAndGap = itemSize.y + itemGap.y;
    widthAndGap = itemSize.x + itemGap.x;
    // Rounds up so that a partly filled last row counts: 10 items in 3 columns make 4 rows.
    const int gridRows = (allDataCount + columns_ - 1) / columns_;
    if (content)
      content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                         static_cast<float>(gridRows) * heightAndGap + static_cast<float>(bottom));
    if (heightAndGap > 0) {
      lineCount = static_cast<int>(std::ceil(H / heightAndGap)) + 2;
      needed = lineCount * columns_;
    }
    startSpaceX = (itemGap.x + W - widthAndGap * static_cast<float>(columns_)) / 2;
  }
  // A pitch of zero or less would need endless cells.
  if ((IsVertical() ? heightAndGap : widthAndGap) <= 0) Log::Error("ReuseScrollRectCtrl: the cell pitch must be positive");
  // Never more cells than data rows. The inner max keeps the upper bound from falling below 0,
  // which std::clamp does not allow.
  needCreateItemCount = std::clamp(needed, 0, std::max(0, allDataCount));
}

void ReuseScrollRectCtrl::ClearUIItems() {
  for (auto& r : uiItems) {
    engine::Transform* t = r.get();
    if (!t) continue;
    if (OnDestroyAction) OnDestroyAction(t->gameObject());
    else engine::Destroy(t->gameObject());
  }
  uiItems.clear();
}

// Gives cell centres, with y falling down the list. With cells 100 high, a gap of 10 and 2
// columns, cell 5 lies in row 2, column 1, at y = -(50 + 220) = -270.
Vec3 ReuseScrollRectCtrl::InitialPosition(int i) const {
  if (IsVertical()) return {GridX(i % columns_), -(itemSize.y / 2 + heightAndGap * static_cast<float>(i / columns_)), 0};
  return {widthAndGap * static_cast<float>(i) + itemSize.x / 2, 0, 0};
}

// Must be called with i equal to the number of slots, because UpdateUIData finds the slot by that
// index. A null cell still takes a slot, which keeps itemStructs in step with uiItems.
void ReuseScrollRectCtrl::PlaceNew(int i, engine::Transform* t) {
  itemStructs.push_back({i, i, i % columns_, t});
  if (!t) return;
  Anchor(t);
  t->SetLocalPosition(InitialPosition(i));
  UpdateUIData(i, i);
}

void ReuseScrollRectCtrl::InitItems() {
  itemStructs.clear();
  itemStructs.reserve(uiItems.size());
  for (size_t i = 0; i < uiItems.size(); ++i) PlaceNew(static_cast<int>(i), uiItems[i].get());
  head_ = 0;
  tail_ = itemStructs.empty() ? 0 : itemStructs.size() - 1;
}

void ReuseScrollRectCtrl::UpdateUIData(int itemIndex, int dataIndex) {
  engine::Transform* t = itemStructs[static_cast<size_t>(itemIndex)].transform.get();
  // RefreshScroll may have hidden this cell when its row no longer existed.
  if (t) t->gameObject()->SetActive(true);
  if (reuseScroll) reuseScroll->UpdateItem(itemIndex, dataIndex);
}

void ReuseScrollRectCtrl::OnScrollRectDrag(Vec2 position) {
  if (itemStructs.empty()) return;
  if (IsVertical()) VerticalDrag(position);
  else HorizontalDrag(position);
}

namespace {
// A cell that has been destroyed counts as lying at 0.
float Y(const ReuseScrollRectCtrl::ItemStruct& s) {
  auto* t = s.transform.get();
  return t ? t->localPosition().y : 0;
}
float X(const ReuseScrollRectCtrl::ItemStruct& s) {
  auto* t = s.transform.get();
  return t ? t->localPosition().x : 0;
}
void Move(ReuseScrollRectCtrl::ItemStruct& s, Vec3 p) {
  if (auto* t = s.transform.get()) t->SetLocalPosition(p);
}
}  // namespace

void ReuseScrollRectCtrl::VerticalDrag(Vec2 position) {
  const int lc = columns_;
  const size_t n = itemStructs.size();
  const float H = ViewHeight();
  const float old = scrollDragPos;
  const float y = position.y;
  scrollDragPos = y;
  // How far the content is scrolled down: content 2000, view 500 and y = 0.8 give 0.2 * 1500 =
  // 300. The clamp ignores overscroll past either end.
  const float o = std::clamp(1 - y, 0.f, 1.f) * (ContentHeight() - H);
  // One event may jump many rows, so lines move until the end cell is close enough to the view or
  // the data runs out.
  for (;;) {
    if (old > y) {
      if (itemStructs[tail_].dataIndex >= allDataCount - 1) break;
      // The first line may leave once its centre is more than one pitch above the view's top. With
      // a pitch of 110, cells 100 high and o = 300, row 0 gives -50 + 300 = 250 and row 1 gives
      // 140, so both move; row 2 gives 30 and stays.
      if (!(Y(itemStructs[head_]) + o > heightAndGap)) break;
      // Read once before the inner loop, because tail_ passes to each moved cell while the whole
      // new line needs the same y.
      const float t = Y(itemStructs[tail_]);
      for (int i = 0; i < lc; ++i) {
        const int next = itemStructs[tail_].dataIndex + 1;
        // The last row may be partly filled; the cells not needed stay at the head.
        if (next >= allDataCount) break;
        ItemStruct& h = itemStructs[head_];
        h.dataIndex = next;
        h.rankIndex = i;
        Move(h, {GridX(i), t - heightAndGap, 0});
        tail_ = head_;
        head_ = (head_ + 1) % n;
        UpdateUIData(h.itemIndex, h.dataIndex);
      }
    } else {
      if (itemStructs[head_].dataIndex <= 0) break;
      // With 7 lines and a pitch of 110 the last cell moves up once its centre is more than 660
      // below the view's top.
      if (!(Y(itemStructs[tail_]) + o < heightAndGap * static_cast<float>(1 - lineCount))) break;
      int r = itemStructs[head_].rankIndex;
      float y0 = Y(itemStructs[head_]);
      // Rank 0 means the head's row is complete, so a full line goes in above it. A higher rank,
      // left by a partly filled last row, means that row's earlier columns are filled first, at
      // the same y.
      if (r <= 0) {
        y0 += heightAndGap;
        r = lc;
      }
      for (int i = 0; i < r; ++i) {
        const int prev = itemStructs[head_].dataIndex - 1;
        if (prev < 0) break;
        ItemStruct& t = itemStructs[tail_];
        t.dataIndex = prev;
        // Rows are added in falling order, so columns fill from right to left: with r = 3 the
        // ranks are 2, 1, 0.
        t.rankIndex = r - 1 - i;
        Move(t, {GridX(t.rankIndex), y0, 0});
        head_ = tail_;
        // Adding n first keeps the unsigned index from wrapping below zero when tail_ is 0.
        tail_ = (tail_ + n - 1) % n;
        UpdateUIData(t.itemIndex, t.dataIndex);
      }
    }
  }
}

// The single-row counterpart of VerticalDrag: cells move one at a time, and a growing x means
// forward.
void ReuseScrollRectCtrl::HorizontalDrag(Vec2 position) {
  const size_t n = itemStructs.size();
  const float W = ViewWidth();
  const float old = scrollDragPos;
  const float x = position.x;
  scrollDragPos = x;
  const float o = std::clamp(x, 0.f, 1.f) * (ContentWidth() - W);
  for (;;) {
    if (old < x) {
      if (itemStructs[tail_].dataIndex >= allDataCount - 1) break;
      if (!(o - X(itemStructs[head_]) > widthAndGap)) break;
      ItemStruct& h = itemStructs[head_];
      const ItemStruct& t = itemStructs[tail_];
      h.dataIndex = t.dataIndex + 1;
      // Placed relative to the old tail, whose y it also takes over.
      Move(h, {X(t) + widthAndGap, t.transform ? t.transform->localPosition().y : 0, 0});
      tail_ = head_;
      head_ = (head_ + 1) % n;
      UpdateUIData(h.itemIndex, h.dataIndex);
    } else {
      if (itemStructs[head_].dataIndex <= 0) break;
      // With 7 cells and a pitch of 120 the last cell moves to the front once its centre is more
      // than 720 right of the view's left edge.
      if (!(X(itemStructs[tail_]) - o > widthAndGap * static_cast<float>(n - 1))) break;
      ItemStruct& t = itemStructs[tail_];
      const ItemStruct& h = itemStructs[head_];
      t.dataIndex = h.dataIndex - 1;
      Move(t, {X(h) - widthAndGap, h.transform ? h.transform->localPosition().y : 0, 0});
      head_ = tail_;
      tail_ = (tail_ + n - 1) % n;
      UpdateUIData(t.itemIndex, t.dataIndex);
    }
  }
}

// Rereads sizes and counts, then rebinds only cells showing row dataIndex or later. If the count
// falls from 8 to 6, a call with 5 refills row 5 and hides the cells of rows 6 and 7. Surplus
// cells are kept.
void ReuseScrollRectCtrl::RefreshScroll(int dataIndex) {
  if (!reuseScroll) return;
  InitScrollSize();
  if (needCreateItemCount > static_cast<int>(uiItems.size())) {
    const bool hadNone = itemStructs.empty();
    const int have = static_cast<int>(uiItems.size());
    for (auto* t : reuseScroll->CreateUIItems(needCreateItemCount - have)) uiItems.emplace_back(t);
    // New cells take the places they would have on an unscrolled list.
    for (int i = have; i < static_cast<int>(uiItems.size()); ++i) PlaceNew(i, uiItems[static_cast<size_t>(i)].get());
    if (hadNone) head_ = 0;
    if (!itemStructs.empty()) tail_ = itemStructs.size() - 1;
  }
  for (auto& s : itemStructs) {
    if (s.dataIndex < dataIndex) continue;
    if (s.dataIndex < allDataCount) UpdateUIData(s.itemIndex, s.dataIndex);
    else if (auto* t = s.transform.get()) t->gameObject()->SetActive(false);
  }
}

void ReuseScrollRectCtrl::ScrollToView(float py) {
  if (!scrollRect || !IsVertical()) return;
  StartCoroutine(DelayScrollToView(py));
}

engine::Routine ReuseScrollRectCtrl::DelayScrollToView(float py) {
  co_await engine::WaitForFixedUpdate{};
  // The content may have been destroyed during the wait.
  if (!content) co_return;
  const float h = ContentHeight();
  content->SetAnchoredPosition({0, h - py});
  // Rebinds the cells directly instead of relying on a scroll event. A vertical list ignores the x
  // value, and an empty content counts as being at the top.
  OnScrollRectDrag({1, h > 0 ? py / h : 1.f});
}

void ReuseScrollRectCtrl::OnDestroy() {
  // The scroll view may already be gone, and its listeners with it.
  if (auto* s = scrollRect.get())
    for (int id : listeners_) s->onValueChanged.RemoveListener(id);
  listeners_.clear();
  ClearUIItems();
}

}  // namespace game
