// The flat and skeletal mantis figures and the mantis list cell.
#include <gtest/gtest.h>

#include "game/model/GameFunction.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "tests/game/widgets/FigureFixture.hpp"

namespace game::testing {
namespace {

using Part = MantisPartType;

// Drives the flat figure, the skeletal figure, the list cell and the shared mark helpers through
// their setters, then compares sprite paths, colours, active flags and slot attachments. The model
// number of a type's part rows runs through to the picture and attachment names, which is how a
// check knows whose part is drawn. Figures and cells are often redrawn within one test, and what
// the previous draw left behind is part of the expectation. Flags and colours are checked
// directly, while image pictures are read after frames have been stepped for loading.
class MantisFigureTest : public FigureTest {};

TEST_F(MantisFigureTest, FlatFigureDrawsPartsByPositionAndWingsByMolts) {
  MantisUIRoot* f = Figure(nullptr);
  f->mTouImg->color = engine::Color{1, 1, 1, 0};  // a goods cell's part, clear until drawn
  f->SetMantiParts("M2", Mantis("M2", 5, 0));
  EXPECT_EQ(f->mTouImg->color.a, 1) << "a drawn part shows";
  const std::string dir = "Common/ImageRes/MantisMinParts/TL_";
  EXPECT_EQ(Shown(f->mTouImg.get()), dir + "tou_02_1.png");
  // One model row feeds several images by picture number: the claw gives 7 and 2, the body gives
  // legs 8 and 3, trunk 5 and wings 6 and 4.
  EXPECT_EQ(Shown(f->mQianZhua1Img.get()), dir + "zhua_02_7.png");
  EXPECT_EQ(Shown(f->mQianZhua2Img.get()), dir + "zhua_02_2.png");
  EXPECT_EQ(Shown(f->mTui1Img.get()), dir + "shen_02_8.png");
  EXPECT_EQ(Shown(f->mTui2Img.get()), dir + "shen_02_3.png");
  EXPECT_EQ(Shown(f->mShenTiImg.get()), dir + "shen_02_5.png");
  // No molts, no wings; a single molt is enough to show them below.
  EXPECT_FALSE(f->mChiBang1Img->gameObject()->activeSelf());
  // The record's uid is 5, yet the figure holds the record mode's id: it draws from the record it
  // was handed.
  EXPECT_EQ(f->mMantisUid, MantisUIRoot::kRecordModeUid);

  f->SetMantiParts("M2", Mantis("M2", 5, 1));
  EXPECT_TRUE(f->mChiBang1Img->gameObject()->activeSelf());
  EXPECT_EQ(Shown(f->mChiBang1Img.get()), dir + "shen_02_6.png");
  EXPECT_EQ(Shown(f->mChiBang2Img.get()), dir + "shen_02_4.png");

  // No body part: legs and wings stay as the last draw left them; a wing-position row fills nothing.
  f->SetMantiParts("NoBody", Mantis("NoBody", 5, 0));
  EXPECT_EQ(Shown(f->mTui1Img.get()), dir + "shen_02_8.png");
  // The record has no molts, but the wings stay on, because their state is settled only while a
  // body part is drawn.
  EXPECT_TRUE(f->mChiBang1Img->gameObject()->activeSelf());
  f->SetMantiParts("Odd", nullptr);
  // The claw pictures still come from M2, as the row named as claw has another position.
  EXPECT_EQ(Shown(f->mQianZhua1Img.get()), dir + "zhua_02_7.png");
  // This type does have a body, B3, so the wings are decided anew and go off.
  EXPECT_FALSE(f->mChiBang1Img->gameObject()->activeSelf()) << "record mode without a record shows no wings";

  f->SetMantisSpecimentParts("M1", -1);
  EXPECT_FALSE(f->mChiBang1Img->gameObject()->activeSelf());
  // The legs follow the new body: shen_01 replaces what the earlier draws left.
  EXPECT_EQ(Shown(f->mTui1Img.get()), dir + "shen_01_8.png");
}

TEST_F(MantisFigureTest, ColouringGroupsDifferBetweenSpecimenAndCollection) {
  MantisUIRoot* f = Figure(nullptr);
  // The two colours are taken from the figure's own palette, so the test states which entry is
  // used without fixing its value.
  const engine::Color lit = f->mColor32s[0], dark = f->mColor32s[1];
  user->mSpecimenInfos["M1"] = {Part::Claw};
  f->SetMantisSpecimentLightOrMark("M1");
  // With only the claw collected, the legs light up together with the claws, while head, trunk and
  // wings stay dark.
  for (auto* img : {f->mQianZhua1Img.get(), f->mQianZhua2Img.get(), f->mTui1Img.get(), f->mTui2Img.get()})
    EXPECT_EQ(img->color, lit) << img->gameObject()->name;
  for (auto* img : {f->mTouImg.get(), f->mShenTiImg.get(), f->mChiBang1Img.get(), f->mChiBang2Img.get()})
    EXPECT_EQ(img->color, dark) << img->gameObject()->name;

  // Collection colouring: legs go with the body.
  user->mSampleMantisTypeIDs = {"M1"};
  // Darkens the claw group, legs included, so a lit leg after the next call can only come from the
  // collection colouring.
  f->SetMantisSpecimentOnePartLight(Part::Claw, false);
  f->SetMantisLight("M1");
  EXPECT_EQ(f->mTui1Img->color, lit);
  user->mSampleMantisTypeIDs.clear();
  // The call must repaint in both directions: a type no longer in the list goes back to dark.
  f->SetMantisLight("M1");
  for (auto* img : {f->mTouImg.get(), f->mQianZhua1Img.get(), f->mTui1Img.get(), f->mShenTiImg.get()})
    EXPECT_EQ(img->color, dark);
}

TEST_F(MantisFigureTest, FlashWhitensTheGroupAndHidesTheOverlayAfterward) {
  MantisUIRoot* f = Figure(nullptr);
  f->SetHandBookSpecimentLightOrMark(false);
  f->SetMantisSpecimentOnePartDoLight(Part::Head);
  // Colour and overlay take effect within the call, before any frame has run.
  EXPECT_EQ(f->mTouImg->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_TRUE(f->mHeadLightImg->gameObject()->activeSelf());
  RunFor(0.3f);
  EXPECT_FALSE(f->mHeadLightImg->gameObject()->activeSelf());
}

TEST_F(MantisFigureTest, CellShowsTheRecord) {
  MantisWidget* w = Cell({});
  // The star value -2 appears as "2" on the badge: the sign is dropped for the text.
  w->Init(Mantis("M3", 7, 0, -2), 4, true, nullptr);
  EXPECT_EQ(w->mStarQuality->text, "2");
  EXPECT_TRUE(w->mStarQuality->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(w->mMoltCountTxt->text, "0/10");
  EXPECT_TRUE(w->mPowerTxt->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(w->mZhiZiTxt->transform()->parent()->gameObject()->activeSelf());
  // M3 has SpecialUnits 10, and that number picks both the pedestal and the mark.
  EXPECT_EQ(Shown(w->mAreaSlotImg.get()), "Common/ImageRes/MantisQuality/img_dizuo_dizuo10.png");
  EXPECT_EQ(Shown(w->mShenOrYiIconImg.get()), "Common/ImageRes/MantisQuality/img_liebiao_10.png");
  EXPECT_EQ(w->mMantisUIRoot->mMantisTypeID, "M3");

  // The same cell is filled again, so zero stars and kind 0 must hide the badge and the mark that
  // M3 switched on.
  w->Init(Mantis("M1", 8, 0, 0), 4, false, nullptr);
  EXPECT_FALSE(w->mStarQuality->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(w->mShenOrYiIconImg->gameObject()->activeSelf());
  // SpecialUnits 3: pedestal 3, the mark keeps its state.
  w->mShenOrYiIconImg->gameObject()->SetActive(true);
  // M1 hid the mark, so it was switched on by hand first; otherwise a kept state could not be told
  // from a hidden one.
  w->Init(Mantis("M4", 9), 4, false, nullptr);
  EXPECT_EQ(Shown(w->mAreaSlotImg.get()), "Common/ImageRes/MantisQuality/img_dizuo_dizuo3.png");
  EXPECT_TRUE(w->mShenOrYiIconImg->gameObject()->activeSelf());
}

// The cards differ only in what a kind without a mark of its own does to the mark.
TEST_F(MantisFigureTest, SpecialMarkByKindAndStarBadgeBySign) {
  using widgets::OtherKindMark;
  struct Case {
    int kind;
    OtherKindMark others;
    bool shownBefore, shown, returned;
    const char* picture;  // "" when no picture is asked for or none is drawn
  };
  // Kind 0 hides the mark and kinds 1, 2 and 10 show it with their picture, whatever the policy.
  // Only kind 3 follows the policy: Keep leaves the mark as it was, Hide switches it off, and both
  // return false, while Show switches it on and returns true.
  const Case cases[] = {
      {0, OtherKindMark::Keep, true, false, false, ""},
      {0, OtherKindMark::Show, true, false, false, ""},
      {1, OtherKindMark::Hide, false, true, true, "img_liebiao_1.png"},
      {2, OtherKindMark::Keep, false, true, true, "img_liebiao_2.png"},
      {10, OtherKindMark::Show, false, true, true, "img_liebiao_10.png"},
      {3, OtherKindMark::Keep, true, true, false, ""},
      {3, OtherKindMark::Keep, false, false, false, ""},
      {3, OtherKindMark::Hide, true, false, false, ""},
      {3, OtherKindMark::Show, false, true, true, ""},  // the kind has no picture drawn
  };
  for (const Case& c : cases) {
    // A new image per case, so no picture from an earlier case can be mistaken for this one's.
    engine::Image* mark = Img("Mark", nullptr);
    mark->gameObject()->SetActive(c.shownBefore);
    const engine::Ref<engine::Image> ref(mark);
    EXPECT_EQ(widgets::ShowSpecialMark(ref, c.kind, c.others), c.returned) << c.kind;
    EXPECT_EQ(mark->gameObject()->activeSelf(), c.shown) << c.kind;
    const std::string picture = c.picture;
    EXPECT_EQ(Shown(mark), picture.empty() ? "" : "Common/ImageRes/MantisQuality/" + picture) << c.kind;
  }
  // A card without a mark still learns that the kind is marked (its pedestal stays the kind's).
  EXPECT_TRUE(widgets::ShowSpecialMark(engine::Ref<engine::Image>(), 1, OtherKindMark::Hide));

  // The badge switches the text's parent, which is the group node that Label puts around it.
  engine::Text* star = Label("Star", nullptr, {});
  const engine::Ref<engine::Text> starRef(star);
  widgets::ShowStarBadge(starRef, -3);
  EXPECT_EQ(star->text, "3");
  EXPECT_TRUE(star->transform()->parent()->gameObject()->activeSelf());
  widgets::ShowStarBadge(starRef, 0);
  // The text is written even when the badge is hidden, so only the group's state tells whether
  // there are stars.
  EXPECT_EQ(star->text, "0");
  EXPECT_FALSE(star->transform()->parent()->gameObject()->activeSelf());
  widgets::ShowStarBadge(starRef, -1);
  widgets::HideStarBadge(starRef);
  // Hiding leaves the text alone: the "1" from -1 is still there.
  EXPECT_EQ(star->text, "1");
  EXPECT_FALSE(star->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(MantisFigureTest, CellLockHighlightCanteenAndTaps) {
  MantisWidget* w = Cell({});
  std::vector<std::pair<int64_t, int>> taps;
  auto m = Mantis("M1", 42);
  // Set before Init, as the cell takes the record's lock state from there.
  m->isLock = true;
  w->Init(m, 3, true, [&](int64_t uid, int index) { taps.emplace_back(uid, index); });
  // While the feature is closed, Init leaves both lock icons off. An explicit refresh below shows
  // the state regardless.
  if (!GameFunction::IsUnlockQuickSell()) {
    EXPECT_FALSE(w->mUnlockObj->activeSelf());
    EXPECT_FALSE(w->mNoUnlockObj->activeSelf());
  }
  w->RefreshLockState();
  // Despite its name, mUnlockObj is the icon shown for a locked mantis.
  EXPECT_TRUE(w->mUnlockObj->activeSelf());
  EXPECT_FALSE(w->mNoUnlockObj->activeSelf());

  // The cell was given index 3 and lights up when that index is named; -1 matches no cell.
  w->RefreshLight(3);
  EXPECT_TRUE(w->mLightObj->activeSelf());
  w->RefreshLight(-1);
  EXPECT_FALSE(w->mLightObj->activeSelf());

  auto a = std::make_shared<engine::Sprite>(), b = std::make_shared<engine::Sprite>();
  w->mZhuOrFuSprites = {a, b};
  // The uid's place in the list picks the sprite: 42 stands at index 1, so the second sprite is
  // shown.
  w->ShowTalentCanteen({7, 42});
  EXPECT_TRUE(w->mTalentSignImg->gameObject()->activeSelf());
  EXPECT_EQ(w->mTalentSignImg->sprite, b);
  // A null list is accepted and hides the sign.
  w->ShowTalentCanteen(nullptr);
  EXPECT_FALSE(w->mTalentSignImg->gameObject()->activeSelf());

  w->ButtonClick("");
  ASSERT_EQ(taps.size(), 1u);
  // The callback receives the uid and the index that Init was given.
  EXPECT_EQ(taps[0], (std::pair<int64_t, int>{42, 3}));
  w->SetNoDataState(false);
  // An emptied cell drops its uid to -1 and takes pedestal 0.
  EXPECT_EQ(w->mUID, -1);
  EXPECT_FALSE(w->mMantisUIRoot->gameObject()->activeSelf());
  EXPECT_TRUE(w->mHideObj->activeSelf());
  EXPECT_EQ(Shown(w->mAreaSlotImg.get()), "Common/ImageRes/MantisQuality/img_dizuo_dizuo0.png");
  const int before = clicks;
  w->ButtonClick("");
  // A tap on an empty cell still makes the click sound, but the callback is not run again.
  EXPECT_EQ(clicks, before + 1);
  EXPECT_EQ(taps.size(), 1u);
}

TEST_F(MantisFigureTest, SkeletalFigureDressesSlotFamiliesAndWings) {
  MantisSpineRoot* s = Spine();
  s->SetMantis("M2", Mantis("M2", 1, 0));
  engine::Skeleton* sk = s->skeleton();
  ASSERT_NE(sk, nullptr);
  // An attachment is named slot, underscore, model. The head model dresses the tou and chujiao
  // slots, the claw model qianbi and dao, the body model houtui and weiba.
  EXPECT_EQ(sk->FindSlot("tou")->attachmentName, "tou_tou_02");
  EXPECT_EQ(sk->FindSlot("chujiao2")->attachmentName, "chujiao2_tou_02");
  EXPECT_EQ(sk->FindSlot("qianbi4")->attachmentName, "qianbi4_zhua_02");
  EXPECT_EQ(sk->FindSlot("dao1")->attachmentName, "dao1_zhua_02");
  EXPECT_EQ(sk->FindSlot("houtui5")->attachmentName, "houtui5_shen_02");
  EXPECT_EQ(sk->FindSlot("weiba")->attachmentName, "weiba_shen_02");
  // Without molts each wing slot gets its "_0" attachment instead of one from the body model. A
  // null record gives the same.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(sk->FindSlot("chibang" + std::to_string(i))->attachmentName, "chibang" + std::to_string(i) + "_0");
  s->SetMantis("M2", nullptr);
  EXPECT_EQ(sk->FindSlot("chibang1")->attachmentName, "chibang1_0");
  s->SetMantis("M2", Mantis("M2", 1, 2));
  EXPECT_EQ(sk->FindSlot("chibang3")->attachmentName, "chibang3_shen_02");
}

TEST_F(MantisFigureTest, SkeletalIdleLoopStaysSingleAndHoldsAfterCancel) {
  MantisSpineRoot* s = Spine();
  s->SetMantis("M1", nullptr);
  // Dressing the figure again must not add a second timer, or idles would be started twice over.
  s->SetMantis("M1", nullptr);
  EXPECT_EQ(s->SchedulerCount(), 1u);
  EXPECT_TRUE(s->mIsPlayIdle);
  const std::string idle = s->state()->GetCurrent(0)->animationName();
  // Any of the three idles may have been chosen, so the check accepts each.
  EXPECT_TRUE(idle == "daiji" || idle == "daiji2" || idle == "daiji3") << idle;
  // The 180 frames are a limit: a flag that never falls fails the check below instead of hanging
  // the test.
  for (int i = 0; i < 180 && s->mIsPlayIdle; ++i) Step();
  EXPECT_FALSE(s->mIsPlayIdle) << "a finished idle waits for the tick";
  RunFor(1.05f);  // shorter than any idle, longer than the tick
  EXPECT_TRUE(s->mIsPlayIdle) << "the next tick started another";

  s->CancleIdle();
  EXPECT_EQ(s->SchedulerCount(), 0u);
  EXPECT_EQ(s->mSchedulerUid, -1);
  bool eaten = false;
  s->PlayEatAnim([&] { eaten = true; });
  // Runs longer than the idle tick, so a timer that outlived the cancel would have put an idle on
  // the track by now.
  RunFor(1.2f);
  EXPECT_TRUE(eaten) << "no idle cuts the eating short";
  // The finished eating animation is still the track's entry, as no idle has replaced it.
  EXPECT_EQ(s->state()->GetCurrent(0)->animationName(), "tunshi");

  // Dressing the figure again starts the idle timer that the cancel had removed.
  s->SetMantis("M1", nullptr);
  EXPECT_EQ(s->SchedulerCount(), 1u);

  const engine::Vec3 first = s->transform()->localScale();
  s->SetOpposite(-1);
  EXPECT_EQ(s->transform()->localScale().x, -first.x);
  // The sign multiplies the current scale instead of setting a side, so passing -1 twice restores
  // the first direction.
  s->SetOpposite(-1);
  EXPECT_EQ(s->transform()->localScale().x, first.x);
}

}  // namespace
}  // namespace game::testing
