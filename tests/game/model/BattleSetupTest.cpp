/*
 * Checks how battle data is put together, from static table rows on the enemy side and from the
 * user model on the player's side. The fixture writes small tables, loads them and installs a new
 * user model. The tests then ask GameFunction for positions, enemy units, the player's roster and
 * lineup candidates, and change the fielded positions through ApiHelper. Both sides meet in
 * GenerateBattleData, which takes the player's unit limits from the model's current chapter. The
 * last test swaps the small tables for the shipped ones and expects them to build without an
 * error.
 */
#include <gtest/gtest.h>

#include "ModelFixture.hpp"
#include "tests/game/model/ShippedTables.hpp"
#include "engine/core/Log.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticCareerAttrTemplate.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "game/staticdata/StaticFormation.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticTalentGroup.hpp"

namespace game::testing {
namespace {

// Returns the attribute codes in iteration order, so a test can pin the order in which a unit's
// attributes were added. The attributes pointer must be set, since it is dereferenced unchecked.
std::vector<AttributeType> Keys(const BattleMantisInfo& u) {
  std::vector<AttributeType> out;
  for (const auto& [code, v] : *u.attributes) out.push_back(code);
  return out;
}

// Gives -1 both for a missing entry and for a null one, so an absent talent can't pass for a real
// level.
int32_t Level(const BattleMantisInfo& u, const std::string& id) {
  const auto* t = u.talentInfos.Find(id);
  return t && *t ? (*t)->level : -1;
}

class BattleSetupTest : public ModelTest {
 protected:
  // Tables are filled first, then loaded, and the user model is created last. A test that changes
  // a table after this has to load again before the change can count.
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    // M1 and M2 have careers with a template row below. M3 has career 3, which has none, and
    // chapter 1006 relies on that. The Mantis1 row lends its quality, career and accessories to
    // enemy heroes, so its values differ from those of H1.
    Set(StaticDataInterface::MantisType,
        {{{"Id", "M1"}, {"Name", "Green"}, {"CareerTendency", "1"}, {"HP", "60"}, {"ATK", "20"}, {"Quality", "107"},
          {"UniqueTalent", "T1"}, {"UniqueTalentLevel", "2"}, {"AccessoryHead", "H1"}, {"AccessoryBody", "B1"},
          {"AccessoryClaw", "C1"}},
         {{"Id", "M2"}, {"Name", "Brown"}, {"CareerTendency", "2"}, {"HP", "50"}, {"ATK", "25"}, {"Quality", "105"},
          {"UniqueTalent", "T1"}, {"UniqueTalentLevel", "2"}, {"SuperSkill", "S2"}, {"AccessoryHead", "H2"}},
         {{"Id", "M3"}, {"Name", "Odd"}, {"CareerTendency", "3"}, {"HP", "50"}, {"ATK", "25"}, {"Quality", "105"}},
         {{"Id", "Mantis1"}, {"Name", "Look"}, {"CareerTendency", "2"}, {"Quality", "102"}, {"AccessoryHead", "LH"},
          {"AccessoryClaw", "LC"}, {"AccessoryBody", "LB"}}});
    Set(StaticDataInterface::CareerAttrTemplate,
        {{{"Career", "1"}, {"BAT", "1.5"}, {"MSPD", "3"}, {"FOF", "4"}, {"NormalAttack", "Atk1"}},
         {{"Career", "2"}, {"BAT", "2"}, {"MSPD", "2"}, {"FOF", "1"}, {"NormalAttack", "Atk2"}}});
    Set(StaticDataInterface::MantisHero,
        {{{"Id", "H1"}, {"Name", "Hero"}, {"CareerTendency", "1"}, {"HP", "100"}, {"ATK", "10"}, {"Quality", "103"},
          {"SuperSkill", "HS"}},
         {{"Id", "H2"}, {"Name", "Hero2"}, {"CareerTendency", "2"}, {"HP", "100"}, {"ATK", "10"}, {"Quality", "103"}}});
    // The first Id is a whole Mantis cell, semicolon included, because a boss is looked up by the
    // complete cell and not by one of its parts.
    Set(StaticDataInterface::Enemy, {{{"Id", "H1;M2"}, {"NormalAttack", "BossAtk"}, {"HP", "300"}, {"ATK", "40"},
                                      {"MSPD", "5"}, {"ASPD", "6"}},
                                     {{"Id", "Boss"}, {"HP", "1"}}});
    // Talents pair with the chapter's TalentLevel by position inside the group. With levels 3;1,
    // G0 gives T1 at 3 and T2 at 1, while G1 and G2 hold one talent each and so take the 3.
    Set(StaticDataInterface::TalentGroup,
        {{{"ID", "G0"}, {"TalentGroup", "T1;T2"}}, {{"ID", "G1"}, {"TalentGroup", "T2"}}, {{"ID", "G2"}, {"TalentGroup", "T1"}}});
    // Entries are split by # and their fields by &, in the order px, py, index. Indexes from 1
    // point into the chapter's Mantis list, and 1000 marks a boss. The Bad row has one sound
    // entry, one with a letter for a number and one that is a field short.
    Set(StaticDataInterface::Formation, {{{"ID", "F1"}, {"FormationMsg", "1&2&1#3&4&2#5&6&1000"}},
                                         {{"ID", "One"}, {"FormationMsg", "7&8&1"}},
                                         {{"ID", "Boss"}, {"FormationMsg", "7&8&1000"}},
                                         {{"ID", "Bad"}, {"FormationMsg", "1&2&1#x&4&2#1&2"}}});
    // HeroNum 1 makes the first name in the Mantis cell a hero and leaves the second an ordinary
    // mantis. The unit limits 3 and 1 of this level differ from the 9 of level 5001, so a test can
    // tell which row was read.
    Set(StaticDataInterface::Chapter,
        {{{"LevelId", "1001"}, {"Formation", "F1"}, {"HeroNum", "1"}, {"Mantis", "H1;M2"},
          {"TalentGroup", "G0;G1;G2"}, {"TalentLevel", "3;1"}, {"FightPowerHp", "1"}, {"FightPowerAtk", "0.5"},
          {"BattleMantisNum", "3"}, {"HeroMantisNum", "1"}},
         {{"LevelId", "1002"}, {"BattleMantisNum", "7"}, {"HeroMantisNum", "4"}, {"Formation", "Bad"},
          {"Mantis", "M1;M1"}},
         // One unit each, with a table row missing.
         {{"LevelId", "1003"}, {"Formation", "One"}, {"Mantis", "Nope"}},
         {{"LevelId", "1004"}, {"Formation", "One"}, {"Mantis", "Nope"}, {"HeroNum", "1"}},
         {{"LevelId", "1005"}, {"Formation", "Boss"}, {"Mantis", "Nope"}},
         {{"LevelId", "1006"}, {"Formation", "One"}, {"Mantis", "M3"}},
         {{"LevelId", "1007"}, {"Formation", "One"}},
         {{"LevelId", "5001"}, {"ChapterType", "3"}, {"BattleMantisNum", "9"}},
         {{"LevelId", "20001"}, {"ChapterType", "2"}}});
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mChapterID = 1001;
  }

  // Adds a mantis through the model and returns its new uid. The talents are cleared afterwards,
  // so the list passed in is the complete set and an empty list means no talents.
  int64_t Own(const std::string& type, std::vector<std::pair<std::string, int32_t>> talents = {}) {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = type;
    const int64_t uid = user->AddMyMantis(base, MantisPlace::Breed);
    auto& info = user->mMyMantisInfos.at(uid);
    info->talentInfos.clear();
    for (const auto& [id, level] : talents) {
      auto t = std::make_shared<TalentInfo>();
      t->Id = id;
      t->level = level;
      info->talentInfos[id] = t;
    }
    return uid;
  }

  // Puts the hero straight into the model's map under the caller's uid. Choose one that no
  // ordinary mantis holds, because a fielded position names its unit by uid alone.
  int64_t OwnHero(const std::string& id, int64_t uid, std::vector<std::pair<std::string, int32_t>> talents = {}) {
    auto hero = std::make_shared<MyHeroMantisInfo>();
    hero->uid = uid;
    hero->ID = id;
    hero->level = 1;
    hero->star = 2;
    for (const auto& [tid, level] : talents) {
      auto t = std::make_shared<TalentInfo>();
      t->Id = tid;
      t->level = level;
      hero->talentInfos[tid] = t;
    }
    user->mMyHeroMantisInfos[uid] = hero;
    return uid;
  }

  // Appends a position without going through ApiHelper, so nothing checks the uid or looks for an
  // earlier entry.
  void Field(int64_t uid, int32_t px, int32_t py) {
    user->mBattleMantisPostions.push_back(std::make_shared<MantisWarPositionInfo>(MantisWarPositionInfo{px, py, uid}));
  }

  UserModel* user = nullptr;
};

TEST_F(BattleSetupTest, FormationGivesTwoUnitsAndABossWithHeroSplitAndGroupTalents) {
  // The raw index 1000 survives in the position. The unit built from it further down has uid 0 and
  // index 3 instead.
  const auto positions = GameFunction::GetBattleMantisPosition(1001);
  ASSERT_EQ(positions.size(), 3u);
  EXPECT_EQ(positions[2].px, 5);
  EXPECT_EQ(positions[2].py, 6);
  EXPECT_EQ(positions[2].index, 1000);

  const auto enemies = GameFunction::GetChapterEnemyBattleData(1001);
  ASSERT_EQ(enemies.size(), 3u);
  // Index 1: Mantis[0] is a hero (HeroNum 1), group TalentGroup[1].
  const auto& hero = enemies[0];
  EXPECT_TRUE(hero.isHero);
  EXPECT_FALSE(hero.isBoss);
  EXPECT_EQ(hero.uid, 1);
  EXPECT_EQ(hero.index, 1);
  EXPECT_EQ(hero.ID, "H1");
  EXPECT_EQ(hero.name, "H1");
  EXPECT_EQ(hero.place, MantisPlace::TreeHole);
  EXPECT_EQ(hero.SuperSkill, "HS");
  EXPECT_EQ(hero.baseAttack, "Atk1");
  // A hero gets the career template's speeds before health and attack. Ordinary units and bosses,
  // checked below, have health and attack first.
  EXPECT_EQ(Keys(hero), (std::vector<AttributeType>{AttributeType::MoveSpeed, AttributeType::AttackSpeed,
                                                     AttributeType::MaxHp, AttributeType::Attack}));
  // The chapter's factors are added to one: health is 100 x (1 + 1) = 200 and attack is 10 x (1 +
  // 0.5) = 15.
  EXPECT_FLOAT_EQ(hero.Attribute(AttributeType::MaxHp), 200.f);
  EXPECT_FLOAT_EQ(hero.Attribute(AttributeType::Attack), 15.f);
  EXPECT_FLOAT_EQ(hero.Attribute(AttributeType::MoveSpeed), 3.f);
  EXPECT_FLOAT_EQ(hero.Attribute(AttributeType::AttackSpeed), 1.5f);
  EXPECT_EQ(hero.quality, QualityType::Q102);  // looks of "Mantis1"
  // The career shown comes from the Mantis1 row, career 2, although the attack Atk1 and the speeds
  // 3 and 1.5 belong to H1's own career 1.
  EXPECT_EQ(hero.career, MantisCareerType::Guard);
  ASSERT_TRUE(hero.parts);
  EXPECT_EQ(hero.parts->at(MantisPartType::Claw), "LC");
  EXPECT_EQ(hero.talentInfos.size(), 1u);
  // Group G1 holds T2 alone, so it takes the first talent level, 3.
  EXPECT_EQ(Level(hero, "T2"), 3);
  EXPECT_EQ(hero.px, 1);
  EXPECT_EQ(hero.py, 2);

  // Index 2: ordinary Mantis[1]; its unique talent first, raised by group TalentGroup[2].
  const auto& plain = enemies[1];
  EXPECT_FALSE(plain.isHero);
  EXPECT_EQ(plain.uid, 2);
  EXPECT_EQ(plain.ID, "M2");
  EXPECT_EQ(plain.name, "Brown");
  EXPECT_EQ(plain.SuperSkill, "S2");
  EXPECT_EQ(plain.baseAttack, "Atk2");
  EXPECT_EQ(Keys(plain), (std::vector<AttributeType>{AttributeType::MaxHp, AttributeType::Attack,
                                                      AttributeType::MoveSpeed, AttributeType::AttackSpeed}));
  EXPECT_FLOAT_EQ(plain.Attribute(AttributeType::MaxHp), 100.f);
  EXPECT_FLOAT_EQ(plain.Attribute(AttributeType::Attack), 37.5f);
  EXPECT_EQ(plain.quality, QualityType::Q105);
  EXPECT_EQ(plain.parts->at(MantisPartType::Head), "H2");
  // M2 brings T1 at level 2 and group G2 offers it at 3. The result is 3, so the two levels are
  // not added up.
  EXPECT_EQ(Level(plain, "T1"), 3);
  // The fight power is worked out from the scaled attack and health, not from the row's 25 and 50.
  EXPECT_FLOAT_EQ(plain.fight, GameFunction::GetMantisFightPower(37.5f, 100.f, &plain.talentInfos));

  // The boss: uid index - 1000, the whole Mantis cell as Enemy id, group TalentGroup[0].
  const auto& boss = enemies[2];
  EXPECT_TRUE(boss.isBoss);
  EXPECT_FALSE(boss.isHero);
  EXPECT_EQ(boss.uid, 0);
  EXPECT_EQ(boss.index, 3);
  EXPECT_TRUE(boss.ID.empty());
  EXPECT_EQ(boss.name, "H1;M2");
  EXPECT_EQ(boss.baseAttack, "BossAtk");
  EXPECT_TRUE(boss.SuperSkill.empty());
  EXPECT_EQ(Keys(boss), (std::vector<AttributeType>{AttributeType::MaxHp, AttributeType::Attack,
                                                     AttributeType::MoveSpeed, AttributeType::AttackSpeed}));
  EXPECT_FLOAT_EQ(boss.Attribute(AttributeType::MaxHp), 600.f);
  EXPECT_FLOAT_EQ(boss.Attribute(AttributeType::Attack), 60.f);
  // The speed is the Enemy row's own ASPD. A boss has no career from which a template could supply
  // it.
  EXPECT_FLOAT_EQ(boss.Attribute(AttributeType::AttackSpeed), 6.f);
  EXPECT_EQ(Level(boss, "T1"), 3);
  EXPECT_EQ(Level(boss, "T2"), 1);
  EXPECT_EQ(boss.px, 5);
}

// Each chapter here has one unit and breaks a different lookup: ordinary type, hero, enemy row,
// career template, and an index with no name in the Mantis cell. The unit is dropped and the error
// names the key that was not found.
TEST_F(BattleSetupTest, UnitsWithMissingRowsAreLeftOutWithAnError) {
  struct Case {
    int32_t chapter;
    const char* fragment;
  };
  for (const Case& c : {Case{1003, "不存在的螳螂类型:Nope"}, Case{1004, "不存在的英雄螳螂:Nope"},
                        Case{1005, "不存在的敌人:Nope"}, Case{1006, "不存在的职业模板:3"},
                        Case{1007, "阵型单位没有对应的敌人:1"}}) {
    // A new capture for each chapter keeps an error of an earlier case from satisfying a later
    // one.
    engine::LogCapture log;
    EXPECT_TRUE(GameFunction::GetChapterEnemyBattleData(c.chapter).empty()) << c.chapter;
    EXPECT_TRUE(log.Contains(c.fragment)) << c.chapter;
    EXPECT_GE(log.Count(engine::LogType::Error), 1) << c.chapter;
  }
  // Malformed formation entries are dropped, the good one kept.
  engine::LogCapture log;
  EXPECT_EQ(GameFunction::GetBattleMantisPosition(1002).size(), 1u);
  EXPECT_TRUE(log.Contains("阵型数据错误"));
}

// Four units are owned but three are listed, because a worn mantis appears through its hero and
// not on its own. Ordinary mantises come before heroes.
TEST_F(BattleSetupTest, OwnRosterListsEveryUnitWithCellsAndTheWornMantisMergedIntoItsHero) {
  const int64_t fielded = Own("M1", {{"T1", 2}});
  const int64_t idle = Own("M2");
  const int64_t worn = Own("M1", {{"T1", 5}, {"T2", 1}});
  OwnHero("H1", 900, {{"T1", 3}, {"T2", 4}});
  user->mMyHeroMantisInfos.at(900)->mWearMantisUid = worn;
  Field(fielded, 2, 3);
  Field(900, 4, 5);

  const auto roster = GameFunction::GetMyMantisBattleDataByChapter();
  ASSERT_EQ(roster.size(), 3u);
  EXPECT_EQ(roster[0].uid, fielded);
  EXPECT_EQ(roster[0].px, 2);
  EXPECT_EQ(roster[0].py, 3);
  EXPECT_EQ(roster[0].baseAttack, "Atk1");
  EXPECT_EQ(Level(roster[0], "T1"), 2);
  EXPECT_EQ(roster[1].uid, idle);
  // An owned unit without a position is still listed, with -1 in both coordinates.
  EXPECT_EQ(roster[1].px, -1);
  EXPECT_EQ(roster[1].py, -1);
  // The derived maps are shared with the cache, not copied.
  const auto& cache = user->mMyMantisInfos.at(idle)->mantisProperty;
  ASSERT_TRUE(cache);
  EXPECT_EQ(roster[1].attributes.get(), &cache->attributes);
  EXPECT_EQ(roster[1].parts.get(), &cache->parts);
  // Talents are copies.
  EXPECT_NE(roster[0].talentInfos.at("T1").get(), user->mMyMantisInfos.at(fielded)->talentInfos.at("T1").get());

  const auto& hero = roster[2];
  EXPECT_TRUE(hero.isHero);
  EXPECT_EQ(hero.uid, 900);
  EXPECT_EQ(hero.star, 2);
  // A player's hero has no place and no parts, unlike an enemy hero, which is given TreeHole and
  // the parts of Mantis1.
  EXPECT_EQ(hero.place, MantisPlace::None);
  EXPECT_FALSE(hero.parts);
  EXPECT_EQ(hero.px, 4);
  EXPECT_EQ(Level(hero, "T1"), 5);  // the worn mantis's higher level
  EXPECT_EQ(Level(hero, "T2"), 4);  // the hero's own higher level
  // The merge raised T1 to 5 in the battle copy, while the stored hero keeps its 3.
  EXPECT_EQ(user->mMyHeroMantisInfos.at(900)->talentInfos.at("T1")->level, 3);
}

TEST_F(BattleSetupTest, GenerateBattleDataTakesCellsFromTheCampaignChapter) {
  const int64_t uid = Own("M1");
  OwnHero("H1", 900);
  // A tower battle: its level's own BattleMantisNum (9) does not count.
  auto tower = GameFunction::GenerateBattleData(5001, 0, 500);
  ASSERT_TRUE(tower);
  EXPECT_EQ(tower->chapterID, 5001);
  EXPECT_EQ(tower->dungeonID, 500);
  EXPECT_EQ(tower->battleType, BattleType::ClimbingTower);
  EXPECT_EQ(tower->mantisWarCount, 3);
  EXPECT_EQ(tower->heroMantisWarCount, 1);
  // One ordinary mantis and one hero are listed, fielded or not. Level 5001 names no formation, so
  // the enemy list is empty without being a failure.
  EXPECT_EQ(tower->myMantisInfos.size(), 2u);
  EXPECT_TRUE(tower->enemyMantisInfos.empty());

  auto chapter = GameFunction::GenerateBattleData(1001, 0, -1);
  ASSERT_TRUE(chapter);
  EXPECT_EQ(chapter->battleType, BattleType::Level);
  EXPECT_EQ(chapter->enemyMantisInfos.size(), 3u);

  // One-by-one: only the chosen mantis; none for an uid not owned.
  auto arena = GameFunction::GenerateBattleData(20001, uid, -1);
  ASSERT_TRUE(arena);
  ASSERT_EQ(arena->myMantisInfos.size(), 1u);
  EXPECT_EQ(arena->myMantisInfos[0].uid, uid);
  EXPECT_TRUE(GameFunction::GenerateBattleData(20001, 12345, -1)->myMantisInfos.empty());

  // No row in an empty chain.
  engine::LogCapture log;
  EXPECT_FALSE(GameFunction::GenerateBattleData(10005, 0, -1));
  EXPECT_TRUE(log.Contains("不存在的关卡:10005"));
}

TEST_F(BattleSetupTest, FormationOperationsAndCounts) {
  const int64_t a = Own("M1");
  const int64_t b = Own("M2");
  OwnHero("H1", 900);
  std::vector<int32_t> codes;
  const auto record = [&](int32_t code) { codes.push_back(code); };

  // Update keeps only owned ordinary mantises.
  ApiHelper::UpdateBattleWar({{1, 1, a}, {2, 2, 900}, {3, 3, 777}}, record);
  ASSERT_EQ(user->mBattleMantisPostions.size(), 1u);
  // Cleared here so that the check below proves the adding calls set it again.
  user->mDataIsChanged = false;
  ApiHelper::AddBattleMantisPosition({4, 4, a}, record);
  ApiHelper::AddBattleMantisPosition({5, 5, 900}, record);
  ApiHelper::AddBattleMantisPosition({6, 6, 777}, record);
  EXPECT_TRUE(user->mDataIsChanged);
  // Adding the same uid twice leaves two entries, and both count. The unowned 777 is stored as
  // well but counts neither as ordinary nor as hero, which is why two positions remain once a is
  // removed.
  EXPECT_EQ(GameFunction::GetOnWarNormalCount(), 2);
  EXPECT_EQ(GameFunction::GetOnWarHeroCount(), 1);
  EXPECT_EQ(GameFunction::GetOnWarAllCount(), 3);

  // Change moves every entry of the uid; remove drops both of them, whatever the cell.
  ApiHelper::ChangeBattleMantisPosition({8, 9, a}, record);
  EXPECT_EQ(user->mBattleMantisPostions[0]->px, 8);
  EXPECT_EQ(user->mBattleMantisPostions[1]->py, 9);
  ApiHelper::RemoveBattleMantisPosition({0, 0, a}, record);
  EXPECT_EQ(GameFunction::GetOnWarNormalCount(), 0);
  EXPECT_EQ(user->mBattleMantisPostions.size(), 2u);
  ApiHelper::UpdateBattleWar({}, record);
  EXPECT_TRUE(user->mBattleMantisPostions.empty());
  // Seven calls were made and each reported 0, including those that dropped or ignored unknown
  // uids.
  EXPECT_EQ(codes, std::vector<int32_t>(7, 0));
  (void)b;
}

TEST_F(BattleSetupTest, LineupCandidatesRespectCareerLimitsAndCounts) {
  const int64_t warrior = Own("M1");
  const int64_t guard = Own("M2");
  Own("M2");
  OwnHero("H1", 900);  // career 1
  OwnHero("H2", 901);  // career 2

  // Warriors (101) barred: only the Brown type, once per owned mantis.
  EXPECT_EQ(GameFunction::GetCanOnBattleNormalMantis({101}, 3, 0), (std::vector<std::string>{"Brown", "Brown"}));
  EXPECT_EQ(GameFunction::GetCanOnBattleNormalMantis({}, 3, 0),
            (std::vector<std::string>{"Green", "Brown", "Brown"}));
  // A fielded type's name is no candidate; enough fielded gives none.
  Field(guard, 1, 1);
  // One fielded Brown rules out the name for the idle Brown as well, since ordinary candidates are
  // matched by name. Heroes are listed by uid instead.
  EXPECT_EQ(GameFunction::GetCanOnBattleNormalMantis({}, 3, 0), (std::vector<std::string>{"Green"}));
  // With the last argument raised from 0 to 2, the one fielded mantis is already enough to leave
  // no candidate.
  EXPECT_TRUE(GameFunction::GetCanOnBattleNormalMantis({}, 3, 2).empty());

  EXPECT_EQ(GameFunction::GetCanOnBattleHeroMantis({201}, 1), (std::vector<int64_t>{901}));
  EXPECT_EQ(GameFunction::GetCanOnBattleHeroMantis({}, 1), (std::vector<int64_t>{900, 901}));
  Field(900, 2, 2);
  EXPECT_TRUE(GameFunction::GetCanOnBattleHeroMantis({}, 1).empty());
  EXPECT_EQ(GameFunction::GetCanOnBattleHeroMantis({}, 2), (std::vector<int64_t>{901}));
  (void)warrior;
}

// The shipped tables name a row for every unit of every level.
TEST_F(ModelTest, ShippedChaptersBuildEveryEnemy) {
  LoadShippedTables();
  UserModel* u = UserModel::Instance();
  u->Init();
  engine::LogCapture log;
  size_t units = 0;
  for (const auto& row : StaticDataInterface::Chapter.GetAllDatas()) {
    auto data = GameFunction::GenerateBattleData(row.LevelId, 0, -1);
    ASSERT_TRUE(data) << row.LevelId;
    // A dropped unit would make the enemy list shorter than the formation, so equal sizes show
    // that each position found its rows.
    EXPECT_EQ(data->enemyMantisInfos.size(), GameFunction::GetBattleMantisPosition(row.LevelId).size())
        << row.LevelId;
    units += data->enemyMantisInfos.size();
  }
  for (const auto& row : StaticDataInterface::Dungeon.GetAllDungeonDatas())
    EXPECT_TRUE(GameFunction::GenerateBattleData(row.LevelID, 0, row.ID)) << row.ID;
  // Guards against passing with nothing tested, as an empty chapter table would skip the loop.
  EXPECT_GT(units, 0u);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  // The new player's first level starts.
  int32_t code = -1;
  ApiHelper::StartBattle(u->mChapterID, [&](int32_t c, const std::shared_ptr<BattleChapterData>& d) {
    code = c;
    EXPECT_EQ(d->myMantisInfos.size(), 2u);
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace game::testing
