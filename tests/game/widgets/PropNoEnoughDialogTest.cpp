// The shortage dialog for each kind of prop: picture, parcel preview, claims text and buttons;
// claims by video and by god diamonds; the diamond kinds, which offer no claim.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/PropNoEnoughDialog.hpp"
#include "game/widgets/RewardDialogs.hpp"
#include "tests/game/model/ScriptedVideos.hpp"
#include "tests/game/widgets/WidgetFixture.hpp"

namespace game::testing {
namespace {

// Opens the shortage dialog through GameFunction::OpenPropIsNotEnough, presses its buttons by name
// and checks what the player then holds, which messages went out and which dialogs remain. Open
// runs a few frames before it looks the dialog up. Video claims go through the scripted videos,
// while refresh messages land in routes, with a suffix on those sent once the reward list was
// already up. The expected amounts, limits and prices come from the tables in WidgetFixture.hpp,
// so a change there moves the numbers here.
class PropNoEnoughDialogTest : public WidgetTest, public IMessageHandler {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Installed after the base set-up, which puts in the widgets' own seams, so nothing there can
    // replace the script.
    videos = std::make_shared<ScriptedVideos>();
    RewardedVideoSeam::Install(videos);
    // No test here expects the third route; it is watched so that a gold claim sending it would
    // fail the exact comparison of routes.
    for (auto route : {Constant::MSG_NOTIFY_REFRESH_BREEDGOLD, Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP,
                       Constant::MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD})
      MessageManager::Instance().AddListener(route, this);
  }
  void TearDown() override {
    // The manager is a singleton that was handed this fixture's pointer, so it must let go before
    // the object dies. Doing it first also keeps the frames run by the base tear-down out of
    // routes.
    MessageManager::Instance().RemoveListenerAll(this);
    WidgetTest::TearDown();
  }
  void MessageCallbackHandler(const std::string& route, const std::any&) override {
    // Records order without a clock: a refresh sent once the reward list exists gets the suffix
    // and no longer equals the plain route name a test expects.
    routes.push_back(route + (DialogManager::IsDialogExist(std::string(Constant::ShowRewardPropsDialog)) ? " after list" : ""));
  }

  PropNoEnoughDialog* Open(const std::string& propID, std::function<void()> callBack = {}) {
    GameFunction::OpenPropIsNotEnough(propID, std::move(callBack));
    // The lookup waits for these frames. It yields null when the dialog is absent or of another
    // type, so callers assert before using it.
    Step(3);
    return dynamic_cast<PropNoEnoughDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::PropNoEnoughDialog)));
  }
  static std::vector<GoodsItem*> Preview(PropNoEnoughDialog* d) {
    std::vector<GoodsItem*> out;
    // Hidden children are left out, so the size is the number of parcels on show.
    for (auto& c : d->mGoodItemParentTran->gameObject()->children())
      if (c->activeSelf()) out.push_back(c->GetComponent<GoodsItem>());
    return out;
  }
  ShowRewardPropsDialog* RewardList() {
    return dynamic_cast<ShowRewardPropsDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::ShowRewardPropsDialog)));
  }

  std::shared_ptr<ScriptedVideos> videos;
  std::vector<std::string> routes;
};

TEST_F(PropNoEnoughDialogTest, EachKindShowsItsOffer) {
  // A parcel is a chapter reward times a factor from the settings: SkipTime is 30 x 4 = 120, Leaf
  // 600 x 1 = 600. A parcel of 0 marks a kind without an offer, and GoldBag is answered with plain
  // Gold.
  struct Case {
    std::string propID;
    std::string picture;  // under Dialog/Common/Res/, empty for none
    std::string parcelID;
    int64_t parcel;
    std::string claims;
    bool claimable;
  } cases[] = {
      {"Gold", "img_qiandao_1.png", "Gold", 15000, "0/5", true},  // an hour of 7500 at the factor 2
      {"GoldBag", "img_qiandao_1.png", "Gold", 15000, "0/5", true},
      {"Leaf", "img_qiandao_2.png", "Leaf", 600, "0/5", true},
      {"Exp", "img_qiandao_jingyan.png", "Exp", 300, "0/5", true},
      {"GodExp", "img_qiandao_langhun.png", "GodExp", 120, "0/5", true},
      {"MantisSoul", "img_qiandao_1.png", "MantisSoul", 100, "0/5", true},
      {"SkipTime", "img_qiandao_tiaoguo.png", "SkipTime", 120, "0/3", true},
      {"Diamond_God", "", "", 0, "", false},
      {"Diamond", "", "", 0, "", false},
      {"DiamondBag", "", "", 0, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.propID);
    PropNoEnoughDialog* d = Open(c.propID);
    ASSERT_NE(d, nullptr);
    Step();
    EXPECT_EQ(SpritePath(d->mContenIconImg.get()), c.picture.empty() ? "" : "Dialog/Common/Res/" + c.picture);
    auto preview = Preview(d);
    ASSERT_EQ(preview.size(), c.parcel ? 1u : 0u);
    if (c.parcel) {
      EXPECT_EQ(preview[0]->mPropCountTxt->text, GameFunction::GetScienceNumber(c.parcel));
      EXPECT_EQ(preview[0]->mCurGoodInfo->ID, c.parcelID);
      EXPECT_FLOAT_EQ(preview[0]->transform()->localScale().x, 0.8f);
    }
    EXPECT_EQ(d->mRemainCountTxt->text, c.claims);
    EXPECT_EQ(d->mAdsButton->activeSelf(), c.claimable);
    EXPECT_EQ(d->mGodDiamondButton->activeSelf(), c.claimable);
    // The next round looks its dialog up by the same path, so this one has to be gone first.
    DialogManager::DestroyDialog(d);
    Step();
  }
}

TEST_F(PropNoEnoughDialogTest, TheDiamondKindsClaimNothing) {
  // Ten times the price of 5, so a refusal below cannot come from holding too few diamonds.
  user->UpdateProps("Diamond_God", 50);
  for (const char* id : {"Diamond_God", "Diamond", "DiamondBag"}) {
    SCOPED_TRACE(id);
    PropNoEnoughDialog* d = Open(id);
    ASSERT_NE(d, nullptr);
    // No empty parcel and no offer line: where the diamonds come from instead.
    engine::Transform* content = d->transform()->Find("Panel/Content");
    engine::Transform* line = d->transform()->Find("Panel/Offer");
    ASSERT_TRUE(content && line);
    EXPECT_FALSE(content->gameObject()->activeSelf());
    EXPECT_EQ(line->gameObject()->GetComponent<engine::Text>()->text,
              std::string(id) == "Diamond_God" ? "神钻可从任务、关卡与挑战中获得" : "钻石可在商店购买");
    // Called directly, because both buttons are hidden for these kinds: the dialog itself has to
    // turn the claim down.
    d->ButtonClick("GetReward");
    d->ButtonClick("GetRewardByGodDiamond");
    Step(3);
    EXPECT_TRUE(videos->positions.empty());
    EXPECT_EQ(user->GetPropCount("Diamond_God"), 50);
    EXPECT_EQ(user->mGoldEnoughAdsTimes, 0);
    EXPECT_TRUE(DialogManager::IsDialogExist(std::string(Constant::PropNoEnoughDialog)));
    DialogManager::DestroyDialog(d);
    Step();
  }
}

TEST_F(PropNoEnoughDialogTest, AGodDiamondClaimPaysGrantsAndShowsTheRewardList) {
  user->UpdateProps("Diamond_God", 7);
  int called = 0;
  PropNoEnoughDialog* d = Open("Gold", [&] { ++called; });
  ASSERT_NE(d, nullptr);
  // Diamonds held over the price, green when they cover it; the video test below sees red for 0/5.
  EXPECT_EQ(d->mGodDiamond->text, "<color=#7FF927>7/5</color>");
  d->ButtonClick("GetRewardByGodDiamond");
  // Read with no frame in between: the payment, 7 - 5 = 2, and the grant both happen inside the
  // click.
  EXPECT_EQ(user->GetPropCount("Diamond_God"), 2);
  EXPECT_EQ(user->GetPropCount("Gold"), 15000);
  EXPECT_EQ(user->mGoldEnoughAdsTimes, 0) << "only videos count towards the day's limit";
  EXPECT_EQ(called, 1);
  // Exact contents in exact order. Neither entry has the suffix, so both refreshes went out before
  // the reward list existed.
  EXPECT_EQ(routes, (std::vector<std::string>{std::string(Constant::MSG_NOTIFY_REFRESH_BREEDGOLD),
                                              std::string(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP)}));
  Step(3);
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::PropNoEnoughDialog)));
  ShowRewardPropsDialog* list = RewardList();
  ASSERT_NE(list, nullptr);
  auto goods = std::any_cast<ApiHelper::GoodsList>(list->GetParameter("goodlist"));
  ASSERT_EQ(goods.size(), 1u);
  EXPECT_EQ(goods[0]->ID, "Gold");
  EXPECT_EQ(goods[0]->count, 15000);
  // The claim has already run the callback, so the list must not carry it: its tap would run it a
  // second time.
  EXPECT_FALSE(list->GetParameter("callBack").has_value());
}

TEST_F(PropNoEnoughDialogTest, VideoClaimsCountAndStopAtTheDailyLimit) {
  PropNoEnoughDialog* d = Open("Leaf");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->mGodDiamond->text, "<color=#FF4A46>0/5</color>");
  d->ButtonClick("GetReward");
  EXPECT_EQ(videos->positions, (std::vector<std::string>{DataConstant::AdPosition_Leaf_IsEnough}));
  // A Leaf claim raises the same counter that the SkipTime dialog shows below. The two share one
  // count, set against limits of 5 and 3.
  EXPECT_EQ(user->mGoldEnoughAdsTimes, 1);
  EXPECT_EQ(user->GetPropCount("Leaf"), 600);
  // Lets the claimed dialog close, so that the next lookup finds the new one.
  Step(3);

  // At the limit the button is hidden; a claim that still arrives is refused and the dialog stays.
  user->mGoldEnoughAdsTimes = 5;
  d = Open("SkipTime");
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->mAdsButton->activeSelf());
  EXPECT_EQ(d->mRemainCountTxt->text, "5/3") << "today's claims over the skip-time figure";
  engine::LogCapture log;
  d->ButtonClick("GetReward");
  EXPECT_TRUE(log.Contains("今日次数已达上限"));
  EXPECT_EQ(user->GetPropCount("SkipTime"), 0);
  // A close could take some frames to show, so they are run before checking that the dialog is
  // still there.
  Step(3);
  EXPECT_TRUE(DialogManager::IsDialogExist(std::string(Constant::PropNoEnoughDialog)));
  d->ButtonClick("Close");
  Step();
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::PropNoEnoughDialog)));
  // Two GetReward presses and one Close: the refused press clicks as well.
  EXPECT_EQ(clicks, 3);
}

TEST_F(PropNoEnoughDialogTest, ASkipTimeClaimOpensTheRewardListWithoutRoutes) {
  // Exactly the price, which covers the case where the last diamond is spent.
  user->UpdateProps("Diamond_God", 5);
  PropNoEnoughDialog* d = Open("SkipTime");
  ASSERT_NE(d, nullptr);
  d->ButtonClick("GetRewardByGodDiamond");
  EXPECT_EQ(user->GetPropCount("SkipTime"), 120);
  // A gold claim has sent two refreshes by this point; SkipTime sends none of the three watched.
  EXPECT_TRUE(routes.empty());
  Step(3);
  EXPECT_NE(RewardList(), nullptr);
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::PropNoEnoughDialog)));
}

}  // namespace
}  // namespace game::testing
