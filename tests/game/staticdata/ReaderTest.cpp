// The line and cell rules of the table text, and the cell conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <climits>

#include "game/staticdata/CSVReader.hpp"
#include "game/staticdata/StaticDataError.hpp"
#include "game/staticdata/TableCell.hpp"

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

}  // namespace
}  // namespace game
