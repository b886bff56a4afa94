// The screens of the contact sheet, opened as a player meets them: every dialog and scene template
// the reachability check lists, over a mid-game record (mantises, heroes, props and an event), each
// with the parameters its real opener passes. A test derives from ScreenHarness and hands a visit
// (a screenshot, a check) to the Visit* walks; each calls it once per screen while that screen shows.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/battlefield/PkManager.hpp"
#include "game/breeding/BreedDialogs.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/heroes/ArenaDialog.hpp"
#include "game/heroes/DrawCardDialog.hpp"
#include "game/mainscreen/MainDialog.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/BattleData.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/modes/DuelScene.hpp"
#include "game/modes/PkScene.hpp"
#include "game/staticdata/StaticMantisType.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticSupportLevel.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "tests/e2e/GameE2EFixture.hpp"
#include "tests/e2e/ScreenOpeners.hpp"

namespace game::testing {

// The list, the record and the openers are shared with the memory benchmark.
namespace screen_harness {
using testing::FirstStatuePiece;
using testing::FirstSupportSkill;
using testing::kNotDialogs;
using testing::ListedScreens;
using testing::Params;
}  // namespace screen_harness

class ScreenHarness : public GameE2ETest {
 protected:
  using Params = screen_harness::Params;
  // Called with the screen's name (a template path, or a name of the shown moment) while it shows.
  using Visit = std::function<void(const std::string& screen)>;

  void SetUp() override {
    GameE2ETest::SetUp();
    engine::UseRealGlyphWidths();
  }
 protected:
  void FillRecord() { FillMidGameRecord(); }
  void ReachFilledMainScene() {
    ReachMainScene();
    FillRecord();
    ReloadMainScene();
  }
  // Taps the HUD object at path (under the main screen's HUD); returns what the tap met, topmost first.
  std::string TapHud(const std::string& path) {
    engine::GameObject* hud = engine::GameObject::Find("MainCanvas/MainDialog");
    engine::Transform* t = hud ? hud->transform()->Find(path) : nullptr;
    auto* rt = t ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
    if (!rt) {
      ADD_FAILURE() << "no HUD object " << path;
      return {};
    }
    auto k = rt->GetWorldCorners();
    const engine::Vec2 at{(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
    std::string hits;
    for (const auto& hit : engine::EventSystem::current().RaycastAll(at))
      if (engine::GameObject* go = hit.gameObject.get()) hits += go->name + " ";
    backend->Tap(at);
    return hits;
  }
  // Closes every dialog, also one that was still loading when the close came and opens a few
  // frames later: left open, it would take the next tap meant for the screen under it.
  void CloseEvery(int settleFrames) {
    EXPECT_TRUE(StepUntil([] {
      DialogManager::DestroyAllDialog();
      return !DialogManager::IsDialogExist();
    })) << "a dialog kept opening";
    backend->Step(settleFrames);
  }
  void CloseAll() { CloseEvery(30); }

  // Opens the dialog with its parameters, shows it to visit once its opening has played, closes it.
  // False when it did not open.
  bool ShowDialog(const std::string& screen, Params params, const Visit& visit, const std::string& as = {}) {
    if (!OpenDialog(screen, std::move(params))) return false;
    // The promotion result reveals its rewards one after another for about a second more.
    if (screen == "Dialog/PopulationDialog/PopulationUpDialog") backend->Step(60);
    visit(as.empty() ? screen : as);
    CloseDialogs();
    return true;
  }
  // Opens the dialog with its parameters and plays its opening; false when it did not open.
  bool OpenDialog(const std::string& screen, Params params) {
    FrameTheGroundFor(screen);
    const std::string path = screen + std::string(Constant::TemplateExtension);
    DialogManager::CreateDialog(path, std::move(params), nullptr);
    if (!StepUntil([&] { return DialogManager::Instance->FindDialog(path) != nullptr; })) return false;
    backend->Step(OpeningFrames(screen));
    return true;
  }
  // The hero draw and its rules are met at the tree hole, the camera framing the divine cocoon, as
  // the cocoon's tap leaves it; every other screen over the ground, as the draw's close and the hero
  // bar's return leave it.
  void FrameTheGroundFor(const std::string& screen) {
    BreedScene* scene = BreedManager::Instance()->mScene.get();
    if (!scene) return;
    const bool cocoon = screen.rfind("Dialog/DrawCardDialog/", 0) == 0;
    if (cocoon == atCocoon_) return;
    atCocoon_ = cocoon;
    BreedSceneCamera& camera = scene->mCamera;
    if (cocoon) {
      camera.ChangeCameraToHole();
      camera.ChangeCameraToChrysalisAni();
    } else {
      camera.ChangeCameraToDefault();
      camera.ChangeCameraToTree();
      camera.ChangeCameraScaleSizeWithoutAnim(camera.mDefaultCameraOrthographicSize);
      MessageManager::Instance().EmitMessage(Constant::MSG_NOTIGY_IN_BREEDHOLE);
    }
  }
  bool atCocoon_ = false;

  // The parameters its real opener passes (none for most dialogs).
  Params ParamsOf(const std::string& screen) {
    auto openers = Openers();
    auto it = openers.find(screen);
    return it != openers.end() ? it->second() : std::make_shared<ParamMap>();
  }
  void CloseDialogs() { CloseEvery(5); }
  // The listed dialogs the main scene opens as dialogs (the game's own layer and the scenes' parts left out).
  static std::vector<std::string> MainSceneDialogs(const std::vector<std::string>& screens) {
    std::vector<std::string> out;
    for (const std::string& screen : screens)
      if (screen.rfind("Dialog/", 0) == 0 && !screen_harness::kNotDialogs.count(screen) &&
          screen.rfind("Dialog/GMTool/", 0) != 0)
        out.push_back(screen);
    return out;
  }

  std::map<std::string, std::function<Params()>> Openers() { return ScreenOpeners(); }

  // Every listed dialog over the filled main scene, the game's own layer, the tutorial's hero draw,
  // the idle reward and the hero area.
  void VisitMainSceneDialogs(const Visit& visit) {
    const std::vector<std::string> screens = screen_harness::ListedScreens();
    ASSERT_GT(screens.size(), 50u) << "the reachability check's list";
    ReachFilledMainScene();
    visit("Scene/MainScene/BreedScene");

    auto openers = Openers();
    std::vector<std::string> failed;
    for (const std::string& screen : MainSceneDialogs(screens)) {
      auto it = openers.find(screen);
      Params params = it != openers.end() ? it->second() : std::make_shared<ParamMap>();
      if (!ShowDialog(screen, params, visit)) failed.push_back(screen);
    }
    EXPECT_TRUE(failed.empty()) << "not opened: " << ::testing::PrintToString(failed);

    // The game's own layer: the confirm popup (the cocoon's throw-away question, a text the table
    // carries), a rising tip, the loading circle, the frame-rate overlay.
    DialogManager::AddPopDialog("是否遗弃虫卵", [] {}, [] {});
    backend->Step(30);
    visit("Dialog/Common/PopComponent");
    DialogManager::DestroyAllDialog();
    if (auto* pop = PopComponent::GetInstance()) pop->ButtonEvent("cancel");
    backend->Step(10);
    DialogManager::AddTipDialog("稻草人1級解鎖");
    backend->Step(10);
    visit("Dialog/Common/TipComponent");
    backend->Step(200);
    DialogManager::AddLoadingCricle(0);
    backend->Step(30);
    visit("Dialog/Common/LoadingCricleComponent");
    DialogManager::RemoveLoadingCricle();
    GameSettings::Instance()->SetFPSEnable(true);
    backend->Step(40);
    visit("Dialog/Common/DebugInfo");
    GameSettings::Instance()->SetFPSEnable(false);

    // A hero not owned yet, as the gallery shows it.
    ASSERT_TRUE(ShowDialog("Dialog/Common/MantisHeroMsgDialog", std::make_shared<ParamMap>(ParamMap{
        {"heroMantisBaseInfo", GameFunction::CreateHeroMantaisBaseInfo("H202")}}), visit,
                           "Dialog/Common/MantisHeroMsgDialog_not_owned"));
    ASSERT_TRUE(ShowDialog("Dialog/Common/MantisHeroMsgDialog",
                           std::make_shared<ParamMap>(ParamMap{{"heroMantisBaseInfo", FirstHero()}}), visit));

    // The tutorial's hero draw, opened over the chapter map.
    DialogManager::CreateDialog(std::string(Constant::ChapterMapDialog), nullptr, nullptr);
    ASSERT_TRUE(StepUntil([] { return DialogManager::Instance->FindDialog(std::string(Constant::ChapterMapDialog)); }));
    backend->Step(20);
    BreedManager::Instance()->mScene->EndGuideEvent("ClickShenPin");
    ASSERT_TRUE(StepUntil([] { return DialogManager::Instance->FindDialog(std::string(Constant::DrawCardDialog)); }));
    backend->Step(240);
    visit("Tutorial_ClickShenPin_hero_draw_over_the_map");
    // Closed by its close button, as a player leaves it: the camera glides back from the cocoon.
    auto* draw = dynamic_cast<DrawCardDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::DrawCardDialog)));
    ASSERT_NE(draw, nullptr);
    draw->ButtonClick("Close");
    backend->Step(60);
    visit("Tutorial_ClickShenPin_after_the_draw");
    CloseAll();
    // With the camera still on the cocoon, the bottom bar's chapter button opens the map.
    {
      const std::string hits = TapHud("DownBar/Nav_Chapter");
      EXPECT_TRUE(StepUntil([] { return DialogManager::IsDialogExist(std::string(Constant::ChapterMapDialog)); }))
          << "under the tap: " << hits;
      EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::MantisHandbookDialog))) << "under the tap: " << hits;
      backend->Step(60);
      visit("Tutorial_ClickShenPin_then_the_chapter_button");
      CloseAll();
    }

    // The idle reward opened by its HUD button, after two hours away.
    UserModel::Instance()->mOnHookCumulativeTime = 2 * 3600;
    TapHud("NormalMantisScene/OnHook");
    ASSERT_TRUE(StepUntil([] { return DialogManager::IsDialogExist(std::string(Constant::HangUpDialog)); }));
    backend->Step(40);
    visit("Tapped_OnHook_idle_reward");
    CloseAll();
    backend->Step(170);

    // The hero area, the scene bar's other half of the ground.
    TapHud("DownBar/Nav_MantisHero");
    backend->Step(90);
    visit("Scene/MainScene/HeroMantisSceneUI");
  }

  // The login and the loading screen, from a fresh start.
  void VisitStartScene(const Visit& visit) {
    ASSERT_TRUE(StepUntil([] {
      Acknowledge();
      LoginDialog* d = engine::Engine::Current().FindObjectOfType<LoginDialog>();
      return d && d->mLoginRoot && d->mLoginRoot->activeInHierarchy();
    }));
    backend->Step(30);
    visit("Dialog/Login/LoginDialog");
    engine::Engine::Current().FindObjectOfType<LoginDialog>()->ButtonClick("Guest");
    ASSERT_TRUE(StepUntil([] {
      auto* l = LoadingComponent::Instance;
      return l && l->mEntryButton && l->mEntryButton->gameObject()->activeInHierarchy();
    }));
    backend->Step(30);
    visit("Dialog/Common/LoadingComponent");
  }

  // A chapter fight before and after its start.
  void VisitChapterBattle(const Visit& visit) {
    ReachMainScene();
    FillRecord();
    UserModel::Instance()->mFinishedGuideGroupList.push_back(13);
    ApiHelper::StartBattle(UserModel::Instance()->mChapterID, [](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
      if (code == 0) BattleManager::OpenBattleScene(data);
    });
    ASSERT_TRUE(StepUntil([] { return InScene(Constant::BattleScene) && BattleScene::Instance; }));
    ASSERT_TRUE(StepUntil([] { return BattleScene::Instance->mIsInitFinish; }));
    backend->Step(60);
    visit("Scene/BattleScene/BattleScene");
    BattleScene::Instance->OnClick("Fight");
    backend->Step(240);
    visit("Scene/BattleScene/BattleHud");
  }

  // The one-by-one arena's talent pick and duel, and a pk fight.
  void VisitDuelAndPk(const Visit& visit) {
    DeulManager::ResetInstance();
    PkManager::ResetInstance();
    ReachMainScene();
    UserModel* user = UserModel::Instance();
    user->mChapterID = 21;
    user->mOneByOneOnWarMantisUID = user->mMyMantisInfos.begin()->first;
    DialogManager::CreateDialog(std::string(Constant::OneByOneDialog), std::make_shared<ParamMap>(), nullptr);
    ASSERT_TRUE(StepUntil([] { return DialogManager::Instance->FindDialog(std::string(Constant::OneByOneDialog)); }));
    backend->Step(10);
    if (auto* d = dynamic_cast<OneByOneDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::OneByOneDialog))))
      d->ButtonClick("start");
    ASSERT_TRUE(StepUntil([] { return InScene(Constant::DeulScene) && DeulScene::Instance; }));
    ASSERT_TRUE(StepUntil([] {
      return DialogManager::Instance->FindDialog(std::string(Constant::ChapterRandomTalentDialog)) != nullptr;
    }));
    backend->Step(60);
    visit("Dialog/ChapterChooseTalent/ChapterRandomTalentDialog");
    DialogManager::DestroyAllDialog();
    backend->Step(60);
    visit("Scene/DeulScene/DeulScene");

    auto setup = GameFunction::GenerateBattleData(20001, user->mMyMantisInfos.begin()->first, -1);
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(PkManager::Instance()->OpenPkScene(setup));
    ASSERT_TRUE(StepUntil([] { return InScene(Constant::PkScene) && PkScene::Instance && PkScene::Instance->mPlayerData; }));
    backend->Step(150);
    visit("Scene/PkScene/PkScene");
  }

  // The catch scene.
  void VisitCatchScene(const Visit& visit) {
    ReachMainScene();  // with room on the ground for the catch
    ApiHelper::EntryCatchScene(false, [](int32_t code) {
      if (code == 0) SceneHelper::LoadSceneAsync(std::string(Constant::CatchScene), nullptr, true);
    });
    ASSERT_TRUE(StepUntil([] { return InScene(Constant::CatchScene); }));
    backend->Step(150);
    visit("Scene/CatchScene/CatchScene");
  }
};

}  // namespace game::testing
