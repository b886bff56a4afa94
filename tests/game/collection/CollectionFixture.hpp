// The collection screens over their shipped templates: mantis types of three qualities, two
// chapters (Q107 then Q106 unlocked), statue-piece props, the redeem and skip limits, rewarded
// videos whose outcome a test sets, and the rising tips read back.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/ui/Text.hpp"
#include "game/collection/CollectionBook.hpp"
#include "game/collection/CollectionEntry.hpp"
#include "game/collection/NewGetMantisDialog.hpp"
#include "game/collection/SampleCompletion.hpp"
#include "game/collection/SampleWorkshop.hpp"
#include "game/collection/StatueDialogs.hpp"
#include "game/core/GameSettings.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/RunningManager.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticMantisBodyParts.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/ui/TipComponent.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "tests/game/widgets/WidgetFixture.hpp"
#include "tests/game/model/ScriptedVideos.hpp"

namespace game::testing {

// Shared base of the collection tests. SetUp prepares the screens and a chapter 1 player,
// SetTables supplies the rows the expected texts and numbers come from, and the helpers open a
// dialog, step the frames and read back what it shows. Tests change the user or the running
// manager directly and normally do so before opening, since an open dialog may not notice.
class CollectionTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    RegisterCollectionTypes();
    Shipped(std::string(UiRoot::TipLayer));
    Shipped(std::string(UiRoot::PopDialog));
    // The test keeps its own share of the videos, so it can still read the recorded positions
    // after handing them to the seam.
    videos = std::make_shared<ScriptedVideos>();
    RewardedVideoSeam::Install(videos);
    running = AddRunningManager();
    GameSettings::Instance()->AdShowType = AD_SHOW_TYPE::Simulation;
    // Chapter 1 unlocks only quality 107. Tests that need more raise this before they open a
    // dialog.
    user->mChapterID = 1;
    user->InitSpeimentInfo();
    user->mIsLoadFinish = true;
  }
  void TearDown() override {
    // The settings are a singleton that outlives the test, so the simulated mode is switched back
    // here to keep it out of later tests.
    GameSettings::Instance()->AdShowType = AD_SHOW_TYPE::Real;
    WidgetTest::TearDown();
  }

  void SetTables() override {
    // The base tables go in first, so where both set the same table the collection's rows are the
    // ones set last.
    WidgetTest::SetTables();
    // The redeem limit is the second number in the "1/3" and "0/3" texts of the entry tests.
    Set(StaticDataInterface::Configs, {{{"Key", "ADRedeemMantisCount"}, {"Value", "3"}},
                                       {{"Key", "ADSpecimenCount"}, {"Value", "2"}}});
    // Types differ only in id, name and quality. Lists split by semicolons are read in parallel:
    // bonus 201 goes with 0.123 and 101 with 0.05, and reward Gold goes with 200 and Exp with 30.
    // Changing one list means changing its partner, and the texts the tests expect.
    auto type = [](const char* id, const char* name, const char* quality) {
      return Cells{{"Id", id},
                   {"Name", name},
                   {"CareerTendency", "1"},
                   {"Quality", quality},
                   {"AccessoryHead", "H1"},
                   {"AccessoryClaw", "C1"},
                   {"AccessoryBody", "B1"},
                   {"SpecimenTime", "5400"},
                   {"SpecimenAttrValue", "0.01;0.02;0.03;0.05"},
                   {"SpecimenAttrDescribe", "头部攻击+;前爪攻击+;身体生命+;全套攻速+"},
                   {"RewardProp", "Gold;Leaf"},
                   {"RewardPropNum", "100;5"},
                   {"SampleAddAttributyeType", "201;101"},
                   {"SampleAddAttributyeValue", "0.123;0.05"},
                   {"GoodsType", "1;1"},
                   {"RewardIDs", "Gold;Exp"},
                   {"RewardCount", "200;30"},
                   {"GetInstruction", "繁育获得"}};
    };
    // The shipped table writes each bonus with its value; an older row writes only its name.
    Cells valued = type("MT10702", "褐螳螂", "107");
    valued["SpecimenAttrDescribe"] = "攻击力+1%;生命值+2%;放生经验+3%;金币掉落+5%";
    Cells evolved = type("MT10603", "合成螳螂", "106");
    // These two cells make the type an evolved one with two parents, both of which have rows in
    // the same table.
    evolved["ReleaseMethod"] = "2";
    evolved["EvolveSourceMantis"] = "Mantis1;MT10702";
    // Three types each for 107 and 106 let the tab tests reuse a full list, and row order is the
    // order in which the book shows them.
    Set(StaticDataInterface::MantisType,
        {type("Mantis1", "绿螳螂", "107"), valued, type("MT10703", "花螳螂", "107"),
         type("MT10601", "兰花螳螂", "106"), type("MT10602", "枯叶螳螂", "106"), evolved,
         type("MT10501", "魔花螳螂", "105")});
    // H1 alone has a name, health and attack, so it is the part the part dialog is tested with.
    Set(StaticDataInterface::MantisBodyParts, {{{"Id", "H1"}, {"Name", "绿竹头"}, {"Mod", "tou_01"}, {"Position", "1"},
                                                {"Quality", "107"}, {"HP", "33"}, {"ATK", "6"}},
                                               {{"Id", "C1"}, {"Mod", "zhua_01"}, {"Position", "2"}, {"Quality", "107"}},
                                               {{"Id", "B1"}, {"Mod", "shen_01"}, {"Position", "3"}, {"Quality", "107"}}});
    // Chapter 2 unlocks nothing, so the tip for 106 has to find chapter 3 and then step back to
    // name 1-2. Chapter 4 unlocks two values at once.
    Set(StaticDataInterface::Chapter,
        {{{"LevelId", "1"}, {"ChapterType", "0"}, {"Name", "1-1"}, {"UnlockQuality", "107"}},
         {{"LevelId", "2"}, {"ChapterType", "0"}, {"Name", "1-2"}},
         {{"LevelId", "3"}, {"ChapterType", "0"}, {"Name", "1-3"}, {"UnlockQuality", "106"}},
         {{"LevelId", "4"}, {"ChapterType", "0"}, {"Name", "1-4"}, {"UnlockQuality", "105;99"}}});
    Set(StaticDataInterface::Quality, {{{"Quality", "107"}, {"Name", "普通"}}, {{"Quality", "106"}, {"Name", "优秀"}}});
    // Parameter is the statue slot and Quality the grade. The icon names run the other way round
    // from the ids: Shard_2_1 is drawn with shard_1_2, and Shard_1_2 with shard_2_1. Sprite checks
    // must therefore go by the icon, not the id.
    Set(StaticDataInterface::Props,
        {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}, {"Quality", "1"}, {"Icon", "icon_gold"}},
         {{"Id", "Leaf"}, {"Name", "叶子"}, {"Type", "2"}, {"Quality", "1"}, {"Icon", "icon_leaf"}},
         {{"Id", "Exp"}, {"Name", "经验"}, {"Type", "3"}, {"Quality", "2"}, {"Icon", "icon_exp"}},
         {{"Id", "Shard_1_1"}, {"Type", "300"}, {"Quality", "106"}, {"Parameter", "1"}, {"Icon", "shard_1_1"},
          {"Des", "雕像的头"}},
         {{"Id", "Shard_2_1"}, {"Type", "300"}, {"Quality", "107"}, {"Parameter", "1"}, {"Icon", "shard_1_2"}},
         {{"Id", "Shard_1_2"}, {"Type", "300"}, {"Quality", "106"}, {"Parameter", "2"}, {"Icon", "shard_2_1"}}});
  }

  // Creates the dialog by its path, runs a few frames so it can build itself, then looks it up.
  // The result is null if it is not there after those frames, so tests assert on it before use.
  // Without parameters the dialog gets an empty map, not null.
  template <class D>
  D* Open(std::shared_ptr<ParamMap> params = nullptr, int steps = 3) {
    const std::string path(D::Path);
    DialogManager::CreateDialog(path, params ? params : std::make_shared<ParamMap>(), nullptr);
    Step(steps);
    return Find<D>();
  }
  template <class D>
  static D* Find() {
    // The cast gives null both when nothing is open at the path and when the dialog there is of
    // another type.
    return dynamic_cast<D*>(DialogManager::Instance->FindDialog(std::string(D::Path)));
  }
  static bool IsOpen(std::string_view path) { return DialogManager::IsDialogExist(std::string(path)); }

  // Reads the labels of the tips still alive, in list order. Tips whose object is gone or that
  // have no TextTip label are skipped.
  std::vector<std::string> Tips() const {
    std::vector<std::string> out;
    if (auto* tips = TipComponent::GetInstance())
      for (const auto& tip : tips->mTipPrefabObjects)
        if (engine::GameObject* go = tip.get())
          if (engine::Transform* t = go->transform()->Find("TextTip"))
            if (auto* label = t->GetComponent<engine::Text>()) out.push_back(label->text);
    return out;
  }
  // Nothing is cleared by reading, so an older tip is still returned when a click adds none. Two
  // equal tips in a row cannot be told apart this way.
  std::string LastTip() const {
    auto tips = Tips();
    return tips.empty() ? std::string() : tips.back();
  }
  // A missing label reads the same as an empty one.
  static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : std::string(); }
  // A missing object counts as inactive, so an expected false does not prove that the object
  // exists.
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  template <class C>
  static bool Active(const engine::Ref<C>& c) { return c && c->gameObject()->activeSelf(); }

  // Collecting a type and owning a mantis of it are separate states. Collect marks the type in the
  // book, while Own adds a live mantis to the breeding place and returns its uid; the redeem test
  // needs a type that is collected but no longer owned.
  void Collect(const std::string& id) { user->UpdateSampleByMantisTypeID(id); }
  int64_t Own(const std::string& id) {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = id;
    return user->AddMyMantis(base, MantisPlace::Breed);
  }
  // The lookup is dereferenced without a check, so the index must belong to an existing slot.
  SpecimenSlotInfo& SlotAt(int32_t i) { return **user->mSpecimentSlotInfos.Find(i); }

  std::shared_ptr<ScriptedVideos> videos;
  RunningManager* running = nullptr;
};

}  // namespace game::testing
