/*
 * Checks the numbers derived from the player's state: global attribute totals, a mantis's aptitude
 * and attributes, a hero's attributes with a worn mantis, and fight power. Apart from the pure
 * formula test, the tests fill the standard tables, load the user model and then put owned objects
 * straight into its maps. Derived data is computed on request and cached per object, so a test
 * that changes an object after reading it must clear that cache before reading again. The last
 * tests use the running manager for its delayed dialogs and for eggs produced outside the breeding
 * scene.
 */
#include "ModelFixture.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/mainscreen/MainDialog.hpp"
#include "game/model/GameFunction.hpp"

namespace game::testing {
namespace {

using AT = AttributeType;

// A code listed twice keeps its last value, because the map entry is assigned and not added to.
engine::OrderedMap<AttributeType, float> Parts(std::initializer_list<std::pair<int32_t, float>> parts) {
  engine::OrderedMap<AttributeType, float> m;
  for (auto [code, v] : parts) m[ToAttribute(code)] = v;
  return m;
}

// The returned pointer and the model's map share one object, so changing the result changes the
// owned mantis. Reusing a uid replaces the earlier entry. The place is set to Breed, which the
// candidate search at the end relies on.
std::shared_ptr<MyMantisInfo> Owned(UserModel* u, int64_t uid, const std::string& id, int32_t star = 0,
                                    float extra = 0) {
  auto m = std::make_shared<MyMantisInfo>();
  m->uid = uid;
  m->ID = id;
  m->starQuality = star;
  m->extraZiZhi = extra;
  m->place = MantisPlace::Breed;
  u->mMyMantisInfos[uid] = m;
  return m;
}

TEST_F(ModelTest, FivePartFormula) {
  // The last two digits of a code select the part. 01, 02 and 04 add amounts (10 + 5 + 2 = 17),
  // while 03 and 05 are ratios applied in turn: 100 * (1 + 0.5) = 150, then 150 * (1 + 0.1) = 165.
  EXPECT_FLOAT_EQ(GameFunction::GetAttributeMaxValue(201, Parts({{20101, 100}, {20103, 0.5f}})), 150.f);
  EXPECT_FLOAT_EQ(GameFunction::GetAttributeMaxValue(201, Parts({{20101, 100}, {20103, 0.5f}, {20105, 0.1f}})), 165.f);
  EXPECT_FLOAT_EQ(GameFunction::GetAttributeMaxValue(201, Parts({{20101, 10}, {20102, 5}, {20104, 2}})), 17.f);
  EXPECT_EQ(GameFunction::GetAttributeMaxValue(201, Parts({})), 0.f);
  // Single precision, as the totals are kept.
  const float b = 0.1f, p = 0.2f;
  // This comparison is exact, unlike the ones above, so a result rounded differently from the
  // float expression on the right would fail.
  EXPECT_EQ(GameFunction::GetAttributeMaxValue(101, Parts({{10101, b}, {10103, p}})), b * (1.f + p));
}

TEST_F(ModelTest, GlobalTotalsCollectPartsUnderTheirBase) {
  SetStandardTables();
  Load();
  auto* running = AddRunningManager();
  Step();
  UserModel* u = UserModel::Instance();
  // Strengths left by Load would add their own parts, so the map is emptied to leave a single
  // known one.
  u->mStrengthInfos.clear();
  u->mStrengthInfos[StrengthType::Hp] = 2;  // 40701 = 1
  // An id without a table row must be passed over. Only M1 contributes: a base of 100 and a ratio
  // of 0.5, which gives the 150 below.
  u->mSampleMantisTypeIDs = {"M1", "Unknown"};  // 20101 = 100, 20103 = 0.5
  running->UpdateAttributeValues();
  EXPECT_FLOAT_EQ(running->GetAttributeValue(AT::MaxHpBase), 100.f);
  EXPECT_FLOAT_EQ(running->GetFinialAttribute(AT::MaxHp), 150.f);
  EXPECT_FLOAT_EQ(running->GetFinialAttribute(AT::MantisAttackAdd), 1.f);
  // Only MaxHp and MantisAttackAdd have a total. Reading one that is absent, such as Attack, gives
  // 0.
  EXPECT_EQ(running->mFinialAttributes.size(), 2u);
  EXPECT_EQ(running->GetFinialAttribute(AT::Attack), 0.f);

  const auto values = running->mAttributeValues;
  // The route recomputes the same totals and drops every cache again.
  auto m = Owned(u, 1, "M1");
  const auto cached = m->GetRealData();
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_GAME_ATTRIBUTES);
  EXPECT_EQ(running->mAttributeValues, values);
  EXPECT_NE(m->GetRealData(), cached);
}

TEST_F(ModelTest, AptitudeAndGrade) {
  SetStandardTables();
  Load();
  UserModel* u = UserModel::Instance();
  // M2: quality 105, ATK 25, HP 50, r = 2: base 100; Quality 105 aptitude 20.
  auto m = Owned(u, 1, "M2", 0, 10.f);
  EXPECT_EQ(GameFunction::GetMantisBaseZiZhi("M2"), 100.f);
  // The mantis's own 10 and the quality's 20 make 30. Together with the base of 100 that is 130,
  // and the factor 1.1 squared brings it to about 157.3.
  EXPECT_EQ(GameFunction::GetMantisExtraZiZhi(m.get()), 30.f);
  // The power is taken in double from the widened 1.1f and then narrowed, since the next check is
  // exact and needs the same rounding.
  const float factor = static_cast<float>(std::pow(static_cast<double>(1.1f), 2.0));
  EXPECT_EQ(GameFunction::GetMantisAllZiZhi(m.get()), factor * 130.f);
  EXPECT_NEAR(GameFunction::GetMantisAllZiZhi(m.get()), 1.21f * 130.f, 1e-3f);
  EXPECT_EQ(GameFunction::GetMantisBaseZiZhi("Unknown"), 0.f);

  // Quality 107: steps 0.3;0.6;1 over a span of 40 - 10 = 30.
  EXPECT_EQ(GameFunction::GetMantisZiZhiScore(107, 18.f), 1);  // ratio 0.6
  EXPECT_EQ(GameFunction::GetMantisZiZhiScore(107, 36.f), 2);  // ratio 1.2: the last
  EXPECT_EQ(GameFunction::GetMantisZiZhiScore(107, 0.f), 0);
  EXPECT_EQ(GameFunction::GetMantisZiZhiScore(999, 5.f), 0);
  // The extra of 31 is already more than the span of 30, so the share of the maximum is capped at
  // 1.
  auto low = Owned(u, 2, "M1", 0, 31.f);
  EXPECT_FLOAT_EQ(GameFunction::MantisExtraZiZhiIsMax(low.get()), 1.f);
  EXPECT_EQ(GameFunction::MantisExtraZiZhiIsMax(nullptr), 0.f);
}

TEST_F(ModelTest, MantisAttributesSpecimensAndFightPower) {
  SetStandardTables();
  Load();
  UserModel* u = UserModel::Instance();
  // M1: quality 107, ATK 20, HP 60, r = 2, units 1; extra 10 + aptitude 10 -> all = 40 + 60 + 20 = 120.
  auto m = Owned(u, 1, "M1", 0, 10.f);
  const float all = GameFunction::GetMantisAllZiZhi(m.get());
  EXPECT_EQ(all, 120.f);
  const float atk = GameFunction::GetMantisAttribute(m.get(), AT::Attack);
  const float hp = GameFunction::GetMantisAttribute(m.get(), AT::MaxHp);
  // Attack's share of the base is 2 * 20 = 40 of 100 and is divided by r = 2, giving 24; life gets
  // 72. Then 2 * 24 + 72 returns the full 120.
  EXPECT_FLOAT_EQ(atk, 120.f * (40.f / 100.f) / 2.f);
  EXPECT_FLOAT_EQ(hp, 120.f * 0.6f);
  EXPECT_FLOAT_EQ(2.f * atk + hp, all);  // the aptitude split between attack and life
  EXPECT_EQ(GameFunction::GetMantisAttribute(m.get(), AT::AttackSpeed), 1.5f);
  EXPECT_EQ(GameFunction::GetMantisAttribute(m.get(), AT::AttackRange), 4.f);
  EXPECT_EQ(GameFunction::GetMantisAttribute(m.get(), AT::MoveSpeed), 3.f);
  EXPECT_EQ(GameFunction::GetMantisAttribute(m.get(), AT::Armor), 0.f);

  // Growth only with moults.
  m->moltTimes = 2;
  EXPECT_FLOAT_EQ(GameFunction::GetMantisAttribute(m.get(), AT::Attack), atk * 1.2f);
  // The moults are undone here and the specimens further down, because the fight power checked at
  // the end is compared with the atk and hp taken before either was added.
  m->moltTimes = 0;

  // Specimens of a Warrior type: Head and Claw add [0] and [1]; Body adds [2] and the full set [3].
  u->mSpecimenInfos["M1"] = {MantisPartType::Head, MantisPartType::Claw};
  EXPECT_FLOAT_EQ(GameFunction::GetMantisAttributeBySpecimen(AT::Attack, 1), 0.1f);
  EXPECT_FLOAT_EQ(GameFunction::GetMantisAttributeBySpecimen(AT::MaxHp, 1), 0.2f);
  // Completing the set brings two bonuses at once: Attack rises from 0.1 to 0.4 and MaxHp from 0.2
  // to 0.6. Type 2 stays at 0, as only M1 has specimens.
  u->mSpecimenInfos["M1"].push_back(MantisPartType::Body);
  EXPECT_FLOAT_EQ(GameFunction::GetMantisAttributeBySpecimen(AT::Attack, 1), 0.4f);
  EXPECT_FLOAT_EQ(GameFunction::GetMantisAttributeBySpecimen(AT::MaxHp, 1), 0.6f);
  EXPECT_EQ(GameFunction::GetMantisAttributeBySpecimen(AT::Attack, 2), 0.f);
  u->mSpecimenInfos.clear();

  // Fight power: (r * attack + life) * (1 + talent bonuses by level); out-of-list levels add 0.
  engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>> talents;
  talents["a"] = std::make_shared<TalentInfo>(TalentInfo{"a", 2});
  talents["b"] = std::make_shared<TalentInfo>(TalentInfo{"b", 9});
  // With r = 2 the base is 2 * 10 + 5 = 25. Talent "a" at level 2 adds 0.1, giving 27.5, and "b"
  // at level 9 lies beyond its list.
  EXPECT_FLOAT_EQ(GameFunction::GetMantisFightPower(10, 5, &talents), 25.f * 1.1f);
  EXPECT_FLOAT_EQ(GameFunction::GetMantisFightPower(10, 5, nullptr), 25.f);
  EXPECT_FLOAT_EQ(GameFunction::GetHeroMantisFightPower(10, 5, nullptr), 37.5f);

  const auto p = m->GetRealData();
  EXPECT_EQ(p->name, "Green");
  EXPECT_EQ(p->quality, 107);
  std::vector<AttributeType> order;
  for (const auto& [code, v] : p->attributes) order.push_back(code);
  // The order is checked as well as the content. AttackRange is left out of the list although
  // GetMantisAttribute returns 4 for it.
  EXPECT_EQ(order, (std::vector<AttributeType>{AT::MaxHp, AT::AttackSpeed, AT::Attack, AT::MoveSpeed}));
  std::vector<MantisPartType> parts;
  for (const auto& [part, id] : p->parts) parts.push_back(part);
  EXPECT_EQ(parts, (std::vector<MantisPartType>{MantisPartType::Head, MantisPartType::Body, MantisPartType::Claw}));
  EXPECT_FLOAT_EQ(p->fightPower, 2.f * atk + hp);
}

TEST_F(ModelTest, HeroAttributesAndTheWornMantis) {
  SetStandardTables();
  Load();
  UserModel* u = UserModel::Instance();
  auto hero = std::make_shared<MyHeroMantisInfo>();
  hero->uid = 9;
  hero->ID = "H1";
  hero->level = 1;
  hero->star = 2;
  u->mMyHeroMantisInfos[9] = hero;
  // level bonus 2 x ATK 10 x star bonus 1.5.
  EXPECT_FLOAT_EQ(GameFunction::GetHeroMantisAttribute(hero.get(), AT::Attack), 30.f);
  EXPECT_FLOAT_EQ(GameFunction::GetHeroMantisAttribute(hero.get(), AT::MaxHp), 300.f);
  const float fightAlone = hero->GetRealData()->fightPower;

  auto worn = Owned(u, 1, "M1", 0, 10.f);
  hero->mWearMantisUid = 1;
  // The hero's data was already cached for fightAlone without a worn mantis, so it must be dropped
  // for the new uid to count.
  hero->ClearCacheData();
  const float wornAtk = worn->GetRealData()->attributes.at(AT::Attack);
  // The worn mantis adds its finished attack, not scaled by the hero's level or star: 30 + 24 =
  // 54.
  EXPECT_FLOAT_EQ(GameFunction::GetHeroMantisAttribute(hero.get(), AT::Attack), 30.f + wornAtk);
  EXPECT_FLOAT_EQ(GameFunction::GetHeroMantisAttribute(hero.get(), AT::AttackSpeed), 1.5f + 1.5f);
  const auto p = hero->GetRealData();
  EXPECT_EQ(p->finialZiZhi, 0.f);
  EXPECT_GT(p->fightPower, fightAlone);

  // Without a star row the whole result is 0, even the part from the mantis still being worn. The
  // cache is not cleared first, so this call works from the current fields.
  hero->star = 7;  // no star row
  EXPECT_EQ(GameFunction::GetHeroMantisAttribute(hero.get(), AT::Attack), 0.f);
}

TEST_F(ModelTest, DerivedValuesAreCachedUntilDropped) {
  SetStandardTables();
  Load();
  auto* running = AddRunningManager();
  Step();
  UserModel* u = UserModel::Instance();
  auto m = Owned(u, 1, "M1");
  auto hero = std::make_shared<MyHeroMantisInfo>();
  hero->ID = "H1";
  hero->level = 1;
  hero->star = 1;
  hero->mWearMantisUid = 1;
  u->mMyHeroMantisInfos[2] = hero;

  const auto first = m->GetRealData();
  const auto heroFirst = hero->GetRealData();
  EXPECT_EQ(m->GetRealData(), first);
  EXPECT_EQ(hero->GetRealData(), heroFirst);
  // The worn mantis changing alone leaves the hero's numbers as they were.
  m->ClearCacheData();
  // Setting the field after the clear is enough, because nothing is recomputed until the next
  // GetRealData.
  m->extraZiZhi = 20;
  EXPECT_NE(m->GetRealData(), first);
  EXPECT_EQ(hero->GetRealData(), heroFirst);

  const auto second = m->GetRealData();
  running->ClearAllMyCacheMantisData();
  EXPECT_NE(m->GetRealData(), second);
  EXPECT_NE(hero->GetRealData(), heroFirst);
}

TEST_F(ModelTest, MainScreenTakesTheFirstEntryMarkAndDrainsTheQueue) {
  SetStandardTables();
  Load();
  auto* running = AddRunningManager();
  Step();
  running->CurScene = "MainScene";
  running->AddDelayDialog("Dialog/A/A.json", nullptr, 0);
  running->AddDelayDialog("Dialog/B/B.json", nullptr, 0);
  auto* hud = engine::GameObject::Create("Main")->AddComponent<MainDialog>();
  Step();
  EXPECT_TRUE(hud->mIsFirstEntry);
  EXPECT_FALSE(running->FitstEntryGame);
  // The limit of 120 steps turns a queue that never empties into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 120 && !running->mDelayDialog.empty(); ++i) Step();
  EXPECT_TRUE(running->mDelayDialog.empty());
}

TEST_F(ModelTest, EggAwayFromTheBreedingSceneNeedsTwoCandidates) {
  SetStandardTables();
  Load();
  auto* running = AddRunningManager();
  Step();
  UserModel* u = UserModel::Instance();
  for (int64_t uid = 1; uid <= 6; ++uid) Owned(u, uid, uid % 2 ? "M1" : "M2", 0, static_cast<float>(uid));
  // By GetMantisAllZiZhi this one would lead all six, with 1.21 * 126 or about 152.5, so a search
  // that ignored the place would return it first. Five candidates remain for the four requested.
  u->mMyMantisInfos.at(6)->place = MantisPlace::TreeHole;
  const auto best = GameFunction::GetMantisByFinialZiZhi(4);
  ASSERT_EQ(best.size(), 4u);
  for (size_t i = 1; i < best.size(); ++i)
    EXPECT_GE(best[i - 1]->GetRealData()->finialZiZhi, best[i]->GetRealData()->finialZiZhi);
  for (const auto& m : best) EXPECT_EQ(m->place, MantisPlace::Breed);
  running->CurScene = "BattleScene";
  running->GenerateEggNotOnBreedScene(1);  // hands two of them to the egg action
}

}  // namespace
}  // namespace game::testing
