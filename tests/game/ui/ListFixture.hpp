// A scroll view with a recycled list and a data source that records what each cell shows.
// Shared by the list tests, the list screenshot and the scrolling benchmark.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/ui/ReuseScrollRectCtrl.hpp"

namespace uitest {

struct ListSource : engine::Component, game::IReuseScrollRect {
  ListSource() { receivesFrameCalls_ = false; }
  engine::Vec2 size{90, 90}, gap{10, 10};
  int rows = 0, columns = 1, bottomSpace = 0;
  engine::RectTransform* content = nullptr;
  std::vector<engine::Transform*> cells;
  std::vector<int> shown;  // data row per cell index
  int updates = 0, created = 0;
  // Called after a cell is bound (the screenshot labels cells here).
  std::function<void(int itemIndex, int dataIndex)> onBind;

  engine::Vec2 GetItemSize() override { return size; }
  engine::Vec2 GetItemGap() override { return gap; }
  int GetAllDataCount() override { return rows; }
  int GetEachLineCount() override { return columns; }
  int GetBottom() override { return bottomSpace; }
  std::vector<engine::Transform*> CreateUIItems(int count) override {
    std::vector<engine::Transform*> out;
    for (int i = 0; i < count; ++i) {
      auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Cell" + std::to_string(created++), content);
      auto* rt = static_cast<engine::RectTransform*>(go->transform());
      rt->SetSizeDelta(size);
      out.push_back(rt);
      cells.push_back(rt);
      shown.push_back(-1);
    }
    return out;
  }
  void UpdateItem(int itemIndex, int dataIndex) override {
    ++updates;
    shown[static_cast<size_t>(itemIndex)] = dataIndex;
    if (onBind) onBind(itemIndex, dataIndex);
  }
};

struct ListView {
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  game::ReuseScrollRectCtrl* list = nullptr;
  ListSource* source = nullptr;
};

// A view of width x height under `parent`, scrolling one way, its content pinned to the top-left.
inline ListView MakeListView(engine::Transform* parent, float width, float height, bool vertical) {
  ListView v;
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Scroll", parent);
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  rt->SetSizeDelta({width, height});
  auto* contentGo = engine::GameObject::CreateWith<engine::RectTransform>("Content", rt);
  v.content = static_cast<engine::RectTransform*>(contentGo->transform());
  v.content->SetAnchorMin({0, 1});
  v.content->SetAnchorMax({0, 1});
  v.content->SetPivot({0, 1});
  v.content->SetSizeDelta({width, height});
  v.content->SetAnchoredPosition({0, 0});
  v.scroll = go->AddComponent<engine::ScrollRect>();
  v.scroll->content = v.content;
  v.scroll->vertical = vertical;
  v.scroll->horizontal = !vertical;
  v.scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  v.scroll->inertia = false;
  v.list = go->AddComponent<game::ReuseScrollRectCtrl>();
  v.source = go->AddComponent<ListSource>();
  v.source->content = v.content;
  return v;
}

}  // namespace uitest
