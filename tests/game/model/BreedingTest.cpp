/*
 * Checks breeding from laying an egg to hatching it: how a child's type, quality, kind, star and
 * aptitude are chosen, when a twin is offered, and how eggs wait, are skipped, stored and opened.
 * The fixture fills tables in which most random draws have a single outcome, and Start loads them
 * and creates the user model, so table changes belong before it. Some tests call GameFunction with
 * hand-made parents, others go through ApiHelper and compare callback codes, where 0 is success
 * and 10 a refusal. Notifications sent on the way are recorded by the fixture itself. The last
 * test checks the aptitude forecast against the shipped tables.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ModelFixture.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "ShippedTables.hpp"

namespace game::testing {
namespace {

// Types: A (Green 107), A2 (Green 106, caught), C (Cyan 106, caught), B (Brown 105, kind 1),
// V (Violet 106, bred: the one variation candidate), E (evolves from A and B), G (from C and C),
// F (the first-mixed child). Every quality has room 30 and one aptitude grade; every breed row
// adds exactly 1 aptitude (1 to 5 for a twin) and costs 100 gold.
class BreedingTest : public ModelTest, public IMessageHandler {
 protected:
  // Fills the tables but does not load them, which leaves each test free to replace some before it
  // calls Start.
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    Set(StaticDataInterface::MantisType,
        {Type("A", "Green", 107, 0, 1), Type("A2", "Green", 106, 0, 4), Type("C", "Cyan", 106, 0, 4),
         Type("B", "Brown", 105, 1, 0), Type("V", "Violet", 106, 0, 1), Type("E", "Evo", 104, 0, 0, "A;B"),
         Type("G", "Twin", 105, 0, 0, "C;C"), Type("F", "First", 107, 0, 4)});
    // With a chance of -1 no variation roll can succeed. Tests that need a variation put 1 here
    // instead.
    SetQualities(-1.f);
    SetBreedRows("106", "1");
    // The order matters: 99 stands last, and the last entry is the fallback when none of the drawn
    // candidates is unlocked. Quality 103 is left out on purpose, to have a locked one.
    Set(StaticDataInterface::Chapter,
        {{{"ChapterType", "0"}, {"LevelId", "1001"}, {"UnlockQuality", "107;106;105;104;99"}}});
    Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"BreedSlotNumber", "10"}}});
    Set(StaticDataInterface::ManTisEgg, {{{"Egg", "106"}, {"EggTime", "100"}}});
    Set(StaticDataInterface::Props, {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}},
                                     {{"Id", "SkipTime"}, {"Name", "加速"}, {"Type", "6"}},
                                     {{"Id", "VipBreed"}, {"Type", "0"}, {"Parameter", "50"}}});
    Set(StaticDataInterface::Unlock, {{{"Key", "DoubleEggEvolve"}, {"Type", "1"}, {"Parameter", "0"}},
                                      {{"Key", "DoubleEggAptitude"}, {"Type", "1"}, {"Parameter", "0"}},
                                      {{"Key", "AutoBreedSlot_1"}, {"Type", "1"}, {"Parameter", "0"}},
                                      {{"Key", "AutoBreedSlot_2"}, {"Type", "1"}, {"Parameter", "0"}}});
    SetConfigs({});
  }
  // The message manager outlives the test, so the fixture has to be removed as a listener before
  // it is destroyed, or later messages would reach a dead object.
  void TearDown() override {
    MessageManager::Instance().RemoveListenerAll(this);
    ModelTest::TearDown();
  }
  // Keeps the routes in order of arrival. The warehouse message must carry an int32_t, because
  // any_cast throws on another type.
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override {
    routes.push_back(route);
    if (route == Constant::MSG_NOTIFY_EGG_ENTRY_WAREHORSE) entries.push_back(std::any_cast<int32_t>(msg));
  }

  // Builds one type row. The evolve cell names the two parent types of the formula and stays empty
  // for a type that doesn't come from evolution.
  static Cells Type(const std::string& id, const std::string& name, int quality, int kind, int release,
                    const std::string& evolve = "") {
    return {{"Id", id},
            {"Name", name},
            {"Quality", std::to_string(quality)},
            {"SpecialUnits", std::to_string(kind)},
            {"ReleaseMethod", std::to_string(release)},
            {"EvolveSourceMantis", evolve},
            {"EvolveProbability", "1"}};
  }
  // Writes the same limits for each quality from 99 to 107. The room for extra aptitude is 40 - 10
  // = 30, the figure the clamping checks rely on.
  void SetQualities(float variation) {
    std::vector<Cells> rows;
    for (int q = 99; q <= 107; ++q)
      rows.push_back({{"Quality", std::to_string(q)}, {"LastAptitudeMax", "40"}, {"LastAptitudeMin", "0"},
                      {"QualityAptitude", "10"}, {"QualityAppraise", "1"}, {"MaxTalentNum", "2"},
                      {"BreedVariationProbability", std::to_string(variation)}});
    Set(StaticDataInterface::Quality, rows);
  }
  // Every breed row lists the same candidate qualities and weights.
  void SetBreedRows(const std::string& qualities, const std::string& weights, const std::string& kinds = "1;0;0") {
    std::vector<Cells> rows;
    for (int q = 99; q <= 107; ++q)
      rows.push_back({{"Generation", std::to_string(q)}, {"QualityLevel", std::to_string(q)}, {"FlairInterval", "0"},
                      {"FlairIntervalWeight", "1;0"}, {"ADAptitudeEggWeight", "0;1"}, {"FlairUp", "1;1;5"},
                      {"PromoteQualificationsMin", "1"}, {"PromoteQualificationsMax", "5"}, {"FlairPrice", "100"},
                      {"Quality", qualities}, {"QualityWeigh", weights}, {"VarietyQuality", kinds}});
    Set(StaticDataInterface::MantisBreed, rows);
  }
  // Rebuilds the whole table from the defaults, so extras given in an earlier call are lost. The
  // chances of -1 keep twins away until enough misses have been added on top.
  void SetConfigs(const std::vector<Cells>& extra) {
    std::vector<Cells> rows = {{{"Key", "FirstEggTime"}, {"Value", "30"}},
                               {{"Key", "FreeSkipTime"}, {"Value", "30"}},
                               {{"Key", "ADEvolveEggPR"}, {"Value", "-1"}},
                               {{"Key", "ADEvolveEggPRLayering"}, {"Value", "0.25"}},
                               {{"Key", "ADEvolveEggCD"}, {"Value", "50"}},
                               {{"Key", "ADAptitudeEggPR"}, {"Value", "-1"}},
                               {{"Key", "ADAptitudeEggPRLayering"}, {"Value", "1"}},
                               {{"Key", "ADAptitudeEggCD"}, {"Value", "100"}},
                               {{"Key", "HelperSingleTime"}, {"Value", "100;50"}},
                               {{"Key", "HelperMaxTime"}, {"Value", "300"}},
                               {{"Key", "MaxHunger"}, {"Value", "80"}}};
    // An extra with a known key replaces the default row, so no key is listed twice with two
    // values.
    for (const Cells& e : extra) {
      auto same = std::find_if(rows.begin(), rows.end(), [&](const Cells& r) { return r.at("Key") == e.at("Key"); });
      if (same != rows.end()) *same = e;
      else rows.push_back(e);
    }
    Set(StaticDataInterface::Configs, rows);
  }
  // Call this after the tables are set and before using the user pointer. The fixed random seed
  // makes the repeated draws come out the same on each run.
  void Start() {
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mIsLoadFinish = true;
    user->mChapterID = 1001;
    running = AddRunningManager();
    engine::Random::InitState(11);
    for (auto route : {Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX, Constant::MSG_NOTIFY_EGG_ENTRY_WAREHORSE,
                       Constant::MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE})
      MessageManager::Instance().AddListener(route, this);
  }
  // Extra aptitude and star are written after the add, so the values passed in are the ones the
  // mantis ends up with.
  int64_t Own(const std::string& type, float extra = 0.f, int32_t star = 0) {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = type;
    const int64_t uid = user->AddMyMantis(base, MantisPlace::Breed);
    At(uid).extraZiZhi = extra;
    At(uid).starQuality = star;
    return uid;
  }
  MyMantisInfo& At(int64_t uid) { return *user->mMyMantisInfos.at(uid); }
  // A loose record that the user does not own, good enough for functions that read a parent by
  // reference. Its star and extra aptitude keep their defaults unless the test sets them.
  static std::shared_ptr<MyMantisInfo> Parent(const std::string& type) {
    auto p = std::make_shared<MyMantisInfo>();
    p->ID = type;
    return p;
  }
  // An egg record with the given parents and child, for the opening rules.
  static std::shared_ptr<MantisEggInfo> Egg(const std::string& p1, const std::string& p2, const std::string& child,
                                            int64_t price = 0, int32_t slot = 0) {
    auto egg = std::make_shared<MantisEggInfo>();
    egg->mantisInfo1 = Parent(p1);
    egg->mantisInfo2 = Parent(p2);
    egg->childMantisInfo = std::make_shared<MantisBaseInfo>();
    egg->childMantisInfo->ID = child;
    egg->openPrice = price;
    egg->slotIndex = slot;
    return egg;
  }
  // The default egg number 100 lies beyond the guided rows that these tests write, so the ordinary
  // rules decide the type.
  BreedMantisStarQuality Child(const std::string& t1, const std::string& t2, int32_t eggIndex = 100,
                               bool twin = false) {
    return GameFunction::GetBreedMantisTypeID(*Parent(t1), *Parent(t2), eggIndex, twin);
  }

  UserModel* user = nullptr;
  RunningManager* running = nullptr;
  std::vector<std::string> routes;
  std::vector<int32_t> entries;
};

// Follows three successful layings between two refusals. Only a laid egg advances the egg counter,
// so it reads 1 after the occupied slot is refused and 3 at the end.
TEST_F(BreedingTest, LayingRefusalsAndCountdowns) {
  Start();
  const int64_t a = Own("A"), c = Own("C");
  std::vector<int32_t> codes;
  std::shared_ptr<MantisEggInfo> last;
  const auto cb = [&](int32_t code, const std::shared_ptr<MantisEggInfo>& egg) {
    codes.push_back(code);
    last = egg;
  };
  engine::LogCapture log;
  ApiHelper::GenerateEgg(a, 12345, 0, cb);
  EXPECT_TRUE(log.Contains("繁育父母都不存在"));
  EXPECT_EQ(last, nullptr);
  ApiHelper::GenerateEgg(a, c, 0, cb);  // the very first egg
  ASSERT_NE(last, nullptr);
  // The first egg takes FirstEggTime, 30, instead of the 100 that the egg table gives quality 106.
  EXPECT_EQ(last->downTime, 30);
  EXPECT_EQ(last->quality, 106);
  EXPECT_EQ(last->openPrice, 100);
  EXPECT_EQ(last->slotIndex, 0);
  EXPECT_EQ(last->mantisInfo1->ID, "A");
  // The egg keeps its own record of the parent, with the type but without the owned mantis's uid.
  EXPECT_EQ(last->mantisInfo1->uid, 0);
  ApiHelper::GenerateEgg(a, c, 0, cb);
  EXPECT_TRUE(log.Contains("0 槽位已经有蛋了"));
  EXPECT_EQ(user->mBreedEggIndex, 1);

  running->mFinialAttributes[AttributeType::MantisEggMatureAccelerate] = 1.f;
  ApiHelper::GenerateEgg(a, c, 1, cb);
  EXPECT_EQ(last->downTime, 50);  // 100 / (1 + 1)
  user->mProps["VipBreed"] = 0;    // held whatever its count
  ApiHelper::GenerateEgg(a, c, 2, cb);
  // The acceleration gives 50 as before, and the perk's parameter of 50 takes off half of that,
  // leaving 25.
  EXPECT_EQ(last->downTime, 25);  // and halved by the perk
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 10, 0, 0}));
  EXPECT_EQ(user->mMantisEggInfos.size(), 3u);
  EXPECT_EQ(user->mBreedEggIndex, 3);
}

TEST_F(BreedingTest, GuidedEggsFollowTheBreedList) {
  // Row 1 fixes both type and aptitude, row 2 the aptitude alone. The 50 is larger than the room
  // of 30, to show that guided eggs are clamped too.
  Set(StaticDataInterface::BreedList, {{{"BreedIndex", "1"}, {"BreedMantis", "F"}, {"MantisAddedAptitude", "50"}},
                                       {{"BreedIndex", "2"}, {"BreedMantis", ""}, {"MantisAddedAptitude", "3"}}});
  Start();
  const auto p1 = Parent("A"), p2 = Parent("C");
  p1->starQuality = -1;
  const auto first = Child("A", "C", 1);
  EXPECT_EQ(first.mantisID, "F");
  EXPECT_EQ(first.starquality, 0);
  // The star passed in is -1, yet the guided child comes out with star 0.
  auto child = GameFunction::GetBreedMantisInfo(*p1, *p2, 1, "F", -1, false);
  EXPECT_FLOAT_EQ(child->extraZiZhi, 30.f);  // 50 clamped to the room
  EXPECT_EQ(child->starQuality, 0);
  // Row 2 names no type: the type comes from the other cases, the aptitude from the list.
  EXPECT_NE(Child("A", "C", 2).mantisID, "");
  // Without the list this child would get the mean of 0 and 0 plus 1, so the 3 can only come from
  // row 2.
  EXPECT_FLOAT_EQ(GameFunction::GetBreedMantisInfo(*p1, *p2, 2, "A", 0, false)->extraZiZhi, 3.f);
  // A twin never follows the list.
  EXPECT_NE(Child("A", "C", 1, true).mantisID, "F");
}

// The cases are tried in a fixed order: evolution formula, same name, first mixed breeding,
// variation. As the variation roll would succeed each time here, an earlier case that still wins
// shows that it comes first.
TEST_F(BreedingTest, ChildTypeCases) {
  SetConfigs({{{"Key", "BuWenDingBreedMantis1"}, {"Value", "F"}}});
  SetQualities(1.f);  // always a variation
  Start();
  // Evolution formula, not for a parent of lowered star quality.
  EXPECT_EQ(Child("A", "B").mantisID, "E");
  {
    auto p1 = Parent("A");
    // One lowered parent is enough to switch off the formula, although A and B are still the right
    // pair.
    p1->starQuality = -1;
    EXPECT_NE(GameFunction::GetBreedMantisTypeID(*p1, *Parent("B"), 100, false).mantisID, "E");
  }
  // Same name: a type of that name at the drawn quality (106: star 0).
  for (int i = 0; i < 10; ++i) {
    const auto r = Child("A", "A2");
    EXPECT_TRUE(r.mantisID == "A" || r.mantisID == "A2") << r.mantisID;
    EXPECT_EQ(r.starquality, 0);
  }
  // First mixed breeding once, then the variation roll.
  user->mIsFirstBuWenDingBreed = true;
  EXPECT_EQ(Child("A", "C").mantisID, "F");
  EXPECT_FALSE(user->mIsFirstBuWenDingBreed);
  const auto varied = Child("A", "C");
  EXPECT_EQ(varied.mantisID, "V");  // quality 106, kind PuTong, bred
  EXPECT_EQ(varied.starquality, 0);
}

// Green exists at 107 and 106 but not at the drawn 99, and the child carries the difference as
// star -1. With a drawn 106, as in the test above, the star is 0.
TEST_F(BreedingTest, SameNameStarFollowsTheDrawnQuality) {
  SetBreedRows("99", "1");
  Start();
  const auto r = Child("A", "A2");
  EXPECT_EQ(r.starquality, -1);
  EXPECT_EQ(GameFunction::GetBreedQuality(*Parent("A"), *Parent("A2"), false), 99);
}

TEST_F(BreedingTest, WithoutVariationTheChildTakesAParentType) {
  Start();  // variation chance -1: never
  // The child takes the lower of the two stars: from -2 and -1 it gets -2, whichever parent's type
  // is drawn.
  auto p1 = Parent("A"), p2 = Parent("C");
  p1->starQuality = -2;
  p2->starQuality = -1;
  bool sawA = false, sawC = false;
  // Forty draws with a fixed seed give both parent types a chance to show up, which a single draw
  // couldn't prove.
  for (int i = 0; i < 40; ++i) {
    const auto r = GameFunction::GetBreedMantisTypeID(*p1, *p2, 100, false);
    sawA |= r.mantisID == "A";
    sawC |= r.mantisID == "C";
    EXPECT_EQ(r.starquality, -2);
  }
  EXPECT_TRUE(sawA && sawC);
  // A twin takes the better parent type (C 106 before A 107).
  for (int i = 0; i < 10; ++i) EXPECT_EQ(GameFunction::GetBreedMantisTypeID(*p1, *p2, 100, true).mantisID, "C");
}

// A failed variation must still give a child. It falls back to a parent's type with star 0 and
// logs the reason, so the egg doesn't end up without a type.
TEST_F(BreedingTest, VariationWithoutACandidateKeepsAParentType) {
  SetQualities(1.f);
  SetBreedRows("104", "1");  // the only 104 type is an evolution: nothing can be bred
  Start();
  engine::LogCapture log;
  const auto r = Child("A", "C");
  EXPECT_TRUE(r.mantisID == "A" || r.mantisID == "C") << r.mantisID;
  EXPECT_EQ(r.starquality, 0);
  EXPECT_TRUE(log.Contains("繁育变异没有可选螳螂"));
}

TEST_F(BreedingTest, ChildQualityDrawsAmongUnlockedCandidates) {
  // The locked 103 has the heaviest weight, 5 against 1 and 1, so a draw that forgot the unlock
  // list would soon return it.
  SetBreedRows("107;105;103", "1;1;5");
  Start();
  const auto a = Parent("A"), c = Parent("C");
  bool saw107 = false, saw105 = false;
  for (int i = 0; i < 40; ++i) {
    const int q = GameFunction::GetBreedQuality(*a, *c, false);
    EXPECT_TRUE(q == 107 || q == 105) << q;  // 103 is not unlocked
    saw107 |= q == 107;
    saw105 |= q == 105;
    // A twin drops what is worse than the better parent type (106).
    EXPECT_EQ(GameFunction::GetBreedQuality(*a, *c, true), 105);
  }
  EXPECT_TRUE(saw107 && saw105);
  // Nothing unlocked among the candidates: the chapter's last unlocked quality.
  SetBreedRows("103", "1");
  Load();
  EXPECT_EQ(GameFunction::GetBreedQuality(*a, *c, false), 99);
}

// The weights 0;3;0 leave one possible kind, at position 1. Both parents have the same row, so
// their sum still has weight at that position alone.
TEST_F(BreedingTest, ChildKindSumsBothParentsByPosition) {
  // Needed for the second check: without a certain variation, the child would take the type of A
  // or C and the kind would not matter.
  SetQualities(1.f);
  SetBreedRows("105", "1", "0;3;0");
  Start();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(GameFunction::GetBreedKind(*Parent("A"), *Parent("C")), MantisKind::Zhen);
  EXPECT_EQ(Child("A", "C").mantisID, "B");  // the one Zhen type of quality 105
}

TEST_F(BreedingTest, ChildAptitudeIsClampedToItsRoom) {
  Start();
  // Each row gives the two parents' extra aptitudes and the result. In the last one the mean is
  // -10, plus 1 is -9, which is raised to 0.
  const auto cases = std::vector<std::tuple<float, float, float>>{
      {10.f, 20.f, 16.f},  // mean 15, plus the row's 1
      {50.f, 50.f, 30.f},  // room 40 - 10
      {-10.f, -10.f, 0.f}};
  for (const auto& [e1, e2, want] : cases) {
    auto p1 = Parent("A"), p2 = Parent("C");
    p1->extraZiZhi = e1;
    p2->extraZiZhi = e2;
    EXPECT_FLOAT_EQ(GameFunction::GetBreedMantisInfo(*p1, *p2, 100, "A", 0, false)->extraZiZhi, want) << e1;
  }
  // A twin draws from its own weights: 1 to 5 here.
  auto p1 = Parent("A"), p2 = Parent("C");
  // Both parents have no extra aptitude, so the result is the drawn gain itself.
  const float twin = GameFunction::GetBreedMantisInfo(*p1, *p2, 100, "A", 0, true)->extraZiZhi;
  EXPECT_GE(twin, 1.f);
  EXPECT_LE(twin, 5.f);
  auto child = std::make_shared<MantisBaseInfo>();
  child->ID = "A";
  child->extraZiZhi = 4.f;
  // The range adds the row's smallest and largest gain to what the child already has: 4 + 1 = 5
  // and 4 + 5 = 9. An unknown type gives an empty range instead of a pair.
  EXPECT_EQ(GameFunction::GetBreedZiZhiRange(child.get()), (std::vector<float>{5.f, 9.f}));
  child->ID = "Nope";
  EXPECT_TRUE(GameFunction::GetBreedZiZhiRange(child.get()).empty());
}

// Goes through three refusals, for gold, for space and for an empty slot, and checks that none of
// them takes gold, the egg or a step of the twin chance.
TEST_F(BreedingTest, OpeningRefusalsTakeNothing) {
  // Three places: two for the parents and one that is first free, then filled, to bring about the
  // refusal for space.
  Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"BreedSlotNumber", "3"}}});
  Start();
  const int64_t a = Own("A"), c = Own("C");
  ApiHelper::GenerateEgg(a, c, 4);
  user->mProps["Gold"] = 50;
  std::vector<int32_t> codes;
  const auto cb = [&](int32_t code, const BreedEggResultInfo& r) {
    codes.push_back(code);
    if (code != 0) {
      EXPECT_TRUE(r.rewards.empty());
      EXPECT_EQ(r.adType, AdTipType::None);
    }
  };
  engine::LogCapture log;
  ApiHelper::OpenMantisEgg(4, cb);  // gold short
  EXPECT_EQ(user->GetPropCount("Gold"), 50);
  Own("A");  // the area is now full
  user->mProps["Gold"] = 500;
  ApiHelper::OpenMantisEgg(4, cb);
  // The full area is the one refusal here that sends a message. Being short of gold sent none.
  EXPECT_EQ(routes, (std::vector<std::string>{std::string(Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX)}));
  EXPECT_EQ(user->GetPropCount("Gold"), 500);
  EXPECT_EQ(user->mMyMantisInfos.size(), 3u);
  ApiHelper::OpenMantisEgg(7, cb);
  EXPECT_TRUE(log.Contains("7槽位不存在蛋"));
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 10, 10}));
  EXPECT_TRUE(user->mMantisEggInfos.Contains(4));
  EXPECT_EQ(user->mDoubleEggZiZhiProbability, 0.f);

  // Room again: the price is paid, the decided child is added, the egg is gone.
  user->RemoveMyMantis(user->mMyMantisInfos.begin()->first);
  // Read before opening, because the egg and its record leave the map once the opening succeeds.
  const std::string childID = user->mMantisEggInfos.at(4)->childMantisInfo->ID;
  ApiHelper::OpenMantisEgg(4, cb);
  EXPECT_EQ(codes.back(), 0);
  EXPECT_EQ(user->GetPropCount("Gold"), 400);
  EXPECT_EQ(user->mMyMantisInfos.size(), 3u);
  std::string lastID;
  // Keeps the last ID visited, which relies on the newest mantis coming last when the map is
  // walked.
  for (const auto& [uid, info] : user->mMyMantisInfos) lastID = info->ID;
  EXPECT_EQ(lastID, childID);
  EXPECT_FALSE(user->mMantisEggInfos.Contains(4));
}

// Each opening without an aptitude twin adds 1 to the chance. The twin sets it back to 0 and
// starts a cooldown of 100, during which misses go on adding.
TEST_F(BreedingTest, AptitudeTwinChanceGrowsAfterEveryMiss) {
  Start();
  std::vector<AdTipType> offers;
  for (int i = 0; i < 4; ++i) {
    // This overload takes the egg itself and returns the result, so no nest, price or countdown is
    // involved.
    auto r = ApiHelper::OpenMantisEgg(Egg("A", "C", "A"));
    ASSERT_NE(r, nullptr);
    offers.push_back(r->adType);
    if (r->adType == AdTipType::Twin) {
      ASSERT_NE(r->doubleEggMantisInfo, nullptr);
      EXPECT_EQ(r->doubleEggMantisInfo->ID, "C");  // the better parent type
      EXPECT_EQ(user->mDoubleEggZiZhiProbability, 0.f);
      EXPECT_EQ(user->mDoubleEggZiZhiCD, 100);
    }
  }
  // Chance -1 + 0, -1 + 1, then -1 + 2 reaches every roll; then the cooldown blocks it.
  EXPECT_EQ(offers, (std::vector<AdTipType>{AdTipType::None, AdTipType::None, AdTipType::Twin, AdTipType::None}));
  EXPECT_FLOAT_EQ(user->mDoubleEggZiZhiProbability, 1.f);
  // Four misses at 0.25 each. This chance is counted apart from the aptitude one and was not reset
  // by that twin.
  EXPECT_FLOAT_EQ(user->mDoubleEggFormulProbability, 1.f);  // no formula twin four times
}

TEST_F(BreedingTest, FormulaTwinsAndEvolvedChildren) {
  // A base chance of 1 lets the formula roll succeed at once, while the aptitude chance stays at
  // its default of -1.
  SetConfigs({{{"Key", "ADEvolveEggPR"}, {"Value", "1"}}});
  Start();
  // An evolution child offers nothing and changes no chance.
  auto r = ApiHelper::OpenMantisEgg(Egg("A", "B", "E"));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->adType, AdTipType::None);
  EXPECT_EQ(user->mDoubleEggFormulProbability, 0.f);
  EXPECT_EQ(user->mDoubleEggZiZhiProbability, 0.f);

  // The parents match E's formula but the child is a plain A, which is what makes the evolved twin
  // worth offering.
  auto egg = Egg("A", "B", "A");
  egg->mantisInfo1->starQuality = -1;
  r = ApiHelper::OpenMantisEgg(egg);
  EXPECT_EQ(r->adType, AdTipType::Variation);  // two different parent types
  ASSERT_NE(r->doubleEggMantisInfo, nullptr);
  EXPECT_EQ(r->doubleEggMantisInfo->ID, "E");
  // The twin takes over the lowered star of the parent, although the child it accompanies was not
  // given one.
  EXPECT_EQ(r->doubleEggMantisInfo->starQuality, -1);
  EXPECT_EQ(user->mDoubleEggFormula, 50);
  // The aptitude twin was not the one offered, so this counts as a miss for it and its chance
  // rises by 1.
  EXPECT_FLOAT_EQ(user->mDoubleEggZiZhiProbability, 1.f);

  // While the cooldown runs every opening raises the formula chance.
  r = ApiHelper::OpenMantisEgg(Egg("C", "C", "C"));
  EXPECT_EQ(r->adType, AdTipType::None);  // the aptitude chance -1 + 1 is still short
  EXPECT_FLOAT_EQ(user->mDoubleEggFormulProbability, 0.25f);
  EXPECT_FLOAT_EQ(user->mDoubleEggZiZhiProbability, 2.f);
  // With both cooldowns cleared, the aptitude chance of -1 + 2 = 1 would succeed as well. The
  // formula twin is offered, so it takes precedence.
  user->mDoubleEggFormula = 0;
  user->mDoubleEggZiZhiCD = 0;
  r = ApiHelper::OpenMantisEgg(Egg("C", "C", "C"));
  EXPECT_EQ(r->adType, AdTipType::Formula);  // the same parent type twice
  EXPECT_EQ(r->doubleEggMantisInfo->ID, "G");
  EXPECT_EQ(user->mDoubleEggFormulProbability, 0.f);
}

TEST_F(BreedingTest, SkipCostAndSkipIntoTheWarehouse) {
  Start();
  // FreeSkipTime, 30, comes off first, then each started 60 costs one prop: 119 - 30 = 89 costs 2,
  // and 90 - 30 = 60 costs 1. A countdown that is over, or even negative, costs nothing.
  for (const auto& [left, props] : std::vector<std::pair<int64_t, int64_t>>{{119, 2}, {60, 1}, {90, 1}, {0, 0}, {-70, 0}})
    EXPECT_EQ(GameFunction::GetSkipBreedEggDownTimePropCount(left), props) << left;

  auto egg = Egg("A", "C", "A", 0, 3);
  egg->downTime = 119;
  user->GenerateEgg(egg);
  // One short of the two props needed for 119. The refusal leaves both the countdown and the prop
  // untouched.
  user->mProps["SkipTime"] = 1;
  std::vector<int32_t> codes;
  const auto cb = [&](int32_t code) { codes.push_back(code); };
  ApiHelper::ClearMantisEggDownTime(3, cb);
  EXPECT_EQ(egg->downTime, 119);
  EXPECT_EQ(user->GetPropCount("SkipTime"), 1);
  user->mProps["SkipTime"] = 5;
  // With automatic breeding on, an egg that becomes ready leaves its nest for the warehouse. The
  // same object is moved, so pointers to it stay valid.
  user->mIsOpenAutoBreed = true;
  ApiHelper::ClearMantisEggDownTime(3, cb);
  EXPECT_EQ(user->GetPropCount("SkipTime"), 3);
  EXPECT_EQ(egg->downTime, 0);
  EXPECT_TRUE(user->mMantisEggInfos.empty());
  ASSERT_EQ(user->mWareHouseEggInfos.size(), 1u);
  EXPECT_EQ(user->mWareHouseEggInfos[0], egg);
  // The message carries the index the egg got in the warehouse, 0, and not its old nest slot 3.
  EXPECT_EQ(entries, (std::vector<int32_t>{0}));
  ApiHelper::ClearMantisEggDownTime(3, cb);
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 10}));

  // Without warehouse room the egg stays, ready, in its nest.
  user->mWareHouseEggInfos.push_back(Egg("A", "C", "A"));
  user->GenerateEgg(Egg("A", "C", "A", 0, 5));
  user->ClearMantisEggDownTime(5);
  EXPECT_TRUE(user->mMantisEggInfos.Contains(5));
}

// Warehouse calls take an index into the list, and that index changes when an earlier egg is
// removed. The slot stored in each egg does not change, so the test uses it to tell which eggs are
// left.
TEST_F(BreedingTest, WarehouseRemovalsShiftLaterEggs) {
  Start();
  for (int32_t slot : {0, 1, 2}) {
    auto egg = Egg("A", "C", "A", 10, slot);
    egg->downTime = 60;
    user->AddWareHorseEgg(egg);
  }
  EXPECT_EQ(entries, (std::vector<int32_t>{0, 1, 2}));
  const auto slots = [&] {
    std::vector<int32_t> out;
    for (const auto& e : user->mWareHouseEggInfos) out.push_back(e->slotIndex);
    return out;
  };
  std::vector<int32_t> codes;
  const auto cb = [&](int32_t code) { codes.push_back(code); };
  ApiHelper::BreakWareHorsemantisEgg(0, cb);
  EXPECT_EQ(slots(), (std::vector<int32_t>{1, 2}));
  engine::LogCapture log;
  // Index 2 was valid until the removal just before. Now two eggs are left, so it is refused just
  // as -1 is.
  ApiHelper::BreakWareHorsemantisEgg(2, cb);
  ApiHelper::ClearWareHorseMantisEggDownTime(-1, cb);
  EXPECT_TRUE(log.Contains("不存在的仓库索引2"));
  EXPECT_TRUE(log.Contains("不存在的仓库索引-1"));
  // Index 1 now means the egg with slot 2. This succeeds although the test gives the user no
  // SkipTime prop, unlike the skip of an egg in a nest.
  ApiHelper::ClearWareHorseMantisEggDownTime(1, cb);
  EXPECT_EQ(user->mWareHouseEggInfos[1]->downTime, 0);
  EXPECT_EQ(user->mWareHouseEggInfos[0]->downTime, 60);
  user->mProps["Gold"] = 100;
  int32_t openCode = -1;
  ApiHelper::OpenWareHorseMantisEgg(0, [&](int32_t code, const BreedEggResultInfo& r) {
    openCode = code;
    EXPECT_EQ(r.rewards.size(), 1u);
  });
  EXPECT_EQ(openCode, 0);
  EXPECT_EQ(slots(), (std::vector<int32_t>{2}));
  // The opened egg cost 10 of the 100 gold, the price given to Egg above.
  EXPECT_EQ(user->GetPropCount("Gold"), 90);
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 10, 10, 0}));
}

TEST_F(BreedingTest, NestDiscardAndAutoBreedSwitch) {
  Start();
  user->GenerateEgg(Egg("A", "C", "A", 0, 2));
  std::vector<int32_t> codes;
  const auto cb = [&](int32_t code) { codes.push_back(code); };
  ApiHelper::BreakGenerateEgg(2, cb);
  // The nest is already empty on the second call, which therefore reports 10 and changes nothing.
  ApiHelper::BreakGenerateEgg(2, cb);
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 10}));
  EXPECT_TRUE(user->mMantisEggInfos.empty());
  ApiHelper::OpenAutoBreed(true);
  EXPECT_TRUE(user->mIsOpenAutoBreed);
}

TEST_F(BreedingTest, MutationPeriodStopsAtItsCap) {
  Start();
  std::vector<int32_t> codes;
  const auto cb = [&](int32_t code) { codes.push_back(code); };
  engine::LogCapture log;
  for (int i = 0; i < 6; ++i) ApiHelper::StartBreedBianYiDuring(cb);
  // 100, then 50 per period (the last element stays): 100, 150, 200, 250, 300, refused.
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 0, 0, 0, 0, 10}));
  EXPECT_EQ(user->mBreedHelperTime, 300);
  // The refused sixth call is not counted, and the total stays at HelperMaxTime, 300.
  EXPECT_EQ(user->mBreedHelperUseTimes, 5);
  EXPECT_TRUE(log.Contains("已达最大累计时间"));
  EXPECT_TRUE(user->mDayDatas.Contains(std::string(Constant::KEY_BREED_HELPER_ADS_TIMES)));
}

TEST_F(BreedingTest, AreaCapacities) {
  Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"BreedSlotNumber", "2"}}});
  // The tree hole has a row for level 2 only, while the egg slots have one for level 0. A new user
  // therefore starts without tree hole room but with 4 egg slots.
  Set(StaticDataInterface::StrengthenLevel, {{{"Id", "7"}, {"Level", "2"}, {"ATRValue", "1.7"}},
                                             {{"Id", "14"}, {"Level", "0"}, {"ATRValue", "4"}}});
  Start();
  EXPECT_EQ(GameFunction::GetBreedSlotNumber(), 2);
  EXPECT_EQ(GameFunction::GetTreeHoleSlotNumber(), 0);  // no level yet: no row
  EXPECT_EQ(GameFunction::GetEggSlotCount(), 4);
  user->mStrengthInfos[StrengthType::TreeHoleSlot] = 2;
  // The table value 1.7 is cut down to 1, not rounded up to 2.
  EXPECT_EQ(GameFunction::GetTreeHoleSlotNumber(), 1);
  EXPECT_TRUE(GameFunction::TreeHoleAreaIsHasEmptySlot());
  Own("A");
  EXPECT_TRUE(GameFunction::BreedAreaIsHasEmptySlot());
  const int64_t b = Own("C");
  EXPECT_FALSE(GameFunction::BreedAreaIsHasEmptySlot());
  // Moving one mantis changes both areas at once: it frees a breeding place and takes the tree
  // hole's single one.
  user->UpdateMantisStatus(b, MantisPlace::TreeHole);
  EXPECT_TRUE(GameFunction::BreedAreaIsHasEmptySlot());
  EXPECT_FALSE(GameFunction::TreeHoleAreaIsHasEmptySlot());
  user->mPopulationLevel = 9;  // no row for the level: no room
  EXPECT_FALSE(GameFunction::BreedAreaIsHasEmptySlot());
}

// The egg screen's range holds the aptitude the child hatches with, on the shipped tables: for
// parents of several aptitudes and qualities, plain eggs, twins, and the guided eggs of the
// breed list (their aptitude fixed by the list).
TEST_F(ModelTest, HatchedAptitudeLiesInTheEggsForecast) {
  LoadShippedTables();
  UserModel::Instance()->Init();
  struct Case {
    int quality;
    int star;
    float extra1, extra2;
    int eggIndex;
    bool twin;
  };
  // Egg number 1000 stands for an ordinary egg, and 2 and 3 for guided ones. The extra aptitudes
  // run from none to 60, and one case has a lowered star.
  const Case cases[] = {{107, 0, 0.f, 0.f, 1000, false},  {107, 0, 20.f, 25.f, 1000, false},
                        {106, 0, 22.f, 24.f, 1000, false}, {106, -1, 40.f, 10.f, 1000, false},
                        {105, 0, 60.f, 60.f, 1000, true},  {107, 0, 5.f, 5.f, 2, false},
                        {106, 0, 30.f, 2.f, 3, false}};
  for (const Case& c : cases) {
    const auto types = StaticDataInterface::MantisType.GetMantisTypeByQulity(c.quality);
    ASSERT_FALSE(types.empty()) << c.quality;
    const std::string id(types.front()->Id);
    MyMantisInfo p1, p2;
    // Both parents share the child's type, so they differ from each other in extra aptitude alone.
    p1.ID = p2.ID = id;
    p1.extraZiZhi = c.extra1;
    p2.extraZiZhi = c.extra2;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      // Seeding inside the loop gives each case forty separate draws, and a failure can be
      // repeated from the seed in its message.
      engine::Random::InitState(seed);
      const auto child = GameFunction::GetBreedMantisInfo(p1, p2, c.eggIndex, id, c.star, c.twin);
      const std::vector<float> range = GameFunction::GetBreedZiZhiForecast(child.get(), &p1, &p2);
      ASSERT_EQ(range.size(), 2u);
      // As the screens show them: truncated toward zero.
      const auto shown = [](float v) { return static_cast<int64_t>(v); };
      const int64_t hatched = shown(GameFunction::GetMantisAllZiZhi(child.get()));
      EXPECT_LE(shown(range[0]), hatched) << id << " seed " << seed << " egg " << c.eggIndex;
      EXPECT_GE(shown(range[1]), hatched) << id << " seed " << seed << " egg " << c.eggIndex;
    }
  }
  MantisBaseInfo unknown;
  unknown.ID = "Nope";
  // An unknown type gives an empty range, here even with no parents passed.
  EXPECT_TRUE(GameFunction::GetBreedZiZhiForecast(&unknown, nullptr, nullptr).empty());
}

}  // namespace
}  // namespace game::testing
