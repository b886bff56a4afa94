/*
 * Plays one player's day, from the sign-in to the main task reward, through ApiHelper, then saves
 * it, loads it into a second UserModel and compares the two. The steps form a chain: each spends
 * or checks what earlier ones left, so a changed price or reward in the tables moves the sums
 * further down. Results arrive through callbacks into locals that start at -1 and are asserted
 * straight after the call, so a callback that has not run by then fails the test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ModelFixture.hpp"
#include "engine/core/Random.hpp"
#include "engine/save/SaveFile.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game::testing {
namespace {

using GoodsList = ApiHelper::GoodsList;

// The standard tables with what one day of play needs on top: a sign-in row, a breed row per
// start quality, a strengthen line, a hero pool, an offer for money and a main task.
class FullDayTest : public ModelTest {
 protected:
  // The standard tables come first because Add appends to them, and Load follows once the rows are
  // in place. The random seed is set last, so that draws made during setup can't shift the day's
  // results.
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    Add(StaticDataInterface::Configs, {{{"Key", "FirstEggTime"}, {"Value", "30"}},
                                       {{"Key", "FreeSkipTime"}, {"Value", "30"}},
                                       {{"Key", "ADEvolveEggPR"}, {"Value", "-1"}},
                                       {{"Key", "ADAptitudeEggPR"}, {"Value", "-1"}},
                                       {{"Key", "BuWenDingBreedMantis1"}, {"Value", "M1"}}});
    Set(StaticDataInterface::Props, {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}},
                                     {{"Id", "Exp"}, {"Name", "经验"}, {"Type", "3"}},
                                     {{"Id", "Leaf"}, {"Name", "叶子"}, {"Type", "2"}},
                                     {{"Id", "Diamond"}, {"Name", "钻石"}, {"Type", "7"}},
                                     {{"Id", "SkipTime"}, {"Name", "加速"}, {"Type", "6"}},
                                     {{"Id", "Cons"}, {"Name", "安慰"}, {"Type", "0"}}});
    Set(StaticDataInterface::MantisType,
        {{{"Id", "M1"}, {"Name", "Green"}, {"CareerTendency", "1"}, {"HP", "60"}, {"ATK", "20"}, {"Quality", "107"},
          {"SellProp", "Exp"}, {"PropValue", "5"}},
         {{"Id", "M2"}, {"Name", "Brown"}, {"CareerTendency", "2"}, {"HP", "50"}, {"ATK", "25"}, {"Quality", "105"},
          {"SpecialUnits", "1"}, {"SellProp", "Exp"}, {"PropValue", "8"}}});
    std::vector<Cells> breed;
    // Both rows give 107 as the single outcome with weight 1. That is M1's quality in the type
    // table, and the test relies on it: after the hatch it expects two M1 among three mantises.
    for (const char* q : {"105", "107"})
      breed.push_back({{"Generation", q}, {"QualityLevel", q}, {"FlairInterval", "0"}, {"FlairIntervalWeight", "1;0"},
                       {"ADAptitudeEggWeight", "0;1"}, {"FlairUp", "1;1;5"}, {"PromoteQualificationsMin", "1"},
                       {"PromoteQualificationsMax", "5"}, {"FlairPrice", "100"}, {"Quality", "107"},
                       {"QualityWeigh", "1"}, {"VarietyQuality", "1;0;0"}});
    Set(StaticDataInterface::MantisBreed, breed);
    Set(StaticDataInterface::ManTisEgg, {{{"Egg", "106"}, {"EggTime", "100"}}});
    Set(StaticDataInterface::Chapter, {{{"LevelId", "1001"}, {"ChapterType", "0"}, {"UnlockQuality", "107;105"}}});
    Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"Tasks", "Pop1"}, {"BreedSlotNumber", "10"}}});
    Set(StaticDataInterface::SignIn, {{{"DayIndex", "1"}, {"GoodsType", "1"}, {"GoodsID", "Diamond"},
                                       {"GoodsCount", "100"}}});
    Set(StaticDataInterface::StrengthenLevel,
        {{{"Id", "2"}, {"Level", "0"}, {"ConsumeProp", "Gold"}, {"ConsumeNum", "40"}}, {{"Id", "2"}, {"Level", "1"}}});
    // The price equals the 100 diamonds of the sign-in row, so the day affords exactly one draw.
    // The hero chance is 0, while the list row below names H1 for draw 1, and H1 is what the test
    // expects.
    Set(StaticDataInterface::DrawCard,
        {{{"Id", "1"}, {"HeroProbability", "0"}, {"HeroQuality", "103"}, {"HeroQualityProbability", "1"},
          {"Floors", "0"}, {"Prop", "Cons"}, {"PropNum", "1"}, {"PropWeight", "1"}, {"MoneyProp", "Diamond"},
          {"Price", "100"}}});
    Set(StaticDataInterface::DrawCardList, {{{"DrawCount", "1"}, {"DrawHero", "H1"}}});
    Add(StaticDataInterface::PayShop, {{{"ID", "Pack"}, {"CurrencyType", "1"}, {"SellTimes", "1"},
                                        {"RewardTypes", "1"}, {"RewardIds", "Leaf"}, {"RewardCounts", "40"}}});
    // One sale is enough for the first task, so its 25 gold can be claimed on the same day;
    // TaskNext then hands over to MainTask2.
    Add(StaticDataInterface::Task, {{{"ID", "MainTask1"}, {"TaskType", "3"}, {"CompleteNumber", "1"},
                                     {"RewardIDs", "Gold"}, {"RewardCount", "25"}, {"TaskNext", "MainTask2"}},
                                    {{"ID", "MainTask2"}, {"TaskType", "3"}, {"CompleteNumber", "5"}}});
    Load();
    GameSettings::Instance()->GAME_GUIDE_OFF = true;  // saves are not held back for the tutorial
    engine::Random::InitState(5);
  }

  // Appends rows to a table the standard set already holds.
  template <class Table>
  void Add(const Table& table, const std::vector<Cells>& rows) {
    // MakeTable returns a whole table text, so its three header lines are cut off, one per pass,
    // before the rows join a text that has its own header. With the header left in, those lines
    // would stand among the data rows.
    std::string lines = MakeTable<typename Table::RowType>(rows);
    for (int header = 0; header < 3; ++header) lines.erase(0, lines.find('\n') + 1);
    texts["CSV/" + std::string(table.Name())] += lines;
  }
};

// The lambda from Take captures this and writes into the object, so an Answer must stay alive and
// in place until its callback has run.
struct Answer {
  int32_t code = -1;
  GoodsList goods;
  ApiHelper::GoodsCallback Take() {
    return [this](int32_t c, const GoodsList& g) {
      code = c;
      goods = g;
    };
  }
};

TEST_F(FullDayTest, ADayOfActionsSurvivesASaveAndAReload) {
  UserModel* u = UserModel::Instance();
  u->Init();
  ASSERT_EQ(u->mMyMantisInfos.size(), 2u);
  // The uids are copied out of the map, so they stay usable while mantises are added and removed
  // later.
  const int64_t first = u->mMyMantisInfos.begin()->first;
  const int64_t second = std::next(u->mMyMantisInfos.begin())->first;

  Answer signIn;
  ApiHelper::SignIn(signIn.Take());
  ASSERT_EQ(signIn.code, 0);
  EXPECT_EQ(u->GetPropCount("Diamond"), 100);

  // Breed: the two start mantises lay an egg; its wait is skipped (free under a minute), then it hatches.
  int32_t laid = -1;
  // The egg is expected under key 0, the number that the skip and the hatch below pass on.
  ApiHelper::GenerateEgg(first, second, 0, [&](int32_t c, const std::shared_ptr<MantisEggInfo>&) { laid = c; });
  ASSERT_EQ(laid, 0);
  ASSERT_TRUE(u->mMantisEggInfos.Contains(0));
  int32_t skipped = -1;
  // The skip must not cost diamonds: the card draw below needs all 100 from the sign-in.
  ApiHelper::ClearMantisEggDownTime(0, [&](int32_t c) { skipped = c; });
  ASSERT_EQ(skipped, 0);
  int32_t hatched = -1;
  ApiHelper::OpenMantisEgg(0, [&](int32_t c, const BreedEggResultInfo&) { hatched = c; });
  ASSERT_EQ(hatched, 0);
  ASSERT_EQ(u->mMyMantisInfos.size(), 3u);
  EXPECT_FALSE(u->mMantisEggInfos.Contains(0));
  EXPECT_EQ(u->GetPropCount("Gold"), 400);  // the opening price

  // Sell the weaker of the two green ones: neither the strongest nor the last of a name.
  std::vector<std::shared_ptr<MyMantisInfo>> greens;
  for (const auto& [uid, m] : u->mMyMantisInfos)
    if (m->ID == "M1") greens.push_back(m);
  ASSERT_EQ(greens.size(), 2u);
  // The size check above guarantees a non-empty range, without which the result of min_element
  // could not be dereferenced. The uid is copied, so it does not depend on the sold mantis living
  // on.
  const auto weaker = std::min_element(greens.begin(), greens.end(), [](const auto& a, const auto& b) {
                        return a->GetRealData()->fightPower < b->GetRealData()->fightPower;
                      })->get()->uid;
  Answer sold;
  ApiHelper::SellMantis(weaker, sold.Take());
  ASSERT_EQ(sold.code, 0);
  EXPECT_EQ(u->GetPropCount("Exp"), 25);
  EXPECT_EQ(u->mMainTaskStatus, TaskStatus::Completed);  // the main task counts sales

  int32_t strengthened = -1;
  ApiHelper::UpLevelStrength(StrengthType::Attack, [&](int32_t c) { strengthened = c; });
  ASSERT_EQ(strengthened, 0);
  EXPECT_EQ(u->mStrengthInfos.at(StrengthType::Attack), 1);

  Answer drawn;
  ApiHelper::DrawCardByHeroMantis(false, drawn.Take());
  ASSERT_EQ(drawn.code, 0);
  ASSERT_EQ(u->mMyHeroMantisInfos.size(), 1u);
  EXPECT_EQ(u->mMyHeroMantisInfos.begin()->second->ID, "H1");
  EXPECT_EQ(u->GetPropCount("Diamond"), 0);

  Answer bought;
  ApiHelper::PurchaseShopGoods("Pack", "shop", bought.Take());
  ASSERT_EQ(bought.code, 0);
  EXPECT_EQ(u->GetPropCount("Leaf"), 70);

  Answer claimed;
  ApiHelper::ReceiveGuideTaskReward(claimed.Take());
  ASSERT_EQ(claimed.code, 0);
  EXPECT_EQ(u->mMainTaskID, std::optional<std::string>("MainTask2"));
  // 400 after the hatch, less 40 for the strengthening, plus 25 from the task.
  EXPECT_EQ(u->GetPropCount("Gold"), 385);

  // Saved the way the game saves, then read back from the file as a new launch reads it.
  ASSERT_TRUE(u->mDataIsChanged);
  // The changed flag going from true to false shows that the message reached a handler and that
  // the save went through.
  MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
  ASSERT_FALSE(u->mDataIsChanged);
  // Closing the save file makes Load open it afresh instead of working on the handle left from
  // saving. Load returns a separate model, so the played one stays available for the comparison.
  engine::SaveFile::CloseDefault();
  auto again = UserModel::Load();
  ASSERT_NE(again, nullptr);
  // The flag is part of the serialized text and was still true when the file was written. Without
  // setting it back, the two texts would differ in this field alone.
  u->mDataIsChanged = true;  // as it stood when written
  EXPECT_EQ(again->Serialize(), u->Serialize());
  EXPECT_TRUE(again->mIsSignIn);
  // Two at the start, one hatched, one sold.
  EXPECT_EQ(again->mMyMantisInfos.size(), 2u);
  EXPECT_TRUE(again->mPurchaseGoodsInfos.Contains("Pack"));
  EXPECT_EQ(again->mMyHeroMantisInfos.size(), 1u);
}

}  // namespace
}  // namespace game::testing
