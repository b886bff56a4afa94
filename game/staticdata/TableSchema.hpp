// How a table is declared: one line per column (type, name) builds the row record's field and the
// column list that both checks the header and fills the field. Keyed tables keep file order beside
// a key index; list tables keep every row.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/staticdata/CSVReader.hpp"
#include "game/staticdata/StaticDataError.hpp"
#include "game/staticdata/TableCell.hpp"

namespace game {

// Reads the named table's text through StaticDataInterface (folder and fall-back as LoadCSV);
// throws StaticDataError when the text is missing or empty.
std::string LoadTableText(const std::string& csvName);

namespace table {

enum class CellKind { String, Int, Float, Long, Bool, StringList, IntList, LongList, FloatList };

template <class T>
constexpr CellKind KindOf() {
  if constexpr (std::is_same_v<T, std::string>) return CellKind::String;
  else if constexpr (std::is_same_v<T, int>) return CellKind::Int;
  else if constexpr (std::is_same_v<T, float>) return CellKind::Float;
  else if constexpr (std::is_same_v<T, int64_t>) return CellKind::Long;
  else if constexpr (std::is_same_v<T, bool>) return CellKind::Bool;
  else if constexpr (std::is_same_v<T, StringList>) return CellKind::StringList;
  else if constexpr (std::is_same_v<T, IntList>) return CellKind::IntList;
  else if constexpr (std::is_same_v<T, LongList>) return CellKind::LongList;
  else {
    static_assert(std::is_same_v<T, FloatList>, "no cell rule for this field type");
    return CellKind::FloatList;
  }
}

template <class Row>
struct Column {
  const char* name;
  void (*read)(Row&, std::string_view);
  CellKind kind;
};

template <class Row>
struct RowSchema {
  const char* rowName;
  std::vector<Column<Row>> columns;
};

template <class M>
struct MemberTraits;
template <class R, class T>
struct MemberTraits<T R::*> {
  using Row = R;
  using Type = T;
};

template <auto Member>
void ReadMember(typename MemberTraits<decltype(Member)>::Row& row, std::string_view cell) {
  ReadCell(cell, row.*Member);
}

template <class T>
std::string KeyText(const T& key) {
  if constexpr (std::is_same_v<T, std::string>)
    return key;
  else
    return std::to_string(key);
}

template <class Row>
struct BuiltRows {
  std::vector<Row> rows;
  std::vector<int> lines;  // 1-based editor line of each row
};

// Builds the kept rows of a table text in file order, each field from its column, straight from
// the text (no intermediate row maps). Throws StaticDataError naming table, line and column for
// a missing or empty text, a missing header, a column the row needs but the header lacks, two
// columns of one name, or a malformed cell.
template <class Row>
BuiltRows<Row> BuildRows(std::string_view text, const std::string& table) {
  const auto& columns = Row::Schema().columns;
  BuiltRows<Row> built;
  CSVReader header;
  std::vector<int> index(columns.size());
  std::vector<std::string_view> cells;
  const size_t lineEnds = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  built.rows.reserve(lineEnds);
  built.lines.reserve(lineEnds);
  int lines = 0;
  try {
    lines = CSVReader::ScanLines(
        text,
        [&](std::string_view line, int fileLine) {
          header.ParseColumnName(line, fileLine);
          for (size_t c = 0; c < columns.size(); ++c) {
            index[c] = header.ColumnIndex(columns[c].name);
            if (index[c] < 0) throw StaticDataError(table, fileLine, columns[c].name, "the column-name line lacks this column");
          }
        },
        [&](std::string_view line, int fileLine) {
          if (!CSVReader::SplitRow(line, header.mCloumn, cells)) return;
          Row& row = built.rows.emplace_back();
          built.lines.push_back(fileLine);
          size_t c = 0;
          try {
            Row::ReadCells(row, cells.data(), index.data(), c);
          } catch (const CellError& e) {
            throw StaticDataError(table, fileLine, columns[c].name, e.what());
          }
        });
  } catch (const StaticDataError& e) {
    if (!e.table().empty()) throw;
    throw e.InTable(table);
  }
  if (lines == 0) throw StaticDataError(table, 0, "", "the table text is missing or empty");
  return built;
}

template <class Row, auto Member>
const char* ColumnName() {
  for (const auto& c : Row::Schema().columns)
    if (c.read == &ReadMember<Member>) return c.name;
  return "";
}

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Open-addressing index over a key list: one slot array, no node per key (a table load builds
// tens of thousands of these entries).
template <class Key>
class KeyIndex {
  static constexpr bool kText = std::is_same_v<Key, std::string>;

 public:
  template <class K>
  static size_t Hash(const K& key) {
    if constexpr (kText) {
      return std::hash<std::string_view>{}(std::string_view(key));
    } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
      const Key k = key;
      // Ids are often regular (steps of 100): mix before masking.
      uint64_t x = static_cast<uint64_t>(static_cast<std::conditional_t<std::is_enum_v<Key>, int64_t, Key>>(k));
      x *= 0x9E3779B97F4A7C15ull;
      return static_cast<size_t>(x ^ (x >> 29));
    } else {
      return std::hash<Key>{}(key);
    }
  }

  // Position of the key in keys, or npos.
  template <class K>
  size_t Find(const std::vector<Key>& keys, const K& key) const {
    if (mSlots.empty()) return npos;
    if constexpr (kText) {
      const std::string_view k(key);
      return Probe(keys, k, Hash(k));
    } else {
      const Key k = key;
      return Probe(keys, k, Hash(k));
    }
  }
  // Indexes keys[position]; false, changing nothing, when an equal key is already indexed.
  bool Insert(const std::vector<Key>& keys, size_t position) {
    if ((mCount + 1) * 2 > mSlots.size()) Rehash(keys, std::max<size_t>(16, mSlots.size() * 2));
    const size_t mask = mSlots.size() - 1;
    for (size_t i = Hash(keys[position]) & mask;; i = (i + 1) & mask) {
      if (mSlots[i] == 0) {
        mSlots[i] = position + 1;
        ++mCount;
        return true;
      }
      if (keys[mSlots[i] - 1] == keys[position]) return false;
    }
  }
  void Reserve(const std::vector<Key>& keys, size_t n) {
    size_t want = 16;
    while (want < n * 2) want *= 2;
    if (want > mSlots.size()) Rehash(keys, want);
  }
  void clear() {
    mSlots.clear();
    mCount = 0;
  }

  static constexpr size_t npos = static_cast<size_t>(-1);

 private:
  template <class K>
  size_t Probe(const std::vector<Key>& keys, const K& key, size_t hash) const {
    const size_t mask = mSlots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      if (mSlots[i] == 0) return npos;
      if (keys[mSlots[i] - 1] == key) return mSlots[i] - 1;
    }
  }
  void Rehash(const std::vector<Key>& keys, size_t slotCount) {
    std::vector<size_t> old = std::move(mSlots);
    mSlots.assign(slotCount, 0);
    const size_t mask = slotCount - 1;
    for (size_t s : old) {
      if (s == 0) continue;
      size_t i = Hash(keys[s - 1]) & mask;
      while (mSlots[i] != 0) i = (i + 1) & mask;
      mSlots[i] = s;
    }
  }

  std::vector<size_t> mSlots;  // position + 1; 0 is empty
  size_t mCount = 0;
};

}  // namespace table

// Rows in file order with an index by key. Rows are never moved once loading is done, so the
// pointers that lookups hand out stay valid for the run.
template <class Key, class Row>
class OrderedRows {
  using Index = table::KeyIndex<Key>;

 public:
  template <class K>
  const Row* Find(const K& key) const {
    size_t i = mIndex.Find(mKeys, key);
    return i == Index::npos ? nullptr : &mRows[i];
  }
  template <class K>
  bool Contains(const K& key) const {
    return mIndex.Find(mKeys, key) != Index::npos;
  }
  // False, changing nothing, when the key is already present.
  bool Add(const Key& key, Row row) {
    if (Contains(key)) return false;
    mKeys.push_back(key);
    mIndex.Insert(mKeys, mKeys.size() - 1);
    mRows.push_back(std::move(row));
    return true;
  }
  // Takes rows in file order, indexed by keyOf. For a key seen before, onDuplicate(i, key) either
  // throws or returns, and then row i is left out (the first row of a key wins).
  template <class KeyOf, class OnDuplicate>
  void Assign(std::vector<Row>&& rows, KeyOf&& keyOf, OnDuplicate&& onDuplicate) {
    clear();
    mKeys.reserve(rows.size());
    mIndex.Reserve(mKeys, rows.size());
    std::vector<size_t> dropped;
    for (size_t i = 0; i < rows.size(); ++i) {
      mKeys.push_back(keyOf(rows[i]));
      if (!mIndex.Insert(mKeys, mKeys.size() - 1)) {
        mKeys.pop_back();
        onDuplicate(i, keyOf(rows[i]));
        dropped.push_back(i);
      }
    }
    if (dropped.empty()) {
      mRows = std::move(rows);
      return;
    }
    // Keys and index already skip the dropped rows; only the rows need closing up.
    mRows.reserve(rows.size() - dropped.size());
    size_t next = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (next < dropped.size() && dropped[next] == i) {
        ++next;
        continue;
      }
      mRows.push_back(std::move(rows[i]));
    }
  }
  void clear() {
    mRows.clear();
    mKeys.clear();
    mIndex.clear();
  }
  void reserve(size_t n) {
    mRows.reserve(n);
    mKeys.reserve(n);
    mIndex.Reserve(mKeys, n);
  }

  size_t size() const { return mRows.size(); }
  bool empty() const { return mRows.empty(); }
  const Row& operator[](size_t i) const { return mRows[i]; }
  const Row& front() const { return mRows.front(); }
  const Row& back() const { return mRows.back(); }
  auto begin() const { return mRows.begin(); }
  auto end() const { return mRows.end(); }
  const std::vector<Row>& Rows() const { return mRows; }

 private:
  std::vector<Row> mRows;
  std::vector<Key> mKeys;  // mKeys[i] is the key of mRows[i]
  Index mIndex;
};

// The insertion-ordered map that queries hand out (key to row pointer or value).
template <class Key, class Value>
using OrderedMap = OrderedRows<Key, Value>;

// A table keyed by one of its columns. A second row of a key is a data error, unless the table
// keeps the first row of each key (the translation table).
template <class Row, auto KeyMember>
class KeyedTable {
 public:
  using RowType = Row;
  using KeyType = typename table::MemberTraits<decltype(KeyMember)>::Type;
  enum class Duplicates { Error, KeepFirst };

  explicit KeyedTable(const char* name, Duplicates duplicates = Duplicates::Error)
      : mName(name), mDuplicates(duplicates) {}

  bool Init() {
    table::BuiltRows<Row> built = table::BuildRows<Row>(LoadTableText(mName), mName);
    OrderedRows<KeyType, Row> datas;
    auto keyOf = [](const Row& row) -> const KeyType& { return row.*KeyMember; };
    datas.Assign(std::move(built.rows), keyOf, [&](size_t i, const KeyType& key) {
      if (mDuplicates == Duplicates::KeepFirst) return;
      throw StaticDataError(mName, built.lines[i], table::ColumnName<Row, KeyMember>(),
                            "duplicate key " + table::KeyText(key));
    });
    mDatas = std::move(datas);
    return true;
  }
  void DeInit() { mDatas.clear(); }
  int GetCount() const { return static_cast<int>(mDatas.size()); }
  const char* Name() const { return mName; }
  static const char* KeyColumn() { return table::ColumnName<Row, KeyMember>(); }

  OrderedRows<KeyType, Row> mDatas;

 protected:
  template <class K>
  const Row* Find(const K& key) const {
    return mDatas.Find(key);
  }
  // The row of the key, or the last row in file order when the key has none.
  template <class K>
  const Row* FindOrLast(const K& key) const {
    const Row* row = mDatas.Find(key);
    if (row || mDatas.empty()) return row;
    return &mDatas.back();
  }

 private:
  const char* mName;
  Duplicates mDuplicates;
};

// A table without a key: every row, in file order.
template <class Row>
class ListTable {
 public:
  using RowType = Row;
  explicit ListTable(const char* name) : mName(name) {}

  bool Init() {
    mDatas = table::BuildRows<Row>(LoadTableText(mName), mName).rows;
    return true;
  }
  void DeInit() { mDatas.clear(); }
  int GetCount() const { return static_cast<int>(mDatas.size()); }
  const char* Name() const { return mName; }

  std::vector<Row> mDatas;

 private:
  const char* mName;
};

}  // namespace game

#define MANTIS_ROW_FIELD(type, name) type name{};
// Fills the fields in column order with direct calls; c names the column being read.
#define MANTIS_ROW_READ(type, name)                                    \
  ::game::ReadCell(cells[static_cast<size_t>(index[c])], row.name); \
  ++c;
#define MANTIS_ROW_COLUMN(type, name) \
  ::game::table::Column<Self>{#name, &::game::table::ReadMember<&Self::name>, ::game::table::KindOf<type>()},

// Declares a row record: one public field per column, named as the column, and its column list.
#define MANTIS_TABLE_ROW(RowName, COLUMNS)                                                           \
  struct RowName {                                                                                  \
    COLUMNS(MANTIS_ROW_FIELD)                                                                       \
    static const ::game::table::RowSchema<RowName>& Schema() {                                      \
      using Self = RowName;                                                                         \
      static const ::game::table::RowSchema<RowName> schema{#RowName, {COLUMNS(MANTIS_ROW_COLUMN)}}; \
      return schema;                                                                                \
    }                                                                                               \
    static void ReadCells(RowName& row, const std::string_view* cells, const int* index, size_t& c) { \
      COLUMNS(MANTIS_ROW_READ)                                                                      \
    }                                                                                               \
  };
