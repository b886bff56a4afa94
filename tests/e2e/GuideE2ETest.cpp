// A new player follows the tutorial from the first launch by taps and drags on the screen: the
// welcome dialogue, the drag that brings two mantises together, the laid egg, the first coin,
// the tap on the ready egg and the hatch button, to the first hatched mantis. Each step is
// written to a screenshot; the record is saved once the first group is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Physics.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/battlefield/BattlePosition.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedCreatures.hpp"
#include "game/breeding/BreedDialogs.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/mainscreen/GuideManager.hpp"
#include "game/mainscreen/GuideViews.hpp"
#include "game/mainscreen/ThreeBowlDialog.hpp"
#include "game/ui/DialogManager.hpp"
#include "tests/e2e/GameE2EFixture.hpp"

namespace game::testing {
namespace {

class GuideE2ETest : public GameE2ETest {
 protected:
  bool TutorialOn() const override { return true; }

  // Up to a minute of game time.
  bool Until(const std::function<bool()>& pred) { return backend->StepUntil(pred, 60 * 60); }

  static engine::Vec2 ScreenOf(engine::Vec3 world) {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  static engine::Vec2 ScreenOf(engine::GameObject* go) {
    if (auto* c = go ? go->GetComponentInChildren<engine::Collider2D>() : nullptr) {
      const engine::Vec2 at = c->bounds().center();
      return ScreenOf(engine::Vec3{at.x, at.y, 0});
    }
    return ScreenOf(go->transform()->position());
  }
  // The centre of a UI rectangle on the screen.
  static engine::Vec2 ScreenOf(engine::RectTransform* rt) {
    auto corners = rt->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // The tutorial's hand points at the framed button from beside it: the fingertip on the button,
  // near its top or bottom edge and centred along it, so the hand leaves the button's label clear.
  static void ExpectHandOn(engine::RectTransform* target) {
    GuideHand* hand = Driver()->mGuideHand.get();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->gameObject()->activeInHierarchy());
    const engine::Vec3 at = hand->transform()->position();
    const auto c = target->GetWorldCorners();
    const float w = std::abs(c[2].x - c[0].x), h = std::abs(c[2].y - c[0].y);
    const engine::Vec2 mid = ScreenOf(target);
    EXPECT_LE(std::abs(at.x - mid.x), w / 4) << target->gameObject()->name << ": hand at x " << at.x;
    EXPECT_GE(std::abs(at.y - mid.y), h / 4) << target->gameObject()->name << ": hand at y " << at.y;
    EXPECT_LE(std::abs(at.y - mid.y), h / 2) << target->gameObject()->name << ": hand at y " << at.y;
  }
  static std::vector<BattleMantisObjectData*> PlayerMantises() {
    std::vector<BattleMantisObjectData*> out;
    for (const auto& o : BreedManager::Instance()->mBattleObjectList)
      if (o && o->mBaseType == BattleBaseObjectType::UNIT && o->mCampType == BattleObjectCampType::PLAYER)
        if (auto* m = dynamic_cast<BattleMantisObjectData*>(o.get())) out.push_back(m);
    return out;
  }
  static engine::GameObject* ViewOf(BattleBaseObjectData* unit) {
    auto view = unit ? unit->BattleBaseObjectUnit() : nullptr;
    return view ? view->GetObj() : nullptr;
  }
  void TapDialogue(const std::string& id, const std::string& shot) {
    ASSERT_TRUE(Until([&] { return Showing(id) && Driver()->mDialogueGuideCtrl->mIsVailed; })) << id << " / " << Current();
    backend->Step(40);  // the cut-outs and boxes have settled
    Shoot(shot);
    backend->Tap({540, 1500});
    ASSERT_TRUE(Until([&] { return Current() != id; })) << id;
  }
};

TEST_F(GuideE2ETest, ANewPlayerFollowsTheFirstGroupsToTheFirstHatchedEgg) {
  engine::UseRealGlyphWidths();
  engine::LogCapture log;
  ReachMainScene();
  UserModel* user = UserModel::Instance();
  ASSERT_NE(Driver(), nullptr) << "the main scene carries the driver";
  const size_t owned = user->mMyMantisInfos.size();
  ASSERT_GE(owned, 2u);

  // Group 1: the welcome dialogue puts two mantises side by side.
  TapDialogue("BreedGuideStart", "e2e_guide_1_welcome.png");
  user->mDataIsChanged = true;
  user->SaveData();
  EXPECT_FALSE(PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA))
      << "nothing is saved before the first group is played";

  // Drag the left mantis onto its partner.
  ASSERT_TRUE(Until([] { return Showing("BreedGuideMoveTogether"); }));
  backend->Step(30);
  Shoot("e2e_guide_2_move_together.png");
  auto two = PlayerMantises();
  ASSERT_GE(two.size(), 2u);
  const engine::Vec2 from = ScreenOf(ViewOf(two[0]));
  const engine::Vec3 partner = two[1]->Pos();
  const engine::Vec2 to = ScreenOf(engine::Vec3{partner.x - 0.8f, partner.y, partner.z});
  backend->Drag(from, to, 20, engine::Input::kMousePointer);
  ASSERT_TRUE(Until([] { return Current() != "BreedGuideMoveTogether"; }));
  // The pair courts; a dialogue says so, and its tap lets the ground run on to the laying.
  TapDialogue("FinishMoveTogether", "e2e_guide_3_breeding.png");
  ASSERT_TRUE(Until([] { return Showing("FinsihBreed"); }));
  backend->Step(60);
  Shoot("e2e_guide_4_laying.png");
  ASSERT_TRUE(Until([] { return Current() != "FinsihBreed"; }));
  EXPECT_FALSE(user->mMantisEggInfos.empty()) << "the egg is laid";
  user->mDataIsChanged = true;
  user->SaveData();
  EXPECT_TRUE(PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA)) << "the first group played, the record saves";
  EXPECT_NE(std::find(user->mFinishedGuideGroupList.begin(), user->mFinishedGuideGroupList.end(), 1),
            user->mFinishedGuideGroupList.end());

  // Group 102: a coin falls; a tap picks it up.
  TapDialogue("BreedGoldStart", "e2e_guide_5_coin.png");
  ASSERT_TRUE(Until([] { return Showing("BreedPickStart"); }));
  backend->Step(20);
  Shoot("e2e_guide_6_pick_coin.png");
  auto coin = BreedManager::Instance()->GetNearestGold(nullptr);
  ASSERT_NE(coin, nullptr);
  // The coin is framed: taps beside it reach neither the ground's buttons nor the HUD.
  for (engine::Vec2 beside : {engine::Vec2{540, 1500}, engine::Vec2{150, 1000}, engine::Vec2{900, 700}}) {
    backend->Tap(beside, engine::Input::kMousePointer);
    backend->Step(5);
    EXPECT_FALSE(DialogManager::IsDialogExist()) << beside.x << "," << beside.y;
    EXPECT_EQ(Current(), "BreedPickStart");
  }
  const int64_t goldBefore = user->GetPropCount("Gold");
  backend->Tap(ScreenOf(ViewOf(coin.get())), engine::Input::kMousePointer);
  ASSERT_TRUE(Until([] { return Current() != "BreedPickStart"; }));
  EXPECT_GT(user->GetPropCount("Gold"), goldBefore);
  TapDialogue("BreedGoldFinish", "e2e_guide_7_coin_done.png");

  // Group 103: once the egg is ready a tip points at it; a tap on the nest opens the hatching dialog.
  ASSERT_TRUE(Until([] { return Showing("BreedClickEgg"); }));
  backend->Step(20);
  Shoot("e2e_guide_8_egg_ready.png");
  BreedScene* scene = BreedManager::Instance()->mScene.get();
  ASSERT_NE(scene, nullptr);
  BreedNestComponent* nest = nullptr;
  for (auto& n : scene->mBreedNestComponentList)
    if (n && n->CanOpen()) nest = n.get();
  ASSERT_NE(nest, nullptr);
  backend->Tap(ScreenOf(nest->gameObject()), engine::Input::kMousePointer);
  auto hatch = [] {
    return dynamic_cast<CocoonBreakDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::CocoonBreakDialog)));
  };
  ASSERT_TRUE(Until([&] { return hatch() != nullptr && Showing("OpenEggConfirm"); })) << Current();
  backend->Step(40);
  Shoot("e2e_guide_9_hatch_button.png");

  // The framed hatch button takes the tap through the overlay; a tap beside it does nothing.
  backend->Tap({540, 300});
  backend->Step(5);
  EXPECT_EQ(Current(), "OpenEggConfirm");
  EXPECT_EQ(user->mMyMantisInfos.size(), owned);
  auto* button = dynamic_cast<engine::RectTransform*>(hatch()->mBreedLabelBgImg->transform());
  ASSERT_NE(button, nullptr);
  backend->Tap(ScreenOf(button));
  ASSERT_TRUE(Until([&] { return user->mMyMantisInfos.size() == owned + 1; }));
  EXPECT_EQ(Current(), "");
  for (int32_t group : {1, 102, 103})
    EXPECT_NE(std::find(user->mFinishedGuideGroupList.begin(), user->mFinishedGuideGroupList.end(), group),
              user->mFinishedGuideGroupList.end())
        << group;
  backend->Step(120);
  Shoot("e2e_guide_10_hatched.png");

  // Group 104: once the hatch's result is closed the chapter button is framed; beside it a tap does
  // nothing. Its tap opens the chapter map, where the challenge button is framed; that tap starts
  // the first fight, whose own tutorial (group 13) begins.
  EXPECT_EQ(Current(), "") << "no step is framed over the hatch's result";
  DialogManager::DestroyAllDialog();
  ASSERT_TRUE(Until([] { return Showing("ClickChapterGuide"); })) << Current();
  backend->Step(40);
  Shoot("e2e_guide_11_chapter_button.png");
  backend->Tap({540, 900});
  backend->Step(5);
  EXPECT_EQ(Current(), "ClickChapterGuide");
  EXPECT_FALSE(DialogManager::IsDialogExist());
  engine::GameObject* hud = engine::GameObject::Find("MainCanvas/MainDialog");
  ASSERT_NE(hud, nullptr);
  auto* chapter = dynamic_cast<engine::RectTransform*>(hud->transform()->Find("DownBar/Nav_Chapter"));
  ASSERT_NE(chapter, nullptr);
  ExpectHandOn(chapter);
  backend->Tap(ScreenOf(chapter));
  ASSERT_TRUE(Until([] { return Showing("ClickChallengeGuide"); })) << Current();
  backend->Step(40);
  Shoot("e2e_guide_12_challenge_button.png");
  const std::string map(Constant::ChapterMapDialog);
  BaseDialog* mapDialog = DialogManager::Instance->FindDialog(map);
  ASSERT_NE(mapDialog, nullptr);
  auto* challenge =
      dynamic_cast<engine::RectTransform*>(mapDialog->transform()->Find("Main/ChapterMsg/Down/StartChapter"));
  ASSERT_NE(challenge, nullptr);
  ExpectHandOn(challenge);
  backend->Tap(ScreenOf(challenge));
  ASSERT_TRUE(Until([] { return InScene(Constant::BattleScene) && Showing("FirstBattleGuide"); })) << Current();
  EXPECT_NE(std::find(user->mFinishedGuideGroupList.begin(), user->mFinishedGuideGroupList.end(), 104),
            user->mFinishedGuideGroupList.end());
  backend->Step(40);
  Shoot("e2e_guide_13_first_fight.png");

  for (const auto& e : log.entries()) EXPECT_NE(e.type, engine::LogType::Exception) << e.text;
}


// After the first hatch the first fight teaches the formation: two dialogues, a drag of a fielded
// mantis on the grid, and the framed fight button.
TEST_F(GuideE2ETest, TheFirstFightTeachesTheFormationThenStartsByTheFramedFightButton) {
  engine::UseRealGlyphWidths();
  engine::LogCapture log;
  ReachMainScene();
  UserModel* user = UserModel::Instance();
  // The breeding ground's groups are behind this player (the test above plays them).
  for (int32_t group : {1, 102, 103}) user->mFinishedGuideGroupList.push_back(group);
  std::shared_ptr<BattleChapterData> setup;
  ApiHelper::StartBattle(1, [&](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
    ASSERT_EQ(code, 0);
    setup = data;
    EXPECT_TRUE(BattleManager::OpenBattleScene(data));
  });
  ASSERT_NE(setup, nullptr);
  ASSERT_TRUE(StepUntil([] { return InScene(Constant::BattleScene) && BattleScene::Instance; }));
  ASSERT_NE(Driver(), nullptr) << "the battle scene carries the driver";
  BattleScene* scene = BattleScene::Instance;

  TapDialogue("FirstBattleGuide", "e2e_guide_battle_1_first_fight.png");
  TapDialogue("GuideBattleMoveStart", "e2e_guide_battle_2_fielded.png");
  ASSERT_FALSE(user->mBattleMantisPostions.empty()) << "the formation is filled for the player";

  // Drag a fielded mantis to a free cell of the grid.
  ASSERT_TRUE(Until([] { return Showing("GuideWaitBattleMove"); }));
  backend->Step(30);
  Shoot("e2e_guide_battle_3_drag.png");
  BattlePositionControllComponent* unit = nullptr;
  for (const auto& d : BattleManager::Instance()->mBattleObjectList)
    if (d && d->mCampType == BattleObjectCampType::PLAYER && d->mBaseType == BattleBaseObjectType::UNIT)
      if (engine::GameObject* view = ViewOf(d.get()))
        if (auto* c = view->GetComponentInChildren<BattlePositionControllComponent>(true); c && c->mCanControll) unit = c;
  ASSERT_NE(unit, nullptr);
  const engine::Vec3 at = unit->mBattleUnitObjectData.lock()->mPos;
  BattlePositionComponent* free = nullptr;
  for (auto* cell : scene->FormationCells(true)) {
    const engine::Vec3 p = cell->GetWorldPos();
    if (cell->mIsActive && (std::abs(p.x - at.x) > 0.5f || std::abs(p.y - at.y) > 0.5f)) free = cell;
  }
  ASSERT_NE(free, nullptr);
  // The figure's tap area takes the drag through the screen; the drop puts the unit on the cell.
  engine::Transform* area = unit->gameObject()->transform()->Find("Formation");
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(area->gameObject()->activeInHierarchy());
  backend->Drag(ScreenOf(area->gameObject()), ScreenOf(free->GetWorldPos()), 20, engine::Input::kMousePointer);
  ASSERT_TRUE(Until([] { return Current() != "GuideWaitBattleMove"; })) << "the drop ends the step";
  const engine::Vec3 dropped = unit->mBattleUnitObjectData.lock()->mPos;
  EXPECT_NEAR(dropped.x, free->GetWorldPos().x, 0.01f);
  EXPECT_NEAR(dropped.y, free->GetWorldPos().y, 0.01f);

  // The fight button is framed; the tap on it starts the fight and ends the group.
  ASSERT_TRUE(Until([] { return Showing("GuideFinishBattleMove"); }));
  backend->Step(40);
  Shoot("e2e_guide_battle_4_fight_button.png");
  auto* fight = scene->gameObject()->transform()->Find("Canvas/Prewar/FightButton");
  ASSERT_NE(fight, nullptr);
  const engine::Vec2 fightAt = ScreenOf(dynamic_cast<engine::RectTransform*>(fight));
  backend->Tap(fightAt);
  ASSERT_TRUE(Until([] { return Current() != "GuideFinishBattleMove"; }))
      << fightAt.x << "," << fightAt.y << " hand " << Driver()->mGuideHand->transform()->position().x << ","
      << Driver()->mGuideHand->transform()->position().y;
  EXPECT_NE(std::find(user->mFinishedGuideGroupList.begin(), user->mFinishedGuideGroupList.end(), 13),
            user->mFinishedGuideGroupList.end());
  backend->Step(5);
  if (BattleManager::Instance()->mBattleState == BattleState::BATTLE_START) Acknowledge();  // "still room"
  EXPECT_EQ(BattleManager::Instance()->mBattleState, BattleState::COMMON);
  backend->Step(60);
  Shoot("e2e_guide_battle_5_fighting.png");
  for (const auto& e : log.entries()) EXPECT_NE(e.type, engine::LogType::Exception) << e.text;
}

// Once the three-bowl game opens, its first round is the tutorial's: the framed start button takes
// the tap through the overlay and plays the fixed round.
TEST_F(GuideE2ETest, TheThreeBowlGameFramesItsStartButtonForAFixedFirstRound) {
  engine::UseRealGlyphWidths();
  engine::LogCapture log;
  ReachMainScene();
  UserModel* user = UserModel::Instance();
  for (int32_t group : {1, 102, 103, 13}) user->mFinishedGuideGroupList.push_back(group);
  user->mChapterID = 16;  // the game opens after level 15
  // The ground started the first group before these were set: come back to it.
  engine::SceneManager::LoadScene(std::string(Constant::MainScene));
  backend->Step(30);
  ASSERT_TRUE(StepUntil([] { return InScene(Constant::MainScene) && MainSceneCurrencyBar::Instance; }));
  backend->Step(30);
  ASSERT_EQ(Current(), "");
  const std::string path(Constant::SanYuanGuiDongDialog);
  DialogManager::CreateDialog(path, nullptr, nullptr);
  SanYuanGuiDongDialog* dialog = nullptr;
  ASSERT_TRUE(Until([&] {
    dialog = dynamic_cast<SanYuanGuiDongDialog*>(DialogManager::Instance->FindDialog(path));
    return dialog != nullptr;
  }));
  ASSERT_TRUE(Until([] { return Showing("SanXianGuide"); })) << Current();
  backend->Step(30);
  Shoot("e2e_guide_bowl_1_start.png");
  EXPECT_TRUE(dialog->mIsGuide);

  backend->Tap({540, 300});  // beside the frame: nothing
  backend->Step(5);
  EXPECT_EQ(Current(), "SanXianGuide");
  EXPECT_EQ(user->mSanXianGuiDongTimes, 0);
  auto* start = dynamic_cast<engine::RectTransform*>(dialog->mBtStartImg->transform());
  ASSERT_NE(start, nullptr);
  backend->Tap(ScreenOf(start));
  ASSERT_TRUE(Until([&] { return user->mSanXianGuiDongTimes == 1; }));
  ASSERT_TRUE(Until([] { return Current().empty(); })) << Current();
  EXPECT_FALSE(dialog->mIsGuide);
  EXPECT_EQ(dialog->mChangeCount, 3) << "the fixed round's swaps";
  EXPECT_NE(std::find(user->mFinishedGuideGroupList.begin(), user->mFinishedGuideGroupList.end(), 15),
            user->mFinishedGuideGroupList.end());
  backend->Step(30);
  Shoot("e2e_guide_bowl_2_round.png");
  for (const auto& e : log.entries()) EXPECT_NE(e.type, engine::LogType::Exception) << e.text;
}

}  // namespace
}  // namespace game::testing
