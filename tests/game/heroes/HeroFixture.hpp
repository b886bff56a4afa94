// The hero screens over their shipped templates: a small hero table (two qualities, one hero
// with an evolved super skill), ten stars and three levels, the draw pool with a currency, the
// feature configs, and owned heroes made through the player model.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.hpp"
#include "game/heroes/DrawCardDialog.hpp"
#include "game/heroes/HeroDialogs.hpp"
#include "game/heroes/HeroScene.hpp"
#include "game/model/Records.hpp"
#include "game/model/RunningManager.hpp"
#include "game/staticdata/StaticAttribute.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDrawCard.hpp"
#include "game/staticdata/StaticDrawCardList.hpp"
#include "game/staticdata/StaticHeroManitisFightPower.hpp"
#include "game/staticdata/StaticHeroMantisTemple.hpp"
#include "game/staticdata/StaticHeroMantisTotem.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticMantisHeroLevel.hpp"
#include "game/staticdata/StaticMantisHeroStar.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "tests/game/widgets/MantisInfoFixture.hpp"

namespace game::testing {

// Gives the hero screens a complete small world: SetTables replaces the static tables with rows
// whose numbers are easy to work out, and SetUp registers the dialog types, adds the running
// manager and prepares the player. Tests then create heroes with OwnHero, open the detail with
// OpenDetail and read the result through On, Txt and Enough. Derived fixtures add tables by
// overriding SetTables and calling this one first.
class HeroTest : public MantisInfoTest {
 protected:
  void SetTables() override {
    MantisInfoTest::SetTables();
    Set(StaticDataInterface::Props,
        {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}, {"Quality", "1"}, {"Icon", "icon_gold"}},
         {{"Id", "MantisSoul"}, {"Name", "螳螂之魂"}, {"Type", "4"}, {"Quality", "3"}, {"Icon", "icon_mantissoul"}},
         {{"Id", "Diamond_God"}, {"Name", "神钻"}, {"Type", "5"}, {"Quality", "4"}, {"Icon", "icon_diamond_god"}},
         {{"Id", "GodExp"}, {"Name", "神品经验"}, {"Type", "8"}, {"Quality", "3"}, {"Icon", "icon_godexp"}},
         {{"Id", "Leaf"}, {"Name", "叶子"}, {"Type", "2"}, {"Quality", "1"}, {"Icon", "icon_leaf"}},
         {{"Id", "SkipTime"}, {"Name", "加速沙漏"}, {"Type", "6"}, {"Quality", "3"}, {"Icon", "icon_skiptime"}},
         {{"Id", "HeroMantisTempleEnergy"}, {"Name", "神殿注能"}, {"Type", "0"}, {"Quality", "4"}},
         {{"Id", "HeroSui_H101"}, {"Name", "碎片"}, {"Type", "301"}, {"Quality", "3"}, {"Icon", "herosui_h101"}},
         {{"Id", "HeroSui_H301"}, {"Name", "碎片"}, {"Type", "301"}, {"Quality", "3"}, {"Icon", "herosui_h301"}}});
    // HeroMantisAppoint is the star from which the subsidiary slot opens, 2 here, and the lock
    // text repeats that number.
    Set(StaticDataInterface::Configs,
        {{{"Key", "HeroMantisAppoint"}, {"Value", "2"}}, {{"Key", "CardDrawMaxCount"}, {"Value", "3"}},
         {{"Key", "ADGoldInadequate"}, {"Value", "2"}}, {{"Key", "ADGoldInadequateCount"}, {"Value", "5"}},
         {{"Key", "ADHeroLookPower"}, {"Value", "1"}}, {{"Key", "MantisHeroAppointNeed"}, {"Value", "0;1;3;5;8"}},
         {{"Key", "HeroMantisTempleExpProductionPct"}, {"Value", "0.5"}},
         {{"Key", "HeroMantisTempleExpLimitPct"}, {"Value", "0.25"}}, {{"Key", "FreeSkipTime"}, {"Value", "0"}}});
    Set(StaticDataInterface::HeroMantisTemple,
        {{{"Level", "1"}, {"BuildMaxLevels", "1"}, {"HeroMantisCount", "2"}, {"Mod", "_1"}, {"DownTime", "125"}},
         {{"Level", "2"}, {"BuildMaxLevels", "2"}, {"HeroMantisCount", "3"}, {"Mod", "_2"}, {"DownTime", "3700"}}});
    Set(StaticDataInterface::HeroMantisFightPower,
        {{{"FightPowerLevel", "0"}, {"AddValue", "0.01"}}, {{"FightPowerLevel", "500"}, {"AddValue", "0.05"}},
         {{"FightPowerLevel", "1000"}, {"AddValue", "0.125"}}});
    // H201 stands last although its quality is between the other two, so a list that merely
    // follows the table can be told from a sorted one. H301 has no evolved skill, to cover the
    // hero that keeps its own at the top star.
    Set(StaticDataInterface::MantisHero,
        {Hero("H101", 1, "T1", "T4"), Hero("H301", 3, "T2", ""), Hero("H201", 2, "T3", "T5")});
    std::vector<Cells> stars;
    // Star 0 is included for heroes not owned. Each row holds the cost of the next star, so star 3
    // gives 40, and star 10 gives 0 because nothing follows. The bonus grows by a quarter per
    // star: 1 at star 0, 2 at star 4, 3.5 at star 10.
    for (int s = 0; s <= 10; ++s)
      stars.push_back({{"Star", std::to_string(s)}, {"PropValue", s == 10 ? "0" : std::to_string(10 * (s + 1))},
                       {"AttributeBonus", std::to_string(1 + 0.25 * s)}});
    Set(StaticDataInterface::MantisHeroStar, stars);
    // BasicsExp is the price of leaving the level, so the top level, 3, has 0.
    Set(StaticDataInterface::MantisHeroLevel,
        {{{"Level", "1"}, {"BasicsExp", "100"}, {"AttributeBonus", "1"}, {"ChapterUnlock", "0"}},
         {{"Level", "2"}, {"BasicsExp", "110"}, {"AttributeBonus", "1.1"}, {"ChapterUnlock", "0"}},
         {{"Level", "3"}, {"BasicsExp", "0"}, {"AttributeBonus", "1.2"}, {"ChapterUnlock", "0"}}});
    // The lists separated by semicolons run in parallel, one position per quality, and have to
    // keep the same length.
    Set(StaticDataInterface::DrawCard,
        {{{"Id", "1"}, {"HeroProbability", "0"}, {"HeroQuality", "1;2;3"}, {"HeroQualityProbability", "0.7;0.95;1"},
          {"IncrementalPrefaceNum", "0;20;40"}, {"IncrementalProbability", "0;0;0"}, {"Floors", "0;30;80"},
          {"Prop", "GodExp"}, {"PropNum", "200"}, {"PropWeight", "1"}, {"MoneyProp", "Diamond_God"}, {"Price", "20"}}});
    Set(StaticDataInterface::DrawCardList, {});
    // Three totems, levels 0 to 2; the first costs Gold first, the second Leaf, the third GodExp.
    std::vector<Cells> totems;
    // Indexed by id - 1, since totem ids start at 1.
    const char* firstCost[] = {"Gold", "Leaf", "GodExp"};
    // Values scale with the level and the first cost with the level after it: totem 1 at level 2
    // has the values 20 and 1200 and the costs 3000 Gold and 100 GodExp.
    for (int id = 1; id <= 3; ++id)
      for (int lv = 0; lv <= 2; ++lv)
        totems.push_back({{"BuildTypeId", std::to_string(id)}, {"Level", std::to_string(lv)},
                          {"Name", "图腾" + std::to_string(id)}, {"Res", "totem_" + std::to_string(id)},
                          {"AttributeTypes", "40901;41001"},
                          {"AttributeValues", std::to_string(10 * lv) + ";" + std::to_string(600 * lv)},
                          {"UseGoodsIDs", std::string(firstCost[id - 1]) + ";GodExp"},
                          {"UseGoodsCounts", std::to_string(1000 * (lv + 1)) + ";100"}});
    Set(StaticDataInterface::HeroMantisTotem, totems);
    Set(StaticDataInterface::Attribute, {{{"AttributeType", "40901"}, {"Des", "产出"}, {"IsPercentage", "0"}},
                                         {{"AttributeType", "41001"}, {"Des", "上限"}, {"IsPercentage", "0"}}});
  }
  void SetUp() override {
    // The base goes first, since the player used below comes from it.
    MantisInfoTest::SetUp();
    RegisterHeroTypes();
    running = AddRunningManager();
    user->mIsLoadFinish = true;
    // Fills the player's totem records, which a test would otherwise have to make by hand.
    user->InitHeroMantisTotemInfo();
    // Replaces the scene's cocoon animations with recorders, so a test can check their order
    // without the scene: a start leaves its argument, an end leaves -1.
    hero_scene::startChrysalisAni = [this](int q) { cocoon.push_back(q); };
    hero_scene::endChrysalisAni = [this] { cocoon.push_back(-1); };
  }
  void TearDown() override {
    // Both hooks outlive the test and capture this fixture, so they are cleared before it goes; a
    // later call would otherwise reach a destroyed object.
    hero_scene::startChrysalisAni = nullptr;
    hero_scene::endChrysalisAni = nullptr;
    MantisInfoTest::TearDown();
  }

  // Builds a hero row in which only quality and skills vary. The icon takes the id without its
  // first letter, so H101 gives h101, and the shard prop is HeroSui_ plus the id, which needs a
  // Props row of its own if a test is to hold shards. An empty evolved skill also leaves
  // EvolutionMod empty.
  static Cells Hero(const std::string& id, int quality, const std::string& skill, const std::string& evolved) {
    return {{"Id", id}, {"Name", "神螳" + id}, {"Spine", "1"}, {"Icon", "h" + id.substr(1)},
            {"CareerTendency", "2"}, {"HP", "400"}, {"ATK", "60"}, {"Quality", std::to_string(quality)},
            {"EvolutionMod", evolved.empty() ? "" : "Hero_01_2"}, {"SkillUpMaterial", "MantisSoul"},
            {"SkillUpMaterialValue", "20"}, {"StarUpMaterial", "HeroSui_" + id}, {"StarUpMaterialNum", "10"},
            {"ReleaseMethod", "0"}, {"SuperSkill", skill}, {"EvolutionSuperSkill", evolved}};
  }
  // Adds the hero through the player model, then sets star and level directly, with no cost and no
  // check against the tables. The pointer returned is the player's own record, so later changes to
  // it are seen by an open dialog once it refreshes.
  std::shared_ptr<MyHeroMantisInfo> OwnHero(const std::string& id, int star = 1, int level = 1) {
    const int64_t uid = user->AddHeroMantis(id);
    auto hero = *user->mMyHeroMantisInfos.Find(uid);
    hero->star = star;
    hero->level = level;
    // Values worked out for the old star and level must not survive the direct writes above.
    hero->ClearCacheData();
    return hero;
  }
  // Takes the base pointer, so owned heroes and mere base infos are stored under one type. The
  // callback key is left out when none is given.
  MantisHeroMsgDialog* OpenDetail(std::shared_ptr<HeroMantisBaseInfo> info, std::function<void()> callBack = {}) {
    auto p = std::make_shared<ParamMap>();
    (*p)["heroMantisBaseInfo"] = std::move(info);
    if (callBack) (*p)["callBack"] = std::move(callBack);
    return Open<MantisHeroMsgDialog>(Constant::MantisHeroMsgDialog, p);
  }
  // Null counts as not shown, and so does an object that is active itself under a hidden parent.
  static bool On(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
  static bool On(const engine::Ref<engine::GameObject>& o) { return On(o.get()); }
  template <class C>
  static bool On(const engine::Ref<C>& c) { return c && On(c->gameObject()); }
  static std::string Txt(const engine::Ref<engine::Text>& t) { return t ? t->text : std::string("<none>"); }
  // Tells by colour whether a cost is covered: a red part of 0.95 or more means short. A null text
  // also gives false, so a false result alone does not prove that the text is there.
  static bool Enough(const engine::Ref<engine::Text>& t) { return t && t->color.r < 0.95f; }

  RunningManager* running = nullptr;
  // Calls seen by the two cocoon hooks, in the order they came.
  std::vector<int> cocoon;
};

}  // namespace game::testing
