// The battle unit card over its shipped template (owned, enemy, hero and unknown units; refresh
// by route without sliding; the slides and the close button) and the developer damage list.
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/BattleMantisMsgDialog.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/model/BattleData.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "tests/game/widgets/MantisInfoFixture.hpp"

namespace game::testing {
namespace {

using Info = std::shared_ptr<BattleMantisInfo>;

// Tests drive the card as the battle does: Unit builds a record, OpenCard passes it as the
// dialog's parameter, and later records arrive as messages to the open card. The helpers reduce
// the dialog's widgets to plain values that can be compared. State carries over between the steps
// of a test, so the order of the messages matters: some checks rely on what the previous unit left
// on the card. BattleManager is a singleton holding the damage totals, so set-up resets it for
// each test.
class BattleMantisMsgTest : public MantisInfoTest {
 protected:
  // The base tables come first; this adds the one hero row that the hero step looks up.
  void SetTables() override {
    MantisInfoTest::SetTables();
    Set(StaticDataInterface::MantisHero,
        {{{"Id", "Hero1"}, {"Name", "Hero"}, {"Icon", "h101"}, {"Quality", "3"}, {"CareerTendency", "2"}}});
  }
  void SetUp() override {
    MantisInfoTest::SetUp();
    RegisterBattleMantisMsgTypes();
    BattleManager::ResetInstance();
  }
  // The fractions tell cutting from rounding: 123456.9 and 77.7 must show as 123456 and 77, where
  // rounding would give 123457 and 78. A uid of 0 stands for a unit the player doesn't own.
  static Info Unit(const std::string& id, int64_t uid = 0, bool hero = false, std::vector<std::string> talents = {}) {
    auto info = std::make_shared<BattleMantisInfo>();
    info->ID = id;
    info->uid = uid;
    info->isHero = hero;
    auto attrs = std::make_shared<BattleAttributes>();
    (*attrs)[AttributeType::MaxHp] = 123456.9f;
    (*attrs)[AttributeType::Attack] = 77.7f;
    (*attrs)[AttributeType::MoveSpeed] = 120;
    info->attributes = attrs;  // no attack speed: shown as 0
    for (const auto& t : talents) info->talentInfos[t] = std::make_shared<TalentInfo>(TalentInfo{t, 2});
    return info;
  }
  BattleMantisMsgDialog* OpenCard(const Info& info) {
    auto p = std::make_shared<ParamMap>();
    (*p)["BattleMantisInfo"] = info;
    return Open<BattleMantisMsgDialog>(Constant::BattleMantisMsgDialog, p);
  }
  // The three overloads treat a null pointer or reference as off, and look only at the object's
  // own flag, so a child of a hidden parent can still count as on.
  static bool On(const engine::GameObject* o) { return o && o->activeSelf(); }
  static bool On(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
  template <class C>
  static bool On(const engine::Ref<C>& c) { return c && c->gameObject()->activeSelf(); }
  // The card hides the star by its parent object, so the text's own object says nothing about
  // whether the star is visible.
  static bool StarShown(const BattleMantisMsgDialog* d) { return On(d->mStarQuality->transform()->parent()->gameObject()); }
  static std::vector<bool> Slots(const BattleMantisMsgDialog* d) {
    std::vector<bool> out;
    for (auto& s : d->mSkillItemUis) out.push_back(On(s));
    return out;
  }
  static std::vector<std::string> Attrs(const BattleMantisMsgDialog* d) {
    std::vector<std::string> out;
    for (auto& t : d->mAttrsTxt) out.push_back(t->text);
    return out;
  }
  static float CardY(const BattleMantisMsgDialog* d) { return d->mContentTran->position().y; }
};

TEST_F(BattleMantisMsgTest, ShowsOwnedEnemyHeroAndUnknownUnitsAndRefreshesInPlace) {
  auto owned = Own("M3", 100);
  owned->starQuality = -2;
  BattleMantisMsgDialog* d = OpenCard(Unit("M3", owned->uid, false, {"T1", "T2", "T3", "T4", "T5"}));
  ASSERT_NE(d, nullptr);
  // Lets the opening slide end, so that the height stored further down is the resting one.
  RunFor(0.5f);
  EXPECT_EQ(d->mNameTxt->text, "M3");
  // The record's -2 is shown without its sign.
  EXPECT_EQ(d->mStarQuality->text, "2");
  EXPECT_TRUE(StarShown(d));
  EXPECT_EQ(Shown(d->mQualityImg.get()), "Common/ImageRes/MantisQuality/txt_tongyong_pinzhi103.png");
  EXPECT_EQ(Shown(d->mCarrerTypeImg.get()), "Common/ImageRes/MantisCareer/img_liebiao_zhanshi3.png");
  EXPECT_EQ(Shown(d->mAreaSlotImage.get()), "Common/ImageRes/MantisQuality/img_dizuo_dizuo10.png");
  EXPECT_EQ(Shown(d->mShenOrYiOrNormalImg.get()), "Common/ImageRes/MantisQuality/img_liebiao_10.png");
  EXPECT_TRUE(On(d->mShenOrYiOrNormalImg));
  EXPECT_EQ(Shown(d->mNameBgImg.get()), "Common/ImageRes/MantisHeroQuality/img_shenpin_name_bg0.png");
  // MaxHp, AttackSpeed, Attack, MoveSpeed, cut to whole numbers; a missing one is 0.
  EXPECT_EQ(Attrs(d), (std::vector<std::string>{GameFunction::GetScienceNumber(123456), "0", "77", "120"}));
  // Five talents in four slots: the first four, in the record's order.
  EXPECT_EQ(Slots(d), (std::vector<bool>{true, true, true, true}));
  // The last slot holds the fourth talent, so T5 is the one dropped.
  EXPECT_EQ(d->mSkillItemUis[3]->CurSkillID(), "T4");
  EXPECT_FALSE(On(d->mNoSkillObj));
  EXPECT_TRUE(On(d->mMantisUIRootCtr));
  EXPECT_FALSE(On(d->mMantisHeroUiRootCtr));

  // A second tap: the same card shows the enemy unit at once, in place.
  const float rest = CardY(d);
  // No frame runs between this message and the checks, so the refresh has to finish inside the
  // emit. A card that slid in again would show up as a changed height or a running tween.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_BATTLEMANTISMSG, Unit("M1", 0, false, {"T1"}));
  EXPECT_EQ(CardY(d), rest);
  EXPECT_FALSE(engine::Tweens::IsTweening(d));
  EXPECT_EQ(d->mNameTxt->text, "M1");
  EXPECT_FALSE(StarShown(d));
  EXPECT_FALSE(On(d->mShenOrYiOrNormalImg));  // SpecialUnits 0
  EXPECT_EQ(Slots(d), (std::vector<bool>{true, false, false, false}));

  // A hero: portrait instead of the figure, the hero quality word, badge and name plate.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_BATTLEMANTISMSG, Unit("Hero1", 0, true));
  EXPECT_EQ(d->mNameTxt->text, "Hero");
  EXPECT_FALSE(On(d->mMantisUIRootCtr));
  EXPECT_TRUE(On(d->mMantisHeroUiRootCtr));
  EXPECT_FALSE(StarShown(d));
  EXPECT_EQ(Shown(d->mQualityImg.get()), "Common/ImageRes/MantisQuality/txt_tongyong_pinzhi8.png");
  EXPECT_EQ(Shown(d->mNameBgImg.get()), "Common/ImageRes/MantisHeroQuality/img_shenpin_name_bg3.png");
  EXPECT_EQ(Shown(d->mShenOrYiOrNormalImg.get()), "Common/ImageRes/MantisHeroQuality/img_hero_quality_3.png");
  EXPECT_EQ(Shown(d->mCarrerTypeImg.get()), "Common/ImageRes/MantisCareer/img_liebiao_zhanshi2.png");
  EXPECT_TRUE(On(d->mShenOrYiOrNormalImg));
  EXPECT_EQ(Slots(d), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(On(d->mNoSkillObj));

  // A type without a row: only the name plate is reset; attributes and talents still follow.
  auto unknown = Unit("Nope", 0, false, {"T2"});
  (*std::const_pointer_cast<BattleAttributes>(unknown->attributes))[AttributeType::MoveSpeed] = 7;
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_BATTLEMANTISMSG, unknown);
  // The hero's name from the previous message is still there, because an id without a row gives no
  // new one. The plate does go from bg3 back to bg0.
  EXPECT_EQ(d->mNameTxt->text, "Hero");
  EXPECT_EQ(Shown(d->mNameBgImg.get()), "Common/ImageRes/MantisHeroQuality/img_shenpin_name_bg0.png");
  // Seven differs from the 120 that Unit sets by default, so it can only come from this record.
  EXPECT_EQ(d->mAttrsTxt[3]->text, "7");
  EXPECT_EQ(Slots(d), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(d->mSkillItemUis[0]->CurSkillID(), "T2");
  for (const auto& e : errors) ADD_FAILURE() << e;
}

TEST_F(BattleMantisMsgTest, SlidesInFromAboveAndOutOnTheCloseRoute) {
  BattleMantisMsgDialog* d = OpenCard(Unit("M1"));
  ASSERT_NE(d, nullptr);
  // The resting position the dialog itself recorded, used as the reference because the card is
  // still moving here.
  const engine::Vec3 rest = d->mOrigonPos;
  EXPECT_GT(CardY(d), rest.y + 250);  // still high up after the first frames
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(CardY(d), rest.y);

  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);
  // Part of the way through the closing slide: the card has left its rest upwards but must still
  // exist, since it is destroyed only after the slide.
  RunFor(0.1f);
  ASSERT_TRUE(IsOpen(Constant::BattleMantisMsgDialog));
  EXPECT_GT(CardY(d), rest.y);
  RunFor(0.3f);
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::BattleMantisMsgDialog));
  // Listeners that outlived the card would be called on a destroyed dialog by the next message.
  EXPECT_EQ(MessageManager::Instance().ListenerCount(Constant::MSG_NOTIFY_REFRESH_BATTLEMANTISMSG), 0u);
  EXPECT_EQ(MessageManager::Instance().ListenerCount(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG), 0u);
  // A route sent after the card went reaches nobody.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);

  // The close button destroys a fresh card at once, mid-slide, with the click sound.
  d = OpenCard(Unit("M1"));
  ASSERT_NE(d, nullptr);
  // Taken as a difference, since the fixture's counter may already include earlier clicks.
  const int before = clicks;
  d->ButtonClick();
  Step(2);
  EXPECT_EQ(clicks, before + 1);
  EXPECT_FALSE(IsOpen(Constant::BattleMantisMsgDialog));
  // Runs past the time the opening slide would have taken, so a tween that survived the card would
  // fire here.
  RunFor(0.3f);  // the killed slide touches nothing
}

TEST_F(BattleMantisMsgTest, DamageListShowsTheTotalsOnceAndOnlyWithIsDps) {
  auto& dps = BattleManager::Instance()->mDpsParameters;
  dps["Shot"] = 60;
  dps["Big"] = 5;
  auto p = std::make_shared<ParamMap>();
  (*p)["IsDps"] = false;  // the key's presence is what counts
  auto* list = Open<NewListDialog>(Constant::NewListDialog, p);
  ASSERT_NE(list, nullptr);
  std::vector<std::string> lines;
  for (auto& item : list->mScriptList) {
    lines.push_back(item->mText->text);
    // Name is read back from the item itself, so this pins the set of keys and the two blank
    // values; the names are checked through the texts after the loop.
    EXPECT_EQ(item->mData, (BattleTextItem::Data{{"Name", item->mData.at("Name")}, {"Type", ""}, {"Id", ""}}));
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->transform()->parent(), list->mItemParent.get());
    item->ButtonClick();  // the list's own callback does nothing
  }
  // Shot before Big is the order of entry and also of falling damage, but not alphabetical order.
  EXPECT_EQ(lines, (std::vector<std::string>{"Shot:60", "Big:5"}));
  // The rows are built once on opening: a total added while the list is open doesn't add a third.
  dps["Later"] = 1;
  Step(2);
  EXPECT_EQ(list->mScriptList.size(), 2u);
  // A button name the list doesn't know must leave it open; only "Close" ends it.
  list->ButtonClick("Other");
  Step(1);
  ASSERT_TRUE(IsOpen(Constant::NewListDialog));
  list->ButtonClick("Close");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::NewListDialog));

  // Without the IsDps key the list stays empty, although three totals are stored by now.
  auto* empty = Open<NewListDialog>(Constant::NewListDialog, std::make_shared<ParamMap>());
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->mScriptList.empty());
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace game::testing
