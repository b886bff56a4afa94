// The duel skill pick, dungeon and idle reward dialogs over their shipped templates: small
// skill, dungeon, chapter and enemy tables, a player with daily dungeon records, rewarded
// videos whose outcome a test sets, and the rising tips read back.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/DungeonDialogTypes.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/core/GameSettings.hpp"
#include "game/model/RunningManager.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticDungeonType.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "game/staticdata/StaticPublicAttribute.hpp"
#include "game/staticdata/StaticSkill.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/TipComponent.hpp"
#include "tests/game/widgets/WidgetFixture.hpp"
#include "tests/game/model/ScriptedVideos.hpp"

namespace game::testing {

// Gives each test a small, known game: a player early in the campaign, hand-made tables, and
// videos whose outcome the test chooses. A test opens a dialog with Open, presses its buttons by
// name, lets frames pass, and reads back labels, active flags and tips. The player, the running
// manager and the installed videos are shared between the test and the dialogs, so a write through
// any of them is what the dialog sees the next time it reads. Managers and settings that outlive a
// test are reset here, so no test depends on the one before it.
class CampaignDialogTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    RegisterDungeonDialogTypes();
    Shipped(std::string(UiRoot::TipLayer));
    Shipped(std::string(UiRoot::PopDialog));
    // The canvas must survive a scene change, because the boss result dialog goes back to the main
    // scene and the ladder is then looked for in the same test.
    engine::SceneManager::DontDestroyOnLoad(canvas);
    // An empty builder is enough: the main scene has to be loadable by name, but no test looks at
    // its contents.
    engine::SceneManager::RegisterScene(std::string(Constant::MainScene), [](engine::Scene&) {});
    BattleManager::ResetInstance();
    DeulManager::ResetInstance();
    // The test keeps its own pointer to the object it installs, so it can set the outcome before a
    // press and read the requested positions after it.
    videos = std::make_shared<ScriptedVideos>();
    RewardedVideoSeam::Install(videos);
    running = AddRunningManager();
    GameSettings::Instance()->AdShowType = AD_SHOW_TYPE::Simulation;
    user->mChapterID = 1001;
    user->mBoosDungeonID = 2000;
    // Daily() dereferences these records without a check, so they have to exist before a test body
    // runs.
    user->InitDayDeongue();
    user->mIsLoadFinish = true;
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = "M1";
    user->AddMyMantis(base, MantisPlace::Breed);
  }
  void TearDown() override {
    // The idle reward tests switch advertisements off on this shared instance; putting the value
    // back keeps that from reaching later tests.
    GameSettings::Instance()->AdShowType = AD_SHOW_TYPE::Real;
    BattleManager::ResetInstance();
    DeulManager::ResetInstance();
    WidgetTest::TearDown();
  }

  void SetTables() override {
    WidgetTest::SetTables();
    // The tests rely on these numbers: 10 minutes is the 600 s minimum for an idle claim, and 1
    // advertisement plus 2 diamond purchases make the 3 extra daily tries. At 20 diamonds a try, a
    // player with 50 keeps 30 after one purchase.
    Set(StaticDataInterface::Configs,
        {{{"Key", "BreedSceneGoldCount"}, {"Value", "6"}},
         {{"Key", "MinTimeReceiveOnhookReward"}, {"Value", "10"}},
         {{"Key", "DungeonExtraTimes_Ads"}, {"Value", "1"}},
         {{"Key", "DungeonExtraTimes_Diamond"}, {"Value", "2"}},
         {{"Key", "DungeonExtraTimes_Diamond_Cost"}, {"Value", "20"}}});
    // A cap of 9000 s, two and a half hours.
    Set(StaticDataInterface::PublicAttribute, {{{"ID", "20901"}, {"InitialValue", "9000"}}});
    // Four skills for three cards: a draw has to leave one out, and a redraw still has enough rows
    // for three different cards.
    Set(StaticDataInterface::Skill,
        {{{"ID", "1"}, {"Name", "飞刀"}, {"Icon", "deul_skill_1"}, {"Description", "向前方掷出飞刀"}},
         {{"ID", "2"}, {"Name", "旋风"}, {"Icon", "deul_skill_2"}, {"Description", "旋转攻击周围的敌人"}},
         {{"ID", "3"}, {"Name", "冲锋"}, {"Icon", "deul_skill_3"}, {"Description", "向前冲锋并击退敌人"}},
         {{"ID", "4"}, {"Name", "治疗"}, {"Icon", "deul_skill_4"}, {"Description", "回复自身生命"}}});
    // Type 2 holds both daily kinds with 2 entries each, type 5 the boss ladder with 3, so one
    // boss fight leaves 2.
    Set(StaticDataInterface::DungeonType, {{{"Type", "2"}, {"EntryTimes", "2"}, {"Dumgeons", "201;202"}},
                                           {{"Type", "5"}, {"EntryTimes", "3"}, {"Dumgeons", "500"}}});
    // The four stages pay 100 gold, 200 gold, 30 experience and 5 diamonds. Two stages and all
    // four therefore give the same 300 gold. An empty gate leaves the row open.
    auto boss = [](const char* id, const char* diff, const char* level, const char* gate) {
      return Cells{{"ID", id},          {"Type", "500"},        {"Unlock", gate},           {"Difficult", diff},
                   {"LevelID", level},  {"TypeName", "首领"},    {"RewardStage", "10;20;30;40"},
                   {"RewardTypes", "1;1;1;1"}, {"RewardIDs", "Gold;Gold;Exp;Diamond_God"},
                   {"RewardCounts", "100;200;30;5"}};
    };
    // Daily rows carry no rewards of their own; the tests expect those of the chapter named by
    // LevelID.
    auto day = [](const char* id, const char* type, const char* diff, const char* level, const char* gate,
                  const char* icon, const char* name) {
      return Cells{{"ID", id},         {"Type", type},       {"Unlock", gate}, {"Difficult", diff},
                   {"LevelID", level}, {"Icon", icon},        {"TypeName", name}};
    };
    // Only the last boss has a gate. Kind 201 has three open difficulties to browse, while the one
    // row of 202 is gated, which gives the list a locked item.
    Set(StaticDataInterface::Dungeon,
        {boss("2000", "1", "40001", ""), boss("2001", "2", "40002", ""), boss("2002", "3", "40003", "BossGate"),
         day("3001", "201", "1", "50001", "", "day_dungeon_1", "金币副本"),
         day("3002", "201", "2", "50002", "", "day_dungeon_1", "金币副本"),
         day("3003", "201", "3", "50003", "", "day_dungeon_1", "金币副本"),
         day("3101", "202", "1", "50101", "DayGate2", "day_dungeon_2", "经验副本")});
    // Chapter 40001 lists two enemies so that a test can tell the boss, which comes first, from
    // its helper. Chapters 50001 to 50003 pay one, two and three kinds of goods, so the number of
    // reward cells tells which difficulty is shown.
    Set(StaticDataInterface::Chapter,
        {{{"LevelId", "1001"}, {"ChapterType", "0"}},
         {{"LevelId", "40001"}, {"Mantis", "DBoss1;E1"}},
         {{"LevelId", "40002"}, {"Mantis", "DBoss2"}},
         {{"LevelId", "40003"}, {"Mantis", "DBoss1"}},
         {{"LevelId", "50001"}, {"RewardPropType", "Gold"}, {"RewardPropNum", "300"}},
         {{"LevelId", "50002"}, {"RewardPropType", "Gold;Exp"}, {"RewardPropNum", "400;20"}},
         {{"LevelId", "50003"}, {"RewardPropType", "Gold;Exp;Leaf"}, {"RewardPropNum", "500;30;40"}},
         {{"LevelId", "50101"}, {"RewardPropType", "Exp"}, {"RewardPropNum", "50"}}});
    Set(StaticDataInterface::Enemy, {{{"Id", "DBoss1"}, {"Name", "巨型蟾蜍"}, {"Spine", "1"}},
                                     {{"Id", "DBoss2"}, {"Name", "剧毒蜘蛛"}, {"Spine", "2"}},
                                     {{"Id", "E1"}, {"Name", "小兵"}, {"Spine", "3"}}});
    // The player stands at chapter 1001 and both gates ask for 9999, so they stay closed
    // throughout.
    Set(StaticDataInterface::Unlock,
        {{{"Key", "BossGate"}, {"Type", "1"}, {"Parameter", "9999"}, {"Description", "通关第10章解锁"}},
         {{"Key", "DayGate2"}, {"Type", "1"}, {"Parameter", "9999"}, {"Description", "通关第5章解锁"}}});
  }

  // Returns null if no dialog is open under D's path or if it has another type, so callers assert
  // the result before using it. Pass fewer steps when the test checks something that starts soon
  // after opening.
  template <class D>
  D* Open(std::shared_ptr<ParamMap> params = nullptr, int steps = 3) {
    const std::string path(D::Path);
    DialogManager::CreateDialog(path, params ? params : std::make_shared<ParamMap>(), nullptr);
    Step(steps);
    return dynamic_cast<D*>(DialogManager::Instance->FindDialog(path));
  }
  static bool IsOpen(std::string_view path) { return DialogManager::IsDialogExist(std::string(path)); }

  // The texts of the rising tips still shown, oldest first.
  std::vector<std::string> Tips() const {
    std::vector<std::string> out;
    // A missing tip component, a tip already gone or one without its label is skipped, so the
    // result may be shorter than the list.
    if (auto* tips = TipComponent::GetInstance())
      for (const auto& tip : tips->mTipPrefabObjects)
        if (engine::GameObject* go = tip.get())
          if (engine::Transform* t = go->transform()->Find("TextTip"))
            if (auto* label = t->GetComponent<engine::Text>()) out.push_back(label->text);
    return out;
  }
  std::string LastTip() const {
    auto tips = Tips();
    // With no tip on screen this is an empty string, so a comparison fails cleanly instead of
    // reading the back of an empty vector.
    return tips.empty() ? std::string() : tips.back();
  }
  static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : std::string(); }
  // An unset reference counts as inactive, in both overloads.
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  template <class C>
  static bool Active(const engine::Ref<C>& c) { return c && c->gameObject()->activeSelf(); }

  // The first dereference gives the map entry, the second the record. The type must have a record,
  // here 201 or 202. Writes change the player at once, but an open dialog shows them only after it
  // is told to redraw.
  DayDungeonChallengeInfo& Daily(int32_t type) { return **user->mDayGungeonInfos.Find(type); }

  std::shared_ptr<ScriptedVideos> videos;
  RunningManager* running = nullptr;
};

}  // namespace game::testing
