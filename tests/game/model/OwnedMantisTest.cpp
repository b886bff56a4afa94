/*
 * Checks how owned mantises are added, rewarded, sold, locked and queried through ApiHelper and
 * GameFunction, on a player model that starts empty. Tests add mantises either through the real
 * calls or through a helper that pins fight power and display name, because the selling rules
 * depend on both. Calls that report through a callback give 0 on success and 10 on refusal, and
 * the log text tells which rule refused. The fixture also records message routes in order of
 * arrival, so a test can check what was announced as well as what was stored.
 */
#include "ModelFixture.hpp"
#include "SeamRecorders.hpp"
#include "engine/core/Log.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game::testing {
namespace {

// The fixture is itself the message listener, so it has to be unregistered before the object goes
// away.
class OwnedMantisTest : public ModelTest, public IMessageHandler {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    // Sets the types again with sale prices and two more entries. M4 has the same Name as M1 under
    // another Id, for the rule that counts kinds by display name. M3 has quality 100, so a star
    // quality of -1 takes it to 99.
    Set(StaticDataInterface::MantisType,
        {{{"Id", "M1"}, {"Name", "Green"}, {"CareerTendency", "1"}, {"HP", "60"}, {"ATK", "20"}, {"Quality", "107"},
          {"UniqueTalent", "T1"}, {"UniqueTalentLevel", "2"}, {"SellProp", "Gold;Exp"}, {"PropValue", "30;7"}},
         {{"Id", "M2"}, {"Name", "Brown"}, {"CareerTendency", "2"}, {"HP", "50"}, {"ATK", "25"}, {"Quality", "105"},
          {"SellProp", "Gold"}, {"PropValue", "10"}},
         {{"Id", "M3"}, {"Name", "Red"}, {"CareerTendency", "1"}, {"HP", "50"}, {"ATK", "25"}, {"Quality", "100"}},
         {{"Id", "M4"}, {"Name", "Green"}, {"CareerTendency", "1"}, {"HP", "50"}, {"ATK", "25"}, {"Quality", "107"}}});
    // No type has quality 99; its row is there for M3 rewarded with star quality -1. The fourth
    // QualityAppraise entry of 107, 0.5, is the one that reward grade 3 picks.
    Set(StaticDataInterface::Quality,
        {{{"Quality", "107"}, {"LastAptitudeMax", "40"}, {"LastAptitudeMin", "5"}, {"QualityAptitude", "10"},
          {"QualityAppraise", "0.3;0.6;1;0.5"}, {"MaxTalentNum", "2"}},
         {{"Quality", "105"}, {"LastAptitudeMax", "60"}, {"LastAptitudeMin", "0"}, {"QualityAptitude", "20"},
          {"QualityAppraise", "0.5;1"}},
         {{"Quality", "100"}, {"LastAptitudeMax", "60"}, {"LastAptitudeMin", "0"}, {"QualityAptitude", "20"}},
         {{"Quality", "99"}, {"LastAptitudeMax", "60"}, {"LastAptitudeMin", "0"}, {"QualityAptitude", "20"}}});
    // Gold and Exp are the two props named in the SellProp columns, so sales can pay them out.
    // Like the tables above, this must come before Load.
    Set(StaticDataInterface::Props, {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}},
                                     {{"Id", "Exp"}, {"Name", "经验"}, {"Type", "3"}}});
    Load();
    // Installs a blank model, so a test owns just the mantises it adds and can compare exact
    // counts and indexes.
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    // No save is read here, so the flag that loading has finished is set by hand.
    user->mIsLoadFinish = true;
    // Collected up front: a first collection drops every cached value, and Own pins them.
    user->mSampleMantisTypeIDs = {"M1", "M2", "M3", "M4"};
    for (auto route : {Constant::MSG_NOTIFY_ADD_MANTIS_TO_BREED_AREA, Constant::MSG_NOTIFY_REMOVE_MANTIS,
                       Constant::MSG_UPDATE_REFRESH_MANTISCOUNT})
      MessageManager::Instance().AddListener(route, this);
  }
  void TearDown() override {
    // Comes before the base TearDown, so nothing sent while the model is reset reaches this
    // listener.
    MessageManager::Instance().RemoveListenerAll(this);
    ModelTest::TearDown();
  }
  // Keeps the route and ignores the payload; the tests compare names and their order only.
  void MessageCallbackHandler(const std::string& route, const std::any&) override { routes.push_back(route); }

  // An owned mantis whose derived values are pinned, so the fight-power order is the test's.
  int64_t Own(const std::string& type, float power, bool locked = false) {
    // The base is built with little more than the type id, and the model gives out the uid that is
    // returned. The type must be in the MantisType table, because its row is dereferenced for the
    // name.
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = type;
    const int64_t uid = user->AddMyMantis(base, MantisPlace::Breed);
    auto& info = user->mMyMantisInfos.at(uid);
    info->isLock = locked;
    auto p = std::make_shared<MantisProperty>();
    // Replaces the whole property object, so fields other than fightPower and name stay at their
    // defaults.
    p->fightPower = power;
    p->name = StaticDataInterface::MantisType.GetMantisType(type)->Name;
    info->mantisProperty = p;
    return uid;
  }

  // Borrowed from the singleton, which owns the model; not to be used once TearDown has reset it.
  UserModel* user = nullptr;
  // Grows with each announced add or removal and is not cleared by the fixture. A test that adds
  // through Own first has to clear it before comparing.
  std::vector<std::string> routes;
};

TEST_F(OwnedMantisTest, AddStoresACleanCopyWithFloorAndKnownTalents) {
  auto base = std::make_shared<MantisBaseInfo>();
  // A uid brought in by the caller must not survive; the stored copy gets its own.
  base->uid = 42;
  base->ID = "M1";
  // Below LastAptitudeMin 5 of quality 107, so the stored value is raised from 1 to 5.
  base->extraZiZhi = 1.f;
  base->hunger = 7.f;
  // T1 has a row in the Talent table and Gone has none, so one of the two is kept.
  for (const char* id : {"T1", "Gone"}) {
    auto t = std::make_shared<TalentInfo>();
    t->Id = id;
    t->level = 3;
    base->talentInfos[id] = t;
  }
  auto goods = ApiHelper::AddMyMantis(base, MantisPlace::Breed);
  ASSERT_TRUE(goods);
  EXPECT_EQ(goods->type, GoodsType::Mantis);
  EXPECT_EQ(goods->count, 1);
  ASSERT_TRUE(goods->mantisInfo);
  auto stored = user->mMyMantisInfos.at(goods->mantisInfo->uid);
  // Compares pointers: the returned goods share the stored object instead of holding a second
  // copy.
  EXPECT_EQ(goods->mantisInfo, stored);
  EXPECT_NE(stored->uid, 42);
  EXPECT_EQ(stored->index, 1);
  EXPECT_EQ(goods->mantisIndex, 1);
  EXPECT_FLOAT_EQ(stored->extraZiZhi, 5.f);  // raised to the quality's floor
  EXPECT_FLOAT_EQ(stored->hunger, 7.f);
  EXPECT_EQ(stored->talentInfos.size(), 1u);
  // Talents are copied too, so levelling up a stored mantis cannot change the caller's base.
  EXPECT_NE(stored->talentInfos.at("T1"), base->talentInfos.at("T1"));
  EXPECT_FLOAT_EQ(base->extraZiZhi, 1.f);
  EXPECT_EQ(base->talentInfos.size(), 2u);
  EXPECT_EQ(routes, (std::vector<std::string>{std::string(Constant::MSG_NOTIFY_ADD_MANTIS_TO_BREED_AREA),
                                              std::string(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT)}));
  // Adding from the same base again is a separate mantis with the next index, 2.
  EXPECT_EQ(ApiHelper::AddMyMantis(base, MantisPlace::Breed)->mantisIndex, 2);

  // An unknown type and a null base are both refused with null. Neither uses up an index: the
  // counter stays at 2 after the two good adds.
  base->ID = "Nope";
  EXPECT_EQ(ApiHelper::AddMyMantis(base, MantisPlace::Breed), nullptr);
  EXPECT_EQ(ApiHelper::AddMyMantis(nullptr, MantisPlace::Breed), nullptr);
  EXPECT_EQ(user->mMyMantisInfos.size(), 2u);
  EXPECT_EQ(user->mMyMantisIndex, 2);
}

TEST_F(OwnedMantisTest, RewardMantisTakesTheAppraisalGradeAndStarQuality) {
  auto goods = ApiHelper::AddMyMantisByReward("M3", MantisPlace::Breed, -1);
  ASSERT_TRUE(goods);
  EXPECT_EQ(goods->mantisInfo->starQuality, -1);
  // The list records quality plus star quality: 100 - 1 = 99.
  EXPECT_EQ(user->mFirstMantisQualitys, std::vector<int32_t>{99});
  auto reward = GameFunction::GetRewardMantisInfo("M1", 3);
  ASSERT_TRUE(reward);
  // Grade 3 is a zero-based index into 0.3;0.6;1;0.5 and picks 0.5, which gives 15.
  EXPECT_FLOAT_EQ(reward->extraZiZhi, 0.5f * 30.f);
  EXPECT_FLOAT_EQ(reward->hunger, 80.f);
  // Grade -1 gives 0 although the quality's floor is 5: this call does not apply the floor, which
  // is applied when a mantis is added.
  EXPECT_FLOAT_EQ(GameFunction::GetRewardMantisInfo("M1", -1)->extraZiZhi, 0.f);
  EXPECT_EQ(GameFunction::GetRewardMantisInfo("Nope", 3), nullptr);
  EXPECT_EQ(ApiHelper::AddMyMantisByReward("Nope", MantisPlace::Breed, 0), nullptr);
}

// The prompt depends on whether the type's quality is already in mFirstMantisQualitys, while the
// value written there includes the star quality. The two differ for M3 with star -1, which is why
// it prompts twice.
TEST_F(OwnedMantisTest, RatingPromptQueuedOncePerTypeQuality) {
  auto* running = AddRunningManager();
  GameSettings::Instance()->FIVE_START_ENABLED = true;
  // Whether a prompt was queued since the last look (the queue itself holds one of a kind).
  const auto queued = [&] {
    // Looking also empties the queue, so the next answer covers only what happened since.
    const bool any = !running->mDelayDialog.empty();
    running->mDelayDialog.clear();
    return any;
  };
  ApiHelper::AddMyMantisByReward("M1", MantisPlace::Breed, 0);
  EXPECT_TRUE(queued());
  ApiHelper::AddMyMantisByReward("M1", MantisPlace::Breed, 0);
  EXPECT_FALSE(queued());
  // Tested by the type's quality (100), recorded as the real one (99).
  ApiHelper::AddMyMantisByReward("M3", MantisPlace::Breed, -1);
  EXPECT_TRUE(queued());
  // Only 99 was recorded for M3 so far, so 100 still counts as new and prompts again; this time
  // 100 is recorded and the next call stays quiet.
  ApiHelper::AddMyMantisByReward("M3", MantisPlace::Breed, 0);
  EXPECT_TRUE(queued());
  ApiHelper::AddMyMantisByReward("M3", MantisPlace::Breed, 0);
  EXPECT_FALSE(queued());
  // With the prompt already shown, M2 queues nothing, but its quality 105 is still recorded, as
  // the final list shows.
  user->mIsShowFiveStar = true;
  ApiHelper::AddMyMantisByReward("M2", MantisPlace::Breed, 0);
  EXPECT_FALSE(queued());
  EXPECT_EQ(user->mFirstMantisQualitys, (std::vector<int32_t>{107, 99, 100, 105}));
}

// Sets up one refusal after another, each passing the checks before it: number owned, existence,
// lock, highest fight power, and at least two kinds left.
TEST_F(OwnedMantisTest, SellChecksRunInOrder) {
  std::vector<int32_t> codes;
  const auto cb = [&](int32_t code, const ApiHelper::GoodsList& goods) {
    codes.push_back(code);
    if (code != 0) {
      EXPECT_TRUE(goods.empty());
    }
  };
  engine::LogCapture log;
  const int64_t a = Own("M1", 10), b = Own("M2", 20);
  // With two mantises owned, the count rule refuses any sale; the third one added below lets later
  // calls get past it.
  ApiHelper::SellMantis(a, cb);
  EXPECT_TRUE(log.Contains("持有螳螂不能少于2只"));
  // Both locked and the strongest, so the message shows which of the two rules is tested first.
  const int64_t strongest = Own("M3", 30, true);
  ApiHelper::SellMantis(999, cb);
  EXPECT_TRUE(log.Contains("不存在的螳螂"));
  // The lock test comes before the fight-power test.
  ApiHelper::SellMantis(strongest, cb);
  EXPECT_TRUE(log.Contains("上锁螳螂不能出售"));
  user->mMyMantisInfos.at(strongest)->isLock = false;
  ApiHelper::SellMantis(strongest, cb);
  EXPECT_TRUE(log.Contains("不能出售最高战力的螳螂"));
  // Same display name counts once.
  user->mMyMantisInfos.at(strongest)->mantisProperty->name = "Brown";
  // Selling the Green one would leave two named Brown, which is one kind, so the sale is refused.
  ApiHelper::SellMantis(a, cb);
  EXPECT_TRUE(log.Contains("至少保留两种不同的螳螂"));
  // Round brackets on purpose: this is five copies of 10, one per refused sale, whereas braces
  // would mean the two values 5 and 10.
  EXPECT_EQ(codes, (std::vector<int32_t>(5, 10)));
  EXPECT_EQ(user->mMyMantisInfos.size(), 3u);
  (void)b;
}

TEST_F(OwnedMantisTest, SellPaysTableAmountsAndRemovesEverywhere) {
  const int64_t a = Own("M1", 10);
  Own("M2", 20);
  Own("M3", 30);
  auto pos = std::make_shared<MantisWarPositionInfo>();
  pos->uid = a;
  // The same entry goes in twice to show that a sale removes one match and leaves the other.
  user->mBattleMantisPostions = {pos, pos};
  auto event = std::make_shared<TrainEventInfo>();
  event->mantisUID = a;
  user->mTrainEventInfos[5] = event;
  auto hero = std::make_shared<MyHeroMantisInfo>();
  hero->mWearMantisUid = a;
  user->mMyHeroMantisInfos[9] = hero;
  // The three adds above have already filled the list, so it is cleared to leave only what the
  // sale sends.
  routes.clear();
  int32_t code = -1;
  ApiHelper::GoodsList got;
  ApiHelper::SellMantis(a, [&](int32_t c, const ApiHelper::GoodsList& g) { code = c, got = g; });
  EXPECT_EQ(code, 0);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0]->ID, "Gold");
  // SellProp Gold;Exp and PropValue 30;7 are paired by position: 30 gold and 7 experience.
  EXPECT_EQ(got[0]->count, 30);
  EXPECT_EQ(got[1]->count, 7);
  EXPECT_EQ(user->GetPropCount("Exp"), 7);
  EXPECT_FALSE(user->mMyMantisInfos.Contains(a));
  EXPECT_EQ(user->mBattleMantisPostions.size(), 1u);  // only the first entry
  EXPECT_TRUE(user->mTrainEventInfos.empty());
  // The hero itself stays; only its link to the sold mantis is set back to 0.
  EXPECT_EQ(hero->mWearMantisUid, 0);
  EXPECT_EQ(routes, (std::vector<std::string>{std::string(Constant::MSG_NOTIFY_REMOVE_MANTIS),
                                              std::string(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT)}));
}

TEST_F(OwnedMantisTest, TheBreedingGroundAndTheRewardLayerSeeAddsAndSales) {
  // The recorders are installed before the first add, otherwise the three adds would not be seen.
  auto breed = BreedRecorder::Installed();
  auto effects = EffectRecorder::Installed();
  const int64_t a = Own("M1", 10);
  Own("M2", 20);
  Own("M3", 30);
  ASSERT_EQ(breed->added.size(), 3u);
  EXPECT_EQ(breed->added[0], user->mMyMantisInfos.at(a));
  ApiHelper::SellMantis(a);
  // Each payment floats up from the ground; the experience also flies to the HUD.
  using E = EffectRecorder::Effect;
  const RewardEffectSeam::Position ground{0.f, -6.8f, 0.f};
  // Two payments give three effects, in this order, because Exp appears once as Slip and once as
  // Fly.
  EXPECT_EQ(effects->effects, (std::vector<E>{{"Gold", 30, ShowRewardEffectType::Slip, ground},
                                              {"Exp", 7, ShowRewardEffectType::Slip, ground},
                                              {"Exp", 7, ShowRewardEffectType::Fly, {0.f, 0.f, 0.f}}}));
  EXPECT_EQ(breed->hints, 1);
  // A refused sale shows and hides nothing.
  ApiHelper::SellMantis(999);
  EXPECT_EQ(effects->effects.size(), 3u);
  EXPECT_EQ(breed->hints, 1);
}

TEST_F(OwnedMantisTest, QuickSellKeepsStrongestPerTypeAndLocked) {
  int32_t code = -1;
  const auto cb = [&](int32_t c, const ApiHelper::GoodsList&) { code = c; };
  engine::LogCapture log;
  Own("M1", 50);
  Own("M2", 40);
  // Each type has a single mantis, which is its own strongest, so nothing is left to sell.
  ApiHelper::QuicklySellMantis(cb);
  EXPECT_EQ(code, 10);
  EXPECT_TRUE(log.Contains("没有可放生的螳螂"));

  // Of the M1s, 50 stays as the strongest, 6 stays because it is locked, and 5 is sold. Of the
  // M2s, 40 stays and 4 is sold.
  const int64_t weak = Own("M1", 5);
  const int64_t locked = Own("M1", 6, true);
  const int64_t weak2 = Own("M2", 4);
  ApiHelper::GoodsList all;
  ApiHelper::QuicklySellMantis([&](int32_t c, const ApiHelper::GoodsList& g) { code = c, all = g; });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(user->mMyMantisInfos.Contains(weak));
  EXPECT_FALSE(user->mMyMantisInfos.Contains(weak2));
  EXPECT_TRUE(user->mMyMantisInfos.Contains(locked));
  // Payments are listed per sale and not merged, so Gold appears twice.
  EXPECT_EQ(all.size(), 3u);  // Gold and Exp of M1, Gold of M2
}

TEST_F(OwnedMantisTest, QuickSellWhereEverySaleIsRefusedReportsFailure) {
  Own("M1", 50);
  // The only candidate: unlocked and weaker than the other M1. Selling it would leave M1 and M4,
  // both named Green, so the rule on two kinds refuses it and the whole call reports 10.
  const int64_t dup = Own("M1", 5);
  Own("M4", 1);  // a second type id, but the same name as M1
  int32_t code = -1;
  engine::LogCapture log;
  ApiHelper::QuicklySellMantis([&](int32_t c, const ApiHelper::GoodsList& g) {
    code = c;
    EXPECT_TRUE(g.empty());
  });
  EXPECT_EQ(code, 10);
  EXPECT_TRUE(log.Contains("至少保留两种不同的螳螂"));
  EXPECT_TRUE(user->mMyMantisInfos.Contains(dup));
}

TEST_F(OwnedMantisTest, LockHungerAndQueries) {
  const int64_t a = Own("M1", 10);
  const int64_t b = Own("M2", 20);
  std::vector<int32_t> codes;
  const auto cb = [&](int32_t c) { codes.push_back(c); };
  engine::LogCapture log;
  ApiHelper::LockMantis(a, true, cb);
  ApiHelper::LockMantis(7, true, cb);
  ApiHelper::UpdateMyMantisHunger(b, 3.5f, cb);
  ApiHelper::UpdateMyMantisHunger(7, 1.f, cb);
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 10, 0, 10}));
  EXPECT_TRUE(log.Contains("不存在的螳螂uid"));
  EXPECT_TRUE(user->mMyMantisInfos.at(a)->isLock);
  EXPECT_FLOAT_EQ(user->mMyMantisInfos.at(b)->hunger, 3.5f);

  EXPECT_TRUE(GameFunction::JudgeMantisPosition(a, MantisPlace::Breed));
  EXPECT_FALSE(GameFunction::JudgeMantisPosition(a, MantisPlace::TreeHole));
  EXPECT_TRUE(GameFunction::IsHasSampleMantis("M2"));
  // M3 is in the collected list that SetUp fills but is not owned, so the answer does not come
  // from that list.
  EXPECT_FALSE(GameFunction::IsHasSampleMantis("M3"));
  EXPECT_EQ(GameFunction::GetMantisByMaxFightpower()->uid, b);
  EXPECT_EQ(GameFunction::GetInBreedMantis().size(), 2u);
  EXPECT_TRUE(GameFunction::GetInTreeMantis().empty());
  EXPECT_EQ(GameFunction::GetCarrerString(2), "护卫");
  EXPECT_EQ(GameFunction::GetCarrerString(0), "");
  user->mMyMantisInfos.at(a)->moltTimes = 1;
  EXPECT_TRUE(GameFunction::GetMantisIsShowWing(a));
  EXPECT_FALSE(GameFunction::GetMantisIsShowWing(b));
  // Clearing drops the pinned properties as well, so it comes after the fight-power query that
  // needs them.
  user->ClearMyMantisCacheData();
  EXPECT_EQ(user->mMyMantisInfos.at(a)->mantisProperty, nullptr);
}

}  // namespace
}  // namespace game::testing
