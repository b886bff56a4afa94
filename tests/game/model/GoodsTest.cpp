/*
 * Checks how goods are granted, spent, converted and offered for advertisements through ApiHelper
 * and GameFunction. Most tests write balances straight into the player's props, make a call, then
 * compare the balance, the returned list and the logged tips. The fixture itself listens for prop
 * updates and counts them, so a test can also tell whether a call announced a change. Tests that
 * need other table rows replace them and load again before acting.
 */
#include "ModelFixture.hpp"
#include "SeamRecorders.hpp"
#include "engine/core/Log.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/platform/PlatformSeams.hpp"

namespace game::testing {
namespace {

class GoodsTest : public ModelTest, public IMessageHandler {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    InstallPlatformSeams();  // reports and videos reach the platform, as in the game
    SetStandardTables();
    // The parameters feed the sums below: 20 is the resource card's bonus in percent, and 30 is
    // the minutes of income in one gold bag.
    Set(StaticDataInterface::Props,
        {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}},
         {{"Id", "Leaf"}, {"Name", "叶子"}, {"Type", "2"}},
         {{"Id", "Exp"}, {"Name", "经验"}, {"Type", "3"}},
         {{"Id", "Diamond"}, {"Name", "钻石"}, {"Type", "7"}},
         {{"Id", "SkipTime"}, {"Name", "加速"}, {"Type", "6"}},
         {{"Id", "VipResourceUp"}, {"Name", "卡"}, {"Type", "0"}, {"Parameter", "20"}},
         {{"Id", "GoldBag"}, {"Name", "金袋"}, {"Type", "101"}, {"Parameter", "30"}},
         {{"Id", "RandomM"}, {"Name", "随机"}, {"Type", "400"}, {"Parameter", "0"}}});
    // The gold reward is an hourly rate: 600 means 10 a minute, the figure behind the bag and
    // shortage sums.
    Set(StaticDataInterface::Chapter, {{{"LevelId", "1001"}, {"ChapterType", "0"}, {"ADGoldReward", "600"}, {"ADDiamondReward", "7"},
                                        {"ADSkipTime", "30"}, {"UnlockQuality", "107"}}});
    Set(StaticDataInterface::Configs, {{{"Key", "ADGoldInadequate"}, {"Value", "1.3"}},
                                       {{"Key", "ADSkipTimeInadequate"}, {"Value", "4"}}});
    Load();
    // Shortage dialogs only with advertisements on; tips otherwise.
    GameSettings::Instance()->SetAdType(AD_SHOW_TYPE::Close);
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mChapterID = 1001;
    // Registered last, so that messages sent during setup are not counted.
    MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this);
  }
  void TearDown() override {
    // The message manager is shared and outlives the fixture, so the fixture must be taken off its
    // lists before it is destroyed.
    MessageManager::Instance().RemoveListenerAll(this);
    ModelTest::TearDown();
  }
  void MessageCallbackHandler(const std::string&, const std::any&) override { ++updates; }

  UserModel* user = nullptr;
  int updates = 0;
};

TEST_F(GoodsTest, ShortfallTakesNothingAndTips) {
  user->mProps["Gold"] = 30;
  engine::LogCapture log;
  // A cost is a negative count. 30 can't cover 50, so the call takes nothing, returns an empty
  // list and sends no update, rather than taking the 30 that are there.
  EXPECT_TRUE(ApiHelper::UpdateProps("Gold", -50).empty());
  EXPECT_EQ(user->GetPropCount("Gold"), 30);
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(log.Contains("金币不足"));
  log.Clear();
  // The same sign rule applies to the check: -1 asks whether one can be paid, and the balance is
  // zero. The last argument controls the tip alone, not the answer.
  EXPECT_FALSE(ApiHelper::PropsIsEnough("Exp", -1, true));
  EXPECT_TRUE(log.Contains("经验不足,放生螳螂可获得"));
  log.Clear();
  EXPECT_FALSE(ApiHelper::PropsIsEnough("Exp", -1, false));
  EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(GoodsTest, ResourceCardRaisesPositiveGrantsOnly) {
  user->mProps["VipResourceUp"] = 0;  // a held perk, whatever its count
  auto got = ApiHelper::UpdateProps("Gold", 100);
  ASSERT_EQ(got.size(), 1u);
  // The returned record shows the base 100, while the balance gets 100 plus 20 percent. Code that
  // needs the amount really added must not take it from this list.
  EXPECT_EQ(got[0]->count, 100);
  EXPECT_EQ(user->GetPropCount("Gold"), 120);
  user->mProps["Leaf"] = 50;
  // The card leaves costs alone: 50 less 10 is 40. Each of the two calls announced one update.
  ApiHelper::UpdateProps("Leaf", -10);
  EXPECT_EQ(user->GetPropCount("Leaf"), 40);
  EXPECT_EQ(updates, 2);
}

TEST_F(GoodsTest, UnknownPropTips) {
  engine::LogCapture log;
  EXPECT_TRUE(ApiHelper::UpdateProps("Nope", 5).empty());
  EXPECT_TRUE(log.Contains("道具不存在:Nope"));
  EXPECT_FALSE(user->mProps.Contains("Nope"));
  // Two different answers: no value for a prop without a row, but a value holding an empty list
  // for a goods type that yields no records. Callers have to check for the value before they look
  // at the list.
  EXPECT_FALSE(GameFunction::GetGoodsInfo(GoodsType::Props, "Nope", 1).has_value());
  auto part = GameFunction::GetGoodsInfo(GoodsType::MantisPart, "X", 1);
  ASSERT_TRUE(part.has_value());
  EXPECT_TRUE(part->empty());
}

TEST_F(GoodsTest, TimeBundleIsMinutesOfChapterRate) {
  // 2 bags x 30 minutes x 10 gold a minute = 600. The result names Gold, the prop that was
  // credited, not the bag.
  auto got = ApiHelper::UpdateProps("GoldBag", 2);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]->ID, "Gold");
  EXPECT_EQ(got[0]->count, 600);
  EXPECT_EQ(user->GetPropCount("Gold"), 600);
  // A count of zero yields nothing, yet still sends an update, which makes the second of the two
  // counted.
  EXPECT_TRUE(ApiHelper::UpdateProps("GoldBag", 0).empty());
  EXPECT_EQ(updates, 2);
}

TEST_F(GoodsTest, RandomMantisIsOneMantis) {
  // The count of 5 is ignored: one record comes back, with count 1 and the rolled mantis attached.
  auto got = GameFunction::GetGoodsInfo(GoodsType::Props, "RandomM", 5);
  ASSERT_TRUE(got.has_value());
  ASSERT_EQ(got->size(), 1u);
  EXPECT_EQ((*got)[0]->type, GoodsType::Mantis);
  EXPECT_EQ((*got)[0]->ID, "M1");
  EXPECT_EQ((*got)[0]->count, 1);
  ASSERT_TRUE((*got)[0]->mantisInfo);

  // Granted as a prop, it is that mantis, not a counter named after its type.
  const size_t owned = user->mMyMantisInfos.size();
  auto granted = ApiHelper::UpdateProps("RandomM", 1);
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0]->type, GoodsType::Mantis);
  ASSERT_EQ(user->mMyMantisInfos.size(), owned + 1);
  // The last entry of the map is taken to be the newest mantis. Comparing its ID and star quality
  // with the returned record shows that the mantis shown is the one added, not a second roll.
  const auto& added = *std::prev(user->mMyMantisInfos.end())->second;
  EXPECT_EQ(added.ID, granted[0]->mantisInfo->ID);
  EXPECT_EQ(added.starQuality, granted[0]->mantisInfo->starQuality);
  EXPECT_FALSE(user->mProps.Contains("M1"));
  EXPECT_FALSE(user->mProps.Contains("RandomM"));
}

TEST_F(GoodsTest, CostIsAllOrNothing) {
  user->mProps["Gold"] = 100;
  user->mProps["Leaf"] = 5;
  engine::LogCapture log;
  // Every entry is checked before any is paid: gold would cover its 10, but the leaves fall short,
  // so the gold stays. The tip names the prop that is short and not the other.
  EXPECT_FALSE(ApiHelper::CostProps({"Gold", "Leaf"}, {10, 99999}, true));
  EXPECT_EQ(user->GetPropCount("Gold"), 100);
  EXPECT_FALSE(log.Contains("金币不足"));
  EXPECT_TRUE(log.Contains("叶子不足"));
  EXPECT_TRUE(ApiHelper::CostProps({"Gold", "Leaf"}, {10, 5}, true));
  EXPECT_EQ(user->GetPropCount("Gold"), 90);
  EXPECT_EQ(user->GetPropCount("Leaf"), 0);
  // Spending to zero keeps the entry. That matters where holding a prop is judged by its entry and
  // not by its count, as with the resource card.
  EXPECT_TRUE(user->mProps.Contains("Leaf"));
  // An empty cost counts as paid.
  EXPECT_TRUE(ApiHelper::CostProps({}, {}, true));
}

TEST_F(GoodsTest, ANegativeCostIsRefused) {
  user->mProps["Gold"] = 10;
  engine::LogCapture log;
  EXPECT_FALSE(ApiHelper::CostProps({"Gold"}, {-1000}, true));
  // Taken as a plain subtraction, -1000 would add gold. One negative entry refuses the whole list,
  // so the valid 5 beside it is not taken either.
  EXPECT_FALSE(ApiHelper::CostProps({"Gold", "Gold"}, {5, -1000}, true));
  EXPECT_EQ(user->GetPropCount("Gold"), 10);
  EXPECT_TRUE(log.Contains("negative cost"));
}

TEST_F(GoodsTest, OnePropNamedTwiceIsCheckedInTotal) {
  user->mProps["Gold"] = 100;
  // Each 60 alone fits into 100, but together they ask for 120. The second call asks for 40 + 60,
  // exactly the balance, and may empty it.
  EXPECT_FALSE(ApiHelper::CostProps({"Gold", "Gold"}, {60, 60}, false));
  EXPECT_EQ(user->GetPropCount("Gold"), 100);
  EXPECT_TRUE(ApiHelper::CostProps({"Gold", "Gold"}, {40, 60}, false));
  EXPECT_EQ(user->GetPropCount("Gold"), 0);
}

TEST_F(GoodsTest, ListFormsNeedMatchingLengths) {
  // Lists are matched by position, so a length mismatch is refused as a whole: the check says no
  // and the grants return nothing. Gold staying at 0 below shows that the leading entries, which
  // do have partners, were not granted either. Two empty lists do match and pass.
  EXPECT_FALSE(ApiHelper::PropsIsEnough(std::vector<std::string>{"Gold"}, std::vector<int64_t>{}, true));
  EXPECT_TRUE(ApiHelper::PropsIsEnough(std::vector<std::string>{}, std::vector<int64_t>{}, true));
  EXPECT_TRUE(ApiHelper::UpdateProps(std::vector<std::string>{"Gold", "Leaf"}, std::vector<int64_t>{1}).empty());
  EXPECT_TRUE(ApiHelper::UpdateGoods({1, 1}, {"Gold"}, {1, 2}).empty());
  EXPECT_EQ(user->GetPropCount("Gold"), 0);
  auto got = ApiHelper::UpdateGoods({1, 1}, {"Gold", "Leaf"}, {1, 2});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(user->GetPropCount("Leaf"), 2);
}

TEST_F(GoodsTest, MantisGrantAddsOneWhateverTheCount) {
  auto got = ApiHelper::UpdateGoods(static_cast<int32_t>(GoodsType::Mantis), "M1", 3);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(user->mMyMantisInfos.size(), 1u);
}

TEST_F(GoodsTest, MantisGrantIsARewardMantisAddedLikeAnyOther) {
  Set(StaticDataInterface::Quality, {{{"Quality", "107"}, {"LastAptitudeMax", "40"}, {"LastAptitudeMin", "5"},
                                      {"QualityAptitude", "10"}, {"QualityAppraise", "0.3;0.6;0.8;1"}}});
  // The tables were loaded in SetUp, so the loaded data is cleared before loading again; the new
  // Quality row takes part from here on.
  StaticDataInterface::Clear();
  Load();
  GameSettings::Instance()->FIVE_START_ENABLED = true;
  auto* running = AddRunningManager();
  struct : IMessageHandler {
    int heard = 0;
    void MessageCallbackHandler(const std::string&, const std::any&) override { ++heard; }
  } counts;
  MessageManager::Instance().AddListener(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT, &counts);

  auto got = ApiHelper::UpdateGoods(static_cast<int32_t>(GoodsType::Mantis), "M1", 1);
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(user->mMyMantisInfos.size(), 1u);
  const auto& owned = user->mMyMantisInfos.begin()->second;
  // The reward grade (fourth appraisal step) of the room above the quality's aptitude: 1 x (40 - 10).
  EXPECT_FLOAT_EQ(owned->extraZiZhi, 30.f);
  // This compares pointers: the reward holds the very object the player owns, so a later change to
  // one is seen through the other.
  EXPECT_EQ(got[0]->mantisInfo, owned);
  EXPECT_EQ(got[0]->mantisIndex, owned->index);
  EXPECT_EQ(counts.heard, 1);
  // The first mantis of its quality asks for a rating.
  ASSERT_TRUE(running->mDelayDialog.Contains(0));
  EXPECT_EQ(running->mDelayDialog.at(0).at(0)->dialogRes, Constant::FiveStarAppraiseDialog);

  // The record form adds the very mantis the reward showed.
  GoodsInfo shown;
  shown.type = GoodsType::Mantis;
  shown.ID = "M1";
  shown.count = 1;
  shown.mantisInfo = GameFunction::GetRewardMantisInfo("M1", 1);
  // 12 is set by hand because a fresh reward would get 30 under this table. Finding 12 on the
  // added mantis shows that the passed record was kept and not rolled again.
  shown.mantisInfo->extraZiZhi = 12.f;
  got = ApiHelper::UpdateGoods(shown);
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(user->mMyMantisInfos.size(), 2u);
  EXPECT_FLOAT_EQ(got[0]->mantisInfo->extraZiZhi, 12.f);
  EXPECT_EQ(got[0]->mantisIndex, 2);
  EXPECT_EQ(counts.heard, 2);
  // The listener is a local object, so it has to be unregistered before the test returns.
  MessageManager::Instance().RemoveListenerAll(&counts);

  // An ID without a type row grants nothing and leaves the collection as it was.
  EXPECT_TRUE(ApiHelper::UpdateGoods(static_cast<int32_t>(GoodsType::Mantis), "Nope", 1).empty());
  EXPECT_EQ(user->mMyMantisInfos.size(), 2u);
}

TEST_F(GoodsTest, HeroGoodsCarryAnUnownedDisplayRecord) {
  auto goods = GameFunction::GetGoodsInfo(GoodsType::HeroMantis, "H1", 2);
  ASSERT_TRUE(goods && goods->size() == 1);
  const auto& hero = (*goods)[0]->heroMantisInfo;
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero->ID, "H1");
  // A uid of -1 marks a record that belongs to no owned hero. The amount is kept on the goods
  // entry, so one record stands for both heroes.
  EXPECT_EQ(hero->uid, -1);
  EXPECT_EQ(hero->level, 1);
  EXPECT_EQ(hero->star, 0);
  EXPECT_EQ((*goods)[0]->count, 2);
}

TEST_F(GoodsTest, ShortageAmountsInSinglePrecision) {
  Set(StaticDataInterface::Configs, {{{"Key", "ADGoldInadequate"}, {"Value", "1.3"}},
                                     {{"Key", "ADSkipTimeInadequate"}, {"Value", "4"}}});
  auto gold = GameFunction::GetGoldNotEnoughReward(7, true);
  ASSERT_TRUE(gold && gold->size() == 1);
  // 10 gold a minute x 7 minutes x 1.3 is about 91. The cast drops the fraction, so a product just
  // below a whole number loses one; the test therefore repeats the sum in float and in this order
  // instead of writing 91.
  const float x = 600.f / 60.f * 7.f * 1.3f;
  EXPECT_EQ((*gold)[0]->count, static_cast<int64_t>(x));
  auto diamonds = GameFunction::GetDiamondNotEnoughReward(60, false);
  ASSERT_TRUE(diamonds && diamonds->size() == 1);
  // The chapter's 7 diamonds are for an hour, and 60 minutes are asked for without the
  // advertisement factor.
  EXPECT_EQ((*diamonds)[0]->count, 7);
  auto skip = GameFunction::GetSkipBreedEggNotEnoughReward();
  ASSERT_TRUE(skip && skip->size() == 1);
  // The chapter's 30 times the configured 4.
  EXPECT_EQ((*skip)[0]->count, 120);
  EXPECT_EQ(GameFunction::GetMantisSoulNoEnoughReward()[0]->count, 100);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(GoodsTest, ShortageOfferDailyLimit) {
  Set(StaticDataInterface::Configs, {{{"Key", "ADGoldInadequateCount"}, {"Value", "1"}},
                                     {{"Key", "ADGoldInadequate"}, {"Value", "2"}}});
  StaticDataInterface::Clear();
  Load();
  int code = -1;
  size_t n = 0;
  // The callback overwrites both locals, so after the second call they show the refusal and not
  // the first grant.
  const auto cb = [&](int32_t c, const ApiHelper::GoodsList& g) { code = c, n = g.size(); };
  ApiHelper::ReceiveGoldNotEnoughAdsReward(true, cb);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(user->mGoldEnoughAdsTimes, 1);
  EXPECT_EQ(user->GetPropCount("Gold"), 1200);  // 600 an hour, twice for the advertisement
  engine::LogCapture log;
  ApiHelper::ReceiveGoldNotEnoughAdsReward(true, cb);
  // With a daily count of 1, the second claim answers 10 with an empty list and a tip.
  EXPECT_EQ(code, 10);
  EXPECT_EQ(n, 0u);
  EXPECT_TRUE(log.Contains("今日次数已达上限"));
}

TEST_F(GoodsTest, AdsBoxAlternatesGoldAndDiamonds) {
  Set(StaticDataInterface::Configs, {{{"Key", "ADRewardGold"}, {"Value", "60"}},
                                     {{"Key", "ADRewardDiamond"}, {"Value", "60"}},
                                     {{"Key", "ADRewardTime"}, {"Value", "90"}}});
  StaticDataInterface::Clear();
  Load();
  std::vector<std::string> ids;
  for (int i = 0; i < 3; ++i)
    ApiHelper::ReceiveAdsBoxReward([&](int32_t, const ApiHelper::GoodsList& g) { ids.push_back(g.at(0)->ID); });
  // The kind follows the claims already made: 0 gives gold, 1 diamonds, 2 gold again.
  EXPECT_EQ(ids, (std::vector<std::string>{"Gold", "Diamond", "Gold"}));
  EXPECT_EQ(user->mAdsBoxReceiveTimes, 3);
  // The 90 comes from the configured reward time; a claim restarts the countdown and hides the
  // box.
  EXPECT_EQ(user->mAdsBoxDownTime, 90);
  EXPECT_EQ(user->mAdsBoxStatus, AdsBoxStatus::Hide);
}

TEST_F(GoodsTest, AdFreePerkRewardsAtOnce) {
  user->mProps["VipAdsFree"] = 1;
  int rewarded = 0, failed = 0;
  engine::LogCapture log;
  // With the perk, the reward handler runs before the call returns and no video is needed.
  GameFunction::ShowRewardAd("pos", [&] { ++rewarded; }, [&] { ++failed; });
  EXPECT_EQ(rewarded, 1);
  EXPECT_TRUE(log.Contains("已购买特权，跳过广告"));
  // Without the perk and with no video ready, only the failure handler runs.
  user->mProps.Erase("VipAdsFree");
  GameSettings::Instance()->SetAdType(AD_SHOW_TYPE::Real);
  GameFunction::ShowRewardAd("pos", [&] { ++rewarded; }, [&] { ++failed; });
  // Still 1 from the first call: the second one added no reward.
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(failed, 1);
}

TEST_F(GoodsTest, TheRewardLayerShowsEveryGainButNoCost) {
  auto effects = EffectRecorder::Installed();
  using E = EffectRecorder::Effect;
  ApiHelper::UpdateProps("Gold", 30, ShowRewardEffectType::Fly, {1.f, 2.f, 3.f});
  ApiHelper::UpdateProps("Gold", -10, ShowRewardEffectType::Fly, {1.f, 2.f, 3.f});
  // The balance is 30 - 10 = 20 here, so this cost can't be paid.
  ApiHelper::UpdateProps("Gold", -1000, ShowRewardEffectType::Fly);  // refused
  ApiHelper::UpdateProps("Leaf", 5, ShowRewardEffectType::Slip, {0.f, -1.f, 0.f});
  // Four calls leave two effects, in call order and with the style and position as passed. The
  // paid cost and the refused one leave no trace.
  EXPECT_EQ(effects->effects, (std::vector<E>{{"Gold", 30, ShowRewardEffectType::Fly, {1.f, 2.f, 3.f}},
                                              {"Leaf", 5, ShowRewardEffectType::Slip, {0.f, -1.f, 0.f}}}));
}

TEST_F(GoodsTest, WithoutThePlatformNoVideoIsReadyAndNothingIsReported) {
  GameSettings::Instance()->SetAdType(AD_SHOW_TYPE::Simulation);
  user->mStrengthInfos[StrengthType::Attack] = 0;
  int rewarded = 0, failed = 0;
  // The order of the passes matters: the platform from SetUp is removed at the start of the second
  // and not installed again. Counters and log start fresh in each pass, so both can be held to the
  // same checks.
  for (bool platform : {true, false}) {
    SCOPED_TRACE(platform ? "platform installed" : "no platform");
    if (!platform) ResetModelSeams();
    rewarded = failed = 0;
    engine::LogCapture log;
    GameFunction::ShowRewardAd("pos", [&] { ++rewarded; }, [&] { ++failed; });
    user->UpLevelStrength(StrengthType::Attack);  // reports the upgrade
    // In simulation mode an installed platform rewards at once. Without one the failure handler
    // runs instead, so the caller still gets an answer.
    EXPECT_EQ(rewarded, platform ? 1 : 0);
    EXPECT_EQ(failed, platform ? 0 : 1);
    EXPECT_EQ(log.Contains("广告模式：模拟"), platform);
    // This line is logged when the upgrade report reaches the platform side, so its absence in the
    // second pass shows that no report was sent.
    EXPECT_EQ(log.Contains("数据接口未初始化"), platform);
  }
}

}  // namespace
}  // namespace game::testing
