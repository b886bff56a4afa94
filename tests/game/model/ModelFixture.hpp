// Fixture for the player model: fixture tables (every other table header-only), a fresh save
// folder, default settings, the cloud restore marked done, no seam installed and a run-state
// component.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/save/SaveFile.hpp"
#include "game/core/GameSettings.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/staticdata/StaticCareerAttrTemplate.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticDungeonType.hpp"
#include "game/staticdata/StaticGuide.hpp"
#include "game/staticdata/StaticHeroMantisTotem.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticMantisHeroLevel.hpp"
#include "game/staticdata/StaticMantisHeroStar.hpp"
#include "game/staticdata/StaticMantisType.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/staticdata/StaticSevenDayTaskReward.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/staticdata/StaticTask.hpp"
#include "tests/engine/save/TempDir.hpp"
#include "tests/game/staticdata/TableFixture.hpp"

namespace game::testing {

// Derived fixtures call this SetUp first, fill the tables with Set or SetStandardTables, and then
// call Load themselves. Only after that do they touch the UserModel singleton, so the model meets
// finished tables.
class ModelTest : public StaticDataTest {
 protected:
  void SetUp() override {
    StaticDataTest::SetUp();
    // The path is set before anything opens the default save, so save.json lands in this test's
    // own folder.
    engine::Application::SetPersistentDataPath(dir.path().string());
    // A new settings object per test keeps a flag such as FIVE_START_ENABLED, set by one test,
    // from reaching the next.
    GameSettings::Replace(std::make_unique<GameSettings>());
    // The reset comes before the cloud restore is marked done; Relaunch in the record tests
    // repeats these two calls in the same order.
    UserModel::ResetForTests();
    UserModel::OnCloudRestoreFinished();
    ResetModelSeams();
  }
  // Undoes SetUp roughly from the top layer down: seams and player model first, then settings and
  // tables, then the store and the path it was opened under.
  void TearDown() override {
    ResetModelSeams();
    UserModel::ResetForTests();
    GameSettings::Replace(nullptr);
    StaticDataTest::TearDown();
    // Closes the default store while the temporary folder still exists, since dir is destroyed
    // only with the fixture object, after TearDown.
    engine::SaveFile::CloseDefault();
    engine::Application::Reset();
  }

  // Not part of SetUp: a test that looks at the running manager, for instance at its queue of
  // delayed dialogs, has to ask for it.
  RunningManager* AddRunningManager() {
    auto* go = engine::GameObject::Create("RunningManager");
    return go->AddComponent<RunningManager>();
  }

  // A small but complete table set: two start types, a talent, qualities, tasks, a tutorial.
  void SetStandardTables() {
    // Only fills tables and does not call Load, so a derived fixture can still Set a table again
    // with its own rows. Values are strings as in the real data, with lists separated by
    // semicolons. Tests read some of them back: MaxHunger 80 is the hunger of a reward mantis.
    Set(StaticDataInterface::Configs,
        {{{"Key", "StartGold"}, {"Value", "500"}},
         {{"Key", "StartExp"}, {"Value", "20"}},
         {{"Key", "StartLeaf"}, {"Value", "30"}},
         {{"Key", "StartStatueIDs"}, {"Value", "Statue1;Statue2"}},
         {{"Key", "StartGameLevelID"}, {"Value", "1001"}},
         {{"Key", "StartMantis1"}, {"Value", "M1"}},
         {{"Key", "StartMantis2"}, {"Value", "M2"}},
         {{"Key", "MaxHunger"}, {"Value", "80"}},
         {{"Key", "EventPointMax"}, {"Value", "5"}},
         {{"Key", "EventPointCD"}, {"Value", "600"}},
         {{"Key", "EventTriggerCD"}, {"Value", "300"}},
         {{"Key", "ButterflyOutputTime"}, {"Value", "120"}},
         {{"Key", "CardDrawMaxCount"}, {"Value", "3"}},
         {{"Key", "CardDrawCDTime"}, {"Value", "3600"}},
         {{"Key", "DungeonExtraTimes_Ads"}, {"Value", "2"}},
         {{"Key", "DungeonExtraTimes_Diamond"}, {"Value", "1"}},
         {{"Key", "ATKAptitudeRatio"}, {"Value", "2"}},
         {{"Key", "QualityAddition"}, {"Value", "1.1"}},
         {{"Key", "MantisUnitsAddition"}, {"Value", "1;2"}},
         {{"Key", "GrowsPowerBonus"}, {"Value", "0.1;0.2"}},
         {{"Key", "TalentPowerBonus"}, {"Value", "0.05;0.1"}},
         {{"Key", "ADHeroLookPower"}, {"Value", "1.5"}}});
    // M1 fills the talent, accessory and attribute columns, while M2 leaves them out and so covers
    // rows with absent columns. Keep paired lists the same length: SpecimenAttrType has four
    // entries, with 101 at the first and third place, and SpecimenAttrValue has four as well.
    Set(StaticDataInterface::MantisType,
        {{{"Id", "M1"}, {"Name", "Green"}, {"CareerTendency", "1"}, {"HP", "60"}, {"ATK", "20"}, {"Quality", "107"},
          {"SpecialUnits", "0"}, {"UniqueTalent", "T1"}, {"UniqueTalentLevel", "2"}, {"AccessoryHead", "H1"},
          {"AccessoryBody", "B1"}, {"AccessoryClaw", "C1"}, {"SpecimenAttrType", "101;201;101;201"},
          {"SpecimenAttrValue", "0.1;0.2;0.3;0.4"}, {"SampleAddAttributyeType", "20101;20103"},
          {"SampleAddAttributyeValue", "100;0.5"}},
         {{"Id", "M2"}, {"Name", "Brown"}, {"CareerTendency", "2"}, {"HP", "50"}, {"ATK", "25"}, {"Quality", "105"},
          {"SpecialUnits", "1"}}});
    // T1 is M1's unique talent. An added mantis keeps only talents that have a row here, so a test
    // needing another talent must add it.
    Set(StaticDataInterface::Talent, {{{"ID", "T1"}}, {{"ID", "T2"}}});
    // Has a row for the quality of both mantis types above, 107 and 105. The hero H1 further down
    // has quality 103, which gets no row.
    Set(StaticDataInterface::Quality,
        {{{"Quality", "107"}, {"LastAptitudeMax", "40"}, {"LastAptitudeMin", "5"}, {"QualityAptitude", "10"},
          {"QualityAppraise", "0.3;0.6;1"}},
         {{"Quality", "105"}, {"LastAptitudeMax", "60"}, {"LastAptitudeMin", "0"}, {"QualityAptitude", "20"},
          {"QualityAppraise", "0.5;1"}}});
    Set(StaticDataInterface::CareerAttrTemplate,
        {{{"Career", "1"}, {"BAT", "1.5"}, {"MSPD", "3"}, {"FOF", "4"}},
         {{"Career", "2"}, {"BAT", "2"}, {"MSPD", "2"}, {"FOF", "1"}}});
    // Pop1 is also named by the PopulationLevel row below, so its ID has to change in both places.
    Set(StaticDataInterface::Task,
        {{{"ID", "Ach1"}, {"TaskKind", "3"}},
         {{"ID", "Ach2"}, {"TaskKind", "3"}},
         {{"ID", "Challenge_1_101"}, {"TaskKind", "9"}},
         {{"ID", "Challenge_1_201"}, {"TaskKind", "9"}},
         {{"ID", "Challenge_2_101"}, {"TaskKind", "9"}},
         {{"ID", "Pop1"}, {"TaskKind", "1"}}});
    Set(StaticDataInterface::SevenDayTaskReward, {{{"Id", "R1"}, {"Round", "1"}}, {{"Id", "R2"}, {"Round", "2"}}});
    // Pop1 has a Task row and Unknown has none, so the list holds one id that resolves and one
    // that does not.
    Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"Tasks", "Pop1;Unknown"}}});
    Set(StaticDataInterface::Guide, {{{"GuideID", "g1"}, {"ID", "1"}, {"Index", "1"}},
                                     {{"GuideID", "g2"}, {"ID", "2"}, {"Index", "1"},
                                      {"SkipGuideGroupID", "2"}, {"SkipStageID", "1005"}}});
    // Both rows share Id 1 and differ in Level, so Id alone does not identify a row here.
    Set(StaticDataInterface::StrengthenLevel,
        {{{"Id", "1"}, {"Level", "1"}, {"ATRType", "40701"}, {"ATRValue", "0.5"}},
         {{"Id", "1"}, {"Level", "2"}, {"ATRType", "40701"}, {"ATRValue", "1"}}});
    Set(StaticDataInterface::Build, {{{"BuildTypeId", "1"}, {"Level", "0"}}, {{"BuildTypeId", "2"}, {"Level", "0"}}});
    // The listed dungeons 10 and 11 have no rows in the Dungeon table, whose one entry is 500 of
    // type 100.
    Set(StaticDataInterface::DungeonType, {{{"Type", "2"}, {"EntryTimes", "3"}, {"Dumgeons", "10;11"}}});
    Set(StaticDataInterface::Dungeon, {{{"ID", "500"}, {"Type", "100"}}});
    Set(StaticDataInterface::HeroMantisTotem, {{{"BuildTypeId", "7"}, {"Level", "0"}}});
    Set(StaticDataInterface::MantisHeroStar, {{{"Star", "1"}, {"AttributeBonus", "1"}},
                                              {{"Star", "2"}, {"AttributeBonus", "1.5"}}});
    Set(StaticDataInterface::MantisHeroLevel, {{{"Level", "1"}, {"AttributeBonus", "2"}}});
    // This H1 is a hero's Id; the H1 in M1's AccessoryHead column is a different kind of id that
    // happens to be spelled the same.
    Set(StaticDataInterface::MantisHero, {{{"Id", "H1"}, {"Name", "Hero"}, {"CareerTendency", "1"}, {"HP", "100"},
                                           {"ATK", "10"}, {"Quality", "103"}}});
    Set(StaticDataInterface::PayShop, {{{"ID", "VipGroup1"}}, {{"ID", "AdsVip2"}}});
  }

  // GoogleTest builds a new fixture object per test, so no test sees another's save files. Derived
  // fixtures build their paths from it.
  engine::testing::TempDir dir;
};

}  // namespace game::testing
