// Scrolling a recycled list: a 1,000-row list in a phone-sized view, scrolled to the end and
// back by 10,000 value-changed events (a few pixels each, as a finger drag delivers them, plus
// the occasional fling). Reports the time per event and the heap allocations per event; aim
// under 2 us and none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/backend/headless/Headless.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/ui/ReuseScrollRectCtrl.hpp"

#include "bench/CountingNew.hpp"

namespace {

using namespace engine;

struct Source : Component, game::IReuseScrollRect {
  Source() { receivesFrameCalls_ = false; }
  RectTransform* content = nullptr;
  std::vector<int> shown;
  Vec2 GetItemSize() override { return {300, 180}; }
  Vec2 GetItemGap() override { return {-15, 0}; }
  int GetAllDataCount() override { return 1000; }
  int GetEachLineCount() override { return 3; }
  int GetBottom() override { return 150; }
  std::vector<Transform*> CreateUIItems(int count) override {
    std::vector<Transform*> out;
    for (int i = 0; i < count; ++i) {
      // A cell with an icon and a label below it, as the owned-mantis grid has.
      auto* cell = GameObject::CreateWith<RectTransform>("Cell", content);
      static_cast<RectTransform*>(cell->transform())->SetSizeDelta({300, 180});
      GameObject::CreateWith<RectTransform>("Icon", cell->transform());
      GameObject::CreateWith<RectTransform>("Name", cell->transform());
      out.push_back(cell->transform());
      shown.push_back(-1);
    }
    return out;
  }
  void UpdateItem(int itemIndex, int dataIndex) override { shown[static_cast<size_t>(itemIndex)] = dataIndex; }
};

void BM_ScrollRecycledList(benchmark::State& state) {
  HeadlessBackend backend;
  auto* canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>();
  auto* view = GameObject::CreateWith<RectTransform>("Scroll", canvas->transform());
  static_cast<RectTransform*>(view->transform())->SetSizeDelta({960, 1400});
  auto* contentGo = GameObject::CreateWith<RectTransform>("Content", view->transform());
  auto* content = static_cast<RectTransform*>(contentGo->transform());
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({0, 1});
  content->SetPivot({0, 1});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  auto* list = view->AddComponent<game::ReuseScrollRectCtrl>();
  auto* source = view->AddComponent<Source>();
  source->content = content;
  list->InitComponent(source);

  // 10,000 positions: down to the end and back in small steps, with a fling every 500 events.
  constexpr int kEvents = 10'000;
  std::vector<float> path(kEvents);
  for (int i = 0; i < kEvents; ++i) {
    float t = static_cast<float>(i % 5000) / 5000.f;
    float y = i < 5000 ? 1 - t : t;
    if (i % 500 == 250) y = i < 5000 ? y - 0.05f : y + 0.05f;
    path[static_cast<size_t>(i)] = y < 0 ? 0 : (y > 1 ? 1 : y);
  }
  long allocations = 0;
  for (auto _ : state) {
    long before = bench::Allocations();
    for (float y : path) list->OnScrollRectDrag({0, y});
    allocations += bench::Allocations() - before;
    benchmark::DoNotOptimize(source->shown.data());
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
  state.counters["time_per_event"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kEvents), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_event"] = static_cast<double>(allocations) / static_cast<double>(state.iterations() * kEvents);
  state.counters["cells"] = static_cast<double>(list->uiItems.size());
}
BENCHMARK(BM_ScrollRecycledList)->Unit(benchmark::kMillisecond);

}  // namespace
