/*
 * Runs the mantis collection features against a fresh UserModel filled from small in-memory
 * tables. Calls go in through ApiHelper, GameFunction or the model itself, and the results are
 * read back from the model's public fields, the callback codes and the captured log. Code 0 stands
 * for success and 10 for a refusal. The fixture also listens for task messages, so a test can tell
 * silent changes from announced ones. Tables have to be set and loaded before the model is used,
 * because rewards, times and caps come from them.
 */
#include <gtest/gtest.h>

#include "ModelFixture.hpp"
#include "engine/core/Log.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game::testing {
namespace {

// The fixture is its own message listener, so the count of task events starts at zero for each
// test.
class CollectionTest : public ModelTest, public IMessageHandler {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    // Small caps keep the tests short: two advertisement redemptions and one specimen skip.
    Set(StaticDataInterface::Configs, {{{"Key", "MaxHunger"}, {"Value", "80"}},
                                       {{"Key", "ADRedeemMantisCount"}, {"Value", "2"}},
                                       {{"Key", "ADSpecimenCount"}, {"Value", "1"}}});
    // Semicolon lists are read in pairs by position. M1 gives attribute 40201 twice (2 and 3) and
    // 101 once (7), and its book reward is 50 Gold and 5 Leaf. M3 has no sample or reward columns,
    // so it can be collected without changing any bonus.
    Set(StaticDataInterface::MantisType,
        {{{"Id", "M1"}, {"Name", "Green"}, {"CareerTendency", "1"}, {"Quality", "107"}, {"GoodsType", "1;1"},
          {"RewardIDs", "Gold;Leaf"}, {"RewardCount", "50;5"}, {"SampleAddAttributyeType", "40201;40201;101"},
          {"SampleAddAttributyeValue", "2;3;7"}, {"SpecimenTime", "30"}, {"RewardProp", "Leaf"},
          {"RewardPropNum", "9"}},
         {{"Id", "M2"}, {"Name", "Brown"}, {"CareerTendency", "2"}, {"Quality", "105"},
          {"SampleAddAttributyeType", "40201"}, {"SampleAddAttributyeValue", "10"}, {"SpecimenTime", "60"}},
         {{"Id", "M3"}, {"Name", "Red"}, {"CareerTendency", "1"}, {"Quality", "107"}}});
    Set(StaticDataInterface::Props, {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}},
                                     {{"Id", "Leaf"}, {"Name", "树叶"}, {"Type", "2"}}});
    Set(StaticDataInterface::MantisScore, {{{"Id", "107"}, {"BreedSorce", "10;20;30"}}});
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mIsLoadFinish = true;
    user->InitSpeimentInfo();
    // Registered last, so messages sent while the model is being set up are not counted.
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_EXEC_TASK, this);
  }
  void TearDown() override {
    // The listener is registered by raw pointer and has to be gone before the fixture is
    // destroyed.
    MessageManager::Instance().RemoveListenerAll(this);
    ModelTest::TearDown();
  }
  void MessageCallbackHandler(const std::string&, const std::any&) override { ++taskEvents; }

  // Adds a mantis the way the game does, which also collects its type. The returned number is its
  // key in mMyMantisInfos.
  int64_t Own(const std::string& type, float extraZiZhi = 0.f) {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = type;
    base->extraZiZhi = extraZiZhi;
    return user->AddMyMantis(base, MantisPlace::Breed);
  }
  SpecimenSlotInfo& Slot(int32_t i) { return *user->mSpecimentSlotInfos.at(i); }

  UserModel* user = nullptr;
  int taskEvents = 0;
  // Both callbacks below append here, so one vector shows the order of all answers, and a missing
  // or doubled callback changes its length.
  std::vector<int32_t> codes;
  std::function<void(int32_t)> code = [this](int32_t c) { codes.push_back(c); };
  ApiHelper::GoodsCallback goods = [this](int32_t c, const ApiHelper::GoodsList&) { codes.push_back(c); };
};

TEST_F(CollectionTest, AddingMantisesCollectsTypesAndOnlyRaisesSamples) {
  // The new-player set-up collects silently.
  user->mIsLoadFinish = false;
  // M2 is collected although no event is sent, which is why it stands first in the list checked
  // further down.
  user->UpdateSampleByMantisTypeID("M2");
  EXPECT_EQ(taskEvents, 0);
  user->mIsLoadFinish = true;

  const int64_t first = Own("M1", 20.f);
  auto hero = std::make_shared<MyHeroMantisInfo>();
  hero->mantisProperty = std::make_shared<HeroMantisProperty>();
  user->mMyHeroMantisInfos[1] = hero;
  // GetRealData fills the cached property, giving the test something to see dropped; the hero's
  // cache was filled by hand above.
  user->mMyMantisInfos.at(first)->GetRealData();
  Own("M1", 3.f);  // lower aptitude (and below the quality floor of 5): the sample keeps 20
  EXPECT_EQ(user->mSampleMantisTypeIDs, (std::vector<std::string>{"M2", "M1"}));
  EXPECT_FLOAT_EQ(user->mSampleMantisInfos.at("M1")->extraZiZhi, 20.f);
  // An already collected type leaves the caches alone; a new one drops them.
  EXPECT_TRUE(user->mMyMantisInfos.at(first)->mantisProperty);
  EXPECT_TRUE(hero->mantisProperty);
  const int before = taskEvents;
  user->UpdateSampleByMantisTypeID("M3");
  EXPECT_GT(taskEvents, before);
  EXPECT_FALSE(user->mMyMantisInfos.at(first)->mantisProperty);
  EXPECT_FALSE(hero->mantisProperty);
  // An empty ID is ignored, so the list stays at M2, M1 and M3.
  user->UpdateSampleByMantisTypeID("");
  EXPECT_EQ(user->mSampleMantisTypeIDs.size(), 3u);

  MantisBaseInfo molted;
  molted.ID = "M1";
  molted.extraZiZhi = 25.f;
  molted.moltTimes = 2;
  // The sample keeps the highest value seen. Aptitude goes from 20 to 25 and molts to 2, then the
  // weaker record with 1 and 1 changes neither.
  user->UpdateSampleMantisInfo(&molted);
  molted.extraZiZhi = 1.f;
  molted.moltTimes = 1;
  user->UpdateSampleMantisInfo(&molted);
  EXPECT_FLOAT_EQ(user->mSampleMantisInfos.at("M1")->extraZiZhi, 25.f);
  EXPECT_EQ(user->mSampleMantisInfos.at("M1")->moltTimes, 2);
}

TEST_F(CollectionTest, SampleBonusesAndBreedScore) {
  Own("M1", 20.f);  // span 30: ratio 0.67 is grade 2, worth 30
  Own("M2");        // no score row for quality 105
  // M1 adds 2 + 3 and M2 adds 10, which makes 15. Attack gets only the 7 from M1.
  EXPECT_FLOAT_EQ(GameFunction::GetMantisAttributeBySample(AttributeType::MantisCreateGoldBase), 15.f);
  EXPECT_FLOAT_EQ(GameFunction::GetMantisAttributeBySample(AttributeType::Attack), 7.f);
  EXPECT_EQ(GameFunction::GetSampleMantisZiZhiScore("M1"), 2);
  // The grade is a zero-based position in the score list 10;20;30, so grade 2 picks 30.
  EXPECT_EQ(GameFunction::GetSampleMantisBreedScore("M1"), 30);
  EXPECT_EQ(GameFunction::GetSampleMantisBreedScore("M3"), 0);  // no sample record
  EXPECT_EQ(GameFunction::GetSampleMantisBreedTotalScore(), 30);
  // The task row is empty, so the 30 has to come from the collected samples.
  const Static_Task_t row{};
  EXPECT_EQ(GameFunction::GetTaskCompleteAddTimes(TaskType::MantisBreedScore, -1, &row, 1), 30);
}

TEST_F(CollectionTest, BookRewardOnceAndOnlyForCollectedTypes) {
  engine::LogCapture log;
  ApiHelper::ReceiveSampleReward("Nope", goods);
  EXPECT_TRUE(log.Contains("不存在的螳螂Type:Nope"));
  ApiHelper::ReceiveSampleReward("M1", goods);
  EXPECT_TRUE(log.Contains("请先收集螳螂"));
  // A refused claim must leave no mark, or the real claim below would be turned down as already
  // taken.
  EXPECT_TRUE(user->mSampleMantisTypeRewards.empty());
  Own("M1");
  ApiHelper::GoodsList granted;
  ApiHelper::ReceiveSampleReward("M1", [&](int32_t c, const ApiHelper::GoodsList& g) {
    codes.push_back(c);
    granted = g;
  });
  // ASSERT stops the test here, since the next line indexes the list.
  ASSERT_EQ(granted.size(), 2u);
  EXPECT_EQ(granted[0]->ID, "Gold");
  ApiHelper::ReceiveSampleReward("M1", goods);
  EXPECT_TRUE(log.Contains("奖励已经领取"));
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 10, 0, 10}));
  EXPECT_EQ(user->GetPropCount("Gold"), 50);
  EXPECT_EQ(user->GetPropCount("Leaf"), 5);

  // Showing a type does not require having collected it, and a repeat adds no second entry.
  ApiHelper::AddSampleMantisShow("M3");
  ApiHelper::AddSampleMantisShow("M3");
  EXPECT_EQ(user->mSampleMantisTypeShows, (std::vector<std::string>{"M3"}));
}

TEST_F(CollectionTest, AdRedeemHasADailyCapAndTheGmGrantHasNone) {
  engine::LogCapture log;
  // This refusal uses up no redemption: two more still succeed before the cap of 2 is reached.
  ApiHelper::AddSampleMantis("M1", goods);  // not collected
  Own("M1");
  ApiHelper::AddSampleMantis("M1", goods);
  ApiHelper::AddSampleMantis("M1", goods);
  ApiHelper::AddSampleMantis("M1", goods);
  EXPECT_TRUE(log.Contains("今日次数已达上限"));
  // One mantis was added directly and two were redeemed.
  EXPECT_EQ(user->mMyMantisInfos.size(), 3u);
  EXPECT_EQ(user->mADRedeemMantisCount, 2);
  EXPECT_TRUE(user->mDayDatas.Contains(std::string(Constant::KEY_MANTIS_HANDBOOK_ADMANTIS_ADS_TIMES)));

  // The third argument skips both the collected check and the cap, and leaves the counter at 2. An
  // unknown type is still refused.
  ApiHelper::AddSampleMantis("M3", goods, true);  // never collected, past the cap
  ApiHelper::AddSampleMantis("Nope", goods, true);
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 0, 10, 0, 10}));
  EXPECT_EQ(user->mMyMantisInfos.size(), 4u);
  EXPECT_EQ(user->mADRedeemMantisCount, 2);

  user->mDayDatas.clear();
  user->ClearDayData();
  EXPECT_EQ(user->mADRedeemMantisCount, 0);
}

TEST_F(CollectionTest, ShardMapKeepsTheSmallestPieceOfEachGroupInAnyOrder) {
  // The last number in the ID is the group and the middle one the piece. Group 1 has pieces 2 and
  // 1, group 2 has 3 and 4. Gold and the non-numeric piece x are passed over. The second order
  // moves the smallest pieces to check that the first one met does not simply win.
  const std::vector<std::vector<std::pair<std::string, int64_t>>> orders = {
      {{"Shard_2_1", 1}, {"Gold", 5}, {"Shard_1_1", 0}, {"Shard_3_2", 1}, {"Shard_x_1", 1}, {"Shard_4_2", 1}},
      {{"Shard_4_2", 1}, {"Shard_1_1", 0}, {"Shard_x_1", 1}, {"Shard_3_2", 1}, {"Shard_2_1", 1}}};
  for (const auto& order : orders) {
    user->mProps.clear();
    for (const auto& [id, n] : order) user->mProps[id] = n;
    const auto map = GameFunction::GetStatueShardID();
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(1), "Shard_1_1");  // amount 0 still counts
    EXPECT_EQ(map.at(2), "Shard_3_2");
  }
}

TEST_F(CollectionTest, SpecimenSlotCycleLocksSlotsTwoAndThreeAgain) {
  engine::LogCapture log;
  ApiHelper::StartMakeMantisSpecimen("M1", code);
  EXPECT_EQ(Slot(1).statue, SpecimenSlotStatue::Use);
  EXPECT_EQ(Slot(1).downTime, 30);
  // Slot 1 is busy and the other slots are still locked, so there is nowhere to put M2.
  ApiHelper::StartMakeMantisSpecimen("M2", code);
  EXPECT_TRUE(log.Contains("制作台没有空闲"));
  ApiHelper::EndMakeMantisSpecimen(1, MantisPartType::Head, goods);
  EXPECT_TRUE(log.Contains("请等到制作结束"));
  ApiHelper::EndMakeMantisSpecimen(2, MantisPartType::Head, goods);
  EXPECT_TRUE(log.Contains("请先解锁制作台"));
  ApiHelper::UpdateSpeimentSlotInfo(1, SpecimenSlotStatue::Free, code);
  EXPECT_TRUE(log.Contains("制作台不需要解锁"));
  ApiHelper::UpdateSpeimentSlotInfo(9, SpecimenSlotStatue::Free, code);
  EXPECT_TRUE(log.Contains("制作台槽位不存在"));
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 10, 10, 10, 10, 10}));
  codes.clear();

  ApiHelper::UpdateSpeimentSlotInfo(2, SpecimenSlotStatue::Free, code);  // after an advertisement
  // Slot 1 is still in use, so the newly unlocked slot 2 takes the work.
  ApiHelper::StartMakeMantisSpecimen("M2", code);
  EXPECT_EQ(Slot(2).mantisID, "M2");
  ApiHelper::QuicklyMakeMantisSpecimen(2, code);
  EXPECT_EQ(Slot(2).downTime, 0);
  // The skip on slot 2 used the only one allowed, so slot 1 has to run its time down.
  ApiHelper::QuicklyMakeMantisSpecimen(1, code);
  EXPECT_TRUE(log.Contains("当日广告次数已用完"));
  // Each call takes one off the remaining time, so 30 calls bring slot 1 from 30 to 0.
  for (int i = 0; i < 30; ++i) user->SpecimenDownTime();
  EXPECT_EQ(Slot(1).downTime, 0);

  ApiHelper::GoodsList granted;
  ApiHelper::EndMakeMantisSpecimen(1, MantisPartType::Head, [&](int32_t c, const ApiHelper::GoodsList& g) {
    codes.push_back(c);
    granted = g;
  });
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0]->count, 9);
  EXPECT_EQ(user->GetPropCount("Leaf"), 9);
  ApiHelper::EndMakeMantisSpecimen(2, MantisPartType::Claw, goods);
  // In order: unlock, start, skip, refused skip, and the two finished slots. M2 has no reward
  // item, yet finishing it still answers 0.
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 0, 0, 10, 0, 0}));
  EXPECT_EQ(Slot(1).statue, SpecimenSlotStatue::Free);
  EXPECT_EQ(Slot(2).statue, SpecimenSlotStatue::Lock);
  EXPECT_EQ(Slot(2).mantisID, "");
  ApiHelper::EndMakeMantisSpecimen(1, MantisPartType::Head, goods);
  EXPECT_TRUE(log.Contains("制作台空闲中"));
  EXPECT_EQ(codes.back(), 10);

  // The same part again is recorded once.
  ApiHelper::StartMakeMantisSpecimen("M1", code);
  for (int i = 0; i < 30; ++i) user->SpecimenDownTime();
  ApiHelper::EndMakeMantisSpecimen(1, MantisPartType::Head, goods);
  EXPECT_EQ(user->mSpecimenInfos.at("M1"), (std::vector<MantisPartType>{MantisPartType::Head}));
  EXPECT_EQ(user->mSpecimenInfos.at("M2"), (std::vector<MantisPartType>{MantisPartType::Claw}));
  EXPECT_EQ(codes.back(), 0);
}

TEST_F(CollectionTest, SkipOnAMissingSlotAnswersZeroAndCountsNothing) {
  int32_t answer = -1;
  // A slot that does not exist answers 0, unlike the other refusals. Starting from -1 proves that
  // the callback ran.
  ApiHelper::QuicklyMakeMantisSpecimen(7, [&](int32_t c) { answer = c; });
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(user->mADSpecimenCount, 0);
  ApiHelper::StartMakeMantisSpecimen("Nope", code);
  EXPECT_EQ(codes, (std::vector<int32_t>{10}));
  EXPECT_EQ(Slot(1).statue, SpecimenSlotStatue::Free);
}

}  // namespace
}  // namespace game::testing
