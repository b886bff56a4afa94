// Row field types that point into their table's storage instead of owning their bytes: a table
// load makes one buffer for the text and a few pooled blocks for the lists, never one allocation
// per cell. The storage lives as long as the table's rows.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game::table {

// A text cell: a view of bytes followed by a '\0' (so c_str() holds), read like a const string.
// Converts to std::string and std::string_view where either is expected.
class Text {
 public:
  static constexpr size_t npos = std::string_view::npos;

  constexpr Text() noexcept : mData(""), mSize(0) {}
  template <size_t N>
  constexpr Text(const char (&literal)[N]) noexcept : mData(literal), mSize(N - 1) {}
  // The bytes at data must end with a '\0' at data[size] and outlive the text.
  static constexpr Text Terminated(const char* data, size_t size) noexcept { return Text(data, size); }

  operator std::string_view() const noexcept { return {mData, mSize}; }
  operator std::string() const { return std::string(mData, mSize); }
  std::string_view view() const noexcept { return {mData, mSize}; }
  std::string str() const { return std::string(mData, mSize); }

  const char* c_str() const noexcept { return mData; }
  const char* data() const noexcept { return mData; }
  size_t size() const noexcept { return mSize; }
  size_t length() const noexcept { return mSize; }
  bool empty() const noexcept { return mSize == 0; }
  const char* begin() const noexcept { return mData; }
  const char* end() const noexcept { return mData + mSize; }
  char operator[](size_t i) const noexcept { return mData[i]; }
  char front() const noexcept { return mData[0]; }
  char back() const noexcept { return mData[mSize - 1]; }

  template <class... A>
  size_t find(A&&... a) const noexcept {
    return view().find(std::forward<A>(a)...);
  }
  template <class... A>
  size_t rfind(A&&... a) const noexcept {
    return view().rfind(std::forward<A>(a)...);
  }
  template <class... A>
  size_t find_first_of(A&&... a) const noexcept {
    return view().find_first_of(std::forward<A>(a)...);
  }
  template <class... A>
  size_t find_last_of(A&&... a) const noexcept {
    return view().find_last_of(std::forward<A>(a)...);
  }
  template <class... A>
  int compare(A&&... a) const noexcept {
    return view().compare(std::forward<A>(a)...);
  }
  bool starts_with(std::string_view s) const noexcept { return view().starts_with(s); }
  bool ends_with(std::string_view s) const noexcept { return view().ends_with(s); }
  // As std::string's: a copy (callers keep it as a string).
  std::string substr(size_t pos = 0, size_t n = npos) const {
    if (pos > mSize) throw std::out_of_range("Text::substr");
    return std::string(view().substr(pos, n));
  }

  friend bool operator==(const Text& a, const Text& b) noexcept { return a.view() == b.view(); }
  friend auto operator<=>(const Text& a, const Text& b) noexcept { return a.view() <=> b.view(); }
  template <class T>
    requires(std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, Text>)
  friend bool operator==(const Text& a, const T& b) noexcept {
    return a.view() == std::string_view(b);
  }
  template <class T>
    requires(std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, Text>)
  friend auto operator<=>(const Text& a, const T& b) noexcept {
    return a.view() <=> std::string_view(b);
  }

  friend std::string operator+(const Text& a, const Text& b) {
    std::string s;
    s.reserve(a.size() + b.size());
    return s.append(a.view()).append(b.view());
  }
  template <class T>
    requires(std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, Text>)
  friend std::string operator+(const Text& a, const T& b) {
    std::string_view bv(b);
    std::string s;
    s.reserve(a.size() + bv.size());
    return s.append(a.view()).append(bv);
  }
  template <class T>
    requires(std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, Text>)
  friend std::string operator+(const T& a, const Text& b) {
    std::string_view av(a);
    std::string s;
    s.reserve(av.size() + b.size());
    return s.append(av).append(b.view());
  }
  friend std::string operator+(std::string&& a, const Text& b) { return std::move(a.append(b.view())); }
  friend std::string operator+(const Text& a, char b) { return a.str() + b; }
  friend std::ostream& operator<<(std::ostream& os, const Text& t) { return os << t.view(); }

 private:
  constexpr Text(const char* data, size_t size) noexcept : mData(data), mSize(size) {}
  const char* mData;
  size_t mSize;
};

// A list cell: a run of values in its table's pool, read like a const vector; converts to the
// matching std::vector (of std::string for texts) where one is expected.
template <class T>
class Span {
 public:
  using value_type = T;
  using iterator = const T*;
  using const_iterator = const T*;
  using size_type = size_t;
  using Vector = std::vector<std::conditional_t<std::is_same_v<T, Text>, std::string, T>>;

  constexpr Span() noexcept = default;
  constexpr Span(const T* data, size_t size) noexcept : mData(data), mSize(size) {}

  operator Vector() const { return Vector(begin(), end()); }
  Vector ToVector() const { return Vector(begin(), end()); }

  const T* data() const noexcept { return mData; }
  size_t size() const noexcept { return mSize; }
  bool empty() const noexcept { return mSize == 0; }
  const T* begin() const noexcept { return mData; }
  const T* end() const noexcept { return mData + mSize; }
  const T& operator[](size_t i) const noexcept { return mData[i]; }
  const T& at(size_t i) const {
    if (i >= mSize) throw std::out_of_range("Span::at");
    return mData[i];
  }
  const T& front() const noexcept { return mData[0]; }
  const T& back() const noexcept { return mData[mSize - 1]; }

  friend bool operator==(const Span& a, const Span& b) { return Equal(a, b); }
  template <class V>
  friend bool operator==(const Span& a, const std::vector<V>& b) {
    return Equal(a, b);
  }

 private:
  template <class C>
  static bool Equal(const Span& a, const C& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!(a[i] == b[i])) return false;
    return true;
  }
  const T* mData = nullptr;
  size_t mSize = 0;
};

// What a table's rows point into: the table text (cells are cut into it in place) and pooled
// blocks for list values, of every type in one run of blocks. Never moved once rows point into it.
class Store {
 public:
  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store() {
    while (mBlocks) {
      Block* next = mBlocks->next;
      ::operator delete(mBlocks);
      mBlocks = next;
    }
  }

  std::string text;

  // Room for n values that stays put for the store's life.
  template <class T>
  [[gnu::always_inline]] T* Take(size_t n) {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static_assert(alignof(T) <= alignof(Block));
    const size_t bytes = n * sizeof(T);
    uintptr_t at = (mNext + alignof(T) - 1) & ~(uintptr_t{alignof(T)} - 1);
    if (at > mEnd || mEnd - at < bytes) [[unlikely]]
      at = Refill(bytes);
    mNext = at + bytes;
    return reinterpret_cast<T*>(at);
  }
  // A copy of the text kept as long as the store (rows made in code, not loaded).
  Text Keep(std::string_view s) {
    const std::string& kept = mKept.emplace_front(s);
    return Text::Terminated(kept.c_str(), kept.size());
  }
  template <class T>
  Span<T> KeepList(const std::vector<T>& values) {
    T* out = Take<T>(values.size());
    std::copy(values.begin(), values.end(), out);
    return {out, values.size()};
  }

 private:
  // A block's values follow its link; raw room: values are written before they are read, so no
  // block is filled first.
  struct alignas(8) Block {
    Block* next;
  };
  // A new block of at least bytes (the rest of the old one stays unused); returns its first byte.
  [[gnu::noinline]] uintptr_t Refill(size_t bytes) {
    const size_t size = std::max(bytes, mNextBlock);
    void* raw = ::operator new(sizeof(Block) + size);
    mBlocks = new (raw) Block{mBlocks};
    const uintptr_t first = reinterpret_cast<uintptr_t>(raw) + sizeof(Block);
    mEnd = first + size;
    mNextBlock = std::min<size_t>(mNextBlock * 2, size_t{1} << 18);
    return first;
  }
  Block* mBlocks = nullptr;  // the newest block, linked to the older ones
  uintptr_t mNext = 0, mEnd = 0;
  size_t mNextBlock = 4096;
  // A list, not a deque: an empty one allocates nothing, and loaded tables keep nothing here.
  std::forward_list<std::string> mKept;
};

}  // namespace game::table
