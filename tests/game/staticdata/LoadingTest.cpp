// Loading all tables: folders, loud data errors, keys and file order, config, translation, unlock.
#include "TableFixture.hpp"

namespace game {
namespace {

using testing::Cells;
using testing::StaticDataTest;
using SDI = StaticDataInterface;

// Loads the whole table set from fixture texts and checks either what the shared
// StaticDataInterface tables then hold or which error stopped the load. Tests set cells with Set,
// or write raw text into texts under a folder path, then call Load and query the tables; requested
// records the paths that were asked for. LoadError serves the failing cases: it runs the load and
// returns the caught StaticDataError for its table, line and column. If nothing is thrown it
// records a failure and returns an empty error, so the caller's comparisons still run.
StaticDataError LoadError(const std::function<void()>& load) {
  try {
    load();
  } catch (const StaticDataError& e) {
    return e;
  }
  ADD_FAILURE() << "loading did not fail";
  return StaticDataError("", 0, "", "");
}

// The chapter rows are given out of key order (3, 1, 2) so that file order and key order can be
// told apart. The capture starts before Load because the messages are written during it.
TEST_F(StaticDataTest, LoadsEveryTableInOrderFromTheFolder) {
  Set(SDI::Chapter, {{{"LevelId", "3"}, {"Name", "c"}}, {{"LevelId", "1"}}, {{"LevelId", "2"}}});
  engine::LogCapture log;
  Load();
  ASSERT_EQ(requested.size(), 52u);
  EXPECT_EQ(requested.front(), "CSV/Config");
  // The positions pin TranslationText ahead of Unlock, whose descriptions are translated during
  // the load.
  EXPECT_EQ(requested[36], "CSV/TranslationText");
  EXPECT_EQ(requested[47], "CSV/Unlock");
  EXPECT_EQ(requested.back(), "CSV/BreedList");
  EXPECT_TRUE(log.Contains("csvName === MantisType"));
  EXPECT_TRUE(log.Contains("Common Static Data Init"));
  // File order is kept beside the key index.
  std::vector<int> ids;
  for (const auto& row : SDI::Chapter.GetAllDatas()) ids.push_back(row.LevelId);
  EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
  // Find takes the LevelId, not a position: 3 finds the first row of the file.
  EXPECT_EQ(SDI::Chapter.mDatas.Find(3)->Name, "c");
  EXPECT_EQ(SDI::Chapter.GetCount(), 3);
}

// The choice of folder is made table by table. Props exists in both folders and the group's row
// wins, while Skill has a file in the default folder alone and still loads.
TEST_F(StaticDataTest, TestGroupFolderFallsBackToDefaultPerTable) {
  Set(SDI::Props, {{{"Id", "Gold"}, {"Name", "default"}}});
  Set(SDI::Props, {{{"Id", "Gold"}, {"Name", "group"}}}, "CSV_Test_1");
  Set(SDI::Skill, {{{"ID", "s1"}}});
  Load("CSV_Test_1");
  EXPECT_EQ(SDI::Props.GetProps("Gold")->Name, "group");
  EXPECT_EQ(SDI::Skill.GetCount(), 1);
  // Both paths must have been asked for: the group folder was tried for Skill, and the default
  // folder supplied its row.
  EXPECT_NE(std::find(requested.begin(), requested.end(), "CSV_Test_1/Skill"), requested.end());
  EXPECT_NE(std::find(requested.begin(), requested.end(), "CSV/Skill"), requested.end());
}

TEST_F(StaticDataTest, MissingOrEmptyTableStopsStartUpAndLeavesNothingLoaded) {
  // Config is the first table requested, so this row is read before MantisType fails. The count of
  // 0 below therefore shows that the failure emptied a table that had been filled.
  Set(SDI::Configs, {{{"Key", "StartGold"}, {"Value", "10"}}});
  for (const std::string& text : {std::string("<missing>"), std::string(), std::string("\r\n\n")}) {
    // The marker removes the entry, which stands for a file that does not exist; the other two
    // texts exist but hold nothing, or nothing but line breaks.
    if (text == "<missing>")
      texts.erase("CSV/MantisType");
    else
      texts["CSV/MantisType"] = text;
    StaticDataError e = LoadError([&] { Load(); });
    EXPECT_EQ(e.table(), "MantisType");
    EXPECT_EQ(SDI::Configs.GetCount(), 0) << "a failed load must not leave earlier tables filled";
  }
}

TEST_F(StaticDataTest, MalformedTextsNameTableLineAndColumn) {
  struct Case {
    std::string text;
    int line;
    std::string column;
  };
  const std::string header = testing::MakeTable<Static_MantisEgg_t>({});  // "# fixture", names, types
  // The loop adds the names n0 to n199, so the n7 appended in the case below repeats a name far
  // back in a long header.
  std::string wide = "c\nEgg|EggTime|Mod";
  for (int i = 0; i < 200; ++i) wide += "|n" + std::to_string(i);
  for (const Case& c : std::vector<Case>{
           {"just one line\n", 0, ""},
           {"c\nEgg|EggTime\nt\n1|2\n", 2, "Mod"},                      // a column the row needs
           {"c\nEgg|EggTime|Mod|Egg\nt\n", 2, "Egg"},                   // two columns, one name
           {"c\n|Mod||X|EggTime||X|Egg\nt\n", 2, "X"},                  // empty names may repeat
           {wide + "|n7\nt\n", 2, "n7"},                                 // and in a wide header
           {header + "101|10|1\n\n102|10|1\n101|20|2\n", 7, "Egg"},     // duplicate key
           {header + "101|-|1\n", 4, "EggTime"},                         // a number without a digit
       }) {
    texts["CSV/MantisEgg"] = c.text;
    StaticDataError e = LoadError([&] { Load(); });
    EXPECT_EQ(e.table(), "MantisEgg") << c.text;
    EXPECT_EQ(e.line(), c.line) << c.text;
    EXPECT_EQ(e.column(), c.column) << c.text;
  }
  // The egg text goes back to its valid header, which leaves the fraction as the bad cell that has
  // to stop the load.
  Set(SDI::AdsCountReward, {{{"Count", "2.5"}}});  // a fraction in a 64-bit cell
  texts["CSV/MantisEgg"] = header;
  StaticDataError e = LoadError([&] { Load(); });
  EXPECT_EQ(e.table(), "AdsCountReward");
  EXPECT_EQ(e.column(), "Count");
  // The message itself has to name the table, for readers who see nothing but what().
  EXPECT_NE(std::string(e.what()).find("AdsCountReward"), std::string::npos);
}

// Two identical Build rows both stay, since that table has no unique key. A repeated ZH text is no
// error either: the first TW wins and "later" is ignored.
TEST_F(StaticDataTest, ListTablesKeepEveryRowAndTranslationKeepsTheFirst) {
  Set(SDI::Build, {{{"BuildTypeId", "1"}, {"Level", "0"}}, {{"BuildTypeId", "1"}, {"Level", "0"}}});
  Set(SDI::TranslationText, {{{"ZH", "金币"}, {"TW", "金幣"}}, {{"ZH", "金币"}, {"TW", "later"}}, {{"ZH", "空"}}});
  {
    // Before the table has loaded, texts show as written without a warning each.
    engine::LogCapture early;
    EXPECT_EQ(SDI::TranslationText.GetText("金币"), "金币");
    EXPECT_EQ(early.entries().size(), 0u);
  }
  Load();
  EXPECT_EQ(SDI::Build.GetCount(), 2);
  // This capture starts after Load, so the entry count below covers the lookups alone.
  engine::LogCapture log;
  EXPECT_EQ(SDI::TranslationText.GetText("金币"), "金幣");
  EXPECT_EQ(SDI::TranslationText.GetText("空"), "空");  // empty TW: the text itself
  EXPECT_EQ(SDI::TranslationText.GetText(""), "");
  // A shown text looked up again (a tip of a translated text) is no miss.
  EXPECT_EQ(SDI::TranslationText.GetText("金幣"), "金幣");
  EXPECT_EQ(log.entries().size(), 0u);
  // A real miss still returns the text as written, but logs it.
  EXPECT_EQ(SDI::TranslationText.GetText("没有"), "没有");
  EXPECT_TRUE(log.Contains("找不到翻译没有"));
}

// Clearing a standard vector keeps its capacity, so the test looks at capacity and not at size.
// Chapter also has a key index, and the null from Find shows that it no longer points at released
// rows.
TEST_F(StaticDataTest, ClearingGivesBackTheRowsMemory) {
  Set(SDI::Build, {{{"BuildTypeId", "1"}, {"Level", "0"}}, {{"BuildTypeId", "2"}, {"Level", "0"}}});
  Set(SDI::Chapter, {{{"LevelId", "1"}}, {{"LevelId", "2"}}});
  Load();
  ASSERT_EQ(SDI::Chapter.GetCount(), 2);
  SDI::Clear();
  // A reload would otherwise hold the old rows beside the new ones until each table is replaced.
  EXPECT_EQ(SDI::Build.mDatas.capacity(), 0u);
  EXPECT_EQ(SDI::Chapter.mDatas.Rows().capacity(), 0u);
  EXPECT_EQ(SDI::Chapter.mDatas.Find(1), nullptr);
  // The same texts load again after the clear, and rows and index are both rebuilt.
  Load();
  EXPECT_EQ(SDI::Chapter.mDatas.Find(2)->LevelId, 2);
}

// A missing key reads as 0, an empty text or an empty list, depending on the getter, while a
// present value that cannot be parsed throws. Callers can thus rely on a default for absent keys
// but not for bad ones.
TEST_F(StaticDataTest, ConfigGettersParseStrictly) {
  Set(SDI::Configs, {{{"Key", "StartGold"}, {"Value", "1500"}},
                     {{"Key", "MaxHunger"}, {"Value", "0.5"}},
                     {{"Key", "StartStatueIDs"}, {"Value", "a;;b"}},
                     {{"Key", "HelperSingleTime"}, {"Value", "60"}},
                     {{"Key", "Free"}, {"Value", "x"}}});
  Load();
  const StaticConfig& config = SDI::Configs;
  EXPECT_EQ(config.GetLongDataById("StartGold"), 1500);
  EXPECT_EQ(config.GetIntDataById("StartGold"), 1500);
  EXPECT_FLOAT_EQ(config.GetFloatDataById("MaxHunger"), 0.5f);
  // An empty part between two separators stays as an empty string, so positions in the list do not
  // shift.
  EXPECT_EQ(config.GetStringArrayDataById("StartStatueIDs"), (StringList{"a", "", "b"}));
  // A value without a separator is a list of one.
  EXPECT_EQ(config.GetLongArrayDataById("HelperSingleTime"), (LongList{60}));
  EXPECT_EQ(config.GetIntDataById("Missing"), 0);
  EXPECT_EQ(config.GetIntDataById("startgold"), 0);  // keys are case-sensitive
  EXPECT_EQ(config.GetDataById("Missing"), "");
  EXPECT_TRUE(config.GetIntArrayDataById("Missing").empty());
  // An unknown key holding text only fails when read as a number.
  EXPECT_EQ(config.GetDataById("Free"), "x");
  EXPECT_THROW(config.GetIntDataById("Free"), StaticDataError);
}

// Values kept from one load never answer for the next.
TEST_F(StaticDataTest, ConfigValuesFollowAReload) {
  Set(SDI::Configs, {{{"Key", "GrowsPowerBonus"}, {"Value", "0.2;0.3"}}, {{"Key", "MaxHunger"}, {"Value", "0.5"}}});
  Load();
  // Both values are read before the reload, so that anything a getter keeps is in place when the
  // new table arrives.
  EXPECT_EQ(SDI::Configs.GetFloatArrayDataById("GrowsPowerBonus"), (FloatList{0.2f, 0.3f}));
  EXPECT_FLOAT_EQ(SDI::Configs.GetFloatDataById("MaxHunger"), 0.5f);
  // The second table drops MaxHunger and changes the length of GrowsPowerBonus. A kept 0.5 or a
  // kept list of two would show up below.
  Set(SDI::Configs, {{{"Key", "EventMaxCount"}, {"Value", "3"}}, {{"Key", "GrowsPowerBonus"}, {"Value", "1;2;4"}}});
  Load();
  EXPECT_EQ(SDI::Configs.GetFloatArrayDataById("GrowsPowerBonus"), (FloatList{1.f, 2.f, 4.f}));
  EXPECT_EQ(SDI::Configs.GetFloatDataById("MaxHunger"), 0.f);
  EXPECT_EQ(SDI::Configs.GetIntDataById("EventMaxCount"), 3);
}

// Unlike a key the loader does not know, these keys fail during Load and not at the first read.
// The three rows cover a fraction for a whole number, a word for a float and an empty part in a
// list of numbers, which a list of strings would accept.
TEST_F(StaticDataTest, ConfigValuesTheGameReadsAreCheckedAtLoad) {
  for (const Cells& bad : std::vector<Cells>{{{"Key", "StartGameLevelID"}, {"Value", "1.5"}},
                                             {{"Key", "MaxHunger"}, {"Value", "full"}},
                                             {{"Key", "GodTalentRefreshCost"}, {"Value", "10;;20"}}}) {
    Set(SDI::Configs, {bad});
    StaticDataError e = LoadError([&] { Load(); });
    EXPECT_EQ(e.table(), "Config");
    // The column text carries the key, because in this table the key is what tells one value from
    // another.
    EXPECT_NE(e.column().find(bad.at("Key")), std::string::npos);
  }
}

// Type decides where the name comes from: 1 reads a chapter and 2 a population level. Type 3
// leaves the placeholder as it is.
TEST_F(StaticDataTest, UnlockDescriptionsAreFinishedAtLoad) {
  Set(SDI::Chapter, {{{"LevelId", "5"}, {"ChapterType", "0"}, {"Name", "第五关"}}});
  Set(SDI::PopulationLevel, {{{"Level", "2"}, {"Name", "部落"}}});
  // The ZH text contains the raw placeholder, so translation has to come before filling; a filled
  // text would not match. The TW text holds the placeholder twice, and row A shows that both are
  // replaced.
  Set(SDI::TranslationText, {{{"ZH", "通关<Parameter>解锁"}, {"TW", "通關<Parameter>解鎖<Parameter>"}}});
  Set(SDI::Unlock, {{{"Key", "A"}, {"Type", "1"}, {"Parameter", "5"}, {"Description", "通关<Parameter>解锁"}},
                    {{"Key", "B"}, {"Type", "2"}, {"Parameter", "2"}, {"Description", "人口<Parameter>"}},
                    {{"Key", "C"}, {"Type", "1"}, {"Parameter", "10005"}, {"Description", "占领<Parameter>"}},
                    {{"Key", "D"}, {"Type", "3"}, {"Parameter", "5"}, {"Description", "<Parameter>"}},
                    {{"Key", "Slot_1"}, {"Parameter", "3"}},
                    {{"Key", "Slot_3"}, {"Parameter", "4"}},
                    {{"Key", "Slot_4"}, {"Parameter", "5"}}});
  Load();
  const StaticUnlock& unlock = SDI::Unlock;
  EXPECT_EQ(unlock.GetUnlockDescription("A"), "通關第五关解鎖第五关");
  EXPECT_EQ(unlock.GetUnlockDescription("B"), "人口部落");
  EXPECT_EQ(unlock.GetUnlockDescription("C"), "占领<Parameter>");  // no occupation level at all
  EXPECT_EQ(unlock.GetUnlockDescription("D"), "<Parameter>");
  // A key without a row gives a message that names the key, while GetUnlockValue gives null.
  EXPECT_EQ(unlock.GetUnlockDescription("E"), "没有配置的unlcoKey:E");
  EXPECT_EQ(unlock.GetUnlockValue("E"), nullptr);
  std::vector<std::string> open;
  // The keys are built from the prefix and a running number. Slot_2 has no row and is passed over
  // without ending the walk.
  for (const auto* row : unlock.GetUnlockValues("Slot_", 1, 8, 5)) open.push_back(row->Key);
  EXPECT_EQ(open, (std::vector<std::string>{"Slot_1", "Slot_3"}));  // Slot_4's 5 is not below 5
}

}  // namespace
}  // namespace game
