// The hero screens drawn to PNG over a meadow-coloured backdrop: an owned hero's detail with a
// worn mantis, the gallery, and a draw's rewards over the draw screen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/Graphic.hpp"
#include "game/heroes/BuildingsDialog.hpp"
#include "game/heroes/HeroOffers.hpp"
#include "game/heroes/StrengthenDialog.hpp"
#include "game/heroes/TempleAppoint.hpp"
#include "game/heroes/TempleBuild.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "tests/game/heroes/HeroFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

// Each test prepares the player's record, opens a dialog, lets some frames run and then draws. The
// asserts check that the dialog opened; how it looks is left to the picture.
class HeroScreenshotTest : public HeroTest {
 protected:
  void SetTables() override {
    HeroTest::SetTables();
    // The shipped heroes, so their portraits and heads are the generated ones.
    Set(StaticDataInterface::MantisHero,
        {Hero("H101", 1, "T1", "T4"), Hero("H201", 2, "T3", "T5"), Hero("H301", 3, "T2", ""),
         Hero("H102", 1, "T3", ""), Hero("H302", 3, "T5", "T1")});
    std::vector<Cells> talents;
    const char* names[] = {"锋刃", "坚甲", "疾风", "吸血", "反击"};
    // Ids count from 1 and the name array from 0, so T1 takes names[0] with icon talent_t201 and
    // T5 takes names[4] with talent_t205. The bound has to follow the array's length.
    for (int i = 1; i <= 5; ++i)
      talents.push_back({{"ID", "T" + std::to_string(i)}, {"Name", names[i - 1]},
                         {"Icon", "talent_t20" + std::to_string(i)}, {"Describe", names[i - 1]}});
    Set(StaticDataInterface::Talent, talents);
    Set(StaticDataInterface::Configs,
        {{{"Key", "HeroMantisAppoint"}, {"Value", "2"}}, {{"Key", "CardDrawMaxCount"}, {"Value", "3"}},
         {{"Key", "ADHeroLookPower"}, {"Value", "1.5"}}, {{"Key", "MantisHeroAppointNeed"}, {"Value", "0;1;3;5;8"}}});
  }
  void SetUp() override {
    // The base set-up has to come first because the backdrop is attached to the canvas it
    // provides.
    HeroTest::SetUp();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // UI siblings are drawn in order, so index 0 puts the backdrop behind whatever else is on the
    // canvas, including the dialogs opened later.
    bg->transform()->SetSiblingIndex(0);
    // The cast is valid because the object was created with a RectTransform as its transform.
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
  }
};

TEST_F(HeroScreenshotTest, OwnedHeroDetail) {
  auto hero = OwnHero("H101", 3, 2);
  // The hero has T1, which its table row names, and T3, which the row does not; the worn mantis
  // brings T2. The detail therefore has talents from both the hero and the mantis to draw.
  hero->talentInfos["T1"] = std::make_shared<TalentInfo>(TalentInfo{"T1", 2});
  hero->talentInfos["T3"] = std::make_shared<TalentInfo>(TalentInfo{"T3", 1});
  auto mantis = Own("M1", 860);
  mantis->talentInfos["T2"] = std::make_shared<TalentInfo>(TalentInfo{"T2", 1});
  ApiHelper::WearHeroMantis(mantis->uid, hero->uid);
  ApiHelper::UpdateProps("GodExp", 150, ShowRewardEffectType::None);
  ApiHelper::UpdateProps("HeroSui_H101", 12, ShowRewardEffectType::None);
  // The talents were written straight into the record, so cached data is dropped after the last
  // change and before the detail screen reads the hero.
  hero->ClearCacheData();
  ASSERT_NE(OpenDetail(hero), nullptr);
  RunFor(0.3f);
  ShootPng("hero_detail.png");
}

TEST_F(HeroScreenshotTest, Gallery) {
  // Two of the five heroes in the table are owned, so the gallery draws owned and unowned entries
  // side by side.
  OwnHero("H301", 4, 2);
  OwnHero("H102", 10, 3);
  ApiHelper::UpdateProps("HeroSui_H301", 60, ShowRewardEffectType::None);
  ASSERT_NE(Open<MantisHeroDialog>(Constant::MantisHeroDialog), nullptr);
  RunFor(0.3f);
  ShootPng("hero_gallery.png");
}

TEST_F(HeroScreenshotTest, DrawResult) {
  ApiHelper::UpdateProps("Diamond_God", 60, ShowRewardEffectType::None);
  user->mDrawCardHeroMantisAdsTimes = 2;
  user->mDrawCardHeroMantisTimes[2] = 12;
  auto* d = Open<DrawCardDialog>(Constant::DrawCardDialog, std::make_shared<ParamMap>());
  ASSERT_NE(d, nullptr);
  RunFor(0.5f);
  ShootPng("hero_draw.png");
  // The next hero is fixed before the click that starts the draw, so the result picture shows H302
  // and does not depend on chance.
  running->GMNextDrawCardHeroMantisID = "H302";
  d->ButtonClick("OpenDivineCocoon");
  // Much longer than the other waits, since the draw has to play through before its rewards can be
  // seen.
  RunFor(3.5f);
  ShootPng("hero_draw_result.png");
}

TEST_F(HeroScreenshotTest, TempleAppointment) {
  auto a = OwnHero("H301", 5, 2);
  OwnHero("H101", 2);
  auto c = OwnHero("H201", 1, 3);
  // Appointed heroes are listed by uid. H101 is owned but left out, so the screen has a hero who
  // is available beside two who are at work.
  user->mOnWarHeroMantis = {a->uid, c->uid};
  ASSERT_NE(Open<MantisHeroAppointDialog>(Constant::MantisHeroAppointDialog), nullptr);
  RunFor(0.5f);
  ShootPng("hero_temple_appoint.png");
}

TEST_F(HeroScreenshotTest, TempleUpgrade) {
  // The entry is used without a check, so the player's record must already hold totem 1 when the
  // test begins.
  user->mHeroMantisTotemInfos.Find(1)->get()->totemLevel = 1;
  ApiHelper::UpdateProps("Gold", 5000, ShowRewardEffectType::None);
  // An upgrade in progress is described by three fields together: the pending state, the countdown
  // and its full length. Here the countdown stands at 125 of 600, about a fifth.
  user->mHeroMantisTempleLevelStatus = TaskStatus::Pending;
  user->mHeroMantisTempleLevelDownTime = 125;
  user->mHeroMantisTempleLevelTotalTime = 600;
  ASSERT_NE(Open<MantisHeroBuildDialog>(Constant::MantisHeroBuildDialog), nullptr);
  RunFor(0.5f);
  ShootPng("hero_temple_upgrade.png");
}

TEST_F(HeroScreenshotTest, HeroPackAndTempleEnergy) {
  // Describe has three parts in this table, so all three tip lines of the energy dialog are
  // filled, unlike the two-part text in the offer tests.
  Set(StaticDataInterface::PayShop,
      {{{"ID", "DivineGiftPack1"}, {"GiftType", "1002"}, {"CurrencyType", "1"}, {"SellPrice", "499"},
        {"FakePrice", "1000"}, {"Favorable", "80"}, {"RewardTypes", "4;1;1"}, {"RewardIds", "H301;GodExp;Diamond_God"},
        {"RewardCounts", "1;500;60"}},
       {{"ID", "HeroMantisTempleEnergy"}, {"GiftType", "1004"}, {"CurrencyType", "1"}, {"SellPrice", "999"},
        {"FakePrice", "2999"}, {"RewardTypes", "1"}, {"RewardIds", "HeroMantisTempleEnergy"}, {"RewardCounts", "1"},
        {"Describe", "每日领取300神品经验;图腾产出提升50%;图腾上限提升50%"}}});
  // These rows are set after the fixture has finished its own set-up, so the tables have to be
  // loaded again before a dialog looks for them.
  Load();
  auto push = std::make_shared<GiftPushInfo>();
  push->giftID = "DivineGiftPack1";
  // That makes 12300 seconds, a countdown of 3 hours and 25 minutes.
  push->limitTime = 3 * 3600 + 25 * 60;
  user->mGiftPushInfos["DivineGiftPack1"] = push;
  // The literal is wrapped in std::string so that the parameter has the text type the dialog asks
  // for.
  auto p = std::make_shared<ParamMap>();
  (*p)["PayShopID"] = std::string("DivineGiftPack1");
  ASSERT_NE(Open<DivineGiftPackDialog>(Constant::DivineGiftPackDialog, p), nullptr);
  RunFor(0.5f);
  ShootPng("hero_pack.png");
  // The pack dialog is removed first; otherwise it would still be on the canvas in the second
  // picture.
  DialogManager::DestroyDialog(std::string(Constant::DivineGiftPackDialog));
  ASSERT_NE(Open<HeroMantisTempleEnergyDialog>(Constant::HeroMantisTempleEnergyDialog), nullptr);
  RunFor(0.5f);
  ShootPng("hero_temple_energy.png");
}

// The shipped base progression, unlock and prop tables: chapter 15 opens three strengthen pages,
// the fourth stays locked.
class StrengthenScreenshotTest : public HeroScreenshotTest {
 protected:
  void SetTables() override {
    // The hand-made tables go in first and the shipped text then replaces the six named below.
    // Heroes, talents and configs are not among them and keep the rows from the base class.
    HeroScreenshotTest::SetTables();
    for (const std::string table : {"StrengthenLevel", "Unlock", StaticDataInterface::Props.Name(), "Build",
                                    "PopulationLevel", "Attribute"}) {
      // Binary mode passes the bytes on unchanged, line endings included. A table that cannot be
      // opened ends up as an empty text under its key, so a wrong name shows up later as missing
      // rows.
      std::ifstream in(std::string(MANTIS_ASSET_ROOT) + "/CSV/" + table + ".txt", std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      texts["CSV/" + table] = text.str();
    }
  }
};

TEST_F(StrengthenScreenshotTest, StrengthenScreen) {
  user->mChapterID = 15;
  // A new player's record: every kind at level 0, every page not visited.
  user->mStrengthInfos.clear();
  // The strengthen kinds lie in two separate number ranges, 1 to 17 and 1001 to 1004, hence two
  // loops. The two levels set further down must come after them, or they would be put back to 0.
  for (int k = 1; k <= 17; ++k) user->mStrengthInfos[static_cast<StrengthType>(k)] = 0;
  for (int k = 1001; k <= 1004; ++k) user->mStrengthInfos[static_cast<StrengthType>(k)] = 0;
  for (int p = 1; p <= 4; ++p) user->mStrengthPageGroups[static_cast<StrengthPageGroupType>(p)] = true;
  user->mStrengthInfos[StrengthType::BreedSlot] = 3;
  user->mStrengthInfos[StrengthType::Sell] = 12;
  ApiHelper::UpdateProps("Gold", 200000, ShowRewardEffectType::None);
  ApiHelper::UpdateProps("Exp", 200000, ShowRewardEffectType::None);
  auto* d = Open<EnvironmentalUPDialog>(Constant::EnvironmentalUPDialog);
  ASSERT_NE(d, nullptr);
  RunFor(0.3f);
  for (const auto& item : d->mEnvironmentalUpItems)
    if (item->Type == StrengthType::GoldDrops) item->ButtonClick();
  // Going from 0 to 1 shows that the click found its item and the upgrade was paid for. If it was
  // refused, the last tip is printed with the failure and gives the reason.
  EXPECT_EQ(*user->mStrengthInfos.Find(StrengthType::GoldDrops), 1) << LastTip();
  RunFor(0.1f);
  ShootPng("strengthen_breed.png");
  d->ButtonClick("mantis");
  RunFor(0.1f);
  ShootPng("strengthen_pet.png");
}

TEST_F(StrengthenScreenshotTest, BuildingsScreen) {
  user->mChapterID = 15;
  user->mMantisBuildInfos.clear();
  // One record is made for each building type in the shipped table, so the list follows that
  // table. Types 1 and 2 start with 3 and the others with 0: type 2 gets 3, type 3 gets 0.
  for (const Static_Build_t* row : StaticDataInterface::Build.GetAllTypeBuildDatas())
    user->mMantisBuildInfos[row->BuildTypeId] =
        std::make_shared<MantisBuildInfo>(MantisBuildInfo{row->BuildTypeId, row->BuildTypeId <= 2 ? 3 : 0});
  ApiHelper::UpdateProps("Gold", 200000, ShowRewardEffectType::None);
  ApiHelper::UpdateProps("Leaf", 200000, ShowRewardEffectType::None);
  auto* d = Open<FacilityConstructionDialog>(Constant::FacilityConstructionDialog);
  ASSERT_NE(d, nullptr);
  RunFor(0.4f);
  // The gold and leaves handed out above are there to pay for this step, so the picture can show
  // an upgrade that has been started.
  d->mInfo->ButtonClick("startLevelUp");
  RunFor(0.1f);
  ShootPng("buildings.png");
}

}  // namespace
}  // namespace game::testing
