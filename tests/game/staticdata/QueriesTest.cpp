// The table queries on small fixtures: scans in file order, fall-backs, last row versus maximum,
// templated texts and the weighted picks drawn from the seeded engine generator.
#include <set>

#include "TableFixture.hpp"

namespace game {
namespace {

using testing::Cells;
using testing::FakePlayer;
using testing::StaticDataTest;
using SDI = StaticDataInterface;

// Loads small fixtures into the shared tables and checks what the queries answer for present,
// absent and boundary keys. Each test sets rows, calls Load and then reads the StaticDataInterface
// tables; queries that depend on player state get a FakePlayer through SetPlayerView. The order of
// the rows matters, because several queries return the first match or the last row of the file.
// This helper builds the cells of one chapter row, with an empty unlock list and name unless
// given.
Cells Chapter(int id, int type, std::string unlockQuality = "", std::string name = "") {
  return {{"LevelId", std::to_string(id)}, {"ChapterType", std::to_string(type)}, {"UnlockQuality", unlockQuality},
          {"Name", name}};
}

// Works on a range of row pointers whose rows have an Id, and keeps their order, so a comparison
// checks the order of a query's answer too.
template <class Rows>
std::vector<std::string> Ids(const Rows& rows) {
  std::vector<std::string> out;
  for (const auto* row : rows) out.push_back(row->Id);
  return out;
}

// Three chains share the table, told apart by ChapterType: 1 to 3 are type 0, 10001 is type 1, and
// 20001 and 20030 are type 2.
TEST_F(StaticDataTest, ChapterChainsAndUnlockWalks) {
  Set(SDI::Chapter, {Chapter(1, 0, "107;106", "一"), Chapter(2, 0, "", "二"), Chapter(3, 0, "106;105", "三"),
                     Chapter(10001, 1), Chapter(20001, 2), Chapter(20030, 2, "", "末")});
  Load();
  const StaticChapter& c = SDI::Chapter;
  EXPECT_EQ(c.GetChapter(2)->LevelId, 2);
  EXPECT_EQ(c.GetChapter(50)->LevelId, 3);  // past the main chain: its last level
  // An id without a row falls back inside its own chain: 25000 gives 20030, the last type 2 row,
  // and 15000 gives 10001, the single type 1 row.
  EXPECT_EQ(c.GetChapter(25000)->LevelId, 20030);
  EXPECT_EQ(c.GetChapter(15000)->LevelId, 10001);
  // True for the id past the end of the main chain, not for the last level itself: with levels 1
  // to 3, 4 is true and 3 is false.
  EXPECT_TRUE(c.IsLastChaper(4));
  EXPECT_FALSE(c.IsLastChaper(3));
  EXPECT_TRUE(c.GetUnlockQuality(0).empty());
  // Qualities add up in file order through the given level, without repeats. Row 1 brings 107 and
  // 106; row 3 lists 106 again and adds just 105. Level 2 has an empty list, so its answer equals
  // that of level 1.
  EXPECT_EQ(c.GetUnlockQuality(3), (IntList{107, 106, 105}));
  EXPECT_EQ(c.GetUnlockQuality(2), (IntList{107, 106}));
  // Row 3 lists 106 first, but row 1 has already unlocked it, so the new quality is 105. Levels
  // that bring nothing new, such as 2 and 10001, answer 107, so 107 alone does not prove an
  // unlock; IsNewUnlockQuailty tells the two apart.
  EXPECT_EQ(c.GetNewUnlockQuality(3), 105);
  EXPECT_EQ(c.GetNewUnlockQuality(2), 107);
  EXPECT_EQ(c.GetNewUnlockQuality(10001), 107);
  EXPECT_TRUE(c.IsNewUnlockQuailty(1));
  EXPECT_FALSE(c.IsNewUnlockQuailty(2));
  // Rows 1 and 3 both list 106, and the earlier one is the answer. A quality that no row lists
  // gives -1.
  EXPECT_EQ(c.GetUnlockQualityChapter(106), 1);
  EXPECT_EQ(c.GetUnlockQualityChapter(100), -1);
  EXPECT_EQ(c.GetMaxOccupyChapterID(), 10001);
  EXPECT_EQ(c.GetMaxOneByOneLevelID(), 20030);
}

// Types and amounts are parallel lists, paired by position, and a type that occurs twice in a row
// is added up: 101 in row 10001 gives 0.5 + 0.25 = 0.75.
TEST_F(StaticDataTest, ChapterOnHookBonusesSumRowsBeforeTheLand) {
  Set(SDI::Chapter, {{{"LevelId", "1"}, {"OnHookPropType", "101"}, {"OnHookPropNum", "1"}},
                     {{"LevelId", "10001"}, {"ChapterType", "1"}, {"OnHookPropType", "101;102;101"},
                      {"OnHookPropNum", "0.5;2;0.25"}, {"PrefaceLevel", "1"}},
                     {{"LevelId", "10002"}, {"ChapterType", "1"}, {"OnHookPropType", "102"}, {"OnHookPropNum", "1;2"}},
                     {{"LevelId", "10003"}, {"ChapterType", "1"}, {"OnHookPropType", "103"}, {"OnHookPropNum", "4"}}});
  Load();
  const StaticChapter& c = SDI::Chapter;
  EXPECT_EQ(c.GetOnHookGoldRewardOne(10001), (std::map<int, float>{{101, 0.75f}, {102, 2.f}}));
  EXPECT_TRUE(c.GetOnHookGoldRewardOne(10002).empty());  // lists of different lengths
  // The row asked for is left out of its own sum, so 10001 gets just the 1 from level 1.
  EXPECT_EQ(c.GetOnHookGoldReward(10001), (std::map<int, float>{{101, 1.f}}));
  // The sum is 1 + 0.75 for 101 and 2 for 102. Row 10002 adds nothing because its lists do not
  // match, and the 103 of row 10003 itself is not counted.
  EXPECT_EQ(c.GetOnHookGoldReward(10003), (std::map<int, float>{{101, 1.75f}, {102, 2.f}}));
  // PrefaceLevel links the land to the level that opens it: 10001 names level 1. No row names
  // level 2, which gives 0.
  EXPECT_EQ(c.GetUnlockOccupyChapterID(1), 10001);
  EXPECT_EQ(c.GetUnlockOccupyChapterID(2), 0);
}

TEST_F(StaticDataTest, ChapterParagraphPagesAndLines) {
  Set(SDI::ChapterParagraph, {{{"Chapter", "1"}, {"Page", "1"}}, {{"Chapter", "2"}, {"Page", "2"}},
                              {{"Chapter", "3"}, {"Page", "1"}}});
  Set(SDI::Chapter, {{{"LevelId", "1"}, {"Chapter", "1"}}, {{"LevelId", "2"}, {"Chapter", "1"}},
                     {{"LevelId", "3"}, {"Chapter", "2"}}, {{"LevelId", "10001"}, {"ChapterType", "1"}}});
  Load();
  // The argument is a chapter, not a page. Chapter 3 is on page 1, so the answer is the page 1
  // rows, chapters 1 and 3, in file order.
  auto page = SDI::ChapterParagraph.GetAllChapterInCommonPage(3);
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0]->Chapter, 1);
  EXPECT_EQ(page[1]->Chapter, 3);
  EXPECT_TRUE(SDI::ChapterParagraph.GetAllChapterInCommonPage(9).empty());
  EXPECT_EQ(SDI::ChapterParagraph.GetLastChapterParagraph()->Chapter, 3);
  // One row per chapter, the first of each: levels 1 and 2 share chapter 1, so level 1 stands for
  // it. The type 1 row 10001 is left out.
  auto lines = SDI::Chapter.GetChapterLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->LevelId, 1);
  EXPECT_EQ(lines[1]->LevelId, 3);
}

// Type 100 has three rows and type 7 has one. Rows 1 and 3 point at the same level, 501, which
// lists reward types; row 2 points at 502, which lists none.
TEST_F(StaticDataTest, DungeonQueries) {
  Set(SDI::Dungeon, {{{"ID", "1"}, {"Type", "100"}, {"Difficult", "1"}, {"LevelID", "501"}},
                     {{"ID", "2"}, {"Type", "100"}, {"Difficult", "2"}, {"LevelID", "502"}},
                     {{"ID", "3"}, {"Type", "100"}, {"Difficult", "3"}, {"LevelID", "501"}},
                     {{"ID", "40"}, {"Type", "7"}, {"Difficult", "1"}}});
  Set(SDI::Chapter, {{{"LevelId", "501"}, {"RewardPropType", "Gold;Diamond_God"}}, {{"LevelId", "502"}}});
  Set(SDI::TowerDayReward, {{{"ID", "1"}}, {{"ID", "2"}}, {{"ID", "3"}}});
  Set(SDI::DungeonType, {{{"Type", "2"}, {"Dumgeons", "6;7"}}, {{"Type", "5"}, {"Dumgeons", "7"}}});
  Load();
  FakePlayer player;
  SDI::SetPlayerView(&player);
  const StaticDungeon& d = SDI::Dungeon;
  // The pair holds the IDs at the two ends of a type. A single row fills both places, and a type
  // without rows gives no pair at all, so callers must check before reading it.
  EXPECT_EQ(d.GetMaxPower(7), (std::pair{40, 40}));
  EXPECT_EQ(d.GetMaxPower(100), (std::pair{1, 3}));
  EXPECT_FALSE(d.GetMaxPower(9).has_value());
  EXPECT_EQ(d.GetDayDungeonLevel(100, 2)->ID, 2);
  player.towerID = 2;
  // From tower 2 the target is row 3. Row 1 leads to the same level but lies behind the player,
  // and row 2's level has no reward types. From 4 on nothing is left, and the answer is null.
  EXPECT_EQ(d.GetTarget()->ID, 3);
  player.towerID = 4;
  EXPECT_EQ(d.GetTarget(), nullptr);
  // The argument is a dungeon ID, not a reward ID: 40 has no reward row of its own, yet gets one
  // row. The sizes agree with the Difficult of the dungeon, 2 for ID 2 and 1 for ID 40.
  EXPECT_EQ(SDI::TowerDayReward.GetTowerDayReward(2).size(), 2u);
  EXPECT_TRUE(SDI::TowerDayReward.GetTowerDayReward(40).size() == 1);
  engine::LogCapture log;
  EXPECT_TRUE(SDI::TowerDayReward.GetTowerDayReward(99).empty());
  EXPECT_TRUE(log.Contains("不存在的ID：99"));
  // Both rows list 7, and the first in the file is returned.
  EXPECT_EQ(SDI::DungeonType.GetDataByDumgeon(7)->Type, 2);
  EXPECT_EQ(SDI::DungeonType.GetDataByDumgeon(8), nullptr);
}

// The rows of groups 1 and 2 are interleaved, so finding the next task has to skip b1 on the way
// from a1 to a2. The challenge rows are told apart by the numbers inside their IDs.
TEST_F(StaticDataTest, TaskChainsChallengeRoundsAndDescriptions) {
  Set(SDI::Task, {{{"ID", "a1"}, {"TaskGroup", "1"}},
                  {{"ID", "b1"}, {"TaskGroup", "2"}},
                  {{"ID", "a2"}, {"TaskGroup", "1"}},
                  {{"ID", "c_1_101"}, {"TaskKind", "9"}},
                  {{"ID", "c_1_201"}, {"TaskKind", "9"}},
                  {{"ID", "c_3"}, {"TaskKind", "9"}},
                  {{"ID", "c_3_102"}, {"TaskKind", "9"}},
                  {{"ID", "c_3_201"}, {"TaskKind", "9"}},
                  {{"ID", "t1"}, {"TaskType", "1"}, {"FinishCondition", "99"}, {"CompleteNumber", "3"},
                   {"Des", "通关<FinishCondition>共<CompleteNumber>次"}},
                  {{"ID", "t13"}, {"TaskType", "13"}, {"FinishCondition", "106"}, {"Des", "<FinishCondition>"}},
                  {{"ID", "t28"}, {"TaskType", "28"}, {"FinishCondition", "4"}, {"Des", "<FinishCondition>"}},
                  {{"ID", "t5"}, {"TaskType", "5"}, {"FinishCondition", "42"}, {"Des", "x<FinishCondition>"}}});
  Set(SDI::Chapter, {Chapter(1, 0, "", "第一关"), Chapter(2, 0, "", "第二关")});
  Set(SDI::Quality, {{{"Quality", "106"}, {"Name", "稀有"}}});
  Load();
  const StaticTask& t = SDI::Task;
  EXPECT_EQ(t.GetNextTaskByGroup("a1", 1)->ID, "a2");
  EXPECT_EQ(t.GetNextTaskByGroup("a2", 1)->ID, "a2");  // last of its chain
  // An unknown ID gives null, unlike the last task of a chain, which gives itself.
  EXPECT_EQ(t.GetNextTaskByGroup("zz", 1), nullptr);
  auto ids = [](const std::vector<const Static_Task_t*>& rows) {
    std::vector<std::string> out;
    for (const auto* r : rows) out.push_back(r->ID);
    return out;
  };
  // There is no round 5, so the highest round, 3, stands in. The -1 takes both of its rows, while
  // c_3 is left out because its ID has no third part.
  EXPECT_EQ(ids(t.GetChallengeTaskByRound(5, -1)), (std::vector<std::string>{"c_3_102", "c_3_201"}));
  // With 2 as the second argument, c_1_201 is kept and c_1_101 is dropped.
  EXPECT_EQ(ids(t.GetChallengeTaskByRound(1, 2)), (std::vector<std::string>{"c_1_201"}));
  // Falls back through GetChapter to the chain's last level.
  EXPECT_EQ(t.GetDiscription("t1"), "通关第二关共3次");
  // TaskType decides how the condition is shown: 13 looks up the quality's name, so 106 becomes
  // the Name of that row. Type 5 has no name to look up and shows the plain number.
  EXPECT_EQ(t.GetDiscription("t13"), "稀有");
  EXPECT_EQ(t.GetDiscription("t28"), "<FinishCondition>");  // no building row
  EXPECT_EQ(t.GetDiscription("t5"), "x42");
  EXPECT_EQ(t.GetDiscription("none"), "");
}

TEST_F(StaticDataTest, GuideAndSevenDayRewards) {
  Set(SDI::Guide, {{{"GuideID", "g1"}, {"ID", "3"}, {"Index", "1"}},
                   {{"GuideID", "g2"}, {"ID", "3"}, {"Index", "2"}},
                   {{"GuideID", "g3"}, {"ID", "1000"}, {"Index", "1"}, {"IsBegin", "TRUE"}}});
  Set(SDI::SevenDayTaskReward, {{{"Id", "1"}, {"Round", "1"}, {"RequirePoint", "10"}},
                                {{"Id", "2"}, {"Round", "2"}, {"RequirePoint", "20"}},
                                {{"Id", "3"}, {"Round", "2"}, {"RequirePoint", "40"}}});
  Load();
  // Group 1000 is not taken as the start although its row has IsBegin set; the lower group 3 is.
  EXPECT_EQ(SDI::Guide.GetStartGuideGroupID(), 3);
  // A group is finished at its last step: group 3 has steps 1 and 2, so 1 is unfinished and 2 is
  // finished. A group without rows, such as 7, counts as finished.
  EXPECT_FALSE(SDI::Guide.IsFinishGuide(3, 1));
  EXPECT_TRUE(SDI::Guide.IsFinishGuide(3, 2));
  EXPECT_TRUE(SDI::Guide.IsFinishGuide(7, 0));
  EXPECT_TRUE(SDI::Guide.GetGuideData("g3")->IsBegin);
  // A row can be found by its GuideID or by group and index.
  EXPECT_EQ(SDI::Guide.GetGuideData(3, 2)->GuideID, "g2");
  // Round 9 has no rows, so the two rows of the last round, 2, stand in.
  EXPECT_EQ(SDI::SevenDayTaskReward.GetTaskRewardByRound(9).size(), 2u);
  EXPECT_EQ(SDI::SevenDayTaskReward.GetMaxPoint(), 40);
}

TEST_F(StaticDataTest, GuideStartGroupIs999WithoutLowerGroups) {
  // The single group, 1200, is too high to be the start, which leaves the query with its default.
  Set(SDI::Guide, {{{"GuideID", "g"}, {"ID", "1200"}}});
  Load();
  EXPECT_EQ(SDI::Guide.GetStartGuideGroupID(), 999);
}

// Covers a cycle that wraps, thresholds that must be passed strictly, and a lookup by two keys.
TEST_F(StaticDataTest, GoodsAndOfferQueries) {
  std::vector<Cells> days;
  for (int d = 1; d <= 7; ++d) days.push_back({{"DayIndex", std::to_string(d)}});
  Set(SDI::SignIn, days);
  Set(SDI::AdsCountReward, {{{"Count", "3"}}, {{"Count", "10"}}});
  Set(SDI::ThreeDayGift, {{{"GiftID", "p1"}, {"DayIndex", "1"}}, {{"GiftID", "p1"}, {"DayIndex", "2"}}});
  Load();
  EXPECT_EQ(SDI::SignIn.GetSignInData(7)->DayIndex, 7);
  // The seven days repeat in both directions: 8 is day 1 again and 0 is day 7.
  EXPECT_EQ(SDI::SignIn.GetSignInData(8)->DayIndex, 1);
  EXPECT_EQ(SDI::SignIn.GetSignInData(0)->DayIndex, 7);
  EXPECT_EQ(SDI::AdsCountReward.GetNextTimes(0), 3);
  // The next threshold has to be greater than the count: at exactly 3 the answer is already 10,
  // and at 10 there is none left, which gives -1.
  EXPECT_EQ(SDI::AdsCountReward.GetNextTimes(3), 10);
  EXPECT_EQ(SDI::AdsCountReward.GetNextTimes(10), -1);
  EXPECT_TRUE(SDI::AdsCountReward.IsHasTimes(10));
  // The count must equal a row; 5 lies between 3 and 10 and does not match.
  EXPECT_FALSE(SDI::AdsCountReward.IsHasTimes(5));
  EXPECT_EQ(SDI::ThreeDayGift.GetThreeDayGift("p1", 2)->DayIndex, 2);
  EXPECT_EQ(SDI::ThreeDayGift.GetThreeDayGift("p1", 3), nullptr);
}

// Draw counts per result over many seeded draws.
template <class F>
std::map<std::string, int> Histogram(int draws, F&& draw) {
  // A result that is never drawn gets no entry, so count() can prove its absence. Reading with []
  // would add it with 0.
  std::map<std::string, int> counts;
  for (int i = 0; i < draws; ++i) ++counts[draw()];
  return counts;
}

// The three tables treat a zero weight differently, so a change to one pick must not be copied to
// the others unchecked. The tolerances are about five standard deviations wide, roughly 12 for the
// 600 draws and 29 for the 6000.
TEST_F(StaticDataTest, WeightedPicksFollowTheWeights) {
  Set(SDI::MiniGameSanXian, {{{"Count", "1"}, {"Weight", "0"}}, {{"Count", "2"}, {"Weight", "5"}},
                             {{"Count", "3"}, {"Weight", "5"}}});
  Set(SDI::CatchMantis, {{{"VoiceIndex", "1"}, {"VoiceWeight", "0"}}, {{"VoiceIndex", "2"}, {"VoiceWeight", "5"}}});
  Set(SDI::MantisEvent, {{{"BubbleId", "1"}}, {{"BubbleId", "2"}}, {{"BubbleId", "3"}, {"TriggerWeight", "3"}}});
  Load();
  auto sanxian = Histogram(600, [] { return std::to_string(SDI::MiniGameSanXian.GetRandomMiniGameDataByWeight(-1)->Count); });
  EXPECT_EQ(sanxian.count("1"), 0u);
  EXPECT_NEAR(sanxian["2"], 300, 60);
  // Any weight is ignored when a count is named: row 1 has weight 0 and is still returned. -1 asks
  // for the weighted draw, and an unknown count gives null.
  EXPECT_EQ(SDI::MiniGameSanXian.GetRandomMiniGameDataByWeight(1)->Count, 1);
  EXPECT_EQ(SDI::MiniGameSanXian.GetRandomMiniGameDataByWeight(9), nullptr);
  // A zero weight in front still takes the draw of 0: one draw in six.
  auto voices = Histogram(6000, [] { return std::to_string(SDI::CatchMantis.GetRandomCatchData()); });
  // The draw has six values, 0 to 5. The 0 goes to the first row and the other five go to the
  // second, so 6000 draws give about 1000 and 5000.
  EXPECT_NEAR(voices["1"], 1000, 150);
  EXPECT_NEAR(voices["2"], 5000, 150);
  // The first two rows have no weight and are not drawn, so row 3 takes all 100.
  auto events = Histogram(100, [] { return std::to_string(SDI::MantisEvent.GetRandomEventByWeight()->BubbleId); });
  EXPECT_EQ(events["3"], 100);
}

// Of the quality 100 rows, a is the plain one; b differs by kind, c by release method and f by
// having a formula. f is missing from each result below, and g is the one row of quality 101.
TEST_F(StaticDataTest, CandidateTypesDescendThroughKinds) {
  auto type = [](std::string id, int quality, int kind, int release = 0, std::string formula = "") {
    return Cells{{"Id", id}, {"Quality", std::to_string(quality)}, {"SpecialUnits", std::to_string(kind)},
                 {"ReleaseMethod", std::to_string(release)}, {"EvolveSourceMantis", formula}};
  };
  Set(SDI::MantisType, {type("a", 100, 0), type("b", 100, 2), type("c", 100, 0, 4), type("f", 100, 0, 0, "a;b"),
                        type("g", 101, 2, 4)});
  Load();
  const StaticMantisType& m = SDI::MantisType;
  // Quality 98 has no rows and is answered from quality 100. GetMantisTypeByQulity does not do
  // this and returns nothing for the same number.
  EXPECT_EQ(Ids(m.GetMantisTypeByQuality(98, 0, 1)), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(m.GetMantisTypeByQulity(98).empty());
  EXPECT_EQ(Ids(m.GetMantisTypeByQuality(100, 10, 1)), (std::vector<std::string>{"b"}));  // 10, 9, ... 2
  // Kind 1 has no rows, so the search goes down to kind 0. The 4 as last argument admits c, whose
  // release method is 4, beside a; with 1 it stays out.
  EXPECT_EQ(Ids(m.GetMantisTypeByQuality(100, 1, 4)), (std::vector<std::string>{"a", "c"}));
  // Kind -1 matches rows of any kind, so b, of kind 2, is in the result with a.
  EXPECT_EQ(Ids(m.GetMantisTypeByQuality(100, -1, 1)), (std::vector<std::string>{"a", "b"}));
  // Nothing at any kind: the descent ends after -1 with nothing.
  EXPECT_TRUE(m.GetMantisTypeByQuality(101, 10, 1).empty());
  EXPECT_TRUE(m.GetMantisTypeByQuality(105, 0, 1).empty());
}

// Parents match in either order, and the number of parents has to agree: A and C are both in the
// formula of ABC, but that needs three, so the pair has no child. M1 and M2 do not match M10;M2
// here, since names are compared whole.
TEST_F(StaticDataTest, FormulaChildrenOfParentPairs) {
  auto formula = [](std::string id, std::string parents, std::string p = "1") {
    return Cells{{"Id", id}, {"EvolveSourceMantis", parents}, {"EvolveProbability", p}};
  };
  Set(SDI::MantisType, {formula("AB", "A;B"), formula("AA", "A;A"), formula("ABC", "A;B;C"),
                        formula("M", "M10;M2"), formula("Never", "X;Y", "0")});
  Load();
  const StaticMantisType& m = SDI::MantisType;
  struct Case {
    const char* p1;
    const char* p2;
    const char* child;
  };
  for (const Case& c : std::vector<Case>{{"A", "B", "AB"}, {"B", "A", "AB"}, {"A", "A", "AA"}, {"A", "C", ""},
                                         {"M1", "M2", ""}}) {
    EXPECT_EQ(m.GetFormulaMantis(c.p1, c.p2), c.child) << c.p1 << c.p2;
    EXPECT_EQ(m.IsConditionFormulaMantis(c.p1, c.p2), c.child) << c.p1 << c.p2;
  }
  // GetFormulaMantis reads the formula without a roll, so it finds a child even at probability 0.
  // IsConditionFormulaMantis makes the roll and gives an empty text when it fails. The rows in the
  // loop above have probability 1, which is why both agree there.
  EXPECT_EQ(m.GetFormulaMantis("X", "Y"), "Never");
  int rolled = 0;
  for (int i = 0; i < 50; ++i) rolled += !m.IsConditionFormulaMantis("X", "Y").empty();
  EXPECT_LE(rolled, 1);  // probability 0 passes only on an exact draw of 0
  // This check looks for the parent's text inside the formula, so M1 is found within M10. Do not
  // use it where GetFormulaMantis has to agree.
  EXPECT_TRUE(m.IsFormulaMantis("M", "M1", "M2"));  // plain text containment
  EXPECT_FALSE(m.IsFormulaMantis("AB", "A", "C"));
  EXPECT_EQ(m.GetMantisName("zz"), "");
}

// The quality rows run from the lowest score to the highest, while the quality numbers fall from
// 107 to 105.
TEST_F(StaticDataTest, QualityRestrictionsAndAttributes) {
  Set(SDI::Quality, {{{"Quality", "107"}, {"MantisScore", "0"}}, {{"Quality", "106"}, {"MantisScore", "100"}},
                     {{"Quality", "105"}, {"MantisScore", "300"}}});
  Set(SDI::Restrictions, {{{"Key", "r"}, {"DisableCareerTendency", "101;203;100;250"}}});
  Set(SDI::PublicAttribute, {{{"ID", "209"}, {"InitialValue", "5"}}, {{"ID", "20901"}, {"InitialValue", "1"}},
                             {{"ID", "2090"}, {"InitialValue", "9"}}, {{"ID", "20903"}, {"InitialValue", "3"}}});
  Set(SDI::MantisScore, {{{"Id", "105"}, {"BreedSorce", "10;20"}}});
  Load();
  // The answer is the last threshold reached: 150 is past 100 but not 300, so 106, and exactly 300
  // already gives 105. A score below the first threshold keeps the first row's 107.
  EXPECT_EQ(SDI::Quality.GetQualityByScore(150), 106);
  EXPECT_EQ(SDI::Quality.GetQualityByScore(300), 105);
  EXPECT_EQ(SDI::Quality.GetQualityByScore(-5), 107);
  // Values above 100 lose their hundreds: 101 gives 1, 203 gives 3 and 250 gives 50. 100 itself
  // stays 100 and does not become 0.
  EXPECT_EQ(SDI::Restrictions.GetLimitCarrer("r"), (IntList{1, 3, 100, 50}));
  EXPECT_TRUE(SDI::Restrictions.GetLimitCarrer("x").empty());
  // Takes the ID itself and those made of it plus two digits: 20901 and 20903 belong to 209. 2090
  // has one digit too many for the first and one too few for the second.
  auto attrs = SDI::PublicAttribute.GetAttributes(209);
  ASSERT_EQ(attrs.size(), 3u);
  EXPECT_EQ(*attrs.Find(209), 5.f);
  EXPECT_EQ(*attrs.Find(20903), 3.f);
  EXPECT_FALSE(attrs.Contains(2090));
  // The second argument is a position counted from 0: in 10;20 position 1 is 20. A position past
  // the end and an Id without a row both give 0.
  EXPECT_EQ(SDI::MantisScore.GetMantisScore(105, 1), 20);
  EXPECT_EQ(SDI::MantisScore.GetMantisScore(105, 2), 0);
  EXPECT_EQ(SDI::MantisScore.GetMantisScore(104, 0), 0);
}

TEST_F(StaticDataTest, BreedingLookups) {
  Set(SDI::MantisBreed, {{{"Generation", "1"}, {"QualityLevel", "105"}, {"FlairInterval", "0"}},
                         {{"Generation", "2"}, {"QualityLevel", "105"}, {"FlairInterval", "0"}},
                         {{"Generation", "3"}, {"QualityLevel", "104"}, {"FlairInterval", "1"}}});
  Set(SDI::MantisGrows, {{{"Level", "2"}, {"Quality100", "0.9"}, {"Quality107", "0.1"}}});
  Load();
  // Two rows fit, and the first is returned.
  EXPECT_EQ(SDI::MantisBreed.GetBreed(105, 0)->Generation, 1);
  // Nothing fits quality 100 with interval 9, so the last row of the table stands in, although its
  // own values are 104 and 1.
  EXPECT_EQ(SDI::MantisBreed.GetBreed(100, 9)->Generation, 3);
  EXPECT_FLOAT_EQ(SDI::MantisGrows.GetMantisGrowRatio(2, 100), 0.9f);
  EXPECT_FLOAT_EQ(SDI::MantisGrows.GetMantisGrowRatio(2, 107), 0.1f);
  // The quality selects the column, from Quality100 to Quality107. Numbers just outside that range
  // give 0, and so does level 3, which has no row.
  EXPECT_EQ(SDI::MantisGrows.GetMantisGrowRatio(2, 99), 0.f);
  EXPECT_EQ(SDI::MantisGrows.GetMantisGrowRatio(2, 108), 0.f);
  EXPECT_EQ(SDI::MantisGrows.GetMantisGrowRatio(3, 100), 0.f);
  // The table has no rows here, and the text "-1" means that there is no entry.
  EXPECT_EQ(SDI::BreedList.GetBreedListMantisID(1), "-1");
}

// Fixtures put the highest level before the last row, so a query that takes the last row and one
// that takes the maximum give different answers.
TEST_F(StaticDataTest, LastRowVersusMaximum) {
  Set(SDI::MantisHeroLevel, {{{"Level", "1"}}, {{"Level", "60"}}, {{"Level", "50"}}});
  Set(SDI::StrengthenLevel, {{{"Id", "6"}, {"Level", "0"}, {"PageType", "2"}}, {{"Id", "6"}, {"Level", "1"}},
                             {{"Id", "6"}, {"Level", "3"}}, {{"Id", "6"}, {"Level", "2"}}});
  Set(SDI::Build, {{{"BuildTypeId", "4"}, {"Level", "0"}}, {{"BuildTypeId", "4"}, {"Level", "1"}},
                   {{"BuildTypeId", "4"}, {"Level", "3"}}, {{"BuildTypeId", "4"}, {"Level", "2"}}});
  Set(SDI::HeroMantisTotem, {{{"BuildTypeId", "2"}, {"Level", "0"}}, {{"BuildTypeId", "1"}, {"Level", "4"}},
                             {{"BuildTypeId", "2"}, {"Level", "1"}}, {{"BuildTypeId", "3"}, {"Level", "0"}},
                             {{"BuildTypeId", "1"}, {"Level", "3"}}});
  Load();
  // The last row, 50, counts as the maximum level, although 60 comes before it.
  EXPECT_EQ(SDI::MantisHeroLevel.GetHeroMantisMaxLevel(), 50);
  EXPECT_TRUE(SDI::MantisHeroLevel.HeroMantisIsMaxLevel(50));
  // Again the last row of the Id, 2 and not 3. The page type comes from the level 0 row, the one
  // that sets it here. An Id without rows gives 0 for both.
  EXPECT_EQ(SDI::StrengthenLevel.GetMAxLevel(6), 2);
  EXPECT_EQ(SDI::StrengthenLevel.GetPageType(6), 2);
  EXPECT_EQ(SDI::StrengthenLevel.GetMAxLevel(7), 0);
  EXPECT_EQ(SDI::StrengthenLevel.GetPageType(7), 0);
  // Build takes the true maximum, 3, although level 2 is last. A missing type gives -1, which fits
  // with BuildIsMaxLevel(5, 0) being true: nothing is left to upgrade.
  EXPECT_EQ(SDI::Build.GetMaxLevel(4), 3);
  EXPECT_EQ(SDI::Build.GetMaxLevel(5), -1);
  EXPECT_TRUE(SDI::Build.BuildIsMaxLevel(5, 0));
  // Type 1 has level 4 before level 3, and 3 is not its maximum, so this table compares with the
  // highest level. An unknown type counts as finished.
  EXPECT_FALSE(SDI::HeroMantisTotem.IsMaxLevel(1, 3));
  EXPECT_TRUE(SDI::HeroMantisTotem.IsMaxLevel(2, 1));
  EXPECT_TRUE(SDI::HeroMantisTotem.IsMaxLevel(9, 0));
  // Types appear in the order of their first row, without repeats and without sorting.
  EXPECT_EQ(SDI::HeroMantisTotem.GetAllTotemIds(), (IntList{2, 1, 3}));
}

TEST_F(StaticDataTest, QueriesThatReadThePlayer) {
  std::vector<Cells> build;
  for (int level = 0; level <= 5; ++level)
    build.push_back({{"BuildTypeId", "1"}, {"Level", std::to_string(level)}, {"UnlcokKey", "B" + std::to_string(level)}});
  Set(SDI::Build, build);
  Set(SDI::HeroMantisTemple, {{{"Level", "1"}}, {{"Level", "2"}}});
  Load();
  // The tables read through the pointer at query time, so this object has to outlive the queries.
  // The change to templeLevel below takes effect without another SetPlayerView.
  FakePlayer player;
  player.locked = {"B3"};
  SDI::SetPlayerView(&player);
  // The walk up from level 1 stops at the first row whose key is locked and returns that level, 3.
  // From 4 the locked row is already behind, so it reaches the last level, 5. A type without rows
  // gives -1.
  EXPECT_EQ(SDI::Build.GetCanUpMaxLevel(1, 1), 3);
  EXPECT_EQ(SDI::Build.GetCanUpMaxLevel(1, 4), 5);
  EXPECT_EQ(SDI::Build.GetCanUpMaxLevel(2, 0), -1);
  EXPECT_FALSE(SDI::HeroMantisTemple.IsMaxLevel());
  // The temple has levels 1 and 2, so the player's level now equals the last one.
  player.templeLevel = 2;
  EXPECT_TRUE(SDI::HeroMantisTemple.IsMaxLevel());
}

TEST_F(StaticDataTest, HeroStepsAndDraws) {
  // The steps are lower bounds: 999 is still step 0, 1000 starts the next, and a power past the
  // last step stays at 5000. A negative power gets the first row, not null.
  Set(SDI::HeroMantisFightPower, {{{"FightPowerLevel", "0"}}, {{"FightPowerLevel", "1000"}}, {{"FightPowerLevel", "5000"}}});
  Set(SDI::MantisHero, {{{"Id", "h1"}, {"Quality", "3"}}, {{"Id", "h2"}, {"Quality", "3"}, {"ReleaseMethod", "1"}}});
  Load();
  for (auto [power, step] : std::vector<std::pair<int, int>>{{999, 0}, {1000, 1000}, {100000, 5000}, {-5, 0}})
    EXPECT_EQ(SDI::HeroMantisFightPower.GetHeroMantisFightPowerData(power)->FightPowerLevel, step) << power;
  // h2 has the same quality but a release method of 1, which keeps it out of the draw; with both
  // in, 30 draws would almost surely show it.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(SDI::MantisHero.GetRandomMantisHeroByQuality(3)->Id, "h1");
  EXPECT_EQ(SDI::MantisHero.GetRandomMantisHeroByQuality(4), nullptr);
  // With no rows in the list, the text "-1" is returned and not an empty one.
  EXPECT_EQ(SDI::DrawCardList.GetDrawCardListMantisID(1), "-1");
}

TEST_F(StaticDataTest, SupportLevels) {
  Set(SDI::SupportLevel, {{{"Level", "1"}, {"UnlockSkill", "s1"}}, {{"Level", "5"}, {"UnlockSkill", "s5"}},
                          {{"Level", "3"}, {"UnlockSkill", "s3"}}, {{"Level", "4"}}});
  Load();
  // The rows are compared by level, not cut off by position: level 5 stands before 3 in the file
  // and is skipped, while 3 is still found. Level 4 unlocks no skill and adds no empty entry.
  EXPECT_EQ(SDI::SupportLevel.GetTalentUnLockSkillIDs(4), (StringList{"s1", "s3"}));
  // The safe lookup falls back to the last row, level 4, and not to the highest level, 5. The
  // unsafe one returns null, so its callers have to check.
  EXPECT_EQ(SDI::SupportLevel.GetTalentLevelDataSafe(99)->Level, 4);
  EXPECT_EQ(SDI::SupportLevel.GetTalentLevelDataUnSafe(99), nullptr);
  EXPECT_EQ(SDI::SupportLevel.GetTalentAllSkillIDs().size(), 3u);
  // The last row also decides the maximum here.
  EXPECT_TRUE(SDI::SupportLevel.IsMaxLv(4));
  EXPECT_FALSE(SDI::SupportLevel.IsMaxLv(3));
}

// A group in braces holds one value per level, split at the slashes. The value of the current
// level is green, the others grey.
TEST_F(StaticDataTest, TalentDescriptionsAreColouredPerLevel) {
  Set(SDI::Talent, {{{"ID", "t"}, {"Describe", "攻击+{1/2/3}"}},
                    {{"ID", "twice"}, {"Describe", "{a/b}和{a/b}与{x/y}"}},
                    {{"ID", "open"}, {"Describe", "值{1/2"}}});
  Set(SDI::TranslationText, {{{"ZH", "攻击+{1/2/3}"}, {"TW", "攻擊+{10%/20%/30%}"}}});
  Load();
  const std::string g = "<color=#20F27E>", n = "<color=#808080>", e = "</color>";
  EXPECT_EQ(SDI::Talent.GetTalentDescription("t", 2), "攻擊+" + n + "10%" + e + "/" + g + "20%" + e + "/" + n + "30%" + e);
  // Level 4 is past the three values, so none is marked and the whole group is grey.
  EXPECT_EQ(SDI::Talent.GetTalentDescription("t", 4), "攻擊+" + n + "10%" + e + "/" + n + "20%" + e + "/" + n + "30%" + e);
  const std::string ab = g + "a" + e + "/" + n + "b" + e;
  // The group {a/b} occurs twice and both places are coloured, while {x/y} is expanded with its
  // own values.
  EXPECT_EQ(SDI::Talent.GetTalentDescription("twice", 1), ab + "和" + ab + "与" + g + "x" + e + "/" + n + "y" + e);
  // Without a closing brace there is no group, and the text stays as written.
  EXPECT_EQ(SDI::Talent.GetTalentDescription("open", 1), "值{1/2");
  EXPECT_EQ(SDI::Talent.GetTalentDescription("none", 1), "");
  // This variant starts from the untranslated text and puts in just the value of the level,
  // without colours or the other values.
  EXPECT_EQ(SDI::Talent.GetTalentDescriptionEx("t", 3), "攻击+3");
}

TEST_F(StaticDataTest, RandomTalentsAndSkills) {
  Set(SDI::Talent, {{{"ID", "a"}, {"IsRandom", "1"}, {"SkillType", "1"}},
                    {{"ID", "b"}, {"IsRandom", "1"}, {"SkillType", "2"}},
                    {{"ID", "c"}, {"IsRandom", "1"}, {"SkillType", "3"}},
                    {{"ID", "d"}, {"IsRandom", "0"}, {"SkillType", "1"}}});
  Set(SDI::Skill, {{{"ID", "s1"}}, {{"ID", "s2"}}, {{"ID", "s3"}}});
  Load();
  // The list names talents to leave out. Besides a, the draw also leaves out c, whose SkillType is
  // 3, and d, which is not random, so b is the one candidate in all 30 draws.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(SDI::Talent.GetRandomTalent({"a"})->ID, "b");
  EXPECT_EQ(SDI::Talent.GetRandomTalent({"a", "b"}), nullptr);
  std::set<std::string> orders;
  for (int i = 0; i < 60; ++i) {
    // Three of three skills have to come out without a repeat, so the set comparison holds
    // whatever the order.
    StringList ids = SDI::Skill.GetRandSkillIDs(3);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), (std::set<std::string>{"s1", "s2", "s3"}));
    orders.insert(ids[0] + ids[1] + ids[2]);
  }
  // All 3 x 2 x 1 = 6 orders should turn up in 60 draws; the chance of missing one is about one in
  // ten thousand for an even shuffle.
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_EQ(SDI::Skill.GetRandSkillIDs(5).size(), 3u);  // runs out instead of looping for ever
}

// Stages group the levels: 1 and 2 are stage 1, 3 and 4 stage 2, and 9 is stage 3. The weight
// lists differ in length on purpose, and level 4 has none.
TEST_F(StaticDataTest, TalentLevelStagesAndWeights) {
  Set(SDI::TalentLevel, {{{"Level", "1"}, {"Stage", "1"}, {"TalentNumWeight", "100;0"}, {"TalentLevelWeight", "5;0"}},
                         {{"Level", "2"}, {"Stage", "1"}, {"TalentNumWeight", "60;30;10"}, {"TalentLevelWeight", "5"}},
                         {{"Level", "3"}, {"Stage", "2"}, {"TalentNumWeight", "80;0"}, {"TalentLevelWeight", "0;0;1"}},
                         {{"Level", "4"}, {"Stage", "2"}},
                         {{"Level", "9"}, {"Stage", "3"}, {"TalentNumWeight", "60;40"}, {"TalentLevelWeight", "1;1"}}});
  Load();
  const StaticTalentLevel& t = SDI::TalentLevel;
  // The pair is the first and last level of the following stage: level 2 is in stage 1, so the
  // answer is 3 to 4. Level 9 is in the last stage, which gives -1 and 9.
  EXPECT_EQ(t.GetNextStageTalentLevel(2), (std::pair{3, 4}));
  EXPECT_EQ(t.GetNextStageTalentLevel(9), (std::pair{-1, 9}));
  // The keys count from 1 and the values are shares of the sum: 60;30;10 adds up to 100, so key 1
  // is 0.6 and key 3 is 0.1.
  auto shares = t.GetTalentNumWeightP(2);
  ASSERT_EQ(shares.size(), 3u);
  EXPECT_FLOAT_EQ(*shares.Find(1), 0.6f);
  EXPECT_FLOAT_EQ(*shares.Find(3), 0.1f);
  EXPECT_EQ(t.GetTalentNumWeightP(77).size(), 2u);  // the last row stands in
  EXPECT_EQ(t.IsUnlockNPLevel(1), 9);
  EXPECT_EQ(t.IsUnlockNPLevel(0), 1);
  // Position 5 is past the end of each list, so no level unlocks it and the answer is -1.
  EXPECT_EQ(t.IsUnlockNPLevel(5), -1);
  EXPECT_EQ(t.IsUnlockQPLevel(1), 9);   // the short lists of levels 2 and 4 count as 0 there
  // Position 2 first has a weight at level 3, whose list is 0;0;1.
  EXPECT_EQ(t.IsUnlockQPLevel(2), 3);
  EXPECT_TRUE(t.IsMaxLevel(9));
  EXPECT_FALSE(t.IsMaxStage(2));
}

}  // namespace
}  // namespace game
