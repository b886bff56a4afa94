// Resident memory over a long play: every dialog the contact sheet opens, then the chapter battle and
// the catch scene, on a mid-game record, ten rounds over, every frame a screen is shown drawn into one
// offscreen picture kept for the whole run (as a window keeps its renderer). Prints the resident memory after
// each round; the first round is the reference: what the rounds after it add is what a long play
// would keep adding.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/MainSceneRun.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/sdl/Screenshot.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/core/SceneHelper.hpp"
#include "tests/e2e/ScreenOpeners.hpp"

namespace {

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the program holds on the heap, apart from what the allocator keeps for later.
double HeapInUseMb() {
  const struct mallinfo2 m = mallinfo2();
  return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

class ScreenRounds {
 public:
  explicit ScreenRounds(bench::MainSceneRun& run) : run_(run), picture_(540, 960) {}

  bool Prepare() {
    screens_ = game::testing::ListedScreens();
    game::testing::FillMidGameRecord();
    return picture_.ok() && !screens_.empty() && BackToMainScene();
  }

  // One round; the number of screens that opened.
  int Round() {
    int opened = 0;
    auto openers = game::testing::ScreenOpeners();
    for (const std::string& screen : screens_) {
      if (screen.rfind("Dialog/", 0) != 0 || game::testing::kNotDialogs.count(screen) ||
          screen.rfind("Dialog/GMTool/", 0) == 0)
        continue;
      auto it = openers.find(screen);
      game::testing::Params params = it != openers.end() ? it->second() : std::make_shared<game::ParamMap>();
      const std::string path = screen + std::string(game::Constant::TemplateExtension);
      game::DialogManager::CreateDialog(path, std::move(params), nullptr);
      if (StepUntil([&] { return game::DialogManager::Instance->FindDialog(path) != nullptr; })) {
        ++opened;
        Show(20);
      }
      game::DialogManager::DestroyAllDialog();
      StepUntil([] { return !game::DialogManager::IsDialogExist(); });
      run_.backend().Step(5);
    }
    opened += ChapterBattle() + CatchScene();
    BackToMainScene();
    return opened;
  }

 private:
  template <class F>
  bool StepUntil(F pred) {
    for (int i = 0; i < 2000; ++i) {
      if (pred()) return true;
      run_.backend().Step();
    }
    return pred();
  }
  // Frames as a window shows them: each one drawn.
  void Show(int frames) {
    for (int i = 0; i < frames; ++i) {
      run_.backend().Step();
      picture_.Render();
    }
  }
  static bool InScene(std::string_view name) {
    auto* s = engine::SceneManager::GetActiveScene();
    return s && s->name() == name;
  }
  bool BackToMainScene() {
    engine::SceneManager::LoadScene(std::string(game::Constant::MainScene));
    run_.backend().Step(30);
    const bool ok = StepUntil([] { return InScene(game::Constant::MainScene) && game::MainSceneCurrencyBar::Instance; });
    Show(120);
    game::DialogManager::DestroyAllDialog();
    Show(10);
    return ok;
  }
  int ChapterBattle() {
    game::ApiHelper::StartBattle(game::UserModel::Instance()->mChapterID,
                                 [](int32_t code, const std::shared_ptr<game::BattleChapterData>& data) {
                                   if (code == 0) game::BattleManager::OpenBattleScene(data);
                                 });
    if (!StepUntil([] { return InScene(game::Constant::BattleScene) && game::BattleScene::Instance &&
                               game::BattleScene::Instance->mIsInitFinish; }))
      return 0;
    Show(60);
    game::BattleScene::Instance->OnClick("Fight");
    Show(240);
    BackToMainScene();
    return 1;
  }
  int CatchScene() {
    game::ApiHelper::EntryCatchScene(false, [](int32_t code) {
      if (code == 0) game::SceneHelper::LoadSceneAsync(std::string(game::Constant::CatchScene), nullptr, true);
    });
    if (!StepUntil([] { return InScene(game::Constant::CatchScene); })) return 0;
    Show(150);
    return 1;
  }

  bench::MainSceneRun& run_;
  engine::OffscreenRenderer picture_;
  std::vector<std::string> screens_;
};

void BM_ScreenRoundsResidentMemory(benchmark::State& state) {
  for (auto _ : state) {
    bench::MainSceneRun run;
    if (!run.ok()) {
      state.SkipWithError("the main scene was not reached");
      return;
    }
    ScreenRounds rounds(run);
    if (!rounds.Prepare()) {
      state.SkipWithError("the screens could not be prepared");
      return;
    }
    const double atMainScene = ResidentMb();
    std::printf("resident memory at the main scene: %.1f MB\n", atMainScene);
    double first = 0, last = 0, highest = 0, firstHeap = 0;
    for (int round = 1; round <= 10; ++round) {
      const int opened = rounds.Round();
      last = ResidentMb();
      if (round == 1) first = last;
      if (round > 1 && last > highest) highest = last;
      const double heap = HeapInUseMb();
      if (round == 1) firstHeap = heap;
      std::printf("round %2d: %3d screens, resident %.1f MB (%+.1f MB on round 1), heap in use %.1f MB (%+.1f MB), "
                  "pictures kept %.1f MB\n",
                  round, opened, last, last - first, heap, heap - firstHeap,
                  double(engine::AssetCatalogue::Instance().keptPictureBytes()) / (1024.0 * 1024.0));
      std::fflush(stdout);
    }
    state.counters["main_scene_mb"] = atMainScene;
    state.counters["round1_mb"] = first;
    state.counters["round10_mb"] = last;
    state.counters["growth_after_round1_mb"] = highest - first;
  }
}
BENCHMARK(BM_ScreenRoundsResidentMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
