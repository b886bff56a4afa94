/*
 * Checks the hero rules of the game model against small hand-made tables: drawing heroes, turning
 * duplicates into material, raising level and star, rerolling talents, wearing a mantis and
 * serving in the temple. SetUp fills and loads the tables, then installs a fresh player record, so
 * a test that changes a table has to call Load again before the change counts. Tests act through
 * ApiHelper, whose callback brings 0 for done and 10 for refused, or ask GameFunction for a single
 * rule. They then read the outcome back from the shared UserModel, and tell many refusals apart by
 * the tip text in the log.
 */
#include <gtest/gtest.h>

#include <deque>

#include "ModelFixture.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game::testing {
namespace {

using GoodsList = ApiHelper::GoodsList;
using TalentList = ApiHelper::TalentList;

class HeroesTest : public ModelTest {
 protected:
  // The order matters: tables are set first, then loaded, and only then is the new record
  // installed and adjusted. Tests can rely on the numbers below, for example 10 GodExp for level 1
  // to 2, 20 for level 2 to 3, and star material costs of 2 and then 3.
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    Set(StaticDataInterface::Configs, {{{"Key", "HeroMantisAppoint"}, {"Value", "2"}},
                                       {{"Key", "GodTalentRefreshCost"}, {"Value", "10;20"}},
                                       {{"Key", "CardDrawMaxCount"}, {"Value", "3"}}});
    Set(StaticDataInterface::Props, {{{"Id", "GodExp"}, {"Name", "神力"}, {"Type", "8"}},
                                     {{"Id", "MantisSoul"}, {"Name", "魂"}, {"Type", "4"}},
                                     {{"Id", "Diamond"}, {"Name", "钻石"}, {"Type", "7"}},
                                     {{"Id", "Shard1"}, {"Name", "碎片1"}, {"Type", "301"}},
                                     {{"Id", "Shard2"}, {"Name", "碎片2"}, {"Type", "301"}},
                                     {{"Id", "Shard3"}, {"Name", "碎片3"}, {"Type", "301"}},
                                     {{"Id", "Cons"}, {"Name", "安慰"}, {"Type", "0"}}});
    // H4 shares quality 3 with H3 but has ReleaseMethod 1, which keeps it out of chance draws. A
    // quality 3 result is therefore H3 without a further pick between heroes.
    Set(StaticDataInterface::MantisHero,
        {Hero("H1", 1, "Shard1"), Hero("H2", 2, "Shard2"), Hero("H3", 3, "Shard3"),
         {{"Id", "H4"}, {"Quality", "3"}, {"ReleaseMethod", "1"}, {"StarUpMaterial", "Shard3"}}});
    Set(StaticDataInterface::MantisHeroLevel,
        {{{"Level", "1"}, {"BasicsExp", "10"}, {"ChapterUnlock", "1001"}, {"AttributeBonus", "1"}},
         {{"Level", "2"}, {"BasicsExp", "20"}, {"ChapterUnlock", "1003"}, {"AttributeBonus", "1"}},
         {{"Level", "3"}, {"AttributeBonus", "1"}}});
    Set(StaticDataInterface::MantisHeroStar, {{{"Star", "1"}, {"PropValue", "2"}, {"AttributeBonus", "1"}},
                                              {{"Star", "2"}, {"PropValue", "3"}, {"AttributeBonus", "1"}},
                                              {{"Star", "3"}, {"AttributeBonus", "1"}}});
    Set(StaticDataInterface::Chapter, {{{"LevelId", "1003"}, {"ChapterType", "1"}, {"Name", "第三关"}}});
    Set(StaticDataInterface::HeroMantisTemple,
        {{{"Level", "1"}, {"BuildMaxLevels", "1"}, {"HeroMantisCount", "2"}, {"DownTime", "100"}}});
    // Rolls of exactly three talents, each at level 2.
    Set(StaticDataInterface::TalentLevel,
        {{{"Level", "0"}, {"TalentNumWeight", "0;0;1"}, {"TalentLevelWeight", "0;1"}}});
    // M1 is the only type put into mSampleMantisTypeIDs below, so its T1, T2 and T3 form the
    // unlocked talent pool. M2 lists no talents.
    Set(StaticDataInterface::MantisType,
        {{{"Id", "M1"}, {"Name", "Green"}, {"Quality", "107"}, {"UniqueTalent", "T1;T2;T3"}},
         {{"Id", "M2"}, {"Name", "Brown"}, {"Quality", "105"}}});
    SetPool({});
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    // This record is built by hand and does not go through Init, so the loaded flag has to be set
    // here.
    user->mIsLoadFinish = true;
    // Chapter 1002 means 1001 is won and 1003 is not: a hero may go from level 1 to 2, but the
    // step from 2 to 3 stays locked until a test moves the chapter on.
    user->mChapterID = 1002;
    user->mSampleMantisTypeIDs = {"M1"};
    running = AddRunningManager();
    // A fixed seed makes the rolls that are not scripted, such as those for talents, come out the
    // same on every run.
    engine::Random::InitState(11);
  }

  static Cells Hero(const std::string& id, int quality, const std::string& shard) {
    return {{"Id", id}, {"Name", id}, {"Quality", std::to_string(quality)}, {"ReleaseMethod", "0"},
            {"StarUpMaterial", shard}, {"StarUpMaterialNum", "5"}, {"HP", "10"}, {"ATK", "1"}};
  }

  // Pool 1: qualities 1..3, a pity floor of 4 for quality 3, no hero by chance unless changed.
  void SetPool(const Cells& changes) {
    // The lists run in parallel, one entry per quality. A floor of 0 means no pity for that
    // quality, so here only quality 3 can be forced. MoneyProp and Price pair up in the same way.
    Cells pool = {{"Id", "1"}, {"HeroProbability", "0"}, {"HeroQuality", "1;2;3"},
                  {"HeroQualityProbability", "0.5;0.8;0.9"}, {"IncrementalPrefaceNum", "10;10;10"},
                  {"IncrementalProbability", "0.02;0;0"}, {"Floors", "0;0;4"}, {"Prop", "Cons"},
                  {"PropNum", "7"}, {"PropWeight", "1"}, {"MoneyProp", "Diamond"}, {"Price", "100"}};
    for (const auto& [k, v] : changes) pool[k] = v;
    Set(StaticDataInterface::DrawCard, {pool});
    // Rows are matched by DrawCount, not by position. There is no row for draw 4, so that draw is
    // left to pity and chance, while the "-1" of draw 2 has the same effect through a row that
    // exists.
    Set(StaticDataInterface::DrawCardList, {{{"DrawCount", "1"}, {"DrawHero", "H2"}},
                                            {{"DrawCount", "2"}, {"DrawHero", "-1"}},
                                            {{"DrawCount", "3"}, {"DrawHero", "H2"}},
                                            {{"DrawCount", "5"}, {"DrawHero", "H2"}},
                                            {{"DrawCount", "6"}, {"DrawHero", "H9"}}});
  }

  // Puts a hero straight into the record without going through rewards, so a test can choose the
  // star freely. The returned uid is the key for At and for the ApiHelper calls.
  int64_t Own(const std::string& heroID, int star = 1) {
    const int64_t uid = user->AddHeroMantis(heroID);
    user->mMyHeroMantisInfos.at(uid)->star = star;
    return uid;
  }
  int64_t OwnMantis() {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = "M1";
    return user->AddMyMantis(base, MantisPlace::Breed);
  }
  // Gives the live record, so changes through it count at once. The uid has to be an owned one,
  // since at() throws otherwise.
  MyHeroMantisInfo& At(int64_t uid) { return *user->mMyHeroMantisInfos.at(uid); }
  int64_t Counter(int q) {
    // Find leaves the map as it is, where operator[] would add an entry for a quality not counted
    // yet. A missing entry reads as 0.
    const int64_t* c = user->mDrawCardHeroMantisTimes.Find(q);
    return c ? *c : 0;
  }
  std::vector<int64_t> Counters() { return {Counter(1), Counter(2), Counter(3)}; }

  struct Draw {
    int32_t code = -1;
    GoodsList goods;
  };
  // The callback writes into a local variable by reference, so this works only because the draw
  // answers before it returns. A code still at -1 shows that no answer came.
  Draw DrawOnce(bool isAds = false) {
    Draw d;
    ApiHelper::DrawCardByHeroMantis(isAds, [&](int32_t c, const GoodsList& g) {
      d.code = c;
      d.goods = g;
    });
    return d;
  }
  // Scripted chance numbers for the draw rule.
  std::function<float()> Rolls(std::deque<float> values) {
    // std::function may be copied, so the numbers sit behind a shared pointer and all copies use
    // up one queue. An empty script doubles as a check that the rule draws no number; numbers left
    // over are not reported.
    auto q = std::make_shared<std::deque<float>>(std::move(values));
    return [q] {
      EXPECT_FALSE(q->empty()) << "the rule drew more numbers than scripted";
      // EXPECT_FALSE records the failure but goes on, and front() on an empty deque is undefined,
      // hence the early return.
      if (q->empty()) return 0.f;
      const float v = q->front();
      q->pop_front();
      return v;
    };
  }

  UserModel* user = nullptr;
  RunningManager* running = nullptr;
};

// Six paid draws in a row, whose order matters because each starts from the counters the last one
// left. At 100 diamonds each they take 1000 down to 400, and draws that end in the consolation
// prop are paid too.
TEST_F(HeroesTest, DrawSequenceScriptedPityDuplicatesAndConsolation) {
  user->mProps["Diamond"] = 1000;
  engine::LogCapture log;

  // Draw 1 is scripted: a new hero of quality 2.
  Draw d = DrawOnce();
  ASSERT_EQ(d.code, 0);
  ASSERT_EQ(d.goods.size(), 1u);
  EXPECT_EQ(d.goods[0]->type, GoodsType::HeroMantis);
  EXPECT_EQ(d.goods[0]->ID, "H2");
  ASSERT_TRUE(d.goods[0]->heroMantisInfo);
  EXPECT_EQ(d.goods[0]->heroMantisInfo->level, 1);
  EXPECT_EQ(d.goods[0]->heroMantisInfo->star, 1);
  EXPECT_EQ(user->mProps["Diamond"], 900);
  // A drawn quality goes to 0, each lower one ends at 1 and each higher one gains 1. For H2 of
  // quality 2 this gives 1, 0, 1.
  EXPECT_EQ(Counters(), (std::vector<int64_t>{1, 0, 1}));

  // Draw 2: "-1" falls through to chance, which gives nothing: the consolation prop, all counters up.
  d = DrawOnce();
  ASSERT_EQ(d.goods.size(), 1u);
  EXPECT_EQ(d.goods[0]->type, GoodsType::Props);
  EXPECT_EQ(d.goods[0]->ID, "Cons");
  EXPECT_EQ(d.goods[0]->count, 7);
  EXPECT_EQ(user->mProps["Cons"], 7);
  EXPECT_EQ(Counters(), (std::vector<int64_t>{2, 1, 2}));

  // Draw 3: the owned H2 again turns into its star material; quality 2 and below reset.
  d = DrawOnce();
  ASSERT_EQ(d.goods.size(), 1u);
  EXPECT_EQ(d.goods[0]->ID, "Shard2");
  EXPECT_EQ(d.goods[0]->count, 5);
  EXPECT_EQ(user->mMyHeroMantisInfos.size(), 1u);
  // From 2, 1, 2 the duplicate of quality 2 leads to 1, 0, 3: a hero turned into material still
  // counts as a hit, and quality 3 moves closer to its floor.
  EXPECT_EQ(Counters(), (std::vector<int64_t>{1, 0, 3}));

  // Draw 4: quality 3 stands at 3 with floor 4, so its hero comes whatever chance says.
  d = DrawOnce();
  ASSERT_EQ(d.goods.size(), 1u);
  EXPECT_EQ(d.goods[0]->ID, "H3");
  // Quality 3 drops to 0, quality 2 restarts from 0 and then gains 1, and quality 1 ends at 1
  // again.
  EXPECT_EQ(Counters(), (std::vector<int64_t>{1, 1, 0}));

  // Draw 5: H2 at the top star gives the consolation prop and no reset.
  GameFunction::IsAlreadyHasHeroMantis("H2")->star = 3;
  d = DrawOnce();
  ASSERT_EQ(d.goods.size(), 1u);
  EXPECT_EQ(d.goods[0]->ID, "Cons");
  EXPECT_EQ(Counters(), (std::vector<int64_t>{2, 2, 1}));

  // Draw 6: a scripted id the hero table lacks is a draw without hero.
  d = DrawOnce();
  EXPECT_EQ(d.code, 0);
  ASSERT_EQ(d.goods.size(), 1u);
  EXPECT_EQ(d.goods[0]->ID, "Cons");
  EXPECT_TRUE(log.Contains("不存在的螳螂H9"));

  // The index counts every completed draw, scripted or not, and so also picks the next DrawCount
  // row. Only H2 and H3 were added as heroes; the other four draws gave props.
  EXPECT_EQ(user->mDrawCardListHeroMantisIndex, 6);
  EXPECT_EQ(user->mProps["Diamond"], 400);
  EXPECT_EQ(user->mMyHeroMantisInfos.size(), 2u);
}

// Asks the rule directly, with no payment and no counter update, so the index and counters set
// here stay put between calls. The first number decides whether there is a hero at all, the second
// decides the quality.
TEST_F(HeroesTest, DrawRuleWithScriptedChance) {
  user->mDrawCardListHeroMantisIndex = 2;  // no scripted hero
  SetPool({{"HeroProbability", "0.6"}});
  Load();
  // r at or above the hero chance: no hero.
  EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(Rolls({0.6f})), "");
  // Thresholds are cumulative and tried in order.
  EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(Rolls({0.1f, 0.5f})), "H1");
  EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(Rolls({0.1f, 0.51f})), "H2");
  EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(Rolls({0.1f, 0.85f})), "H3");  // H4 is not released
  // Past the last threshold with no floor reached: no hero.
  EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(Rolls({0.1f, 0.95f})), "");
  // A counter 5 above its preface number raises that threshold by 5 x 0.02.
  user->mDrawCardHeroMantisTimes[1] = 15;
  EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(Rolls({0.1f, 0.59f})), "H1");
  EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(Rolls({0.1f, 0.61f})), "H2");
  // One count less gives 0.5 + 4 x 0.02 = 0.58, so the 0.59 that gave H1 a moment ago now falls to
  // quality 2.
  user->mDrawCardHeroMantisTimes[1] = 14;
  EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(Rolls({0.1f, 0.59f})), "H2");
  // The pity floor decides before any number is drawn.
  user->mDrawCardHeroMantisTimes[3] = 3;
  // Three earlier draws without quality 3 are enough for a floor of 4, as the current draw is the
  // fourth.
  EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(Rolls({})), "H3");
  // A scripted row wins over everything; a GM override over that, once.
  user->mDrawCardListHeroMantisIndex = 1;
  // The quality 3 counter still stands at 3, so pity alone would answer H3; H2 shows that the
  // scripted row is looked at first.
  EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(Rolls({})), "H2");
  running->GMNextDrawCardHeroMantisID = "H1";
  EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(Rolls({})), "H1");
  EXPECT_EQ(GameFunction::GetDrawCardHeroMantisID(Rolls({})), "H2");
}

// A refused draw must leave currency, draw index and counters as they were, because each of them
// steers later draws.
TEST_F(HeroesTest, DrawRefusalsTakeNothing) {
  engine::LogCapture log;
  // Too few diamonds.
  user->mProps["Diamond"] = 50;
  EXPECT_EQ(DrawOnce().code, 10);
  EXPECT_TRUE(log.Contains("钻石不足"));
  // A price that names one currency twice is checked in total: nothing is half paid.
  SetPool({{"MoneyProp", "Diamond;Diamond"}, {"Price", "40;40"}});
  Load();
  user->mProps["Diamond"] = 70;
  EXPECT_EQ(DrawOnce().code, 10);
  EXPECT_EQ(user->mProps["Diamond"], 70);
  EXPECT_EQ(user->mDrawCardListHeroMantisIndex, 0);
  EXPECT_TRUE(user->mDrawCardHeroMantisTimes.empty());

  // Advertisement draws: free, counted down, refused at 0 (answer first, then the tip).
  user->mDrawCardHeroMantisAdsTimes = 1;
  EXPECT_EQ(DrawOnce(true).code, 0);
  EXPECT_EQ(user->mDrawCardHeroMantisAdsTimes, 0);
  EXPECT_TRUE(user->mDayDatas.Contains(std::string(Constant::KEY_DRAW_CARD_HERO_MNTIS_ADS_TIMES)));
  EXPECT_EQ(user->mProps["Diamond"], 70);
  // Starts as true so that the test also fails if the callback never runs.
  bool tippedBeforeAnswer = true;
  ApiHelper::DrawCardByHeroMantis(true, [&](int32_t code, const GoodsList& goods) {
    EXPECT_EQ(code, 10);
    EXPECT_TRUE(goods.empty());
    tippedBeforeAnswer = log.Contains("请等待广告次数恢复");
  });
  EXPECT_FALSE(tippedBeforeAnswer);
  EXPECT_TRUE(log.Contains("请等待广告次数恢复"));
  // One advertisement draw succeeded and one was refused, so the index moved by exactly one.
  EXPECT_EQ(user->mDrawCardListHeroMantisIndex, 1);

  // No pool.
  Set(StaticDataInterface::DrawCard, {});
  Load();
  // The advertisement count is already 0 here, yet the log names the missing pool, so that problem
  // is reported whether or not free draws are left.
  EXPECT_EQ(DrawOnce(true).code, 10);
  EXPECT_TRUE(log.Contains("不存在的卡池1"));
}

// Heroes can also arrive as ordinary rewards, by single entry, by parallel lists or by a
// GoodsInfo. These ways share the duplicate rule of the draw: an owned H1 becomes 5 of Shard1.
TEST_F(HeroesTest, HeroGoodsThroughRewards) {
  engine::LogCapture log;
  auto got = ApiHelper::UpdateGoods(static_cast<int32_t>(GoodsType::HeroMantis), "H1", 3);
  ASSERT_EQ(got.size(), 1u);  // one hero whatever the count
  EXPECT_EQ(got[0]->type, GoodsType::HeroMantis);
  ASSERT_TRUE(got[0]->heroMantisInfo);
  EXPECT_TRUE(user->mMyHeroMantisInfos.Contains(got[0]->heroMantisInfo->uid));
  // A duplicate is star material; an unknown id is refused while the other entries still come.
  got = ApiHelper::UpdateGoods({4, 4, 1}, {"H1", "Nope", "Cons"}, {1, 1, 2});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0]->ID, "Shard1");
  EXPECT_EQ(user->mProps["Shard1"], 5);
  EXPECT_EQ(got[1]->ID, "Cons");
  EXPECT_TRUE(log.Contains("不存在的螳螂Nope"));
  GoodsInfo record;
  record.type = GoodsType::HeroMantis;
  record.ID = "H2";
  EXPECT_EQ(ApiHelper::UpdateGoods(record).size(), 1u);
  EXPECT_EQ(user->mMyHeroMantisInfos.size(), 2u);
}

// Walks one hero from level 1 and star 1 to the top of both tables, and collects the answer codes
// so that the order of successes and refusals is checked as a whole.
TEST_F(HeroesTest, LevelAndStar) {
  const int64_t h = Own("H1");
  std::vector<int32_t> codes;
  const auto cb = [&](int32_t c) { codes.push_back(c); };
  engine::LogCapture log;
  EXPECT_FALSE(GameFunction::HeroMantisIsCanUpLevel(h));
  ApiHelper::HeroMantisUpLevel(h, cb);  // no god experience
  user->mProps["GodExp"] = 100;
  EXPECT_TRUE(GameFunction::HeroMantisIsCanUpLevel(h));
  // Stands in for property values computed earlier. They depend on the level, so a level up has to
  // drop them or the hero would keep its old strength.
  At(h).mantisProperty = std::make_shared<HeroMantisProperty>();
  ApiHelper::HeroMantisUpLevel(h, cb);
  EXPECT_EQ(At(h).level, 2);
  EXPECT_FALSE(At(h).mantisProperty);
  EXPECT_EQ(user->mProps["GodExp"], 90);
  // Level 2 needs level 1003 won; mChapterID 1003 means it is the one played next.
  user->mChapterID = 1003;
  EXPECT_FALSE(GameFunction::HeroMantisIsCanUpLevel(h));
  ApiHelper::HeroMantisUpLevel(h, cb);
  EXPECT_TRUE(log.Contains("需通过第三关"));
  user->mChapterID = 1004;
  ApiHelper::HeroMantisUpLevel(h, cb);
  ApiHelper::HeroMantisUpLevel(h, cb);
  EXPECT_TRUE(log.Contains("螳螂已达最大等级"));
  EXPECT_EQ(At(h).level, 3);
  // The two successful steps cost 10 and 20, so 100 GodExp becomes 70; the refused calls took
  // nothing.
  EXPECT_EQ(user->mProps["GodExp"], 70);
  ApiHelper::HeroMantisUpLevel(424242, cb);
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 10, 0, 10, 10}));

  codes.clear();
  ApiHelper::HeroMantisUpStar(h, cb);  // no material
  user->mProps["Shard1"] = 5;
  // The level is already at its top, so only the star can make this true. Once the star tops out
  // as well, the same query turns false.
  EXPECT_TRUE(GameFunction::HeroMantisIsCanUpStarOrLevel(h));
  ApiHelper::HeroMantisUpStar(h, cb);
  ApiHelper::HeroMantisUpStar(h, cb);
  ApiHelper::HeroMantisUpStar(h, cb);
  EXPECT_TRUE(log.Contains("螳螂已达最大星级"));
  EXPECT_EQ(At(h).star, 3);
  EXPECT_EQ(user->mProps["Shard1"], 0);
  EXPECT_FALSE(GameFunction::HeroMantisIsCanUpStarOrLevel(h));
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 0, 10}));
}

// A reroll only proposes talents and stores nothing; the replace calls are what change the hero.
TEST_F(HeroesTest, TalentRerollAndReplace) {
  const int64_t h = Own("H1");
  user->mProps["MantisSoul"] = 30;
  EXPECT_EQ(GameFunction::GetHeroMantisRefreshTalentUseCount(0), 10);
  // The cost is picked by the number of kept talents, and past the end of the list the last price
  // applies, so 2 and 5 both cost 20.
  EXPECT_EQ(GameFunction::GetHeroMantisRefreshTalentUseCount(2), 20);
  EXPECT_EQ(GameFunction::GetHeroMantisRefreshTalentUseCount(5), 20);

  int32_t code = -1;
  TalentList rolled;
  const auto cb = [&](int32_t c, const TalentList& t) {
    code = c;
    rolled = t;
  };
  // Keeping one: the kept talent first, then two new ones from the unlocked pool.
  ApiHelper::HeroMantisStartUpTalent(h, false, {{"T1", 5}}, cb);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(rolled.size(), 3u);
  EXPECT_EQ(rolled[0].Id, "T1");
  EXPECT_EQ(rolled[0].level, 5);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_NE(rolled[i].Id, "T1");
    EXPECT_EQ(rolled[i].level, 2);
  }
  EXPECT_EQ(user->mProps["MantisSoul"], 10);
  EXPECT_TRUE(At(h).talentInfos.empty());  // nothing stored
  // Not enough souls; an advertisement reroll is free. Three kept fills the rolled total.
  ApiHelper::HeroMantisStartUpTalent(h, false, {{"T1", 1}}, cb);
  EXPECT_EQ(code, 10);
  EXPECT_TRUE(rolled.empty());
  ApiHelper::HeroMantisStartUpTalent(h, true, {{"T1", 1}, {"X", 1}, {"Y", 1}}, cb);
  EXPECT_EQ(code, 0);
  ASSERT_EQ(rolled.size(), 3u);
  EXPECT_EQ(rolled[2].Id, "Y");
  EXPECT_EQ(user->mProps["MantisSoul"], 10);

  // Keep a rolled set, then swap single talents.
  std::vector<int32_t> codes;
  const auto cc = [&](int32_t c) { codes.push_back(c); };
  ApiHelper::HeroMantisReplaceTalent(h, TalentList{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}, {"F", 3}}, cc);
  EXPECT_EQ(At(h).talentInfos.size(), 6u);
  // The answer is 0 even though the six places are taken and nothing changes, so callers cannot
  // read that code as proof that a talent was stored.
  ApiHelper::HeroMantisReplaceTalent(h, TalentInfo{"G", 1}, std::string(), cc);  // full: nothing added
  EXPECT_FALSE(At(h).talentInfos.Contains("G"));
  ApiHelper::HeroMantisReplaceTalent(h, TalentInfo{"F", 2}, std::string(), cc);  // never lowered
  EXPECT_EQ(At(h).talentInfos.at("F")->level, 3);
  // Naming a talent to give up frees a place, so G fits into the full set with its own level of 4.
  ApiHelper::HeroMantisReplaceTalent(h, TalentInfo{"G", 4}, "A", cc);
  EXPECT_FALSE(At(h).talentInfos.Contains("A"));
  EXPECT_EQ(At(h).talentInfos.at("G")->level, 4);
  ApiHelper::HeroMantisReplaceTalent(999, TalentInfo{"G", 4}, "A", cc);
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 0, 0, 0, 10}));
}

TEST_F(HeroesTest, SubsidiaryMantis) {
  user->InitHeroMantisTotemInfo();
  // A reference to the entry in the record, so the checks on totemProperty below see what the wear
  // calls do to it.
  auto& totem = user->mHeroMantisTotemInfos.at(7);
  const int64_t h1 = Own("H1", 2), h2 = Own("H2", 2), low = Own("H3", 1);
  const int64_t m = OwnMantis();
  auto pos = std::make_shared<MantisWarPositionInfo>();
  pos->uid = m;
  user->mBattleMantisPostions = {pos};
  std::vector<int32_t> codes;
  const auto cb = [&](int32_t c) { codes.push_back(c); };
  engine::LogCapture log;

  ApiHelper::WearHeroMantis(m, low, cb);
  EXPECT_TRUE(log.Contains("达到2星解锁附属螳螂功能"));
  for (int64_t none : {int64_t{0}, int64_t{-1}}) ApiHelper::WearHeroMantis(none, h1, cb);
  EXPECT_TRUE(user->mBattleMantisPostions.size() == 1u);
  // A hero that wears nothing is "none" for 0 and -1 alike.
  EXPECT_FALSE(GameFunction::IsWearedOnHeroMantis(0));
  EXPECT_FALSE(GameFunction::IsWearedOnHeroMantis(-1));
  // False while the only owned mantis stands in a battle position; it becomes true for h2 further
  // down, after the mantis has left the line, although h1 is wearing it by then.
  EXPECT_TRUE(GameFunction::HeroMantisIsHasEmptyMantis(h1) == false);

  // Set by hand before wearing and again before taking off, since both must drop the cached totem
  // values.
  totem->totemProperty = std::make_shared<TotemInfoProperty>();
  ApiHelper::WearHeroMantis(m, h1, cb);
  EXPECT_EQ(At(h1).mWearMantisUid, m);
  EXPECT_TRUE(GameFunction::IsWearedOnHeroMantis(m));
  EXPECT_TRUE(user->mBattleMantisPostions.empty());
  EXPECT_FALSE(totem->totemProperty);
  EXPECT_TRUE(GameFunction::HeroMantisIsHasEmptyMantis(h2));
  EXPECT_FALSE(GameFunction::HeroMantisIsHasEmptyMantis(h1));
  // Worn by another hero: it moves.
  ApiHelper::WearHeroMantis(m, h2, cb);
  EXPECT_EQ(At(h1).mWearMantisUid, 0);
  EXPECT_EQ(At(h2).mWearMantisUid, m);

  ApiHelper::OffWearHeroMantis(h1, cb);
  EXPECT_TRUE(log.Contains("该神品螳螂暂无装备"));
  // A slot can hold 0 or -1 for nothing worn, and taking off has to refuse both.
  At(h1).mWearMantisUid = -1;
  ApiHelper::OffWearHeroMantis(h1, cb);
  totem->totemProperty = std::make_shared<TotemInfoProperty>();
  ApiHelper::OffWearHeroMantis(h2, cb);
  EXPECT_EQ(At(h2).mWearMantisUid, 0);
  EXPECT_FALSE(totem->totemProperty);
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 10, 10, 0, 0, 10, 10, 0}));
}

// Two heroes fill the temple. The list keeps the order of appointment, and a refused call leaves
// it as it was.
TEST_F(HeroesTest, TempleAppointment) {
  const int64_t a = Own("H1"), b = Own("H2"), c = Own("H3");
  std::vector<int64_t> codes;
  const auto cb = [&](int64_t code) { codes.push_back(code); };
  engine::LogCapture log;
  ApiHelper::OnWarHeroMantis(a, cb);
  ApiHelper::OnWarHeroMantis(a, cb);
  EXPECT_TRUE(log.Contains("该神品螳螂已上阵"));
  ApiHelper::OnWarHeroMantis(b, cb);
  ApiHelper::OnWarHeroMantis(c, cb);
  EXPECT_TRUE(log.Contains("神品螳螂已达上限"));
  ApiHelper::OnWarHeroMantis(77, cb);
  EXPECT_TRUE(log.Contains("不存在的神品螳螂"));
  EXPECT_EQ(user->mOnWarHeroMantis, (std::vector<int64_t>{a, b}));
  ApiHelper::OffWarHeroMantis(c, cb);
  EXPECT_TRUE(log.Contains("该神品螳螂没有上阵"));
  ApiHelper::OffWarHeroMantis(a, cb);
  EXPECT_EQ(user->mOnWarHeroMantis, (std::vector<int64_t>{b}));
  // Only b is serving at this point, so a place is free and the refusal comes from the unknown
  // temple level alone.
  user->mHeroMantisTempleLevel = 9;
  ApiHelper::OnWarHeroMantis(a, cb);
  EXPECT_TRUE(log.Contains("不存在的神殿等级9"));
  EXPECT_EQ(codes, (std::vector<int64_t>{0, 10, 0, 10, 10, 10, 0, 10}));
  // A hero removed by the tools gives its slot back.
  user->RemoveHeroMantis(b);
  EXPECT_TRUE(user->mOnWarHeroMantis.empty());
}

TEST_F(HeroesTest, QueriesAndDisplayRecord) {
  // Five stars share one image row, rounded up: 5 stays in row 1, 6 starts row 2 and 11 starts row
  // 3.
  for (auto [star, row] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}})
    EXPECT_EQ(GameFunction::GetStarImageIndex(star), row) << star;
  auto shown = GameFunction::CreateHeroMantaisBaseInfo("H2");
  // A uid of -1 marks a record made for display. It is not added to the player's heroes, as the
  // lookup that finds nothing shows.
  EXPECT_EQ(shown->uid, -1);
  EXPECT_EQ(shown->level, 1);
  EXPECT_EQ(shown->star, 0);
  EXPECT_EQ(GameFunction::GetHaveHeroMantisInfoByID("H2"), nullptr);
  const int64_t first = Own("H2");
  Own("H2");
  EXPECT_EQ(GameFunction::GetHaveHeroMantisInfoByID("H2")->uid, first);
  EXPECT_TRUE(GameFunction::GetHeroMantisTalentInfos("Nope", 0, {{"T1", 1}}).empty());
  // Record repair lowers stars above the table's top.
  At(first).star = 9;
  user->FixHeroMantisStar();
  EXPECT_EQ(At(first).star, 3);
  At(first).mantisProperty = std::make_shared<HeroMantisProperty>();
  user->ClearMyHeroMantisCacheData();
  EXPECT_FALSE(At(first).mantisProperty);
}

}  // namespace
}  // namespace game::testing
