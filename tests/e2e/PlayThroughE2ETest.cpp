// A new player's road played through the screens, headless on the shipped data: the first start
// with the tutorial on, the guest login, the breeding ground's and the first fight's tutorial
// groups, chapter levels won from the chapter map into chapter 3, and each mode as a level opens
// it, its first round the tutorial's: the three-bowl game, the duel and the catch mini-game. A
// full ground's tip leads to the sell guide and the quick sell. Then each main-screen feature and
// the hero area's screens opened once, and a quit and a relaunch after eight hours away with the
// idle reward collected. Between lost fights the player strengthens from the loss screen (looking
// at each page it has opened) and breeds on the ground. Every step is a tap or a drag on what a
// player sees, found by its template name; no error and no missing translation is logged.
//
// The road is written to a transcript: the same seed plays the same transcript, so the test plays
// it twice and compares. MANTIS_PLAYTHROUGH_SEED picks the seed, MANTIS_PLAYTHROUGH_REPORT names a
// file for the per-level lines the balance report reads, MANTIS_PLAYTHROUGH_ONCE=1 plays once and
// MANTIS_PLAYTHROUGH_SHOTS=0 leaves the screenshots out (tools/balance_report.py sets all four).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include "engine/backend/sdl/SdlBackend.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Physics.hpp"
#include "tests/engine/sdl/XvfbServer.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/battle/ChapterEndDialog.hpp"
#include "game/battle/ChapterMantisDialog.hpp"
#include "game/battle/ChapterMapDialog.hpp"
#include "game/battlefield/BattlePosition.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedCreatures.hpp"
#include "game/breeding/BreedDialogs.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/collection/NewGetMantisDialog.hpp"
#include "game/battle/ChapterRandomTalentDialog.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/heroes/ArenaDialog.hpp"
#include "game/mainscreen/MarketDialog.hpp"
#include "game/mainscreen/ThreeBowlDialog.hpp"
#include "game/model/GameFunction.hpp"
#include "game/modes/CatchScene.hpp"
#include "game/modes/DuelScene.hpp"
#include "game/widgets/MantisWidget.hpp"
#include "game/widgets/MyMantisDialog.hpp"
#include "game/heroes/StrengthenDialog.hpp"
#include "game/mainscreen/GuideManager.hpp"
#include "game/mainscreen/GuideViews.hpp"
#include "game/mainscreen/MainDialog.hpp"
#include "game/model/RunningManager.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "tests/e2e/GameE2EFixture.hpp"


namespace game::testing {
namespace {

// The device clock follows the game's frames, so timers and timestamps are the same on every run;
// an absence moves it on.
class FrameClock final : public engine::IClock {
 public:
  int64_t UtcNowTicks() const override {
    return engine::Clock::kUnixEpochTicks + kStartMs * engine::Clock::kTicksPerMs +
           engine::Time::frameCount() * kTicksPerFrame + away_.load();
  }
  void Away(double seconds) { away_ += static_cast<int64_t>(seconds * 1e7); }

 private:
  static constexpr int64_t kStartMs = 1'767'225'600'000LL;  // 2026-01-01 00:00 UTC
  static constexpr int64_t kTicksPerFrame = 10'000'000 / 60;
  std::atomic<int64_t> away_{0};
};

// SDL loads the X libraries itself and unloads them when the video shuts down. Kept loaded,
// the memory they hold at exit is named by its library, so the leak checker's suppressions can
// excuse exactly those.
void KeepLoadedLibraries() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const size_t slash = line.find('/');
    if (slash == std::string::npos || line.find(".so", slash) == std::string::npos) continue;
    dlopen(line.substr(slash).c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

// The fixture points the game at a local server that refuses every connection: the requests'
// failures are logged as errors by design.
bool RefusedServer(const std::string& line) { return line.find("Couldn't connect to server") != std::string::npos; }

uint32_t SeedFromEnv() {
  const char* s = std::getenv("MANTIS_PLAYTHROUGH_SEED");
  return s && *s ? static_cast<uint32_t>(std::strtoul(s, nullptr, 10)) : 1u;
}

class PlayThroughE2ETest : public GameE2ETest {
 protected:
  bool TutorialOn() const override { return true; }
  void SetUp() override {
    engine::Clock::SetSource(clock);
    ASSERT_NO_FATAL_FAILURE(Launch());
  }
  void TearDown() override {
    WriteTranscript();
    Close();
    ResetAfterRun();
    DeulManager::ResetInstance();
    engine::Clock::SetSource(nullptr);
  }
  // A start of the game on this device's data folder, as the shared fixture does it.
  void Launch() {
    ResetBeforeLaunch();
    ASSERT_NO_FATAL_FAILURE(Boot());
    engine::Random::InitState(seed);
  }
  void Close() {
    engine::SaveFile::CloseDefault();
    backend.reset();
    window.reset();
  }

  void WriteTranscript() const {
    std::ofstream out("e2e_play_transcript_" + std::to_string(run) + ".txt");
    for (const auto& l : transcript) out << l << '\n';
  }

  // --- the device: the headless backend, or a real window fed with SDL mouse events -----------
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      if (window) window->Frame(1.f / 60.f);
      else backend->Step();
    }
  }
  bool Frames(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      Step();
      if (pred()) return true;
    }
    return false;
  }
  // Up to 20 s of real time: the server and time answers at the start take real time.
  bool RealUntil(const std::function<bool()>& pred) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      Step();
      if (pred()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  SDL_Point WindowPoint(engine::Vec2 screen) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window->window(), &ww, &wh);
    return {int(screen.x * float(ww) / float(engine::Screen::width())),
            int((float(engine::Screen::height()) - screen.y) * float(wh) / float(engine::Screen::height()))};
  }
  void PushMouse(Uint32 type, SDL_Point p) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(window->window());
      e.motion.state = SDL_BUTTON_LMASK;
      e.motion.x = p.x;
      e.motion.y = p.y;
    } else {
      e.button.windowID = SDL_GetWindowID(window->window());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = p.x;
      e.button.y = p.y;
    }
    SDL_PushEvent(&e);
  }
  void TapAt(engine::Vec2 p, int pointer = engine::Input::kMousePointer) {
    if (!window) return backend->Tap(p, pointer);
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint(p));
    Step();
    PushMouse(SDL_MOUSEBUTTONUP, WindowPoint(p));
    Step();
  }
  void DragAt(engine::Vec2 from, engine::Vec2 to, int steps, int pointer = engine::Input::kMousePointer) {
    if (!window) return backend->Drag(from, to, steps, pointer);
    PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint(from));
    Step();
    for (int i = 1; i <= steps; ++i) {
      const float t = float(i) / float(steps);
      PushMouse(SDL_MOUSEMOTION, WindowPoint({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
      Step();
    }
    PushMouse(SDL_MOUSEBUTTONUP, WindowPoint(to));
    Step();
  }
  // The game booted on a fresh device: headless, or in the window when one is asked for.
  void Boot() {
    if (windowed) {
      window = std::make_unique<engine::SdlBackend>();
      ASSERT_TRUE(window->ok()) << "no window";
    } else {
      backend = std::make_unique<engine::HeadlessBackend>();
    }
    // The device's data folder is set once the engine is up.
    engine::Application::SetPersistentDataPath(data.path().string());
    PlayerPrefsEx::ResetForTests();
    BootGame(window ? window->engine() : backend->engine());
  }

  // --- what the player sees -------------------------------------------------------------------
  static void Collect(engine::GameObject* go, const std::string& path, const std::string& suffix,
                      std::vector<engine::GameObject*>& out) {
    if (!go || !go->activeInHierarchy()) return;
    const std::string here = path.empty() ? go->name : path + "/" + go->name;
    if (here.size() >= suffix.size() && here.compare(here.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        (here.size() == suffix.size() || here[here.size() - suffix.size() - 1] == '/'))
      out.push_back(go);
    for (int i = 0; i < go->transform()->childCount(); ++i)
      Collect(go->transform()->GetChild(i)->gameObject(), here, suffix, out);
  }
  // The last shown object whose path ends with `suffix` ("Down/StartChapter"): the topmost one.
  static std::vector<engine::GameObject*> AllShown(const std::string& suffix) {
    std::vector<engine::GameObject*> found;
    for (engine::Scene* s : {engine::SceneManager::persistentScene(), engine::SceneManager::GetActiveScene()})
      if (s)
        for (engine::GameObject* root : s->GetRootGameObjects()) Collect(root, "", suffix, found);
    return found;
  }
  static engine::GameObject* Shown(const std::string& suffix) {
    const std::vector<engine::GameObject*> found = AllShown(suffix);
    return found.empty() ? nullptr : found.back();
  }
  // The same, among the open dialogs only: "Close" names objects on the ground too.
  static engine::GameObject* DialogShown(const std::string& suffix) {
    std::vector<engine::GameObject*> found;
    if (DialogManager::Instance) Collect(DialogManager::Instance->gameObject(), "", suffix, found);
    return found.empty() ? nullptr : found.back();
  }
  static engine::Vec2 ScreenOf(engine::Vec3 world) {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  static engine::Vec2 ScreenOf(engine::GameObject* go) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform())) {
      auto c = rt->GetWorldCorners();
      return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    if (auto* c = go->GetComponentInChildren<engine::Collider2D>()) {
      const engine::Vec2 at = c->bounds().center();
      return ScreenOf(engine::Vec3{at.x, at.y, 0});
    }
    return ScreenOf(go->transform()->position());
  }
  void Note(const std::string& line) {
    // Before the main scene the record may still be on its way (real time): no state is written.
    UserModel* u = inGame && UserModel::IsCloudRestoreFinished() ? UserModel::Instance() : nullptr;
    std::ostringstream s;
    s << line;
    if (u)
      s << " | level " << u->mChapterID << " mantises " << u->mMyMantisInfos.size() << " lineup "
        << u->mBattleMantisPostions.size();
    transcript.push_back(s.str());
  }
  void Shot(const std::string& name) {
    ++shots;
    Step(2);  // with or without pictures, so the road is the same either way
    if (const char* off = std::getenv("MANTIS_PLAYTHROUGH_SHOTS"); off && std::string(off) == "0") return;
    std::string file = name;
    std::replace(file.begin(), file.end(), ' ', '_');
    Shoot("e2e_play_" + std::to_string(run) + "_" + (shots < 10 ? "0" : "") + std::to_string(shots) + "_" + file + ".png");
  }
  // Waits up to `seconds` of game time for the object, then taps its centre.
  bool TapShown(const std::string& suffix, int seconds = 20) {
    engine::GameObject* go = nullptr;
    Frames([&] { return (go = Shown(suffix)) != nullptr; }, seconds * 60);
    if (!go) {
      ADD_FAILURE() << "nothing shown at " << suffix << " (scene " << SceneName() << ")";
      Shot("missing");
      return false;
    }
    TapAt(ScreenOf(go), engine::Input::kMousePointer);
    Step(3);
    Note("tap " + suffix);
    return true;
  }
  void TapWorld(engine::GameObject* go, const std::string& what) {
    TapAt(ScreenOf(go), engine::Input::kMousePointer);
    Step(3);
    Note("tap " + what);
  }
  static std::string SceneName() {
    auto* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : std::string("none");
  }
  template <class D>
  static D* Dialog(std::string_view path) {
    return DialogManager::Instance ? dynamic_cast<D*>(DialogManager::Instance->FindDialog(std::string(path))) : nullptr;
  }
  bool Until(const std::function<bool()>& pred, int seconds = 60) { return Frames(pred, seconds * 60); }

  // --- the tutorial ---------------------------------------------------------------------------
  void TapDialogue(const std::string& id) {
    ASSERT_TRUE(Until([&] { return Showing(id) && Driver()->mDialogueGuideCtrl->mIsVailed; })) << id << " / " << Current();
    Step(40);
    Shot(id);
    // Low on the screen, clear of the dialogue box.
    TapAt({float(engine::Screen::width()) * 0.5f, float(engine::Screen::height()) * 0.78f});
    ASSERT_TRUE(Until([&] { return Current() != id; })) << id;
    Note("tutorial " + id);
  }
  static bool Finished(int32_t group) {
    const auto& l = UserModel::Instance()->mFinishedGuideGroupList;
    return std::find(l.begin(), l.end(), group) != l.end();
  }
  static engine::GameObject* ViewOf(BattleBaseObjectData* unit) {
    auto view = unit ? unit->BattleBaseObjectUnit() : nullptr;
    return view ? view->GetObj() : nullptr;
  }
  static std::vector<BattleMantisObjectData*> GroundMantises() {
    std::vector<BattleMantisObjectData*> out;
    for (const auto& o : BreedManager::Instance()->mBattleObjectList)
      if (o && o->mBaseType == BattleBaseObjectType::UNIT && o->mCampType == BattleObjectCampType::PLAYER)
        if (auto* m = dynamic_cast<BattleMantisObjectData*>(o.get())) out.push_back(m);
    return out;
  }

  // The hatching dialog's result, and the new-species notice when there is one, tapped away.
  void AcknowledgeHatch() {
    ASSERT_TRUE(Until([] {
      return Dialog<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog) ||
             Dialog<NewGetMantisDialog>(Constant::NewGetMantisDialog);
    }));
    Step(20);
    if (Dialog<NewGetMantisDialog>(Constant::NewGetMantisDialog)) {
      Shot("new_species");
      ASSERT_TRUE(TapShown("NewGetMantisDialog/Panel/Ok"));
      ASSERT_TRUE(Until([] { return Dialog<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog) != nullptr; }));
      Note("new species");
    }
    ASSERT_TRUE(Until([] { return !DialogManager::IsDialogExist(std::string(Constant::CocoonBreakDialog)); }));
    Step(20);
    Shot("hatched");
    ASSERT_TRUE(TapShown("ShowRewardMantisDialog/Panel/Buttons/Ok"));
    Step(20);
  }

  void BreedingGroundTutorial() {
    TapDialogue("BreedGuideStart");
    ASSERT_TRUE(Until([] { return Showing("BreedGuideMoveTogether"); }));
    Step(30);
    Shot("move_together");
    auto two = GroundMantises();
    ASSERT_GE(two.size(), 2u);
    const engine::Vec3 partner = two[1]->Pos();
    DragAt(ScreenOf(ViewOf(two[0])), ScreenOf(engine::Vec3{partner.x - 0.8f, partner.y, partner.z}), 20,
                  engine::Input::kMousePointer);
    Note("drag a mantis to its partner");
    ASSERT_TRUE(Until([] { return Current() != "BreedGuideMoveTogether"; }));
    TapDialogue("FinishMoveTogether");
    ASSERT_TRUE(Until([] { return Current() == "BreedGoldStart" || Finished(1); }, 120));
    Shot("laid");
    TapDialogue("BreedGoldStart");
    ASSERT_TRUE(Until([] { return Showing("BreedPickStart"); }));
    Step(20);
    auto coin = BreedManager::Instance()->GetNearestGold(nullptr);
    ASSERT_NE(coin, nullptr);
    TapWorld(ViewOf(coin.get()), "the coin");
    ASSERT_TRUE(Until([] { return Current() != "BreedPickStart"; }));
    TapDialogue("BreedGoldFinish");
    ASSERT_TRUE(Until([] { return Showing("BreedClickEgg"); }, 300));
    Step(20);
    Shot("egg_ready");
    BreedNestComponent* nest = ReadyNest();
    ASSERT_NE(nest, nullptr);
    TapWorld(nest->gameObject(), "the ready nest");
    ASSERT_TRUE(Until([] { return Showing("OpenEggConfirm"); }));
    Step(40);
    Shot("hatch_button");
    auto* hatch = Dialog<CocoonBreakDialog>(Constant::CocoonBreakDialog);
    ASSERT_NE(hatch, nullptr);
    TapAt(ScreenOf(hatch->mBreedLabelBgImg->gameObject()));
    Note("tap the hatch button");
    AcknowledgeHatch();
    for (int32_t group : {1, 102, 103}) EXPECT_TRUE(Finished(group)) << group;
  }
  static BreedNestComponent* ReadyNest() {
    BreedScene* scene = BreedManager::Instance()->mScene.get();
    if (!scene) return nullptr;
    for (auto& n : scene->mBreedNestComponentList)
      if (n && n->CanOpen()) return n.get();
    return nullptr;
  }

  // --- chapters -------------------------------------------------------------------------------
  struct LevelLine {
    int32_t level = 0;
    bool won = false;
    float power = 0, enemy = 0;
    double seconds = 0;
  };

  bool BackOnMain() {
    return Until([] { return InScene(Constant::MainScene) && MainSceneCurrencyBar::Instance && MainDialog::Instance; }, 60);
  }
  // A ground feature's tutorial group, shown back on the main screen once its level is passed: its
  // dialogue, then the feature's dialog the group's end opens, which the player looks at and closes.
  void FeatureTutorials() {
    for (int i = 0; i < 4; ++i) {
      Step(60);
      const std::string id = Current();
      if (id.empty() || !Showing(id) || !Driver()->mDialogueGuideCtrl->mIsVailed) return;
      ASSERT_NO_FATAL_FAILURE(TapDialogue(id));
      Step(60);
      if (DialogManager::IsDialogExist()) {
        Shot(id + "_opens");
        Dismiss();
        Step(30);
      }
    }
  }
  // The chapter map from the bottom bar, the level's start button, the fight; the result claimed.
  void PlayLevel() {
    UserModel* user = UserModel::Instance();
    const int32_t level = user->mChapterID;
    ASSERT_NO_FATAL_FAILURE(FeatureTutorials());
    // The lead to the first fight frames the chapter button, then the level's start button.
    const bool led = !Finished(104);
    if (led) {
      ASSERT_TRUE(Until([] { return Showing("ClickChapterGuide"); }, 10)) << Current();
      Step(20);
      Shot("ClickChapterGuide");
    }
    if (!Dialog<ChapterMapDialog>(ChapterMapDialog::Path)) {
      ASSERT_TRUE(TapShown("DownBar/Nav_Chapter"));
    }
    if (led) {
      ASSERT_TRUE(Until([] { return Showing("ClickChallengeGuide"); }, 10)) << Current();
      Note("tutorial ClickChapterGuide");
    }
    ASSERT_TRUE(Until([] { return Dialog<ChapterMapDialog>(ChapterMapDialog::Path) != nullptr; }));
    Step(40);
    if (level <= 2 || level % 5 == 0) Shot("map_" + std::to_string(level));
    // After a chapter's last level the map opens on the chapters with the pass banner: the player
    // taps the new chapter's point to see its levels.
    if (!Frames([] { return Shown("Down/StartChapter") != nullptr; }, 5 * 60)) {
      const std::vector<engine::GameObject*> points = AllShown("MapPoint");
      const int32_t chapter = ChapterMapDialog::CurrentChapter();
      auto at = std::find_if(points.begin(), points.end(), [chapter](engine::GameObject* go) {
        const MapItem* item = go->GetComponent<MapItem>();
        return item && item->mChapterParagraphID == chapter;
      });
      ASSERT_NE(at, points.end()) << "no point for chapter " << chapter;
      Note("open chapter " + std::to_string(chapter));
      TapAt(ScreenOf(*at));
      Step(30);
      Shot("chapter_" + std::to_string(chapter));
    }
    ASSERT_TRUE(TapShown("Down/StartChapter"));
    if (led) {
      EXPECT_TRUE(Finished(104));
      Note("tutorial ClickChallengeGuide");
    }
    if (!Until([] { return InScene(Constant::BattleScene) && BattleScene::Instance && BattleScene::Instance->mIsInitFinish; })) {
      Shot("no_fight");
      FAIL() << "level " << level << " did not open its fight";
    }
    Step(60);
    BattleScene* scene = BattleScene::Instance;
    BattleManager* m = BattleManager::Instance();
    // Each fight draws from the run's seed and the attempt, whatever the frames before it.
    engine::Random::InitState(seed * 7919u + static_cast<uint32_t>(++fights));
    if (!Finished(13)) {
      ASSERT_NO_FATAL_FAILURE(FirstFightTutorial(scene));
    } else {
      ASSERT_NO_FATAL_FAILURE(FieldTheStrongest(scene));
      ASSERT_TRUE(TapShown("Prewar/FightButton"));
    }
    Step(5);
    if (m->mBattleState == BattleState::BATTLE_START) {
      ASSERT_TRUE(TapShown("Buttons/OkButton"));  // "still room"
    }
    ASSERT_EQ(m->mBattleState, BattleState::COMMON);
    LevelLine line;
    line.level = level;
    for (const BattleMantisInfo& e : scene->mCurBattleChapterData->myMantisInfos)
      if (e.px != -1 && e.py != -1) line.power += e.fight;
    if (const auto* row = StaticDataInterface::Chapter.GetChapter(level)) line.enemy = static_cast<float>(row->DisplayBattlePower);
    // Faster when the game allows it.
    for (int i = 0; i < 2 && m->mBattleTimeRate < 2; ++i) TapShown("Canvas/SpeedButton");
    Step(60);
    if (level <= 2) Shot("fight_" + std::to_string(level));
    // A fight where the last two units stand idle never ends: after four minutes the player leaves
    // it by the exit button, which counts as a loss.
    if (!Frames([m] { return m->mBattleState == BattleState::BATTLE_OVER; }, 60 * kFightSeconds)) {
      int mine = 0, theirs = 0;
      for (const auto& d : m->mBattleObjectList)
        if (d && d->mBaseType == BattleBaseObjectType::UNIT && d->IsActive())
          ++(d->mCampType == BattleObjectCampType::PLAYER ? mine : theirs);
      Shot("stalled_" + std::to_string(level));
      Note("the fight stalls with " + std::to_string(mine) + " of ours and " + std::to_string(theirs) + " of theirs");
      ASSERT_TRUE(TapShown("Canvas/ExitButton"));
      ASSERT_TRUE(TapShown("Buttons/OkButton"));
      ASSERT_TRUE(BackOnMain());
      line.seconds = static_cast<double>(engine::Time::frameCount() - startFrame) / 60.0;
      levels.push_back(line);
      Step(30);
      return;
    }
    ASSERT_TRUE(Until([] { return Dialog<ChapterEndDialog>(Constant::ChapterEndDialog) != nullptr; }));
    Step(60);
    auto* result = Dialog<ChapterEndDialog>(Constant::ChapterEndDialog);
    line.won = result->mIsWin;
    line.seconds = static_cast<double>(engine::Time::frameCount() - startFrame) / 60.0;
    levels.push_back(line);
    Shot(std::string(line.won ? "won_" : "lost_") + std::to_string(level));
    Note(std::string(line.won ? "won " : "lost ") + std::to_string(level));
    // Once the loss screen offers strengthening, the player takes it.
    if (!line.won && Shown("Lose/EnvironmentalUp")) {
      ASSERT_TRUE(TapShown("Lose/EnvironmentalUp"));
      ASSERT_TRUE(BackOnMain());
      ASSERT_NO_FATAL_FAILURE(Strengthen());
      return;
    }
    ASSERT_TRUE(TapShown(line.won ? "Win/Claim" : "Lose/Claim"));
    ASSERT_TRUE(BackOnMain());
    Step(30);
  }

  // The strengthening dialog the loss screen leads to: on its open page, each level the stock pays
  // for is bought, the fighters' own first (a refused buy shows its tip and ends that entry).
  void Strengthen() {
    // The queued dialogs come out one at a time: what the game shows before it is closed first.
    for (int i = 0; i < 20 && !Dialog<EnvironmentalUPDialog>(EnvironmentalUPDialog::Path); ++i) {
      Step(30);
      if (DialogManager::IsDialogExist() && !Dialog<EnvironmentalUPDialog>(EnvironmentalUPDialog::Path)) Dismiss();
    }
    ASSERT_NE(Dialog<EnvironmentalUPDialog>(EnvironmentalUPDialog::Path), nullptr)
        << "tutorial step " << Current() << ", queued dialogs "
        << (RunningManager::Instance ? RunningManager::Instance->mDelayDialog.size() : 0);
    Step(40);
    auto* dialog = Dialog<EnvironmentalUPDialog>(EnvironmentalUPDialog::Path);
    UserModel* user = UserModel::Instance();
    const auto levelOf = [user](StrengthType kind) {
      const int32_t* l = user->mStrengthInfos.Find(kind);
      return l ? *l : 0;
    };
    // The order a player would go by: power first, then what feeds the breeding.
    const StrengthType wanted[] = {StrengthType::Attack,    StrengthType::Hp,         StrengthType::GoldDrops,
                                   StrengthType::BreedSlot, StrengthType::MoltCount, StrengthType::TreeHoleSlot};
    int bought = 0;
    for (StrengthType kind : wanted) {
      for (int tries = 0; tries < 5; ++tries) {
        EnvironmentalUPItem* item = nullptr;
        dialog = Dialog<EnvironmentalUPDialog>(EnvironmentalUPDialog::Path);
        ASSERT_NE(dialog, nullptr) << "the strengthening stays open";
        for (const auto& ref : dialog->mEnvironmentalUpItems)
          if (EnvironmentalUPItem* i = ref.get(); i && i->Type == kind && i->gameObject()->activeInHierarchy()) item = i;
        engine::GameObject* up = item ? item->UPButtonObj.get() : nullptr;
        if (!up || !up->activeInHierarchy()) break;
        const engine::Vec2 at = ScreenOf(up);
        if (at.y < 0 || at.y > float(engine::Screen::height())) break;  // below the list's fold
        const int32_t before = levelOf(kind);
        TapAt(at);
        Step(20);
        if (levelOf(kind) == before) {
          // A refusal: a tip, or an offer for the missing stock, which the player declines.
          for (int i = 0; i < 3 && DismissOther("EnvironmentalUPDialog"); ++i) Step(20);
          break;
        }
        ++bought;
        if (shots < 60 && bought == 1) Shot("strengthen");
      }
    }
    Note("strengthen: " + std::to_string(bought) + " levels bought, gold " + std::to_string(user->GetPropCount("Gold")) +
         " exp " + std::to_string(user->GetPropCount("Exp")));
    // Each page once its level opens it, looked at; then back to the page the dialog opened on.
    dialog = Dialog<EnvironmentalUPDialog>(EnvironmentalUPDialog::Path);
    const int opened = dialog->mChoosePage;
    bool turned = false;
    for (int page = 1; page <= 4; ++page) {
      if (pagesSeen.count(page) || !GameFunction::IsUnlockFunction("StrengthenLevelTab_" + std::to_string(page), false))
        continue;
      pagesSeen.insert(page);
      ASSERT_TRUE(TapShown("Tabs/Tab" + std::to_string(page - 1)));
      Step(20);
      EXPECT_EQ(Dialog<EnvironmentalUPDialog>(EnvironmentalUPDialog::Path)->mChoosePage, page);
      Shot("strengthen_page_" + std::to_string(page));
      turned = true;
    }
    if (turned) {
      ASSERT_TRUE(TapShown("Tabs/Tab" + std::to_string(opened - 1)));
    }
    ASSERT_TRUE(TapShown("EnvironmentalUPDialog/Panel/Close"));
    ASSERT_TRUE(Until([] { return !Dialog<EnvironmentalUPDialog>(EnvironmentalUPDialog::Path); }, 10));
    Step(30);
  }
  // With more mantises owned than fielded, the lineup dialog's one-tap button fields the
  // strongest the level allows.
  void FieldTheStrongest(BattleScene* scene) {
    UserModel* user = UserModel::Instance();
    const size_t fielded = user->mBattleMantisPostions.size();
    if (user->mMyMantisInfos.size() <= fielded || int32_t(fielded) >= scene->mCurBattleChapterData->mantisWarCount) return;
    ASSERT_TRUE(TapShown("Prewar/FormationButton"));
    ASSERT_TRUE(Until([] { return Dialog<ChapterMantisDialog>(Constant::ChapterMantisDialog) != nullptr; }));
    Step(40);
    ASSERT_TRUE(TapShown("Down/OneClick"));
    Step(30);
    if (shots < 40) Shot("lineup");
    ASSERT_TRUE(TapShown("ChapterMantisDialog/Down/Close"));
    ASSERT_TRUE(Until([] { return !DialogManager::IsDialogExist(std::string(Constant::ChapterMantisDialog)); }, 10));
    Step(30);
    Note("lineup " + std::to_string(fielded) + " to " + std::to_string(user->mBattleMantisPostions.size()));
  }

  // The topmost dialog closed by its own button.
  void Dismiss() {
    // A dialog whose template is still on its way has no buttons yet: the player waits for them.
    for (int frame = 0; frame < 120; ++frame, Step())
      for (const char* close : {"ShowRewardPropsDialog/Panel/Hint", "Panel/Close", "Panel/CloseButton", "Panel/Ok", "Panel/Buttons/Ok",
                                "Content/Close", "Close", "CloseButton"})
        if (engine::GameObject* go = DialogShown(close)) {
          engine::Transform* top = go->transform();
          while (top->parent() && top->parent()->parent()) top = top->parent();
          TapWorld(go, std::string(close) + " of " + top->gameObject()->name);
          return;
        }
    Shot("no_close");
    ADD_FAILURE() << "a dialog without a close button";
    DialogManager::DestroyAllDialog();
  }
  // The close button of a dialog other than `kept`, tapped; false when there is none.
  bool DismissOther(const std::string& kept) {
    for (const char* close : {"Buttons/CancelButton", "Panel/Close", "Panel/CloseButton", "Panel/Ok", "Content/Close"}) {
      std::vector<engine::GameObject*> found;
      for (engine::Scene* sc : {engine::SceneManager::persistentScene(), engine::SceneManager::GetActiveScene()})
        if (sc)
          for (engine::GameObject* root : sc->GetRootGameObjects()) Collect(root, "", close, found);
      for (auto it = found.rbegin(); it != found.rend(); ++it) {
        engine::Transform* top = (*it)->transform();
        bool inKept = false;
        for (engine::Transform* t = top; t; t = t->parent()) inKept = inKept || t->gameObject()->name == kept;
        if (inKept) continue;
        while (top->parent() && top->parent()->parent()) top = top->parent();
        TapWorld(*it, std::string(close) + " of " + top->gameObject()->name);
        return true;
      }
    }
    return false;
  }

  // A full ground: the tip's release button, the sell guide it starts the first time, then the
  // quick sell that makes room.
  void ReleaseSome() {
    Step(30);
    Shot("ground_full");
    ASSERT_TRUE(TapShown("SellMantisTipDialog/Panel/Release"));
    // The guide needs the quick sell's gate open.
    if (!Finished(14) && GameFunction::IsUnlockFunction("QuickSale", false)) {
      TapDialogue("SellMantisGuide");
      TapDialogue("SellMantisFinish");
      EXPECT_TRUE(Finished(14));
    }
    ASSERT_NO_FATAL_FAILURE(QuickSell());
  }
  // The quick sell on the ground: one of each kind is kept, the rest released.
  void QuickSell() {
    const size_t owned = UserModel::Instance()->mMyMantisInfos.size();
    Step(30);
    if (!Shown("NormalMantisScene/OneSell")) return;  // not open yet: the egg waits
    ASSERT_TRUE(TapShown("NormalMantisScene/OneSell"));
    ASSERT_TRUE(Until([] { return DialogManager::IsDialogExist(std::string(Constant::QuickSellDialog)); }, 10));
    Step(30);
    if (!soldOnce) Shot("quick_sell");
    soldOnce = true;
    ASSERT_TRUE(TapShown("QuickSellDialog/Panel/Sell"));
    Step(30);
    for (int i = 0; i < 3 && DialogManager::IsDialogExist(); ++i) {
      Dismiss();
      Step(30);
    }
    Note("quick sell: " + std::to_string(owned) + " to " + std::to_string(UserModel::Instance()->mMyMantisInfos.size()));
  }

  // --- between fights: the breeding ground ------------------------------------------------------
  // `seconds` of game time on the main screen: each coin on the ground is tapped, each ripe egg
  // the gold pays for is hatched from its nest.
  void Grow(int seconds) {
    ASSERT_TRUE(BackOnMain());
    if (Dialog<ChapterMapDialog>(ChapterMapDialog::Path)) {
      ASSERT_TRUE(TapShown("ChapterMapDialog/Close"));
      ASSERT_TRUE(Until([] { return !Dialog<ChapterMapDialog>(ChapterMapDialog::Path); }, 10));
    }
    UserModel* user = UserModel::Instance();
    const int64_t end = engine::Time::frameCount() + int64_t(seconds) * 60;
    int coins = 0, hatched = 0;
    int64_t nextMating = 0;
    bool hatchRefused = false;
    while (engine::Time::frameCount() < end) {
      Step(30);
      // Whatever the game puts up meanwhile (a new-quality notice, a tip) is dismissed first; a
      // tutorial dialogue is read.
      if (ReadDialogue()) continue;
      if (DialogManager::IsDialogExist(std::string(Constant::SellMantisTipDialog))) {
        const size_t owned = user->mMyMantisInfos.size();
        ASSERT_NO_FATAL_FAILURE(ReleaseSome());
        hatchRefused = user->mMyMantisInfos.size() >= owned;
        continue;
      }
      if (DialogManager::IsDialogExist()) {
        Dismiss();
        continue;
      }
      // Two mantises that may mate, one dragged to the other, while a nest is free.
      if (BreedManager::Instance()->GetFreeEggSlotIndex() != -1 && engine::Time::frameCount() >= nextMating) {
        nextMating = engine::Time::frameCount() + 10 * 60;
        std::vector<BattleMantisObjectData*> free;
        for (BattleMantisObjectData* m : GroundMantises())
          if (!m->mIsHero && m->CanLove() && m->mCurMantisActionType != MantisActionType::Breed && ViewOf(m))
            free.push_back(m);
        if (free.size() >= 2) {
          const engine::Vec3 partner = free[1]->Pos();
          DragAt(ScreenOf(ViewOf(free[0])), ScreenOf(engine::Vec3{partner.x - 0.8f, partner.y, partner.z}), 20);
          Note("drag a mantis to a partner");
          continue;
        }
      }
      if (auto coin = BreedManager::Instance()->GetNearestGold(nullptr))
        if (engine::GameObject* view = ViewOf(coin.get())) {
          TapWorld(view, "a coin");
          ++coins;
          continue;
        }
      BreedNestComponent* nest = hatchRefused ? nullptr : ReadyNest();
      if (!nest) continue;
      const auto* egg = user->mMantisEggInfos.Find(nest->mIndex);
      if (!egg || !*egg || user->GetPropCount("Gold") < (*egg)->openPrice) continue;
      TapWorld(nest->gameObject(), "a ripe nest");
      // A mantis walking over the nest takes the tap; the nest is tried again later.
      if (!Until([] { return Dialog<CocoonBreakDialog>(Constant::CocoonBreakDialog) != nullptr; }, 3)) continue;
      Step(40);
      const size_t owned = user->mMyMantisInfos.size();
      ASSERT_TRUE(TapShown("Brood/Hatch"));
      // A full ground refuses the hatch with its tip; the egg waits in its nest.
      if (!Until([] { return Dialog<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog) ||
                             Dialog<NewGetMantisDialog>(Constant::NewGetMantisDialog); }, 5)) {
        EXPECT_EQ(user->mMyMantisInfos.size(), owned);
        Note("the hatch is refused");
        hatchRefused = true;
        continue;
      }
      ASSERT_NO_FATAL_FAILURE(AcknowledgeHatch());
      ++hatched;
    }
    for (int i = 0; i < 5 && DialogManager::IsDialogExist(); ++i) {
      Dismiss();
      Step(30);
    }
    Note("grew " + std::to_string(seconds) + " s: " + std::to_string(coins) + " coins, " + std::to_string(hatched) +
         " hatched, gold " + std::to_string(user->GetPropCount("Gold")));
  }

  void FirstFightTutorial(BattleScene* scene) {
    TapDialogue("FirstBattleGuide");
    TapDialogue("GuideBattleMoveStart");
    ASSERT_TRUE(Until([] { return Showing("GuideWaitBattleMove"); }));
    Step(30);
    Shot("formation_drag");
    // A fielded mantis dragged by its figure to a free cell of the grid.
    BattleUnitObjectData* unit = nullptr;
    for (const auto& d : BattleManager::Instance()->mBattleObjectList)
      if (d && d->mCampType == BattleObjectCampType::PLAYER && d->mBaseType == BattleBaseObjectType::UNIT && ViewOf(d.get()))
        if (auto* u = dynamic_cast<BattleUnitObjectData*>(d.get())) unit = u;
    ASSERT_NE(unit, nullptr);
    const engine::Vec3 at = unit->mPos;
    BattlePositionComponent* free = nullptr;
    for (auto* cell : scene->FormationCells(true)) {
      const engine::Vec3 p = cell->GetWorldPos();
      if (cell->mIsActive && (std::abs(p.x - at.x) > 0.5f || std::abs(p.y - at.y) > 0.5f)) free = cell;
    }
    ASSERT_NE(free, nullptr);
    engine::GameObject* area = ViewOf(unit)->transform()->Find("Formation")->gameObject();
    DragAt(ScreenOf(area), ScreenOf(free->GetWorldPos()), 20, engine::Input::kMousePointer);
    Note("drag a fielded mantis to a free cell");
    ASSERT_TRUE(Until([] { return Current() != "GuideWaitBattleMove"; })) << "the drop ends the step";
    const engine::Vec3 to = free->GetWorldPos();
    EXPECT_NEAR(unit->mPos.x, to.x, 0.01f);
    EXPECT_NEAR(unit->mPos.y, to.y, 0.01f);
    ASSERT_TRUE(Until([] { return Showing("GuideFinishBattleMove"); }));
    Step(40);
    Shot("fight_button");
    ASSERT_TRUE(TapShown("Prewar/FightButton"));
    ASSERT_TRUE(Until([] { return Current() != "GuideFinishBattleMove"; }));
    EXPECT_TRUE(Finished(13));
  }

  // Launch: the notice's button, the guest login, the enter button of the loading screen.
  void EnterByTheScreens() {
    inGame = false;
    ASSERT_TRUE(RealUntil([&] {
      if (engine::GameObject* ok = Shown("Buttons/OkButton")) {
        TapAt(ScreenOf(ok), engine::Input::kMousePointer);
        Note("tap the notice's ok");
      }
      return Shown("Buttons/GuestButton") != nullptr || Shown("Root/EnterButton") != nullptr;
    }));
    Step(10);
    if (Shown("Buttons/GuestButton")) {
      ASSERT_TRUE(TapShown("Buttons/GuestButton"));
    }
    ASSERT_TRUE(RealUntil([] {
      auto* l = LoadingComponent::Instance;
      return l && l->mEntryButton && l->mEntryButton->gameObject()->activeInHierarchy();
    }));
    Step(10);
    Shot("enter");
    ASSERT_TRUE(TapShown("Root/EnterButton"));
    ASSERT_TRUE(RealUntil([] { return InScene(Constant::MainScene) && MainSceneCurrencyBar::Instance; }));
    inGame = true;
    Step(30);
  }

  // --- the modes the chapters open ------------------------------------------------------------
  // A tutorial dialogue shown now is read and tapped away: true when there was one.
  bool ReadDialogue() {
    const std::string id = Current();
    if (id.empty() || !Showing(id) || !Driver()->mCurGuide || Driver()->mCurGuide->mGuideType != GuideType::Dialogue ||
        !Driver()->mDialogueGuideCtrl->mIsVailed)
      return false;
    TapDialogue(id);
    return true;
  }
  // The breeding ground with nothing over it: the map and what the game queued closed, any
  // tutorial dialogue read.
  void ClearToGround() {
    ASSERT_TRUE(BackOnMain());
    for (int i = 0; i < 10; ++i) {
      Step(45);
      if (ReadDialogue()) continue;
      if (!DialogManager::IsDialogExist()) return;
      Dismiss();
    }
    EXPECT_FALSE(DialogManager::IsDialogExist()) << "the ground stays covered";
  }
  // An entry of the market on the bottom bar.
  void OpenMarketEntry(const std::string& entry) {
    ASSERT_NO_FATAL_FAILURE(ClearToGround());
    ASSERT_TRUE(TapShown("DownBar/Nav_Market"));
    ASSERT_TRUE(Until([] { return Dialog<MarketDialog>(Constant::MarketDialog) != nullptr; }, 10));
    Step(40);
    ASSERT_TRUE(TapShown("MarketDialog/Panel/" + entry));
    Step(20);
  }
  // Back from a mode: the market closed, the ground uncovered.
  void CloseMarket() {
    ASSERT_TRUE(BackOnMain());
    for (int i = 0; i < 6 && Dialog<MarketDialog>(Constant::MarketDialog); ++i) {
      Step(30);
      if (!ReadDialogue()) Dismiss();
    }
    ASSERT_EQ(Dialog<MarketDialog>(Constant::MarketDialog), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClearToGround());
  }

  // The three-bowl game (its first round is the tutorial's): the framed start, the shuffle, one
  // bowl opened, the reward taken, the round given up and the game closed.
  void ThreeBowlGame() {
    ASSERT_NO_FATAL_FAILURE(OpenMarketEntry("SanXianGuiDong"));
    SanYuanGuiDongDialog* bowls = nullptr;
    ASSERT_TRUE(Until([&] { return (bowls = Dialog<SanYuanGuiDongDialog>(Constant::SanYuanGuiDongDialog)) != nullptr; }, 10));
    ASSERT_TRUE(Until([] { return Showing("SanXianGuide"); }, 10)) << Current();
    Step(30);
    Shot("bowls_guide");
    ASSERT_TRUE(TapShown("SanYuanGuiDongDialog/Panel/NoStart/StartButton"));
    ASSERT_TRUE(Until([] { return Current().empty(); }, 10)) << Current();
    EXPECT_TRUE(Finished(15));
    ASSERT_TRUE(TapShown("Panel/Ready/StartGame", 10));
    ASSERT_TRUE(Until([&] { return bowls->mIsStart && bowls->mChangeCount == 0 && !bowls->mIsPlayChange; }, 60));
    Step(20);
    Shot("bowls_shuffled");
    ASSERT_TRUE(TapShown("Bowls/Wan1/WanBtn"));
    // The bowl opens; what it held (or nothing) is shown and taken.
    for (int i = 0; i < 10 && !Shown("SanYuanGuiDongDialog/Panel/Pass"); ++i) {
      Step(30);
      if (DialogManager::IsDialogExist(std::string(Constant::ShowRewardMantisDialog))) {
        Step(20);
        Shot("bowl_reward");
        ASSERT_TRUE(TapShown("ShowRewardMantisDialog/Panel/Buttons/Ok"));
      } else if (DialogManager::IsDialogExist(std::string(Constant::ShowRewardPropsDialog))) {
        Step(20);
        Shot("bowl_reward");
        // A tap anywhere but on a reward (which shows that reward's details) takes it.
        ASSERT_TRUE(TapShown("ShowRewardPropsDialog/Panel/Hint"));
      }
    }
    Shot("bowls_opened");
    ASSERT_TRUE(TapShown("SanYuanGuiDongDialog/Panel/Pass", 10));
    ASSERT_TRUE(TapShown("SanYuanGuiDongDialog/Panel/Close", 10));
    ASSERT_TRUE(Until([] { return !Dialog<SanYuanGuiDongDialog>(Constant::SanYuanGuiDongDialog); }, 10));
    Note("three bowls played");
    ASSERT_NO_FATAL_FAILURE(CloseMarket());
  }

  // The duel (its first fight is the tutorial's): a fighter chosen, a skill picked, a move, an
  // attack and the skill as the steps ask, the rest on auto, the result claimed.
  void Duel() {
    ASSERT_NO_FATAL_FAILURE(OpenMarketEntry("oneByOne"));
    ASSERT_TRUE(Until([] { return Dialog<OneByOneDialog>(OneByOneDialog::Path) != nullptr; }, 10));
    Step(40);
    Shot("arena");
    if (Shown("OnWar/NoSelect/Add")) {
      ASSERT_TRUE(TapShown("OnWar/NoSelect/Add"));
      ASSERT_TRUE(Until([] { return Dialog<MyMantisDialog>(Constant::MyMantisDialog) != nullptr; }, 10));
      Step(40);
      Shot("arena_choose");
      ASSERT_TRUE(TapShown("MyMantisDialog/ChooseBtn"));
      ASSERT_TRUE(Until([] { return !Dialog<MyMantisDialog>(Constant::MyMantisDialog); }, 10));
      Step(20);
    }
    ASSERT_TRUE(TapShown("OnWar/Start"));
    ASSERT_TRUE(Until([] {
      return InScene(Constant::DeulScene) && DeulScene::Instance && DeulScene::Instance->mPlayerData &&
             Dialog<ChapterRandomTalentDialog>(Constant::ChapterRandomTalentDialog);
    })) << "the duel opens on its skill pick";
    Step(60);
    Shot("duel_pick");
    ASSERT_TRUE(TapShown("ChapterRandomTalentDialog/Panel/Card0"));
    DeulManager* m = DeulManager::Instance();
    ASSERT_TRUE(Until([m] { return m->mBattleState == BattleState::COMMON; }, 10));
    TapDialogue("StartGuide");
    ASSERT_TRUE(Until([] { return Showing("NeedMove"); }, 10)) << Current();
    Step(20);
    Shot("duel_move");
    const engine::Vec2 pad = ScreenOf(Shown("PlayerControll/DragPad"));
    DragAt(pad, {pad.x + 120, pad.y}, 20);
    Note("drag the move pad");
    ASSERT_TRUE(Until([] { return Showing("NeedAttack"); }, 10)) << Current();
    Step(20);
    ASSERT_TRUE(TapShown("PlayerControll/NormalAttack"));
    ASSERT_TRUE(Until([] { return Showing("NeedSkill"); }, 10)) << Current();
    Step(20);
    ASSERT_TRUE(TapShown("PlayerControll/Skill"));
    TapDialogue("GuideEnd");
    EXPECT_TRUE(Finished(26));
    if (!m->mIsAutoFight) {
      ASSERT_TRUE(TapShown("Canvas/AutoButton"));
    }
    Step(60);
    Shot("duel_fight");
    ASSERT_TRUE(Frames([m] { return m->mBattleState == BattleState::BATTLE_OVER; }, 60 * kFightSeconds)) << "the duel ends";
    ASSERT_TRUE(Until([] { return Dialog<ChapterEndDialog>(Constant::ChapterEndDialog) != nullptr; }));
    Step(60);
    const bool won = Dialog<ChapterEndDialog>(Constant::ChapterEndDialog)->mIsWin;
    Shot(won ? "duel_won" : "duel_lost");
    Note(won ? "the duel won" : "the duel lost");
    ASSERT_TRUE(TapShown(won ? "Win/Claim" : "Lose/Claim"));
    ASSERT_TRUE(BackOnMain());
    ASSERT_NO_FATAL_FAILURE(ClearToGround());
  }

  // The catch mini-game (its first call is the tutorial's): the cage thrown at each rustling
  // spot until the run's catches are made or its time is up, the results taken, back home.
  void CatchGame() {
    ASSERT_NO_FATAL_FAILURE(OpenMarketEntry("catchMantis"));
    ASSERT_TRUE(Until([] { return DialogManager::IsDialogExist(std::string(Constant::CatchTipDialog)); }, 10));
    Step(40);
    Shot("catch_entry");
    // A run may catch three: without room for them on the ground the entry refuses with its tip,
    // and the player makes room by the quick sell.
    if (!GameFunction::IsCanCatch()) {
      ASSERT_TRUE(TapShown("FreeGroup/EntryFree"));
      Step(60);
      Shot("catch_refused");
      Note("the catch asks for room");
      ASSERT_NO_FATAL_FAILURE(CloseMarket());
      ASSERT_NO_FATAL_FAILURE(QuickSell());
      // One of each kind is kept: the weakest of the rest are released from the collection.
      for (int i = 0; i < 6 && !GameFunction::IsCanCatch(); ++i) {
        ASSERT_NO_FATAL_FAILURE(ReleaseWeakest());
      }
      ASSERT_TRUE(GameFunction::IsCanCatch()) << "room for a catch run";
      ASSERT_NO_FATAL_FAILURE(OpenMarketEntry("catchMantis"));
      ASSERT_TRUE(Until([] { return DialogManager::IsDialogExist(std::string(Constant::CatchTipDialog)); }, 10));
      Step(40);
    }
    ASSERT_TRUE(TapShown("FreeGroup/EntryFree"));
    ASSERT_TRUE(Until([] { return InScene(Constant::CatchScene) && CatchUIDialog::Instance(); }));
    TapDialogue("CatchGuide");
    TapDialogue("endGuide");
    EXPECT_TRUE(Finished(2601));
    CatchUIDialog* run = CatchUIDialog::Instance();
    int throws = 0;
    for (int i = 0; i < 120 && InScene(Constant::CatchScene); ++i) {
      Step(20);
      run = CatchUIDialog::Instance();
      if (!run) break;
      if (Dialog<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog)) {
        Step(30);
        if (throws == 1) Shot("caught");
        ASSERT_TRUE(TapShown("ShowRewardMantisDialog/Panel/Buttons/Ok"));
        continue;
      }
      // The time is up: the offer of more time for a video is declined.
      if (Shown("Buttons/CancelButton")) {
        ASSERT_TRUE(TapShown("Buttons/CancelButton"));
        continue;
      }
      if (DialogManager::IsDialogExist(std::string(Constant::CatchMantisInfosDialog))) break;
      if (!run->mIsCanCatch) continue;
      for (const auto& v : run->mCatachVoiceItems)
        if (CatchVoiceWidget* spot = v.get(); spot && spot->IsShow()) {
          ASSERT_NO_FATAL_FAILURE(ThrowAt(run, spot->transform()->position()));
          ++throws;
          break;
        }
    }
    Note("catch: " + std::to_string(throws) + " throws, " + std::to_string(run ? run->mCatchMantisInfos.size() : 0) + " caught");
    ASSERT_TRUE(Until([] { return DialogManager::IsDialogExist(std::string(Constant::CatchMantisInfosDialog)); }, 10));
    Step(40);
    Shot("catch_results");
    ASSERT_TRUE(TapShown("CatchMantisInfosDialog/Panel/Ok"));
    ASSERT_TRUE(BackOnMain());
    ASSERT_TRUE(Until([] { return DialogManager::IsDialogExist(std::string(Constant::CatchTipDialog)); }, 10));
    Step(30);
    ASSERT_TRUE(TapShown("CatchTipDialog/Panel/Close"));
    ASSERT_NO_FATAL_FAILURE(CloseMarket());
  }
  // The weakest mantis released from the collection: the list turned weakest first, its first
  // cell, the release button and the confirmation.
  void ReleaseWeakest() {
    UserModel* user = UserModel::Instance();
    const size_t owned = user->mMyMantisInfos.size();
    ASSERT_NO_FATAL_FAILURE(ClearToGround());
    ASSERT_TRUE(TapShown("DownBar/Nav_Mantis"));
    MyMantisDialog* list = nullptr;
    ASSERT_TRUE(Until([&] { return (list = Dialog<MyMantisDialog>(Constant::MyMantisDialog)) != nullptr; }, 10));
    Step(40);
    ASSERT_TRUE(TapShown("MyMantisDialog/Order"));
    Step(30);
    MantisWidget* cell = nullptr;
    for (MantisWidget* w : list->gameObject()->GetComponentsInChildren<MantisWidget>(false))
      if (w->mDataIndex == 0 && w->mUID != -1 && w->gameObject()->activeInHierarchy()) cell = w;
    ASSERT_NE(cell, nullptr) << "the list's first cell";
    TapWorld(cell->gameObject(), "the weakest mantis");
    Step(20);
    ASSERT_TRUE(TapShown("MantisMsg/SellButton"));
    Step(20);
    Shot("release_asked");
    ASSERT_TRUE(TapShown("Buttons/OkButton", 5));
    ASSERT_TRUE(Until([&] { return user->mMyMantisInfos.size() < owned; }, 5)) << "the release is taken";
    Step(30);
    ASSERT_TRUE(TapShown("MyMantisDialog/MantisMsg/Close"));
    ASSERT_TRUE(Until([] { return !Dialog<MyMantisDialog>(Constant::MyMantisDialog); }, 10));
  }
  // A drag on the throw surface from the cage, aimed so that the arc the dots show ends on `target`.
  void ThrowAt(CatchUIDialog* run, engine::Vec3 target) {
    CastController* cast = run->mCastCtrl.get();
    ASSERT_NE(cast, nullptr);
    ASSERT_NE(cast->mCastCtrl.get(), nullptr);
    const engine::Vec3 origin = cast->mCastCtrl->transform()->position();
    // The last of n dots stands at origin + force * s1 - (0, 9 * s2).
    const float n = float(cast->mDotsList.size()), h = cast->dotSpacing;
    const float s1 = h * n * (n + 1) / 2, s2 = h * h * n * (n + 1) * (2 * n + 1) / 6;
    const engine::Vec2 force{(target.x - origin.x) / s1, (target.y - origin.y + 9 * s2) / s1};
    const engine::Vec2 pull = (force - cast->mPowerFix) / (cast->mForce * 0.25f);
    const engine::Vec2 from = ScreenOf(engine::Vec3{origin.x, origin.y - 1.f, origin.z});
    const engine::Vec2 to = ScreenOf(engine::Vec3{origin.x + pull.x, origin.y - 1.f + pull.y, origin.z});
    DragAt(from, to, 12);
    Note("throw the cage");
  }

  // Once a level opens a mode, the player tries it (its first round is the tutorial's).
  void TryOpenedModes() {
    const int32_t level = UserModel::Instance()->mChapterID;
    if (level > 15 && !Finished(15)) {
      ASSERT_NO_FATAL_FAILURE(ThreeBowlGame());
    }
    if (level > 20 && !Finished(26)) {
      ASSERT_NO_FATAL_FAILURE(Duel());
    }
    if (level > 21 && !Finished(2601)) {
      ASSERT_NO_FATAL_FAILURE(CatchGame());
    }
  }

  // --- the whole road -------------------------------------------------------------------------
  void Play() {
    engine::UseRealGlyphWidths();
    startFrame = engine::Time::frameCount();
    ASSERT_NO_FATAL_FAILURE(EnterByTheScreens());
    Note("main scene");
    ASSERT_NO_FATAL_FAILURE(BreedingGroundTutorial());
    UserModel* user = UserModel::Instance();
    int losses = 0;
    while (user->mChapterID < lastLevel && losses < kLossesAllowed) {
      const int32_t before = user->mChapterID;
      ASSERT_NO_FATAL_FAILURE(PlayLevel());
      losses = user->mChapterID == before ? losses + 1 : 0;
      if (losses == 0) {
        ASSERT_NO_FATAL_FAILURE(TryOpenedModes());
      }
      // A lost fight sends the player to the breeding ground before the next try.
      if (losses > 0 && losses < kLossesAllowed) {
        ASSERT_NO_FATAL_FAILURE(Grow(kGrowSeconds));
      }
    }
    std::string groups;
    for (int32_t g : user->mFinishedGuideGroupList) groups += " " + std::to_string(g);
    Note("the road stops at level " + std::to_string(user->mChapterID) + ", tutorial groups finished:" + groups);
    // Every group the road meets, followed through its screens (the window run stops before most).
    if (lastLevel > kChapterThree) {
      for (int32_t g : {1, 102, 103, 104, 13, 15, 21, 26, 2601}) EXPECT_TRUE(Finished(g)) << "tutorial group " << g;
    }
    // Every seed gets past chapter 3's first level (tools/balance_report.py over 20 seeds); the window
    // run stops sooner.
    EXPECT_GE(user->mChapterID, lastLevel) << "seed " << seed;
    // A lineup clearly stronger than a level's shown power gets past it (a fight may still be lost).
    for (const LevelLine& l : levels) {
      if (l.power >= 1.2f * l.enemy) {
        EXPECT_GT(user->mChapterID, l.level) << l.power << " against " << l.enemy;
      }
    }
    if (Dialog<ChapterMapDialog>(ChapterMapDialog::Path)) {
      ASSERT_TRUE(TapShown("ChapterMapDialog/Close"));
      Step(30);
      Shot("map_closed");
    }
    if (visitFeatures) {
      ASSERT_NO_FATAL_FAILURE(OpenTheFeatures());
    }
    if (comeBack) {
      ASSERT_NO_FATAL_FAILURE(QuitAndComeBackLater());
    }
  }

  // A main-screen button, what it opens and that dialog's own close button: false when the button
  // does not show yet or answers with a tip (a locked feature).
  bool Visit(const std::string& button, const std::string& name) {
    SCOPED_TRACE(name);
    Step(30);
    // Buttons show as the chapters unlock them.
    if (!Shown(button)) {
      Note(name + " not shown yet");
      return false;
    }
    if (!TapShown(button)) return false;
    // A refusal's tip rises and fades: the picture is taken while it shows.
    Step(20);
    if (DialogManager::IsDialogExist()) Step(40);
    Shot(name);
    const bool opened = DialogManager::IsDialogExist();
    Note(name + (opened ? " opened" : " answered"));
    if (!opened) return false;
    bool closed = false;
    for (const char* close : {"Panel/Close", "Panel/CloseButton", "MantisMsg/Close", "Close", "CloseButton", "Panel/Ok"})
      if (engine::GameObject* go = DialogShown(close)) {
        TapWorld(go, close);
        closed = Until([] { return !DialogManager::IsDialogExist(); }, 5);
        // What the game queued behind the feature (a chapter pack's offer) shows next.
        for (int i = 0; i < 3 && !closed; ++i) {
          Shot(name + "_then");
          Dismiss();
          closed = Until([] { return !DialogManager::IsDialogExist(); }, 5);
        }
        if (closed) break;
      }
    EXPECT_TRUE(closed) << "the " << name << " closes by its own button (tutorial step " << Current() << ")";
    if (!closed) DialogManager::DestroyAllDialog();
    return true;
  }

  // Each main-screen feature once, and the hero area with each screen of its bar, back to the
  // breeding ground after each.
  struct Feature {
    const char* button;
    const char* name;
    bool open;  // open by the end of the road
  };
  void OpenTheFeatures() {
    const Feature ground[] = {{"SignIn", "sign-in", true},
                              {"SevenChallenge", "seven-day challenge", true},
                              {"BattlePassGod", "battle pass", true},
                              {"MainQuest", "tasks", true},
                              {"Shop", "shop", true},
                              {"Vip", "privileges", true},
                              {"ThreeDay", "three-day pack", true},
                              {"NormalMantisScene/Handbook", "collection book", true},
                              {"DownBar/Nav_Mantis", "collection", true},
                              {"DownBar/Nav_UpLv", "gene modification", true}};
    for (const Feature& f : ground) {
      ASSERT_NO_FATAL_FAILURE(ClearToGround());
      const bool opened = Visit(f.button, f.name);
      if (f.open && lastLevel > kChapterThree) {
        EXPECT_TRUE(opened) << f.name << " opens by the end of the road";
      }
      featuresShown += opened;
    }
    if (!GameFunction::IsUnlcokHeroMantis(false)) return;
    ASSERT_NO_FATAL_FAILURE(ClearToGround());
    ASSERT_TRUE(TapShown("DownBar/Nav_MantisHero"));
    ASSERT_TRUE(Until([] { return Shown("HeroMantisScene/TempleEnergy") != nullptr; }, 10)) << "the hero area";
    Step(60);
    Shot("hero_area");
    const Feature heroes[] = {{"HeroMantisSceneUI/Gallery", "gallery", true},
                              {"HeroMantisSceneUI/Appoint", "temple appointment", true},
                              {"HeroMantisSceneUI/Build", "temple", true},
                              {"HeroMantisScene/TempleEnergy", "temple energy", true},
                              // No hero pack is on offer yet: the button answers with its tip.
                              {"HeroMantisScene/DivineGiftPack", "hero offers", false},
                              {"HeroMantisScene/Population", "population", true}};
    for (const Feature& f : heroes) {
      const bool opened = Visit(f.button, f.name);
      EXPECT_EQ(opened, f.open) << f.name << " in the hero area";
      featuresShown += opened;
      EXPECT_TRUE(Shown("HeroMantisScene/TempleEnergy")) << "the hero area stays after the " << f.name;
    }
    ASSERT_TRUE(TapShown("HeroMantisSceneUI/Close"));
    ASSERT_TRUE(Until([] { return Shown("NormalMantisScene/SignIn") != nullptr; }, 10)) << "back on the ground";
    Step(60);
    Shot("ground_again");
  }
  // The record saved, the game closed; eight hours later the same player comes back to the
  // idle reward.
  void QuitAndComeBackLater() {
    UserModel* user = UserModel::Instance();
    const int32_t level = user->mChapterID;
    const size_t owned = user->mMyMantisInfos.size();
    user->mDataIsChanged = true;
    user->SaveData();
    Note("quit");
    Close();
    SceneTransitionHooks::Reset();
    UiHooks::Reset();
    ResetModelSeams();
    BattleManager::ResetInstance();
    DeulManager::ResetInstance();
    engine::Application::Reset();
    clock->Away(8 * 3600.0);
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(EnterByTheScreens());
    user = UserModel::Instance();
    Note("back after eight hours");
    EXPECT_EQ(user->mChapterID, level) << "the record comes back";
    EXPECT_EQ(user->mMyMantisInfos.size(), owned);
    Step(120);
    Shot("back_later");
    // Whatever greets the returning player first (the offline earnings) is taken.
    for (const char* take : {"Panel/OneGet", "Panel/Ok", "Buttons/OkButton"}) {
      if (Shown(take)) {
        ASSERT_TRUE(TapShown(take));
      }
    }
    // Then the dialogs the game queued for the main screen, one at a time.
    for (int i = 0; i < 8; ++i) {
      Step(90);
      if (!DialogManager::IsDialogExist()) break;
      Dismiss();
    }
    Step(30);
    const int64_t gold = user->GetPropCount("Gold");
    ASSERT_TRUE(TapShown("OnHook"));
    ASSERT_TRUE(Until([] { return DialogManager::IsDialogExist(std::string(Constant::HangUpDialog)); }, 10));
    Step(40);
    Shot("idle_reward");
    ASSERT_TRUE(TapShown("HangUpDialog/Panel/OneGet"));
    Step(10);
    // Offered the doubled claim for a video, the player takes the plain one.
    if (Shown("Buttons/CancelButton")) {
      Shot("double_offer");
      ASSERT_TRUE(TapShown("Buttons/CancelButton"));
    }
    Until([&] { return user->GetPropCount("Gold") > gold; }, 10);
    Step(30);
    Shot("idle_collected");
    EXPECT_GT(user->GetPropCount("Gold"), gold) << "eight hours away pay an idle reward";
    Note("idle reward collected");
  }

  // A fresh first start on an emptied data folder, the same seed, played again.
  void PlayAgain(bool inWindow) {
    WriteTranscript();
    TearDown();
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry.path());
    clock = std::make_shared<FrameClock>();
    windowed = inWindow;
    run = inWindow ? 3 : 2;
    shots = fights = 0;
    transcript.clear();
    levels.clear();
    pagesSeen.clear();
    soldOnce = false;
    SetUp();
    ASSERT_NO_FATAL_FAILURE(Play());
  }

  static constexpr int32_t kChapterThree = 21;  // the first level of chapter 3
  static constexpr int kLossesAllowed = 3;  // in a row on one level: the road's wall
  static constexpr int kGrowSeconds = 150;  // on the breeding ground after a lost fight
  static constexpr int kFightSeconds = 240;  // a fight still going after this is left

  std::shared_ptr<FrameClock> clock = std::make_shared<FrameClock>();
  bool windowed = false;
  std::unique_ptr<engine::SdlBackend> window;
  // The road is played until this level is reached: chapter 3's first level won, which opens the
  // catch mini-game.
  int32_t lastLevel = kChapterThree + 1;
  uint32_t seed = SeedFromEnv();
  int fights = 0;
  int featuresShown = 0;
  bool soldOnce = false;
  std::set<int> pagesSeen;  // the strengthening pages looked at
  bool inGame = false;
  bool comeBack = true;
  bool visitFeatures = true;
  int64_t startFrame = 0;
  int run = 1;
  int shots = 0;
  std::vector<std::string> transcript;
  std::vector<LevelLine> levels;
};

TEST_F(PlayThroughE2ETest, ANewPlayersRoadThroughTheScreensPlaysTheSameTwice) {
  engine::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(Play());
  if (const char* path = std::getenv("MANTIS_PLAYTHROUGH_REPORT")) {
    std::ofstream out(path);
    for (const LevelLine& l : levels)
      out << l.level << ' ' << (l.won ? 1 : 0) << ' ' << l.power << ' ' << l.enemy << ' ' << l.seconds << '\n';
  }
  EXPECT_EQ(featuresShown, 15) << "by the end of the road every feature opens";
  const char* once = std::getenv("MANTIS_PLAYTHROUGH_ONCE");
  if (!(once && std::string(once) == "1")) {
    // The same seed again, from a fresh first start: the same road.
    const auto first = transcript;
    const auto firstLevels = levels;
    ASSERT_NO_FATAL_FAILURE(PlayAgain(false));
    EXPECT_EQ(transcript, first);
    ASSERT_EQ(levels.size(), firstLevels.size());
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i].won, firstLevels[i].won) << levels[i].level;
  }
  for (const auto& e : log.entries()) {
    // No error on the road (but the refused server's, which the test sets up).
    if (!RefusedServer(e.text)) {
      for (engine::LogType bad : {engine::LogType::Exception, engine::LogType::Error, engine::LogType::Assert})
        EXPECT_NE(e.type, bad) << e.text;
    }
    // Every text on the road has its row in the translation table.
    EXPECT_EQ(e.text.find("找不到翻译"), std::string::npos) << e.text;
    // Every figure and unit the road shows is drawn: no slot, asset or reference is missing.
    for (const char* missing : {"no slot", "Asset not found", "资源加载失败", "nothing is shown for it"})
      EXPECT_EQ(e.text.find(missing), std::string::npos) << e.text;
  }
}

// The same road, cut after the first two chapter levels, headless and then in a real window on an X
// server fed with SDL mouse events: both paths write the same transcript.
TEST_F(PlayThroughE2ETest, TheWindowAndTheHeadlessPathPlayTheSameRoad) {
  if (!sdltest::HaveXvfb())
    GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb)";
  engine::LogCapture log;
  // Every frame of the window is drawn in software: the road is cut after two levels, and the
  // feature visits and the relaunch are left to the headless runs (they would take the run past
  // three minutes on a busy machine).
  lastLevel = 3;
  comeBack = false;
  visitFeatures = false;
  ASSERT_NO_FATAL_FAILURE(Play());
  const auto headless = transcript;
  {
    sdltest::XvfbServer x;
    ASSERT_TRUE(x.ready()) << "Xvfb did not start";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    ASSERT_NO_FATAL_FAILURE(PlayAgain(true));
    KeepLoadedLibraries();
    Close();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("SDL_RENDER_DRIVER");
  }
  EXPECT_EQ(transcript, headless);
  for (const auto& e : log.entries()) {
    if (!RefusedServer(e.text)) {
      for (engine::LogType bad : {engine::LogType::Exception, engine::LogType::Error, engine::LogType::Assert})
        EXPECT_NE(e.type, bad) << e.text;
    }
  }
}

}  // namespace
}  // namespace game::testing
