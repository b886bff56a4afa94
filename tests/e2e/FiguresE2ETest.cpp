// The skeletal figures the screens play, headless on the shipped data: each is built from its data,
// dressed as the code dresses it and playing what the code plays, with no warning of a missing
// slot, asset or reference on the way. Each step writes a screenshot (to look at).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/core/Log.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/Renderer.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/battlefield/BattleConfigData.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/breeding/BreedDialogs.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/collection/CanteenDialogs.hpp"
#include "game/mainscreen/GuideViews.hpp"
#include "game/mainscreen/MainDialog.hpp"
#include "game/mainscreen/MarketDialog.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticDungeonType.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "game/staticdata/StaticMantisEgg.hpp"
#include "game/ui/DialogManager.hpp"
#include "tests/e2e/GameE2EFixture.hpp"

namespace game::testing {
namespace {

class FiguresE2ETest : public GameE2ETest {
 protected:
  template <class D>
  static D* Open(std::string_view path) {
    return dynamic_cast<D*>(DialogManager::Instance->FindDialog(std::string(path)));
  }
  static std::string Playing(const engine::SkeletonComponent* s) { return s ? s->AnimationName() : "(none)"; }
  static std::string Dressed(engine::SkeletonComponent* s, const std::string& slot) {
    engine::Slot* x = s && s->skeleton() ? s->skeleton()->FindSlot(slot) : nullptr;
    return x ? x->attachmentName : "(no slot)";
  }
  // An egg laid by the first two owned mantises in the first nest.
  std::shared_ptr<MantisEggInfo> LayEgg() {
    UserModel* user = UserModel::Instance();
    auto it = user->mMyMantisInfos.begin();
    const int64_t father = it->first, mother = (++it)->first;
    std::shared_ptr<MantisEggInfo> egg;
    ApiHelper::GenerateEgg(father, mother, 0, [&](int32_t code, const std::shared_ptr<MantisEggInfo>& e) {
      EXPECT_EQ(code, 0);
      egg = e;
    });
    return egg;
  }
  static void NoMissingArt(const engine::LogCapture& log) {
    for (const auto& e : log.entries())
      for (const char* missing : {"no slot", "Asset not found", "nothing is shown for it", "has no data asset"})
        EXPECT_EQ(e.text.find(missing), std::string::npos) << e.text;
  }
  static int EggMod(const MantisEggInfo& egg) {
    const auto* row = StaticDataInterface::ManTisEgg.GetMantisEgg(egg.quality);
    return row ? row->Mod : 1;
  }
};

TEST_F(FiguresE2ETest, TheGroundTheHatchTheFlyingEggAndTheMarketPlayTheirFigures) {
  engine::LogCapture log;
  ReachMainScene();
  auto egg = LayEgg();
  ASSERT_NE(egg, nullptr);
  const std::string mod = std::to_string(EggMod(*egg));
  BreedScene* scene = BreedManager::Instance()->mScene.get();
  ASSERT_NE(scene, nullptr);
  BreedNestComponent* nest = scene->mBreedNestComponentList.front().get();
  ASSERT_TRUE(StepUntil([&] { return nest->mEggObject && nest->mEggObject->activeInHierarchy(); }));
  backend->Step(60);
  // Counting down: the counting egg of the egg's model; the toad idles, dressed by its variant.
  engine::SkeletonComponent* counting = nest->mAnimEggNormal.get();
  ASSERT_NE(counting, nullptr);
  EXPECT_TRUE(counting->gameObject()->activeInHierarchy());
  EXPECT_FALSE(nest->mAnimEggFinish->gameObject()->activeInHierarchy());
  EXPECT_EQ(Dressed(counting, "luan"), "luan_" + mod);
  BreedSellComponent* toad = scene->mBuildings.mBreedSellComponent.get();
  ASSERT_NE(toad, nullptr);
  ASSERT_NE(toad->mSkeletonMecanim.get(), nullptr);
  EXPECT_TRUE(toad->mSkeletonMecanim->valid());
  EXPECT_EQ(Dressed(toad->mSkeletonMecanim.get(), "shenti").rfind("shenti_", 0), 0u);
  Shoot("e2e_figures_ground.png");
  // A new player's toad is still locked (grey); unlocked, it opens its mouth while its animator says so.
  EXPECT_EQ(Playing(toad->mSkeletonMecanim.get()), "Lock");
  toad->SetCommonBool("Unlock", false);
  toad->SetCommonBool("ZhangZui", true);
  backend->Step(3);
  EXPECT_EQ(Playing(toad->mSkeletonMecanim.get()), "ZhangZui");
  toad->SetCommonBool("ZhangZui", false);
  toad->SetCommonBool("Unlock", true);

  // Ready: the ready egg; the hatching dialog opens on it and the hatch plays the egg opening.
  egg->downTime = 0;
  UserModel::Instance()->mProps["Gold"] = egg->openPrice + 50;
  backend->Step(2);
  EXPECT_TRUE(nest->mAnimEggFinish->gameObject()->activeInHierarchy());
  nest->OnClick();
  ASSERT_TRUE(StepUntil([] { return Open<CocoonBreakDialog>(Constant::CocoonBreakDialog) != nullptr; }));
  backend->Step(30);
  auto* hatch = Open<CocoonBreakDialog>(Constant::CocoonBreakDialog);
  hatch->ButtonClick("BroodClick");
  backend->Step(50);  // mid-way: cracked and bursting
  engine::SkeletonGraphic* opening = hatch->mOpenEggSkeleGCtr->mSkeleG.get();
  ASSERT_NE(opening, nullptr);
  EXPECT_TRUE(opening->gameObject()->activeInHierarchy());
  EXPECT_EQ(Playing(opening), "animation");
  EXPECT_EQ(Dressed(opening, "luan"), "luan_" + mod);
  Shoot("e2e_figures_hatch_open.png");
  // The result comes at 1.8 s; it is put away to see the ground again.
  ASSERT_TRUE(StepUntil([] {
    return DialogManager::IsDialogExist(std::string(Constant::ShowRewardMantisDialog)) ||
           DialogManager::IsDialogExist(std::string(Constant::NewGetMantisDialog));
  }));
  backend->Step(10);
  for (auto path : {Constant::NewGetMantisDialog, Constant::ShowRewardMantisDialog, Constant::CocoonBreakDialog})
    DialogManager::DestroyDialog(std::string(path));
  backend->Step(30);

  // The flying egg of a stored egg lands with the flash of its model.
  ASSERT_NE(MainDialog::Instance, nullptr);
  auto stored = LayEgg();
  ASSERT_NE(stored, nullptr);
  ASSERT_TRUE(MainDialog::Instance->PlayEggFlyWareHorse(stored));
  backend->Step(20);
  FlyEggWidget* flying = nullptr;
  for (auto* w : MainDialog::Instance->gameObject()->GetComponentsInChildren<FlyEggWidget>())
    flying = w;  // the copy in flight (the original stays inactive)
  ASSERT_NE(flying, nullptr);
  ASSERT_NE(flying->mSkeletonG.get(), nullptr);
  EXPECT_EQ(Playing(flying->mSkeletonG.get()), "wancheng");
  EXPECT_EQ(Dressed(flying->mSkeletonG.get(), "luan"), "luan_" + std::to_string(EggMod(*stored)));
  Shoot("e2e_figures_flying_egg.png");
  backend->Step(90);

  // The market: a new player's locked entries carry the lock look.
  DialogManager::CreateDialogOrTip(Constant::MarketDialog);
  ASSERT_TRUE(StepUntil([] { return Open<MarketDialog>(Constant::MarketDialog) != nullptr; }));
  backend->Step(30);
  auto* market = Open<MarketDialog>(Constant::MarketDialog);
  EXPECT_EQ(Playing(market->mBossDungeon.get()), "weijiesuo");
  Shoot("e2e_figures_market.png");
  DialogManager::DestroyDialog(market);
  backend->Step(10);

  // At the tree hole the hero draw frames the divine cocoon, which idles in its place under the dialog.
  scene->mCamera.ChangeCameraToHole();
  scene->mCamera.ChangeCameraToChrysalisAni();
  DialogManager::CreateDialog(std::string(Constant::DrawCardDialog), nullptr, nullptr);
  backend->Step(90);
  ASSERT_NE(scene->mCamera.mChrysalisBaseAni.get(), nullptr);
  EXPECT_TRUE(scene->mCamera.mChrysalisBaseAni->gameObject()->activeInHierarchy());
  EXPECT_EQ(Playing(scene->mCamera.mChrysalisBaseAni.get()), "daiji");
  Shoot("e2e_figures_hero_draw.png");
  NoMissingArt(log);
}

TEST_F(FiguresE2ETest, TheTutorialHandTheCanteenAndTheBattlePlayTheirFigures) {
  engine::LogCapture log;
  ReachMainScene();
  // The pointing hand's click loop, on the first nest.
  GuideHand* hand = GuideManager::Instance() ? GuideManager::Instance()->mGuideHand.get() : nullptr;
  ASSERT_NE(hand, nullptr);
  hand->StartClickGuideByPos({540, 900, 0});
  backend->Step(24);  // pressed
  auto* figure = hand->mHandAnimator->gameObject()->GetComponent<engine::SkeletonGraphic>();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(Playing(figure), "ClickLoop");
  Shoot("e2e_figures_guide_hand.png");
  hand->EndGuide();

  // The canteen with both mantises picked: the waiting bowl steams.
  DialogManager::CreateDialog(std::string(Constant::TalentCanteenDialog), nullptr, nullptr);
  ASSERT_TRUE(StepUntil([] { return Open<TalentCanteenDialog>(Constant::TalentCanteenDialog) != nullptr; }));
  backend->Step(30);
  auto* canteen = Open<TalentCanteenDialog>(Constant::TalentCanteenDialog);
  auto it = UserModel::Instance()->mMyMantisInfos.begin();
  canteen->ChooseCallBack(0, it->first);
  canteen->ChooseCallBack(1, (++it)->first);
  backend->Step(30);
  EXPECT_EQ(Playing(canteen->mSkeletonG.get()), "animation");
  Shoot("e2e_figures_canteen.png");
  DialogManager::DestroyDialog(canteen);
  backend->Step(10);

  // A chapter fight: every mantis unit stands on its shadow.
  UserModel::Instance()->mFinishedGuideGroupList.push_back(13);
  ApiHelper::StartBattle(1, [](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(BattleManager::OpenBattleScene(data));
  });
  ASSERT_TRUE(StepUntil([] { return InScene(Constant::BattleScene) && BattleScene::Instance; }));
  ASSERT_TRUE(StepUntil([] { return BattleScene::Instance->mIsInitFinish; }));
  backend->Step(60);
  int shadowed = 0;
  for (auto& d : BattleManager::Instance()->mBattleObjectList)
    if (auto* u = dynamic_cast<BattleUnitObjectData*>(d.get()); u && u->BattleBaseObjectUnit())
      if (auto* view = dynamic_cast<BattleBaseObjectUnit*>(u->BattleBaseObjectUnit().get()))
        if (auto* s = view->mSkeletonAnimation.get()) shadowed += Dressed(s, "yingzi").rfind("yingzi_", 0) == 0;
  EXPECT_GT(shadowed, 0);
  BattleScene* battle = BattleScene::Instance;
  battle->OnClick("Fight");
  if (BattleManager::Instance()->mBattleState == BattleState::BATTLE_START) Acknowledge();
  backend->Step(60);
  Shoot("e2e_figures_battle.png");
  // The boss fight's stage box, as a stage is reached.
  engine::SkeletonGraphic* box = battle->mSkeletonMecanimBox.get();
  ASSERT_NE(box, nullptr);
  if (engine::GameObject* bar = battle->mBossDataObject.get()) bar->SetActive(true);
  box->gameObject()->SetActive(true);
  backend->Step(1);
  ASSERT_TRUE(box->valid());
  box->animationState()->SetAnimation(0, "huode", false);
  backend->Step(20);
  EXPECT_EQ(Playing(box), "huode");
  Shoot("e2e_figures_boss_box.png");
  NoMissingArt(log);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Every boss of the ladder fights in the figure its card on the ladder shows, not a shared one.
TEST_F(FiguresE2ETest, EachDungeonBossFightsInTheFigureOfItsCard) {
  engine::LogCapture log;
  ReachMainScene();
  UserModel* user = UserModel::Instance();
  const auto* group = StaticDataInterface::DungeonType.GetDungeonType(5);
  ASSERT_TRUE(group && !group->Dumgeons.empty());
  const auto bosses = StaticDataInterface::Dungeon.GetDungeonOfType(group->Dumgeons.front());
  ASSERT_FALSE(bosses.empty());
  BattleManager* m = BattleManager::Instance();
  std::set<std::string> pictures;
  for (const auto* row : bosses) {
    SCOPED_TRACE(row->ID);
    user->mBoosDungeonID = bosses.back()->ID;
    user->mBoosFightTimes = 0;
    m->mBossData.reset();
    ApiHelper::StartBossDungeon(row->ID, [](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
      ASSERT_EQ(code, 0);
      EXPECT_TRUE(BattleManager::OpenBattleScene(data));
    });
    ASSERT_TRUE(StepUntil([m] {
      auto boss = m->mBossData.lock();
      return !SceneHelper::IsSwitching() && InScene(Constant::BattleScene) && BattleScene::Instance &&
             BattleScene::Instance->mIsInitFinish && boss && boss->BattleBaseObjectUnit();
    }));
    backend->Step(150);  // the scene's opening mask clears
    auto boss = m->mBossData.lock();
    ASSERT_TRUE(boss && boss->BattleBaseObjectUnit());
    const auto* enemy = StaticDataInterface::Enemy.GetEnemy(boss->mUnitMod);
    ASSERT_NE(enemy, nullptr);
    engine::GameObject* obj = boss->BattleBaseObjectUnit()->GetObj();
    ASSERT_NE(obj, nullptr);
    const auto* figure = obj->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_TRUE(figure && figure->sprite);
    EXPECT_EQ(figure->sprite->path, "Spine/Figures/boss_" + std::to_string(enemy->Spine) + ".png");
    pictures.insert(figure->sprite->path);
    Shoot("e2e_figures_boss_" + std::to_string(row->ID) + ".png");
  }
  EXPECT_EQ(pictures.size(), bosses.size());
  NoMissingArt(log);
}

TEST_F(FiguresE2ETest, TheShopAndTheBattlePassShowTheirPictures) {
  ReachMainScene();
  DialogManager::CreateDialog(std::string(Constant::ShopDialog), nullptr, nullptr);
  ASSERT_TRUE(StepUntil([] { return DialogManager::Instance->FindDialog(std::string(Constant::ShopDialog)); }));
  backend->Step(40);
  Shoot("e2e_figures_shop.png");
  DialogManager::DestroyAllDialog();
  backend->Step(5);
  DialogManager::CreateDialog(std::string(Constant::BattlePassDialog), nullptr, nullptr);
  ASSERT_TRUE(StepUntil([] { return DialogManager::Instance->FindDialog(std::string(Constant::BattlePassDialog)); }));
  backend->Step(40);
  Shoot("e2e_figures_battle_pass.png");
  DialogManager::DestroyAllDialog();
  backend->Step(5);
}

}  // namespace
}  // namespace game::testing
