// The support skill screen and the arena entry drawn to PNG over a meadow-coloured backdrop:
// the scarecrow at level 5 with two of three skills unlocked and one worn, and the arena's
// mantis-type opponent with the player's chosen mantis.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.hpp"
#include "game/heroes/ArenaDialog.hpp"
#include "game/heroes/SupportSkillDialog.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticFormation.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticSupportLevel.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "tests/game/heroes/HeroFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

// Draws two screens to PNG from tables written here, which both tests share: buildings, skills and
// props serve the support skill screen, chapter and formation serve the arena entry. SetUp
// switches on real glyph widths and lays a coloured backdrop on the canvas. Each test then
// completes the player record, opens its dialog, lets time pass and shoots. Apart from the dialog
// having opened, nothing is asserted about the screen.
class SupportSkillScreenshotTest : public HeroTest {
 protected:
  void SetTables() override {
    HeroTest::SetTables();
    std::vector<Cells> rows;
    // Level 5, the one drawn, has a bonus of 0.25. Unlike a real top level, row 10 has costs too,
    // which does not matter while the scarecrow stands at 5.
    for (int lv = 0; lv <= 10; ++lv)
      rows.push_back({{"BuildTypeId", "6"}, {"Level", std::to_string(lv)}, {"Name", "稻草人"},
                      {"AttributeTypes", "40501"}, {"AttributeValues", std::to_string(0.05 * lv)},
                      {"UseGoodsType", "1;1"}, {"UseGoodsIDs", "Gold;Leaf"}, {"UseGoodsCounts", "1350;400"}});
    Set(StaticDataInterface::Build, rows);
    // At level 5 the skills of levels 1 and 3 are unlocked and those of 6 and 10 locked, so both
    // looks appear in one picture.
    Set(StaticDataInterface::SupportLevel, {{{"Level", "0"}},
                                            {{"Level", "1"}, {"UnlockSkill", "T301"}},
                                            {{"Level", "3"}, {"UnlockSkill", "T302"}},
                                            {{"Level", "6"}, {"UnlockSkill", "T303"}},
                                            {{"Level", "10"}, {"UnlockSkill", "T304"}}});
    Set(StaticDataInterface::Talent,
        {{{"ID", "T301"}, {"Name", "稻草人嘲讽"}, {"Icon", "talent_t301"}, {"Describe", "吸引敌人攻击"}},
         {{"ID", "T302"}, {"Name", "治疗之雨"}, {"Icon", "talent_t302"}, {"Describe", "回复友军生命"}},
         {{"ID", "T303"}, {"Name", "冰冻陷阱"}, {"Icon", "talent_t303"}, {"Describe", "冰冻范围内的敌人"}},
         {{"ID", "T304"}, {"Name", "战鼓"}, {"Icon", "talent_t304"}, {"Describe", "友军攻击力提升"}}});
    Set(StaticDataInterface::Props,
        {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}, {"Quality", "1"}, {"Icon", "icon_gold"},
          {"UpLevelIcon", "icon_gold_s"}},
         {{"Id", "Leaf"}, {"Name", "叶子"}, {"Type", "2"}, {"Quality", "1"}, {"Icon", "icon_leaf"},
          {"UpLevelIcon", "icon_leaf_s"}}});
    Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"BuildMods", "1;1;1;1;1;2;1"}}});
    Set(StaticDataInterface::Formation, {{{"ID", "Type"}, {"FormationMsg", "1&1&1000"}}});
    // Rows refer to each other by text: level 20003 names the formation "Type" defined just above.
    // The reward lists pair up by position, giving 500 Gold and 20 Leaf.
    Set(StaticDataInterface::Chapter,
        {{{"LevelId", "1001"}, {"Name", "第一关"}},
         {{"LevelId", "20003"}, {"ChapterType", "2"}, {"Level", "20003"}, {"Formation", "Type"}, {"Mantis", "M2"},
          {"DisplayBattlePower", "1210"}, {"RewardPropType", "Gold;Leaf"}, {"RewardPropNum", "500;20"}}});
  }
  void SetUp() override {
    HeroTest::SetUp();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // The first sibling lies under the later ones, so the dialog is drawn over the backdrop.
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
  }
};

TEST_F(SupportSkillScreenshotTest, SupportSkillScreen) {
  user->mPopulationLevel = 1;
  // The key, the type in the entry and the BuildTypeId of the rows must all be 6 for the screen to
  // find its level.
  user->mMantisBuildInfos[6] = std::make_shared<MantisBuildInfo>(MantisBuildInfo{6, 5});
  user->mWearSupportSkillIDs = {"T301"};
  // Gold covers its cost of 1350 while 100 Leaf falls short of 400, so the picture shows an
  // affordable and a missing cost side by side.
  ApiHelper::UpdateProps("Gold", 2000, ShowRewardEffectType::None);
  ApiHelper::UpdateProps("Leaf", 100, ShowRewardEffectType::None);
  ASSERT_NE(Open<SupportiveSkillDialog>(Constant::SupportiveSkillDialog), nullptr);
  RunFor(1.2f);
  ShootPng("support_skill.png");
}

TEST_F(SupportSkillScreenshotTest, ArenaEntry) {
  // Has to equal the LevelId of the arena row in the chapter table, from which the opponent M2 and
  // the rewards come.
  user->mOneByOneLevelID = 20003;
  auto mantis = Own("M1", 1530);
  // The chosen mantis is referred to by uid, so it has to be owned first; both are in place before
  // the dialog opens.
  user->mOneByOneOnWarMantisUID = mantis->uid;
  ASSERT_NE(Open<OneByOneDialog>(Constant::OneByOneDialog), nullptr);
  RunFor(0.5f);
  ShootPng("arena_entry.png");
}

}  // namespace
}  // namespace game::testing
