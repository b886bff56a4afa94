// Train events (accepting, refusing, refused follow-ups, the advertisement point, the main screen's
// button) and the talent canteen (feed checks, the advertisement inheritance, the two timelines,
// the molt kept in the book's record), over the shipped templates.
#include <gtest/gtest.h>

#include "game/collection/CanteenDialogs.hpp"
#include "game/collection/TrainEventDialogs.hpp"
#include "game/core/MessageManager.hpp"
#include "game/staticdata/StaticAdsCountReward.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticMantisEvent.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "tests/game/collection/CollectionFixture.hpp"
#include "tests/game/model/TrainEventStub.hpp"

namespace game::testing {
namespace {

// Counts the messages sent on one route while it is in scope. It registers its own address, so it
// must stay where it was built.
class RouteCounter : public IMessageHandler {
 public:
  explicit RouteCounter(std::string_view route) : route_(route) { MessageManager::Instance().AddListener(route, this); }
  // The message manager outlives the test, so leaving the listener in place would let a later
  // message call a destroyed object.
  ~RouteCounter() override { MessageManager::Instance().RemoveListenerAll(this); }
  void MessageCallbackHandler(const std::string&, const std::any&) override { ++count; }
  int count = 0;

 private:
  std::string route_;
};

// The table values are small enough to reach every tested limit in a few steps, and the helpers
// put events, talents and mantises straight into the user model.
class TrainCanteenTest : public CollectionTest {
 protected:
  void SetTables() override {
    CollectionTest::SetTables();
    // TalentMaxLevel 3 is the cap for talent events, and the two parts of GrowsPowerBonus come
    // back as +20% attack and +25% life after a molt. TalentInheritProbability 0 keeps chance out
    // of plain feeds, so a talent can pass on only through the advertisement.
    Set(StaticDataInterface::Configs, {{{"Key", "TalentMaxLevel"}, {"Value", "3"}},
                                       {{"Key", "EventPointMax"}, {"Value", "3"}},
                                       {{"Key", "EventPointCD"}, {"Value", "600"}},
                                       {{"Key", "GrowsPowerBonus"}, {"Value", "0.2;0.25"}},
                                       {{"Key", "Guide_TunShi"}, {"Value", "MT10703"}},
                                       {{"Key", "TalentInheritProbability"}, {"Value", "0"}}});
    // The base aptitude 100 against a limit of 200 leaves room for 100 extra. A mantis of quality
    // 107 is full with two talents, one of quality 106 with three.
    auto quality = [](const char* q, const char* maxTalent) {
      return Cells{{"Quality", q},           {"Name", "普通"},          {"LastAptitudeMax", "200"},
                   {"QualityAptitude", "100"}, {"MaxTalentNum", maxTalent}, {"TemporaryEclosion", "10"},
                   {"EclosionValue", "100"},  {"GetEclosion", "30"}};
    };
    Set(StaticDataInterface::Quality, {quality("107", "2"), quality("106", "3")});
    auto event = [](const char* id, const char* type, const char* v1, const char* v2) {
      return Cells{{"BubbleId", id},          {"RewardType", type},        {"RewardValue1", v1},
                   {"RewardValue2", v2},      {"Describe", "一只螳螂路过"}, {"RewardDes", "奖励"},
                   {"OptionDescribe1", "接受"}, {"OptionDescribe2", "拒绝"}};
    };
    Set(StaticDataInterface::MantisEvent, {event("1", "1", "2", "0"), event("3", "3", "0", "0"),
                                           event("4", "4", "0", "0"), event("5", "5", "0", "0"),
                                           event("6", "6", "0", "0"), event("9", "9", "1", "2")});
    Set(StaticDataInterface::Chapter, {{{"LevelId", "1"}, {"ChapterType", "0"}, {"Name", "1-1"},
                                        {"UnlockQuality", "107"}, {"ADGoldReward", "6000"}, {"ADLeaf", "300"}}});
    // Fight power follows aptitude: every type has the same life and no attack.
    auto type = [](const char* id, const char* name, const char* quality) {
      return Cells{{"Id", id},           {"Name", name},           {"CareerTendency", "1"}, {"Quality", quality},
                   {"HP", "100"},        {"AccessoryHead", "H1"},  {"AccessoryClaw", "C1"}, {"AccessoryBody", "B1"}};
    };
    Set(StaticDataInterface::MantisType, {type("Mantis1", "绿螳螂", "107"), type("MT10702", "褐螳螂", "107"),
                                          type("MT10703", "花螳螂", "107"), type("MT10601", "兰花螳螂", "106")});
    // These are the advertisement targets: with 2 videos watched the next target is 3, so the
    // dialog shows 1 to go.
    Set(StaticDataInterface::AdsCountReward, {{{"Count", "3"}}, {{"Count", "10"}}});
  }

  int64_t Event(int32_t eventID, int32_t rewardType, int64_t mantisUID = 0, const std::string& talent = "",
                int level = 1) {
    // Uids are 9000 plus the number of pending events. Events put in a row get different uids, but
    // a uid can come round again once an event is consumed, so add the events of a group before
    // resolving one.
    return PutTrainEvent(*user, 9000 + static_cast<int64_t>(user->mTrainEventInfos.size()), eventID,
                         rewardType, mantisUID, talent, level);
  }
  // The mantis must already be owned, because the result of Find is dereferenced unchecked.
  // Teaching the same id again replaces its level.
  void Teach(int64_t uid, const std::string& id, int level) {
    auto t = std::make_shared<TalentInfo>();
    t->Id = id;
    t->level = level;
    (*user->mMyMantisInfos.Find(uid))->talentInfos[id] = t;
  }
  // The uid must be owned, and the reference must not be kept across a feed that removes the
  // mantis.
  MyMantisInfo& Mantis(int64_t uid) { return **user->mMyMantisInfos.Find(uid); }
  EventDialog* OpenEvent(int64_t eventUid) {
    return Open<EventDialog>(std::make_shared<ParamMap>(ParamMap{{"eventUid", eventUid}}));
  }
};

// ---- train events ----

TEST_F(TrainCanteenTest, RefusedFollowUpKeepsEventAndPointWithOrWithoutAVideo) {
  // Each case prepares an event whose reward cannot be given. Accepting it must show the tip and
  // leave the event, the point and the dialog as they were.
  struct Case {
    const char* name;
    int32_t eventID;
    std::function<int64_t()> arrange;  // the event's uid
    const char* tip;
  };
  const std::vector<Case> cases = {
      {"talent full", 3,
       [&] {
         const int64_t m = Own("Mantis1");
         // T1 and T2 fill both slots of a quality 107 mantis, so T3 finds no room.
         Teach(m, "T1", 1);
         Teach(m, "T2", 1);
         return Event(3, 3, m, "T3");
       },
       "螳螂天赋已满"},
      {"talent at max level", 4,
       [&] {
         const int64_t m = Own("Mantis1");
         // Level 3 equals TalentMaxLevel, so the talent cannot rise further.
         Teach(m, "T1", 3);
         return Event(4, 4, m, "T1", 3);
       },
       "天赋已满级"},
      {"aptitude at its cap", 6,
       [&] {
         const int64_t m = Own("Mantis1");
         // 100 base and 100 extra reach the limit of 200.
         Mantis(m).extraZiZhi = 100;
         return Event(6, 6, m);
       },
       "螳螂资质已达最大"},
      {"mantis gone", 5, [&] { return Event(5, 5, 424242); }, "不存在的螳螂"},
  };
  for (const auto& c : cases) {
    // With 1 point the event would be paid by the point, with 0 by a video. The refusal has to
    // come before either payment.
    for (const int points : {1, 0}) {
      SCOPED_TRACE(std::string(c.name) + (points ? " with a point" : " by video"));
      // Events, points and recorded videos are reset so that a round cannot pass or fail on what
      // the previous one left.
      user->mTrainEventInfos.clear();
      user->mTrainEventPointCount = points;
      videos->positions.clear();
      const int64_t uid = c.arrange();
      EventDialog* dialog = OpenEvent(uid);
      ASSERT_NE(dialog, nullptr);
      dialog->ButtonClick("agree");
      Step(2);
      EXPECT_EQ(LastTip(), c.tip);
      EXPECT_TRUE(user->mTrainEventInfos.Contains(uid));
      EXPECT_EQ(user->mTrainEventPointCount, points);
      // Even without a point no video may have been shown, since the player would have watched it
      // for nothing.
      EXPECT_TRUE(videos->positions.empty());
      EXPECT_TRUE(IsOpen(Constant::EventDialog));
      EXPECT_FALSE(IsOpen(Constant::UpMantisTalentDialog));
      EXPECT_FALSE(IsOpen(Constant::UpMantisQualificationDialog));
      EXPECT_FALSE(IsOpen(Constant::ThrowMantisTalentDialog));
      DialogManager::DestroyAllDialog();
      Step(2);
    }
  }
}

// Accepts one event without a point, which plays a video, then refuses another. Both answers
// consume the event and send the message, but only accepting pays.
TEST_F(TrainCanteenTest, GoldEventByVideoAndRefusingWithoutSecondAmount) {
  RouteCounter routes(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT);
  user->mTrainEventPointCount = 0;
  user->mTrainEventAdsTimes = 2;
  const int64_t first = Event(1, 1);
  EventDialog* dialog = OpenEvent(first);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(Active(dialog->mButtonGoldOrDiamond2));  // RewardValue2 is 0
  EXPECT_TRUE(Active(dialog->mButtonGoldOrDiamond1));
  // Two videos are already counted and the next target is 3, so one is left.
  EXPECT_EQ(TextOf(dialog->AdNum), "1");
  EXPECT_TRUE(Active(dialog->Ad));
  EXPECT_FALSE(Active(dialog->Free));
  EXPECT_EQ(TextOf(dialog->mFreeNum), "免费次数0/3");
  const int64_t gold = user->mProps["Gold"];
  dialog->ButtonClick("agree");
  Step(3);
  ASSERT_EQ(videos->positions.size(), 1u);
  EXPECT_EQ(user->mTrainEventPointCount, 0);  // one granted, one spent
  // The video counts towards the target: 2 + 1 = 3.
  EXPECT_EQ(user->mTrainEventAdsTimes, 3);
  EXPECT_FALSE(user->mTrainEventInfos.Contains(first));
  EXPECT_GT(user->mProps["Gold"], gold);
  EXPECT_EQ(routes.count, 1);

  const int64_t second = Event(1, 1);
  // The gold is read again here because the first event has already raised it.
  const int64_t before = user->mProps["Gold"];
  dialog = OpenEvent(second);
  ASSERT_NE(dialog, nullptr);
  dialog->ButtonClick("disagree");
  Step(2);
  EXPECT_FALSE(user->mTrainEventInfos.Contains(second));
  EXPECT_EQ(user->mProps["Gold"], before);
  // Refusing is reported as well, so the count goes from 1 to 2.
  EXPECT_EQ(routes.count, 2);
  EXPECT_FALSE(IsOpen(Constant::EventDialog));
}

TEST_F(TrainCanteenTest, LeafEventShowsLeavesOnItsButtons) {
  // Type 9 carries two amounts, 1 and 2, and both buttons must use the leaf icon instead of one
  // for gold or diamonds.
  EventDialog* dialog = OpenEvent(Event(9, 9));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Active(dialog->mButtonGoldOrDiamond1));
  EXPECT_EQ(SpritePath(dialog->mGoldOrDiamondImage1.get()), "Common/ImageRes/Props/icon_leaf_s.png");
  EXPECT_EQ(SpritePath(dialog->mGoldOrDiamondImage2.get()), "Common/ImageRes/Props/icon_leaf_s.png");
}

// Follows two events through their second dialog. The report is sent when that dialog closes, not
// when the event is accepted.
TEST_F(TrainCanteenTest, TalentUpShowsBothLevelsAndForgettingDialogReportsOnClose) {
  RouteCounter routes(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT);
  user->mTrainEventPointCount = 2;
  const int64_t m = Own("Mantis1");
  Teach(m, "T1", 1);
  EventDialog* dialog = OpenEvent(Event(4, 4, m, "T1", 1));
  ASSERT_NE(dialog, nullptr);
  dialog->ButtonClick("agree");
  Step(3);
  // The talent has already risen in the model while the dialog is still showing the change.
  EXPECT_EQ((*Mantis(m).talentInfos.Find("T1"))->level, 2);
  auto* up = Find<UpMantisTalentDialog>();
  ASSERT_NE(up, nullptr);
  // A raised talent uses the layout with two items, the old level 1 beside the new level 2.
  EXPECT_TRUE(Active(up->mMultTalentObj));
  EXPECT_FALSE(Active(up->mSingleTalentObj));
  EXPECT_EQ(up->mOldSkillItemUi->CurLevel(), 1);
  EXPECT_EQ(up->mNewSkillItemUi->CurLevel(), 2);
  // Nothing is reported while the result is still open; the click below closes it and brings the
  // count to 1.
  EXPECT_EQ(routes.count, 0);
  up->ButtonClick();
  Step(2);
  EXPECT_EQ(routes.count, 1);
  // One of the two points paid for the event.
  EXPECT_EQ(user->mTrainEventPointCount, 1);

  // Forgetting: closed without a choice, the event is still consumed and reported.
  const int64_t forget = Event(5, 5, m);
  dialog = OpenEvent(forget);
  ASSERT_NE(dialog, nullptr);
  dialog->ButtonClick("agree");
  Step(3);
  auto* throwDialog = Find<ThrowMantisTalentDialog>();
  ASSERT_NE(throwDialog, nullptr);
  // The mantis knows a single talent, which is preselected and fills the first item, leaving the
  // second hidden.
  EXPECT_EQ(throwDialog->mChooseTalentID, "T1");
  EXPECT_TRUE(Active(throwDialog->mSkillItemUis[0]));
  EXPECT_FALSE(Active(throwDialog->mSkillItemUis[1]));
  throwDialog->ButtonClick("Close");
  Step(2);
  EXPECT_EQ(routes.count, 2);
  EXPECT_FALSE(user->mTrainEventInfos.Contains(forget));
  // Closing costs the event but not the talent, even though T1 was preselected.
  EXPECT_TRUE(Mantis(m).talentInfos.Contains("T1"));
}

TEST_F(TrainCanteenTest, MainEventOpensTheFirstEventOnItsOwnThenWaitsForMore) {
  // Three events wait before the button exists, so it meets them all on its first look.
  for (int i = 0; i < 3; ++i) Event(1, 1);
  engine::GameObject* button = Shipped("Dialog/EventDialog/MainEvent.json");
  ASSERT_NE(button, nullptr);
  auto* main = button->GetComponent<MainEvent>();
  ASSERT_NE(main, nullptr);
  RunFor(0.7f);
  auto* dialog = Find<EventDialog>();
  ASSERT_NE(dialog, nullptr);
  // The dialog opened without a click and took the first event in the map's order.
  EXPECT_EQ(dialog->trainEventData->eventUID, user->mTrainEventInfos.begin()->first);
  EXPECT_EQ(main->mOldEventCount, 3);
  EXPECT_EQ(TextOf(main->mEventNum), "3");
  EXPECT_TRUE(Active(main->root));
  // Destroying the dialog answers nothing, so all three events stay pending and the count does not
  // rise above the remembered 3. That is why three more seconds must not open it again.
  DialogManager::DestroyAllDialog();
  RunFor(3.f);
  EXPECT_FALSE(IsOpen(Constant::EventDialog));  // no more than three pending
}

// ---- the talent canteen ----

class CanteenTest : public TrainCanteenTest {
 protected:
  // Owned mantis of a type, stronger with more extra aptitude.
  int64_t OwnWith(const std::string& id, float extra) {
    const int64_t uid = Own(id);
    Mantis(uid).extraZiZhi = extra;
    // The extra aptitude is written directly, so cached values must be dropped or the strength
    // comparisons could use the old ones.
    Mantis(uid).ClearCacheData();
    return uid;
  }
  TalentCanteenDialog* OpenCanteen(int64_t main, int64_t sub) {
    auto* d = Open<TalentCanteenDialog>();
    if (!d) return nullptr;
    // Slot 0 takes the mantis that eats and slot 1 the one that is eaten. A uid of 0 leaves the
    // slot empty.
    if (main) d->ChooseCallBack(0, main);
    if (sub) d->ChooseCallBack(1, sub);
    return d;
  }
};

TEST_F(CanteenTest, FeedChecksRefuseWithTheirTipsAndKeepBothMantises) {
  // Each case breaks one rule of feeding while keeping to the others, so the tip shows which check
  // answered.
  struct Case {
    const char* name;
    std::function<std::pair<int64_t, int64_t>()> arrange;
    const char* tip;
  };
  const std::vector<Case> cases = {
      {"two owned", [&] { return std::pair{OwnWith("Mantis1", 5), OwnWith("MT10702", 1)}; }, "持有螳螂不能少于两只"},
      {"sub strongest",
       [&] {
         // The one to be eaten has 50 extra against 5 and 1, which makes it the strongest owned.
         const int64_t main = OwnWith("Mantis1", 5);
         OwnWith("MT10703", 1);
         return std::pair{main, OwnWith("MT10702", 50)};
       },
       "不能吞噬最高战力的螳螂"},
      {"one name left",
       [&] {
         // Eating MT10702 would leave two mantises of the same type, so the number owned is
         // sufficient but the variety is not.
         const int64_t main = OwnWith("Mantis1", 50);
         OwnWith("Mantis1", 2);
         return std::pair{main, OwnWith("MT10702", 1)};
       },
       "至少保留两种不同的螳螂"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Mantises of an earlier case would change the number, the strongest and the variety, so each
    // case starts with none.
    user->mMyMantisInfos.clear();
    const auto [main, sub] = c.arrange();
    auto* d = OpenCanteen(main, sub);
    ASSERT_NE(d, nullptr);
    d->ButtonClick("StartFeeds");
    Step(2);
    EXPECT_EQ(LastTip(), c.tip);
    EXPECT_TRUE(user->mMyMantisInfos.Contains(main));
    EXPECT_TRUE(user->mMyMantisInfos.Contains(sub));
    // The controls stay visible because the feeding timeline never started.
    EXPECT_TRUE(Active(d->mAllUIObj));
    DialogManager::DestroyAllDialog();
    Step(2);
  }
}

TEST_F(CanteenTest, ChancesAndBarsWithoutAMainAndAboveFull) {
  OwnWith("MT10703", 1);
  const int64_t main = OwnWith("Mantis1", 5);
  const int64_t sub = OwnWith("MT10702", 1);
  // With only the second slot filled, the chance comes wholly from the mantis to be eaten.
  auto* d = OpenCanteen(0, sub);
  ASSERT_NE(d, nullptr);
  RunFor(0.5f);
  EXPECT_EQ(TextOf(d->mMainProTxt), "0%");
  // GetEclosion 30 against EclosionValue 100 gives 30%.
  EXPECT_EQ(TextOf(d->mFuProTxt), "30%");
  EXPECT_FLOAT_EQ(d->mYellowRectTran->sizeDelta().x, 0.f);
  // The bar shows the same share of its full width: 0.3 * 593.0531 is about 177.92.
  EXPECT_NEAR(d->mBlueRectTran->sizeDelta().x, 0.3f * 593.0531f, 0.01f);
  Mantis(main).yuhuaTotal = 190;  // main part 200%
  d->ChooseCallBack(0, main);
  RunFor(0.5f);
  EXPECT_EQ(TextOf(d->mMainProTxt), "200%");
  // The text may go above 100%, but both bars stop at the full width.
  EXPECT_FLOAT_EQ(d->mYellowRectTran->sizeDelta().x, 593.0531f);
  EXPECT_FLOAT_EQ(d->mBlueRectTran->sizeDelta().x, 593.0531f);
}

TEST_F(CanteenTest, FeedWithoutMoltReturnsToChoosingAfterTwoPointTwoSeconds) {
  OwnWith("MT10703", 1);
  const int64_t main = OwnWith("Mantis1", 5);
  const int64_t sub = OwnWith("MT10702", 1);
  RouteCounter count(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT);
  Mantis(main).yuhuaTotal = -1000;  // the molt chance is below 0
  auto* d = OpenCanteen(main, sub);
  ASSERT_NE(d, nullptr);
  d->ButtonClick("StartFeeds");
  // The model changes within the click, before the timeline plays, so closing the dialog midway
  // cannot bring the eaten mantis back.
  EXPECT_FALSE(user->mMyMantisInfos.Contains(sub));
  EXPECT_EQ(Mantis(main).moltTimes, 0);
  // The feed adds GetEclosion: -1000 + 30 = -970.
  EXPECT_EQ(Mantis(main).yuhuaTotal, -970);
  EXPECT_EQ(count.count, 1);
  EXPECT_FALSE(Active(d->mAllUIObj));
  // The two runs enclose the return at 2.2 seconds: still hidden at 2.1, visible again at 2.3.
  RunFor(2.1f);
  EXPECT_FALSE(Active(d->mAllUIObj));
  RunFor(0.2f);
  EXPECT_TRUE(Active(d->mAllUIObj));
  // The eater stays chosen for another feed, while the eaten one's slot goes back to -1, which
  // means empty.
  EXPECT_EQ(d->mChooseMantisUids[0], main);
  EXPECT_EQ(d->mChooseMantisUids[1], -1);
  EXPECT_FALSE(Active(d->mTalentCanteenMantisItems[1]->mHaveObj));  // the eaten figure is gone
  EXPECT_TRUE(Active(d->mTalentCanteenMantisItems[0]->mHaveObj));
  // This goes past the time at which a molt would show its result, so the dialog is proved absent
  // and not merely late.
  RunFor(8.f);
  EXPECT_FALSE(IsOpen(Constant::TalentDevouringDialog));
}

TEST_F(CanteenTest, MoltOpensTheResultAtItsTimeAndTheBookKeepsTheMolt) {
  OwnWith("MT10703", 1);
  const int64_t main = OwnWith("Mantis1", 5);
  const int64_t sub = OwnWith("MT10702", 1);
  RouteCounter updated(Constant::MSG_NOTIFY_UPDATE_MANTIS);
  // Forces the molt whatever the chance.
  running->GMNextMantisIsMolt = true;
  auto* d = OpenCanteen(main, sub);
  ASSERT_NE(d, nullptr);
  d->ButtonClick("StartFeeds");
  // The molt is counted at the click, both on the mantis and in the book's record for its type.
  // The timeline only shows it.
  EXPECT_EQ(Mantis(main).moltTimes, 1);
  ASSERT_TRUE(user->mSampleMantisInfos.Contains("Mantis1"));
  EXPECT_EQ((*user->mSampleMantisInfos.Find("Mantis1"))->moltTimes, 1);
  // The update message is held back until the timeline reaches it, between 3.1 and 3.2 seconds.
  RunFor(3.1f);
  EXPECT_EQ(updated.count, 0);
  RunFor(0.1f);
  EXPECT_EQ(updated.count, 1);
  RunFor(5.45f);  // 8.65 s
  EXPECT_FALSE(IsOpen(Constant::TalentDevouringDialog));
  RunFor(0.2f);  // 8.85 s
  auto* result = Find<TalentDevouringDialog>();
  ASSERT_NE(result, nullptr);
  // Both percentages come from GrowsPowerBonus, 0.2 for attack and 0.25 for life.
  EXPECT_EQ(TextOf(result->mAttackAddTxt), "攻击：+20%");
  EXPECT_EQ(TextOf(result->mHpAddTxt), "生命：+25%");
  EXPECT_FALSE(d->mIsAd);
  // After a molt, closing the result is what brings the controls back.
  result->ButtonClick("Close");
  Step(2);
  EXPECT_TRUE(Active(d->mAllUIObj));
  EXPECT_EQ(d->mChooseMantisUids[1], -1);
}

TEST_F(CanteenTest, AdvertisementFeedPassesOnTheSubsBestTalent) {
  OwnWith("MT10703", 1);
  const int64_t main = OwnWith("Mantis1", 5);
  const int64_t sub = OwnWith("MT10702", 1);
  // Keeps a molt out of the feed, so the talents can change only by inheritance.
  Mantis(main).yuhuaTotal = -1000;
  Teach(main, "A", 1);
  Teach(main, "B", 1);  // full: two talents at quality 107
  Teach(sub, "C", 3);   // a new id cannot join a full main
  Teach(sub, "B", 2);
  Teach(sub, "A", 1);
  auto* d = OpenCanteen(main, sub);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->JudgeCanAd());
  // Sets the flag and starts the feed directly, so the test does not depend on a video being
  // played.
  d->mIsAd = true;
  d->StartFeed(true);
  EXPECT_EQ(Mantis(main).talentInfos.size(), 2u);
  // C is at 3 but finds no free slot, and A at 1 is no better than the main's own 1. That leaves
  // B, which rises from 1 to 2.
  EXPECT_EQ((*Mantis(main).talentInfos.Find("B"))->level, 2);
  EXPECT_FALSE(Mantis(main).talentInfos.Contains("C"));

  // The video paid for that feed only: the next plain feed passes nothing on.
  EXPECT_FALSE(d->mIsAd);
  const int64_t sub2 = OwnWith("MT10601", 1);
  // Level 3 would clearly improve the main's A at 1, so an advertisement flag left set would show
  // up here.
  Teach(sub2, "A", 3);
  // The first feed's timeline needs 2.2 seconds before the next mantis can be chosen.
  RunFor(2.5f);
  d->ChooseCallBack(1, sub2);
  d->ButtonClick("StartFeeds");
  EXPECT_FALSE(user->mMyMantisInfos.Contains(sub2));
  EXPECT_EQ((*Mantis(main).talentInfos.Find("A"))->level, 1);
}

TEST_F(CanteenTest, AdvertisementCheckTipsWhenNothingCanBeInherited) {
  OwnWith("MT10703", 1);
  const int64_t main = OwnWith("Mantis1", 5);
  const int64_t sub = OwnWith("MT10702", 1);
  // The only shared talent is lower on the mantis to be eaten, 1 against 2, so a video would gain
  // nothing.
  Teach(main, "A", 2);
  Teach(sub, "A", 1);
  auto* d = OpenCanteen(main, sub);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->JudgeCanAd());
  EXPECT_EQ(LastTip(), "没有可继承天赋");
  // The check only answers the question; it must not start the feed.
  EXPECT_TRUE(user->mMyMantisInfos.Contains(sub));
}

}  // namespace
}  // namespace game::testing
