// The main-screen HUD on a headless ground: the button tables, the delayed-dialog drive, the
// warehouse counters, the sell tip, the egg flight and the GM tools; the two bars.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/breeding/BreedDialogs.hpp"
#include "game/breeding/BreedTypes.hpp"
#include "game/core/Constant.hpp"
#include "game/mainscreen/HudBars.hpp"
#include "game/mainscreen/MainDialog.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/DialogManager.hpp"
#include "tests/game/breeding/BreedGroundHarness.hpp"

namespace game::testing {
namespace {

// Dialog templates that exist in this test's asset folder; every other path is missing.
const std::vector<std::string_view> kShipped = {
    Constant::AchievementDialog,      Constant::ChapterMantisDialog,       Constant::ClimbingTowerDialog,
    Constant::DivineGiftPackDialog,   Constant::SellMantisTipDialog,       Constant::MarketDialog,
    Constant::UnlockOneByOneDialog,   Constant::FacilityConstructionDialog, Constant::MyMantisDialog,
    Constant::SettingDialog,          Constant::GeneticModificationDialog, Constant::UnlockHeroMantisTipDialog};

// Each test starts in the main scene on a temporary asset root, with its unlock gates set by
// chapter number. Whether a dialog opens therefore depends only on kShipped and on the chapter a
// test sets.
class MainHudTest : public BreedGroundTest {
 protected:
  void SetUp() override {
    BreedGroundTest::SetUp();
    for (auto path : kShipped) {
      auto file = dir.path() / "assets" / std::string(path);
      std::filesystem::create_directories(file.parent_path());
      // A minimal JSON object is enough, because the tests look at whether a template is found and
      // not at what the dialog contains.
      std::ofstream(file) << "{\"name\": \"x\"}";
    }
    engine::AssetCatalogue::Instance().SetRoot((dir.path() / "assets").string());
    // Auto-breeding and its first warehouse slot open after chapter 1000, the second slot, the
    // market and the buildings after 1002.
    Set(StaticDataInterface::Unlock, {{{"Key", "FeedUnlock"}, {"Type", "2"}, {"Parameter", "2"}},
                                      {{"Key", "AutoBreed"}, {"Type", "1"}, {"Parameter", "1000"}},
                                      {{"Key", "AutoBreedSlot_1"}, {"Type", "1"}, {"Parameter", "1000"}},
                                      {{"Key", "AutoBreedSlot_2"}, {"Type", "1"}, {"Parameter", "1002"}},
                                      {{"Key", "JiShiUnlock"}, {"Type", "1"}, {"Parameter", "1002"}},
                                      {{"Key", "BuildUnlock"}, {"Type", "1"}, {"Parameter", "1002"}}});
    // Set is followed by Load here and in each test that replaces a table.
    Load();
    RegisterBreedTypes();  // the flying egg is copied
    RegisterBreedDialogTypes();
    layer = engine::GameObject::Create("Dialogs")->AddComponent<DialogManager>();
    running = RunningManager::Instance;
    Step();  // the run state starts in the start scene
    // Set after the frame above, since the run state's own start puts it in the start scene and an
    // earlier value would be lost.
    running->CurScene = std::string(Constant::MainScene);
    running->FitstEntryGame = false;
  }
  void TearDown() override {
    // The seam is static, so a step installed by one test would otherwise hold back the delayed
    // dialogs of the next.
    GuideSeam::Reset();
    BreedGroundTest::TearDown();
  }

  // Builds the smallest HUD these tests need, with its fields wired by hand. Callers run a Step
  // before they press buttons or emit messages, so that the HUD has started by then.
  MainDialog* AddHud() {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Hud");
    go->AddComponent<engine::Canvas>();
    auto* hud = go->AddComponent<MainDialog>();
    auto child = [go](const char* name) { return engine::GameObject::CreateWith<engine::RectTransform>(name, go->transform()); };
    // The count sits under a parent of its own because UpdateWareHouse shows and hides the text's
    // parent, not the text.
    auto* badge = child("Badge");
    hud->mAutoBreedEggCountTxt = engine::GameObject::CreateWith<engine::RectTransform>("Count", badge->transform())
                                     ->AddComponent<engine::Text>();
    hud->mBreedWareIsMaxObj = child("Full");
    hud->mNormalMantisSceneObj = child("Normal");
    hud->mHeroManitsSceneObj = child("Hero");
    // Index 0 is the warehouse, where flights end, and nest slot n is at index n + 1. With three
    // points only slots 0 and 1 have a nest to start from.
    hud->mEggPoints = {child("Ware"), child("Nest0"), child("Nest1")};
    hud->mEggPoints[0]->transform()->SetPosition({500, 100, 0});
    hud->mEggPoints[1]->transform()->SetPosition({200, 900, 0});
    auto* egg = child("FlyEgg");
    egg->AddComponent<FlyEggWidget>();
    // This object is only the pattern: each flight shows a copy of it, so it stays inactive
    // itself.
    egg->SetActive(false);
    hud->mFlyEggObj = egg;
    return hud;
  }
  // Seconds of frames at the engine's step.
  void Seconds(float s) { Step(static_cast<int>(s * 60.f + 0.5f)); }
  // Adds up the lists of all priorities, so the result is the number of dialogs still waiting,
  // whatever their priority.
  size_t Queued() const {
    size_t n = 0;
    for (const auto& [priority, list] : running->mDelayDialog) n += list.size();
    return n;
  }
  // The tests ask this straight after a click, with no frame between, so it has to be true for a
  // dialog that has only been requested.
  static bool Pending(std::string_view path) { return DialogManager::IsDialogExist(std::string(path)); }

  DialogManager* layer = nullptr;
  RunningManager* running = nullptr;
};

// Stands in for a tutorial that is always in the middle of a step, without a real guide driver.
struct GuideRunning : GuideSeam {
  bool HasCurrentStep() override { return true; }
};

TEST_F(MainHudTest, FeatureButtonsOpenTheirDialogOrSayItIsNotThereYet) {
  auto* hud = AddHud();
  Step();
  struct Case {
    const char* name;
    std::string_view path;
    bool shipped;
  };
  const Case cases[] = {
      {"Achievement", Constant::AchievementDialog, true},
      {"ChapteMantis", Constant::ChapterMantisDialog, true},
      {"ClimbingTowerDialog", Constant::ClimbingTowerDialog, true},
      {"DivineGiftPack", Constant::DivineGiftPackDialog, true},
      {"SignIn", Constant::SignInDialog, false},
      {"BattlePassGod", Constant::BattlePassDialog, false},
      {"TalentCanteen", Constant::MantisSpecimenDialog, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each row, so a notice logged by an earlier button can't satisfy or spoil
    // this one.
    engine::LogCapture log;
    hud->ButtonClick(c.name);
    EXPECT_EQ(Pending(c.path), c.shipped);
    EXPECT_EQ(log.Contains("敬请期待"), !c.shipped);
    // Clears the request before the next row, and lets the gift pack be opened anew after the
    // loop.
    DialogManager::DestroyDialog(std::string(c.path));
  }
  // The gift pack dialog is told which pack.
  hud->ButtonClick("DivineGiftPack");
  // The loop below expects mCreatingDialog to be empty, so the gift pack's creation has to be over
  // within these frames.
  Step(3);
  // Names of no dialog only click.
  for (const char* name : {"HangUp", "PrivilegeGod", "nothing"}) {
    engine::LogCapture log;
    hud->ButtonClick(name);
    // Checks both outcomes of the table above: the name neither requests a dialog nor brings up
    // the notice for a missing one.
    EXPECT_TRUE(layer->mCreatingDialog.empty()) << name;
    EXPECT_FALSE(log.Contains("敬请期待")) << name;
  }
}

TEST_F(MainHudTest, DelayedDialogsOpenOneATickAndNeverOverAStepOrADialog) {
  // None of the three paths has a template in the asset folder, so no dialog stays open to block
  // the one queued behind it.
  for (const char* path : {"Dialog/Q/A.json", "Dialog/Q/B.json", "Dialog/Q/C.json"})
    running->AddDelayDialog(path, nullptr, 0);
  AddHud();
  Step();
  // 27 frames on top of the one from Step make 28, about 0.47 s, just short of the first opening.
  Seconds(0.45f);
  EXPECT_EQ(Queued(), 3u);
  // Six more frames make 34, about 0.57 s, so the 0.5 s mark has passed once.
  Seconds(0.1f);  // the 0.5 s start
  EXPECT_EQ(Queued(), 2u);
  Seconds(0.5f);  // the first 1 s tick; the missing template has gone again by then
  EXPECT_EQ(Queued(), 1u);

  // An open dialog holds the queue back, and so does a tutorial step.
  layer->mCreatingDialog.push_back("Dialog/Open/Open.json");
  // Two seconds span more than one tick, so an unchanged count means that ticks came and were held
  // back, not that none was due.
  Seconds(2.f);
  EXPECT_EQ(Queued(), 1u);
  // The open dialog is taken away before the step is installed, so each reason for waiting is
  // tested alone.
  layer->mCreatingDialog.clear();
  GuideSeam::Install(std::make_shared<GuideRunning>());
  Seconds(2.f);
  EXPECT_EQ(Queued(), 1u);
  GuideSeam::Reset();
  // Slightly longer than the 1 s period, so one tick falls inside it wherever the timer stood when
  // the step went away.
  Seconds(1.05f);
  EXPECT_EQ(Queued(), 0u);
}

TEST_F(MainHudTest, WarehouseBadgeAndFullMarker) {
  auto* hud = AddHud();
  Step();
  struct Case {
    int eggs;
    int32_t chapter;
    bool badge, full;
  };
  // Before auto-breeding opens no slot is unlocked: the empty warehouse is not marked full.
  for (const Case c : {Case{0, 999, false, false}, Case{0, 1003, false, false}, Case{1, 1003, true, false},
                       Case{2, 1003, true, true}}) {
    SCOPED_TRACE(std::to_string(c.eggs) + " eggs at chapter " + std::to_string(c.chapter));
    user->mWareHouseEggInfos.clear();
    for (int i = 0; i < c.eggs; ++i) user->mWareHouseEggInfos.push_back(std::make_shared<MantisEggInfo>());
    // The chapter sets the capacity: 999 opens no slot, while 1003 is past both 1000 and 1002 and
    // opens two. One egg then leaves room and two fill the warehouse.
    user->mChapterID = c.chapter;
    hud->UpdateWareHouse();
    // The number is written even while its badge is hidden, so the empty rows expect "0" and not
    // an old count.
    EXPECT_EQ(hud->mAutoBreedEggCountTxt->text, std::to_string(c.eggs));
    EXPECT_EQ(hud->mAutoBreedEggCountTxt->transform()->parent()->gameObject()->activeSelf(), c.badge);
    EXPECT_EQ(hud->mBreedWareIsMaxObj->activeSelf(), c.full);
  }
}

TEST_F(MainHudTest, FullGroundOpensTheSellTipUntilTheBreedSlotLineIsMaxed) {
  // Id 6 gets two levels, so a breed slot line at 1 can still grow and one at 2 is at its end. The
  // two halves of the test use these two values.
  Set(StaticDataInterface::StrengthenLevel, {{{"Id", "6"}, {"Level", "1"}}, {{"Id", "6"}, {"Level", "2"}}});
  Load();
  AddHud();
  Step();
  int guides = 0;
  // Counts how often the sell guide message arrives. Its pointer must be set before it is
  // registered, as the handler writes through it.
  struct Counter : IMessageHandler {
    int* n;
    void MessageCallbackHandler(const std::string&, const std::any&) override { ++*n; }
  } counter;
  counter.n = &guides;
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP, &counter);

  user->mStrengthInfos[StrengthType::BreedSlot] = 1;
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX);
  // Checked without a frame between, because the HUD handles the message inside EmitMessage.
  EXPECT_TRUE(Pending(Constant::SellMantisTipDialog));
  EXPECT_EQ(guides, 0);
  // Without this the tip from the first half would still exist and the check for no tip below
  // would fail.
  DialogManager::DestroyDialog(std::string(Constant::SellMantisTipDialog));

  user->mStrengthInfos[StrengthType::BreedSlot] = 2;
  engine::LogCapture log;
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX);
  EXPECT_FALSE(Pending(Constant::SellMantisTipDialog));
  EXPECT_TRUE(log.Contains("螳螂太多了,请先放生一些吧"));
  EXPECT_EQ(guides, 1);
  // The message manager outlives this test while the counter lives on its stack, so it has to be
  // unregistered before the function returns.
  MessageManager::Instance().RemoveListenerAll(&counter);
}

TEST_F(MainHudTest, EggFlightStartsAtItsNestPointAndSkipsAnUnknownSlot) {
  auto* hud = AddHud();
  Step();
  auto egg = std::make_shared<MantisEggInfo>();
  egg->slotIndex = 0;
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE, egg);
  ASSERT_EQ(hud->mSeqs.size(), 1u);
  // A new child is added at the end, so the last one is the egg copy made for this flight.
  auto* flying = hud->transform()->GetChild(hud->transform()->childCount() - 1);
  EXPECT_NE(flying->gameObject(), hud->mFlyEggObj.get());
  // Compares the shared pointers: the copy must carry the very egg of the message, not an equal
  // one.
  EXPECT_EQ(flying->gameObject()->GetComponent<FlyEggWidget>()->mMantisEggInfo, egg);
  EXPECT_NEAR(flying->position().x, 200, 1e-3);  // mEggPoints[1]
  EXPECT_NEAR(flying->position().y, 900, 1e-3);
  // The reference turns false once the object is destroyed. The raw pointer can't tell, so it is
  // used only after the ASSERT_TRUE on this reference.
  engine::Ref<engine::GameObject> flight(flying->gameObject());
  Seconds(1.3f);  // rise, pause and most of the way
  ASSERT_TRUE(flight);
  EXPECT_NEAR(flying->position().x, 500, 30);  // close to the warehouse point
  EXPECT_NEAR(flying->position().y, 100, 30);
  // Brings the flight to 1.5 s in all, by which time the egg has arrived and been removed.
  Seconds(0.2f);
  EXPECT_FALSE(flight);  // landed and gone
  // Taken after the landing, so that a copy left behind by one of the refused flights below would
  // show as an extra child.
  const int children = hud->transform()->childCount();

  // With slot n at index n + 1 these give -1, 3 and 41, all outside the three points. Each must be
  // refused with exactly one error.
  for (int slot : {-2, 2, 40}) {
    engine::LogCapture log;
    egg->slotIndex = slot;
    EXPECT_FALSE(hud->PlayEggFlyWareHorse(egg)) << slot;
    EXPECT_EQ(log.Count(engine::LogType::Error), 1) << slot;
  }
  // The list still holds the entry of the landed flight, so 1 here means that nothing was added.
  EXPECT_EQ(hud->mSeqs.size(), 1u);
  EXPECT_EQ(hud->transform()->childCount(), children);
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE);  // no payload: nothing
  EXPECT_EQ(hud->mSeqs.size(), 1u);
}

TEST_F(MainHudTest, GmBreedLaysIntoAFreeNestAndRefusesWhenAllAreBusy) {
  auto* hud = AddHud();
  Step();
  Spawn("A");
  Spawn("B");
  // Each call takes the lowest free nest, so three calls fill 0, 1 and 2 in that order.
  for (int slot = 0; slot < 3; ++slot) {
    hud->GMButtonBreed();
    EXPECT_TRUE(user->mMantisEggInfos.Contains(slot)) << slot;
  }
  engine::LogCapture log;
  hud->GMButtonBreed();
  EXPECT_EQ(user->mMantisEggInfos.size(), 3u);
  // A failed search for a nest must not end up as a key of its own in the egg map.
  EXPECT_FALSE(user->mMantisEggInfos.Contains(-1));
  EXPECT_TRUE(log.Contains("没有空闲的巢穴"));

  GameSettings::Instance()->GM_TOOL_ENBALE = false;
  // Nest 0 is freed again so that only the switched-off GM tool, and not a lack of room, can
  // explain why no egg is laid.
  user->mMantisEggInfos.Erase(0);
  hud->GMButtonBreed();
  EXPECT_FALSE(user->mMantisEggInfos.Contains(0));
}

TEST_F(MainHudTest, GmButtonsAreInvisibleAndOnlyThereWithTheGmTool) {
  for (bool on : {true, false}) {
    // Set before the HUD exists, because the HUD decides on the button when it starts. That is
    // also why each value gets a new HUD.
    GameSettings::Instance()->GM_TOOL_ENBALE = on;
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Hud");
    auto* hud = go->AddComponent<MainDialog>();
    auto* button = engine::GameObject::CreateWith<engine::RectTransform>("GM", go->transform());
    hud->mGMPassLevelButton = button->AddComponent<engine::CanvasGroup>();
    Step();
    EXPECT_EQ(button->activeSelf(), on);
    // The alpha is zero in both cases: with the tool on, the button is there to be pressed but is
    // not seen.
    EXPECT_EQ(hud->mGMPassLevelButton->alpha, 0.f);
    engine::Destroy(go);
    // Lets the removal go through before the next pass builds its own HUD.
    Step();
  }
}

TEST_F(MainHudTest, HeroAreaSwitchesTheHudGroups) {
  auto* hud = AddHud();
  Step();
  for (bool hero : {true, false}) {
    // The payload travels in a std::any, which gives its value back only as the exact type stored,
    // so it must be a bool.
    MessageManager::Instance().EmitMessage(Constant::MSG_REFRESH_SCENE_UI, hero);
    EXPECT_EQ(hud->mHeroManitsSceneObj->activeSelf(), hero);
    EXPECT_EQ(hud->mNormalMantisSceneObj->activeSelf(), !hero);
  }
}

// ---- the two bars ----

class HudBarsTest : public MainHudTest {
 protected:
  HeadWidget* AddHead() {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Head");
    auto* head = go->AddComponent<HeadWidget>();
    // Texts hang under the widget itself unless a parent is given, which only the golden leaf
    // count needs.
    auto text = [go](const char* name, engine::Transform* parent = nullptr) {
      return engine::GameObject::CreateWith<engine::RectTransform>(name, parent ? parent : go->transform())
          ->AddComponent<engine::Text>();
    };
    head->_BreedCountTxt = text("Breed");
    head->_GoldCountTxt = text("Gold");
    head->_LeafCountTxt = text("Leaf");
    head->_ExpCountTxt = text("Exp");
    head->_DiamondCountTxt = text("Diamond");
    // The top bar hides this whole group, so the second diamond count has a parent that can be
    // checked apart from the other texts.
    auto* golden = engine::GameObject::CreateWith<engine::RectTransform>("Golden", go->transform());
    head->_Gold_DiamondCountTxt = text("GoldDiamond", golden->transform());
    return head;
  }
  DownWeight* AddNav() {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Nav");
    auto* nav = go->AddComponent<DownWeight>();
    // The three lists run in parallel: image i shows either normal sprite i or light sprite i.
    // Each sprite is a separate object, so comparing pointers tells exactly which one is shown.
    for (int i = 0; i < 5; ++i) {
      nav->mDownImgs.emplace_back(
          engine::GameObject::CreateWith<engine::RectTransform>("B", go->transform())->AddComponent<engine::Image>());
      nav->mDownNormalSprites.push_back(std::make_shared<engine::Sprite>());
      nav->mDownLightSprites.push_back(std::make_shared<engine::Sprite>());
    }
    nav->mMarketUnlockObj = engine::GameObject::CreateWith<engine::RectTransform>("MarketLock", go->transform());
    nav->mBuildUnlockObj = engine::GameObject::CreateWith<engine::RectTransform>("BuildLock", go->transform());
    return nav;
  }
};

TEST_F(HudBarsTest, TopBarShowsCountsAndHidesTheGoldenLeavesForGoodInTheHeroArea) {
  user->mProps["Gold"] = 12345;
  // The largest value here that is still written out in full. Larger ones are shown in units of
  // ten thousand: 12345 becomes "1.2m", and 20000 becomes "2m" without a decimal.
  user->mProps["Leaf"] = 9999;
  user->mProps["Diamond_God"] = 123456789;
  // A prop with no entry at all must read as "0".
  user->mProps.Erase("Exp");
  Spawn("A");
  auto* head = AddHead();
  Step();
  EXPECT_EQ(head->_GoldCountTxt->text, GameFunction::GetScienceNumber(12345));
  // Pins the text itself, since the comparison above would hold for whatever the formatter
  // returned.
  EXPECT_EQ(head->_GoldCountTxt->text, "1.2m");
  EXPECT_EQ(head->_LeafCountTxt->text, "9999");
  EXPECT_EQ(head->_ExpCountTxt->text, "0");
  EXPECT_EQ(head->_DiamondCountTxt->text, head->_Gold_DiamondCountTxt->text);
  EXPECT_EQ(head->_BreedCountTxt->text, "1/10");

  user->mProps["Leaf"] = 20000;
  MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
  EXPECT_EQ(head->_LeafCountTxt->text, "2m");
  Spawn("B");
  MessageManager::Instance().EmitMessage(Constant::NOTIFY_POPULATION_UP_LEVEL);
  EXPECT_EQ(head->_BreedCountTxt->text, "2/10");

  auto* golden = head->_Gold_DiamondCountTxt->transform()->parent()->gameObject();
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD);
  EXPECT_FALSE(golden->activeSelf());
  // The counterpart message does not bring the group back, so both checks expect it inactive.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD);
  EXPECT_FALSE(golden->activeSelf());
}

TEST_F(HudBarsTest, GmGrantsOnlyWithTheGmTool) {
  Set(StaticDataInterface::Props, {{{"Id", "Gold"}, {"Type", "1"}}, {{"Id", "Leaf"}, {"Type", "2"}},
                                   {{"Id", "Exp"}, {"Type", "3"}}, {{"Id", "Diamond_God"}, {"Type", "5"}}});
  Load();
  auto* head = AddHead();
  Step();
  struct Case {
    const char* param;
    const char* prop;
    int64_t amount;
    const char* tip;
  };
  // Two button names, addDiamondGod and addDiamond, lead to the same prop, amount and tip.
  const Case cases[] = {{"addGold", "Gold", 10000000, "仅GM版本开启,获得10000000金币"},
                        {"addDiamondGod", "Diamond_God", 50000, "仅GM版本开启,获得50000金树叶"},
                        {"addDiamond", "Diamond_God", 50000, "仅GM版本开启,获得50000金树叶"},
                        {"addLeaf", "Leaf", 500000000, "仅GM版本开启,获得500000000树叶"},
                        {"addExp", "Exp", 50000, "仅GM版本开启,获得50000经验"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.param);
    // Read anew for each row because Diamond_God is granted twice, so only the difference counts
    // and not the total.
    const int64_t before = Props(c.prop);
    engine::LogCapture log;
    head->GMButtonClick(c.param);
    EXPECT_EQ(Props(c.prop), before + c.amount);
    EXPECT_TRUE(log.Contains(c.tip));
  }
  // The test emits no update message itself, so the grant has to refresh the bar.
  EXPECT_EQ(head->_GoldCountTxt->text, GameFunction::GetScienceNumber(Props("Gold")));
  {
    engine::LogCapture log;
    // This name logs the common opening of the tip but no "获得" part, as nothing is granted.
    head->GMButtonClick("addPhysical");
    EXPECT_TRUE(log.Contains("仅GM版本开启,"));
    EXPECT_FALSE(log.Contains("获得"));
  }
  GameSettings::Instance()->GM_TOOL_ENBALE = false;
  const int64_t gold = Props("Gold");
  // A new capture, because the tips of the grants above would otherwise be found by the check
  // below.
  engine::LogCapture log;
  head->GMButtonClick("addGold");
  EXPECT_EQ(Props("Gold"), gold);
  EXPECT_FALSE(log.Contains("仅GM版本开启"));
}

TEST_F(HudBarsTest, MarketLockedOpensTheNoticeAndOpenSetsThePageItsSpriteReturnsTo) {
  auto* nav = AddNav();
  Step();
  // Chapter 1001: the market and the buildings are locked.
  EXPECT_TRUE(nav->mMarketUnlockObj->activeSelf());
  EXPECT_TRUE(nav->mBuildUnlockObj->activeSelf());
  nav->ButtonClick("Market");
  EXPECT_TRUE(Pending(Constant::UnlockOneByOneDialog));
  EXPECT_FALSE(Pending(Constant::MarketDialog));
  DialogManager::DestroyDialog(std::string(Constant::UnlockOneByOneDialog));
  {
    engine::LogCapture log;
    nav->ButtonClick("Build");  // a closed gate with tip: nothing opens
    EXPECT_FALSE(Pending(Constant::FacilityConstructionDialog));
  }
  // Neither locked button may change the current page, so it is still the one the bar started
  // with.
  EXPECT_EQ(nav->mCurUIName, UIName::Room);

  user->mChapterID = 1003;
  // The locks are brought up to date by this message, which is why it follows the change of
  // chapter.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE);
  EXPECT_FALSE(nav->mMarketUnlockObj->activeSelf());
  nav->ButtonClick("Market");
  EXPECT_TRUE(Pending(Constant::MarketDialog));
  EXPECT_EQ(nav->mCurUIName, UIName::Achievement);
  // Index 3 is the market's button, and it is lit here so that SetNormal has something to undo.
  nav->RefreshBtn(3);
  EXPECT_EQ(nav->mDownImgs[3]->sprite, nav->mDownLightSprites[3]);
  // Build keeps the page: its close restores the market's button.
  nav->ButtonClick("Build");
  EXPECT_TRUE(Pending(Constant::FacilityConstructionDialog));
  EXPECT_EQ(nav->mCurUIName, UIName::Achievement);
  // SetNormal picks the button from mCurUIName. Had Build replaced the page, button 3 would keep
  // its light sprite.
  nav->SetNormal();
  EXPECT_EQ(nav->mDownImgs[3]->sprite, nav->mDownNormalSprites[3]);
  DialogManager::DestroyAllDialog();
  DialogManager::DestroyDialog(std::string(Constant::MarketDialog));
  DialogManager::DestroyDialog(std::string(Constant::FacilityConstructionDialog));
}

}  // namespace
}  // namespace game::testing
