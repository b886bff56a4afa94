// Dialogs that open on their own: each has its reason (a newly unlocked quality, a tutorial step
// that its feature's unlock starts) and opens once; closing what it opened over brings nothing
// else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.hpp"
#include "game/collection/CollectionBook.hpp"
#include "game/heroes/DrawCardDialog.hpp"
#include "game/mainscreen/GuideViews.hpp"
#include "game/mainscreen/MainDialog.hpp"
#include "game/model/RunningManager.hpp"
#include "game/ui/DialogManager.hpp"
#include "tests/e2e/GameE2EFixture.hpp"

namespace game::testing {
namespace {

class UnaskedDialogsE2ETest : public GameE2ETest {
 protected:
  bool TutorialOn() const override { return true; }
  static std::vector<std::string> OpenDialogs() {
    std::vector<std::string> out;
    if (DialogManager::Instance)
      for (const auto& [path, d] : DialogManager::Instance->createdDialogs)
        if (d) out.push_back(path);
    return out;
  }
  // The first shown object of that name under the dialog, depth first.
  static engine::RectTransform* Named(engine::Transform* t, const std::string& name) {
    if (!t || !t->gameObject()->activeInHierarchy()) return nullptr;
    if (t->gameObject()->name == name) return dynamic_cast<engine::RectTransform*>(t);
    for (int i = 0; i < t->childCount(); ++i)
      if (auto* hit = Named(t->GetChild(i), name)) return hit;
    return nullptr;
  }
  // Taps the dialog's button of that name where the player sees it.
  void TapIn(std::string_view dialog, const std::string& button) {
    BaseDialog* d = DialogManager::Instance->FindDialog(std::string(dialog));
    ASSERT_NE(d, nullptr) << dialog;
    // Its own button first (a panel inside may have one of that name too).
    auto* rt = dynamic_cast<engine::RectTransform*>(d->transform()->Find(button));
    if (!rt || !rt->gameObject()->activeInHierarchy()) rt = Named(d->transform(), button);
    ASSERT_NE(rt, nullptr) << dialog << " " << button;
    auto c = rt->GetWorldCorners();
    const engine::Vec2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    std::string hits;
    for (const auto& hit : engine::EventSystem::current().RaycastAll(at))
      if (engine::GameObject* go = hit.gameObject.get()) hits += go->name + " ";
    backend->Tap(at);
    backend->Step(3);
    EXPECT_TRUE(hits.rfind(button + " ", 0) == 0) << "the tap met " << hits;
  }
  // Every dialog that opens while the frames run, in order of opening.
  std::vector<std::string> Watch(int frames) {
    std::vector<std::string> seen, before = OpenDialogs();
    for (int i = 0; i < frames; ++i) {
      backend->Step();
      for (const auto& p : OpenDialogs())
        if (std::find(before.begin(), before.end(), p) == before.end()) seen.push_back(p);
      before = OpenDialogs();
    }
    return seen;
  }
};

// The chapter map closed after 2-8 is won, with the book of the quality 2-5 opened still queued
// (the player went from fight to fight on the map): the tutorial's word on the mystery cocoon
// shows first and opens the cocoon, whose closing brings back the map; closing the map opens the
// book on its new quality with the unlock shown; and nothing opens after it, nor twice.
TEST_F(UnaskedDialogsE2ETest, ClosingTheMapOpensWhatTheLastFightsEarnedOnceEach) {
  ReachMainScene();
  UserModel* user = UserModel::Instance();
  for (int g : {1, 102, 103, 104, 13, 14, 15}) user->mFinishedGuideGroupList.push_back(g);
  user->mGuideGroupID = 0;
  user->mGuideIndexID = 0;
  user->mChapterID = 19;  // 2-8 won
  ReloadMainScene();
  // 2-5 won: quality 105 is open and its book queued, as the fight's result queues it.
  RunningManager::Instance->mNewUnlockQualityType = static_cast<QualityType>(105);
  RunningManager::Instance->AddDelayDialog(std::string(Constant::MantisHandbookDialog),
                                           std::make_shared<ParamMap>(ParamMap{{"isSpecail", true}}), 0);
  // From fight to fight on the map: it is open as the last result closes.
  const std::string map(Constant::ChapterMapDialog), cocoon(Constant::DrawCardDialog),
      book(Constant::MantisHandbookDialog);
  DialogManager::CreateDialog(map, nullptr, nullptr);
  // The tutorial's word on the mystery cocoon shows over the map: nothing opens before it.
  std::vector<std::string> opened;
  ASSERT_TRUE(StepUntil([&] {
    for (const auto& p : Watch(1)) opened.push_back(p);
    return Showing("ClickShenPin") && Driver()->mDialogueGuideCtrl->mIsVailed;
  }));
  EXPECT_TRUE(opened.empty()) << ::testing::PrintToString(opened);
  EXPECT_EQ(OpenDialogs(), std::vector<std::string>{map});
  backend->Step(30);
  Shoot("e2e_unasked_cocoon_word.png");
  backend->Tap({540, 1500});
  opened = Watch(120);
  EXPECT_EQ(opened, std::vector<std::string>{cocoon}) << "the word's tap opens the cocoon";
  backend->Step(60);
  Shoot("e2e_unasked_cocoon.png");
  // Without the draw's price the one-draw button says so.
  ASSERT_EQ(user->GetPropCount("Diamond_God"), 0);
  ASSERT_NO_FATAL_FAILURE(TapIn(cocoon, "One"));
  backend->Step(10);
  const auto& texts = StaticDataInterface::TranslationText;
  const std::vector<std::string> tips = ShownTips();
  EXPECT_NE(std::find(tips.begin(), tips.end(), texts.GetText("神钻") + texts.GetText("不足")), tips.end())
      << ::testing::PrintToString(tips);

  // Closed, the cocoon gives the map back; the map closed, the queued book opens.
  ASSERT_NO_FATAL_FAILURE(TapIn(cocoon, "Close"));
  opened = Watch(120);
  EXPECT_TRUE(opened.empty()) << ::testing::PrintToString(opened);
  ASSERT_TRUE(DialogManager::IsDialogExist(map));
  EXPECT_TRUE(DialogManager::Instance->FindDialog(map)->gameObject()->activeInHierarchy()) << "the map is shown again";
  ASSERT_NO_FATAL_FAILURE(TapIn(map, "Close"));
  ASSERT_TRUE(StepUntil([&] { return !DialogManager::IsDialogExist(map); }));
  ASSERT_TRUE(StepUntil([&] { return !OpenDialogs().empty(); }));
  ASSERT_EQ(OpenDialogs(), std::vector<std::string>{book}) << "the queued book, once the screen is free";
  auto* handbook = dynamic_cast<MantisHandbookDialog*>(DialogManager::Instance->FindDialog(book));
  ASSERT_NE(handbook, nullptr);
  backend->Step(10);
  EXPECT_TRUE(handbook->lockAnimation && handbook->lockAnimation->activeSelf()) << "it shows the unlock";
  opened = Watch(300);
  EXPECT_TRUE(opened.empty()) << ::testing::PrintToString(opened);
  Shoot("e2e_unasked_new_quality_book.png");

  ASSERT_NO_FATAL_FAILURE(TapIn(book, "Close"));
  opened = Watch(600);
  EXPECT_TRUE(opened.empty()) << ::testing::PrintToString(opened);
  EXPECT_EQ(RunningManager::Instance->mNewUnlockQualityType, QualityType::None);
}
}  // namespace
}  // namespace game::testing
