// The executable: picks a backend, boots "StartScene" and runs the frame loop.
//   mantis                      a window, until it is closed (headless when there is no display)
//   mantis --headless           no window (with --seconds N, default 10)
//   --seconds N                 stop after N seconds of game time
//   --screenshot PATH           write the last frame as PNG
//   --auto-enter                take the guest login and tap the enter button unattended
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "AutoEnter.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "game/start/GameBoot.hpp"

namespace {

struct Options {
  bool headless = false;
  bool autoEnter = false;
  float seconds = -1;
  std::string screenshot;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--auto-enter") {
      o.autoEnter = true;
    } else if (a == "--seconds" && i + 1 < argc) {
      try {
        size_t used = 0;
        o.seconds = std::stof(argv[++i], &used);
        if (used != std::strlen(argv[i]) || !(o.seconds >= 0)) throw std::invalid_argument("seconds");
      } catch (const std::exception&) {
        std::fprintf(stderr, "mantis: --seconds needs a number of seconds, not \"%s\"\n", argv[i]);
        return false;
      }
    } else if (a == "--screenshot" && i + 1 < argc) {
      o.screenshot = argv[++i];
    } else {
      std::fprintf(stderr, "usage: mantis [--headless] [--seconds N] [--screenshot PATH] [--auto-enter]\n");
      return false;
    }
  }
  return true;
}

void Boot(engine::Engine& e, const Options& o) {
  game::BootGame(e);
  if (o.autoEnter) mantis_app::StartAutoEnter();
}

int Finish(const Options& o) {
  if (!o.screenshot.empty()) {
    if (!engine::SaveScreenshot(o.screenshot)) return 1;
    std::printf("Screenshot written to %s\n", o.screenshot.c_str());
  }
  return 0;
}

// Headless frames at the pace of a real device, so that server and time answers, which take
// real time, arrive at the frame they would on a phone.
void RunHeadless(engine::HeadlessBackend& backend, float seconds) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration<double>(backend.frameSeconds());
  auto next = Clock::now();
  float run = 0;
  while (run < seconds && !engine::Application::quitRequested()) {
    backend.Step();
    run += backend.frameSeconds();
    next += std::chrono::duration_cast<Clock::duration>(frame);
    std::this_thread::sleep_until(next);
  }
}

// Without a desktop session SDL quietly takes its offscreen or dummy driver, whose window
// nobody sees.
bool DisplayAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool shown = driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  // The source tree's assets unless the caller points elsewhere.
  setenv("MANTIS_ASSET_ROOT", MANTIS_ASSET_ROOT, 0);
  Options o;
  if (!Parse(argc, argv, o)) return 2;

  if (!o.headless && !DisplayAvailable()) {
    std::fprintf(stderr, "no display found: running headless; pass --headless to silence this\n");
    o.headless = true;
  }
  if (!o.headless) {
    engine::SdlBackend window;
    if (window.ok()) {
      Boot(window.engine(), o);
      int frames = window.Run(o.seconds);
      engine::Log::Info("Ran " + std::to_string(frames) + " frames in the window.");
      return Finish(o);
    }
    std::fprintf(stderr, "mantis: no window could be opened; running headless instead\n");
  }
  engine::HeadlessBackend backend;
  engine::UseRealGlyphWidths();
  engine::Screen::SetResolution(1080, 1920);
  Boot(backend.engine(), o);
  const float seconds = o.seconds >= 0 ? o.seconds : 10.f;
  RunHeadless(backend, seconds);
  std::printf("Ran %.1f s of %s headless.\n", double(seconds), engine::SceneManager::GetActiveScene()->name().c_str());
  return Finish(o);
}
