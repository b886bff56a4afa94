// The collection screens drawn to PNG: the book, an entry detail, the statue message and the won
// piece, the new-species notice, the specimen workshop with a running and a finished job, the
// start dialog and the completion roulette and result.
#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "engine/ui/Graphic.hpp"
#include "tests/game/collection/CollectionFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

// Adds a plain backdrop and a chapter 3 player with two collected types and two statue pieces, so
// the pictures show screens with content. The tests assert only that dialogs open; the images are
// for a person to look at.
class CollectionScreenshotTest : public CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    // Text is measured with real glyph widths here, so that line breaks and fitting in the
    // pictures match real text.
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // The first sibling is drawn first, which keeps the backdrop behind every dialog opened later.
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
    user->mChapterID = 3;
    Collect("Mantis1");
    Collect("MT10702");
    user->mProps["Shard_1_1"] = 1;
    user->mProps["Shard_1_2"] = 1;
    // Worked out after the pieces are in the user's props, so that the statue state agrees with
    // them.
    running->mMantisStaues = GameFunction::GetStatueShardID();
  }
  // The frames after the destroy let the old dialogs go, so they do not appear in the next
  // picture.
  void CloseAll() {
    DialogManager::DestroyAllDialog();
    Step(3);
  }
};

TEST_F(CollectionScreenshotTest, BookEntryAndStatues) {
  ASSERT_NE(Open<MantisHandbookDialog>(std::make_shared<ParamMap>(ParamMap{{"isSpecail", false}})), nullptr);
  // The run before each shot gives opening animations time to play, so the picture is not taken
  // halfway through one.
  RunFor(0.5f);
  ShootPng("collection_book.png");
  CloseAll();
  ASSERT_NE(Open<MantisHandbookInfoDialog>(
                std::make_shared<ParamMap>(ParamMap{{"MantisHandbookInfo", std::string("Mantis1")}})),
            nullptr);
  RunFor(0.5f);
  ShootPng("collection_entry.png");
  CloseAll();
  ASSERT_NE(Open<MantisStatusMsgDialog>(), nullptr);
  RunFor(0.3f);
  ShootPng("collection_statue_message.png");
  CloseAll();
  ASSERT_NE(Open<ObtainStatueDialog>(std::make_shared<ParamMap>(ParamMap{{"propID", std::string("Shard_1_1")}})),
            nullptr);
  RunFor(0.3f);
  ShootPng("collection_statue_piece.png");
  CloseAll();
  const int64_t uid = Own("MT10601");
  ASSERT_NE(Open<NewGetMantisDialog>(std::make_shared<ParamMap>(ParamMap{{"mantisUid", uid}})), nullptr);
  RunFor(0.3f);
  ShootPng("collection_new_species.png");
}

TEST_F(CollectionScreenshotTest, SpecimenWorkshopAndCompletion) {
  user->mSpecimenInfos["Mantis1"] = {MantisPartType::Head};
  SlotAt(1).statue = SpecimenSlotStatue::Use;
  SlotAt(1).mantisID = "Mantis1";
  // A down time of 0 makes slot 1 the finished job, while the time left in slot 2 keeps that one
  // running, so one picture shows both states.
  SlotAt(1).downTime = 0;
  SlotAt(2).statue = SpecimenSlotStatue::Use;
  SlotAt(2).mantisID = "MT10702";
  SlotAt(2).downTime = 3725;
  ASSERT_NE(Open<MantisSpecimenDialog>(), nullptr);
  RunFor(1.2f);
  ShootPng("collection_specimen_workshop.png");
  CloseAll();
  ASSERT_NE(Open<MantisSpecimenDoingDialog>(
                std::make_shared<ParamMap>(ParamMap{{"mantisID", std::string("Mantis1")}, {"haveGetAll", false}})),
            nullptr);
  RunFor(0.3f);
  ShootPng("collection_specimen_start.png");
  CloseAll();
  // Seeded just before the completion opens, so the roulette's random choices repeat from run to
  // run and the pictures can be compared.
  engine::Random::InitState(3);
  OpenSpecimenCompletion(1, "Mantis1", nullptr);
  RunFor(3);
  ShootPng("collection_specimen_roulette.png");
  // The tap moves on from the roulette to the result, so it has to come after the roulette's shot.
  if (auto* r = Find<MantisSpecimentSuccessDialog>()) r->ButtonClick();
  RunFor(0.5f);
  ShootPng("collection_specimen_result.png");
}

}  // namespace
}  // namespace game::testing
