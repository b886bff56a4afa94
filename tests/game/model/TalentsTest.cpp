/*
 * Covers how a mantis gains, raises and loses talents, grows its aptitude, and eats another mantis
 * to molt or inherit talents. The tests create mantises through Own(), pass the returned ids to
 * the actions, and read the outcome back through At(). The devouring test goes through ApiHelper,
 * while the older inheritance rule is called on UserModel directly and reads its chances from
 * tables that the test reloads. Random rolls decide some outcomes, so the tests choose chances
 * that settle the result or accept either possible pick.
 */
#include "ModelFixture.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game::testing {
namespace {

class TalentsTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    // The numbers make the two qualities behave differently. At 107 a molt needs luck, since
    // points are divided by 100, and seven talents are allowed. At 105 the divisor is 1, so a molt
    // is certain, and the talent limit is 1.
    Set(StaticDataInterface::Quality,
        {{{"Quality", "107"}, {"LastAptitudeMax", "40"}, {"LastAptitudeMin", "5"}, {"QualityAptitude", "10"},
          {"MaxTalentNum", "7"}, {"EclosionValue", "100"}, {"TemporaryEclosion", "10"}, {"GetEclosion", "20"}},
         {{"Quality", "105"}, {"LastAptitudeMax", "60"}, {"LastAptitudeMin", "0"}, {"QualityAptitude", "20"},
          {"MaxTalentNum", "1"}, {"EclosionValue", "1"}, {"TemporaryEclosion", "1"}, {"GetEclosion", "30"}}});
    Set(StaticDataInterface::Configs, {{{"Key", "TalentMaxLevel"}, {"Value", "3"}}});
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mIsLoadFinish = true;
    running = AddRunningManager();
    // A fixed seed makes the rolls repeat from run to run.
    engine::Random::InitState(7);
  }
  int64_t Own(const std::string& type) {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = type;
    return user->AddMyMantis(base, MantisPlace::Breed);
  }
  // Dereferences the stored entry, so it must not be used for a mantis that has been eaten.
  MyMantisInfo& At(int64_t uid) { return *user->mMyMantisInfos.at(uid); }

  UserModel* user = nullptr;
  RunningManager* running = nullptr;
};

TEST_F(TalentsTest, AddRemoveAndRaiseTalents) {
  const int64_t a = Own("M1"), b = Own("M2");
  std::vector<int32_t> codes;
  const auto cb = [&](int32_t c) { codes.push_back(c); };
  engine::LogCapture log;
  ApiHelper::AddMantisTalent(a, "T1", 2, cb);
  // Adding a held talent at a lower level still answers 0, but the level stays at 2.
  ApiHelper::AddMantisTalent(a, "T1", 1, cb);  // never lowered
  EXPECT_EQ(At(a).talentInfos.at("T1")->level, 2);
  ApiHelper::AddMantisTalent(b, "T1", 1, cb);
  ApiHelper::AddMantisTalent(b, "T2", 1, cb);  // limit 1
  EXPECT_TRUE(log.Contains("螳螂天赋已满"));
  ApiHelper::UpLevelMyMantisTalent(a, "T1", cb);
  ApiHelper::UpLevelMyMantisTalent(a, "T1", cb);
  EXPECT_TRUE(log.Contains("天赋已满级"));
  EXPECT_EQ(At(a).talentInfos.at("T1")->level, 3);
  ApiHelper::RemoveMyMantisTalent(a, "T2", cb);
  EXPECT_TRUE(log.Contains("不存在的天赋"));
  ApiHelper::RemoveMyMantisTalent(a, "T1", cb);
  ApiHelper::AddMantisTalent(99, "T1", 1, cb);
  // The refusals are b's second talent, the raise beyond the maximum level 3, the removal of a
  // talent not held, and the unknown mantis 99. The weaker repeat of T1 counts as a success.
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 0, 0, 10, 0, 10, 10, 0, 10}));
  EXPECT_TRUE(At(a).talentInfos.empty());

  // Six held talents: the action answers 0 but the store adds nothing.
  for (int i = 0; i < 6; ++i) user->AddMyMantisTalent(a, "X" + std::to_string(i), 1);
  ApiHelper::AddMantisTalent(a, "New", 1, cb);
  EXPECT_EQ(codes.back(), 0);
  EXPECT_FALSE(At(a).talentInfos.Contains("New"));
}

TEST_F(TalentsTest, AptitudeStopsAtItsMaximum) {
  const int64_t a = Own("M1");  // room up to 30, starts at the floor 5
  float applied = -1.f;
  int32_t code = -1;
  const auto cb = [&](int32_t c, float v) { code = c, applied = v; };
  ApiHelper::UpMyMantisZiZhi(a, 20.f, cb);
  EXPECT_EQ(code, 0);
  EXPECT_FLOAT_EQ(applied, 20.f);
  // The mantis stands at 5 + 20 = 25, so 5 of the 20 offered fit below 30. The callback reports
  // what was applied, not what was asked for.
  ApiHelper::UpMyMantisZiZhi(a, 20.f, cb);
  EXPECT_FLOAT_EQ(applied, 5.f);
  EXPECT_FLOAT_EQ(At(a).extraZiZhi, 30.f);
  // Exactly at the maximum the action still answers 0 and applies nothing.
  ApiHelper::UpMyMantisZiZhi(a, 1.f, cb);
  EXPECT_EQ(code, 0);
  EXPECT_FLOAT_EQ(applied, 0.f);
  // Lifted past the maximum by hand, because the action itself stops at 30. The refusal is for a
  // value above the maximum.
  At(a).extraZiZhi = 31.f;
  engine::LogCapture log;
  ApiHelper::UpMyMantisZiZhi(a, 1.f, cb);
  EXPECT_EQ(code, 10);
  EXPECT_TRUE(log.Contains("螳螂资质已达最大"));
}

TEST_F(TalentsTest, DevouringOutcomes) {
  const int64_t main = Own("M1");
  int64_t food = Own("M1");
  // The main's base of 10 plus the partner's 20 points, over the main's 100. An unknown partner
  // adds no points, and an unknown main has no chance at all.
  EXPECT_FLOAT_EQ(GameFunction::GetYuHuaProbability(main, food), (10.f + 20.f) / 100.f);
  EXPECT_FLOAT_EQ(GameFunction::GetYuHuaProbability(main, 999), 10.f / 100.f);
  EXPECT_FLOAT_EQ(GameFunction::GetYuHuaProbability(999, food), 0.f);

  // A failed devouring gathers the eaten mantis's points; the chance grows with them.
  At(main).yuhuaTotal = -30;  // chance (10 + 20 - 30) / 100 = 0: only a roll of exactly 0 could molt
  // A training event that refers to the food, to show that eating a mantis also removes its
  // events.
  auto event = std::make_shared<TrainEventInfo>();
  event->mantisUID = food;
  user->mTrainEventInfos[1] = event;
  int32_t code = -1;
  ApiHelper::InheritMantisTalent(main, food, false, false, [&](int32_t c) { code = c; });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(At(main).moltTimes, 0);
  // The eaten mantis adds its 20 points: -30 + 20 = -10.
  EXPECT_EQ(At(main).yuhuaTotal, -10);
  EXPECT_FALSE(user->mMyMantisInfos.Contains(food));
  EXPECT_TRUE(user->mTrainEventInfos.empty());

  // The GM switch always molts and is cleared; the molt resets the points.
  food = Own("M1");
  // With the points at -10 the chance would be (10 + 20 - 10) / 100 = 0.2, so without the switch
  // the roll would decide.
  running->GMNextMantisIsMolt = true;
  ApiHelper::InheritMantisTalent(main, food, false, false);
  EXPECT_EQ(At(main).moltTimes, 1);
  EXPECT_EQ(At(main).yuhuaTotal, 0);
  EXPECT_FALSE(running->GMNextMantisIsMolt);

  engine::LogCapture log;
  food = Own("M1");
  // A mantis that has molted cannot devour again. The refusal comes before the food is used up,
  // which lets the same food serve in the calls below.
  ApiHelper::InheritMantisTalent(main, food, false, false, [&](int32_t c) { code = c; });
  EXPECT_EQ(code, 10);
  EXPECT_TRUE(log.Contains("该螳螂已经羽化"));
  ApiHelper::InheritMantisTalent(food, food, false, false, [&](int32_t c) { code = c; });
  EXPECT_EQ(code, 10);
  EXPECT_TRUE(log.Contains("请选择主副2只螳螂"));
  EXPECT_TRUE(user->mMyMantisInfos.Contains(food));

  // A chance of 1 or more molts whatever the roll.
  const int64_t sure = Own("M2");
  // M2 has a base of 1 and a divisor of 1, so with the food's 20 points the chance is (1 + 20) / 1
  // = 21.
  ApiHelper::InheritMantisTalent(sure, food, true, false);
  EXPECT_EQ(At(sure).moltTimes, 1);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(TalentsTest, OlderInheritanceRule) {
  const auto withChance = [&](const char* p) {
    Set(StaticDataInterface::Configs, {{{"Key", "TalentMaxLevel"}, {"Value", "3"}},
                                       {{"Key", "TalentInheritProbability"}, {"Value", p}}});
    // The single row gives a molt chance of 1 for a level total of 2 at quality 107. Other totals
    // find no row and do not molt.
    Set(StaticDataInterface::MantisGrows, {{{"Level", "2"}, {"Quality107", "1"}}});
    Load();
  };
  const auto teach = [&](int64_t uid, std::initializer_list<std::pair<const char*, int32_t>> talents) {
    for (const auto& [id, level] : talents) user->AddMyMantisTalent(uid, id, level);
  };

  // No chance at all: the advertisement's sure pick alone, one of the highest offered level.
  withChance("0");
  const int64_t main = Own("M1"), food = Own("M1");
  teach(main, {{"T1", 2}});
  // T2 and T3 tie for the highest level, so the sure pick may be either one, and the check further
  // down accepts both.
  teach(food, {{"T1", 1}, {"T2", 3}, {"T3", 3}, {"T4", 1}});
  user->InheritMantisTalent(main, food, true, false);
  EXPECT_FALSE(user->mMyMantisInfos.Contains(food));
  const auto& learnt = At(main).talentInfos;
  ASSERT_EQ(learnt.size(), 2u);
  // The food's T1 is at level 1 and does not lower the main's 2.
  EXPECT_EQ(learnt.at("T1")->level, 2);
  const char* picked = learnt.Contains("T2") ? "T2" : "T3";
  EXPECT_EQ(learnt.at(picked)->level, 3);
  // The total is the main's own before learning: T1 at 2. With the new talent it would be 2 + 3 =
  // 5, for which there is no row.
  EXPECT_EQ(At(main).moltTimes, 1);  // level total 2 molts for sure at quality 107

  // Every roll passes, but the main (limit 1) only raises what it holds; no molt row, no molt.
  withChance("1");
  const int64_t small = Own("M2"), other = Own("M1");
  teach(small, {{"T1", 1}});
  // T1 at 2 raises the level held by the small one. T2 would be a second talent and finds no room.
  teach(other, {{"T1", 2}, {"T2", 1}});
  user->InheritMantisTalent(small, other, false, false);
  EXPECT_EQ(At(small).talentInfos.size(), 1u);
  EXPECT_EQ(At(small).talentInfos.at("T1")->level, 2);
  EXPECT_EQ(At(small).moltTimes, 0);
  user->InheritMantisTalent(small, 999, false, false);  // an unknown partner changes nothing
  EXPECT_EQ(At(small).talentInfos.at("T1")->level, 2);
}

}  // namespace
}  // namespace game::testing
