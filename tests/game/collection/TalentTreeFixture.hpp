// The talent tree and the hero talent refresh over their shipped templates: five talent-system
// levels in two stages (the third level gated by chapter 4), four talents unlocked by one
// collected type, one hero and a manual clock for the timed level across a restart.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Clock.hpp"
#include "game/collection/HeroTalentRefresh.hpp"
#include "game/collection/TalentTree.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/staticdata/StaticTalentLevel.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "tests/game/collection/CollectionFixture.hpp"

namespace game::testing {

class TalentTreeTest : public CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    engine::Clock::SetSource(clock);
    user->mChapterID = 3;
    user->mLastReflashTime = engine::Clock::UtcNowUnixMs();
    Collect("Mantis1");
  }
  void TearDown() override {
    CollectionTest::TearDown();
    engine::Clock::SetSource(nullptr);
  }

  void SetTables() override {
    CollectionTest::SetTables();
    Set(StaticDataInterface::Configs, {{{"Key", "GodTalentRefreshCost"}, {"Value", "20;40;80"}},
                                       {{"Key", "TalentMaxLevel"}, {"Value", "5"}},
                                       {{"Key", "ADRedeemMantisCount"}, {"Value", "3"}},
                                       {{"Key", "ADSpecimenCount"}, {"Value", "2"}}});
    Set(StaticDataInterface::MantisType,
        {{{"Id", "Mantis1"}, {"Name", "绿螳螂"}, {"Quality", "107"}, {"UniqueTalent", "T1;T2;T3;T4"}}});
    Set(StaticDataInterface::Talent, {{{"ID", "T1"}, {"Name", "坚韧"}, {"Describe", "生命+{1%/2%/3%}"}},
                                      {{"ID", "T2"}, {"Name", "迅捷"}, {"Describe", "攻速+{1%/2%/3%}"}},
                                      {{"ID", "T3"}, {"Name", "锋利"}, {"Describe", "攻击+{1%/2%/3%}"}},
                                      {{"ID", "T4"}, {"Name", "暴击"}, {"Describe", "暴击+{1%/2%/3%}"}}});
    // Hero2's refresh is paid in a prop of its own.
    Set(StaticDataInterface::MantisHero, {{{"Id", "Hero1"}, {"Name", "Hero"}, {"Icon", "h101"}, {"Quality", "3"},
                                           {"SkillUpMaterial", "MantisSoul"}},
                                          {{"Id", "Hero2"}, {"Name", "Hero2"}, {"Icon", "h101"}, {"Quality", "3"},
                                           {"SkillUpMaterial", "HeroShard"}}});
    Set(StaticDataInterface::Props,
        {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}, {"Icon", "icon_gold"}, {"UpLevelIcon", "icon_gold_s"}},
         {{"Id", "Exp"}, {"Name", "经验"}, {"Type", "3"}, {"Icon", "icon_exp"}, {"UpLevelIcon", "icon_exp_s"}},
         {{"Id", "MantisSoul"}, {"Name", "螳螂之魂"}, {"Type", "2"}, {"Icon", "icon_mantissoul"}},
         {{"Id", "SkipTime"}, {"Name", "加速券"}, {"Type", "2"}, {"Icon", "icon_skiptime"}},
         {{"Id", "HeroMantisTempleEnergy"}, {"Name", "神殿注能"}, {"Type", "2"}},
         {{"Id", "HeroShard"}, {"Name", "英雄碎片"}, {"Type", "2"}}});
    auto level = [](const char* l, const char* stage, const char* props, const char* nums, const char* down,
                    const char* chapter, const char* qw, const char* nw) {
      return Cells{{"Level", l},       {"Stage", stage},         {"ConsumeProp", props},
                   {"ConsumeNum", nums}, {"DownTime", down},     {"ChapterUnlock", chapter},
                   {"TalentLevelWeight", qw}, {"TalentNumWeight", nw}};
    };
    // Talent level 3 first appears at level 1; talent level 4 never does. Counts 2 and 3 open with
    // the second stage's first row.
    Set(StaticDataInterface::TalentLevel,
        {level("0", "1", "Gold;Exp", "100;50", "0", "0", "80;20;0;0", "100;0;0"),
         level("1", "1", "Gold", "200", "300", "0", "70;25;5;0", "80;20;0"),
         level("2", "1", "Gold", "300", "300", "4", "60;30;10;0", "60;30;10"),
         level("3", "2", "Gold", "400", "0", "0", "50;30;20;0", "0;0;100"),
         level("4", "2", "Gold", "500", "0", "0", "40;30;30;0", "0;0;100")});
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
};

}  // namespace game::testing
