/*
 * Drives the ApiHelper start, end, claim and purchase calls of the campaign modes against small
 * in-memory tables, then checks replies, player state and the order of side effects. The fixture
 * gathers tips, error logs, message routes, offer pushes and callback codes into one list of
 * strings. Take() returns and empties that list, so one comparison states a whole sequence and
 * stale events don't leak into the next. The callbacks also keep the last battle set-up or goods
 * list for later assertions. Tables must be in place before the user model is built, and derived
 * fixtures alter them through the virtual hooks MoreTables and ChapterRows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "ModelFixture.hpp"
#include "engine/core/Log.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/platform/PlatformSeams.hpp"

namespace game::testing {
namespace {

// Records routes, tips and callbacks in the order they happen.
class CampaignTest : public ModelTest, public IMessageHandler {
 public:
  // Order matters here: tables, then Load(), then a fresh user model, then its starting position,
  // and listeners and log sink last. Events caused by the set-up itself, such as adding the first
  // mantis, therefore stay out of the recorded list.
  void SetUp() override {
    ModelTest::SetUp();
    InstallPlatformSeams();  // reports and videos reach the platform, as in the game
    SetStandardTables();
    // BuyingDailyTries depends on these amounts: two advertisement tries, one diamond try, and a
    // price of 50, which turns 80 diamonds into 30.
    Set(StaticDataInterface::Configs, {{{"Key", "DungeonExtraTimes_Ads"}, {"Value", "2"}},
                                       {{"Key", "DungeonExtraTimes_Diamond"}, {"Value", "1"}},
                                       {{"Key", "DungeonExtraTimes_Diamond_Cost"}, {"Value", "50"}},
                                       {{"Key", "ATKAptitudeRatio"}, {"Value", "2"}},
                                       {{"Key", "BreedSceneGoldCount"}, {"Value", "4"}}});
    Set(StaticDataInterface::Props, {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}},
                                     {{"Id", "Exp"}, {"Name", "经验"}, {"Type", "3"}},
                                     {{"Id", "Diamond_God"}, {"Name", "神钻"}, {"Type", "5"}}});
    // The virtual call is made from SetUp, not from a constructor, so it reaches the override of a
    // derived fixture.
    Set(StaticDataInterface::Chapter, ChapterRows());
    // Several rows are incomplete on purpose. Floor 502 and boss 2002 point at level 30000, which
    // ChapterRows does not define, and floor 501 leads to level 5002, whose reward is unpaired.
    // Boss 2000 has three reward stages, so a stage count of 3 is a full clear.
    Set(StaticDataInterface::Dungeon,
        {{{"ID", "500"}, {"Type", "100"}, {"Difficult", "1"}, {"LevelID", "5001"}},
         {{"ID", "501"}, {"Type", "100"}, {"Difficult", "2"}, {"LevelID", "5002"}},
         {{"ID", "502"}, {"Type", "100"}, {"Difficult", "3"}, {"LevelID", "30000"}},
         {{"ID", "2000"}, {"Type", "20"}, {"LevelID", "6001"}, {"RewardStage", "10;20;30"},
          {"RewardTypes", "1;1;1"}, {"RewardIDs", "Gold;Gold;Exp"}, {"RewardCounts", "1;2;3"}},
         {{"ID", "2001"}, {"Type", "21"}, {"LevelID", "6001"}},
         {{"ID", "2002"}, {"Type", "20"}, {"LevelID", "30000"}},
         {{"ID", "7001"}, {"Type", "10"}, {"Difficult", "1"}, {"LevelID", "7001"}},
         {{"ID", "7002"}, {"Type", "10"}, {"Difficult", "2"}, {"LevelID", "7002"}},
         {{"ID", "7003"}, {"Type", "10"}, {"Difficult", "3"}, {"LevelID", "7003"}},
         {{"ID", "7101"}, {"Type", "12"}, {"LevelID", "7001"}}});
    // Dungeon 7101 has Type 12, which no list here contains, so its row is found but its kind is
    // refused. EntryTimes supplies the three daily tries of kind 10 and the limit of three fights
    // for boss type 20, while type 21 gets 0.
    Set(StaticDataInterface::DungeonType, {{{"Type", "2"}, {"EntryTimes", "3"}, {"Dumgeons", "10;11"}},
                                           {{"Type", "5"}, {"EntryTimes", "3"}, {"Dumgeons", "20"}},
                                           {{"Type", "6"}, {"EntryTimes", "0"}, {"Dumgeons", "21"}}});
    // The ID is a step matched against the Difficult of a tower floor: difficulty 1 pays the first
    // row, while difficulty 3 pays both.
    Set(StaticDataInterface::TowerDayReward, {{{"ID", "1"}, {"GoodsTypes", "1"}, {"GoodsIds", "Gold"}, {"GoodsCounts", "10"}},
                                              {{"ID", "2"}, {"GoodsTypes", "1"}, {"GoodsIds", "Gold"}, {"GoodsCounts", "20"}}});
    // Weights 0;0;1 leave the third variant as the sole possible draw, which makes a random reward
    // testable. The second row names two reward types but a single amount.
    Set(StaticDataInterface::Intruder,
        {{{"Id", "Bug"}, {"RewardPropType", "Gold;Exp"}, {"RewardPropNum1", "1;1"}, {"RewardPropNum2", "2;2"},
          {"RewardPropNum3", "5;0"}, {"RewardPropNumWeight", "0;0;1"}},
         {{"Id", "Broken"}, {"RewardPropType", "Gold;Exp"}, {"RewardPropNum1", "5"}, {"RewardPropNumWeight", "1"}}});
    // The idle cap is worked out from these starting values; IdleRewardAndItsCap expects 7200 * 2
    // = 14400.
    Set(StaticDataInterface::PublicAttribute, {{{"ID", "209"}, {"InitialValue", "1"}},
                                               {{"ID", "20901"}, {"InitialValue", "7200"}},
                                               {{"ID", "20903"}, {"InitialValue", "1"}}});
    // A numbered tip is looked up before its number is filled in.
    Set(StaticDataInterface::TranslationText, {{{"ZH", "不存在的副本类型：{0}"}, {"TW", "不存在的副本類型：{0}"}}});
    // Runs ahead of Load(), so a derived fixture can still add or replace tables here.
    MoreTables();
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    // Each chain starts at its first id. The tests move these fields directly when they need a
    // later position, which avoids playing through earlier levels.
    user->mChapterID = 1001;
    user->mUnlcokLandID = 10001;
    user->mOneByOneLevelID = 20001;
    user->mBoosDungeonID = 2000;
    user->InitDayDeongue();
    user->InitTowerData();
    user->mIsLoadFinish = true;
    mantis = OwnMantis();
    // Only these four routes are recorded; a new expectation on another route needs it added here.
    for (auto route : {Constant::MSG_UPDATE_PROPS, Constant::MSG_NOTIFY_EXEC_TASK, Constant::MSG_NOTIFY_REFRESH_CHAPTER,
                       Constant::MSG_NOTIFY_REFRESH_GAME_ATTRIBUTES})
      MessageManager::Instance().AddListener(route, this);
    // The tip prefix is tested before the log type, so a tip is noted as a tip whatever type it
    // was logged with. Other lines that are not errors are dropped. The prefix has six characters,
    // hence substr(6).
    previousSink = engine::Log::SetSink([this](engine::LogType type, const std::string& text) {
      if (text.rfind("[tip] ", 0) == 0) Note("tip " + text.substr(6));
      // A report without the SDK: marks where an action reports to analytics.
      else if (text == "数据接口未初始化") Note("analytics");
      else if (type == engine::LogType::Error) Note("error " + text);
    });
  }
  // The sink and the listeners both hold this fixture, so they are detached before the base class
  // tears down and before the object is destroyed.
  void TearDown() override {
    engine::Log::SetSink(previousSink);
    MessageManager::Instance().RemoveListenerAll(this);
    ModelTest::TearDown();
  }
  void MessageCallbackHandler(const std::string& route, const std::any&) override { Note(route); }

  virtual void MoreTables() {}
  // PrefaceLevel ties lands and the arena to the main chain: land 10001 waits for 1001, land 10002
  // for 1003 and arena 20001 for 1002. Levels 1003 and 5002 pair two reward ids with one amount,
  // and 7003 has an id with no amount, to exercise the refusal of bad reward data. The names of
  // the first three levels appear in expected tips.
  virtual std::vector<Cells> ChapterRows() {
    return {{{"LevelId", "1001"}, {"Name", "第一关"}, {"RewardPropType", "Gold"}, {"RewardPropNum", "100"},
             {"BattleMantisNum", "3"}},
            {{"LevelId", "1002"}, {"Name", "第二关"}, {"RewardPropType", "Gold"}, {"RewardPropNum", "50"}},
            {{"LevelId", "1003"}, {"Name", "第三关"}, {"RewardPropType", "Gold;Exp"}, {"RewardPropNum", "1"}},
            {{"LevelId", "5001"}, {"ChapterType", "3"}, {"RewardPropType", "Gold;Exp"}, {"RewardPropNum", "30;4"}},
            {{"LevelId", "5002"}, {"ChapterType", "3"}, {"RewardPropType", "Gold;Exp"}, {"RewardPropNum", "30"}},
            {{"LevelId", "6001"}, {"ChapterType", "4"}},
            {{"LevelId", "7001"}, {"ChapterType", "5"}, {"RewardPropType", "Gold"}, {"RewardPropNum", "5"}},
            {{"LevelId", "7002"}, {"ChapterType", "5"}, {"RewardPropType", "Gold"}, {"RewardPropNum", "7"}},
            {{"LevelId", "7003"}, {"ChapterType", "5"}, {"RewardPropType", "Gold"}},
            {{"LevelId", "10001"}, {"ChapterType", "1"}, {"PrefaceLevel", "1001"}, {"RewardPropType", "Gold"},
             {"RewardPropNum", "10"}},
            {{"LevelId", "10002"}, {"ChapterType", "1"}, {"PrefaceLevel", "1003"}, {"RewardPropType", "Gold"},
             {"RewardPropNum", "10"}},
            {{"LevelId", "20001"}, {"ChapterType", "2"}, {"PrefaceLevel", "1002"}, {"RewardPropType", "Exp"},
             {"RewardPropNum", "3"}}};
  }

  // Returns the UID under which the model stored the mantis, which the arena start takes as its
  // fighter.
  int64_t OwnMantis() {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = "M1";
    return user->AddMyMantis(base, MantisPlace::Breed);
  }

  // Stores the set-up even when it is null, so a refused start clears the result of an earlier
  // one. The lambda captures the fixture and must not outlive it.
  ApiHelper::BattleCallback OnBattle() {
    return [this](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
      Note("cb " + std::to_string(code));
      battle = data;
    };
  }
  // Replaces the previous list on each reply; a refusal that passes an empty list leaves goods
  // empty rather than stale.
  ApiHelper::GoodsCallback OnGoods() {
    return [this](int32_t code, const ApiHelper::GoodsList& list) {
      Note("cb " + std::to_string(code));
      goods = list;
    };
  }
  ApiHelper::CodeCallback OnCode() {
    return [this](int32_t code) { Note("cb " + std::to_string(code)); };
  }
  // A fight started, so that its end has a result to claim; what the start leaves is dropped.
  void Fought(void (*start)(int32_t, ApiHelper::BattleCallback), int32_t id) {
    start(id, OnBattle());
    const auto started = Take();
    // Looks for the code anywhere in the list because starts leave different events: a boss start
    // adds a task event, a main level does not. A failed ASSERT leaves this helper alone, and the
    // calling test goes on.
    ASSERT_NE(std::find(started.begin(), started.end(), "cb 0"), started.end()) << id;
  }

  // Each event is preceded by the offers pushed since the one before, so a push shows where it happened.
  void Note(std::string event) {
    NotePushes();
    events.push_back(std::move(event));
  }
  // Compares each offer's push counter with the last value seen. An offer not seen before starts
  // from 0 in the map, so its first push is noticed. Two pushes of one offer between two events
  // show up as a single entry.
  void NotePushes() {
    if (!user) return;
    for (const auto& [id, push] : user->mGiftPushInfos) {
      if (!push || push->pushTimes == pushTimes[id]) continue;
      pushTimes[id] = push->pushTimes;
      events.push_back("push " + id);
    }
  }
  // Collects pushes once more before emptying the list; a push that follows the last event, such
  // as the one after the callback of a lost level, would otherwise be missed.
  std::vector<std::string> Take() {
    NotePushes();
    return std::exchange(events, {});
  }
  // Joins the goods in reply order, each followed by a space, for example "Goldx60 Expx8 ".
  // Expected strings need that trailing space.
  std::string Goods() const {
    std::string out;
    for (const auto& g : goods) out += g->ID + "x" + std::to_string(g->count) + " ";
    return out;
  }
  // Takes the dungeon kind, such as 10, and not a dungeon id such as 7001; at() throws for a kind
  // that was not initialised.
  const DayDungeonChallengeInfo& Daily(int32_t kind) { return *user->mDayGungeonInfos.at(kind); }

  // Points at the model owned by UserModel::Instance. It is null until SetUp has created the
  // model, which is why NotePushes checks it.
  UserModel* user = nullptr;
  int64_t mantis = 0;
  std::vector<std::string> events;
  // Last push counter noted for each offer id; Take() leaves it alone, so an old push is not
  // reported again.
  std::map<std::string, int64_t> pushTimes;
  std::shared_ptr<BattleChapterData> battle;
  ApiHelper::GoodsList goods;
  engine::Log::Sink previousSink;
};

// Routes as std::string, so that they can stand beside literals in the expected lists.
const std::string kProps(Constant::MSG_UPDATE_PROPS);
const std::string kTask(Constant::MSG_NOTIFY_EXEC_TASK);
const std::string kChapter(Constant::MSG_NOTIFY_REFRESH_CHAPTER);
const std::string kAttributes(Constant::MSG_NOTIFY_REFRESH_GAME_ATTRIBUTES);

using Strings = std::vector<std::string>;

// Every refusal must give its tip, then code 10 with a null set-up, and leave the serialized
// player untouched.
TEST_F(CampaignTest, StartActionsRefuseInOrderAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(UserModel&)> arrange;
    std::function<void(CampaignTest&)> act;
    const char* tip;
  };
  // Some cases also pin the order of the checks. In "arena mantis" the main chain is still at
  // 1001, so the preface level 1002 is unmet too, yet the missing mantis is the tip expected.
  // "floor row" makes 999 the current floor first, so that the current-floor check passes and the
  // missing row is what refuses.
  const std::vector<Case> cases = {
      {"earlier level", [](UserModel& u) { u.mChapterID = 1002; },
       [](CampaignTest& t) { ApiHelper::StartBattle(1001, t.OnBattle()); }, "请先通关前面关卡"},
      {"main chain done", [](UserModel& u) { u.mChapterID = 1004; },
       [](CampaignTest& t) { ApiHelper::StartBattle(1004, t.OnBattle()); }, "已经通关"},
      {"other land", [](UserModel&) {}, [](CampaignTest& t) { ApiHelper::StartOccupyLand(10002, t.OnBattle()); },
       "该领地不能攻占"},
      {"all lands taken", [](UserModel& u) { u.mUnlcokLandID = 10003; },
       [](CampaignTest& t) { ApiHelper::StartOccupyLand(10003, t.OnBattle()); }, "已占领所有领地"},
      {"land preface", [](UserModel& u) { u.mUnlcokLandID = 10002; },
       [](CampaignTest& t) { ApiHelper::StartOccupyLand(10002, t.OnBattle()); }, "请先通关第三关"},
      {"other arena", [](UserModel&) {},
       [](CampaignTest& t) { ApiHelper::StartOneByOne(20002, t.mantis, t.OnBattle()); }, "该擂台不能攻占"},
      {"arena mantis", [](UserModel&) {},
       [](CampaignTest& t) { ApiHelper::StartOneByOne(20001, 424242, t.OnBattle()); }, "请选择出战螳螂"},
      {"arena preface", [](UserModel&) {},
       [](CampaignTest& t) { ApiHelper::StartOneByOne(20001, t.mantis, t.OnBattle()); }, "请先通关第二关"},
      {"other floor", [](UserModel&) {}, [](CampaignTest& t) { ApiHelper::StartTower(501, t.OnBattle()); },
       "不能重复或越级挑战"},
      {"floor row", [](UserModel& u) { u.mTowerID = 999; },
       [](CampaignTest& t) { ApiHelper::StartTower(999, t.OnBattle()); }, "不存在的副本id：999"},
      {"boss row", [](UserModel&) {}, [](CampaignTest& t) { ApiHelper::StartBossDungeon(9999, t.OnBattle()); },
       "不存在的副本id：9999"},
      {"boss ahead", [](UserModel&) {}, [](CampaignTest& t) { ApiHelper::StartBossDungeon(2001, t.OnBattle()); },
       "请先挑战前面的副本"},
      {"boss times", [](UserModel& u) { u.mBoosFightTimes = 3; },
       [](CampaignTest& t) { ApiHelper::StartBossDungeon(2000, t.OnBattle()); }, "该副本今日次数已用完"},
      {"daily row", [](UserModel&) {}, [](CampaignTest& t) { ApiHelper::StartDayDungeon(9999, t.OnBattle()); },
       "不存在的每日副本id:9999"},
      {"daily kind", [](UserModel&) {}, [](CampaignTest& t) { ApiHelper::StartDayDungeon(7101, t.OnBattle()); },
       "不存在的每日副本类型:7101"},
      {"daily tries", [](UserModel& u) { u.mDayGungeonInfos.at(10)->challenTimes = 0; },
       [](CampaignTest& t) { ApiHelper::StartDayDungeon(7001, t.OnBattle()); }, "次数已耗尽"},
  };
  for (const auto& c : cases) {
    // All cases share one user, so every field that an arrange step may change is put back first.
    // A new case that touches another field needs a reset here.
    user->mChapterID = 1001;
    user->mUnlcokLandID = 10001;
    user->mTowerID = 500;
    user->mBoosFightTimes = 0;
    user->mDayGungeonInfos.at(10)->challenTimes = 3;
    c.arrange(*user);
    // Taken after the arrange step, so the comparison covers just what the call itself changed.
    const std::string before = user->Serialize();
    // Filled beforehand so that a null afterwards proves the refusal passed a null set-up, instead
    // of battle simply being empty from the start.
    battle = std::make_shared<BattleChapterData>();
    c.act(*this);
    EXPECT_EQ(Take(), (Strings{std::string("tip ") + c.tip, "cb 10"})) << c.name;
    EXPECT_FALSE(battle) << c.name;
    EXPECT_EQ(user->Serialize(), before) << c.name;
  }
}

// Besides the set-up, this fixes which starts emit a task event: the tower and the boss do so
// after the callback; the others give the callback alone.
TEST_F(CampaignTest, StartActionsBuildTheSetUpAndCountWhatTheyCount) {
  ApiHelper::StartBattle(1001, OnBattle());
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->chapterID, 1001);
  // A main level does not come from a dungeon row, and -1 stands for that.
  EXPECT_EQ(battle->dungeonID, -1);
  EXPECT_EQ(battle->mantisWarCount, 3);
  EXPECT_EQ(Take(), (Strings{"cb 0"}));

  // Land 10001 has preface level 1001, which is the current main level here, and the start is
  // accepted.
  ApiHelper::StartOccupyLand(10001, OnBattle());
  EXPECT_EQ(battle->battleType, BattleType::Occupy);
  EXPECT_EQ(Take(), (Strings{"cb 0"}));

  // Moves the main chain to the arena's preface level; at 1001 the same start is refused.
  user->mChapterID = 1002;
  ApiHelper::StartOneByOne(20001, mantis, OnBattle());
  EXPECT_EQ(battle->battleType, BattleType::OneByOne);
  ASSERT_EQ(battle->myMantisInfos.size(), 1u);
  EXPECT_EQ(user->mOneByOneOnWarMantisUID, mantis);
  EXPECT_EQ(Take(), (Strings{"cb 0"}));

  ApiHelper::StartTower(500, OnBattle());
  EXPECT_EQ(battle->chapterID, 5001);
  EXPECT_EQ(battle->dungeonID, 500);
  EXPECT_EQ(battle->battleType, BattleType::ClimbingTower);
  EXPECT_EQ(battle->mantisWarCount, 0);  // the campaign level 1002 has no cells
  EXPECT_EQ(Take(), (Strings{"cb 0", kTask}));

  ApiHelper::StartDayDungeon(7001, OnBattle());
  EXPECT_EQ(battle->dungeonID, 7001);
  EXPECT_EQ(Daily(10).challenTimes, 3);  // nothing spent at the start
  EXPECT_EQ(Take(), (Strings{"cb 0"}));

  // A boss fight counts at the start; with EntryTimes 3 the fourth start refuses, even after losses.
  for (int i = 0; i < 3; ++i) {
    ApiHelper::StartBossDungeon(2000, OnBattle());
    EXPECT_EQ(Take(), (Strings{"cb 0", kTask}));
    ApiHelper::EndBossDungeon(2000, 0, OnGoods());
    Take();
  }
  EXPECT_EQ(user->mBoosFightTimes, 3);
  // The used count comes with an entry in the day's data, stored under its own refresh key.
  EXPECT_TRUE(user->mDayDatas.Contains(std::string(Constant::KEY_BOSS_DUNGEON_TIMES_REFRESH)));
  ApiHelper::StartBossDungeon(2000, OnBattle());
  EXPECT_EQ(Take(), (Strings{"tip 该副本今日次数已用完", "cb 10"}));
  // EntryTimes 0: no daily limit.
  user->mBoosDungeonID = 2001;
  // These starts have no ends between them, so an unclaimed fight does not block the next start.
  // The count still rises, from 3 to 3 + 5 = 8.
  for (int i = 0; i < 5; ++i) ApiHelper::StartBossDungeon(2001, OnBattle());
  EXPECT_EQ(user->mBoosFightTimes, 8);
}

// Without arena levels, a level id above 20000 has no row at all.
class CampaignWithoutArenaTest : public CampaignTest {
 protected:
  // Edits the base rows instead of repeating them, so changes to the shared levels carry over.
  // Every row needs a LevelId, since at() throws without one.
  std::vector<Cells> ChapterRows() override {
    auto rows = CampaignTest::ChapterRows();
    std::erase_if(rows, [](const Cells& row) { return row.at("LevelId") == "20001"; });
    return rows;
  }
};

// Floor 502 and boss 2002 are made current, so the earlier checks pass and the absent level 30000
// is what stops the start. The boss count must stay 0 even though a boss fight is normally counted
// at the start.
TEST_F(CampaignWithoutArenaTest, AStartWhoseSetUpCannotBeBuiltRefusesAndCountsNothing) {
  user->mTowerID = 502;
  user->mBoosDungeonID = 2002;
  const std::string before = user->Serialize();
  ApiHelper::StartTower(502, OnBattle());
  EXPECT_EQ(Take(), (Strings{"error 不存在的关卡:30000", "cb 10"}));
  ApiHelper::StartBossDungeon(2002, OnBattle());
  EXPECT_EQ(Take(), (Strings{"error 不存在的关卡:30000", "cb 10"}));
  EXPECT_FALSE(battle);
  EXPECT_EQ(user->mBoosFightTimes, 0);
  EXPECT_EQ(user->Serialize(), before);
}

// Follows one player along the main chain: win, repeat, loss, bad reward data, end of chain. Each
// part depends on the mChapterID left by the one before.
TEST_F(CampaignTest, WinningAMainLevelGrantsTimesTheMultipleAndMarksItsLand) {
  Fought(ApiHelper::StartBattle, 1001);
  ApiHelper::EndBattle(true, 2, OnGoods());
  // The report, the task events, then the grant, the callback and the chapter refresh.
  EXPECT_EQ(Take(), (Strings{"analytics", kTask, kTask, kProps, "cb 0", kChapter}));
  // Level 1001 pays 100 Gold, and the multiple of 2 makes it 200.
  EXPECT_EQ(Goods(), "Goldx200 ");
  EXPECT_EQ(user->GetPropCount("Gold"), 200);
  EXPECT_EQ(user->mChapterID, 1002);
  // The dot belongs to land 10001 because that land names 1001 as its preface level.
  EXPECT_EQ(user->mRedLandIDs, (std::vector<int32_t>{10001}));

  // Won again after a reset: no second dot. A level that unlocks no land adds none.
  user->mChapterID = 1001;
  Fought(ApiHelper::StartBattle, 1001);
  ApiHelper::EndBattle(true, 1, OnGoods());
  Fought(ApiHelper::StartBattle, 1002);
  ApiHelper::EndBattle(true, 1, OnGoods());
  EXPECT_EQ(user->mRedLandIDs, (std::vector<int32_t>{10001}));
  // The replay of 1001 moved the chain to 1002, and the win there moved it to 1003. Level 1002 is
  // the preface of an arena, not of a land, so it adds no dot.
  EXPECT_EQ(user->mChapterID, 1003);
  ApiHelper::RemoveOccupyLandRed();
  EXPECT_TRUE(user->mRedLandIDs.empty());
  Take();

  // A loss calls back with nothing and moves nothing.
  Fought(ApiHelper::StartBattle, 1003);
  ApiHelper::EndBattle(false, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"cb 0"}));
  EXPECT_TRUE(goods.empty());
  EXPECT_EQ(user->mChapterID, 1003);

  // Level 1003 pairs two ids with one amount.
  Fought(ApiHelper::StartBattle, 1003);
  ApiHelper::EndBattle(true, 1, OnGoods());
  // Analytics is reported before the reward data is checked, but the refusal comes before task
  // events, grant and advance, so the level stays current.
  EXPECT_EQ(Take(), (Strings{"analytics", "tip 关卡奖励数据配置错误:1003", "cb 10"}));
  EXPECT_EQ(user->mChapterID, 1003);

  // Past the last level both the start and the end refuse (no fight could start there).
  user->mChapterID = 1004;
  ApiHelper::EndBattle(true, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"cb 10"}));
  ApiHelper::StartBattle(1004, OnBattle());
  EXPECT_EQ(Take(), (Strings{"tip 已经通关", "cb 10"}));
}

// A result can be claimed once per fight. The fight and the end are separate functions so that the
// end can be repeated without a new fight.
TEST_F(CampaignTest, EachResultPaysAndAdvancesOnce) {
  struct Case {
    // The main-level fight reads mChapterID when it runs, because the first win moves the chain
    // from 1001 to 1002 and a fixed id would then be refused.
    const char* name;
    std::function<void(CampaignTest&)> fight, end;
    std::string goods;
  } cases[] = {
      {"main level", [](CampaignTest& t) { t.Fought(ApiHelper::StartBattle, t.user->mChapterID); },
       [](CampaignTest& t) { ApiHelper::EndBattle(true, 1, t.OnGoods()); }, "Goldx100 "},
      {"boss", [](CampaignTest& t) { t.Fought(ApiHelper::StartBossDungeon, 2000); },
       [](CampaignTest& t) { ApiHelper::EndBossDungeon(2000, 3, t.OnGoods()); }, "Goldx1 Goldx2 Expx3 "},
      {"daily dungeon", [](CampaignTest& t) { t.Fought(ApiHelper::StartDayDungeon, 7001); },
       [](CampaignTest& t) { ApiHelper::EndDayDungeon(7001, true, 1, t.OnGoods()); }, "Goldx5 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.fight(*this);
    c.end(*this);
    EXPECT_EQ(Goods(), c.goods);
    Take();
    const std::string after = user->Serialize();
    // The same result claimed again (a second tap, a second overlay): nothing.
    c.end(*this);
    // A repeated claim is refused silently, with code 10 and no tip.
    EXPECT_EQ(Take(), (Strings{"cb 10"}));
    EXPECT_TRUE(goods.empty());
    EXPECT_EQ(user->Serialize(), after);
    // The next fight's result pays again.
    c.fight(*this);
    // Checked by its code and not by its goods, since the main level's second win is level 1002
    // and pays 50 instead of 100.
    c.end(*this);
    const auto again = Take();
    EXPECT_NE(std::find(again.begin(), again.end(), "cb 0"), again.end());
  }
}

// Offers pushed on the three main-level triggers; the player is past the population gate of pushes.
class CampaignPushTest : public CampaignTest {
 protected:
  // Gives each trigger its own offer: LevelGift for the level tied to unlock key Lv1001, PassGift
  // for a win and LoseGift for a loss. The wide date range keeps all three on sale whenever the
  // tests run.
  void MoreTables() override {
    Set(StaticDataInterface::Unlock, {{{"Key", "Lv1001"}, {"Type", "1"}, {"Parameter", "1001"}}});
    const auto offer = [](const char* id, const char* pushType) -> Cells {
      return {{"ID", id},          {"GiftType", "3"},         {"CurrencyType", "1"},  {"StartTime", "2000/1/1"},
              {"EndTime", "2099/12/31"}, {"PushType", pushType}, {"PushPriority", "1"}, {"PushCD", "0"},
              {"SellTimes", "-1"}};
    };
    // The unlock key links the offer to level 1001, so winning another level does not push it.
    Cells unlock = offer("LevelGift", "201");
    unlock["UnlockKey"] = "Lv1001";
    Cells pass = offer("PassGift", "203");
    pass["PushContionue"] = "-1";
    Set(StaticDataInterface::PayShop, {unlock, pass, offer("LoseGift", "204")});
  }
  void SetUp() override {
    CampaignTest::SetUp();
    // Has to follow the base SetUp, which creates the user this field belongs to.
    user->mPopulationLevel = 3;
  }
};

// Pushes are found by polling at the next event. Those listed before the props route had therefore
// happened by the time it was sent, and the loss offer is picked up by Take() after the callback.
TEST_F(CampaignPushTest, AWinPushesBeforeTheGrantALossAfterTheCallback) {
  Fought(ApiHelper::StartBattle, 1001);
  ApiHelper::EndBattle(true, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"analytics", kTask, kTask, "push LevelGift", "push PassGift", kProps, "cb 0", kChapter}));
  // The unlock push names the level won: winning 1002 does not push the offer of 1001 again.
  Fought(ApiHelper::StartBattle, 1002);
  ApiHelper::EndBattle(true, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"analytics", kTask, kTask, "push PassGift", kProps, "cb 0", kChapter}));
  Fought(ApiHelper::StartBattle, 1003);
  ApiHelper::EndBattle(false, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"cb 0", "push LoseGift"}));
}

// These ends are guarded by the current id of the chain. A win moves the id on by one, so a second
// claim for land 10001 is refused with a tip.
TEST_F(CampaignTest, LandAndArenaWinsAdvanceTheirChains) {
  ApiHelper::EndOccupyLand(10001, false, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"cb 0"}));
  EXPECT_EQ(user->mUnlcokLandID, 10001);

  ApiHelper::EndOccupyLand(10001, true, 3, OnGoods());
  // The reward is granted before the callback; the task event and the attribute refresh follow it.
  EXPECT_EQ(Take(), (Strings{kProps, "cb 0", kTask, kAttributes}));
  // Level 10001 pays 10 Gold, times the multiple of 3.
  EXPECT_EQ(Goods(), "Goldx30 ");
  EXPECT_EQ(user->mUnlcokLandID, 10002);
  ApiHelper::EndOccupyLand(10001, true, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"tip 该领地不能攻占", "cb 10"}));
  // The end names the current level in its tip.
  ApiHelper::EndOccupyLand(10002, true, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"tip 请先通关第一关", "cb 10"}));

  // The arena waits for its main level (1002), then pays without the attribute refresh.
  ApiHelper::EndOneByOne(20001, true, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"tip 请先通关第二关", "cb 10"}));
  user->mChapterID = 1002;
  ApiHelper::EndOneByOne(20001, true, 2, OnGoods());
  EXPECT_EQ(Take(), (Strings{kProps, "cb 0", kTask}));
  // The arena pays 3 Exp, times 2. The chain then moves to 20002 although no such row exists.
  EXPECT_EQ(Goods(), "Expx6 ");
  EXPECT_EQ(user->mOneByOneLevelID, 20002);
}

TEST_F(CampaignTest, TowerPaysAWinAndRefusesAnUnpairedReward) {
  ApiHelper::EndTower(500, false, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"cb 0"}));
  EXPECT_EQ(user->mTowerID, 500);
  ApiHelper::EndTower(500, true, 2, OnGoods());
  // One props route for each of the two goods granted: 30 * 2 Gold and 4 * 2 Exp.
  EXPECT_EQ(Take(), (Strings{kProps, kProps, "cb 0"}));
  EXPECT_EQ(Goods(), "Goldx60 Expx8 ");
  EXPECT_EQ(user->mTowerID, 501);
  // Floor 501's level pairs two ids with one amount: nothing is paid and the floor stays.
  ApiHelper::EndTower(501, true, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"tip 关卡奖励数据配置错误:5002", "cb 10"}));
  EXPECT_EQ(user->mTowerID, 501);
  // Still the 60 from floor 500, so not even the Gold that does have an amount was paid.
  EXPECT_EQ(user->GetPropCount("Gold"), 60);
  ApiHelper::EndTower(500, true, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"tip 不能重复或越级挑战", "cb 10"}));
}

TEST_F(CampaignTest, TowerDayRewardOncePerDayAndNotOnTheFirst) {
  // A new player starts with the day's reward marked as received, hence a refusal on the very
  // first claim.
  ApiHelper::ReceiveTowerYesterDayReward(1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"tip 不能重复领取", "cb 10"}));
  user->mIsReceiveTowerDayReward = false;  // a later day
  ApiHelper::ReceiveTowerYesterDayReward(2, OnGoods());
  EXPECT_EQ(Take(), (Strings{kProps, "cb 0"}));
  EXPECT_EQ(Goods(), "Goldx20 ");  // floor 500 has Difficult 1: only the first step
  // The claim is also stored in the day's data, under its own key.
  EXPECT_TRUE(user->mDayDatas.Contains(std::string(Constant::KEY_TOWER_YESTERDAY_REWARD)));
  ApiHelper::ReceiveTowerYesterDayReward(1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"tip 不能重复领取", "cb 10"}));
}

TEST_F(CampaignTest, TowerDayRewardAfterTheTopFloorPaysEveryStepAndNothingMarksAnEmptyClaim) {
  user->mIsReceiveTowerDayReward = false;
  user->mTowerID = 503;  // the top floor 502 (Difficult 3) cleared
  ApiHelper::ReceiveTowerYesterDayReward(1, OnGoods());
  EXPECT_EQ(Take(), (Strings{kProps, kProps, "cb 0"}));
  // Floor 503 has no row, so the floor below it decides. Its difficulty 3 covers steps 1 and 2,
  // which pay 10 and 20.
  EXPECT_EQ(Goods(), "Goldx10 Goldx20 ");
  EXPECT_TRUE(user->mIsReceiveTowerDayReward);

  // A floor the tables do not know pays nothing and leaves the day to claim.
  user->mIsReceiveTowerDayReward = false;
  user->mTowerID = 9000;
  ApiHelper::ReceiveTowerYesterDayReward(1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"error 不存在的ID：9000", "tip 不存在的副本id：9000", "cb 10"}));
  // The flag is set only with a payment, so the player can still claim later that day.
  EXPECT_FALSE(user->mIsReceiveTowerDayReward);
}

// The third argument is the number of stages reached, and each one pays its own entry of the
// reward lists. The three starts use up the whole daily limit of boss 2000, so a fourth fight
// added here would be refused.
TEST_F(CampaignTest, BossStagesPayWhatWasReachedAndAdvanceOnlyAtFull) {
  Fought(ApiHelper::StartBossDungeon, 2000);
  ApiHelper::EndBossDungeon(2000, 2, OnGoods());
  EXPECT_EQ(Goods(), "Goldx1 Goldx2 ");
  EXPECT_EQ(user->mBoosDungeonID, 2000);
  Fought(ApiHelper::StartBossDungeon, 2000);
  ApiHelper::EndBossDungeon(2000, 3, OnGoods());
  EXPECT_EQ(Goods(), "Goldx1 Goldx2 Expx3 ");
  EXPECT_EQ(user->mBoosDungeonID, 2001);
  Fought(ApiHelper::StartBossDungeon, 2000);
  ApiHelper::EndBossDungeon(2000, 3, OnGoods());  // an earlier boss pays but does not advance
  EXPECT_EQ(user->mBoosDungeonID, 2001);
  Take();
  ApiHelper::EndBossDungeon(9999, 3, OnGoods());
  EXPECT_EQ(Take(), (Strings{"tip 不存在的副本id：9999", "cb 10"}));
  user->mBoosFightTimes = 2;
  ApiHelper::AddBoosDungeonFightTimes(OnCode());
  // Adding a fight lowers the count of those used, from 2 to 1.
  EXPECT_EQ(user->mBoosFightTimes, 1);
}

TEST_F(CampaignTest, DailyDungeonWinsSpendATryAndSweepsKeepTheHigherDifficulty) {
  Fought(ApiHelper::StartDayDungeon, 7002);
  ApiHelper::EndDayDungeon(7002, false, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"cb 0"}));
  // Neither the start nor a loss spends a try; the win below does.
  EXPECT_EQ(Daily(10).challenTimes, 3);
  Fought(ApiHelper::StartDayDungeon, 7002);
  ApiHelper::EndDayDungeon(7002, true, 2, OnGoods());
  EXPECT_EQ(Take(), (Strings{kProps, "cb 0"}));
  // Level 7002 pays 7 Gold, times the multiple of 2.
  EXPECT_EQ(Goods(), "Goldx14 ");
  EXPECT_EQ(Daily(10).challenTimes, 2);
  EXPECT_EQ(Daily(10).difficult, 2);
  // Sweeping the lower difficulty pays it and keeps difficulty 2.
  ApiHelper::StartDayDungeon(7001, OnBattle());
  ApiHelper::EndDayDungeon(7001, true, 1, OnGoods());
  // The recorded difficulty is the highest one won, so a win at 1 does not lower it.
  EXPECT_EQ(Daily(10).difficult, 2);
  EXPECT_EQ(Daily(10).challenTimes, 1);
  Take();
  // An amount missing from the level's reward: refused before a try is spent.
  Fought(ApiHelper::StartDayDungeon, 7003);
  ApiHelper::EndDayDungeon(7003, true, 1, OnGoods());
  EXPECT_EQ(Take(), (Strings{"tip 关卡奖励数据配置错误:7003", "cb 10"}));
  EXPECT_EQ(Daily(10).challenTimes, 1);
  EXPECT_EQ(Daily(10).difficult, 2);
}

// The second argument chooses the payment: 1 for an advertisement, 2 for diamonds. Each has its
// own remaining count, and both add to the same tries.
TEST_F(CampaignTest, BuyingDailyTries) {
  ApiHelper::BuyDayDungeonTimes(99, 1, OnCode());
  // The expected text is the TW column of the translation row, with the kind filled in after the
  // lookup.
  EXPECT_EQ(Take(), (Strings{"tip 不存在的副本類型：99", "cb 10"}));
  ApiHelper::BuyDayDungeonTimes(10, 1, OnCode());
  EXPECT_EQ(Take(), (Strings{"cb 0"}));
  EXPECT_EQ(Daily(10).challenTimes, 4);
  EXPECT_EQ(Daily(10).addAdsTimes, 1);
  // No advertisement tries left: refused without looking at the diamond ones.
  user->mDayGungeonInfos.at(10)->addAdsTimes = 0;
  ApiHelper::BuyDayDungeonTimes(10, 1, OnCode());
  EXPECT_EQ(Take(), (Strings{"tip 次数已用尽", "cb 10"}));
  EXPECT_EQ(Daily(10).addDiamondTimes, 1);

  // Diamonds: the goods check tips a shortage; with enough the price is taken.
  ApiHelper::BuyDayDungeonTimes(10, 2, OnCode());
  EXPECT_EQ(Take(), (Strings{"tip 神钻不足", "cb 10"}));
  user->UpdateProps("Diamond_God", 80);
  ApiHelper::BuyDayDungeonTimes(10, 2, OnCode());
  EXPECT_EQ(Take(), (Strings{kProps, "cb 0"}));
  EXPECT_EQ(user->GetPropCount("Diamond_God"), 30);
  EXPECT_EQ(Daily(10).challenTimes, 5);
  EXPECT_EQ(Daily(10).addDiamondTimes, 0);
  ApiHelper::BuyDayDungeonTimes(10, 2, OnCode());
  // With 30 diamonds the price of 50 could not be met either, so this tip shows that the remaining
  // tries are checked before the goods.
  EXPECT_EQ(Take(), (Strings{"tip 次数已用尽", "cb 10"}));
  EXPECT_EQ(user->GetPropCount("Diamond_God"), 30);
}

TEST_F(CampaignTest, IdleRewardAndItsCap) {
  // ((7200 + 0) * (1 + 1) + 0) * (1 + 0) from the table's starting values.
  EXPECT_FLOAT_EQ(GameFunction::GetOnHookMaxOffLineTime(), 14400.f);
  auto* running = AddRunningManager();
  running->mFinialAttributes[AttributeType::MantisCreateGold] = 10.f;
  user->mOnHookCumulativeTime = 100;
  // The gain is measured from here, so the check does not depend on the player starting with no
  // Gold.
  const int64_t before = user->GetPropCount("Gold");
  ApiHelper::RececiveOnHookReward(2, OnGoods());
  EXPECT_EQ(Take(), (Strings{kProps, "cb 0", kTask}));
  // Six whole drops of 10 per owned mantis in 100 s, twice over.
  const int64_t gold = 10 * 6 * static_cast<int64_t>(user->mMyMantisInfos.size()) * 2;
  // Guards the comparison below: with no mantis owned the expected amount would be 0 and prove
  // little.
  ASSERT_GT(gold, 0);
  EXPECT_EQ(Goods(), "Goldx" + std::to_string(gold) + " ");
  EXPECT_EQ(user->GetPropCount("Gold"), before + gold);
  // Claiming uses up the accumulated time, so the same 100 seconds cannot pay twice.
  EXPECT_EQ(user->mOnHookCumulativeTime, 0);
}

// This function skips an id without an amount and still returns the rest. Refusing such a row is
// left to the end calls, as EndBattle does for level 1003.
TEST_F(CampaignTest, ChapterRewardPairsIdsWithAmounts) {
  goods = GameFunction::GetEndChapterReward(1001);
  EXPECT_EQ(Goods(), "Goldx100 ");
  goods = GameFunction::GetEndChapterReward(1003);  // the unpaired id is left out
  EXPECT_EQ(Goods(), "Goldx1 ");
}

TEST_F(CampaignTest, IntruderReward) {
  ApiHelper::ReceiveIntruderReward("Bug", OnGoods());
  EXPECT_EQ(Take(), (Strings{kProps, "cb 0"}));
  EXPECT_EQ(Goods(), "Goldx5 ");  // the third variant; an amount of 0 pays nothing
  ApiHelper::ReceiveIntruderReward("Broken", OnGoods());
  // Two reward types against one amount refuse the whole claim, and the Gold that has an amount is
  // not paid.
  EXPECT_EQ(Take(), (Strings{"tip 入侵奖励数据配置不正确", "cb 10"}));
  ApiHelper::ReceiveIntruderReward("Nope", OnGoods());
  EXPECT_EQ(Take(), (Strings{"tip 不存在的入侵id:Nope", "cb 10"}));
}

}  // namespace
}  // namespace game::testing
