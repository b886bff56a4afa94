// Shared by the campaign dialog tests: the figure fixture with the campaign dialog types, the
// tips and error lines as they are logged, and a small campaign: four chapters on two map pages
// (chapter 4 with the fixed-look icon 4), seven levels, two lands and five tower floors.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/battle/ChapterMapDialog.hpp"
#include "game/battle/ClimbingTowerDialog.hpp"
#include "game/battle/OccupyDialog.hpp"
#include "game/staticdata/StaticDungeonType.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticTowerDayReward.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/DialogManager.hpp"
#include "tests/game/widgets/FigureFixture.hpp"

namespace game::testing {

// Puts a player at the start of a small campaign and records what the dialogs log. Setup registers
// the dialog types and diverts the log into two lists, which HasError and LastTip read. A test
// changes the user's progress first, then calls Open, which creates a dialog, steps it and returns
// it typed.
class CampaignTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    RegisterChapterMapDialogTypes();
    RegisterClimbingTowerDialogTypes();
    // Installed after the base setup, so errors logged there are not recorded. A tip is recognised
    // by its six-character prefix, which is cut off, whatever its log type; other lines that are
    // not errors are dropped, and nothing is forwarded to the previous sink.
    previousSink = engine::Log::SetSink([this](engine::LogType type, const std::string& text) {
      if (text.rfind("[tip] ", 0) == 0) tips.push_back(text.substr(6));
      else if (type == engine::LogType::Error) errors.push_back(text);
    });
    // Progress starts on the first row of each kind below: level 1 (a LevelId, not a chapter
    // number), land 10001 and floor 500.
    user->mChapterID = 1;
    user->mUnlcokLandID = 10001;
    user->mTowerID = 500;
  }
  void TearDown() override {
    // The installed sink captures this fixture, so it must be gone before the fixture is
    // destroyed.
    engine::Log::SetSink(previousSink);
    FigureTest::TearDown();
  }

  void SetTables() override {
    FigureTest::SetTables();
    Set(StaticDataInterface::ChapterParagraph,
        {{{"Chapter", "1"}, {"Name", "青草地"}, {"Page", "1"}, {"Line", "0"}, {"LevelMapIcon", "1"}, {"SeatPoint", "0"},
          {"MapIcon", "1"}},
         {{"Chapter", "2"}, {"Name", "竹林"}, {"Page", "1"}, {"Line", "1"}, {"LevelMapIcon", "2"}, {"SeatPoint", "1"},
          {"MapIcon", "2"}, {"RewardDescription", "通关本章可解锁新的螳螂品质"}},
         {{"Chapter", "3"}, {"Name", "落叶林"}, {"Page", "2"}, {"Line", "2"}, {"LevelMapIcon", "3"}, {"SeatPoint", "0"},
          {"MapIcon", "3"}},
         {{"Chapter", "4"}, {"Name", "花海"}, {"Page", "2"}, {"Line", "1"}, {"LevelMapIcon", "4"}, {"SeatPoint", "1"},
          {"MapIcon", "4"}}});
    std::vector<Cells> chapter;
    // The name takes the id, not the chapter or position: level(4, 2, 1) is "1-4", though it
    // stands first in chapter 2.
    auto level = [&](int id, int ch, int pos, int icon = 0, std::string reward = "", std::string prompt = "") {
      chapter.push_back({{"LevelId", std::to_string(id)}, {"Chapter", std::to_string(ch)}, {"ChapterType", "0"},
                         {"Name", "1-" + std::to_string(id)}, {"LevelPosition", std::to_string(pos)},
                         {"ChapterTypeIcon", std::to_string(icon)}, {"ChapterRewardIcon", reward},
                         {"UnlockPrompt", prompt}, {"RewardPropType", "Gold"}, {"RewardPropNum", "10"},
                         {"Mantis", "M1"}});
    };
    level(1, 1, 1);
    level(2, 1, 2, 1, "icon_leaf", "解锁新品质：良好");
    level(3, 1, 3, 3, "boss_1");
    level(4, 2, 1);
    level(5, 2, 2);
    level(6, 3, 1);
    level(7, 4, 1);
    // Bonus types and values are parallel lists split by semicolons: land 10001 pairs 40203 with
    // 0.05 and 40103 with 0.1.
    auto land = [&](int id, int preface, const std::string& bonusTypes, const std::string& bonusValues) {
      chapter.push_back({{"LevelId", std::to_string(id)}, {"ChapterType", "1"}, {"Level", "2"},
                         {"Name", "领地" + std::to_string(id)}, {"PrefaceLevel", std::to_string(preface)},
                         {"OnHookPropType", bonusTypes}, {"OnHookPropNum", bonusValues},
                         {"RewardPropType", "Gold"}, {"RewardPropNum", "5"}, {"Mantis", "M1"}});
    };
    land(10001, 1, "40203;40103", "0.05;0.1");
    land(10002, 5, "41103", "0.2");
    // Tower floors: their levels; the third floor's gives god diamonds.
    for (int i = 0; i < 5; ++i)
      chapter.push_back({{"LevelId", std::to_string(5001 + i)}, {"ChapterType", "3"}, {"Name", "塔"},
                         {"DisplayBattlePower", std::to_string(1000 * (i + 1))},
                         {"RewardPropType", i == 2 ? "Gold;Diamond_God" : "Gold"},
                         {"RewardPropNum", i == 2 ? "100;3" : "100"}, {"Mantis", "M1;Hero1;Nobody;M1"}});
    // Levels, lands and tower floors share this table, told apart by ChapterType 0, 1 and 3, so
    // their ids must not overlap.
    Set(StaticDataInterface::Chapter, chapter);
    Set(StaticDataInterface::DungeonType, {{{"Type", "1"}, {"Dumgeons", "100"}}});
    std::vector<Cells> floors;
    // Floor ids and level ids run in step: floor 502 has difficulty 3 and points to level 5003,
    // the one that pays 3 Diamond_God. Type 100 matches the Dumgeons value of the row above.
    for (int i = 0; i < 5; ++i)
      floors.push_back({{"ID", std::to_string(500 + i)}, {"Type", "100"}, {"Difficult", std::to_string(i + 1)},
                        {"LevelID", std::to_string(5001 + i)}});
    Set(StaticDataInterface::Dungeon, floors);
    Set(StaticDataInterface::TowerDayReward,
        {{{"ID", "2"}, {"GoodsTypes", "1"}, {"GoodsIds", "Gold"}, {"GoodsCounts", "50"}},
         {{"ID", "4"}, {"GoodsTypes", "1;1"}, {"GoodsIds", "Gold;Diamond_God"}, {"GoodsCounts", "80;1"}}});
    Set(StaticDataInterface::MantisHero,
        {{{"Id", "Hero1"}, {"Name", "Hero"}, {"Icon", "h101"}, {"Quality", "3"}, {"Spine", "1"}}});
    Set(StaticDataInterface::Unlock, {{{"Key", "OccupyUnlock"}, {"Type", "1"}, {"Parameter", "0"}}});
  }

  // Returns null when the dialog is not found or is not a D, so callers should assert on it before
  // use.
  template <class D>
  D* Open(std::string_view path, std::shared_ptr<ParamMap> parameters = nullptr) {
    DialogManager::CreateDialog(std::string(path), parameters ? parameters : std::make_shared<ParamMap>(), nullptr);
    Step(3);
    return dynamic_cast<D*>(DialogManager::Instance->FindDialog(std::string(path)));
  }
  // The value keeps its exact type inside std::any: the default is read back as bool, and a text
  // must be passed as std::string to be read as one.
  static std::shared_ptr<ParamMap> Flag(const char* key, std::any value = true) {
    auto map = std::make_shared<ParamMap>();
    (*map)[key] = std::move(value);
    return map;
  }
  // Searches for a substring in every error since setup, not just the latest.
  bool HasError(const std::string& part) const {
    for (const auto& e : errors)
      if (e.find(part) != std::string::npos) return true;
    return false;
  }
  // An empty result means no tip was logged; the check also keeps back() off an empty vector.
  std::string LastTip() const { return tips.empty() ? std::string() : tips.back(); }

  std::vector<std::string> tips, errors;
  engine::Log::Sink previousSink;
};

}  // namespace game::testing
