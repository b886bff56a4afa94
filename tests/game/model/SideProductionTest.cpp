/*
 * Checks side income and mantis handling: feeding, butterflies, dropped gold, leaves, catching and
 * moving, plus two geometry helpers. SetUp writes small tables, loads them and puts a fresh
 * UserModel in place of the shared instance; the tests then set fields on that user and on the
 * RunningManager to reach each case. ApiHelper calls answer through callbacks, where 0 means done
 * and 10 means refused, and the fixture gathers these codes in call order so that one comparison
 * checks a whole sequence. GameFunction results are compared with numbers worked out from the
 * tables.
 */
#include <gtest/gtest.h>

#include "ModelFixture.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game::testing {
namespace {

using AT = AttributeType;

class SideProductionTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    Set(StaticDataInterface::Configs, {{{"Key", "MaxHunger"}, {"Value", "80"}},
                                       {{"Key", "ButterflyOutputTime"}, {"Value", "120"}},
                                       {{"Key", "BreedSceneGoldCount"}, {"Value", "4"}},
                                       {{"Key", "SceneGoldImpairment"}, {"Value", "0.8"}},
                                       {{"Key", "CatchAdsTimes"}, {"Value", "1"}}});
    Set(StaticDataInterface::MantisType,
        {{{"Id", "M1"}, {"Name", "Green"}, {"CareerTendency", "1"}, {"Quality", "107"}, {"ReleaseMethod", "4"},
          {"SpecimenAttrType", "211"}, {"SpecimenAttrValue", "0.6"}},
         {{"Id", "M2"}, {"Name", "Brown"}, {"CareerTendency", "2"}, {"Quality", "105"}, {"ReleaseMethod", "1"}},
         {{"Id", "M100"}, {"Name", "Gold"}, {"CareerTendency", "3"}, {"Quality", "100"}}});
    Set(StaticDataInterface::Props, {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}},
                                     {{"Id", "Leaf"}, {"Name", "树叶"}, {"Type", "2"}}});
    // FoodLimit has a row for level 1 (value 5) but none for level 0, which the food test relies
    // on.
    Set(StaticDataInterface::StrengthenLevel, {{{"Id", "11"}, {"Level", "1"}, {"ATRValue", "5"}},
                                               {{"Id", "7"}, {"Level", "0"}, {"ATRValue", "1"}}});
    Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"BreedSlotNumber", "5"}}});
    Set(StaticDataInterface::Chapter,
        {{{"ChapterType", "0"}, {"LevelId", "1001"}, {"UnlockQuality", "107;106"}}});
    // Quality holds offsets from the chapter's last unlocked quality, paired by position with
    // QualityWeight. For voice 2 the weights 0 and 1 rule out +50, so -8 is drawn whatever the
    // random state is.
    Set(StaticDataInterface::CatchMantis,
        {{{"VoiceIndex", "1"}, {"Quality", "3"}, {"QualityWeight", "1"}},
         {{"VoiceIndex", "2"}, {"Quality", "50;-8"}, {"QualityWeight", "0;1"}},
         {{"VoiceIndex", "3"}, {"Quality", "-1"}, {"QualityWeight", "1"}}});
    Load();
    // The shared instance is replaced first and the raw pointer fetched afterwards; a pointer
    // taken before this line would refer to the previous user. The instance keeps ownership, so
    // the tests must not delete it.
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mIsLoadFinish = true;
    user->mChapterID = 1001;
    running = AddRunningManager();
    // A fixed seed gives the same draws on each run.
    engine::Random::InitState(11);
  }
  // Adds a mantis of the given type straight to the breeding area and returns its uid. Calling it
  // twice with one type gives two separate mantises, which is how the tests fill places.
  int64_t Own(const std::string& type) {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = type;
    return user->AddMyMantis(base, MantisPlace::Breed);
  }

  UserModel* user = nullptr;
  RunningManager* running = nullptr;
  // Grows over a whole test, so an expected list must name the answers of earlier calls too. Each
  // test gets a new fixture and starts with an empty list.
  std::vector<int32_t> codes;
  std::function<void(int32_t)> code = [this](int32_t c) { codes.push_back(c); };
};

TEST_F(SideProductionTest, FoodIsSpentUpToTheStockAndTheCapComesFromTheStrengthenRow) {
  engine::LogCapture log;
  user->mFoodCount = 3;
  // One more than the stock of 3 is refused outright rather than cut down to 3; the last call can
  // still spend the full 3.
  ApiHelper::StartFooding(4, code);
  EXPECT_TRUE(log.Contains("食物数量不足"));
  ApiHelper::StartFooding(-2, code);
  ApiHelper::StartFooding(3, code);
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 10, 0}));
  EXPECT_EQ(user->mFoodCount, 0);

  EXPECT_TRUE(GameFunction::FoodCountIsMax());  // no row for level 0
  // Level 1 puts the cap at 5. Food of 4 is below it, and 5 already counts as full because
  // reaching the cap is enough.
  user->mStrengthInfos[StrengthType::FoodLimit] = 1;
  user->mFoodCount = 4;
  EXPECT_FALSE(GameFunction::FoodCountIsMax());
  user->mFoodCount = 5;
  EXPECT_TRUE(GameFunction::FoodCountIsMax());
}

TEST_F(SideProductionTest, ButterflyStartsItsCooldownAndGivesBonusExperience) {
  user->mButterflyCD = 0;
  ApiHelper::ReceiveButterflyReward();
  EXPECT_EQ(user->mButterflyCD, 120);
  // The bonus is a share added to the base: 10 x (1 + 0.55) = 15.5, cut to 15.
  running->mFinialAttributes[AT::ButterflyCreateExp] = 10.f;
  running->mAttributeValues[AT::ExpProductionPct] = 0.55f;
  EXPECT_EQ(GameFunction::GetButterflyExpFall(), 15);
}

TEST_F(SideProductionTest, DroppedGoldOnlineAndOfflineWithTheSnailCap) {
  running->mFinialAttributes[AT::MantisCreateGold] = 10.5f;
  user->mSpecimenInfos["M1"] = {MantisPartType::Head};  // Warrior coins +60 %
  // 10.5 x 1.6 = 16.8, and the fraction is dropped, not rounded.
  EXPECT_EQ(GameFunction::GetMantisGoldFall("M1"), 16);
  EXPECT_EQ(GameFunction::GetMantisGoldFall("M2"), 10);  // no bonus for its career: plain value, truncated
  EXPECT_EQ(GameFunction::GetMantisGoldFall("Nope"), 0);

  Own("M1");
  Own("M2");
  // Average coin 10.5 x 1.2 = 12.6; one drop per 15 s; 60 s with 2 mantises is 8 drops.
  EXPECT_EQ(GameFunction::GetMantisCreateGoldCount(60), 100);
  // Drops are counted per mantis: 59 s holds 3 full spans of 15 s, so two mantises give 6 drops
  // and 6 x 12.6 = 75.6, cut to 75. Pooling the time of both would give 7 drops.
  EXPECT_EQ(GameFunction::GetMantisCreateGoldCount(59), 75);  // whole drops only
  EXPECT_EQ(GameFunction::GetMantisCreateGoldCount(0), 0);

  running->mFinialAttributes[AT::SnailPickUpSpeed] = 6.3f;  // half a coin: half the gold
  // Offline gold is also scaled by SceneGoldImpairment: half of 100 is 50, and 50 x 0.8 = 40.
  EXPECT_EQ(GameFunction::GetMantisGoldFallByOffLineTime(60), 40);
  running->mFinialAttributes[AT::SnailPickUpSpeed] = 100.f;  // never more than dropped
  // The pick-up share stops at 1, so a speed far above the coin value of 12.6 still yields 100 x
  // 0.8 = 80.
  EXPECT_EQ(GameFunction::GetMantisGoldFallByOffLineTime(60), 80);
  EXPECT_EQ(GameFunction::GetMantisGoldFallByOffLineTime(-5), 0);

  // Claiming pays for the stored offline time and sets it back to 0, so the second claim adds
  // nothing to the 80.
  user->mMantisFallGoldOffLineTime = 60;
  ApiHelper::ReceiveMantisFllGold();
  EXPECT_EQ(user->GetPropCount("Gold"), 80);
  EXPECT_EQ(user->mMantisFallGoldOffLineTime, 0);
  ApiHelper::ReceiveMantisFllGold();
  EXPECT_EQ(user->GetPropCount("Gold"), 80);

  running->mFinialAttributes[AT::MantisCreateGold] = 0.f;  // no coin value: nothing, not NaN
  EXPECT_EQ(GameFunction::GetMantisGoldFallByOffLineTime(60), 0);
}

TEST_F(SideProductionTest, ADropRateWithoutWholeSecondsGivesNoGold) {
  // SetUp has already loaded a rate of 4, so the table is written and loaded again. The span
  // between drops comes from dividing 60 s by this rate, which has no usable result for 0; the
  // answer is 0 gold and a log line naming the key.
  Set(StaticDataInterface::Configs, {{{"Key", "BreedSceneGoldCount"}, {"Value", "0"}}});
  Load();
  running->mFinialAttributes[AT::MantisCreateGold] = 10.f;
  Own("M1");
  engine::LogCapture log;
  EXPECT_EQ(GameFunction::GetMantisCreateGoldCount(60), 0);
  EXPECT_TRUE(log.Contains("BreedSceneGoldCount"));
}

TEST_F(SideProductionTest, LeafNeedsTwoSecondsAndRestartsAtZero) {
  // 30 per minute is half a leaf per second, so 1 s earns no whole leaf and 2 s earns one.
  running->mFinialAttributes[AT::CabinLeafProduction] = 30.f;  // per minute
  engine::LogCapture log;
  std::vector<int64_t> paid;
  const auto cb = [&](int32_t c, const ApiHelper::GoodsList& g) {
    codes.push_back(c);
    // A refusal hands over an empty list; -1 marks it so that it can't be mistaken for a payment
    // of 0.
    paid.push_back(g.empty() ? -1 : g[0]->count);
  };
  user->mReceiveLeafOffTime = 1;
  ApiHelper::ReciveLeafReward(1, cb);
  EXPECT_TRUE(log.Contains("暂无奖励可以领取"));
  user->mReceiveLeafOffTime = 2;
  ApiHelper::ReciveLeafReward(1, cb);
  user->mReceiveLeafOffTime = 120;
  // The first argument multiplies the payment: 120 s earn 60 leaves, doubled to 120. With the
  // single leaf from before, the stock is 121.
  ApiHelper::ReciveLeafReward(2, cb);
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 0}));
  EXPECT_EQ(paid, (std::vector<int64_t>{-1, 1, 120}));
  EXPECT_EQ(user->GetPropCount("Leaf"), 121);
  EXPECT_EQ(user->mReceiveLeafOffTime, 0);
}

TEST_F(SideProductionTest, CatchEntryNeedsRoomForThreeAndLimitsOnlyAdvertisementEntries) {
  engine::LogCapture log;
  Own("M1");
  Own("M2");  // 2 of 5 places taken
  ApiHelper::EntryCatchScene(true, code);
  // CatchAdsTimes is 1, so the second advertisement entry is refused while a free entry afterwards
  // still works.
  ApiHelper::EntryCatchScene(true, code);
  EXPECT_TRUE(log.Contains("广告次数不足"));
  ApiHelper::EntryCatchScene(false, code);  // free entry still counted
  EXPECT_EQ(user->mCatchMantisTimesByAds, 1);
  EXPECT_EQ(user->mCatchMantisTimes, 1);
  EXPECT_TRUE(user->mDayDatas.Contains(std::string(Constant::KEY_CATCH_ADS_TIMES)));
  // A third mantis leaves 2 of the 5 places free, one short of the three an entry needs. The
  // refused entry must not raise the counter.
  Own("M1");
  EXPECT_FALSE(GameFunction::IsCanCatch());
  ApiHelper::EntryCatchScene(false, code);
  EXPECT_TRUE(log.Contains("育场已满，请先放生螳螂吧"));
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 10, 0, 10}));
  EXPECT_EQ(user->mCatchMantisTimes, 1);
}

TEST_F(SideProductionTest, CatchClampsQualityAndTurnsBetterQualitiesIntoStarQuality) {
  struct Case {
    int32_t voice;
    std::string type;
    int32_t starQuality;
  };
  // Chapter's last unlocked quality is 106: +3 is past 107; -8 (the only weighted offset) is 98.
  for (const Case& c : {Case{1, "M1", 0}, Case{2, "M100", -2}, Case{2, "M100", -2}}) {
    // Starts at a value that is not a success code, so a callback that did not run would fail the
    // check below.
    int32_t answer = -1;
    std::shared_ptr<GoodsInfo> caught;
    ApiHelper::StartCatchMantis(c.voice, [&](int32_t a, const std::shared_ptr<GoodsInfo>& g) {
      answer = a;
      caught = g;
    });
    ASSERT_EQ(answer, 0) << c.voice;
    ASSERT_TRUE(caught && caught->mantisInfo);
    EXPECT_EQ(caught->ID, c.type);
    // Lower numbers are better and 100 is the best type quality. Voice 2 reaches 106 - 8 = 98, so
    // the type is taken from 100 and the remaining 98 - 100 = -2 is kept as star quality. Voice 1
    // reaches 109, is held at 107 and has no remainder.
    EXPECT_EQ(caught->mantisInfo->starQuality, c.starQuality);
  }
  EXPECT_EQ(user->mMyMantisInfos.size(), 3u);

  engine::LogCapture log;
  std::vector<bool> nulls;
  const auto cb = [&](int32_t a, const std::shared_ptr<GoodsInfo>& g) {
    codes.push_back(a);
    nulls.push_back(g == nullptr);
  };
  ApiHelper::StartCatchMantis(3, cb);  // 105: only a breeding type there
  EXPECT_TRUE(log.Contains("抓捕105品质的螳螂没有"));
  ApiHelper::StartCatchMantis(9, cb);
  EXPECT_TRUE(log.Contains("不存在的叫声9"));
  // The forced type wins over the voice: voice 3 failed above, yet now gives M2. The setting is
  // used up by one catch.
  running->GMNextBreedMantisID = "M2";
  ApiHelper::StartCatchMantis(3, cb);
  EXPECT_FALSE(running->GMNextBreedMantisID.has_value());
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 10, 0}));
  EXPECT_EQ(nulls, (std::vector<bool>{true, true, false}));
  // Three catches from the loop plus the forced one; the two refusals added nothing.
  EXPECT_EQ(user->mMyMantisInfos.size(), 4u);
}

TEST_F(SideProductionTest, MovingAMantisNeedsAFreePlaceWhereItGoes) {
  engine::LogCapture log;
  const int64_t a = Own("M1"), b = Own("M2");
  ApiHelper::UpdateMantisStatus(a, MantisPlace::TreeHole, code);  // the one tree-hole place
  ApiHelper::UpdateMantisStatus(b, MantisPlace::TreeHole, code);
  EXPECT_TRUE(log.Contains("树洞的螳螂太多了"));
  // With b still there, four more make five. a sits in the tree hole, so it does not count here
  // and cannot come back.
  for (int i = 0; i < 4; ++i) Own("M2");  // the breeding area's 5 places are taken
  ApiHelper::UpdateMantisStatus(a, MantisPlace::Breed, code);
  EXPECT_TRUE(log.Contains("育场的螳螂太多了"));
  // Taking a mantis out of both areas needs no free place. Its record stays in the user's map with
  // place None.
  ApiHelper::UpdateMantisStatus(a, MantisPlace::None, code);
  ApiHelper::UpdateMantisStatus(12345, MantisPlace::None, code);
  EXPECT_TRUE(log.Contains("不存在的螳螂"));
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 10, 10, 0, 10}));
  EXPECT_EQ(user->mMyMantisInfos.at(a)->place, MantisPlace::None);
  EXPECT_EQ(user->mMyMantisInfos.at(b)->place, MantisPlace::Breed);
}

TEST_F(SideProductionTest, GeometryHelpers) {
  using V = engine::Vec3;
  // The points differ by 3 and 4 in x and y. The z values differ by 14 and must not count, or the
  // result would not be 5.
  EXPECT_FLOAT_EQ(GameFunction::getDistanceByPoint(V(1, 2, 5), V(4, 6, -9)), 5.f);
  struct Case {
    V p1, p2;
    float angle;
  };
  // Angles are in degrees and point from p2 to p1: (5,5) seen from (2,5) lies along +x and gives
  // 0. Results below the x axis are negative, z is ignored, and two equal points, which have no
  // direction, give 90.
  for (const Case& c : {Case{V(-3, 0), V(0, 0), 180.f}, Case{V(0, -2), V(0, 0), -90.f},
                        Case{V(5, 5), V(2, 5), 0.f}, Case{V(1, 1), V(0, 0), 45.f},
                        Case{V(-1, -1, 3), V(0, 0), -135.f}, Case{V(2, 2), V(2, 2), 90.f}})
    EXPECT_NEAR(GameFunction::GetAngleByPoint(c.p1, c.p2), c.angle, 1e-4f) << c.p1.x << "," << c.p1.y;
}

}  // namespace
}  // namespace game::testing
