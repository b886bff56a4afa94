// Every screen of the main scene within reach, tapped through the screen with every feature gate
// open: each HUD entry and bottom-bar button opens its screen; the hero area's buttons and its
// scene bar open theirs; the bar's way back returns to the breeding ground with the camera on the
// ground and the statue's tap spot shown. Each screen is written to a screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/world/Camera.hpp"
#include "game/breeding/BreedDialogs.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/collection/StatueCtr.hpp"
#include "game/heroes/TempleAppoint.hpp"
#include "game/staticdata/StaticHeroMantisTemple.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/mainscreen/MainDialog.hpp"
#include "game/model/Records.hpp"
#include "game/platform/LocalNotificationManager.hpp"
#include "game/platform/NetConfigManager.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/InputComponents.hpp"
#include "tests/e2e/GameE2EFixture.hpp"

namespace game::testing {
namespace {

class ScreensE2ETest : public GameE2ETest {
 protected:
  // The main scene again with every gate of the table open.
  void ReachOpenMainScene() {
    ReachMainScene();
    UserModel::Instance()->mChapterID = 90;
    ReloadMainScene();
  }
  // A HUD object by its path under the HUD, shown or not.
  static engine::RectTransform* Rt(const std::string& path) {
    engine::GameObject* hud = engine::GameObject::Find("MainCanvas/MainDialog");
    engine::Transform* t = hud ? hud->transform()->Find(path) : nullptr;
    return t ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
  }
  static engine::Vec2 ScreenOf(engine::RectTransform* rt) {
    auto c = rt->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  // What a tap on rt meets, topmost first (for a failure's message).
  static std::string Hits(engine::RectTransform* rt) {
    std::string out;
    for (const auto& hit : engine::EventSystem::current().RaycastAll(ScreenOf(rt)))
      if (engine::GameObject* go = hit.gameObject.get()) out += go->name + " ";
    return out;
  }
  static BreedScene* Ground() { return BreedManager::Instance() ? BreedManager::Instance()->mScene.get() : nullptr; }
  static StatueCtr* Statue() { return engine::Engine::Current().FindObjectOfType<StatueCtr>(); }
  static float CameraX() { return engine::Camera::main()->transform()->position().x; }

  // Taps the button at path and waits for the dialog at dialogPath; writes the screenshot when
  // given, then closes the dialog.
  void TapOpens(const std::string& path, std::string_view dialogPath, const std::string& shot = "") {
    SCOPED_TRACE(path);
    engine::RectTransform* rt = Rt(path);
    ASSERT_NE(rt, nullptr);
    ASSERT_TRUE(rt->gameObject()->activeInHierarchy());
    backend->Tap(ScreenOf(rt));
    const std::string dialog(dialogPath);
    ASSERT_TRUE(StepUntil([&] { return DialogManager::IsDialogExist(dialog); })) << dialog << " under " << Hits(rt);
    backend->Step(60);  // its opening animation
    if (!shot.empty()) Shoot(shot);
    DialogManager::DestroyDialog(dialog);
    ASSERT_TRUE(StepUntil([] { return !DialogManager::IsDialogExist(); }));
    backend->Step(5);
  }
};

TEST_F(ScreensE2ETest, EveryHudEntryOpensItsScreen) {
  engine::UseRealGlyphWidths();
  ReachOpenMainScene();
  // The boot scene's long-lived managers are there.
  EXPECT_NE(NetConfigManager::Instance, nullptr);
  EXPECT_NE(LocalNotificationManager::Instance, nullptr);

  struct Entry {
    const char* button;
    std::string_view dialog;
  };
  const std::vector<Entry> entries = {
      {"NormalMantisScene/SignIn", Constant::SignInDialog},
      {"NormalMantisScene/SevenChallenge", Constant::SevenDayTaskDialog},
      {"NormalMantisScene/Achievement", Constant::AchievementDialog},
      {"NormalMantisScene/BattlePassGod", Constant::BattlePassDialog},
      {"NormalMantisScene/OnHook", Constant::HangUpDialog},
      {"NormalMantisScene/ChapteMantis", Constant::ChapterMantisDialog},
      {"NormalMantisScene/Shop", Constant::ShopDialog},
      {"NormalMantisScene/Vip", Constant::NewPrivacyDialog},
      {"NormalMantisScene/ThreeDay", Constant::ThreeDayDialog},
      {"NormalMantisScene/DayDungeon", Constant::DayDungeonDialog},
      {"NormalMantisScene/BossDungeon", Constant::BossDungeonDialog},
      {"NormalMantisScene/ClimbingTower", Constant::ClimbingTowerDialog},
      {"NormalMantisScene/TalentCanteen", Constant::MantisSpecimenDialog},
      {"NormalMantisScene/Handbook", Constant::MantisHandbookDialog},
      {"NormalMantisScene/WareHouse", Constant::AutoBreedEggDialog},
      {"NormalMantisScene/OneSell", Constant::QuickSellDialog},
      {"DownBar/Nav_UpLv", Constant::GeneticModificationDialog},
      {"DownBar/Nav_Mantis", Constant::MyMantisDialog},
      {"DownBar/Nav_Chapter", Constant::ChapterMapDialog},
      {"DownBar/Nav_Market", Constant::MarketDialog},
      {"DownBar/Nav_Build", Constant::FacilityConstructionDialog},
  };
  for (const Entry& e : entries) TapOpens(e.button, e.dialog);

  // The breed helper's badge leads to the breeding privilege's offer.
  CrazyMutation* helper = engine::Engine::Current().FindObjectOfType<CrazyMutation>();
  ASSERT_NE(helper, nullptr) << "the main screen carries the breed helper";
  ASSERT_TRUE(helper->mContentObj->activeInHierarchy());
  UserModel::Instance()->mBreedHelperTime = 600;
  backend->Step(70);  // its 1 s refresh shows the running mark
  EXPECT_TRUE(helper->mDownTimeTxt->activeInHierarchy());
  Shoot("e2e_screens_breed_helper.png");
  TapOpens("NormalMantisScene/CrazyMutation/Content", Constant::NewVipPushDialog, "e2e_screens_breed_helper_offer.png");

  // The frame-rate overlay follows the setting in this scene as in every other.
  engine::GameObject* overlay = engine::GameObject::Find("DebugInfo");
  ASSERT_NE(overlay, nullptr);
  ASSERT_GT(overlay->transform()->childCount(), 0);
  GameSettings::Instance()->SetFPSEnable(true);
  backend->Step(40);
  auto* fps = overlay->GetComponent<DebugInfo>();
  ASSERT_NE(fps, nullptr);
  EXPECT_TRUE(fps->mFps->gameObject()->activeInHierarchy());
  EXPECT_EQ(fps->mFps->text.rfind("FPS: ", 0), 0u) << fps->mFps->text;
  EXPECT_NE(fps->mFps->text, "FPS: 0.00");
  Shoot("e2e_screens_fps_overlay.png");
  GameSettings::Instance()->SetFPSEnable(false);
  EXPECT_FALSE(overlay->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(ScreensE2ETest, TheHeroAreaOpensEachOfItsScreensAndItsCloseReturnsToTheGround) {
  engine::UseRealGlyphWidths();
  ReachOpenMainScene();
  BreedScene* ground = Ground();
  ASSERT_NE(ground, nullptr);
  StatueCtr* statue = Statue();
  ASSERT_NE(statue, nullptr);
  ASSERT_TRUE(statue->mStatueClickObj->activeInHierarchy());
  const float groundX = CameraX();
  // A pushed hero pack: the store's button shows with the hero offers.
  auto push = std::make_shared<GiftPushInfo>();
  push->giftID = "DivineGiftPack1";
  push->limitTime = 3600;
  UserModel::Instance()->mGiftPushInfos["DivineGiftPack1"] = push;

  auto enter = [&] {
    backend->Tap(ScreenOf(Rt("DownBar/Nav_MantisHero")));
    ASSERT_TRUE(StepUntil([] { return Rt("HeroMantisScene") && Rt("HeroMantisScene")->gameObject()->activeInHierarchy(); }));
    backend->Step(70);
    EXPECT_TRUE(ground->mCamera.mIsInShenPin);
    EXPECT_NE(CameraX(), groundX);
    EXPECT_FALSE(Rt("NormalMantisScene")->gameObject()->activeInHierarchy());
    EXPECT_FALSE(statue->mStatueClickObj->activeInHierarchy());
  };
  enter();
  Shoot("e2e_screens_hero_area.png");

  TapOpens("HeroMantisScene/HeroMantisSceneUI/Gallery", Constant::MantisHeroDialog, "e2e_screens_hero_gallery.png");
  TapOpens("HeroMantisScene/HeroMantisSceneUI/Appoint", Constant::MantisHeroAppointDialog,
           "e2e_screens_hero_appoint.png");
  TapOpens("HeroMantisScene/HeroMantisSceneUI/Build", Constant::MantisHeroBuildDialog,
           "e2e_screens_temple_upgrade.png");
  TapOpens("HeroMantisScene/TempleEnergy", Constant::HeroMantisTempleEnergyDialog);
  TapOpens("HeroMantisScene/DivineGiftPack", Constant::DivineGiftPackDialog);
  TapOpens("HeroMantisScene/Population", Constant::PopulationDialog);
  ASSERT_TRUE(Rt("HeroMantisScene/DivineGiftPackButton/Root")->gameObject()->activeInHierarchy());
  TapOpens("HeroMantisScene/DivineGiftPackButton/Root", Constant::DivineGiftPackStoreDialog,
           "e2e_screens_hero_pack_store.png");

  // The bar's way back: the breeding ground, its camera and the statue's tap spot.
  backend->Tap(ScreenOf(Rt("HeroMantisScene/HeroMantisSceneUI/Close")));
  ASSERT_TRUE(StepUntil([] { return Rt("NormalMantisScene")->gameObject()->activeInHierarchy(); }))
      << Hits(Rt("HeroMantisScene/HeroMantisSceneUI/Close"));
  backend->Step(70);
  EXPECT_FALSE(Rt("HeroMantisScene")->gameObject()->activeInHierarchy());
  EXPECT_FALSE(ground->mCamera.mIsInShenPin);
  EXPECT_FLOAT_EQ(CameraX(), groundX);
  EXPECT_TRUE(statue->mStatueClickObj->activeInHierarchy());
  Shoot("e2e_screens_back_on_the_ground.png");

  // The statue's tap spot answers again: the collection book opens from it.
  backend->Tap(ScreenOf(dynamic_cast<engine::RectTransform*>(statue->mStatueClickObj->transform())));
  EXPECT_TRUE(StepUntil([] { return DialogManager::IsDialogExist(std::string(Constant::MantisHandbookDialog)); }));
  DialogManager::DestroyAllDialog();
  backend->Step(5);

  // In again and out again: the way in and out holds on a second round.
  enter();
  backend->Tap(ScreenOf(Rt("HeroMantisScene/HeroMantisSceneUI/Close")));
  ASSERT_TRUE(StepUntil([] { return Rt("NormalMantisScene")->gameObject()->activeInHierarchy(); }));
  backend->Step(10);
  EXPECT_FLOAT_EQ(CameraX(), groundX);
  EXPECT_TRUE(statue->mStatueClickObj->activeInHierarchy());
}


// The temple road by taps from the hero area: totems levelled to the temple's cap, the timed
// upgrade started, skipped and finished, and the appointment slots that the new level opens.
TEST_F(ScreensE2ETest, TheTempleIsBuiltUpByTapsFromTheHeroArea) {
  engine::UseRealGlyphWidths();
  ReachOpenMainScene();
  UserModel* user = UserModel::Instance();
  for (const char* prop : {"Gold", "GodExp"}) user->mProps[prop] = 1'000'000;
  backend->Tap(ScreenOf(Rt("DownBar/Nav_MantisHero")));
  ASSERT_TRUE(StepUntil([] { return Rt("HeroMantisScene") && Rt("HeroMantisScene")->gameObject()->activeInHierarchy(); }));
  backend->Step(70);

  auto appointSlots = [&] {
    backend->Tap(ScreenOf(Rt("HeroMantisScene/HeroMantisSceneUI/Appoint")));
    const std::string path(Constant::MantisHeroAppointDialog);
    EXPECT_TRUE(StepUntil([&] { return DialogManager::IsDialogExist(path); }));
    backend->Step(30);
    int open = 0;
    if (auto* d = dynamic_cast<MantisHeroAppointDialog*>(DialogManager::Instance->FindDialog(path)))
      for (const auto& slot : d->mMantisHeroAppointItemList)
        open += slot && !(slot->mObjectUnlock && slot->mObjectUnlock->activeSelf());
    DialogManager::DestroyDialog(path);
    StepUntil([] { return !DialogManager::IsDialogExist(); });
    backend->Step(5);
    return open;
  };
  const int slotsBefore = appointSlots();
  EXPECT_EQ(slotsBefore, 1);

  const std::string build(Constant::MantisHeroBuildDialog);
  backend->Tap(ScreenOf(Rt("HeroMantisScene/HeroMantisSceneUI/Build")));
  ASSERT_TRUE(StepUntil([&] { return DialogManager::IsDialogExist(build); }));
  backend->Step(60);
  engine::Transform* panel = DialogManager::Instance->FindDialog(build)->transform()->Find("Panel");
  ASSERT_NE(panel, nullptr);
  auto tap = [&](const std::string& path) {
    auto* rt = dynamic_cast<engine::RectTransform*>(panel->Find(path));
    ASSERT_NE(rt, nullptr) << path;
    ASSERT_TRUE(rt->gameObject()->activeInHierarchy()) << path;
    backend->Tap(ScreenOf(rt));
    backend->Step(5);
  };
  // Below the cap the upgrade asks the totems first.
  tap("TempleUp");
  EXPECT_TRUE(TipShown("提高图腾等级，可升级神殿"));
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::None);

  // Each totem's plate levels it, up to the temple's cap; a tap past the cap is refused.
  const int cap = StaticDataInterface::HeroMantisTemple.GetHeroMantisTemple(1)->BuildMaxLevels;
  const int64_t goldBefore = user->GetPropCount("Gold");
  for (int totem = 0; totem < 3; ++totem)
    for (int level = 0; level < cap; ++level) tap("Totem" + std::to_string(totem) + "/Up/CostBg");
  for (const auto& [id, info] : user->mHeroMantisTotemInfos) EXPECT_EQ(info->totemLevel, cap) << "totem " << id;
  EXPECT_LT(user->GetPropCount("Gold"), goldBefore);
  tap("Totem0/Up/CostBg");
  EXPECT_TRUE(TipShown("升级神殿可以提高图腾等级"));
  Shoot("e2e_temple_totems_at_cap.png");

  // The upgrade starts, its countdown shows, the skip pays it off, the finish raises the level.
  tap("TempleUp");
  ASSERT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::Pending);
  backend->Step(70);
  EXPECT_LT(user->mHeroMantisTempleLevelDownTime, user->mHeroMantisTempleLevelTotalTime);
  Shoot("e2e_temple_upgrading.png");
  user->mProps[std::string(Constant::SkipEggDownTime_ID)] = 100;
  tap("Timing/Skip");
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::Completed);
  EXPECT_TRUE(TipShown("升阶成功"));
  EXPECT_EQ(user->mHeroMantisTempleLevel, 1);
  backend->Step(2);
  Shoot("e2e_temple_upgraded.png");
  tap("Finish/FinishBtn");
  EXPECT_EQ(user->mHeroMantisTempleLevel, 2);
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::None);
  ASSERT_TRUE(StepUntil([&] { return !DialogManager::IsDialogExist(build); })) << "the finish closes the temple";
  backend->Step(200);  // the hero area's change animation

  EXPECT_EQ(appointSlots(), 2);
}

}  // namespace
}  // namespace game::testing
