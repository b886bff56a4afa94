// The catch entry and results dialogs over their shipped templates: the free or video entry, the
// best catchable quality, the refusals before and after the video, and the list of a run's catches.
#include <gtest/gtest.h>

#include "engine/core/Asset.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/platform/DataConstant.hpp"
#include "tests/game/modes/CatchFixture.hpp"

namespace game::testing {
namespace {

// Opens the entry and results dialogs through DialogManager, presses their buttons directly, and
// compares labels, sprites, tips and the counters on the shared `user` model. The label tests set
// the user's fields before opening a dialog and destroy it before the next case, while the refusal
// test keeps one dialog open and changes the model under it. Video behaviour comes from the
// installed RewardedVideoSeam, which one test swaps for its own and then puts back. Entry checks
// end at the loaded catch scene; the results check ends at the callback passed in with the list.
class CatchDialogsTest : public CatchTest {
 protected:
  // The wait's result is not checked here, so a dialog that never appears comes back as null and
  // callers assert on it. The pointer is borrowed from DialogManager and must not be used after
  // the dialog is destroyed.
  CatchTipDialog* OpenEntry() {
    DialogManager::CreateDialog(std::string(Constant::CatchTipDialog), nullptr, nullptr);
    StepUntil([] { return Dialog<CatchTipDialog>(Constant::CatchTipDialog) != nullptr; });
    backend->Step(2);
    return Dialog<CatchTipDialog>(Constant::CatchTipDialog);
  }
  // The free and video entries are switched as whole groups, two levels above their count label in
  // the template. A template change that adds or removes a level between them breaks this walk.
  static engine::GameObject* Group(const engine::Ref<engine::Text>& t) {
    return t->transform()->parent()->parent()->gameObject();
  }
  // A missing label reads as an empty string, so a comparison with real text fails as an
  // expectation instead of crashing.
  static std::string Txt(const engine::Ref<engine::Text>& t) { return t ? t->text : std::string(); }
  static std::string SpriteOf(const engine::Ref<engine::Image>& i) {
    return i && i->activeSprite() ? i->activeSprite()->path : std::string();
  }
  // Fills the breeding ground up to two short of the room a run needs; answers the added uids.
  std::vector<int64_t> FillGround() {
    std::vector<int64_t> added;
    // The loop stops once a run would no longer be allowed. The break covers a failed add, which
    // would leave the condition true forever.
    while (GameFunction::IsCanCatch()) {
      auto g = ApiHelper::AddMyMantis(GameFunction::GetRewardMantisInfo("Mantis1", -1), MantisPlace::Breed);
      if (!g || !g->mantisInfo) break;
      // Only these uids are removed later, so the mantises the player had at the start stay
      // untouched.
      added.push_back(g->mantisInfo->uid);
    }
    return added;
  }
};

TEST_F(CatchDialogsTest, FreeEntriesShowFirstThenTheVideoEntries) {
  struct Case {
    int64_t free, ads;
    bool freeGroup;
    std::string freeText, adsText;
  };
  // The counters hold entries used and the labels show entries left: 2 used of 3 gives "1/3". With
  // 3 used the free group gives way to the video group, where 1 used of 2 gives "1/2". Both labels
  // are compared in each case, including the one in the hidden group.
  for (const Case& c : {Case{0, 0, true, "3/3", "2/2"}, Case{2, 0, true, "1/3", "2/2"}, Case{3, 1, false, "0/3", "1/2"}}) {
    user->mCatchMantisTimes = c.free;
    user->mCatchMantisTimesByAds = c.ads;
    CatchTipDialog* d = OpenEntry();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(On(Group(d->mCatchFreeTimes)), c.freeGroup) << c.free;
    EXPECT_EQ(On(Group(d->mCatchAdsTimes)), !c.freeGroup) << c.free;
    EXPECT_EQ(Txt(d->mCatchFreeTimes), c.freeText);
    EXPECT_EQ(Txt(d->mCatchAdsTimes), c.adsText);
    // Without this, the next OpenEntry could find the old dialog, still showing the previous
    // counters.
    DialogManager::DestroyAllDialog();
    backend->Step(2);
  }
}

TEST_F(CatchDialogsTest, TheBestCatchableQualityShowsStarsBelowQuality100) {
  struct Case {
    int chapter;
    std::string picture;
    bool badge;
    std::string stars;
  };
  // Chapter 1 gives picture 107 with no badge, while chapter 100 gives picture 100 with a badge
  // reading "2". The badge text is compared only when the badge should be visible.
  for (const Case& c : {Case{1, "txt_tongyong_pinzhi107.png", false, ""}, Case{100, "txt_tongyong_pinzhi100.png", true, "2"}}) {
    user->mChapterID = c.chapter;
    CatchTipDialog* d = OpenEntry();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(SpriteOf(d->mMaxQuality), "Common/ImageRes/MantisQuality/" + c.picture) << c.chapter;
    EXPECT_EQ(On(d->mStarQuality), c.badge) << c.chapter;
    if (c.badge) {
      EXPECT_EQ(Txt(d->mStarQuality), c.stars);
      backend->Step(90);
      Shoot("catch_entry.png");
    }
    DialogManager::DestroyAllDialog();
    backend->Step(2);
  }
}

TEST_F(CatchDialogsTest, EntriesRefuseWithoutRoomOrVideosAndCountOnlyWhatStarts) {
  // The expected tip goes through the same translation call as the other tips, so the check does
  // not depend on the active language.
  const std::string full = TranslateText("育场已满，请先放生螳螂吧");
  const std::vector<int64_t> added = FillGround();
  ASSERT_FALSE(GameFunction::IsCanCatch());
  CatchTipDialog* d = OpenEntry();
  for (const char* button : {"entryFree", "entryAds"}) {
    d->ButtonClick(button);
    EXPECT_EQ(LastTip(), full) << button;
  }
  // The room check has to come before the video: a player must not watch one and then be refused.
  EXPECT_TRUE(videos->positions.empty()) << "a video played without room";
  EXPECT_EQ(user->mCatchMantisTimes + user->mCatchMantisTimesByAds, 0);
  // Room is restored first, so the next refusal can only come from the used-up videos.
  for (int64_t uid : added) user->RemoveMyMantis(uid);
  ASSERT_TRUE(GameFunction::IsCanCatch());

  user->mCatchMantisTimesByAds = 2;
  d->ButtonClick("entryAds");
  EXPECT_EQ(LastTip(), TranslateText("广告次数不足"));
  EXPECT_TRUE(videos->positions.empty());

  // Room lost while the video played: the action checks again and counts nothing.
  user->mCatchMantisTimesByAds = 0;
  // Runs `during` before reporting a finished video, which changes the breeding ground between the
  // click and the reward callback.
  struct FillingVideos : RewardedVideoSeam {
    std::function<void()> during;
    void ShowRewardAd(const std::string&, std::function<void(AdCloseType)> cb, std::function<void()>) override {
      if (during) during();
      if (cb) cb(AdCloseType::FINISHED);
    }
  };
  auto filling = std::make_shared<FillingVideos>();
  std::vector<int64_t> lost;
  filling->during = [&] { lost = FillGround(); };
  RewardedVideoSeam::Install(filling);
  d->ButtonClick("entryAds");
  EXPECT_EQ(LastTip(), full);
  EXPECT_EQ(user->mCatchMantisTimesByAds, 0);
  for (int64_t uid : lost) user->RemoveMyMantis(uid);
  // The scripted videos return before the successful entry, so their list records that request.
  RewardedVideoSeam::Install(videos);

  d->ButtonClick("entryAds");
  EXPECT_EQ(videos->positions, std::vector<std::string>{DataConstant::AdPostion_Entry_Catch_Scene_ByAds});
  EXPECT_EQ(user->mCatchMantisTimesByAds, 1);
  EXPECT_EQ(user->mCatchMantisTimes, 0);
  EXPECT_TRUE(StepUntil([] { return InScene(Constant::CatchScene) && CatchUIDialog::Instance(); }));
}

TEST_F(CatchDialogsTest, TheFreeEntryCountsAndOpensTheScene) {
  CatchTipDialog* d = OpenEntry();
  d->ButtonClick("entryFree");
  // Checked without stepping a frame: the entry is counted during the click, before the scene has
  // loaded.
  EXPECT_EQ(user->mCatchMantisTimes, 1);
  EXPECT_TRUE(videos->positions.empty());
  EXPECT_TRUE(StepUntil([] { return InScene(Constant::CatchScene) && CatchUIDialog::Instance(); }));
  EXPECT_EQ(Dialog<CatchTipDialog>(Constant::CatchTipDialog), nullptr);
}

TEST_F(CatchDialogsTest, TheResultsListOnlyTheCaughtMantisesAndHandBackOnClose) {
  std::vector<std::shared_ptr<MantisBaseInfo>> caught;
  for (int i = 0; i < 2; ++i) caught.push_back(GameFunction::GetRewardMantisInfo("Mantis1", -1));
  // The stored value is negative and the badge shows its size, so -3 must read "3". The first
  // mantis is left as generated and must show no badge.
  caught[1]->starQuality = -3;
  int handedBack = 0;
  auto p = std::make_shared<ParamMap>();
  (*p)["catchMantisList"] = caught;
  (*p)["callBack"] = std::function<void()>([&] { ++handedBack; });
  DialogManager::CreateDialog(std::string(Constant::CatchMantisInfosDialog), p, nullptr);
  ASSERT_TRUE(StepUntil([] { return Dialog<CatchMantisInfosDialog>(Constant::CatchMantisInfosDialog) != nullptr; }));
  backend->Step(2);
  auto* d = Dialog<CatchMantisInfosDialog>(Constant::CatchMantisInfosDialog);
  // The dialog holds three widgets whatever the catch, so two mantises leave the third one present
  // but hidden.
  ASSERT_EQ(d->mCatchMantisWidgets.size(), 3u);
  EXPECT_TRUE(On(d->mCatchMantisWidgets[0]));
  EXPECT_TRUE(On(d->mCatchMantisWidgets[1]));
  EXPECT_FALSE(On(d->mCatchMantisWidgets[2]));
  EXPECT_FALSE(Txt(d->mCatchMantisWidgets[0]->mNameTxt).empty());
  EXPECT_FALSE(On(d->mCatchMantisWidgets[0]->mStarQuality));
  EXPECT_TRUE(On(d->mCatchMantisWidgets[1]->mStarQuality));
  EXPECT_EQ(Txt(d->mCatchMantisWidgets[1]->mStarQuality), "3");
  // A tap answers with the information dialog, or its tip while this build ships none.
  d->mCatchMantisWidgets[0]->ButtonClick();
  backend->Step(5);
  EXPECT_TRUE(DialogManager::IsDialogExist(std::string(Constant::MantisMsgDialog)) || LastTip() == TranslateText("敬请期待"));
  // The information dialog is removed before the results are closed, so it cannot stay on top of
  // them.
  DialogManager::DestroyDialog(std::string(Constant::MantisMsgDialog));
  d->ButtonClick();
  // The callback runs once and within the click itself; the dialog is gone two frames later.
  EXPECT_EQ(handedBack, 1);
  backend->Step(2);
  EXPECT_EQ(Dialog<CatchMantisInfosDialog>(Constant::CatchMantisInfosDialog), nullptr);
}

}  // namespace
}  // namespace game::testing
