// The support skill screen over its shipped template: three skills unlocked at scarecrow levels
// 1, 5 and 10, a scarecrow of levels 0 to 10 whose level 7 is gated; the looks of items and slots,
// wearing and taking off with their refusals, the level-up that unlocks and wears a skill, the
// maximum level and a player without a scarecrow.
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/heroes/SupportSkillDialog.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticSupportLevel.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "tests/game/heroes/HeroFixture.hpp"

namespace game::testing {
namespace {

// Checks the support skill dialog for building 6, the scarecrow, by comparing short texts made
// from its widgets. SetTables builds levels, skills, costs and a gate; SetUp gives the player a
// level 5 scarecrow with S1 worn, so S2 is unlocked and one slot is free. Tests change that start
// before OpenScreen, then click the dialog, an item or a slot and read the player record, the tips
// and the texts from Items, Slots and Button. The constant is the highest level and the one row
// without a cost.
constexpr int kTop = 10;

class SupportSkillDialogTest : public HeroTest {
 protected:
  void SetTables() override {
    HeroTest::SetTables();
    std::vector<Cells> rows;
    // The three cost cells are lists matched by position: 100 Gold and 12000 Leaf for each step.
    // The bonus is 0.05 per level, so level 5 shows 25% and level 10 shows 50%. The gate on row 7
    // blocks leaving level 7, not reaching it.
    for (int lv = 0; lv <= kTop; ++lv)
      rows.push_back({{"BuildTypeId", "6"}, {"Level", std::to_string(lv)}, {"UnlcokKey", lv == 7 ? "ScarecrowGate" : ""},
                      {"Name", "稻草人"}, {"AttributeTypes", "40501"},
                      {"AttributeValues", std::to_string(0.05 * lv)}, {"UseGoodsType", lv < kTop ? "1;1" : ""},
                      {"UseGoodsIDs", lv < kTop ? "Gold;Leaf" : ""}, {"UseGoodsCounts", lv < kTop ? "100;12000" : ""}});
    Set(StaticDataInterface::Build, rows);
    std::vector<Cells> levels;
    for (int lv = 0; lv <= 3; ++lv) levels.push_back({{"Level", std::to_string(lv)}, {"Build", "6"}});
    // The loop pushed levels from 0 upwards, so index 1 is the row of level 1. Beyond 3 only
    // levels 5 and 10 have rows; the levels between them unlock nothing.
    levels[1]["UnlockSkill"] = "S1";
    levels.push_back({{"Level", "5"}, {"UnlockSkill", "S2"}});
    levels.push_back({{"Level", "10"}, {"UnlockSkill", "S3"}});
    Set(StaticDataInterface::SupportLevel, levels);
    Set(StaticDataInterface::Talent, {{{"ID", "S1"}, {"Name", "嘲讽"}, {"Icon", "talent_t301"}, {"Describe", "吸引敌人"}},
                                      {{"ID", "S2"}, {"Name", "治疗"}, {"Icon", "talent_t302"}, {"Describe", "回复生命"}},
                                      {{"ID", "S3"}, {"Name", "冰冻"}, {"Icon", "talent_t303"}, {"Describe", "冰冻敌人"}}});
    Set(StaticDataInterface::Unlock,
        {{{"Key", "ScarecrowGate"}, {"Type", "1"}, {"Parameter", "99999"}, {"Description", "通关后可升级"}}});
    Set(StaticDataInterface::Props,
        {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}, {"Quality", "1"}, {"Icon", "icon_gold"},
          {"UpLevelIcon", "icon_gold_s"}},
         {{"Id", "Leaf"}, {"Name", "叶子"}, {"Type", "2"}, {"Quality", "1"}, {"Icon", "icon_leaf"},
          {"UpLevelIcon", "icon_leaf_s"}}});
    Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"BuildMods", "1;1;1;1;1;2;1"}}});
  }
  void SetUp() override {
    HeroTest::SetUp();
    user->mPopulationLevel = 1;
    // The scarecrow becomes the only building in the record; its key 6 is the BuildTypeId of the
    // rows above.
    user->mMantisBuildInfos.clear();
    user->mMantisBuildInfos[6] = std::make_shared<MantisBuildInfo>(MantisBuildInfo{6, 5});
    user->mWearSupportSkillIDs = {"S1"};
  }
  SupportiveSkillDialog* OpenScreen() {
    auto* d = Open<SupportiveSkillDialog>(Constant::SupportiveSkillDialog);
    RunFor(0.7f);
    return d;
  }
  // Writes the record directly and tells no screen, so tests call it before OpenScreen. The entry
  // for building 6 must exist, which is why the test without a scarecrow uses neither overload.
  void Level(int lv) { (*user->mMantisBuildInfos.Find(6))->buildLevel = lv; }
  int Level() { return (*user->mMantisBuildInfos.Find(6))->buildLevel; }
  // Amounts are added to the stock: 100 and 0 followed by 0 and 12000 covers both costs of one
  // level.
  void Give(int64_t gold, int64_t leaf) {
    ApiHelper::UpdateProps("Gold", gold, ShowRewardEffectType::None);
    ApiHelper::UpdateProps("Leaf", leaf, ShowRewardEffectType::None);
  }
  // "L <lock text>" locked, else "W" (wear button) or "E" (worn mark); "~" while floating.
  static std::string ItemLook(const SupSkillItem* i) {
    if (!On(i->gameObject())) return "off";
    std::string s = On(i->mLockMarkObj) ? "L " + Txt(i->mLockTxt) : "";
    if (On(i->mWearBtnObj)) s += "W";
    if (On(i->mWearingObj)) s += "E";
    if (On(i->mSkillLightDownObj) == On(i->mLockMarkObj)) s += "?";  // glow exactly when unlocked
    return s + (i->mIsPlayAnim ? "~" : "");
  }
  // "empty" or the worn skill, with "-" for the take-off sign and "!" for the red dot.
  static std::string SlotLook(const SupSkilSlotItem* s) {
    // A slot showing neither its empty nor its filled look reads "?". The take-off sign counts
    // only beside a skill, so an empty slot never gets "-".
    if (!On(s->gameObject())) return "off";
    std::string out = On(s->mEmptyObj) ? "empty" : On(s->mHaveSkillObj) ? s->mSkillID : "?";
    if (On(s->mUnWearSignObj) && On(s->mHaveSkillObj)) out += "-";
    if (On(s->mRedObj)) out += "!";
    return out;
  }
  std::vector<std::string> Items(const SupportiveSkillDialog* d) {
    std::vector<std::string> out;
    for (const auto& i : d->mSupSkillItems) out.push_back(ItemLook(i.get()));
    return out;
  }
  std::vector<std::string> Slots(const SupportiveSkillDialog* d) {
    return {SlotLook(d->mSupSkillSlotItems[0].get()), SlotLook(d->mSupSkillSlotItems[1].get())};
  }
  // "up" (red dot, sprite 0), "short" (sprite 1), "gated: text", "max".
  static std::string Button(const SupportiveSkillDialog* d) {
    // The maximum is asked first, then the gate, then the stock. If the button, the red dot or a
    // cost icon is still active at the maximum, the result is "max?" and the comparison fails; a
    // cost icon beside the gate text adds "?" in the same way.
    if (On(d->mMaxLvRemainObj)) return On(d->mBtnBgImg) || On(d->mRedObj) || On(d->mPropImgs[0]) ? "max?" : "max";
    if (On(d->mUnlockUpObj)) return "gated: " + Txt(d->mUnlockUpTxt) + (On(d->mPropImgs[0]) ? "?" : "");
    const std::string sprite = SpritePath(d->mBtnBgImg.get());
    return On(d->mRedObj) ? "up " + sprite : "short " + sprite;
  }
  // Order counts: the worn list must match position by position, as the slots do.
  bool Worn(std::vector<std::string> ids) { return user->mWearSupportSkillIDs == ids; }
};

TEST_F(SupportSkillDialogTest, ShowsLevelBonusCostSkillsAndSlots) {
  // Gold matches the cost exactly and counts as enough, while Leaf is missing, so one cost text
  // has each look.
  Give(100, 0);
  SupportiveSkillDialog* d = OpenScreen();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Txt(d->mLvTxt), "5");
  EXPECT_EQ(Txt(d->mNextLvRemainTxt), "所有技能强度提升25%");
  EXPECT_EQ(SpritePath(d->mDecorationImg.get()), "Dialog/SupportiveSkillDialog/Res/img_zyjn_muzhuang2.png");
  EXPECT_EQ(Txt(d->mPropCountTxts[0]), "100");
  // The expected text comes from the formatter itself, so the test holds for whatever short form
  // it gives 12000.
  EXPECT_EQ(Txt(d->mPropCountTxts[1]), GameFunction::GetScienceNumber(12000));
  EXPECT_TRUE(Enough(d->mPropCountTxts[0]));
  EXPECT_FALSE(Enough(d->mPropCountTxts[1]));
  Step(2);
  EXPECT_EQ(SpritePath(d->mPropImgs[0].get()), "Common/ImageRes/Props/icon_gold_s.png");
  EXPECT_EQ(Button(d), "short Common/ImageBest/btn_tongyong_anniu5.png");
  // Two unlocked items float in opposite phase; the locked one names its level.
  EXPECT_EQ(Items(d), (std::vector<std::string>{"E~", "W~", "L 10级解锁", "off"}));
  // The items move back and forth, so the comparison depends on the moment: a change to the 0.7
  // seconds in OpenScreen or the 0.3 here could turn the directions round.
  const float y0 = d->mSupSkillItems[0]->transform()->position().y;
  const float y1 = d->mSupSkillItems[1]->transform()->position().y;
  RunFor(0.3f);
  EXPECT_GT(d->mSupSkillItems[0]->transform()->position().y, y0);
  EXPECT_LT(d->mSupSkillItems[1]->transform()->position().y, y1);
  // Two skills unlocked and one worn: the empty slot calls for the second.
  EXPECT_EQ(Slots(d), (std::vector<std::string>{"S1-", "empty!"}));

  // New stock refreshes the cost alone.
  Give(0, 12000);
  // Read before any step runs, so the cost text has to change within the stock update itself.
  EXPECT_TRUE(Enough(d->mPropCountTxts[1]));
  Step(2);
  EXPECT_EQ(Button(d), "up Common/ImageBest/btn_tongyong_anniu.png");

  d->ButtonClick("CloseBtn");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::SupportiveSkillDialog));
}

TEST_F(SupportSkillDialogTest, WearingAndTakingOff) {
  SupportiveSkillDialog* d = OpenScreen();
  ASSERT_NE(d, nullptr);
  d->mSupSkillItems[1]->ButtonClick("WearBtn");
  EXPECT_EQ(LastTip(), "装备成功");
  EXPECT_TRUE(Worn({"S1", "S2"}));
  EXPECT_EQ(Slots(d), (std::vector<std::string>{"S1-", "S2-"}));
  EXPECT_EQ(Items(d)[1], "E~");
  // Calling ButtonClick reaches the handler even though this worn item shows no wear button. With
  // both slots taken the limit is what answers.
  d->mSupSkillItems[0]->ButtonClick("WearBtn");
  EXPECT_EQ(LastTip(), "当前最多可装备2个技能");

  // Taking S1 out of the first slot moves S2 up; the free slot is then the second one and gets the
  // dot, because S1 is unlocked but not worn.
  d->mSupSkillSlotItems[0]->ButtonClick("UnWearBtn");
  EXPECT_EQ(LastTip(), "成功卸下");
  EXPECT_TRUE(Worn({"S2"}));
  EXPECT_EQ(Slots(d), (std::vector<std::string>{"S2-", "empty!"}));
  // The same removal started from the item instead of the slot. A repeat finds nothing to remove
  // and gives only a tip.
  d->mSupSkillItems[1]->ButtonClick("UnWearBtn");
  EXPECT_TRUE(Worn({}));
  d->mSupSkillItems[1]->ButtonClick("UnWearBtn");
  EXPECT_EQ(LastTip(), "该技能没有佩戴");
  // Two skills are unlocked and none is worn, so both slots call for one.
  EXPECT_EQ(Slots(d), (std::vector<std::string>{"empty!", "empty!"}));

  d->mSupSkillSlotItems[1]->ButtonClick("SkillBtn");  // empty: nothing
  Step(3);
  EXPECT_FALSE(IsOpen(Constant::MainSkillMsgDialog));
  // S3 is still locked at level 5, yet its description opens.
  d->mSupSkillItems[2]->ButtonClick("SkillMsg");
  Step(3);
  EXPECT_TRUE(IsOpen(Constant::MainSkillMsgDialog));
}

TEST_F(SupportSkillDialogTest, WithOneSkillUnlockedItCannotBeTakenOff) {
  Level(1);
  SupportiveSkillDialog* d = OpenScreen();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Items(d), (std::vector<std::string>{"E~", "L 5级解锁", "L 10级解锁", "off"}));
  // Without a second unlocked skill the filled slot has no take-off sign and the empty one no dot.
  // The click below is refused without a tip.
  EXPECT_EQ(Slots(d), (std::vector<std::string>{"S1", "empty"}));
  const size_t tipsBefore = tips.size();
  d->mSupSkillItems[0]->ButtonClick("UnWearBtn");
  EXPECT_TRUE(Worn({"S1"}));
  EXPECT_EQ(tips.size(), tipsBefore);
}

TEST_F(SupportSkillDialogTest, LevelUpUnlocksAnnouncesAndWearsTheNewSkill) {
  Level(4);
  // Enough for all three steps below, which take 300 Gold and 36000 Leaf. At level 7 there is
  // stock left, so the refusal there can only come from the gate.
  Give(1000, 100000);
  SupportiveSkillDialog* d = OpenScreen();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Items(d)[1], "L 5级解锁");
  d->ButtonClick("UpBtn");
  EXPECT_EQ(Level(), 5);
  EXPECT_EQ(LastTip(), "升级成功");
  // One slot was free, so the new skill is worn at once.
  EXPECT_TRUE(Worn({"S1", "S2"}));
  EXPECT_EQ(d->mOldSupportSkillIDs, (std::vector<std::string>{"S1", "S2"}));
  ASSERT_EQ(d->mUpLvSkeletonG.size(), 1u);
  EXPECT_TRUE(On(d->mUpLvSkeletonG[0]));
  Step(3);
  // The cast gives null both when no such dialog is open and when it is of another type; the
  // assertion catches either.
  auto* popup = dynamic_cast<NewGetSupportSkillDialog*>(
      DialogManager::Instance->FindDialog(std::string(Constant::NewGetSupportSkillDialog)));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Txt(popup->mNameTxt), "治疗");
  EXPECT_EQ(popup->mSkillItem->mSkillID, "S2");
  popup->ButtonClick();
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::NewGetSupportSkillDialog));
  // Long enough for the level-up effect to end. It is switched off but kept, and the next level-up
  // takes it again.
  RunFor(1.2f);
  EXPECT_EQ(Items(d), (std::vector<std::string>{"E~", "E~", "L 10级解锁", "off"}));
  EXPECT_FALSE(On(d->mUpLvSkeletonG[0]));

  // A level that unlocks nothing announces nothing; the effect is reused.
  d->ButtonClick("UpBtn");
  EXPECT_EQ(Level(), 6);
  Step(3);
  EXPECT_FALSE(IsOpen(Constant::NewGetSupportSkillDialog));
  EXPECT_EQ(d->mUpLvSkeletonG.size(), 1u);

  // The gated level: its text shows instead of the costs and the action refuses.
  d->ButtonClick("UpBtn");
  EXPECT_EQ(Level(), 7);
  EXPECT_EQ(Button(d), "gated: 通关后可升级");
  d->ButtonClick("UpBtn");
  EXPECT_EQ(Level(), 7);
  EXPECT_EQ(LastTip(), "通关后可升级");
}

TEST_F(SupportSkillDialogTest, LevelUpWithTwoWornOnlyAnnounces) {
  Level(9);
  user->mWearSupportSkillIDs = {"S1", "S2"};
  // Exactly the price of one step, from 9 to 10.
  Give(100, 12000);
  SupportiveSkillDialog* d = OpenScreen();
  ASSERT_NE(d, nullptr);
  d->ButtonClick("UpBtn");
  EXPECT_EQ(Level(), kTop);
  // Both slots are full, so S3 is announced but the worn list keeps its content; the item offers
  // its wear button instead.
  EXPECT_TRUE(Worn({"S1", "S2"}));
  Step(3);
  EXPECT_TRUE(IsOpen(Constant::NewGetSupportSkillDialog));
  // The top level: no cost, no button, no dot; the bonus stays.
  EXPECT_EQ(Button(d), "max");
  EXPECT_EQ(Txt(d->mNextLvRemainTxt), "所有技能强度提升50%");
  EXPECT_EQ(Items(d)[2], "W~");
}

TEST_F(SupportSkillDialogTest, ShortOfStockTheLevelUpChangesNothing) {
  SupportiveSkillDialog* d = OpenScreen();
  ASSERT_NE(d, nullptr);
  d->ButtonClick("UpBtn");
  EXPECT_EQ(Level(), 5);
  // Both props are short; the tip names Gold, the first in the cost list.
  EXPECT_EQ(LastTip(), "金币不足");
  // The effect is created by a successful level-up, so after a refusal there is none.
  EXPECT_TRUE(d->mUpLvSkeletonG.empty());
}

TEST_F(SupportSkillDialogTest, WithoutAScarecrowItLogsAndShowsNothing) {
  user->mMantisBuildInfos.clear();
  SupportiveSkillDialog* d = OpenScreen();
  ASSERT_NE(d, nullptr);
  // The dialog still opens; the missing building shows up as a logged error naming ID 6.
  EXPECT_NE(std::find(errors.begin(), errors.end(), "不存在的ID：6"), errors.end());
  EXPECT_EQ(Txt(d->mLvTxt), "0");
}

}  // namespace
}  // namespace game::testing
