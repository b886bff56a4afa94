// The reward effects: icon counts, which currencies fly, the gold flight's timing, floating
// amounts stacking and rising, the model's grants reaching the effect once per entry, the
// finished-task banner, the reward list's callback, and the overlays the interface root builds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/AudioManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/ui/FeedbackComponents.hpp"
#include "game/ui/TransitionScene.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/RewardDialogs.hpp"
#include "game/widgets/ShowRewardComponent.hpp"
#include "tests/game/widgets/WidgetFixture.hpp"

namespace game::testing {
namespace {

class RewardEffectsTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    effects = Shipped(std::string(UiRoot::RewardEffects))->GetComponent<ShowRewardComponent>();
    Step();
    ASSERT_EQ(ShowRewardComponent::Instance, effects);
  }
  // Copies made by the effects: gold under the component, the other icons beside their icon.
  int GoldCopies() const { return int(effects->gameObject()->children().size()) - 3; }
  int IconCopies(const engine::Image* icon) const {
    int n = 0;
    for (auto& c : icon->transform()->parent()->gameObject()->children()) n += c.get() != icon->gameObject() && c->activeSelf();
    return n;
  }
  int CoinSounds() const {
    int n = 0;
    for (auto& c : audio->gameObject()->children()) n += c->name == AudioManager::SoundName(ShowRewardComponent::kGetGoldSound);
    return n;
  }
  // The screen centre: the world point that lands at the canvas origin.
  static constexpr engine::Vec3 kCentre{540, 960, 0};

  AudioManager* audio = nullptr;
  ShowRewardComponent* effects = nullptr;
};

TEST_F(RewardEffectsTest, IconCountsFollowTheAmount) {
  const std::pair<int64_t, int32_t> cases[] = {{99, 4}, {100, 7}, {499, 7}, {500, 10}, {1999, 10}, {2000, 15}};
  for (auto [amount, icons] : cases) EXPECT_EQ(ShowRewardComponent::GetShowCount(amount), icons) << amount;
}

TEST_F(RewardEffectsTest, OnlyTheFourHudCurrenciesFly) {
  for (const char* id : {"Diamond", "SkipTime", "MantisSoul", "Nope"})
    effects->ShowRewardEffect(id, 500, ShowRewardEffectType::Fly, {});
  effects->ShowRewardEffect("Gold", 500, ShowRewardEffectType::None, {});
  effects->ShowRewardEffect("Nope", 500, ShowRewardEffectType::Slip, kCentre);
  Step(2);
  EXPECT_EQ(GoldCopies(), 0);
  EXPECT_EQ(CoinSounds(), 0);

  effects->ShowRewardEffect("Exp", 150, ShowRewardEffectType::Fly, {});
  effects->ShowRewardEffect("Leaf", 50, ShowRewardEffectType::Fly, {});
  effects->ShowRewardEffect("Diamond_God", 50, ShowRewardEffectType::Fly, {});
  RunFor(0.3f);
  EXPECT_EQ(IconCopies(effects->mExpImage.get()), 7 + 4 + 4);  // the icons share one parent
  EXPECT_EQ(CoinSounds(), 3) << "one coin sound per flight, overlapping";
  RunFor(1.f);
  EXPECT_EQ(IconCopies(effects->mExpImage.get()), 0) << "each copy goes once it arrives";
}

TEST_F(RewardEffectsTest, GoldBurstsNearItsIconAndLandsInTurn) {
  const engine::Vec3 icon = effects->mGoldImage->transform()->position();
  effects->ShowGoldGet(50);
  ASSERT_EQ(GoldCopies(), 4);
  for (size_t i = 3; i < effects->gameObject()->children().size(); ++i) {
    const engine::Vec3 p = effects->gameObject()->children()[i]->transform()->position();
    EXPECT_LE(std::abs(p.x - icon.x), 30.f);
    EXPECT_LE(std::abs(p.y - icon.y), 100.f);
  }
  // Icon i lands 0.4 + 0.6 + 0.02 i + 0.3 s after the request.
  RunFor(1.28f);
  EXPECT_EQ(GoldCopies(), 4);
  RunFor(0.05f);
  EXPECT_EQ(GoldCopies(), 2);
  RunFor(0.06f);
  EXPECT_EQ(GoldCopies(), 0);
  EXPECT_TRUE(effects->mEventList.empty());
}

TEST_F(RewardEffectsTest, FloatingAmountsStackRiseAndGo) {
  effects->ShowRewardEffect("Gold", 120, ShowRewardEffectType::Slip, kCentre);
  effects->ShowRewardEffect("Leaf", 30, ShowRewardEffectType::Slip, kCentre);
  ASSERT_EQ(effects->mRewardNumberPrefabObjects.size(), 2u);
  auto y = [&](size_t i) { return effects->mRewardNumberPrefabObjects[i]->transform()->localPosition().y; };
  EXPECT_FLOAT_EQ(y(0), 100.f) << "the older one sits one template height above";
  EXPECT_FLOAT_EQ(y(1), 0.f);
  auto* count = effects->mRewardNumberPrefabObjects[0]->transform()->Find("PropsIcon/Count")->GetComponent<engine::Text>();
  EXPECT_EQ(count->text, "120");
  RunFor(0.25f);
  EXPECT_NEAR(y(1), 100.f, 8.f);
  EXPECT_NEAR(y(0) - y(1), 100.f, 0.01f);
  RunFor(0.3f);
  EXPECT_TRUE(effects->mRewardNumberPrefabObjects.empty());

  // At the screen origin the amount shows, does not rise, and goes after 0.5 s.
  const engine::Vec3 origin{};
  effects->ShowRewardEffect("Gold", 5, ShowRewardEffectType::Slip, origin);
  EXPECT_TRUE(effects->mRewardNumberPrefabObjects.empty());
  EXPECT_EQ(GoldCopies(), 1);
  RunFor(0.6f);
  EXPECT_EQ(GoldCopies(), 0);
}

TEST_F(RewardEffectsTest, EveryGrantedEntryReachesTheEffectOnce) {
  // Through the seam, as the player model asks.
  ApiHelper::UpdateProps("Gold", 100, ShowRewardEffectType::Slip, {540.f, 960.f, 0.f});
  EXPECT_EQ(effects->mRewardNumberPrefabObjects.size(), 1u);
  ApiHelper::UpdateProps({"Leaf", "Exp"}, {5, 6}, ShowRewardEffectType::Slip, {540.f, 960.f, 0.f});
  EXPECT_EQ(effects->mRewardNumberPrefabObjects.size(), 3u);
  ApiHelper::UpdateProps("Gold", -10, ShowRewardEffectType::Slip, {540.f, 960.f, 0.f});  // a cost shows nothing
  ApiHelper::UpdateProps("GoldBag", 0, ShowRewardEffectType::Slip, {540.f, 960.f, 0.f});  // expands to nothing
  EXPECT_EQ(effects->mRewardNumberPrefabObjects.size(), 3u);
  ApiHelper::UpdateProps("GoldBag", 1, ShowRewardEffectType::Slip, {540.f, 960.f, 0.f});  // one hour of gold
  ASSERT_EQ(effects->mRewardNumberPrefabObjects.size(), 4u);
  auto* count = effects->mRewardNumberPrefabObjects.back()->transform()->Find("PropsIcon/Count")->GetComponent<engine::Text>();
  EXPECT_EQ(count->text, GameFunction::GetScienceNumber(7500));
  EXPECT_EQ(user->GetPropCount("Gold"), 90 + 7500);
}

TEST_F(RewardEffectsTest, GoingMidFlightStopsEveryTweenAndLaterRequestsShowNothing) {
  effects->ShowGoldGet(3000);
  effects->ShowExpGet(3000);
  RunFor(0.3f);
  EXPECT_FALSE(effects->mEventList.empty());
  engine::Destroy(effects->gameObject());
  Step();
  EXPECT_EQ(ShowRewardComponent::Instance, nullptr);
  ApiHelper::UpdateProps("Gold", 100, ShowRewardEffectType::Fly, {});
  RunFor(2.f);
  EXPECT_EQ(user->GetPropCount("Gold"), 100);
}

TEST_F(RewardEffectsTest, TheFinishedBannerShowsTheTextAWhile) {
  Translate("完成主线：喂食", "完成主線：餵食");
  auto* banner = Shipped(std::string(UiRoot::FinishedEffect))->GetComponent<ShowFinishedEffectComponent>();
  Step();
  RewardEffectSeam::Get().ShowFinishedEffect("完成主线：喂食");
  EXPECT_TRUE(banner->mBanner->activeSelf());
  EXPECT_EQ(banner->mText->text, "完成主線：餵食");
  RunFor(1.5f);
  RewardEffectSeam::Get().ShowFinishedEffect("完成主线：喂食");  // a new text starts the time again
  RunFor(1.5f);
  EXPECT_TRUE(banner->mBanner->activeSelf());
  RunFor(0.6f);
  EXPECT_FALSE(banner->mBanner->activeSelf());
}

TEST_F(RewardEffectsTest, TheRewardListShowsClickableIconsAndCallsBackOnceOnItsTap) {
  engine::LogCapture log;
  int called = 0;
  GameFunction::OpenRewardDialog({Goods(GoodsType::Props, "Gold", 500), Goods(GoodsType::Props, "Leaf", 20),
                                  Goods(GoodsType::MantisPart, "H1", 1)},
                                 [&] { ++called; });
  Step(3);
  // With no list open before it, there is none to replace: nothing is reported missing.
  EXPECT_FALSE(log.Contains("界面不存在"));
  const std::string path(Constant::ShowRewardPropsDialog);
  auto* dialog = dynamic_cast<ShowRewardPropsDialog*>(DialogManager::Instance->FindDialog(path));
  ASSERT_NE(dialog, nullptr);
  std::vector<GoodsItem*> icons;
  for (auto& c : dialog->mParent->gameObject()->children())
    if (c->activeSelf()) icons.push_back(c->GetComponent<GoodsItem>());
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_EQ(icons[0]->mPropCountTxt->text, "500");
  for (GoodsItem* icon : icons) EXPECT_TRUE(icon->mClickBtnObj->activeSelf());
  // A copied icon's tap reaches the copy, not the hidden template it was made from.
  icons[1]->mClickBtnObj->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(clicks, 1);
  dialog->ButtonClick();
  Step();
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(DialogManager::IsDialogExist(path));

  // Closed some other way, the list does not call back.
  GameFunction::OpenRewardDialog({Goods(GoodsType::Props, "Gold", 5)}, [&] { ++called; });
  Step(3);
  ASSERT_TRUE(DialogManager::IsDialogExist(path));
  DialogManager::DestroyDialog(path);
  Step();
  EXPECT_EQ(called, 1);
  // Opening the list when none is open is no fault: no "no such dialog" line.
  EXPECT_FALSE(log.Contains("界面不存在"));
}

TEST_F(RewardEffectsTest, TheInterfaceRootBuildsEveryLayerInDrawOrder) {
  auto* root = UiRoot::Create(false);
  std::vector<std::string> names;
  for (int i = 0; i < root->transform()->childCount(); ++i) names.push_back(root->transform()->GetChild(i)->gameObject()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"LoadingComponent", "DialogManager", "ShowFinishedEffectComponent",
                                             "ShowRewardComponent", "TipComponent", "PopComponent", "TransitionScene",
                                             "LoadingCricleComponent", "DebugInfo"}));
  EXPECT_EQ(DialogManager::Instance, root->transform()->GetChild(1)->gameObject()->GetComponent<DialogManager>());
  EXPECT_TRUE(TransitionScene::Instance);
  EXPECT_TRUE(ShowFinishedEffectComponent::Instance);
}

}  // namespace
}  // namespace game::testing
