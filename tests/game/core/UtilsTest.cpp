/*
 * Pins down the exact results of the text, number, byte and time helpers, including the odd ones
 * that callers may depend on. Tables of input and expected output cover the parsers, and round
 * trips cover Base64, object text and timestamps. Number parsing has two stages, a pattern that
 * decides whether text looks numeric and then a conversion, and the list and version helpers give
 * the same zero for a piece that isn't a number. Only the clock tests need the engine fixture,
 * because they set the device time and offset.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>
#include <vector>

#include "engine/backend/headless/EngineTest.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/Utils.hpp"
#include "game/core/UtilsObjData.hpp"

namespace {
using game::DateTime;
using game::Utils;

// Sign, digits and point may each be missing, so an empty text and a lone "+" or "." count as
// numeric. One final line feed is let through, but not two, nor a carriage return. Exponents,
// spaces and thousands separators are refused.
TEST(UtilsNumbers, TheNumberPattern) {
  struct Case {
    const char* text;
    bool numeric;
  };
  const Case cases[] = {{"", true},     {"+", true},     {".", true},     {"-.", true},   {"12", true},
                        {"-2.9", true}, {"7.", true},    {".5", true},    {"12\n", true}, {"12\r", false},
                        {"12\n\n", false}, {" 5", false}, {"1e5", false}, {"1.2.3", false}, {"1,000", false},
                        {"abc", false}, {"+-1", false}};
  for (const auto& c : cases) EXPECT_EQ(Utils::IsNumeric(c.text), c.numeric) << '"' << c.text << '"';
}

TEST(UtilsNumbers, IntAndFloatGoThroughASingleFloat) {
  struct Case {
    const char* text;
    int asInt;
    float asFloat;
  };
  // A float holds whole numbers exactly only up to 2^24, so 16777217 reads as 16777216 and
  // 123456789 as 123456792, even when an int is asked for. Values beyond the int range stop at its
  // limits, and fractions are cut towards zero.
  const Case cases[] = {
      {"", 0, 0},        {"abc", 0, 0},     {"1e5", 0, 0},    {" 5", 0, 0},       {"+5", 5, 5},
      {"2.9", 2, 2.9f},  {"-2.9", -2, -2.9f}, {".5", 0, .5f}, {"7.", 7, 7},       {"12\n", 12, 12},
      {"16777217", 16777216, 16777216.f}, {"123456789", 123456792, 123456792.f},
      {"3000000000", 2147483647, 3e9f},   {"-3000000000", -2147483647 - 1, -3e9f},
      {"0.1", 0, 0.1f},  {"7.7", 7, 7.7f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utils::IntParseByString(c.text), c.asInt) << c.text;
    EXPECT_EQ(Utils::FloatParseByString(c.text), c.asFloat) << c.text;
  }
}

TEST(UtilsNumbers, LongReadsIntegersExactly) {
  EXPECT_EQ(Utils::LongParseByString("12"), 12);
  // This is 2^53 + 1, which a double can't hold, so the test fails if the parser goes through
  // floating point.
  EXPECT_EQ(Utils::LongParseByString("+9007199254740993"), 9007199254740993LL);
  EXPECT_EQ(Utils::LongParseByString("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(Utils::LongParseByString("x"), 0);
}

// Here the pattern accepts the text but the conversion fails, which gives 0 and a warning. "3.0"
// fails only as a long. Twenty nines overflow a long and give 0, unlike the int parser, which
// stops at its limit.
TEST(UtilsNumbers, TextThePatternAcceptsButThatCannotConvertReadsAsZeroWithAWarning) {
  struct Case {
    const char* text;
    bool asLong;
  };
  const Case cases[] = {{"-", false}, {".", false}, {"+.", false}, {"3.0", true},
                        {"-", true},  {"99999999999999999999", true}};
  for (const auto& c : cases) {
    // A new capture for each case, so a warning from an earlier text can't satisfy the count
    // below.
    engine::LogCapture log;
    const int64_t v = c.asLong ? Utils::LongParseByString(c.text) : Utils::IntParseByString(c.text);
    EXPECT_EQ(v, 0) << c.text;
    if (!c.asLong) {
      EXPECT_EQ(Utils::FloatParseByString(c.text), 0.f);
    }
    EXPECT_GE(log.Count(engine::LogType::Warning), 1) << c.text;
    EXPECT_FALSE(Utils::IsConvertibleNumber(c.text, c.asLong)) << c.text;
  }
  // "abc" counts as convertible although it isn't a number: it fails the pattern and reads as a
  // plain 0. So a true result does not mean that the text is numeric.
  for (const char* ok : {"", "abc", "12", "-2.9"}) EXPECT_TRUE(Utils::IsConvertibleNumber(ok, false)) << ok;
  EXPECT_TRUE(Utils::IsConvertibleNumber("12", true));
}

// Letter case is ignored but spaces are not trimmed, and "1" is not true.
TEST(UtilsNumbers, Booleans) {
  for (const char* t : {"true", "True", "TRUE", "tRuE"}) EXPECT_TRUE(Utils::BooleanParseByString(t)) << t;
  for (const char* f : {"", "1", "yes", " true", "true "}) EXPECT_FALSE(Utils::BooleanParseByString(f)) << f;
}

// Each separator yields a piece on both sides, so "5;" gives 5 and 0, and positions in the list
// stay aligned. An empty text is the exception and gives an empty list, not a single zero.
TEST(UtilsLists, PiecesAreKeptEvenWhenEmpty) {
  EXPECT_EQ(Utils::ParseIntStrings("1;;3", ';'), (std::vector<int>{1, 0, 3}));
  EXPECT_EQ(Utils::ParseIntStrings("5;", ';'), (std::vector<int>{5, 0}));
  EXPECT_TRUE(Utils::ParseIntStrings("", ';').empty());
  EXPECT_EQ(Utils::ParseStrings("a;b;", ';'), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(Utils::ParseStrings(" a ", ';'), (std::vector<std::string>{" a "}));
  EXPECT_EQ(Utils::ParseFloatStrings("0.5/2", '/'), (std::vector<float>{0.5f, 2.f}));
  EXPECT_EQ(Utils::ParseLongStrings("1-x", '-'), (std::vector<int64_t>{1, 0}));
  EXPECT_EQ(Utils::ParseBooleanStrings("true_0", '_'), (std::vector<bool>{true, false}));
}

TEST(UtilsTexts, Countdowns) {
  // 3725 s is 1 h, 2 min and 5 s. Hours are not wrapped at a day, so 90000 s shows as 25 hours.
  EXPECT_EQ(Utils::GetTimeHMS(3725), "01:02:05");
  EXPECT_EQ(Utils::GetTimeHMS(90000), "25:00:00");
  EXPECT_EQ(Utils::GetTimeHMS(360000), "100:00:00");
  EXPECT_EQ(Utils::GetTimeMS(3725), "02:05");
  EXPECT_EQ(Utils::GetTimeHM(3725), "01時");
  // Exactly one day still shows as a clock time. 90061 s, or 1 day, 1 hour, 1 minute and 1 second,
  // shows only days and hours.
  EXPECT_EQ(Utils::GetTimeDHMS(86400), "24:00:00");
  EXPECT_EQ(Utils::GetTimeDHMS(90061), "1天01時");
  EXPECT_EQ(Utils::GetTimeHMS(0), "00:00:00");
  // A countdown caught up past its end (an offer's -389 s) reads as run out, never "00:-06:-29".
  EXPECT_EQ(Utils::GetTimeDHMS(-389), "00:00:00");
  EXPECT_EQ(Utils::GetTimeHMS(-1), "00:00:00");
  EXPECT_EQ(Utils::GetTimeMS(-389), "00:00");
  EXPECT_EQ(game::TimeHelper::ToTimeFormat(3725.9f), "02:05");
}

TEST(UtilsTexts, VersionsCompareByNumberPieces) {
  // Pieces compare as numbers, so 2 is below 10 where a text comparison would say the opposite. A
  // piece that isn't a number counts as 0, and when the shared pieces are equal the longer version
  // is the greater.
  EXPECT_EQ(Utils::CompareVersion("1.2", "1.10"), -1);
  EXPECT_EQ(Utils::CompareVersion("1.a", "1.0"), 0);
  EXPECT_EQ(Utils::CompareVersion("1.0", "1"), 1);
  EXPECT_EQ(Utils::CompareVersion("2.0.1", "2.0.1"), 0);
}

TEST(UtilsTexts, RandomStringUsesTheAlphabet) {
  const std::string alphabet = "ABCDEFGHJKMNPQRSTWXYZabcdefhijkmnprstwxyz2345678";
  const std::string s = Utils::RandomString(16);
  ASSERT_EQ(s.size(), 16u);
  for (char c : s) EXPECT_NE(alphabet.find(c), std::string::npos) << c;
  EXPECT_EQ(Utils::RandomString(0), "");
  EXPECT_EQ(Utils::RandomString(-3), "");
}

TEST(UtilsTexts, Md5AndChinese) {
  // An empty text gives an empty result instead of a digest; other digests are in capital hex.
  EXPECT_EQ(Utils::MD5(""), "");
  EXPECT_EQ(Utils::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Utils::MD5("The quick brown fox jumps over the lazy dog"), "9E107D9D372BB6826BD81D3542A419D6");
  // The character takes three bytes in UTF-8 but becomes a single '?', so the replacement works by
  // character, not by byte.
  EXPECT_EQ(Utils::MD5("a螳b"), Utils::MD5("a?b"));  // non-ASCII characters hash as '?'
  EXPECT_TRUE(Utils::HasChinese("abc螳螂"));
  EXPECT_FALSE(Utils::HasChinese("abc é"));
}

TEST(UtilsBytes, Base64RoundTripsAndRejectsBadText) {
  // Five bytes fill two groups of four characters with one '=' of padding, and 0xFE, 0xFF bring
  // out the '/' of the standard alphabet.
  const game::Bytes bytes = {0, 1, 2, 0xFE, 0xFF};
  EXPECT_EQ(Utils::Byte2String(bytes), "AAEC/v8=");
  EXPECT_EQ(Utils::String2Byte("AAEC/v8="), bytes);
  EXPECT_EQ(Utils::Byte2String({'f', 'o'}), "Zm8=");
  EXPECT_EQ(Utils::Byte2String({}), "");
  // One case each for a length that isn't a multiple of four, a character outside the alphabet and
  // two misplaced paddings.
  for (const char* bad : {"abc", "ab!d", "=abc", "a=bc"})
    EXPECT_THROW(Utils::String2Byte(bad), game::FormatError) << bad;
}

struct Record {
  int64_t id = 0;
  std::string name;
};
MANTIS_SAVE_FIELDS(Record, id, name)

TEST(UtilsBytes, ObjectTextRoundTrips) {
  const Record r{-7617836570673676288, "螳螂"};
  const std::string text = Utils::ObjData2String(r);
  const Record back = Utils::String2ObjData<Record>(text);
  EXPECT_EQ(back.id, r.id);
  EXPECT_EQ(back.name, r.name);
  // The two errors mark two stages: text that isn't Base64 raises FormatError, while valid Base64
  // whose bytes are no Record raises the save library's own SaveError.
  EXPECT_THROW(Utils::String2ObjData<Record>("!!!!"), game::FormatError);
  EXPECT_THROW(Utils::String2ObjData<Record>(Utils::Byte2String({'4', '2'})), engine::SaveError);
  // The same bytes as the save library's own serialisation.
  const std::string bytes = engine::Serialize(r);
  EXPECT_EQ(Utils::String2Byte(text), game::Bytes(bytes.begin(), bytes.end()));
}

// Reads the civil time as UTC, as the offset of 0 leaves it unshifted.
int64_t Ms(int y, int mo, int d, int h, int mi, int s) {
  return Utils::DateTimeToTimestamp(DateTime::FromCivil(y, mo, d, h, mi, s), 0);
}

TEST(UtilsTime, GameDaysTurnAtMidnightUtcPlus8) {
  EXPECT_EQ(Ms(2024, 1, 1, 0, 0, 0), 1704067200000);
  struct Case {
    int64_t t1, t2, days;
  };
  // Midnight at UTC+8 is 16:00 UTC, so one second across it counts as a day, and the result is
  // negative when t1 is the earlier. In the last row the days run from 28 February to 2 March
  // there, which is 3 in a leap year.
  const Case cases[] = {
      {Ms(2024, 1, 1, 16, 0, 0), Ms(2024, 1, 1, 15, 59, 59), 1},
      {Ms(2024, 1, 1, 15, 59, 59), Ms(2024, 1, 1, 16, 0, 0), -1},
      {Ms(2024, 1, 1, 16, 0, 0), Ms(2024, 1, 1, 16, 0, 0) - 1, 1},
      {Ms(2024, 1, 2, 15, 0, 0), Ms(2024, 1, 1, 16, 0, 0), 0},  // 23 h inside one UTC+8 day
      {Ms(2024, 3, 1, 16, 0, 0), Ms(2024, 2, 28, 15, 0, 0), 3},  // leap February
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::GetLocalDaysInterval(c.t1, c.t2), c.days) << c.t1 << " " << c.t2;
  // Both times fall on 1 January in UTC, so the count is 0, although they lie on either side of
  // the UTC+8 midnight.
  EXPECT_EQ(Utils::GetUtcDaysInterval(Ms(2024, 1, 1, 16, 0, 0), Ms(2024, 1, 1, 15, 0, 0)), 0);
}

TEST(UtilsTime, TimestampsAndDateTimesConvertBothWays) {
  // The value -1 lies just before 1970, where rounding towards zero would lose the millisecond.
  for (int64_t ts : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{1704067199999}, int64_t{1767225600123}})
    EXPECT_EQ(Utils::DateTimeToTimestamp(Utils::TimestampToDateTime(ts, 8), 8), ts) << ts;
  const DateTime d = Utils::TimestampToDateTime(Ms(2024, 1, 1, 16, 30, 5), 8);
  EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss"), "2024-01-02 00:30:05");
  // Corrupt timestamps are clamped rather than overflowing.
  EXPECT_EQ(Utils::TimestampToDateTime(INT64_MAX, 0).Year(), 9999);
}

class UtilsClockTest : public engine::EngineTest {};

TEST_F(UtilsClockTest, DeviceClockReadings) {
  clock().SetUnixMs(1704067200123);
  EXPECT_EQ(Utils::TimestampNow(), 1704067200123);
  EXPECT_EQ(game::TimeHelper::ClientNow(), 1704067200123);
  EXPECT_EQ(game::TimeHelper::ClientNowSeconds(), 1704067200);
  EXPECT_EQ(Utils::DateTimeNow(8).Hour(), 8);
  // TimestampToLocalDateTime uses the whole hours, so midnight UTC becomes 22:00, while
  // DateTimeFormat keeps the full -2.5 h and gives 21:30.
  clock().SetLocalOffsetMinutes(-150);  // -2.5 h truncates to -2
  EXPECT_EQ(Utils::TimestampToLocalDateTime(1704067200000).Hour(), 22);
  EXPECT_EQ(Utils::DateTimeFormat("yyyy/M/d H:mm"), "2023/12/31 21:30");
}

}  // namespace

namespace {

// Prices, percentages and bonuses: the shortest float text, never in exponent form.
TEST(UtilsNumbers, FloatTextIsShortAndNeverExponent) {
  // 100000 is the telling case, since the shortest form would otherwise be 1e+05. 4.99 and 7.7
  // have no exact float, so the text must not show the stray digits.
  const std::pair<float, const char*> cases[] = {
      {4.99f, "4.99"}, {5.f, "5"}, {0.5f, "0.5"}, {7.7f, "7.7"}, {100000.f, "100000"}, {-2.5f, "-2.5"}, {0.f, "0"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(game::text::FloatText(v), text) << v;
}

}  // namespace
