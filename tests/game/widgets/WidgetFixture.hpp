// The shared widgets over the player model: fixture tables with the currencies, a chapter and
// the shortage settings, the widget types, a 1080x1920 canvas with the shipped dialog layer, and
// the widgets' seams installed as at boot.
#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/Application.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticMantisBodyParts.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticMantisType.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/ui/UiRoot.hpp"
#include "game/widgets/WidgetSeams.hpp"
#include "game/widgets/WidgetTypes.hpp"
#include "tests/game/model/ModelFixture.hpp"
#include "tests/game/ui/ShippedTemplates.hpp"

namespace game::testing {

// Builds the world that the widget tests run in: static tables, a fresh player model on chapter
// 1001, the widgets' seams and a canvas carrying the shipped dialog layer. SetUp works from data
// to screen, since the model comes after the tables and the dialog layer needs the canvas as its
// parent. Tests then add shipped templates with Shipped, move time on with Step or RunFor, and
// read results from user and clicks. A derived fixture can replace SetTables to supply other rows.
class WidgetTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    RegisterWidgetTypes();
    UiHooks::Reset();
    // Set after Reset so that it stays in place. The lambda holds this fixture's pointer, which is
    // why TearDown resets the hooks again.
    UiHooks::playDefaultClickSound = [this] { ++clicks; };
    engine::Screen::SetResolution(1080, 1920);
    engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
    // Called from here and not from a constructor, so a derived fixture's override is the one that
    // runs. The rows must be in place before Load.
    SetTables();
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    // Must match a LevelId in the Chapter table, whose row supplies the reward amounts behind the
    // shortage offers.
    user->mChapterID = 1001;
    InstallWidgetSeams();
    canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    Shipped(std::string(UiRoot::DialogLayer));
  }
  void TearDown() override {
    Step(2);  // sprite loads still under way finish, so nothing waits on a torn-down engine
    UiHooks::Reset();
    ModelTest::TearDown();
  }

  virtual void SetTables() {
    // One GoldBag expands to 7500 Gold, the chapter's ADGoldReward; RewardEffectsTest relies on
    // that.
    Set(StaticDataInterface::Props,
        {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}, {"Quality", "1"}, {"Icon", "icon_gold"}, {"Des", "用于开蛋"}},
         {{"Id", "Leaf"}, {"Name", "叶子"}, {"Type", "2"}, {"Quality", "1"}, {"Icon", "icon_leaf"}},
         {{"Id", "Exp"}, {"Name", "经验"}, {"Type", "3"}, {"Quality", "2"}, {"Icon", "icon_exp"}},
         {{"Id", "MantisSoul"}, {"Name", "螳螂之魂"}, {"Type", "4"}, {"Quality", "3"}, {"Icon", "icon_mantissoul"}},
         {{"Id", "Diamond_God"}, {"Name", "神钻"}, {"Type", "5"}, {"Quality", "4"}, {"Icon", "icon_diamond_god"}},
         {{"Id", "SkipTime"}, {"Name", "加速沙漏"}, {"Type", "6"}, {"Quality", "3"}, {"Icon", "icon_skiptime"}},
         {{"Id", "Diamond"}, {"Name", "钻石"}, {"Type", "7"}, {"Quality", "4"}, {"Icon", "icon_diamond"}},
         {{"Id", "GodExp"}, {"Name", "神品经验"}, {"Type", "8"}, {"Quality", "3"}, {"Icon", "icon_godexp"}},
         {{"Id", "GoldBag"}, {"Name", "金袋"}, {"Type", "101"}, {"Quality", "2"}, {"Parameter", "60"}, {"Icon", "icon_timegold_120"}},
         {{"Id", "DiamondBag"}, {"Name", "钻石袋"}, {"Type", "102"}, {"Quality", "4"}, {"Parameter", "60"}},
         {{"Id", "HeroShard"}, {"Name", "碎片"}, {"Type", "301"}, {"Quality", "3"}, {"Icon", "herosui_h101"}}});
    // Base amounts for the offers, multiplied by the Inadequate factors in the settings below:
    // Gold 7500 x 2 = 15000, SkipTime 30 x 4 = 120.
    Set(StaticDataInterface::Chapter,
        {{{"LevelId", "1001"}, {"ChapterType", "0"}, {"ADGoldReward", "7500"}, {"ADDiamondReward", "60"}, {"ADLeaf", "600"},
          {"ADExpReward", "300"}, {"ADGodExp", "120"}, {"ADSkipTime", "30"}, {"UnlockQuality", "107"}}});
    // The two Count keys are the limits behind "0/5" and "0/3" in the shortage dialog, and
    // Diamond_God_AD_Count is the price of 5 for a claim without a video.
    Set(StaticDataInterface::Configs,
        {{{"Key", "ADGoldInadequate"}, {"Value", "2"}}, {{"Key", "ADLeafInadequate"}, {"Value", "1"}},
         {{"Key", "ADExpInadequate"}, {"Value", "1"}}, {{"Key", "ADGodExpInadequate"}, {"Value", "1"}},
         {{"Key", "ADSkipTimeInadequate"}, {"Value", "4"}}, {{"Key", "ADGoldInadequateCount"}, {"Value", "5"}},
         {{"Key", "ADSkipTimeInadequateCount"}, {"Value", "3"}}, {{"Key", "Diamond_God_AD_Count"}, {"Value", "5"}}});
    Set(StaticDataInterface::MantisType,
        {{{"Id", "M1"}, {"Name", "Green"}, {"CareerTendency", "1"}, {"Quality", "107"}, {"AccessoryHead", "H1"},
          {"AccessoryBody", "B1"}, {"AccessoryClaw", "C1"}}});
    // H1 is the head that type M1 names, and the part that the reward list tests hand out as
    // goods.
    Set(StaticDataInterface::MantisBodyParts,
        {{{"Id", "H1"}, {"Name", "头"}, {"Mod", "h1"}, {"Position", "1"}, {"Quality", "105"}}});
    Set(StaticDataInterface::MantisHero, {{{"Id", "Hero1"}, {"Name", "Hero"}, {"Icon", "h101"}, {"Quality", "3"}}});
  }

  engine::GameObject* Shipped(const std::string& path) { return InstantiateShipped(path, canvas->transform()); }
  void RunFor(float seconds) { backend().RunFor(seconds); }

  // Each call makes a new object. Only these three fields are filled, so goods of a hero need
  // their heroMantisInfo added by the caller.
  static std::shared_ptr<GoodsInfo> Goods(GoodsType type, const std::string& id, int64_t count = 0) {
    auto g = std::make_shared<GoodsInfo>();
    g->type = type;
    g->ID = id;
    g->count = count;
    return g;
  }
  static void Translate(const std::string& zh, const std::string& tw) {
    // Rows point at their table's storage: the texts are kept there.
    auto& table = StaticDataInterface::TranslationText;
    // The row must not point into zh or tw, which may be temporaries that end with the call; the
    // kept copies last as long as the table's storage.
    Static_TranslationText_t row;
    row.ZH = table.Keep().Keep(zh);
    row.TW = table.Keep().Keep(tw);
    // The Chinese text is its own key, so a lookup works only with exactly the same string.
    table.mDatas.Add(row.ZH, row);
  }
  // The sprite path that an image shows (empty without one).
  static std::string SpritePath(const engine::Image* image) {
    // A null image gives the empty string too, so tests can compare without checking the pointer
    // first.
    return image && image->activeSprite() ? image->activeSprite()->path : std::string();
  }

  // Not owned: the unique_ptr went to UserModel::Instance in SetUp.
  UserModel* user = nullptr;
  engine::GameObject* canvas = nullptr;
  // Counts default click sounds, the tests' evidence that a press was handled. It starts at 0 for
  // each test, as the framework builds a new fixture every time.
  int clicks = 0;
};

}  // namespace game::testing
