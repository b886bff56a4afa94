// The temple upgrade dialog over its shipped template: totem items (effects with and without
// the energy perk, the first cost's icon, text and plate, the caps), totem level-ups with their
// lights, and the timed upgrade shown frame by frame through start, skip and finish.
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/heroes/TempleBuild.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "tests/game/heroes/HeroFixture.hpp"

namespace game::testing {
namespace {

class TempleBuildTest : public HeroTest {
 protected:
  MantisHeroBuildDialog* OpenBuild() {
    auto* d = Open<MantisHeroBuildDialog>(Constant::MantisHeroBuildDialog);
    RunFor(0.3f);
    return d;
  }
  void Give(const std::string& id, int64_t n) { ApiHelper::UpdateProps(id, n, ShowRewardEffectType::None); }
  void TotemsAt(int level) {
    for (auto& [id, t] : user->mHeroMantisTotemInfos) t->totemLevel = level;
  }
  static int LightsFlying(const MantisHeroBuildDialog* d) {
    int n = 0;
    for (const auto& l : d->mLightItems) n += On(l) ? 1 : 0;
    return n;
  }
};

TEST_F(TempleBuildTest, TotemItemsShowLevelsEffectsAndTheFirstCost) {
  Give("Gold", 1000);
  MantisHeroBuildDialog* d = OpenBuild();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->mMantisHeroBuildItemList.size(), 3u);
  EXPECT_EQ(Txt(d->mLevelTxt), "1阶");
  const MantisHeroBuildItem* gold = d->mMantisHeroBuildItemList[0].get();
  EXPECT_EQ(gold->mId, 1);
  EXPECT_EQ(Txt(gold->mNameTxt), "图腾1");
  EXPECT_EQ(Txt(gold->mLevelTxt), "Lv.0/1");
  EXPECT_EQ(Txt(gold->mTextDes[0]), "产出:0");
  EXPECT_EQ(SpritePath(gold->mIconImg.get()), "Common/ImageRes/Props/totem_1_1.png");
  EXPECT_EQ(SpritePath(gold->mCostIconImg.get()), "Common/ImageRes/Props/jinbidui.png");
  EXPECT_EQ(Txt(gold->mCostTxt), "<color=#7FF927>" + GameFunction::GetScienceNumber(1000) + "</color>");
  EXPECT_EQ(SpritePath(gold->mCostBgImg.get()), "Dialog/MantisHeroBuildDialog/Image/img_richang_qiye1.png");
  EXPECT_EQ(SpritePath(gold->mCostCaptionImg.get()), "Common/ImageBest/txt_ssjz_shengji.png");
  const MantisHeroBuildItem* leaf = d->mMantisHeroBuildItemList[1].get();
  EXPECT_EQ(SpritePath(leaf->mCostIconImg.get()), "Common/ImageRes/Props/zuanshidui.png");
  EXPECT_EQ(Txt(leaf->mCostTxt), "<color=#FF4A46>" + GameFunction::GetScienceNumber(1000) + "</color>");
  EXPECT_EQ(SpritePath(leaf->mCostBgImg.get()), "Dialog/MantisHeroBuildDialog/Image/img_richang_qiye2.png");
  EXPECT_EQ(SpritePath(leaf->mCostCaptionImg.get()), "Common/ImageBest/txt_spxg_shengji.png");
  // A first cost with no icon of its own leaves the template's icon.
  EXPECT_EQ(SpritePath(d->mMantisHeroBuildItemList[2]->mCostIconImg.get()), "Common/ImageRes/Props/jinbidui.png");

  // Below the cap the upgrade button is grey but still asks the temple, which refuses.
  EXPECT_EQ(SpritePath(d->mUpgradeBtnImg.get()), "Common/ImageBest/btn_tongyong_anniu5.png");
  d->ButtonClick("TempleUp");
  EXPECT_EQ(LastTip(), "提高图腾等级，可升级神殿");
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::None);

  // The energy perk raises the first effect by the production share and the others by the limit share.
  TotemsAt(2);
  user->mHeroMantisTempleLevel = 2;
  Give("HeroMantisTempleEnergy", 1);
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MANTIS_HERO_BUILD);
  EXPECT_EQ(Txt(gold->mTextDes[0]), "产出:30");   // 20 x 1.5
  EXPECT_EQ(Txt(gold->mTextDes[1]), "上限:1500");  // 1200 x 1.25
  EXPECT_EQ(SpritePath(gold->mIconImg.get()), "Common/ImageRes/Props/totem_1_2.png");
  EXPECT_TRUE(On(gold->mMaxLevelObj));  // level 2 is the table's last
  EXPECT_FALSE(On(gold->mUpgradeObj));
  // Level 2 is the last temple row: no upgrade button, the max mark instead.
  EXPECT_FALSE(On(d->mUpgradeBtn));
  EXPECT_TRUE(On(d->mMaxLevelObj));
}

TEST_F(TempleBuildTest, TotemLevelUpsPayRebuildAndFlyOneLightEach) {
  Give("Gold", 5000);
  Give("GodExp", 1000);
  user->mHeroMantisTempleLevel = 2;  // cap 2
  MantisHeroBuildDialog* d = OpenBuild();
  ASSERT_NE(d, nullptr);
  MantisHeroBuildItem* item = d->mMantisHeroBuildItemList[0].get();
  item->ButtonClick();
  EXPECT_EQ(user->mHeroMantisTotemInfos.Find(1)->get()->totemLevel, 1);
  EXPECT_EQ(user->GetPropCount("Gold"), 4000);
  EXPECT_EQ(Txt(item->mLevelTxt), "Lv.1/2");
  RunFor(0.1f);
  item->ButtonClick();  // the first light is still on its way: a second one is made
  EXPECT_EQ(user->mHeroMantisTotemInfos.Find(1)->get()->totemLevel, 2);
  ASSERT_EQ(d->mLightItems.size(), 2u);
  EXPECT_EQ(LightsFlying(d), 2);
  RunFor(0.7f);
  EXPECT_EQ(LightsFlying(d), 0);
  EXPECT_EQ(d->mLightItemStack.size(), 2u);
  // The light ended on the target.
  const engine::Vec3 end = d->mLightItems[0]->transform()->position();
  const engine::Vec3 target = d->mLightItemSpine->transform()->position();
  EXPECT_NEAR(end.x, target.x, 0.5f);
  EXPECT_NEAR(end.y, target.y, 0.5f);

  // At the table's top the item shows its max mark; a refused level-up flies nothing.
  d->mMantisHeroBuildItemList[1]->ButtonClick();  // Leaf short
  EXPECT_EQ(LightsFlying(d), 0);
  EXPECT_EQ(user->mHeroMantisTotemInfos.Find(2)->get()->totemLevel, 0);
}

TEST_F(TempleBuildTest, TimedUpgradeRunsThroughPendingSkipAndFinish) {
  TotemsAt(1);
  MantisHeroBuildDialog* d = OpenBuild();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(SpritePath(d->mUpgradeBtnImg.get()), "Common/ImageBest/btn_tongyong_anniu.png");
  d->ButtonClick("TempleUp");
  Step(1);
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::Pending);
  EXPECT_FALSE(On(d->mUpgradeBtn));
  EXPECT_TRUE(On(d->mObjectTiming));
  EXPECT_FALSE(On(d->mObjectFinish));
  struct Case {
    int64_t remaining;
    const char* time;
    const char* skip;
  };
  for (const Case& c : {Case{125, "02:05", "0/3"}, Case{3700, "01:40", "0/62"}}) {
    user->mHeroMantisTempleLevelDownTime = c.remaining;
    user->mHeroMantisTempleLevelTotalTime = 5000;
    Step(1);
    EXPECT_EQ(Txt(d->mTimeTxt), c.time);
    EXPECT_EQ(Txt(d->mSkipCostTxt), c.skip);
    EXPECT_FALSE(Enough(d->mSkipCostTxt));
    EXPECT_NEAR(d->mProgressImg->fillAmount(), 1.f - float(c.remaining) / 5000.f, 1e-5f);
  }
  user->mHeroMantisTempleLevelDownTime = 125;
  d->ButtonClick("Skip");  // too few skip props: refused
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::Pending);

  Give(std::string(Constant::SkipEggDownTime_ID), 3);
  Step(1);
  EXPECT_TRUE(Enough(d->mSkipCostTxt));
  EXPECT_EQ(SpritePath(d->mSkipBgImg.get()), "Common/ImageBest/btn_tongyong_anniu.png");
  d->ButtonClick("Skip");
  Step(1);
  EXPECT_EQ(LastTip(), "升阶成功");
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::Completed);
  EXPECT_EQ(user->mHeroMantisTempleLevel, 1);  // the level rises only with Finish
  EXPECT_FALSE(On(d->mObjectTiming));
  EXPECT_TRUE(On(d->mObjectFinish));
  EXPECT_TRUE(On(d->mObjectBuildFinish));
  EXPECT_FLOAT_EQ(d->mProgressImg->fillAmount(), 1.f);

  d->ButtonClick("Finish");
  EXPECT_EQ(user->mHeroMantisTempleLevel, 2);
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::None);
  EXPECT_EQ(Txt(d->mLevelTxt), "2阶");
  RunFor(0.4f);
  EXPECT_FALSE(IsOpen(Constant::MantisHeroBuildDialog));
}

}  // namespace
}  // namespace game::testing
