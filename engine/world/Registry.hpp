// A list of live components that a per-frame runner walks. Removal during a walk only
// blanks the slot; the list is compacted after the walk (never erase mid-walk).
#pragma once
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class Registry {
 public:
  void Add(T* item) { items_.push_back(item); }
  void Remove(T* item) {
    for (auto& p : items_)
      if (p == item) { p = nullptr; dirty_ = true; return; }
  }
  // Items added during the walk wait for the next walk.
  template <class F>
  void ForEach(F&& f) {
    ++walking_;
    size_t n = items_.size();
    for (size_t i = 0; i < n; ++i)
      if (T* p = items_[i]) f(p);
    --walking_;
    Compact();
  }
  std::vector<T*> Snapshot() const {
    std::vector<T*> out;
    out.reserve(items_.size());
    for (T* p : items_) if (p) out.push_back(p);
    return out;
  }
  size_t size() const { return items_.size(); }

 private:
  void Compact() {
    if (!dirty_ || walking_) return;
    size_t w = 0;
    for (T* p : items_) if (p) items_[w++] = p;
    items_.resize(w);
    dirty_ = false;
  }
  std::vector<T*> items_;
  int walking_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
