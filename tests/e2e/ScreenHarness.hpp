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
#include "game/core/SceneHelper.hpp"
#include "game/heroes/ArenaDialog.hpp"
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

namespace game::testing {

namespace screen_harness {

namespace fs = std::filesystem;

// Every template the reachability check lists with its way in, the dormant ones left out.
inline std::vector<std::string> ListedScreens() {
  const fs::path root = fs::path(MANTIS_ASSET_ROOT).parent_path();
  const std::string cmd = "python3 " + (root / "tools" / "check_reachability.py").string() + " --list " + root.string();
  std::vector<std::string> out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char line[2048];
  while (fgets(line, sizeof line, p)) {
    std::string s(line);
    const auto colon = s.find(": ");
    if (colon == std::string::npos) continue;
    if (s.compare(colon + 2, 8, "dormant:") == 0) continue;
    out.push_back(s.substr(0, colon));
  }
  pclose(p);
  return out;
}

using Params = std::shared_ptr<ParamMap>;

inline std::string FirstSupportSkill() {
  const auto ids = StaticDataInterface::SupportLevel.GetTalentUnLockSkillIDs(10);
  return ids.empty() ? std::string() : ids.front();
}
inline std::string FirstStatuePiece() {
  const auto rows = StaticDataInterface::Props.GetAllDatasByType(300);
  return rows.empty() ? std::string() : std::string(rows.front()->Id);
}

// The parts of the game's own layer and of the scenes, shown by the walks below rather than opened
// as dialogs.
const std::set<std::string> kNotDialogs = {
    "Dialog/Common/DebugInfo",          "Dialog/Common/DialogManager",        "Dialog/Common/LoadingComponent",
    "Dialog/Common/LoadingCricleComponent", "Dialog/Common/PopComponent",     "Dialog/Common/ShowFinishedEffectComponent",
    "Dialog/Common/ShowRewardComponent", "Dialog/Common/TipComponent",        "Dialog/Common/TransitionScene",
    "Dialog/MainQuest/MainQuest",        "Dialog/EventDialog/MainEvent",      "Dialog/Login/LoginDialog",
};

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
  // A record a player in the middle of the game has: chapter 3, a full breeding ground, three
  // heroes, currencies and a training event.
  void FillRecord() {
    UserModel* user = UserModel::Instance();
    user->mChapterID = 35;
    for (const char* type : {"MT10501", "MT10402", "MT10301", "MT10203", "MT10101", "MT10003"})
      ApiHelper::AddMyMantisByReward(type, MantisPlace::Breed, 0);
    for (const char* hero : {"H101", "H102", "H201"}) user->AddHeroMantis(hero);
    for (std::string_view prop : {Constant::Gold_ID, Constant::Diamond_ID, Constant::Exp_ID, Constant::GodExp_ID,
                                  Constant::Leaf_ID})
      ApiHelper::UpdateProps(std::string(prop), 50000);
    user->AddTrainEvent();
  }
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
  void CloseAll() {
    DialogManager::DestroyAllDialog();
    StepUntil([] { return !DialogManager::IsDialogExist(); });
    backend->Step(30);
  }
  int64_t FirstMantis() const { return UserModel::Instance()->mMyMantisInfos.begin()->first; }
  std::shared_ptr<MyHeroMantisInfo> FirstHero() const {
    return UserModel::Instance()->mMyHeroMantisInfos.begin()->second;
  }

  // Opens the dialog with its parameters, shows it to visit once its opening has played, closes it.
  // False when it did not open.
  bool ShowDialog(const std::string& screen, Params params, const Visit& visit, const std::string& as = {}) {
    if (!OpenDialog(screen, std::move(params))) return false;
    visit(as.empty() ? screen : as);
    CloseDialogs();
    return true;
  }
  // Opens the dialog with its parameters and plays its opening; false when it did not open.
  bool OpenDialog(const std::string& screen, Params params) {
    const std::string path = screen + std::string(Constant::TemplateExtension);
    DialogManager::CreateDialog(path, std::move(params), nullptr);
    if (!StepUntil([&] { return DialogManager::Instance->FindDialog(path) != nullptr; })) return false;
    backend->Step(60);
    return true;
  }
  // The parameters its real opener passes (none for most dialogs).
  Params ParamsOf(const std::string& screen) {
    auto openers = Openers();
    auto it = openers.find(screen);
    return it != openers.end() ? it->second() : std::make_shared<ParamMap>();
  }
  void CloseDialogs() {
    DialogManager::DestroyAllDialog();
    StepUntil([] { return !DialogManager::IsDialogExist(); });
    backend->Step(5);
  }
  // The listed dialogs the main scene opens as dialogs (the game's own layer and the scenes' parts left out).
  static std::vector<std::string> MainSceneDialogs(const std::vector<std::string>& screens) {
    std::vector<std::string> out;
    for (const std::string& screen : screens)
      if (screen.rfind("Dialog/", 0) == 0 && !screen_harness::kNotDialogs.count(screen) &&
          screen.rfind("Dialog/GMTool/", 0) != 0)
        out.push_back(screen);
    return out;
  }

  // The parameters each dialog's opener passes, for the dialogs that need some.
  std::map<std::string, std::function<Params()>> Openers() {
    auto none = [] { return std::function<void()>([] {}); };
    auto mantis = [this] { return UserModel::Instance()->mMyMantisInfos.begin()->second; };
    std::map<std::string, std::function<Params()>> o;
    o["Dialog/BattleMantisMsgDialog/BattleMantisMsgDialog"] = [this] {
      auto info = std::make_shared<BattleMantisInfo>();
      const auto& m = UserModel::Instance()->mMyMantisInfos.begin()->second;
      info->uid = m->uid;
      info->ID = m->ID;
      info->attributes = std::make_shared<const BattleAttributes>(m->GetRealData()->attributes);
      return std::make_shared<ParamMap>(ParamMap{{"BattleMantisInfo", info}});
    };
    o["Dialog/BossDungeonDialog/DungeonsOverDialog"] = [] {
      return std::make_shared<ParamMap>(ParamMap{{"dungonsID", int32_t{1}}, {"rewardStage", int32_t{2}}, {"isWin", true}});
    };
    o["Dialog/Catch/CatchMantisInfosDialog"] = [none] {
      std::vector<std::shared_ptr<MantisBaseInfo>> caught;
      for (const char* t : {"MT10402", "MT10203"}) caught.push_back(GameFunction::GetRewardMantisInfo(t, 3));
      return std::make_shared<ParamMap>(ParamMap{{"catchMantisList", caught}, {"callBack", none()}});
    };
    o["Dialog/ChapterEndDialog/ChapterEndDialog"] = [] {
      return BattleManagerBase::ChapterEndParameters(true, nullptr, UserModel::Instance()->mChapterID);
    };
    // The tower's daily reward list, as the tower's receive button opens it.
    o["Dialog/ClimbingTowerDialog/ClimbTowerIllustrateDialog"] = [none] {
      return std::make_shared<ParamMap>(ParamMap{{"Type", int32_t{100}}, {"CallBack", none()}});
    };
    o["Dialog/DayDungeonDialog/DayDungeonLevelDialog"] = [none] {
      // The gold kind of the daily dungeon (type 1 is the tower, which these dialogs do not serve).
      return std::make_shared<ParamMap>(ParamMap{{"DungeonType", int32_t{201}}, {"CallBack", none()}});
    };
    o["Dialog/DayDungeonDialog/DungeonPayDialog"] = o["Dialog/DayDungeonDialog/DayDungeonLevelDialog"];
    // The twin-cocoon offer, as a breeding with that chance opens it.
    o["Dialog/Common/AdTipOpenDialog"] = [none] {
      return std::make_shared<ParamMap>(ParamMap{{"adTipType", AdTipType::Twin}, {"callBack", none()}});
    };
    o["Dialog/Common/CommonAdPopDialog"] = [] { return std::make_shared<ParamMap>(ParamMap{{"slotIndex", int32_t{0}}}); };
    o["Dialog/Common/HeroMantisUpStarDialog"] = [this] {
      auto hero = FirstHero();
      return std::make_shared<ParamMap>(ParamMap{{"oldPower", hero->GetRealData()->fightPower * 0.8f},
                                                 {"oldAttr", hero->GetRealData()->attributes},
                                                 {"mantisBaseInfo", hero}});
    };
    o["Dialog/Common/MantisHeroMsgDialog"] = [this] {
      return std::make_shared<ParamMap>(ParamMap{{"heroMantisBaseInfo", FirstHero()}});
    };
    o["Dialog/Common/MantisMsgDialog"] = [mantis] {
      return std::make_shared<ParamMap>(ParamMap{{"MantisBaseInfo", std::static_pointer_cast<MantisBaseInfo>(mantis())}});
    };
    o["Dialog/Common/PropMsgDialog"] = [] {
      return std::make_shared<ParamMap>(
          ParamMap{{"propID", std::string(Constant::Diamond_ID)}, {"goodType", GoodsType::Props}});
    };
    // Gold, the shortage a player meets first; the diamond kinds offer no parcel and no picture.
    o["Dialog/Common/PropNoEnoughDialog"] = [none] {
      return std::make_shared<ParamMap>(ParamMap{{"propID", std::string(Constant::Gold_ID)}, {"callBack", none()}});
    };
    o["Dialog/Common/ShowRewardPropsDialog"] = [] {
      auto gold = std::make_shared<GoodsInfo>();
      gold->type = GoodsType::Props;
      gold->ID = std::string(Constant::Gold_ID);
      gold->count = 1200;
      auto gem = std::make_shared<GoodsInfo>(*gold);
      gem->ID = std::string(Constant::Diamond_ID);
      gem->count = 30;
      return std::make_shared<ParamMap>(ParamMap{{"goodlist", GameFunction::GoodsList{gold, gem}}});
    };
    o["Dialog/Common/ShowRewardMantisDialog"] = [mantis, none] {
      auto goods = std::make_shared<GoodsInfo>();
      goods->type = GoodsType::Mantis;
      goods->ID = mantis()->ID;
      goods->count = 1;
      goods->mantisInfo = mantis();
      return std::make_shared<ParamMap>(ParamMap{{"mantisInfo", goods}, {"isBreed", false}, {"callBack", none()}});
    };
    o["Dialog/CocoonBreakDialog/CocoonBreakDialog"] = [] {
      // An egg of the two first mantises, as the warehouse holds it.
      auto& owned = UserModel::Instance()->mMyMantisInfos;
      auto it = owned.begin();
      const int64_t a = it->first;
      const int64_t b = (++it)->first;
      std::shared_ptr<MantisEggInfo> egg;
      ApiHelper::GenerateEgg(a, b, 0, [&egg](int32_t code, const std::shared_ptr<MantisEggInfo>& e) {
        if (code == 0) egg = e;
      });
      return std::make_shared<ParamMap>(ParamMap{{"eggSourceType", EggSourceType::Warehouse}, {"slotIndex", int32_t{0}},
                                                 {"eggInfo", egg},
                                                 {"callBack", std::function<void(int32_t)>([](int32_t) {})}});
    };
    o["Dialog/NewGetMantisDialog/NewGetMantisDialog"] = [this, none] {
      return std::make_shared<ParamMap>(ParamMap{{"mantisUid", FirstMantis()}, {"callBack", none()}});
    };
    o["Dialog/MantisHandbook/MantisHandbookInfoDialog"] = [] {
      return std::make_shared<ParamMap>(ParamMap{{"MantisHandbookInfo", std::string("MT10501")}});
    };
    o["Dialog/MantisHandbook/MantisHandbookPartDialog"] = [] {
      const auto* t = StaticDataInterface::MantisType.GetMantisType("MT10501");
      return std::make_shared<ParamMap>(ParamMap{{"MantisPartID", t ? t->AccessoryHead : std::string()}});
    };
    o["Dialog/MantisSpecimenDialog/MantisSpecimenDoingDialog"] = [none] {
      return std::make_shared<ParamMap>(
          ParamMap{{"mantisID", std::string("MT10501")}, {"haveGetAll", false}, {"callBack", none()}});
    };
    o["Dialog/MantisSpecimenDialog/MantisSpecimentSuccessDialog"] = [none] {
      return std::make_shared<ParamMap>(ParamMap{{"slotIndex", int32_t{0}}, {"mantisId", std::string("MT10501")},
                                                 {"mantisPartType", MantisPartType::Head}, {"isGet", false},
                                                 {"callBack", none()}});
    };
    o["Dialog/MantisSpecimenDialog/MantisSepcimentMakeFinishedDialog"] =
        o["Dialog/MantisSpecimenDialog/MantisSpecimentSuccessDialog"];
    o["Dialog/MainSkillMsgDialog/MainSkillMsgDialog"] = [] {
      return std::make_shared<ParamMap>(ParamMap{{"skillID", screen_harness::FirstSupportSkill()}});
    };
    o["Dialog/SupportiveSkillDialog/NewGetSupportSkillDialog"] = o["Dialog/MainSkillMsgDialog/MainSkillMsgDialog"];
    o["Dialog/SkillMsgDialog/SkillMsgDialog"] = [mantis] {
      const auto& talents = mantis()->talentInfos;
      const std::string id = talents.empty() ? std::string() : talents.begin()->second->Id;
      return std::make_shared<ParamMap>(ParamMap{{"skillID", id}, {"lv", 1}});
    };
    o["Dialog/ObtainStatueDialog/ObtainStatueDialog"] = [] {
      return std::make_shared<ParamMap>(ParamMap{{"propID", screen_harness::FirstStatuePiece()}});
    };
    o["Dialog/PrivilegeDialog/NewVipPushDialog"] = [] {
      return std::make_shared<ParamMap>(ParamMap{{"VIPType", VipType::Breed}});
    };
    // The offers open as pushed offers do, with their time running (an offer not pushed closes).
    o["Dialog/DivineGiftPackDialog/DivineGiftPackDialog"] = [] {
      ApiHelper::AddGiftPushInfo("DivineGiftPack1");
      return std::make_shared<ParamMap>(ParamMap{{"PayShopID", std::string("DivineGiftPack1")}});
    };
    o["Dialog/DivineGiftPackDialog/HeroUpStarGiftPackDialog"] = [] {
      ApiHelper::AddGiftPushInfo("HeroUpStarPack1");
      return std::make_shared<ParamMap>(ParamMap{{"PayShopID", std::string("HeroUpStarPack1")}});
    };
    o["Dialog/TalentCanteenDialog/TalentDevouringDialog"] = [mantis, none] {
      auto m = mantis();
      return std::make_shared<ParamMap>(ParamMap{{"IsYu", true},
                                                 {"mantisBaseInfo", std::static_pointer_cast<MantisBaseInfo>(m)},
                                                 {"olderPower", m->GetRealData()->fightPower * 0.8f},
                                                 {"callBack", none()}});
    };
    o["Dialog/TalentEnhancementDialog/TalentRefreshDialog"] = [this, none] {
      return std::make_shared<ParamMap>(ParamMap{{"mantisUid", FirstHero()->uid}, {"callBack", none()}});
    };
    o["Dialog/EventDialog/EventDialog"] = [] {
      const auto& events = UserModel::Instance()->mTrainEventInfos;
      return std::make_shared<ParamMap>(ParamMap{{"eventUid", events.empty() ? int64_t{0} : events.begin()->first}});
    };
    o["Dialog/EventDialog/UpMantisQualificationDialog"] = [this, none] {
      return std::make_shared<ParamMap>(ParamMap{{"mantisUid", FirstMantis()}, {"zizhi", 12.f}, {"callBack", none()}});
    };
    o["Dialog/EventDialog/UpMantisTalentDialog"] = [this, mantis, none] {
      const auto& talents = mantis()->talentInfos;
      TalentInfo talent = talents.empty() ? TalentInfo{} : *talents.begin()->second;
      return std::make_shared<ParamMap>(
          ParamMap{{"mantisUid", FirstMantis()}, {"talentInfo", talent}, {"isGet", true}, {"callBack", none()}});
    };
    o["Dialog/EventDialog/ThrowMantisTalentDialog"] = o["Dialog/EventDialog/UpMantisTalentDialog"];
    o["Dialog/NewListDialog/NewListDialog"] = [] { return std::make_shared<ParamMap>(ParamMap{{"IsDps", true}}); };
    return o;
  }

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

    // The game's own layer: the confirm popup, a rising tip, the loading circle, the frame-rate overlay.
    DialogManager::AddPopDialog(TranslateText("确定要出售吗？"), [] {}, [] {});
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
    DialogManager::DestroyDialog(std::string(Constant::DrawCardDialog));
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

    // The idle reward opened by its HUD button.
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
