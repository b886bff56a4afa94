// Records to JSON and back: every value kind, order, old and new builds, bad input.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Records.hpp"
#include "engine/save/SaveJson.hpp"

using namespace engine;
using savetest::Mantis;
using savetest::Place;
using savetest::Player;

namespace {

Player SamplePlayer() {
  Player p;
  p.saveDes = std::nullopt;
  p.mainTaskId = "";  // empty, not null
  p.appVersion = "1.2.3";
  p.saveTimestamp = 1'700'000'000'123LL;
  p.swallowProgress = 0.1f;
  p.finishedGroups = {3, 1, 2};
  p.giftCodes = {"ABC", "", "螳螂"};
  // Insertion order differs from key order on purpose.
  p.props["Gold"] = 9'000'000'000LL;
  p.props["Diamond"] = -5;
  p.props["Exp"] = 0;
  p.mantises[-7'000'000'000'000'000'001LL] = Mantis{-7'000'000'000'000'000'001LL, 101, 1.5f, Place::Tree, "小绿", {1, 2}};
  p.mantises[42] = Mantis{42, 7, -0.0f, Place::Hole, std::nullopt, {}};
  p.mantises[-1] = Mantis{-1, 3, 3.4028235e38f, Place::Ground, "", {9}};
  p.placeCounts[Place::Hole] = 2;
  p.placeCounts[Place::Ground] = 5;
  p.dayDatas["SignIn"] = true;
  p.lineup = {p.mantises.at(42)};
  return p;
}

}  // namespace

TEST(SaveJson, NestedRecordRoundTripsExactlyAndInOrder) {
  const Player p = SamplePlayer();
  const std::string bytes = Serialize(p);
  const Player back = Deserialize<Player>(bytes);
  EXPECT_EQ(back, p);

  // Null and empty texts stay apart; negative 64-bit ids survive; maps keep insertion order.
  EXPECT_FALSE(back.saveDes.has_value());
  ASSERT_TRUE(back.mainTaskId.has_value());
  EXPECT_EQ(*back.mainTaskId, "");
  std::vector<std::string> propOrder;
  for (const auto& [k, v] : back.props) propOrder.push_back(k);
  EXPECT_EQ(propOrder, (std::vector<std::string>{"Gold", "Diamond", "Exp"}));
  std::vector<int64_t> uidOrder;
  for (const auto& [k, v] : back.mantises) uidOrder.push_back(k);
  EXPECT_EQ(uidOrder, (std::vector<int64_t>{-7'000'000'000'000'000'001LL, 42, -1}));
  EXPECT_TRUE(std::signbit(back.mantises.at(42).speed));

  // Members are written in declaration order, maps as [key, value] pairs, enums as integers.
  EXPECT_EQ(bytes.find("\"saveDes\":null"), 1u);
  EXPECT_NE(bytes.find("\"placeCounts\":[[7,2],[0,5]]"), std::string::npos);
}

TEST(SaveJson, FiniteFloatsAreBitExact) {
  const float cases[] = {0.1f, -0.0f, 1.0f / 3.0f, std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                         -std::numeric_limits<float>::max(), 16777217.0f, 123456.789f};
  for (float f : cases) {
    const float back = Deserialize<float>(Serialize(f));
    EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(f)) << f;
  }
  // Every 97th bit pattern of the finite range.
  for (uint64_t bits = 0; bits < 0x7F800000u; bits += 97 * 65537) {
    const float f = std::bit_cast<float>(static_cast<uint32_t>(bits));
    ASSERT_EQ(std::bit_cast<uint32_t>(Deserialize<float>(Serialize(f))), static_cast<uint32_t>(bits));
  }
}

TEST(SaveJson, NonFiniteFloatsAreStoredAsTexts) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(Serialize(inf), "\"Infinity\"");
  EXPECT_EQ(Serialize(-inf), "\"-Infinity\"");
  EXPECT_EQ(Serialize(std::numeric_limits<float>::quiet_NaN()), "\"NaN\"");
  EXPECT_EQ(Deserialize<float>("\"Infinity\""), inf);
  EXPECT_EQ(Deserialize<float>("\"-Infinity\""), -inf);
  EXPECT_TRUE(std::isnan(Deserialize<float>("\"NaN\"")));
  Mantis m;
  m.speed = -inf;
  EXPECT_EQ(Deserialize<Mantis>(Serialize(m)).speed, -inf);
  // Inside containers too.
  const std::vector<float> list = {inf, 2.5f, -inf};
  EXPECT_EQ(Serialize(list), "[\"Infinity\",2.5,\"-Infinity\"]");
  EXPECT_EQ(Deserialize<std::vector<float>>(Serialize(list)), list);
}

TEST(SaveJson, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  // An older build wrote fewer members; a newer one wrote extra ones.
  const Player p = Deserialize<Player>(
      R"({"saveTimestamp":-5,"props":[["Gold",3]],"newFeature":{"x":[1,2]},"mantises":[[1,{"uid":1,"color":"red"}]]})");
  EXPECT_EQ(p.saveTimestamp, -5);
  EXPECT_EQ(p.appVersion, "0.0.0");
  EXPECT_EQ(p.signInDay, 1);
  EXPECT_TRUE(p.dataIsChanged);
  EXPECT_FALSE(p.mainTaskId.has_value());
  EXPECT_EQ(p.props.at("Gold"), 3);
  EXPECT_EQ(p.mantises.at(1).uid, 1);
  EXPECT_EQ(p.mantises.at(1).speed, 0.f);
}

TEST(SaveJson, WrongKindsAreErrors) {
  const char* bad[] = {
      "",                                        // no JSON
      "{\"saveTimestamp\":",                     // truncated
      "[1,2]",                                   // not an object
      "{\"signInDay\":\"one\"}",                 // text for an int
      "{\"signInDay\":4294967296}",              // beyond 32 bits
      "{\"signInDay\":1.5}",                     // not whole
      "{\"signInDay\":true}",                    // bool for an int
      "{\"appVersion\":null}",                   // null for a plain text
      "{\"swallowProgress\":1e39}",              // beyond float range
      "{\"swallowProgress\":\"fast\"}",          // unknown float text
      "{\"props\":{\"Gold\":1}}",                // map not as pairs
      "{\"props\":[[\"Gold\"]]}",                // half a pair
      "{\"mantises\":[[1,7]]}",                  // record as a number
      "{\"dataIsChanged\":1}",                   // number for a bool
      // Numbers no integer holds: converting them would be undefined.
      "{\"placeCounts\":[[2e30,1]]}",            // an enum key
      "{\"placeCounts\":[[-2e30,1]]}",
      "{\"saveTimestamp\":9.223372036854775807e18}",  // 2^63, just past int64
      "{\"saveTimestamp\":1e300}",
  };
  for (const char* text : bad) EXPECT_THROW(Deserialize<Player>(text), SaveError) << text;
  // Nesting too deep to dump safely is refused before parsing.
  EXPECT_THROW(Deserialize<Player>(std::string(100000, '[')), SaveError);
}

TEST(SaveJson, ErrorsNameTheMember) {
  try {
    Deserialize<Player>(R"({"mantises":[[1,{"typeId":"x"}]]})");
    FAIL();
  } catch (const SaveError& e) {
    EXPECT_NE(std::string(e.what()).find("mantises: typeId"), std::string::npos) << e.what();
  }
}

TEST(SaveJson, OrderedMapKeepsPlacesOnReassignAndAppendsAfterErase) {
  OrderedMap<std::string, int> m{{"a", 1}, {"b", 2}, {"c", 3}};
  m["a"] = 10;
  EXPECT_TRUE(m.Erase("b"));
  EXPECT_FALSE(m.Erase("b"));
  m["b"] = 20;
  std::vector<std::pair<std::string, int>> items(m.begin(), m.end());
  EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{"a", 10}, {"c", 3}, {"b", 20}}));
  EXPECT_EQ(*m.Find("c"), 3);
  EXPECT_EQ(m.Find("z"), nullptr);
  EXPECT_EQ(Deserialize<decltype(m)>(Serialize(m)), m);
}

TEST(SaveJson, InvalidUtf8TextIsReplacedNotFatal) {
  std::vector<std::string> texts = {"ok", std::string("bad\xff", 4)};
  const auto back = Deserialize<std::vector<std::string>>(Serialize(texts));
  EXPECT_EQ(back[0], "ok");
  EXPECT_EQ(back[1], "bad\xEF\xBF\xBD");
}

// The save parser reads every text as the JSON library's own parser does: the same values and
// number kinds, the same texts refused.
TEST(SaveJson, ParserAgreesWithTheLibraryParser) {
  const std::vector<std::string> texts = {
      // accepted
      R"({"a":1,"b":-2,"c":18446744073709551615,"d":-9223372036854775808,"e":1.5e-3,"f":-0,"g":0.0})",
      R"([true,false,null,"",[],{},[[]],{"x":{}}])",
      " \t\r\n[ 1 , 2 ]\n ",
      R"({"k":1,"j":2,"k":3})",  // a repeated key overwrites in its place
      R"("\"\\\/\b\f\n\r\t\u0041\u00e9\u4e2d\ud83d\ude00\u0000")",
      "\"螳螂 \xF0\x9F\x90\x9B \xE2\x82\xAC\"",
      "\xEF\xBB\xBF{\"bom\":true}",
      "18446744073709551616", "-9223372036854775809", "1e308", "1e-400", "123456789012345678901234567890",
      "2.2250738585072014e-308", "0.1", "-1.7976931348623157e308", "1E+2", "4.9e-324",
      // refused
      "", " ", "{", "[1,]", "[1 2]", "{\"a\" 1}", "{\"a\":}", "{,}", "{\"a\":1,}", "{1:2}", "01", "1.", ".5",
      "-", "1e", "1e+", "+1", "1e400", "-1e400", "tru", "nul", "True", "[1]x", "\"abc", "\"a\nb\"", "\"\\x\"",
      "\"\\u12\"", "\"\\u12G4\"", "\"\\ud83d\"", "\"\\ud83dx\"", "\"\\ud83d\\u0041\"", "\"\\ude00\"",
      "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xE0\x80\xAF\"", "\"\xC3\"", "\"\x80\"",
      "\xEF\xBB{}", "'a'", "[1]]", "NaN", "Infinity"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    std::optional<SaveJson> expected;
    try {
      expected = SaveJson::parse(text);
    } catch (const SaveJson::exception&) {
    }
    if (!expected) {
      EXPECT_THROW(ParseSaveJson(text), SaveError);
      continue;
    }
    const SaveJson got = ParseSaveJson(text);
    EXPECT_EQ(got, *expected);
    EXPECT_EQ(got.dump(), expected->dump());
    // Equal numbers of another kind would compare equal; the kinds must match too.
    std::function<void(const SaveJson&, const SaveJson&)> sameKinds = [&](const SaveJson& a, const SaveJson& b) {
      ASSERT_EQ(a.type(), b.type());
      if (a.is_structured()) {
        ASSERT_EQ(a.size(), b.size());
        auto ia = a.begin(), ib = b.begin();
        for (; ia != a.end(); ++ia, ++ib) sameKinds(*ia, *ib);
      }
    };
    sameKinds(got, *expected);
  }
}

// The direct reader either gives exactly the record the tree decode gives, or leaves the text
// to the tree (which then gives the record or the error): it never gives another record, and
// never one where the tree refuses.
namespace {

std::optional<Player> TreeDecode(const std::string& text) {
  try {
    SaveJson tree = ParseSaveJson(text);
    return tree.get<Player>();
  } catch (const SaveError&) {
  } catch (const SaveJson::exception&) {
  }
  return std::nullopt;
}

void ExpectDirectAgrees(const std::string& text, bool mustRead) {
  SCOPED_TRACE(text);
  const std::optional<Player> direct = TryReadSaveText<Player>(text);
  const std::optional<Player> tree = TreeDecode(text);
  if (direct) {
    ASSERT_TRUE(tree) << "read directly where the tree refuses";
    EXPECT_EQ(Serialize(*direct), Serialize(*tree));  // a NaN is not equal to itself
  }
  if (mustRead) {
    EXPECT_TRUE(direct) << "left to the tree";
  }
}

}  // namespace

TEST(SaveJson, DirectReadGivesTheTreesRecord) {
  const std::string plain = Serialize(SamplePlayer());
  ExpectDirectAgrees(plain, true);
  // Plain texts, read directly.
  for (const std::string& text : std::vector<std::string>{
           "\xEF\xBB\xBF \n" + plain + " \t\r\n",
           R"({ "signInDay" : 4 , "saveTimestamp":-5,"appVersion":"v\"1\"\u00e9\ud83d\ude00","unknown":{"a":[1,{"b":null}],"c":"\\"},
               "props":[["Gold",3],["Gold",4]],"lineup":[{"uid":2,"nickname":null,"extra":[]},{}],"saveDes":"x",
               "placeCounts":[[7,1]],"swallowProgress":"-Infinity","finishedGroups":[],"giftCodes":["螳螂"]})",
           R"({"signInDay":1e2,"swallowProgress":-0,"saveTimestamp":-9223372036854775808,"unknown":1,"unknown":2})",
           R"({"mantises":[[-1,{"speed":3.4028234e38,"skills":[1,2]}]],"dayDatas":[["a",true],["b",false]]})",
           "{}"})
    ExpectDirectAgrees(text, true);
  // Texts the tree reads differently from a member-by-member walk, or refuses.
  for (const std::string& text : std::vector<std::string>{
           R"({"signInDay":1,"signInDay":2})", R"({"lineup":[{"uid":1,"uid":2}]})",
           R"({"sign\u0049nDay":3})", R"({"signInDay":3,"sign\u0049nDay":4})",
           R"({"\u00e9":1,"signInDay":2})", "{\"unknown\":" + std::string(250, '[') + std::string(250, ']') + "}",
           R"({"signInDay":"1"})", R"({"signInDay":1.5})", R"({"signInDay":2147483648})", R"({"appVersion":7})",
           R"({"appVersion":null})", R"({"props":[["Gold",1,2]]})", R"({"props":[{"Gold":1}]})",
           R"({"props":{}})", R"({"lineup":{}})", R"({"lineup":[7]})", R"({"swallowProgress":1e39})",
           R"({"swallowProgress":"NaN"})", R"({"dataIsChanged":0})", R"({"signInDay":1,})", R"({"signInDay":1}x)",
           R"({"signInDay" 1})", R"({"finishedGroups":[1 2]})", R"({"unknown":[1,]})", R"({"unknown":"\x"})", "{\"unknown\":\"\xC0\xAF\"}",
           R"([])", R"(null)", ""})
    ExpectDirectAgrees(text, false);
}

// Random damage to a plain text: whatever the direct reader accepts, the tree reads the same way.
TEST(SaveJson, DirectReadAgreesWithTheTreeOnDamagedTexts) {
  const std::string plain = Serialize(SamplePlayer());
  const std::string pieces[] = {"\"", ",", ":", "{", "}", "[", "]", "null", "1", "-", ".5", "e9", " ", "\\",
                                "\\u0041", "\"uid\":1,", "\"signInDay\":2,", "\xC3", "\xC3\xA9", "9999999999"};
  std::mt19937 rng(20261229);
  int readDirectly = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = plain;
    const int edits = 1 + static_cast<int>(rng() % 3);
    for (int e = 0; e < edits; ++e) {
      const size_t at = rng() % text.size();
      switch (rng() % 3) {
        case 0: text.erase(at, 1 + rng() % 4); break;
        case 1: text.insert(at, pieces[rng() % std::size(pieces)]); break;
        default: text.replace(at, 1, pieces[rng() % std::size(pieces)]); break;
      }
    }
    const std::optional<Player> direct = TryReadSaveText<Player>(text);
    if (!direct) continue;
    ++readDirectly;
    const std::optional<Player> tree = TreeDecode(text);
    ASSERT_TRUE(tree) << text;
    ASSERT_EQ(Serialize(*direct), Serialize(*tree)) << text;
  }
  // Some damage leaves a valid record (a changed number, an added space).
  EXPECT_GT(readDirectly, 100);
}

// The direct writer gives the tree's bytes: for awkward values of every kind, for every record the
// damaged texts above decode to, and for a text that is not UTF-8 (left to the tree, which replaces it).
TEST(SaveJson, DirectWriteGivesTheTreesBytes) {
  std::vector<Player> players{SamplePlayer(), Player{}};
  Player odd = SamplePlayer();
  odd.appVersion = std::string("q\"b\\s/\b\f\n\r\t\x01\x1f\x7f", 15) + std::string(1, '\0') + "é€🐛";
  odd.saveDes = "";
  odd.saveTimestamp = std::numeric_limits<int64_t>::min();
  odd.signInDay = std::numeric_limits<int32_t>::max();
  odd.mantises[0] = Mantis{0, -1, std::numeric_limits<float>::quiet_NaN(), Place::Tree, "x", {}};
  odd.mantises[1] = Mantis{1, 0, -std::numeric_limits<float>::infinity(), Place::Ground, std::nullopt, {0}};
  odd.mantises[2] = Mantis{2, 0, std::numeric_limits<float>::denorm_min(), Place::Ground, std::nullopt, {}};
  odd.mantises[3] = Mantis{3, 0, 1e20f, Place::Ground, std::nullopt, {}};
  odd.swallowProgress = std::numeric_limits<float>::infinity();
  players.push_back(odd);

  const std::string plain = Serialize(SamplePlayer());
  const std::string pieces[] = {"\"", ",", ":", "{", "}", "[", "]", "null", "1", "-", ".5", "e9", " ", "\\",
                                "\\u0041", "\\u001F", "\"uid\":1,", "\"speed\":1e-40,", "\xC3\xA9", "9999999999"};
  std::mt19937 rng(20261230);
  for (int round = 0; round < 3000; ++round) {
    std::string text = plain;
    for (int e = 0; e < 1 + static_cast<int>(rng() % 3); ++e) {
      const size_t at = rng() % text.size();
      if (rng() % 2) text.insert(at, pieces[rng() % std::size(pieces)]);
      else text.replace(at, 1, pieces[rng() % std::size(pieces)]);
    }
    if (std::optional<Player> p = TreeDecode(text)) players.push_back(std::move(*p));
  }
  ASSERT_GT(players.size(), 300u);
  for (const Player& p : players) ASSERT_EQ(Serialize(p), SerializeThroughTree(p));

  Player broken = SamplePlayer();
  broken.giftCodes.push_back("a\xC3(b");
  const std::string bytes = Serialize(broken);
  EXPECT_EQ(bytes, SerializeThroughTree(broken));
  EXPECT_NE(bytes.find("a\xEF\xBF\xBD(b"), std::string::npos);
}

TEST(SaveJson, DeepNestingIsRefused) {
  EXPECT_NO_THROW(ParseSaveJson(std::string(200, '[') + std::string(200, ']')));
  EXPECT_THROW(ParseSaveJson(std::string(201, '[') + std::string(201, ']')), SaveError);
  EXPECT_THROW(ParseSaveJson(std::string(100000, '[')), SaveError);
}

// Releasing empties a tree in place, whatever its shape; nesting too deep for the walk is left to
// the library's destructor (the sanitizers see any node lost or freed twice).
TEST(SaveJson, ReleasingEmptiesTheTree) {
  SaveJson tree = ParseSaveJson(R"({"a":[1,{"b":"text that is not short","c":[[],{}]}],"d":{"e":null}})");
  ReleaseSaveJson(tree);
  EXPECT_TRUE(tree.is_object());
  EXPECT_TRUE(tree.empty());

  SaveJson list = ParseSaveJson(R"([{"x":[1,2]},"y"])");
  ReleaseSaveJson(list);
  EXPECT_TRUE(list.is_array());
  EXPECT_TRUE(list.empty());

  SaveJson deep = SaveJson::array();
  SaveJson* at = &deep;
  for (int i = 0; i < 2000; ++i) at = &at->emplace_back(SaveJson::object())["k"];
  *at = "leaf";
  ReleaseSaveJson(deep);
  EXPECT_TRUE(deep.empty());

  SaveJson number = 5;
  ReleaseSaveJson(number);
  EXPECT_EQ(number, 5);
}
