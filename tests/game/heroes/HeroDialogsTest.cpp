// The hero detail over its shipped template (owned and not-owned looks, costs at the table's
// ends, the subsidiary slot, level-up with its effect pool, star-up with its result and route),
// the star-up result and the gallery.
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisWidget.hpp"
#include "tests/game/heroes/HeroFixture.hpp"

namespace game::testing {
namespace {

// Drives the hero dialogs through their buttons and compares what they show with the small tables
// of HeroTest. The fixture is itself a message listener: SetUp subscribes it to the hero-change
// route, and each announcement leaves the hero's star in changed, so a test can check both how
// often and at which star it was sent. Tests make heroes with OwnHero, pay with Give, open a
// dialog and then read its texts, stars and effects.
class HeroDialogsTest : public HeroTest, public IMessageHandler {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_CHANGE_HERO_MANTIS, this);
  }
  void TearDown() override {
    // Unsubscribed before the base tears down, so the manager keeps no pointer to a fixture that
    // is about to be destroyed.
    MessageManager::Instance().RemoveListenerAll(this);
    HeroTest::TearDown();
  }
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override {
    if (route != Constant::MSG_NOTIFY_CHANGE_HERO_MANTIS) return;
    // The pointer form of any_cast gives null on another payload type instead of throwing. The
    // type must match exactly: a pointer to the base info would not be accepted here.
    const auto* hero = std::any_cast<std::shared_ptr<MyHeroMantisInfo>>(&msg);
    // -99 stands for a payload that is empty or of the wrong type, so a bad announcement fails the
    // comparison instead of going unnoticed.
    changed.push_back(hero && *hero ? (*hero)->star : -99);
  }
  static std::vector<bool> StarsShown(const MantisHeroMsgDialog* d) {
    std::vector<bool> out;
    for (const auto& s : d->mStarIcons) out.push_back(On(s));
    return out;
  }
  // Counts the effects now visible, which differs from the pool's size because finished ones stay
  // in the pool, hidden.
  static int EffectsShown(const MantisHeroMsgDialog* d) {
    int n = 0;
    for (const auto& e : d->mLevelUpEffectPool) n += On(e) ? 1 : 0;
    return n;
  }
  // Goes through ApiHelper instead of writing mProps, so an open dialog repaints its costs at
  // once.
  void Give(const std::string& id, int64_t count) { ApiHelper::UpdateProps(id, count, ShowRewardEffectType::None); }

  std::vector<int> changed;
};

TEST_F(HeroDialogsTest, HeroNotOwnedHidesOwnedControlsAndShowsLevelOneAndStarZeroCosts) {
  MantisHeroMsgDialog* d = OpenDetail(GameFunction::CreateHeroMantaisBaseInfo("H101"));
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->mIsOwned);
  EXPECT_FALSE(On(d->mOwnedObj));
  EXPECT_FALSE(On(d->mSubsidiaryObj));
  EXPECT_FALSE(On(d->mGMRemoveBtn));
  EXPECT_EQ(Txt(d->mNameTxt), "神螳H101");
  EXPECT_EQ(Txt(d->mLevelTxt), "lv.1");
  EXPECT_EQ(Txt(d->mLevelCostTxt), "0/100");
  EXPECT_EQ(Txt(d->mShardTxt), "0/10");  // the star-0 row
  EXPECT_FALSE(Enough(d->mShardTxt));
  EXPECT_EQ(StarsShown(d), std::vector<bool>(10, false));
  EXPECT_TRUE(On(d->mNoTalentObj));
  EXPECT_EQ(d->mSuperSkillItem->mSkillID, "T1");
  EXPECT_FALSE(On(d->mSuperSkillBg));
  EXPECT_EQ(SpritePath(d->mAreaBgImg.get()), "Common/ImageRes/MantisHeroQuality/img_xiaoban_pinzhi1.png");
  EXPECT_EQ(SpritePath(d->mCarrerImg.get()), "Common/ImageRes/MantisCareer/img_liebiao_zhanshi2.png");
  // Reports each logged error as a failure of its own, so the output shows them all.
  for (const auto& e : errors) ADD_FAILURE() << e;
}

// The shipped star table starts at star 1: a hero not owned (star 0) shows the values it comes
// with rather than zeros.
TEST_F(HeroDialogsTest, HeroNotOwnedWithoutAStarZeroRowShowsItsStarOneValues) {
  std::vector<Cells> stars;
  for (int s = 1; s <= 10; ++s)
    stars.push_back({{"Star", std::to_string(s)}, {"PropValue", std::to_string(10 * (s + 1))},
                     {"AttributeBonus", std::to_string(1 + 0.25 * s)}});
  Set(StaticDataInterface::MantisHeroStar, stars);
  // The tables have to be loaded again, since this star table replaces the one set up before the
  // test.
  Load();
  auto values = [](const MantisHeroMsgDialog* d) {
    std::vector<std::string> out;
    for (const auto& t : d->mAttrTxts) out.push_back(Txt(t));
    // Power goes last, after the attribute texts.
    out.push_back(Txt(d->mPowerTxt));
    return out;
  };
  MantisHeroMsgDialog* d = OpenDetail(GameFunction::CreateHeroMantaisBaseInfo("H101"));
  ASSERT_NE(d, nullptr);
  ASSERT_FALSE(d->mIsOwned);
  const auto notOwned = values(d);
  // With at least three entries and power at the end, indexes 0 and 1 are sure to be attribute
  // texts.
  ASSERT_GE(notOwned.size(), 3u);
  EXPECT_NE(notOwned[0], "0") << "hit points";
  EXPECT_NE(notOwned[1], "0") << "attack";
  DialogManager::DestroyDialog(d);
  // Lets the destruction go through before the same dialog is opened again.
  Step(2);
  d = OpenDetail(OwnHero("H101"));
  ASSERT_NE(d, nullptr);
  // OwnHero defaults to star 1 and level 1, so equal texts show that the hero not owned took its
  // values from the star 1 row.
  EXPECT_EQ(values(d), notOwned);
  for (const auto& e : errors) ADD_FAILURE() << e;
}

TEST_F(HeroDialogsTest, CostsAndSuperSkillFollowTheTableEnds) {
  struct Case {
    const char* id;
    int star, level;
    int64_t exp, shards;
    const char* levelCost;
    bool levelEnough;
    const char* shardCost;
    bool shardEnough;
    const char* skill;
    bool skillBg;
  };
  // Needed amounts come from the row of the current star and level: star 1 asks 10 * (1 + 1) = 20
  // shards and star 3 asks 40, while level 1 asks 100 GodExp and level 2 asks 110. The first two
  // cases each put one count just below its need and the other exactly on it.
  const Case cases[] = {
      {"H101", 1, 1, 100, 19, "100/100", true, "19/20", false, "T1", false},
      {"H101", 3, 2, 109, 40, "109/110", false, "40/40", true, "T1", false},
      // Top level and top star: only the held counts; the evolved super skill on its background.
      {"H101", 10, 3, 5, 7, "5", true, "7", true, "T4", true},
      // A hero without an evolved skill keeps its own at the top star.
      {"H301", 10, 3, 0, 0, "0", true, "0", true, "T2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " star " + std::to_string(c.star));
    // Heroes and props are emptied so each case starts from nothing; H101 comes up three times and
    // would otherwise find what an earlier case left.
    user->mMyHeroMantisInfos.clear();
    user->mProps.clear();
    auto hero = OwnHero(c.id, c.star, c.level);
    Give("GodExp", c.exp);
    Give("HeroSui_" + std::string(c.id), c.shards);
    MantisHeroMsgDialog* d = OpenDetail(hero);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(On(d->mOwnedObj));
    EXPECT_EQ(Txt(d->mLevelCostTxt), c.levelCost);
    // The colour is compared only where a needed amount is shown. At the top there is none, so the
    // case's flag is not looked at.
    if (std::string(c.levelCost).find('/') != std::string::npos) {
      EXPECT_EQ(Enough(d->mLevelCostTxt), c.levelEnough);
    }
    EXPECT_EQ(Txt(d->mShardTxt), c.shardCost);
    if (std::string(c.shardCost).find('/') != std::string::npos) {
      EXPECT_EQ(Enough(d->mShardTxt), c.shardEnough);
    }
    EXPECT_EQ(d->mSuperSkillItem->mSkillID, c.skill);
    EXPECT_EQ(On(d->mSuperSkillBg), c.skillBg);
    // Stars light from the first icon on: star 3 gives three true values followed by seven false.
    std::vector<bool> stars(10, false);
    for (int i = 0; i < c.star; ++i) stars[size_t(i)] = true;
    EXPECT_EQ(StarsShown(d), stars);
    // The hero's row asks 20 MantisSoul, and none is held after the clearing above.
    EXPECT_EQ(Txt(d->mTalentCostTxt), "0/20");
    DialogManager::DestroyDialog(d);
    Step(2);
  }
}

TEST_F(HeroDialogsTest, SubsidiarySlotLocksBelowTheConfiguredStarElseShowsEmptyOrWornMantis) {
  auto hero = OwnHero("H101", 1);
  MantisHeroMsgDialog* d = OpenDetail(hero);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(On(d->mLockObj));
  EXPECT_EQ(Txt(d->mLockTxt), "达到2星解锁附属螳螂功能");
  EXPECT_FALSE(On(d->mHaveObj));
  EXPECT_FALSE(On(d->mEmptyObj));

  // The config HeroMantisAppoint is 2, so star 2 is the first that opens the slot. The dialog
  // shares this hero object but cannot notice a direct write, hence the Refresh below.
  hero->star = 2;
  // Both 0 and -1 mean that no mantis is worn.
  for (int64_t none : {int64_t(0), int64_t(-1)}) {
    hero->mWearMantisUid = none;
    d->Refresh();
    EXPECT_FALSE(On(d->mLockObj));
    EXPECT_TRUE(On(d->mEmptyObj)) << none;
    EXPECT_FALSE(On(d->mHaveObj));
  }

  // Choosing a mantis from the list wears it: the filled panel with its values and talents.
  auto mantis = Own("M1", 100);
  mantis->talentInfos["T3"] = std::make_shared<TalentInfo>(TalentInfo{"T3", 1});
  d->SelectMantis(mantis->uid);
  // SelectMantis writes the uid into the hero and repaints by itself; no Refresh is called here.
  EXPECT_EQ(hero->mWearMantisUid, mantis->uid);
  EXPECT_TRUE(On(d->mHaveObj));
  EXPECT_FALSE(On(d->mEmptyObj));
  EXPECT_EQ(Txt(d->mWearHpTxt), "300");
  EXPECT_EQ(Txt(d->mWearAttackTxt), "50");
  EXPECT_FALSE(On(d->mWearNoSkillObj));
  // One talent fills the first item only, and the rest stay hidden.
  EXPECT_TRUE(On(d->mWearTalentItems[0]));
  EXPECT_FALSE(On(d->mWearTalentItems[1]));
  EXPECT_FALSE(On(d->mWearMantisWidget->mIsOnWarHeroMantis));

  // The subsidiary button opens the owned-mantis list in its choosing mode.
  d->ButtonClick("SubsidiaryMantis");
  Step(3);
  auto* list = dynamic_cast<MyMantisDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::MyMantisDialog)));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->GetParameter()->count("SubsidiaryMantisCallBack"));
}

TEST_F(HeroDialogsTest, LevelUpTipsThePowerGainAndEachQuickLevelUpTakesItsOwnEffect) {
  auto hero = OwnHero("H101", 1, 1);
  int refreshed = 0;
  MantisHeroMsgDialog* d = OpenDetail(hero, [&refreshed] { ++refreshed; });
  ASSERT_NE(d, nullptr);

  // Refused: the action's tip, nothing else.
  tips.clear();
  d->ButtonClick("UpLv");
  EXPECT_EQ(hero->level, 1);
  EXPECT_EQ(refreshed, 0);
  EXPECT_TRUE(d->mLevelUpEffectPool.empty());
  EXPECT_FALSE(tips.empty());

  // Exactly two level-ups: 100 for level 1 and 110 for level 2, which leaves 0 at the top.
  Give("GodExp", 210);  // refreshes the cost on the props route
  EXPECT_EQ(Txt(d->mLevelCostTxt), "210/100");
  const float before = hero->GetRealData()->fightPower;
  d->ButtonClick("UpLv");
  const float after = hero->GetRealData()->fightPower;
  EXPECT_EQ(hero->level, 2);
  // The tip shows the difference of the two powers rounded down, so both are read around the
  // click.
  EXPECT_EQ(LastTip(), "战力 <color=green>+" + std::to_string(int64_t(std::floor(after - before))) + "</color>");
  // Shorter than an effect lasts, so the first is still playing at the second click and the pool
  // has to grow to two.
  RunFor(0.4f);
  d->ButtonClick("UpLv");
  EXPECT_EQ(hero->level, 3);
  // The callback ran for the two successes and not for the refusal.
  EXPECT_EQ(refreshed, 2);
  EXPECT_EQ(Txt(d->mLevelTxt), "lv.3");
  EXPECT_EQ(Txt(d->mLevelCostTxt), "0");  // top level: only the held count
  ASSERT_EQ(d->mLevelUpEffectPool.size(), 2u);
  EXPECT_EQ(EffectsShown(d), 2);
  // An effect therefore lasts more than 0.5 and less than 0.9 seconds.
  RunFor(0.5f);  // the first has been up 0.9 s, the second 0.5 s
  EXPECT_FALSE(On(d->mLevelUpEffectPool[0]));
  EXPECT_TRUE(On(d->mLevelUpEffectPool[1]));
  RunFor(0.4f);
  EXPECT_EQ(EffectsShown(d), 0);

  // The third level-up would reuse an idle one; at the top level it is refused.
  d->ButtonClick("UpLv");
  EXPECT_EQ(LastTip(), "螳螂已达最大等级");
  // A refusal takes no effect from the pool and adds none to it.
  EXPECT_EQ(d->mLevelUpEffectPool.size(), 2u);
}

TEST_F(HeroDialogsTest, StarUpOpensTheResultAndAnnouncesOnlyTheThirdStar) {
  auto hero = OwnHero("H101", 1);
  int refreshed = 0;
  MantisHeroMsgDialog* d = OpenDetail(hero, [&refreshed] { ++refreshed; });
  ASSERT_NE(d, nullptr);
  d->ButtonClick("UpStar");  // no shards: refused
  EXPECT_EQ(hero->star, 1);
  EXPECT_FALSE(IsOpen(Constant::HeroMantisUpStarDialog));

  // Pays exactly three star-ups, from star 1 to 4, at 10 * (star + 1) shards each.
  Give("HeroSui_H101", 20 + 30 + 40);
  // Read before the click, because the hero's own power changes with the star and the result has
  // to show the old one.
  const float power1 = hero->GetRealData()->fightPower;
  d->ButtonClick("UpStar");
  Step(3);
  EXPECT_EQ(hero->star, 2);
  EXPECT_TRUE(changed.empty());
  auto* result =
      dynamic_cast<HeroMantisUpStarDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::HeroMantisUpStarDialog)));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Txt(result->mOldPowerTxt), GameFunction::GetScienceNumber(int64_t(power1)));
  EXPECT_EQ(Txt(result->mNewPowerTxt), GameFunction::GetScienceNumber(int64_t(hero->GetRealData()->fightPower)));
  EXPECT_TRUE(On(result->mMilestoneObj1));
  EXPECT_FALSE(On(result->mMilestoneObj2));
  EXPECT_EQ(SpritePath(result->mRingImg.get()), "Common/ImageRes/MantisQuality/img_xiaoban_pinzhi103.png");
  // The result is removed before the next star-up, so the later FindDialog cannot return this one.
  DialogManager::DestroyDialog(result);
  Step(2);

  d->ButtonClick("UpStar");
  Step(3);
  EXPECT_EQ(hero->star, 3);
  // The hero is announced after its star is raised, so the value recorded is 3 and not 2.
  EXPECT_EQ(changed, std::vector<int>{3});
  result =
      dynamic_cast<HeroMantisUpStarDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::HeroMantisUpStarDialog)));
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(On(result->mMilestoneObj1));
  EXPECT_TRUE(On(result->mMilestoneObj2));
  // The two skills are the SuperSkill and the EvolutionSuperSkill of H101's row.
  EXPECT_EQ(result->mMilestoneSkill1->mSkillID, "T1");
  EXPECT_EQ(result->mMilestoneSkill2->mSkillID, "T4");
  DialogManager::DestroyDialog(result);
  Step(2);

  d->ButtonClick("UpStar");
  EXPECT_EQ(hero->star, 4);
  EXPECT_EQ(changed, std::vector<int>{3});  // not again at 4
  // One call per successful star-up; the refused first click added none.
  EXPECT_EQ(refreshed, 3);
}

TEST_F(HeroDialogsTest, StarUpResultRowsUseTheTierRule) {
  auto hero = OwnHero("H301", 7);
  // The result dialog is opened directly with its parameters. Values are stored with their exact
  // types, which is why the hero is converted to the base pointer and the power is written as a
  // float. The old numbers are plain inputs here, while the old star is one below the hero's
  // current star.
  auto p = std::make_shared<ParamMap>();
  (*p)["oldPower"] = 12.f;
  (*p)["oldAttr"] = engine::OrderedMap<AttributeType, float>{{AttributeType::MaxHp, 300.f}, {AttributeType::Attack, 45.f}};
  (*p)["mantisBaseInfo"] = std::shared_ptr<HeroMantisBaseInfo>(hero);
  auto* d = Open<HeroMantisUpStarDialog>(Constant::HeroMantisUpStarDialog, p);
  ASSERT_NE(d, nullptr);
  const auto tiers = [](const std::vector<engine::Ref<engine::Image>>& icons) {
    std::vector<std::string> out;
    // The tier digit sits at index 52 of the sprite path, so moving or renaming the folder breaks
    // this reading, and substr throws when the path is shorter than that. A hidden icon becomes a
    // dash.
    for (const auto& i : icons) out.push_back(On(i) ? SpritePath(i.get()).substr(52, 1) : "-");
    return out;
  };
  // Star 6 before: one of tier 2, four of tier 1; star 7: two of tier 2, three of tier 1.
  EXPECT_EQ(tiers(d->mOldStarIcons), (std::vector<std::string>{"2", "1", "1", "1", "1"}));
  EXPECT_EQ(tiers(d->mNewStarIcons), (std::vector<std::string>{"2", "2", "1", "1", "1"}));
  EXPECT_EQ(Txt(d->mOldPowerTxt), "12");
  EXPECT_EQ(Txt(d->mOldHpTxt), "300");
  EXPECT_EQ(Txt(d->mOldAttackTxt), "45");
  EXPECT_FALSE(On(d->mMilestoneObj1));
  EXPECT_FALSE(On(d->mMilestoneObj2));
  int effects = 0;
  for (const auto& e : d->mStarEffects) effects += On(e) ? 1 : 0;
  // One effect for each star reached, seven here, although there are only five icons.
  EXPECT_EQ(effects, 7);
}

TEST_F(HeroDialogsTest, GalleryListsOwnedHeroesFirstAndACellOpensItsDetail) {
  OwnHero("H201", 2);
  auto* d = Open<MantisHeroDialog>(Constant::MantisHeroDialog);
  ASSERT_NE(d, nullptr);
  std::vector<std::string> ids;
  std::vector<bool> owned;
  for (const auto& w : d->mItems) {
    ids.push_back(w->mHeroMantisBaseInfo->ID);
    owned.push_back(w->mIsOwned);
  }
  // The table's own order is H101, H301, H201, so H201 leads only because it is owned.
  EXPECT_EQ(ids, (std::vector<std::string>{"H201", "H101", "H301"}));
  EXPECT_EQ(owned, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Txt(d->mItems[0]->mLevelTxt), "Lv.1");

  d->mItems[1]->ButtonClick();
  Step(3);
  auto* detail =
      dynamic_cast<MantisHeroMsgDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::MantisHeroMsgDialog)));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->mHeroMantisBaseInfo->ID, "H101");
  EXPECT_FALSE(detail->mIsOwned);
}

TEST_F(HeroDialogsTest, TalentRefreshAndDeveloperButtons) {
  auto hero = OwnHero("H101", 2);
  MantisHeroMsgDialog* d = OpenDetail(hero);
  ASSERT_NE(d, nullptr);
  // The talent refresh screen is shipped: the tap asks for it rather than tipping.
  d->ButtonClick("UpTalent");
  Step(2);
  EXPECT_NE(LastTip(), "敬请期待");

  d->GMButtonClick("nextDrawCard");
  // value_or turns an unset choice into an empty text, so the check fails cleanly instead of
  // reading an empty optional.
  EXPECT_EQ(running->GMNextDrawCardHeroMantisID.value_or(""), "H101");
  d->GMButtonClick("removeHeroMantis");
  Step(2);
  // The local pointer keeps the hero object alive after its removal, so its uid can still be read.
  EXPECT_EQ(user->mMyHeroMantisInfos.Find(hero->uid), nullptr);
  EXPECT_FALSE(IsOpen(Constant::MantisHeroMsgDialog));
}

}  // namespace
}  // namespace game::testing
