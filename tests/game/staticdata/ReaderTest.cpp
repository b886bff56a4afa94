// The line and cell rules of the table text, and the cell conversions.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <climits>
#include <cstring>

#include "game/staticdata/CSVReader.hpp"
#include "game/staticdata/StaticDataError.hpp"
#include "game/staticdata/TableCell.hpp"
#include "game/staticdata/TableSchema.hpp"

namespace game {
namespace {

std::vector<std::vector<std::string>> Rows(const std::string& text) {
  CSVReader reader;
  EXPECT_TRUE(reader.LoadCSVFile(text));
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < reader.GetRowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < reader.mCloumn; ++c) cells.emplace_back(reader.CellAt(r, c));
    rows.push_back(cells);
  }
  return rows;
}

TEST(CSVReaderTest, LineEndsAndBlankLinesLeaveNoTrace) {
  const std::string plain = "c\nA|B\nt\n1|x\n2|y";
  const auto expected = Rows(plain);
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_EQ(expected[1], (std::vector<std::string>{"2", "y"}));
  for (const std::string text : {"c\r\nA|B\r\nt\r\n1|x\r\n2|y\r\n", "\n\nc\nA|B\n\nt\n1|x\n\n\n2|y\n",
                                 "c\rA|B\rt\r1|x\r2|y\r", "\r\n\r\nc\n\rA|B\nt\n1|x\r\r2|y"})
    EXPECT_EQ(Rows(text), expected) << text;
}

TEST(CSVReaderTest, CellsAreNeverTrimmedAndCountsMustMatch) {
  ::testing::internal::CaptureStdout();
  CSVReader reader;
  // The header ends with '|': three columns, the third unnamed.
  ASSERT_TRUE(reader.LoadCSVFile(std::string("c\nA|B|\nt\n a |b|\n1|2\n1|2|3|\nx|y|z")));
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(reader.mCloumn, 3);
  ASSERT_EQ(reader.GetRowCount(), 2);
  EXPECT_EQ(reader.GetRow(0).Get("A").value(), " a ");
  EXPECT_EQ(reader.GetRow(1).Get("B").value(), "y");
  EXPECT_FALSE(reader.GetRow(0).Get("").has_value());  // the unnamed column is left out
  EXPECT_EQ(reader.GetRow(1).FileLine(), 7);
  // "1|2" (two cells) and "1|2|3|" (four) are dropped, each with one line.
  EXPECT_EQ(out, "load csv file error\nload csv file error\n");
}

TEST(CSVReaderTest, LongRowsSplitAtEveryBar) {
  // Bars at every offset of the word-wise scan, wide characters and empty cells included.
  std::string header = "c\n", row;
  std::vector<std::string> expected;
  for (int c = 0; c < 40; ++c) {
    header += (c ? "|" : "") + ("N" + std::to_string(c));
    std::string cellText = c % 5 == 0 ? "" : std::string(static_cast<size_t>(c % 11), c % 2 ? 'x' : '|' + 1) + "螳";
    row += (c ? "|" : "") + cellText;
    expected.push_back(cellText);
  }
  const auto rows = Rows(header + "\nt\n" + row + "\n" + row);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], expected);
  EXPECT_EQ(rows[1], expected);
}

TEST(TableCellTest, ShortDecimalsReadAsTheFullConversion) {
  // Short decimals take a quicker path; it must round exactly as strtof does.
  for (const char* text : {"0.1", "-0.3", "+2.675", "16777.21", "9999999", ".0000001", "1234.567", "0.0000003",
                           "3.", "-0", "0.30000001", "12345678.9"}) {
    EXPECT_EQ(std::bit_cast<uint32_t>(cell::ToFloat(text)),
              std::bit_cast<uint32_t>(std::strtof(text[0] == '+' ? text + 1 : text, nullptr)))
        << text;
  }
  for (int m = 0; m < 200000; m += 31)
    for (int point = 0; point <= 6; ++point) {
      std::string digits = std::to_string(m);
      while (digits.size() <= static_cast<size_t>(point)) digits.insert(0, "0");
      digits.insert(digits.size() - static_cast<size_t>(point), ".");
      ASSERT_EQ(std::bit_cast<uint32_t>(cell::ToFloat(digits)), std::bit_cast<uint32_t>(std::strtof(digits.c_str(), nullptr)))
          << digits;
    }
  EXPECT_EQ(cell::ToInt("-2.9"), -2);
}

TEST(OrderedRowsTest, IndexKeepsOrderAndFirstKey) {
  OrderedRows<int, int> byId;
  // Regular ids (steps of 1024) must not pile up in one slot run, and growth keeps every key.
  for (int i = 0; i < 5000; ++i) EXPECT_TRUE(byId.Add(i * 1024, i));
  EXPECT_FALSE(byId.Add(1024, -1));
  ASSERT_EQ(byId.size(), 5000u);
  for (int i = 0; i < 5000; i += 37) ASSERT_EQ(*byId.Find(i * 1024), i);
  EXPECT_EQ(byId.Find(1), nullptr);
  EXPECT_EQ(byId.back(), 4999);

  OrderedRows<std::string, std::pair<std::string, int>> byName;
  std::vector<size_t> duplicates;
  byName.Assign({{"a", 1}, {"b", 2}, {"a", 3}, {"c", 4}, {"b", 5}}, [](const auto& r) -> const std::string& { return r.first; },
                [&](size_t i, const std::string&) { duplicates.push_back(i); });
  EXPECT_EQ(duplicates, (std::vector<size_t>{2, 4}));
  ASSERT_EQ(byName.size(), 3u);
  EXPECT_EQ(byName[2].second, 4);
  EXPECT_EQ(byName.Find("a")->second, 1);
  EXPECT_EQ(byName.Find(std::string_view("c"))->second, 4);
  EXPECT_TRUE(byName.Contains(std::string("b")));
  EXPECT_FALSE(byName.Contains(""));
  EXPECT_TRUE(byName.Add("", {"", 6}));
  EXPECT_EQ(byName.Find("")->second, 6);
  byName.clear();
  EXPECT_EQ(byName.Find("a"), nullptr);
}

// Rows keyed by their own field: the index reads keys where the rows end up after the
// duplicates drop out, through growth of the index, and a row added later takes its key.
TEST(OrderedRowsTest, RowsKeyedByTheirOwnFieldCloseUpOverDuplicates) {
  struct KeyedRow {
    int id = 0;
    int order = 0;
  };
  std::vector<KeyedRow> rows;
  for (int i = 0; i < 3000; ++i) rows.push_back({i % 7 == 3 ? (i - 1) * 512 : i * 512, i});  // every 7th repeats its neighbour
  OrderedRows<int, KeyedRow, &KeyedRow::id> byId;
  std::vector<size_t> duplicates;
  byId.Assign(std::move(rows), [](const KeyedRow& r) -> const int& { return r.id; },
              [&](size_t i, const int& key) {
                EXPECT_EQ(key, static_cast<int>(i - 1) * 512);
                duplicates.push_back(i);
              });
  ASSERT_EQ(byId.size() + duplicates.size(), 3000u);
  int last = -1;
  for (const KeyedRow& row : byId) {
    EXPECT_NE(row.order % 7, 3);
    EXPECT_GT(row.order, last);  // file order kept
    last = row.order;
    const KeyedRow* found = byId.Find(row.id);
    ASSERT_NE(found, nullptr) << row.id;
    EXPECT_EQ(found->order, row.order);
  }
  EXPECT_EQ(byId.Find(3 * 512 + 1), nullptr);
  EXPECT_FALSE(byId.Add(512, {}));
  EXPECT_TRUE(byId.Add(-5, {99, 3000}));
  EXPECT_EQ(byId.back().id, -5);
  EXPECT_EQ(byId.Find(-5)->order, 3000);
  EXPECT_EQ(byId.Find(99), nullptr);
}

TEST(CSVReaderTest, MissingOrEmptyTextReadsNothing) {
  CSVReader reader;
  EXPECT_FALSE(reader.LoadCSVFile(std::nullopt));
  EXPECT_FALSE(reader.LoadCSVFile(std::string()));
  EXPECT_FALSE(reader.HasHeader());
  EXPECT_TRUE(reader.LoadCSVFile(std::string("c\nA\n")));  // a header and no rows is a table
  EXPECT_TRUE(reader.HasHeader());
  EXPECT_EQ(reader.GetRowCount(), 0);
}

TEST(CSVReaderTest, MalformedHeadersAreErrors) {
  CSVReader reader;
  EXPECT_THROW(reader.LoadCSVFile(std::string("only a comment\n\n")), StaticDataError);
  try {
    reader.LoadCSVFile(std::string("c\n\nId|Name|Id\nt\n"));
    FAIL();
  } catch (const StaticDataError& e) {
    EXPECT_EQ(e.column(), "Id");
    EXPECT_EQ(e.line(), 3);
  }
  // Two unnamed columns are not a clash.
  EXPECT_TRUE(reader.LoadCSVFile(std::string("c\nA||\nt\n1||\n")));
  EXPECT_EQ(reader.GetRowCount(), 1);
}

TEST(TableCellTest, IntCellsReadThroughAFloat) {
  struct Case {
    const char* text;
    int value;
  };
  for (const Case& c : std::vector<Case>{{"", 0}, {"abc", 0}, {"1e5", 0}, {" 5", 0}, {"+5", 5}, {"2.9", 2},
                                         {"-2.9", -2}, {".5", 0}, {"7.", 7}, {"16777217", 16777216},
                                         {"123456789", 123456792}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}})
    EXPECT_EQ(cell::ToInt(c.text), c.value) << c.text;
  EXPECT_FLOAT_EQ(cell::ToFloat("-.25"), -0.25f);
  EXPECT_EQ(cell::ToFloat("1,5"), 0.f);
  EXPECT_TRUE(std::isinf(cell::ToFloat("1" + std::string(60, '0'))));
}

TEST(TableCellTest, LongCellsMustHoldIntegers) {
  EXPECT_EQ(cell::ToLong("12"), 12);
  EXPECT_EQ(cell::ToLong("-9007199254740993"), -9007199254740993LL);
  EXPECT_EQ(cell::ToLong("x"), 0);
  EXPECT_THROW(cell::ToLong("3.0"), CellError);
  EXPECT_THROW(cell::ToLong("99999999999999999999"), CellError);
}

TEST(TableCellTest, NumbersWithoutDigitsAreErrors) {
  for (const char* text : {"+", "-", ".", "-.", "+."}) {
    EXPECT_THROW(cell::ToInt(text), CellError) << text;
    EXPECT_THROW(cell::ToFloat(text), CellError) << text;
    EXPECT_THROW(cell::ToLong(text), CellError) << text;
  }
}

TEST(TableCellTest, BoolsAndLists) {
  EXPECT_TRUE(cell::ToBool("true"));
  EXPECT_TRUE(cell::ToBool("True"));
  EXPECT_FALSE(cell::ToBool(" true"));
  EXPECT_FALSE(cell::ToBool("1"));
  EXPECT_EQ(cell::ToInts("1;;3"), (IntList{1, 0, 3}));
  EXPECT_EQ(cell::ToInts("5;"), (IntList{5, 0}));
  EXPECT_TRUE(cell::ToInts("").empty());
  EXPECT_EQ(cell::ToStrings("a;b;"), (StringList{"a", "b", ""}));
  EXPECT_EQ(cell::ToLongs("7"), (LongList{7}));
  EXPECT_EQ(cell::ToFloats("0.5;x"), (FloatList{0.5f, 0.f}));
}

TEST(TableCellTest, StrictFormsAcceptOnlyWellFormedNumbers) {
  EXPECT_EQ(cell::StrictInt("-12"), -12);
  EXPECT_EQ(cell::StrictLong("+30"), 30);
  EXPECT_FLOAT_EQ(cell::StrictFloat("0.25"), 0.25f);
  for (const char* bad : {"", "1.5", "abc", " 1", "3000000000"}) EXPECT_THROW(cell::StrictInt(bad), CellError) << bad;
  for (const char* bad : {"", ".", "1e3", "1.2.3"}) EXPECT_THROW(cell::StrictFloat(bad), CellError) << bad;
}

#define TEST_ROW_COLUMNS(C) \
  C(std::string, A)         \
  C(int, B)                 \
  C(IntList, L)             \
  C(StringList, S)
MANTIS_TABLE_ROW(TestRow_t, TEST_ROW_COLUMNS)

// The row build scans the text its own way; it must keep the reader's rows, cells and line
// numbers, and its texts must read as terminated strings although they point into the text.
TEST(TableRowsTest, RowsMatchTheReaderWhateverTheLineEnds) {
  const std::string wide = std::string(70, 'a') + "螳螂|";  // a cell across the 64-byte blocks
  const std::vector<std::string> rows = {
      "p;q;;r|7|x|" + wide.substr(0, wide.size() - 1) + "|1;2;3",
      "|-4|y||",
      "one|2|3",  // wrong count: dropped
      std::string(100, ';') + "|12345678|z|" + std::string(63, 'b') + "|;",
      "s|x|w|v|9",
  };
  const std::vector<std::string> ends = {"\n", "\r\n", "\r", "\n\n", "\r\r\n"};
  for (size_t e = 0; e < ends.size(); ++e) {
    for (bool finalEnd : {true, false}) {
      // Columns in another order than the row's fields, and one the row does not read.
      std::string text = "note" + ends[e] + "S|B|X|A|L" + ends[e] + "types" + ends[(e + 1) % ends.size()];
      for (size_t r = 0; r < rows.size(); ++r) text += rows[r] + (finalEnd || r + 1 < rows.size() ? ends[e] : "");
      SCOPED_TRACE(::testing::Message() << "line end " << e << (finalEnd ? " with final end" : ""));
      CSVReader reader;
      ::testing::internal::CaptureStdout();
      reader.LoadCSVFile(text);
      table::Store store;
      store.text = text;
      const auto built = table::BuildRows<TestRow_t>(store, "T");
      const std::string out = ::testing::internal::GetCapturedStdout();
      EXPECT_EQ(out, "load csv file error\nload csv file error\n");
      ASSERT_EQ(built.rows.size(), static_cast<size_t>(reader.GetRowCount()));
      ASSERT_EQ(built.rows.size(), 4u);
      for (int r = 0; r < reader.GetRowCount(); ++r) {
        const CSVRow expect = reader.GetRow(r);
        const TestRow_t& row = built.rows[static_cast<size_t>(r)];
        EXPECT_EQ(built.lines[static_cast<size_t>(r)], expect.FileLine()) << r;
        EXPECT_EQ(row.A, *expect.Get("A"));
        EXPECT_EQ(std::strlen(row.A.c_str()), row.A.size());
        EXPECT_EQ(row.B, cell::ToInt(*expect.Get("B")));
        EXPECT_EQ(row.L, cell::ToInts(*expect.Get("L")));
        EXPECT_EQ(row.S, cell::ToStrings(*expect.Get("S")));
        for (const table::Text& piece : row.S) EXPECT_EQ(std::strlen(piece.c_str()), piece.size());
      }
      EXPECT_EQ("<" + built.rows[0].S[1] + ">", "<q>");
      EXPECT_EQ(built.rows[2].A + std::string("!"), std::string(63, 'b') + "!");
    }
  }
}

// Separators are found for every 64-byte block of a text before it is split, with AVX2 where the
// processor has it: that form and the portable one must mark the bytes a byte loop marks, the
// count of line-end runs that sizes the rows must match, and a long text must split into the
// reader's rows and lines.
TEST(TableRowsTest, SeparatorMasksAndLongTextsAgreeWithTheReader) {
  constexpr size_t kBlocks = 101;
  const char pieces[] = {'|', '\r', '\n', 'a', '\0', '\x80', ';', '\xFC', '|', '\x8A', '\x8D'};
  std::string bytes;
  for (size_t i = 0; i < 64 * kBlocks; ++i) bytes += pieces[(i * 7 + i / 5) % sizeof pieces];
  std::vector<uint64_t> bars(kBlocks), ends(kBlocks), portableBars(kBlocks), portableEnds(kBlocks);
  scan::TextMasks(bytes, bars, ends);
  scan::PortableSeparatorMasks(bytes.data(), kBlocks, portableBars.data(), portableEnds.data());
  for (size_t b = 0; b < kBlocks; ++b) {
    uint64_t expectBars = 0, expectEnds = 0;
    for (size_t k = 0; k < 64; ++k) {
      const char c = bytes[64 * b + k];
      expectBars |= static_cast<uint64_t>(c == '|') << k;
      expectEnds |= static_cast<uint64_t>(c == '\r' || c == '\n') << k;
    }
    EXPECT_EQ(bars[b], expectBars) << b;
    EXPECT_EQ(ends[b], expectEnds) << b;
    EXPECT_EQ(portableBars[b], expectBars) << b;
    EXPECT_EQ(portableEnds[b], expectEnds) << b;
  }
  // The runs of CR and LF bytes (a block edge splits a run), at lengths that end within a block,
  // and for a text of line ends only.
  const std::string allLineEnds(64 * 7 + 17, '\n');
  std::vector<uint64_t> textBars, textEnds;
  for (const std::string* whole : {static_cast<const std::string*>(&bytes), &allLineEnds}) {
    for (size_t n : {size_t{0}, size_t{1}, size_t{63}, size_t{65}, size_t{4111}, whole->size()}) {
      const std::string_view part(whole->data(), std::min(n, whole->size()));
      size_t runs = 0;
      auto isEnd = [&part](size_t i) { return part[i] == '\r' || part[i] == '\n'; };
      for (size_t i = 0; i < part.size(); ++i) runs += isEnd(i) && (i % 64 == 0 || !isEnd(i - 1));
      EXPECT_EQ(scan::TextMasks(part, textBars, textEnds), runs) << n;
      // Bytes past the text count as none, whatever the buffer holds there.
      if (part.size() % 64) {
        EXPECT_EQ(textEnds[part.size() / 64] >> (part.size() % 64), 0u) << n;
      }
    }
  }

  const std::vector<std::string> lineEnds = {"\n", "\r\n", "\r", "\n\n"};
  std::string text = "note\nS|B|X|A|L\ntypes\n";
  for (int r = 0; r < 400; ++r)
    text += "p;q|" + std::to_string(r) + "|x|" + std::string(static_cast<size_t>(r % 70), 'a') + "|1;2" +
            lineEnds[static_cast<size_t>(r) % lineEnds.size()];
  ASSERT_GT(text.size(), 64u * 100);
  CSVReader reader;
  reader.LoadCSVFile(text);
  table::Store store;
  store.text = text;
  const auto built = table::BuildRows<TestRow_t>(store, "T");
  ASSERT_EQ(built.rows.size(), 400u);
  ASSERT_EQ(reader.GetRowCount(), 400);
  for (int r = 0; r < reader.GetRowCount(); ++r) {
    const CSVRow expect = reader.GetRow(r);
    const TestRow_t& row = built.rows[static_cast<size_t>(r)];
    EXPECT_EQ(built.lines[static_cast<size_t>(r)], expect.FileLine()) << r;
    EXPECT_EQ(row.A, *expect.Get("A")) << r;
    EXPECT_EQ(row.B, r);
    EXPECT_EQ(row.L, (IntList{1, 2})) << r;
  }
}

// List values of every type share one run of blocks: each run handed out must be aligned for its
// type and keep its values whatever is taken after it, requests larger than a block included.
TEST(TableStoreTest, ListRoomOfMixedTypesStaysAlignedAndApart) {
  table::Store store;
  std::vector<std::pair<int*, size_t>> ints;
  std::vector<std::pair<table::Text*, size_t>> texts;
  for (int i = 0; i < 400; ++i) {
    const size_t n = i % 37 == 0 ? 3001 : static_cast<size_t>(i % 5 + 1);
    if (i % 2) {
      int* p = store.Take<int>(n);
      ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(int), 0u);
      for (size_t k = 0; k < n; ++k) p[k] = i;
      ints.emplace_back(p, n);
    } else {
      table::Text* p = store.Take<table::Text>(n);
      ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(table::Text), 0u);
      for (size_t k = 0; k < n; ++k) p[k] = table::Text("x");
      texts.emplace_back(p, n);
    }
  }
  int i = 1;
  for (const auto& [p, n] : ints) {
    for (size_t k = 0; k < n; ++k) ASSERT_EQ(p[k], i);
    i += 2;
  }
  for (const auto& [p, n] : texts)
    for (size_t k = 0; k < n; ++k) ASSERT_EQ(p[k], "x");
}

#define NUMBER_ROW_COLUMNS(C) \
  C(int, I)                   \
  C(int64_t, G)               \
  C(float, F)                 \
  C(IntList, L)               \
  C(FloatList, M)
MANTIS_TABLE_ROW(NumberRow_t, NUMBER_ROW_COLUMNS)

// Number fields take a word-at-a-time path for short plain integers; whatever the cell, the field
// must hold what the cell conversion gives, down to the sign of a zero, also for the last bytes of
// the text.
TEST(TableRowsTest, NumberFieldsReadAsTheCellConversion) {
  const std::vector<std::string> cells = {"0",       "7",       "-0",       "+0",      "-7",     "+42",    "0012",
                                          "1234567", "-1234567", "12345678", "-12345678", "1.5",  "-0.25",   "12a",
                                          "a1",      "",        "1e3",    "9999999", "0000000",
                                          " 1",      "1 ",      "--1",      "3.",      "/",      ":",
                                          ".5",      "-.5",     "+.5",      "-0.0",    "1234.567", "-12.3456", "+1.23456",
                                          "12345678.", "0.1234567", "-123.4567", "1.2.3", "1..", "1.-5", "-1.5a",
                                          "9.999999", ".0000001"};
  for (bool last : {false, true}) {
    std::string text = "note\nI|G|F|L|M\ntypes\n";
    for (size_t k = 0; k < cells.size(); ++k) {
      const std::string& c = cells[k];
      // A fraction in a 64-bit cell is an error of its own.
      const std::string g = c.find('.') == std::string::npos ? c : "0";
      // The last row's cells end the text, or more text follows.
      text += c + "|" + g + "|" + c + "|" + c + ";" + c + "|" + c;
      if (!last || k + 1 < cells.size()) text += "\n";
    }
    table::Store store;
    store.text = text;
    const auto built = table::BuildRows<NumberRow_t>(store, "T");
    ASSERT_EQ(built.rows.size(), cells.size());
    for (size_t k = 0; k < cells.size(); ++k) {
      SCOPED_TRACE("cell \"" + cells[k] + "\"" + (last ? " at the end" : ""));
      const NumberRow_t& row = built.rows[k];
      int i = 0;
      int64_t g = 0;
      float f = 0;
      ReadCell(cells[k], i);
      ReadCell(cells[k].find('.') == std::string::npos ? cells[k] : "0", g);
      ReadCell(cells[k], f);
      EXPECT_EQ(row.I, i);
      EXPECT_EQ(row.G, g);
      EXPECT_EQ(std::bit_cast<uint32_t>(row.F), std::bit_cast<uint32_t>(f));
      EXPECT_EQ(row.L, (std::vector<int>{i, i}));
      ASSERT_EQ(row.M.size(), cells[k].empty() ? 0u : 1u);
      if (!row.M.empty()) {
        EXPECT_EQ(std::bit_cast<uint32_t>(row.M[0]), std::bit_cast<uint32_t>(f));
      }
    }
  }
}

}  // namespace
}  // namespace game
