/*
 * Checks the whole life of a train event: which rows may be drawn for the mantises owned, what
 * each event carries, when a pending one is dropped and what carrying it out costs. Events come
 * either from AddTrainEvent, which draws by weight, or from Pending, which writes one straight
 * into the player's record so that a test can start from an exact case. Later changes to a mantis
 * go through ApiHelper or the player, and the tests then look at which events are still in the
 * shared map. The advertisement counter and the aptitude gain are tested beside them.
 */
#include <gtest/gtest.h>

#include <set>

#include "ModelFixture.hpp"
#include "engine/core/Random.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "tests/game/model/TrainEventStub.hpp"

namespace game::testing {
namespace {

// One event row per reward type 1, 3, 4, 5, 6, and a diamond row the chapter has not unlocked.
// Type M1 (107) has room 30 for aptitude and two talent slots; talents top out at level 3.
class TrainEventsTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    // The aptitude room is the maximum less the quality's own share: for 107, 40 - 10 = 30. The
    // tests below lean on that 30 and on the two talent slots.
    Set(StaticDataInterface::Quality,
        {{{"Quality", "107"}, {"LastAptitudeMax", "40"}, {"LastAptitudeMin", "0"}, {"QualityAptitude", "10"},
          {"QualityAppraise", "1"}, {"MaxTalentNum", "2"}},
         {{"Quality", "105"}, {"LastAptitudeMax", "60"}, {"LastAptitudeMin", "0"}, {"QualityAptitude", "20"},
          {"QualityAppraise", "1"}, {"MaxTalentNum", "1"}}});
    Set(StaticDataInterface::Talent, {{{"ID", "T1"}, {"SkillType", "1"}, {"IsRandom", "1"}},
                                      {{"ID", "T2"}, {"SkillType", "1"}, {"IsRandom", "1"}},
                                      {{"ID", "T3"}, {"SkillType", "2"}, {"IsRandom", "1"}}});
    Set(StaticDataInterface::Configs, {{{"Key", "TalentMaxLevel"}, {"Value", "3"}}, {{"Key", "MaxHunger"}, {"Value", "80"}}});
    // The diamond row weighs 100 against 5 for all the others together, so if the chapter check
    // let it through it would soon turn up in the draws. Its unlock of 5000 is above chapter 1001.
    Set(StaticDataInterface::MantisEvent,
        {Row(1, 1, 1, "50", "10"), Row(3, 3, 1), Row(4, 4, 1), Row(5, 5, 1), Row(6, 6, 1),
         Row(8, 2, 100, "1", "1", 5000)});
    Set(StaticDataInterface::MantisBreed,
        {{{"Generation", "1"}, {"QualityLevel", "107"}, {"FlairInterval", "0"}, {"PromoteQualificationsMax", "2"}}});
    Set(StaticDataInterface::Chapter, {{{"ChapterType", "0"}, {"LevelId", "1001"}, {"UnlockQuality", "107;105"}}});
    Set(StaticDataInterface::AdsCountReward, {{{"Count", "2"}}, {{"Count", "5"}}});
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mIsLoadFinish = true;
    user->mChapterID = 1001;
    // A fixed seed makes the draws the same on every run, so the tests that expect each type to
    // turn up cannot fail by chance.
    engine::Random::InitState(5);
  }
  static Cells Row(int id, int type, int weight, const std::string& v1 = "1", const std::string& v2 = "0",
                   int unlock = 0) {
    return {{"BubbleId", std::to_string(id)},     {"RewardType", std::to_string(type)},
            {"TriggerWeight", std::to_string(weight)}, {"Unlock", std::to_string(unlock)},
            {"RewardValue1", v1},                 {"RewardValue2", v2}};
  }
  int64_t Own(const std::string& type, float extra, const std::vector<std::pair<std::string, int>>& talents) {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = type;
    const int64_t uid = user->AddMyMantis(base, MantisPlace::Breed);
    auto& info = *user->mMyMantisInfos.at(uid);
    info.extraZiZhi = extra;
    // Drops whatever talents the new mantis was given, so it has exactly the listed ones.
    // Eligibility depends on their number and levels.
    info.talentInfos.clear();
    for (const auto& [id, level] : talents) {
      auto t = std::make_shared<TalentInfo>();
      t->Id = id;
      t->level = level;
      info.talentInfos[id] = t;
    }
    return uid;
  }
  // Returns a snapshot of the map, but the events themselves are shared with the player, not
  // copied.
  std::vector<std::shared_ptr<TrainEventInfo>> Events() const {
    std::vector<std::shared_ptr<TrainEventInfo>> out;
    for (const auto& [uid, e] : user->mTrainEventInfos) out.push_back(e);
    return out;
  }
  // A pending event of a reward type on a mantis.
  int64_t Pending(int32_t type, int64_t mantisUID, const std::string& talent = "", int level = 0) {
    // The type doubles as the event id, which works because the rows for types 1, 3, 4, 5 and 6
    // have matching ids. Uids count up from 101, so events made here never overwrite one another.
    return PutTrainEvent(*user, ++lastUID, type, type, mantisUID, talent, level);
  }

  UserModel* user = nullptr;
  int64_t lastUID = 100;
};

TEST_F(TrainEventsTest, CreationFollowsEligibility) {
  // No mantis: only the currency event (the diamond row is above the chapter).
  for (int i = 0; i < 20; ++i) user->AddTrainEvent();
  ASSERT_EQ(user->mTrainEventInfos.size(), 20u);
  for (const auto& e : Events()) {
    EXPECT_EQ(e->eventID, 1);
    EXPECT_EQ(e->rewardType, 1);
    EXPECT_EQ(e->mantisUID, 0);
    EXPECT_FLOAT_EQ(e->selectRewardCount, 50.f);
    EXPECT_FLOAT_EQ(e->cancleRewardCount, 10.f);
    EXPECT_EQ(e->talentInfo, nullptr);
  }
  // A mantis with full slots, maxed talents and maxed aptitude can only forget.
  user->RemoveTrainEvent(-1);
  EXPECT_TRUE(user->mTrainEventInfos.empty());
  // Aptitude 30 of 30, two of two slots used and both talents at 3 of 3 rule out types 6, 3 and 4
  // in turn.
  const int64_t full = Own("M1", 30.f, {{"T1", 3}, {"T2", 3}});
  std::set<int32_t> types;
  for (int i = 0; i < 30; ++i) user->AddTrainEvent();
  for (const auto& e : Events()) {
    types.insert(e->rewardType);
    if (e->rewardType == 5) {
      EXPECT_EQ(e->mantisUID, full);
      // A forget event names no talent when it is created.
      EXPECT_EQ(e->talentInfo, nullptr);
    }
  }
  EXPECT_EQ(types, (std::set<int32_t>{1, 5}));

  // A growing mantis qualifies for everything; the talent events carry its talents.
  user->RemoveTrainEvent(-1);
  // The full mantis is still owned, so types 3, 4 and 6 have to pick this one. Type 5 fits either
  // mantis, which is why its uid is not checked.
  const int64_t young = Own("M1", 0.f, {{"T1", 1}});
  types.clear();
  for (int i = 0; i < 60; ++i) user->AddTrainEvent();
  for (const auto& e : Events()) {
    types.insert(e->rewardType);
    if (e->rewardType == 3 || e->rewardType == 4 || e->rewardType == 6) {
      EXPECT_EQ(e->mantisUID, young);
    }
    if (e->rewardType == 3) {
      ASSERT_NE(e->talentInfo, nullptr);
      // A learn event offers a talent the mantis does not have yet, starting at level 1.
      EXPECT_NE(e->talentInfo->Id, "T1");
      EXPECT_EQ(e->talentInfo->level, 1);
    }
    if (e->rewardType == 4) {
      ASSERT_NE(e->talentInfo, nullptr);
      EXPECT_EQ(e->talentInfo->Id, "T1");
      // A raise event carries the talent at its present level, not the level it would reach.
      EXPECT_EQ(e->talentInfo->level, 1);
    }
  }
  EXPECT_EQ(types, (std::set<int32_t>{1, 3, 4, 5, 6}));
}

TEST_F(TrainEventsTest, LearnEventMayCarryNoTalent) {
  Set(StaticDataInterface::MantisEvent, {Row(3, 3, 1)});
  // T1 is already known and T2 is not marked as random, so there is nothing to teach. The event is
  // still created because eligibility looks at the free slot, so code that handles type 3 must
  // accept a null talentInfo.
  Set(StaticDataInterface::Talent, {{{"ID", "T1"}, {"SkillType", "1"}, {"IsRandom", "1"}}, {{"ID", "T2"}}});
  Load();
  const int64_t m = Own("M1", 0.f, {{"T1", 1}});  // a free slot, but no random talent left
  user->AddTrainEvent();
  ASSERT_EQ(user->mTrainEventInfos.size(), 1u);
  EXPECT_EQ(Events()[0]->mantisUID, m);
  EXPECT_EQ(Events()[0]->talentInfo, nullptr);
}

TEST_F(TrainEventsTest, ZeroWeightRowsAreNeverDrawn) {
  // The zero-weight rows stand on both sides of the only weighted one, so a draw at either end of
  // the range must not land on them.
  Set(StaticDataInterface::MantisEvent, {Row(1, 1, 0), Row(7, 7, 1), Row(9, 9, 0)});
  Load();
  for (int i = 0; i < 20; ++i) user->AddTrainEvent();
  for (const auto& e : Events()) EXPECT_EQ(e->eventID, 7);
}

TEST_F(TrainEventsTest, PendingEventsAreDroppedWhenTheyNoLongerFit) {
  const int64_t m = Own("M1", 28.f, {{"T1", 2}});
  // Each of these depends on a different condition of the mantis, and the gold event belongs to no
  // mantis, so every change below should drop only the event whose condition it ends.
  const int64_t learn = Pending(3, m), raise = Pending(4, m, "T1", 2), aptitude = Pending(6, m),
                gold = Pending(1, 0);
  ApiHelper::UpMyMantisZiZhi(m, 1.f);  // 29 of 30: still room
  EXPECT_TRUE(user->mTrainEventInfos.Contains(aptitude));
  ApiHelper::UpMyMantisZiZhi(m, 5.f);
  EXPECT_FALSE(user->mTrainEventInfos.Contains(aptitude));
  ApiHelper::UpLevelMyMantisTalent(m, "T1");  // level 3, the maximum
  EXPECT_FALSE(user->mTrainEventInfos.Contains(raise));
  EXPECT_TRUE(user->mTrainEventInfos.Contains(learn));
  ApiHelper::AddMantisTalent(m, "T2", 1);  // both slots filled
  EXPECT_FALSE(user->mTrainEventInfos.Contains(learn));
  // Both are created while T1 and T2 are known. Removing T2 ends the raise of T2, but T1 is still
  // there to forget; only removing T1 as well ends the forget event.
  const int64_t forget = Pending(5, m), raiseT2 = Pending(4, m, "T2", 1);
  ApiHelper::RemoveMyMantisTalent(m, "T2");  // the raised talent is gone
  EXPECT_FALSE(user->mTrainEventInfos.Contains(raiseT2));
  EXPECT_TRUE(user->mTrainEventInfos.Contains(forget));
  ApiHelper::RemoveMyMantisTalent(m, "T1");
  EXPECT_FALSE(user->mTrainEventInfos.Contains(forget));
  EXPECT_TRUE(user->mTrainEventInfos.Contains(gold));
  // Releasing a mantis takes its events with it.
  const int64_t other = Own("M1", 0.f, {});
  const int64_t onOther = Pending(6, other);
  user->RemoveMyMantis(other);
  EXPECT_FALSE(user->mTrainEventInfos.Contains(onOther));
  EXPECT_TRUE(user->mTrainEventInfos.Contains(gold));
  // With events pending the record is marked changed even when none was the mantis's; with none, not.
  user->mDataIsChanged = false;
  // No event has this uid, so nothing is removed.
  user->RemoveTrainEventByMantisUID(424242);
  EXPECT_TRUE(user->mDataIsChanged);
  EXPECT_TRUE(user->mTrainEventInfos.Contains(gold));
  user->mTrainEventInfos.clear();
  user->mDataIsChanged = false;
  user->RemoveTrainEventByMantisUID(m);
  EXPECT_FALSE(user->mDataIsChanged);
}

TEST_F(TrainEventsTest, ExecutionSpendsAPointOnlyWhenOneIsLeft) {
  const int64_t e1 = Pending(1, 0), e2 = Pending(1, 0), e3 = Pending(1, 0);
  user->mTrainEventPointCount = 1;
  std::vector<int32_t> codes;
  const auto cb = [&](int32_t code) { codes.push_back(code); };
  // An unknown uid must be refused without touching the single point, or the next call could not
  // succeed.
  ApiHelper::ExectTrainEvent(999, 1, false, cb);  // not pending
  ApiHelper::ExectTrainEvent(e1, 1, false, cb);
  EXPECT_EQ(user->mTrainEventPointCount, 0);
  ApiHelper::ExectTrainEvent(e2, 1, false, cb);  // no point left: refused, kept
  EXPECT_TRUE(user->mTrainEventInfos.Contains(e2));
  EXPECT_EQ(user->mTrainEventPointCount, 0);
  // The point is added first and the call with true then spends it, so the count is back at 0
  // afterwards.
  user->UpdateTrainPoint(1);  // the advertisement's point
  ApiHelper::ExectTrainEvent(e2, 1, true, cb);
  // Option 2 turns the event down: it works with no points left and still removes the event, so
  // the repeated call finds nothing and returns 10.
  ApiHelper::ExectTrainEvent(e3, 2, false, cb);  // refusing costs nothing
  ApiHelper::ExectTrainEvent(e3, 2, false, cb);
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 10, 0, 0, 10}));
  EXPECT_EQ(user->mTrainEventPointCount, 0);
  EXPECT_TRUE(user->mTrainEventInfos.empty());
}

TEST_F(TrainEventsTest, AdvertisementCountRewardsAtListedCounts) {
  std::vector<int32_t> codes;
  std::vector<std::string> types;
  const auto cb = [&](int32_t code, const ApiHelper::GoodsList& goods) {
    codes.push_back(code);
    if (code == 0) {
      ASSERT_EQ(goods.size(), 1u);
      types.push_back(goods[0]->ID);
    }
  };
  // The running totals are 1, 2, 3, 5 and 6, and only 2 and 5 are listed, hence the codes 10, 0,
  // 10, 0, 10. Code 10 here only means no reward at that count; the views are still added up.
  for (int32_t times : {1, 1, 1, 2, 1}) ApiHelper::AddTrainAdsTimes(times, cb);
  EXPECT_EQ(user->mTrainEventAdsTimes, 6);
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 10, 0, 10}));
  // The chapter's last unlocked quality, a Zhen kind: M2.
  EXPECT_EQ(types, (std::vector<std::string>{"M2", "M2"}));
  // The rewards are not just reported: both mantises were added to the player.
  EXPECT_EQ(user->mMyMantisInfos.size(), 2u);
}

TEST_F(TrainEventsTest, AptitudeGainStopsAtTheMaximum) {
  auto m = std::make_shared<MantisBaseInfo>();
  m->ID = "M1";
  // Only 30 - 29.7 = 0.3 of room is left, so the usual gain of 1 is cut to that.
  m->extraZiZhi = 29.7f;
  EXPECT_NEAR(GameFunction::GetTrainEventMantisAddZiZhiValue(m.get()), 0.3f, 1e-5f);
  m->extraZiZhi = 10.f;
  EXPECT_FLOAT_EQ(GameFunction::GetTrainEventMantisAddZiZhiValue(m.get()), 1.f);
  // No mantis, or a type the tables do not know, gives a gain of 0 instead of failing.
  EXPECT_EQ(GameFunction::GetTrainEventMantisAddZiZhiValue(nullptr), 0.f);
  m->ID = "Unknown";
  EXPECT_EQ(GameFunction::GetTrainEventMantisAddZiZhiValue(m.get()), 0.f);
}

}  // namespace
}  // namespace game::testing
