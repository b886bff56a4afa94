// The reward list with several goods, reward flights and floating amounts under way, and the
// gold shortage offer, drawn to PNG.
#include <gtest/gtest.h>

#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/model/GameFunction.hpp"
#include "game/widgets/ShowRewardComponent.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "tests/game/widgets/FigureFixture.hpp"
#include "tests/game/widgets/MantisInfoFixture.hpp"

namespace game::testing {
namespace {

// Sets up widget scenes with fixed data, runs them to a chosen moment and hands the frame to
// ShootPng under a file name of its own. The tests compare no pixels themselves, so the pictures
// are for looking at. Two fixtures share the work: this one puts a plain backdrop behind rewards,
// offers and figures, and the later one fills the player's collection for the list and the popup.
// Both switch to real glyph widths so that text takes its true space.
class WidgetScreenshotTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    engine::UseRealGlyphWidths();
    // A plain backdrop standing in for the main screen.
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // The first sibling is drawn first, which keeps the backdrop behind what already sits on the
    // canvas.
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.36f, 0.52f, 0.33f, 1};
  }
};

TEST_F(WidgetScreenshotTest, RewardListWithSeveralGoods) {
  auto hero = std::make_shared<HeroMantisBaseInfo>();
  hero->ID = "Hero1";
  auto heroGoods = Goods(GoodsType::HeroMantis, "Hero1", 1);
  // Goods leaves this empty, and a hero entry carries its details here.
  heroGoods->heroMantisInfo = hero;
  GameFunction::OpenRewardDialog({Goods(GoodsType::Props, "Gold", 15000), Goods(GoodsType::Props, "Leaf", 600),
                                  Goods(GoodsType::Props, "Exp", 300), Goods(GoodsType::Props, "Diamond_God", 5),
                                  Goods(GoodsType::Props, "SkipTime", 120), Goods(GoodsType::MantisPart, "H1", 1), heroGoods},
                                 {});
  Step(5);
  ShootPng("widgets_reward_list.png");
}

TEST_F(WidgetScreenshotTest, FlightsAndFloatingAmountsUnderWay) {
  auto* effects = Shipped(std::string(UiRoot::RewardEffects))->GetComponent<ShowRewardComponent>();
  Step();
  effects->ShowRewardEffect("Gold", 3000, ShowRewardEffectType::Fly, {});
  effects->ShowRewardEffect("Exp", 600, ShowRewardEffectType::Fly, {});
  // Both amounts start from the same point on purpose: the older one is pushed up by one template
  // height, so the picture shows them stacked.
  effects->ShowRewardEffect("Gold", 120, ShowRewardEffectType::Slip, {300, 700, 0});
  effects->ShowRewardEffect("Exp", 35, ShowRewardEffectType::Slip, {300, 700, 0});
  // Early enough to catch both kinds: floating amounts are gone by about 0.55 s, and the first
  // gold icon lands after about 1.3 s.
  RunFor(0.3f);
  ShootPng("widgets_reward_flight.png");
}

TEST_F(WidgetScreenshotTest, GoldShortageOffer) {
  user->UpdateProps("Diamond_God", 12);
  // Set before the dialog opens: with a limit of 5 the claims line reads 2/5 and the video button
  // still shows, while 12 diamonds cover the price of 5.
  user->mGoldEnoughAdsTimes = 2;
  GameFunction::OpenPropIsNotEnough("Gold");
  Step(5);
  ShootPng("widgets_shortage_gold.png");
}

TEST_F(WidgetScreenshotTest, MantisCellsFiguresAndHero) {
  // A row of list cells of four types (the second molted), the skeletal figures of two types,
  // and a hero figure with its portrait.
  const char* types[] = {"M1", "M2", "M3", "M4"};
  // Cells sit 260 apart and centred on the canvas, at x = -390, -130, 130 and 390.
  for (int i = 0; i < 4; ++i) {
    MantisWidget* w = Cell({-390.f + 260.f * float(i), 650});
    w->Init(Mantis(types[i], 100 + i, i == 1 ? 1 : 0, i == 2 ? -3 : 0), i, true, nullptr);
  }
  MantisSpineRoot* a = Spine({-250, 150});
  a->SetMantis("M1", Mantis("M1", 1, 0));
  MantisSpineRoot* b = Spine({250, 150});
  b->SetMantis("M3", Mantis("M3", 2, 1));
  auto* heroGo = Node("Hero", nullptr, {-200, -450}, {400, 300});
  heroGo->AddComponent<HeroUISkeletonCtr>()->Init(1, "Hero1", 1);
  auto* portrait = Node("Portrait", nullptr, {250, -450}, {200, 200})->AddComponent<MantisHeroUIRoot>();
  // This node is put together by hand and not from a template, so its image is assigned here,
  // before InitMantisHero sets the portrait.
  portrait->mHeroImg = Img("Img", portrait->transform());
  portrait->InitMantisHero("Hero1");
  Step(5);
  ShootPng("widgets_mantis_figures.png");
}

// The owned-mantis list and the information popup over owned mantises of four types.
class MantisListScreenshotTest : public MantisInfoTest {
 protected:
  void SetUp() override {
    MantisInfoTest::SetUp();
    engine::UseRealGlyphWidths();
    const char* names[] = {"翠绿螳螂", "枯叶螳螂", "兰花螳螂", "幽灵螳螂"};
    const char* types[] = {"M1", "M2", "M3", "M4"};
    const int qualities[] = {107, 105, 103, 101};
    for (int i = 0; i < 30; ++i) {
      // Cycles the types in the order 0, 3, 2, 1, so neighbours differ. The same index picks name
      // and quality, which keeps the three consistent.
      const int k = (i * 7) % 4;
      // Since 13 and 30 share no factor, the first figure takes 30 different values from 1200 to
      // 4013, out of order; i = 1 gives 1200 + 97 x 13 = 2461. Everything is computed from i, so
      // each run draws the same list.
      auto m = Own(types[k], float(1200 + 97 * ((i * 13) % 30)), qualities[k], float(20 + (i * 11) % 60),
                   i % 3 ? MantisPlace::Breed : MantisPlace::TreeHole, names[k]);
      // The different divisors mix the marks: i = 5 is both locked and molted, i = 2 has only the
      // star change.
      m->isLock = i % 5 == 0;
      m->moltTimes = i % 4 == 1 ? 1 : 0;
      m->starQuality = i % 6 == 2 ? -2 : 0;
      // The same condition as TreeHole above, so it is the ten mantises placed there that have
      // talents.
      if (i % 3 == 0)
        for (const char* id : {"T1", "T2", "T3"}) m->talentInfos[id] = std::make_shared<TalentInfo>(TalentInfo{id, 1 + i % 3});
      mantises.push_back(m);
    }
  }
  // In creation order, so a test can pick a mantis by its i.
  std::vector<std::shared_ptr<MyMantisInfo>> mantises;
};

TEST_F(MantisListScreenshotTest, OwnedMantisListWithThirtyMantises) {
  MyMantisDialog* d = OpenList();
  ASSERT_NE(d, nullptr);
  RunFor(4);  // the pop-in ends
  ShootPng("widgets_mantis_list.png");
}

TEST_F(MantisListScreenshotTest, MantisInformationPopup) {
  // Stored as a pointer to the base type because parameters are read back with any_cast, which
  // matches the exact type only. Entry 6 is an M3 of quality 103 in the TreeHole with three
  // talents, unlocked and not molted.
  auto params = std::make_shared<ParamMap>();
  (*params)["MantisBaseInfo"] = std::shared_ptr<MantisBaseInfo>(mantises[6]);
  ASSERT_NE(Open<MantisMsgDialog>(Constant::MantisMsgDialog, params), nullptr);
  RunFor(1);
  ShootPng("widgets_mantis_info.png");
}

}  // namespace
}  // namespace game::testing
