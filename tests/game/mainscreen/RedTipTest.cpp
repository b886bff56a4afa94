// The red-dot rules on fixture tables, one table of player states per rule, and the widget's
// refresh: event-driven dots follow the four routes, per-second dots the clock.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.hpp"
#include "game/core/Constant.hpp"
#include "game/mainscreen/RedTipWidget.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDrawCard.hpp"
#include "game/staticdata/StaticHeroMantisTemple.hpp"
#include "game/staticdata/StaticHeroMantisTotem.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticSevenDayTaskReward.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "tests/game/model/ModelFixture.hpp"

namespace game::testing {
namespace {

// Every test works on the one shared user record: it writes fields straight into the model and
// then asks RedTipWidget::RuleHolds whether a dot type should show. No widget exists except in the
// last test, which builds real buttons and steps the engine. The tables below are shaped so that
// one changed number or one missing row flips an answer.
class RedTipTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    // All eight gates get the same row, so the chapter alone decides them. The tests hold them
    // open with mChapterID 1001 and shut them with 0.
    std::vector<Cells> unlock;
    for (const char* key : {"DailyTaskUnlock", "OfflineRewardsUnlock", "SignInUnlock", "HerbariumUnlock", "SanXianUnlock",
                            "OccupyUnlock", "MysteryCocoonUnlock", "HeroMantisUnlock"})
      unlock.push_back({{"Key", key}, {"Type", "1"}, {"Parameter", "0"}});
    Set(StaticDataInterface::Unlock, unlock);
    // The SanXian case lights its dot at 2 times used and expects none at 3, the value set here.
    Set(StaticDataInterface::Configs, {{{"Key", "SanXianCount"}, {"Value", "3"}}});
    // R1 is the only reward row, so 50 points is the exact boundary: 50 lights the dot, 49 does
    // not, and a reward with another id has nothing to be measured against.
    Set(StaticDataInterface::SevenDayTaskReward, {{{"Id", "R1"}, {"Round", "1"}, {"RequirePoint", "50"}}});
    // Temple level 1 caps totems at level 2 and sends two heroes to war. Level 2 is the last row,
    // so a temple standing there has nothing to rise to.
    Set(StaticDataInterface::HeroMantisTemple,
        {{{"Level", "1"}, {"BuildMaxLevels", "2"}, {"HeroMantisCount", "2"}}, {{"Level", "2"}, {"BuildMaxLevels", "4"}}});
    // Totem levels 0 to 2 each cost 100 Leaf and level 3 has no cost. A totem at level 2 could
    // therefore still grow by its own table; at temple level 1 it is the temple's cap that stops
    // it.
    Set(StaticDataInterface::HeroMantisTotem,
        {{{"BuildTypeId", "1"}, {"Level", "0"}, {"UseGoodsIDs", "Leaf"}, {"UseGoodsCounts", "100"}},
         {{"BuildTypeId", "1"}, {"Level", "1"}, {"UseGoodsIDs", "Leaf"}, {"UseGoodsCounts", "100"}},
         {{"BuildTypeId", "1"}, {"Level", "2"}, {"UseGoodsIDs", "Leaf"}, {"UseGoodsCounts", "100"}},
         {{"BuildTypeId", "1"}, {"Level", "3"}}});
    Set(StaticDataInterface::Props, {{{"Id", "Leaf"}, {"Type", "2"}}, {{"Id", "Diamond"}, {"Type", "7"}},
                                     {{"Id", "7DayPoint"}, {"Type", "0"}}});
    // Load comes after the last Set. The hero test follows the same order when it adds its
    // DrawCard row, and a new table set in a test needs the same second Load.
    Load();
    user = UserModel::Instance();
    // Chapter 1001 is the open state that the resets and loops below return to.
    user->mChapterID = 1001;
  }
  // The fixed 100.f goes with the HangUp row further down, which expects a dot at a cumulative
  // time of 100 and none at 99.
  bool Holds(RedType type) { return RedTipWidget::RuleHolds(type, 100.f); }
  // The entry goes in under key 1, matching BuildTypeId 1 in the table. A second call replaces the
  // first totem, so a state built with this helper has one totem and "every totem" in the case
  // names means that one.
  void Totem(int level) {
    auto t = std::make_shared<HeroMantisTotemInfo>();
    t->totemId = 1;
    t->totemLevel = level;
    user->mHeroMantisTotemInfos[1] = t;
  }
  // Each call returns a fresh record with only the status set, so cases never share a task object.
  std::shared_ptr<TaskInfo> Task(TaskStatus s) {
    auto t = std::make_shared<TaskInfo>();
    t->taskStatus = s;
    return t;
  }

  UserModel* user = nullptr;
};

// One row of a rule's table: state is applied on top of a reset user, dot is the expected answer,
// and what names the row in a failure message.
struct Case {
  const char* what;
  std::function<void(UserModel&)> state;
  bool dot;
};

// This is a free function, so it cannot reach the fixture's protected Holds or user. It fetches
// the model through Instance and calls the rule itself, with the same 100.f.
void RunCases(RedTipTest& test, RedType type, const std::vector<Case>& cases,
              const std::function<void(UserModel&)>& reset) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The reset runs before each case and not after the last one, so the final case's state is
    // still in the user when this returns. A test that goes on must reset again or overwrite those
    // fields.
    reset(*UserModel::Instance());
    c.state(*UserModel::Instance());
    EXPECT_EQ(RedTipWidget::RuleHolds(type, 100.f), c.dot);
  }
  (void)test;
}

TEST_F(RedTipTest, TypesWithoutARuleNeverShow) {
  // These two fields are set to values that light MainTask and SignIn. The last expectation proves
  // the state can light a dot, so the two false answers come from the types and not from an empty
  // user.
  user->mMainTaskStatus = TaskStatus::Completed;
  user->mIsSignIn = false;
  EXPECT_FALSE(Holds(RedType::None));
  EXPECT_FALSE(Holds(RedType::Population));
  EXPECT_TRUE(Holds(RedType::MainTask));
}

TEST_F(RedTipTest, SevenTaskRule) {
  // Two things can light this dot on their own: a completed but unclaimed task, or an unclaimed
  // round reward whose points are reached. The cases vary one at a time while the reset keeps the
  // other empty.
  RunCases(*this, RedType::SevenTask,
           {{"nothing", [](UserModel&) {}, false},
            {"a completed task", [this](UserModel& u) { u.mAllChallengeTaskInfos["C1"] = Task(TaskStatus::Completed); }, true},
            {"a received task", [this](UserModel& u) { u.mAllChallengeTaskInfos["C1"] = Task(TaskStatus::Received); }, false},
            {"round reward with enough points",
             [](UserModel& u) {
               u.mChallengeTaskRoundRewards["R1"] = false;
               u.mProps["7DayPoint"] = 50;
             },
             true},
            {"round reward short of points",
             [](UserModel& u) {
               u.mChallengeTaskRoundRewards["R1"] = false;
               u.mProps["7DayPoint"] = 49;
             },
             false},
            {"round reward already received",
             [](UserModel& u) {
               u.mChallengeTaskRoundRewards["R1"] = true;
               u.mProps["7DayPoint"] = 500;
             },
             false},
            {"round reward without a row",
             [](UserModel& u) {
               // R9 has no row in the reward table, so no requirement can be met and even 500
               // points leave the dot dark.
               u.mChallengeTaskRoundRewards["R9"] = false;
               u.mProps["7DayPoint"] = 500;
             },
             false},
            {"gate closed",
             [this](UserModel& u) {
               // The same completed task lights the dot in the second case. Here only the chapter
               // differs, which pins the false answer on the gate.
               u.mAllChallengeTaskInfos["C1"] = Task(TaskStatus::Completed);
               u.mChapterID = 0;
             },
             false}},
           [](UserModel& u) {
             u.mAllChallengeTaskInfos.clear();
             u.mChallengeTaskRoundRewards.clear();
             u.mProps.Erase("7DayPoint");
             // The last case sets the chapter to 0, so the reset has to restore it along with the
             // maps.
             u.mChapterID = 1001;
           });
}

TEST_F(RedTipTest, PerSecondCountersAndFlags) {
  // Each setter writes both the lit and the unlit value of its one field, so the loop needs no
  // reset between rounds.
  struct Row {
    RedType type;
    std::function<void(UserModel&, bool)> set;  // true: the state that lights the dot
  };
  const Row rows[] = {
      {RedType::HangUp, [](UserModel& u, bool on) { u.mOnHookCumulativeTime = on ? 100 : 99; }},
      {RedType::SignIn, [](UserModel& u, bool on) { u.mIsSignIn = !on; }},
      {RedType::SanXian, [](UserModel& u, bool on) { u.mSanXianGuiDongTimes = on ? 2 : 3; }},
      {RedType::Occupy, [](UserModel& u, bool on) { u.mRedLandIDs = on ? std::vector<int32_t>{4} : std::vector<int32_t>{}; }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.type));
    for (bool on : {true, false}) {
      user->mChapterID = 1001;
      r.set(*user, on);
      EXPECT_EQ(Holds(r.type), on);
    }
    // The lit state is put back first, because the loop ended on the unlit one. Otherwise the dot
    // would be dark anyway and closing the gates would prove nothing.
    r.set(*user, true);
    user->mChapterID = 0;  // every gate closed
    EXPECT_FALSE(Holds(r.type));
  }
}

TEST_F(RedTipTest, SpecimenSlots) {
  // Builds one slot record. The cases store it at index 0, so a single slot decides the answer.
  auto slot = [](SpecimenSlotStatue s, int64_t downTime, const char* mantis) {
    auto info = std::make_shared<SpecimenSlotInfo>();
    info->statue = s;
    info->downTime = downTime;
    info->mantisID = mantis;
    return info;
  };
  // A free slot lights the dot even with nothing to make. A slot in use needs both a downTime of 0
  // and a mantis id the tables know, so M1 passes and X does not.
  RunCases(*this, RedType::Speciment,
           {{"a free slot, nothing to make", [&](UserModel& u) { u.mSpecimentSlotInfos[0] = slot(SpecimenSlotStatue::Free, 0, ""); }, true},
            {"a finished specimen", [&](UserModel& u) { u.mSpecimentSlotInfos[0] = slot(SpecimenSlotStatue::Use, 0, "M1"); }, true},
            {"still making", [&](UserModel& u) { u.mSpecimentSlotInfos[0] = slot(SpecimenSlotStatue::Use, 5, "M1"); }, false},
            {"finished, unknown type", [&](UserModel& u) { u.mSpecimentSlotInfos[0] = slot(SpecimenSlotStatue::Use, 0, "X"); }, false},
            {"locked", [&](UserModel& u) { u.mSpecimentSlotInfos[0] = slot(SpecimenSlotStatue::Lock, 0, "M1"); }, false}},
           [](UserModel& u) { u.mSpecimentSlotInfos.clear(); });
}

TEST_F(RedTipTest, TotemRuleAndTheTempleUpgrade) {
  // The dot has two sources: a totem that can be paid for below the temple's cap, or a temple that
  // can rise once no totem is below it. With Totem(0) the level is under the cap of 2 and 100 Leaf
  // pays for it. With Totem(2) the cap is reached and Leaf no longer matters. An empty totem map
  // also counts as nothing left below the cap.
  RunCases(*this, RedType::HeroMantisTetom,
           {{"affordable totem below the cap",
             [this](UserModel& u) {
               Totem(0);
               u.mProps["Leaf"] = 100;
             },
             true},
            {"totem below the cap, too dear", [this](UserModel&) { Totem(0); }, false},
            {"every totem at the cap: the temple can rise", [this](UserModel&) { Totem(2); }, true},
            {"at the cap while the temple upgrades",
             [this](UserModel& u) {
               Totem(2);
               u.mHeroMantisTempleLevelStatus = TaskStatus::Pending;
             },
             false},
            {"temple at its top level",
             [this](UserModel& u) {
               // Temple level 2 has no row above it, and its own cap is 4, so the totem at level 2
               // is below the cap again with no Leaf to pay for it. Neither source lights the dot.
               Totem(2);
               u.mHeroMantisTempleLevel = 2;
             },
             false},
            {"no totems at all", [](UserModel&) {}, true},
            {"no temple row",
             [](UserModel& u) { u.mHeroMantisTempleLevel = 7; }, false}},
           [](UserModel& u) {
             // Leaf is erased too, so a case holds materials only if it adds them itself; the "too
             // dear" case depends on that.
             u.mHeroMantisTotemInfos.clear();
             u.mProps.Erase("Leaf");
             u.mHeroMantisTempleLevel = 1;
             u.mHeroMantisTempleLevelStatus = TaskStatus::None;
           });
}

TEST_F(RedTipTest, HeroDotNeedsTheCocoonRowEvenWhenAHeroCouldGoToWar) {
  // The hero record keeps its default values; the cases vary only the uid key and the list of
  // heroes on war.
  auto hero = [](UserModel& u, int64_t uid) { u.mMyHeroMantisInfos[uid] = std::make_shared<MyHeroMantisInfo>(); };
  auto reset = [](UserModel& u) {
    u.mMyHeroMantisInfos.clear();
    u.mOnWarHeroMantis.clear();
    u.mProps.Erase("Diamond");
    u.mHeroMantisTotemInfos.clear();
  };
  // Without DrawCard row 1.
  RunCases(*this, RedType::HeroMantis, {{"a hero can go to war", [&](UserModel& u) { hero(u, 1); }, false}}, reset);
  // HeroMantisOnWar needs both an owned hero who stays home and a free place. One owned and one on
  // war leaves nobody to send; three owned with two on war fills the two places of temple level 1.
  RunCases(*this, RedType::HeroMantisOnWar,
           {{"one owned, none on war", [&](UserModel& u) { hero(u, 1); }, true},
            {"all owned on war",
             [&](UserModel& u) {
               hero(u, 1);
               u.mOnWarHeroMantis = {1};
             },
             false},
            {"temple holds two, two on war",
             [&](UserModel& u) {
               for (int64_t id : {1, 2, 3}) hero(u, id);
               u.mOnWarHeroMantis = {1, 2};
             },
             false}},
           reset);

  // The same hero state that gave false above gives true once row 1 exists, so the row is the only
  // difference between the two runs.
  Set(StaticDataInterface::DrawCard, {{{"Id", "1"}, {"MoneyProp", "Diamond"}, {"Price", "300"}}});
  Load();
  RunCases(*this, RedType::HeroMantis,
           {{"a hero can go to war", [&](UserModel& u) { hero(u, 1); }, true},
            {"one draw affordable", [](UserModel& u) { u.mProps["Diamond"] = 300; }, true},
            {"a totem to raise later, no draw affordable",
             [this](UserModel& u) {
               // Diamond is one short of the price of 300 and no hero is owned, so a totem below
               // its cap is all that remains, and that does not light this dot.
               Totem(0);
               u.mProps["Diamond"] = 299;
             },
             false}},
           reset);
  RunCases(*this, RedType::MysteriousCocoon,
           {{"affordable", [](UserModel& u) { u.mProps["Diamond"] = 300; }, true},
            {"short", [](UserModel& u) { u.mProps["Diamond"] = 299; }, false}},
           reset);
}

TEST_F(RedTipTest, EventDrivenDotsWaitForARoutePerSecondDotsFollowTheClock) {
  // Type and dot are assigned right after AddComponent and before the first Step, so the widget's
  // first check already sees them. The dot is a child of its button.
  auto make = [](RedType type) {
    auto* go = engine::GameObject::Create("Button");
    auto* w = go->AddComponent<RedTipWidget>();
    w->mRedType = type;
    w->mRedTip = engine::GameObject::Create("Dot", go->transform());
    return w;
  };
  user->mMainTaskStatus = TaskStatus::Completed;
  user->mIsSignIn = false;
  auto* task = make(RedType::MainTask);
  auto* sign = make(RedType::SignIn);
  auto* none = make(RedType::None);
  Step();
  EXPECT_TRUE(task->mRedTip->activeSelf());  // right from the first check
  EXPECT_TRUE(sign->mRedTip->activeSelf());
  EXPECT_FALSE(none->mRedTip->activeSelf());

  // Both states now turn dark together. After 61 steps only the SignIn dot has followed, which
  // separates the clock-driven kind from the event-driven one.
  user->mMainTaskStatus = TaskStatus::Received;
  user->mIsSignIn = true;
  Step(61);
  EXPECT_TRUE(task->mRedTip->activeSelf());  // no route yet: the old state stays
  EXPECT_FALSE(sign->mRedTip->activeSelf());
  // The handbook message says nothing about the main task. It still makes the MainTask widget look
  // at its rule again, and the dot goes out within the following steps.
  MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_HANDBOOK);
  Step(61);
  EXPECT_FALSE(task->mRedTip->activeSelf());
}

}  // namespace
}  // namespace game::testing
