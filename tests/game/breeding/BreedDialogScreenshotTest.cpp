// The breeding dialogs drawn to PNG: a waiting and a ready egg, the hatch result, the new-species
// notice, the special-egg prompt, the warehouse, the helper, quick sell and the sell tip.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.hpp"
#include "tests/game/breeding/BreedDialogFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

// Puts a plain full-canvas backdrop behind the dialogs, so their edges and transparent parts can
// be judged in the pictures.
class BreedDialogScreenshotTest : public BreedDialogTest {
 protected:
  void SetUp() override {
    BreedDialogTest::SetUp();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // First among the canvas children, so dialogs opened later are drawn over it.
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
  }
  // Lets half a second of dialog time pass and then steps three more frames, so the shot shows a
  // dialog at rest.
  void Settle() { RunFor(0.5f); Step(3); }
};

TEST_F(BreedDialogScreenshotTest, WaitingEgg) {
  user->mProps["SkipTime"] = 1;
  auto egg = NestEgg(0, 130);
  // Works after the egg is in its nest because the model shares the object, but it must come
  // before the dialog opens.
  egg->mantisInfo2 = Parent("M2", 1);
  OpenEgg(EggSourceType::Scene, egg, 0);
  Settle();
  ShootPng("breed_egg_waiting.png");
}

TEST_F(BreedDialogScreenshotTest, ReadyEgg) {
  // 1000 gold covers the opening price of 300.
  user->mProps["Gold"] = 1000;
  OpenEgg(EggSourceType::Scene, NestEgg(0, 0, 300), 0);
  Settle();
  ShootPng("breed_egg_ready.png");
}

TEST_F(BreedDialogScreenshotTest, HatchResult) {
  auto m = Own("M3", 420, 103, 36);
  m->extraZiZhi = 4;
  // The goods entry names the type, and the line below ties it to the owned mantis whose values
  // are shown. Its extra value of 4 stands against an average of 2.5.
  auto goods = Goods(GoodsType::Mantis, "M3", 1);
  goods->mantisInfo = m;
  auto p = std::make_shared<ParamMap>();
  (*p)["mantisInfo"] = goods;
  (*p)["isBreed"] = true;
  (*p)["aveagerZhizi"] = 2.5f;
  Open<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog, p);
  Settle();
  ShootPng("breed_result.png");
}

TEST_F(BreedDialogScreenshotTest, NewSpecies) {
  auto m = Own("M2", 100);
  auto p = std::make_shared<ParamMap>();
  (*p)["mantisUid"] = m->uid;
  Open<NewGetMantisDialog>(Constant::NewGetMantisDialog, p);
  Settle();
  ShootPng("breed_new_species.png");
}

TEST_F(BreedDialogScreenshotTest, TwinPrompt) {
  auto p = std::make_shared<ParamMap>();
  (*p)["adTipType"] = AdTipType::Twin;
  Open<AdTipOpenDialog>(Constant::AdTipOpenDialog, p);
  Settle();
  ShootPng("breed_twin_prompt.png");
}

TEST_F(BreedDialogScreenshotTest, Warehouse) {
  // These eggs go into the warehouse list and not into a nest, one for each of two qualities.
  for (int q : {107, 105}) user->mWareHouseEggInfos.push_back(Egg(0, 0, 100, "M1", q));
  Open<AutoBreedEggDialog>(Constant::AutoBreedEggDialog);
  Settle();
  ShootPng("breed_warehouse.png");
}

TEST_F(BreedDialogScreenshotTest, Helper) {
  // Less than half of the 3600 that the fixture sets as HelperMaxTime.
  user->mBreedHelperTime = 1500;
  Open<CrazyMutationDialog>(Constant::CrazyMutationDialog);
  Settle();
  ShootPng("breed_helper.png");
}

TEST_F(BreedDialogScreenshotTest, QuickSellAndSellTip) {
  Open<QuickSellDialog>(Constant::QuickSellDialog);
  Settle();
  ShootPng("breed_quick_sell.png");
  // Removes the first dialog, which would otherwise still be on the canvas in the second picture.
  DialogManager::DestroyAllDialog();
  Open<SellMantisTipDialog>(Constant::SellMantisTipDialog);
  Settle();
  ShootPng("breed_sell_tip.png");
}

}  // namespace
}  // namespace game::testing
