// A headless breeding ground: the player model on fixture tables, a recording scene host with
// three nests, and helpers that put owned mantises on the ground and run it frame by frame.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedCreatures.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/LifeExecutions.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticIntruder.hpp"
#include "game/staticdata/StaticIntruderLevel.hpp"
#include "game/staticdata/StaticMantisBreed.hpp"
#include "game/staticdata/StaticMantisEgg.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "tests/game/model/ModelFixture.hpp"

namespace game::testing {

// Takes the place of the drawn scene: what the manager asks it to show is logged or counted, and
// the tests read those records afterwards. Logs grow for the whole test and are not cleared
// between runs of the ground.
struct RecordingBreedScene : BreedScene {
  struct Bubble {
    int64_t uid;
    MantisBubbleType type;
  };
  std::vector<Bubble> bubbles;
  std::vector<std::pair<int, bool>> nestShows;
  std::vector<bool> warnings;
  int coins = 0, sounds = 0, waters = 0;
  std::string bossKey = "I1";

  // Gives slots 0 to 2. A test may lower the number before it runs the ground.
  RecordingBreedScene() { mBreedNestNum = 3; }
  // The tests drive the manager themselves.
  void Start() override {}
  void Update() override {}
  // Nests stand one unit apart on the line y = -2, so slot 2 is at (2, -2). A mother's walk
  // therefore has a known length.
  engine::Vec3 GetNestPos(int index) const override { return {static_cast<float>(index), -2, 0}; }
  void CreateGoldUnit(const engine::Vec3&, float, float, float, bool, const std::string&) override { ++coins; }
  void SetNestShowEgg(int index, bool show) override { nestShows.emplace_back(index, show); }
  void PlayWater() override { ++waters; }
  void PlayEggSound() override { ++sounds; }
  // NOT_LOVE and BREED bubbles are left out of the log, so counting either of them gives 0
  // whatever the ground did.
  void ShowBubble(BattleMantisObjectData& m, MantisBubbleType type, float) override {
    if (type != MantisBubbleType::NOT_LOVE && type != MantisBubbleType::BREED) bubbles.push_back({m.Uid(), type});
  }
  // The intruder joins at once, as if its view were already there.
  void AddBossUnit() override {
    auto boss = BreedManager::Instance()->CreateBossData(bossKey);
    // No view is attached here to set this flag, so it is set by hand.
    boss->mIsInitFinish = true;
    BreedManager::Instance()->mIntruder = boss;
  }
  void SetWarningShow(bool show) override { warnings.push_back(show); }
  // The limit belongs to the area: with sellFromX at 5, a point at x = 5 is inside and one at 4.9
  // is not. While it is unset the base class decides.
  bool IsInSellRect(const engine::Vec3& p) const override {
    return sellFromX ? p.x >= *sellFromX : BreedScene::IsInSellRect(p);
  }
  std::optional<float> sellFromX;  // when set, the toad's mouth takes everything right of it
  int CountBubbles(MantisBubbleType type) const {
    int n = 0;
    for (const auto& b : bubbles) n += b.type == type;
    return n;
  }
};

// Gives each test a fresh player model, a fresh manager and a bound scene that has already passed
// its start sequence. Tests then spawn mantises, set their timers and call Run.
class BreedGroundTest : public ModelTest {
 protected:
  // The order matters: tables are set and loaded first, then the player model is replaced, then
  // the manager is reset, given its scene and stepped. The manager works on the tables and the
  // player, so both have to be in place before its first update.
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    std::vector<Cells> types, qualities, breeds;
    for (const char* id : {"A", "B"})
      types.push_back({{"Id", id}, {"Name", id}, {"Quality", "106"}, {"ReleaseMethod", "1"}});
    Set(StaticDataInterface::MantisType, types);
    // Qualities 99 to 107 get rows with the same values, so a result does not hang on which of
    // these qualities a mantis or egg happens to have.
    for (int q = 99; q <= 107; ++q) {
      qualities.push_back({{"Quality", std::to_string(q)}, {"LastAptitudeMax", "40"}, {"LastAptitudeMin", "0"},
                           {"QualityAptitude", "10"}, {"QualityAppraise", "1"}, {"MaxTalentNum", "2"},
                           {"BreedVariationProbability", "-1"}});
      breeds.push_back({{"Generation", std::to_string(q)}, {"QualityLevel", std::to_string(q)},
                        {"FlairInterval", "0"}, {"FlairIntervalWeight", "1;0"}, {"ADAptitudeEggWeight", "0;1"},
                        {"FlairUp", "1;1;5"}, {"PromoteQualificationsMin", "1"}, {"PromoteQualificationsMax", "5"},
                        {"FlairPrice", "100"}, {"Quality", "106"}, {"QualityWeigh", "1"}, {"VarietyQuality", "1;0;0"}});
    }
    Set(StaticDataInterface::Quality, qualities);
    Set(StaticDataInterface::MantisBreed, breeds);
    Set(StaticDataInterface::Chapter,
        {{{"ChapterType", "0"}, {"LevelId", "1001"}, {"UnlockQuality", "107;106;105;104;99"},
          {"IntruderLevel", "3"}}});
    Set(StaticDataInterface::Props,
        {{{"Id", "Gold"}, {"Name", "Gold"}, {"Type", "1"}}, {{"Id", "Exp"}, {"Name", "Exp"}, {"Type", "3"}}});
    Set(StaticDataInterface::Intruder, {{{"Id", "I1"}, {"HP", "10"}, {"RewardPropType", "Gold"},
                                         {"RewardPropNum1", "70"}, {"RewardPropNumWeight", "1"}}});
    Set(StaticDataInterface::IntruderLevel, {{{"Level", "3"}, {"HPMultiple", "2"}}});
    Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"BreedSlotNumber", "10"}}});
    Set(StaticDataInterface::ManTisEgg, {{{"Egg", "106"}, {"EggTime", "100"}}});
    Set(StaticDataInterface::Unlock, UnlockRows());
    // HungerTimeDecrease is per minute: -60 takes one point a second, so 800 becomes 799 after a
    // second. HungerFoodRecover is what one meal gives back, 300 points.
    Set(StaticDataInterface::Configs,
        {{{"Key", "FirstEggTime"}, {"Value", "30"}},
         {{"Key", "MaxHunger"}, {"Value", "1000"}},
         {{"Key", "HungerTimeDecrease"}, {"Value", "-60"}},
         {{"Key", "HungerBreedDecrease"}, {"Value", "-100"}},
         {{"Key", "HungerFoodRecover"}, {"Value", "300"}},
         {{"Key", "BreedSceneGoldCount"}, {"Value", "1"}},
         {{"Key", "BreedSceneGoldRatio"}, {"Value", "1"}},
         {{"Key", "IntruderTime"}, {"Value", "100;200"}},
         {{"Key", "BasePickTime"}, {"Value", "2"}},
         {{"Key", "ButterflyOutputTime"}, {"Value", "120"}}});
    Load();
    // Replaces the player of an earlier test, so mantises, eggs and props start empty. The chapter
    // set below matches the single Chapter row.
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mIsLoadFinish = true;
    user->mChapterID = 1001;
    AddRunningManager();
    // A fixed seed makes the random picks of a test repeat from run to run. Adding a random draw
    // to the ground shifts the picks that follow it.
    engine::Random::InitState(7);
    // Drops objects and timers left by an earlier test. The pointer must be fetched again after
    // each reset, since the old one no longer refers to the current manager.
    BreedManager::ResetInstance();
    manager = BreedManager::Instance();
    scene = engine::GameObject::Create("BreedScene")->AddComponent<RecordingBreedScene>();
    manager->BindScene(scene);
    // The start sequence: three steps of 0.1 s.
    for (int i = 0; i < 3; ++i) manager->BattleUpdate(0.1f);
  }
  // The manager goes first, while the player model and the scene it refers to still exist.
  void TearDown() override {
    BreedManager::ResetInstance();
    ModelTest::TearDown();
  }
  // Feeding opens at population level 2, buildings and the toad never.
  virtual std::vector<Cells> UnlockRows() const { return {{{"Key", "FeedUnlock"}, {"Type", "2"}, {"Parameter", "2"}}}; }

  // Adds the mantis to the player first and builds the ground object from the player's own entry,
  // so hunger changed on the ground shows up in the model. The starting hunger of 800 is above the
  // 500 at which a mantis looks for food. The position is set after the initialisation, so the
  // initialisation cannot replace it.
  std::shared_ptr<BattleMantisObjectData> Spawn(const std::string& type = "A", engine::Vec3 pos = {0, 0, 0}) {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = type;
    base->hunger = 800;
    const int64_t uid = user->AddMyMantis(base, MantisPlace::Breed);
    auto m = manager->CreateMantisData(user->mMyMantisInfos.at(uid));
    m->InitUnitByMantisInfo();
    m->mPos = pos;
    m->mIsInitFinish = true;  // the view is attached
    return m;
  }
  // Runs the ground for seconds in frames of dt; each is called after every frame with the time.
  void Run(float seconds, const std::function<void(float)>& each = {}, float dt = 0.1f) {
    // Adding 0.5 rounds the frame count, so a quotient just under a whole number does not lose a
    // frame: 2.5 s at 0.1 s gives 25 frames.
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) {
      manager->BattleUpdate(dt);
      now += dt;
      if (each) each(now);
    }
  }
  // An absent prop counts as 0, and looking it up with Find adds no entry to the player's props.
  int64_t Props(const std::string& id) const {
    const int64_t* n = user->mProps.Find(id);
    return n ? *n : 0;
  }
  // Works through the population level, which the FeedUnlock row compares with 2, so it also
  // changes whatever else reads that level.
  void FeedUnlocked(bool on) { user->mPopulationLevel = on ? 2 : 1; }

  UserModel* user = nullptr;
  BreedManager* manager = nullptr;
  RecordingBreedScene* scene = nullptr;
  // Carries on across calls to Run, so times given to a callback count from the test's first Run
  // and not from the current one. Direct calls to BattleUpdate do not advance it.
  float now = 0;
};

}  // namespace game::testing
