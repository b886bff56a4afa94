// The executable: picks a backend, boots "StartScene" and runs the frame loop.
//   mantis                      a window, until it is closed (headless when there is no display)
//   mantis --headless           no window (with --seconds N, default 10)
//   --seconds N                 stop after N seconds of game time
//   --screenshot PATH           write the last frame as PNG
//   --auto-enter                take the guest login and tap the enter button unattended (tutorial off)
//   --gm                        the GM tools on, as in an internal test build
#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AutoEnter.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/StartUpPhases.hpp"
#include "game/core/GameSettings.hpp"
#include "game/start/GameBoot.hpp"

namespace {

struct Options {
  bool headless = false;
  bool autoEnter = false;
  bool gm = false;
  double seconds = -1;
  std::string screenshot;
};

// A year of game time is more than any run needs and far inside a double's whole seconds.
constexpr double kMaxSeconds = 365.0 * 24 * 3600;

// Plain decimal seconds ("8", "0.5"): no sign, exponent, hexadecimal or "inf".
bool ParseSeconds(const char* text, double& out) {
  const std::string s = text;
  const size_t dot = s.find('.');
  const std::string whole = s.substr(0, dot), fraction = dot == std::string::npos ? "" : s.substr(dot + 1);
  auto digits = [](const std::string& part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (whole.empty() || !digits(whole) || !digits(fraction) || (dot != std::string::npos && fraction.empty()))
    return false;
  if (whole.size() > 9) return false;
  out = std::strtod(s.c_str(), nullptr);
  return out <= kMaxSeconds;
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--auto-enter") {
      o.autoEnter = true;
    } else if (a == "--gm") {
      o.gm = true;
    } else if (a == "--seconds" && i + 1 < argc) {
      if (!ParseSeconds(argv[++i], o.seconds)) {
        std::fprintf(stderr, "mantis: --seconds needs a plain number of seconds up to %.0f, not \"%s\"\n", kMaxSeconds,
                     argv[i]);
        return false;
      }
    } else if (a == "--screenshot" && i + 1 < argc) {
      o.screenshot = argv[++i];
    } else {
      std::fprintf(stderr, "usage: mantis [--headless] [--seconds N] [--screenshot PATH] [--auto-enter] [--gm]\n");
      return false;
    }
  }
  return true;
}

// A stop signal ends the frame loop like a closed window, so the game saves on its way out; a
// second one ends the process at once.
void OnStopSignal(int sig) {
  if (engine::Application::quitRequested()) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  engine::Application::Quit();
}

void Boot(engine::Engine& e, const Options& o) {
  // The shipped settings are a player build's; the GM tools are a developer's choice per run.
  if (o.gm) {
    if (game::GameSettings* settings = game::GameSettings::Instance()) settings->SetGMEnable(true);
  }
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

// Without a desktop session SDL quietly takes its offscreen or dummy driver, whose window
// nobody sees. With no display named at all SDL is not asked: its drivers' start-up complaints
// (a missing XDG_RUNTIME_DIR) would land on a normal run's terminal.
bool DisplayAvailable() {
  auto named = [](const char* var) {
    const char* v = std::getenv(var);
    return v && *v;
  };
  if (!named("DISPLAY") && !named("WAYLAND_DISPLAY") && !named("SDL_VIDEODRIVER")) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool shown = driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  engine::StartUpPhases::MarkLaunch();
  // The source tree's assets unless the caller points elsewhere.
  setenv("MANTIS_ASSET_ROOT", MANTIS_ASSET_ROOT, 0);
  Options o;
  if (!Parse(argc, argv, o)) return 2;
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, OnStopSignal);

  if (!o.headless && !DisplayAvailable()) {
    std::fprintf(stderr, o.autoEnter ? "no display found: running headless; pass --headless to silence this\n"
                                     : "no display found: running headless; nobody taps the start, so add "
                                       "--auto-enter to play the first start unattended (guest login, enter "
                                       "button), or --headless to silence this\n");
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
  const double seconds = o.seconds >= 0 ? o.seconds : 10.0;
  // Without a window nobody reads the loading screen's tip line: a start-up that stopped ends
  // the run with its reason.
  const double ran = backend.RunRealTime(seconds, [] { return !game::StartUpError().empty(); });
  if (const std::string error = game::StartUpError(); !error.empty()) {
    std::fflush(stdout);
    std::fprintf(stderr, "mantis: start-up stopped: %s\n", error.c_str());
    return 1;
  }
  std::printf("Ran %.1f s of %s headless.\n", ran, engine::SceneManager::GetActiveScene()->name().c_str());
  return Finish(o);
}
