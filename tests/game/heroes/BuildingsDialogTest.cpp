// The buildings screen over its shipped template: the display order by built, buildable and
// the rest, the list cells' lock, red dot and level text, selection, the information panel's
// state groups and the level-up road with its refusals, the opening parameter and closing.
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/heroes/BuildingsDialog.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "tests/game/heroes/HeroFixture.hpp"

namespace game::testing {
namespace {

constexpr int A = 1, B = 2, C = 3;

class BuildingsDialogTest : public HeroTest {
 protected:
  // Levels 0..top; leaving a level costs 100 Gold; gated names the levels whose gate is closed.
  static void Building(std::vector<Cells>& rows, int id, int top, std::vector<int> gated = {}) {
    for (int lv = 0; lv <= top; ++lv) {
      const bool closed = std::find(gated.begin(), gated.end(), lv) != gated.end();
      rows.push_back({{"BuildTypeId", std::to_string(id)}, {"Level", std::to_string(lv)},
                      {"UnlcokKey", closed ? "BuildClosed" : ""}, {"Name", "建筑" + std::to_string(id)},
                      {"Icon", "build_icon_" + std::to_string(id)}, {"AttributeTypes", "40901;41001"},
                      {"AttributeValues", std::to_string(10 * lv) + ";" + std::to_string(25000 * lv)},
                      {"UseGoodsType", lv < top ? "1" : ""}, {"UseGoodsIDs", lv < top ? "Gold" : ""},
                      {"UseGoodsCounts", lv < top ? "100" : ""}});
    }
  }
  void SetTables() override {
    HeroTest::SetTables();
    std::vector<Cells> rows;  // table order C, B, A
    Building(rows, C, 2, {0});
    Building(rows, B, 2);
    Building(rows, A, 5, {3});
    Set(StaticDataInterface::Build, rows);
    Set(StaticDataInterface::Unlock,
        {{{"Key", "BuildClosed"}, {"Type", "1"}, {"Parameter", "99999"}, {"Description", "通关后可建造"}}});
  }
  void SetUp() override {
    HeroTest::SetUp();
    user->mMantisBuildInfos.clear();
    for (int id : {C, B, A})
      user->mMantisBuildInfos[id] = std::make_shared<MantisBuildInfo>(MantisBuildInfo{id, id == A ? 3 : 0});
  }
  FacilityConstructionDialog* OpenBuildings(std::shared_ptr<ParamMap> p = nullptr) {
    auto* d = Open<FacilityConstructionDialog>(Constant::FacilityConstructionDialog, std::move(p));
    RunFor(0.3f);
    return d;
  }
  int LevelOf(int id) { return (*user->mMantisBuildInfos.Find(id))->buildLevel; }
  // "Lv.x/y" plus L (lock), R (red dot) and * (selected) of the cell showing id.
  static std::string CellLook(const FacilityConstructionDialog* d, int id) {
    ListOfBuildingItem* c = d->CellOf(id);
    if (!c) return "none";
    return Txt(c->mLevelTxt) + (On(c->mLock) ? " L" : "") + (On(c->mRedTip) ? " R" : "") + (On(c->mLight) ? " *" : "");
  }
  // Which state group the panel shows.
  static std::string State(const FCInformationItem* p) {
    if (On(p->mCanLevelUp)) return On(p->mCanLevelUpRedTip) ? "up, red" : "up";
    if (On(p->mMaxLevel)) return "max";
    if (On(p->mClock)) return "locked: " + Txt(p->mCloseText);
    return "none";
  }
};

TEST_F(BuildingsDialogTest, ListsBuiltThenBuildableThenTheRestAndFollowsTheStock) {
  ApiHelper::UpdateProps("Gold", 1000, ShowRewardEffectType::None);
  FacilityConstructionDialog* d = OpenBuildings();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->mDataList, (std::vector<int>{A, B, C}));
  EXPECT_EQ(d->mCurID, A);
  // A's level-3 row is gated: it cannot go past 3 although the table reaches 5.
  EXPECT_EQ(CellLook(d, A), "Lv.3/3 *");
  EXPECT_EQ(CellLook(d, B), "Lv.0/2 R");
  EXPECT_EQ(CellLook(d, C), "Lv.0/0 L");
  EXPECT_EQ(SpritePath(d->CellOf(B)->mIcon.get()), "Common/ImageRes/Build/build_icon_20.png");
  const FCInformationItem* info = d->mInfo.get();
  EXPECT_EQ(Txt(info->mName), "建筑1");
  EXPECT_EQ(Txt(info->mCurLevel), "Lv.3");
  EXPECT_EQ(Txt(info->mCurDesLeft[0]), "产出：30");
  EXPECT_EQ(Txt(info->mCurDesLeft[1]), "上限：7.5万");
  EXPECT_FALSE(On(info->mCurDesLeft[2]));
  EXPECT_EQ(Txt(info->mNextLevel), "Lv.4");
  EXPECT_EQ(State(info), "locked: 通关后可建造");

  // Without the gold the unbuilt B locks; with it back the lock goes and the dot returns.
  ApiHelper::UpdateProps("Gold", -1000, ShowRewardEffectType::None);
  EXPECT_EQ(CellLook(d, B), "Lv.0/2 L");
  ApiHelper::UpdateProps("Gold", 150, ShowRewardEffectType::None);
  EXPECT_EQ(CellLook(d, B), "Lv.0/2 R");
}

TEST_F(BuildingsDialogTest, SelectingAndLevellingUpUpdateThePanelAndTheCell) {
  ApiHelper::UpdateProps("Gold", 150, ShowRewardEffectType::None);
  FacilityConstructionDialog* d = OpenBuildings();
  ASSERT_NE(d, nullptr);
  FCInformationItem* info = d->mInfo.get();
  d->CellOf(B)->ButtonClick();
  EXPECT_EQ(CellLook(d, A), "Lv.3/3");
  EXPECT_EQ(CellLook(d, B), "Lv.0/2 R *");
  EXPECT_EQ(Txt(info->mName), "建筑2");
  EXPECT_EQ(Txt(info->mNextLevel), "Lv.1");
  EXPECT_EQ(State(info), "up, red");
  EXPECT_EQ(Txt(info->mCanLevelUpCostText[0]), "<color=#7FF927>100</color>");
  EXPECT_FALSE(On(info->mCanLevelUpCost[1]));
  EXPECT_EQ(SpritePath(info->mCanLevelUpBtn.get()), "Common/ImageBest/btn_tongyong_anniu.png");
  d->CellOf(B)->ButtonClick();  // already selected: nothing moves
  EXPECT_EQ(d->mPreID, A);

  info->ButtonClick("startLevelUp");
  EXPECT_EQ(LevelOf(B), 1);
  EXPECT_EQ(user->GetPropCount("Gold"), 50);
  EXPECT_EQ(Txt(info->mCurLevel), "Lv.1");
  EXPECT_TRUE(On(d->CellOf(B)->mEffect));
  EXPECT_EQ(CellLook(d, B), "Lv.1/2 *");
  EXPECT_EQ(State(info), "up");
  EXPECT_EQ(Txt(info->mCanLevelUpCostText[0]), "<color=#FF4A46>100</color>");
  Step(2);  // sprites arrive a frame later
  EXPECT_EQ(SpritePath(info->mCanLevelUpBtn.get()), "Common/ImageBest/btn_tongyong_anniu5.png");
  RunFor(1.f);
  EXPECT_FALSE(On(d->CellOf(B)->mEffect));

  // Short of gold: the action's tip, nothing changes. Then up to the top.
  info->ButtonClick("startLevelUp");
  EXPECT_EQ(LevelOf(B), 1);
  EXPECT_EQ(LastTip(), "金币不足");
  ApiHelper::UpdateProps("Gold", 100, ShowRewardEffectType::None);
  info->ButtonClick("startLevelUp");
  EXPECT_EQ(LevelOf(B), 2);
  EXPECT_EQ(State(info), "max");
  EXPECT_FALSE(On(info->mNextLevelRoot));

  d->CellOf(C)->ButtonClick();
  EXPECT_EQ(State(info), "locked: 通关后可建造");
  info->ButtonClick("startLevelUp");
  EXPECT_EQ(LevelOf(C), 0);
  EXPECT_EQ(LastTip(), "通关后可建造");
}

TEST_F(BuildingsDialogTest, OpeningParameterAndClosing) {
  auto p = std::make_shared<ParamMap>();
  (*p)["BuildID"] = std::string("3");
  FacilityConstructionDialog* d = OpenBuildings(p);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->mCurID, A);
  EXPECT_NE(std::find(errors.begin(), errors.end(), "参数类型错误"), errors.end());
  d->ButtonClick("Close");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::FacilityConstructionDialog));

  (*p)["BuildID"] = C;
  d = OpenBuildings(p);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->mCurID, C);
  EXPECT_EQ(Txt(d->mInfo->mName), "建筑3");
  d->CloseDialog();
  EXPECT_FALSE(On(d->mBgObj));
  EXPECT_TRUE(IsOpen(Constant::FacilityConstructionDialog));
  RunFor(0.4f);
  EXPECT_FALSE(IsOpen(Constant::FacilityConstructionDialog));
}

}  // namespace
}  // namespace game::testing
