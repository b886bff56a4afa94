// Headless boot on the shipped data with no server (a refused port): from the engine's boot to
// the enter button of the loading screen, the guest login picked as soon as the panel shows.
// Frames are stepped unthrottled with a simulated 1/60 s each, so the routine's own waits cost
// frames, not wall time. Reports frames, simulated seconds and the process's peak memory.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/save/SaveFile.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/SceneTransitionHooks.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/LoginDialog.hpp"
#include "game/platform/RemoteDataManager.hpp"
#include "game/start/GameBoot.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/UiHooks.hpp"
#include "tests/engine/net/FreePort.hpp"

namespace {

std::string RefusedUrl() { return engine::testing::RefusedHttpUrl(); }

bool EnterButtonShown() {
  auto* l = game::LoadingComponent::Instance;
  return l && l->mEntryButton && l->mEntryButton->gameObject()->activeInHierarchy();
}

void BM_BootToEnterButton(benchmark::State& state) {
  setenv("MANTIS_ASSET_ROOT", MANTIS_ASSET_ROOT, 0);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "mantis-bench-boot";
  const std::string url = RefusedUrl();
  int64_t frames = 0;
  double simulated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);
    game::UserModel::ResetForTests();
    game::StaticDataInterface::Clear();
    game::RemoteDataManager::sUploadsSuspended = false;
    game::GameSettings::Replace(nullptr);
    game::GameSettings* settings = game::GameSettings::Instance();
    settings->HttpTestUrl = url;
    settings->LOG_ENALE = false;
    settings->DEBUGGER_ENALE = false;
    auto backend = std::make_unique<engine::HeadlessBackend>();
    engine::Application::SetPersistentDataPath(data.string());  // after the engine, which resets it
    state.ResumeTiming();

    game::BootGame(backend->engine());
    int64_t n = 0;
    bool picked = false;
    // The loading screen hides its button when it starts, so look only after a frame.
    do {
      backend->Step();
      ++n;
      if (!picked) {
        auto* dialog = engine::Engine::Current().FindObjectOfType<game::LoginDialog>();
        if (dialog && dialog->mLoginRoot && dialog->mLoginRoot->activeInHierarchy()) {
          picked = true;
          dialog->ButtonClick("Guest");
        }
      }
    } while (!EnterButtonShown() && n < 1'000'000);
    frames = n;
    simulated = double(n) * backend->frameSeconds();

    state.PauseTiming();
    backend.reset();
    engine::SaveFile::CloseDefault();
    game::SceneTransitionHooks::Reset();
    game::UiHooks::Reset();
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["frames"] = double(frames);
  state.counters["simulated_s"] = simulated;
  state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_BootToEnterButton)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
