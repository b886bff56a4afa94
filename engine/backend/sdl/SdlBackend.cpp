#include "engine/backend/sdl/SdlBackend.hpp"

#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/backend/sdl/Audio.hpp"
#include "engine/backend/sdl/Font.hpp"
#include "engine/backend/sdl/SceneDrawer.hpp"
#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Clipboard.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/StartUpPhases.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Widgets.hpp"
#include "engine/world/AudioSource.hpp"

extern char** environ;

namespace engine {

namespace {
// SDL's own renderer, or GL on one of Mesa's rasterisers that run on the processor (a display
// without a GPU, such as a virtual X server).
bool DrawsOnProcessor(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's context is current once it is made.
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  std::string lower(reinterpret_cast<const char*>(name));
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast"})
    if (lower.find(soft) != std::string::npos) return true;
  return false;
}
}  // namespace

SdlBackend::SdlBackend(WindowOptions options) : engine_(std::make_unique<Engine>()) {
  int64_t phase = StartUpPhases::NowMs();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("Window: SDL video failed to start: ") + SDL_GetError());
    return;
  }
  started_ = true;
  IMG_Init(IMG_INIT_PNG);

  // Portrait, from the canvas reference scaled to fit the display's usable height.
  int h = int(options.reference.y / 2), w = int(options.reference.x / 2);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    float scale = std::min(float(usable.h) * options.displayShare / options.reference.y,
                           float(usable.w) * options.displayShare / options.reference.x);
    w = std::max(90, int(options.reference.x * scale));
    h = std::max(160, int(options.reference.y * scale));
  }
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error(std::string("Window: cannot open a window: ") + SDL_GetError());
    return;
  }
  StartUpPhases::Done("window", phase);
  phase = StartUpPhases::NowMs();
  // Presents paced by the display where the renderer offers it.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
    return;
  }
  if (DrawsOnProcessor(renderer_)) {
    // The drawer's own frame goes to the window's surface instead; GL would only upload and
    // compose it again on the processor.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (!OpenFrameSurface()) return;
  }
  StartUpPhases::Done("renderer", phase);
  if (frame_) Log::Info("Window: frames are drawn in memory and shown on the window's surface, without GL");
  UseRealGlyphWidths();
  drawer_ = std::make_unique<SceneDrawer>(renderer_, &SharedFont());
  if (frame_) drawer_->DrawFillsInto(frame_), drawer_->SetRedrawChangedRowsOnly(true);
  UpdateScreenSize();

  audio_ = std::make_shared<MixerAudioDevice>();
  if (audio_->open()) AudioSource::SetDevice(audio_);

  Application::SetUrlOpener([](const std::string& url) {
    if (!IsOpenableUrl(url)) {
      Log::Warning("OpenURL: not a URL: " + url);
      return false;
    }
    if (OpenWithDesktop(url)) return true;
    Log::Warning("OpenURL: no desktop opener (xdg-open) for " + url);
    return false;
  });
  Clipboard::Install([](const std::string& t) { SDL_SetClipboardText(t.c_str()); },
                     [] {
                       char* t = SDL_GetClipboardText();
                       std::string s = t ? t : "";
                       SDL_free(t);
                       return s;
                     });
  Input::SetMousePresent(false);  // the mouse arrives as finger 0
  // Keep the mouse from also arriving as a touch.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

SdlBackend::~SdlBackend() {
  Clipboard::Install(nullptr, nullptr);
  Application::SetUrlOpener(nullptr);
  // Scene objects (and their sources) go before the device they play on.
  engine_.reset();
  audio_.reset();
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (frame_) SDL_FreeSurface(frame_);
  if (window_) SDL_DestroyWindow(window_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::soundOn() const { return audio_ && audio_->open(); }

bool SdlBackend::OpenFrameSurface() {
  // The window's own pixels, not a GL texture behind them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (window) frame_ = SDL_CreateRGBSurfaceWithFormat(0, window->w, window->h, 32, SDL_PIXELFORMAT_RGBA32);
  if (frame_) renderer_ = SDL_CreateSoftwareRenderer(frame_);
  if (!renderer_) {
    Log::Error(std::string("Window: no surface to draw on: ") + SDL_GetError());
    return false;
  }
  SDL_SetSurfaceBlendMode(frame_, SDL_BLENDMODE_NONE);
  SDL_DisplayMode mode{};
  int hz = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
  if (hz <= 0) hz = 60;
  presentInterval_ = SDL_GetPerformanceFrequency() / Uint64(hz);
  return true;
}

// A resized window has a new surface: the frame, its renderer and the drawer (whose textures
// belong to that renderer) follow it.
void SdlBackend::FitFrameSurface() {
  if (!frame_) return;
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window || (window->w == frame_->w && window->h == frame_->h)) return;
  drawer_.reset();
  SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  SDL_FreeSurface(frame_);
  frame_ = nullptr;
  if (!OpenFrameSurface()) return;
  drawer_ = std::make_unique<SceneDrawer>(renderer_, &SharedFont());
  drawer_->DrawFillsInto(frame_);
  drawer_->SetRedrawChangedRowsOnly(true);
  redraw_ = true;
}

void SdlBackend::Present() {
  SDL_RenderPresent(renderer_);
  ++presents_;
  if (!frame_) return;
  // Only the rows the drawer wrote: the rest of the window already shows them.
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  bool shown = window != nullptr;
  rects_.clear();
  for (const DrawRows& rows : drawer_->drawnRows()) {
    SDL_Rect r{0, rows.from, frame_->w, std::min(rows.to, frame_->h) - rows.from};
    if (r.h <= 0) continue;
    shown = shown && SDL_BlitSurface(frame_, &r, window, &r) == 0;
    rects_.push_back(r);
  }
  if (shown && !rects_.empty()) shown = SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size())) == 0;
  if (!shown) Log::Warning(std::string("Window: frame not shown: ") + SDL_GetError());
}

void SdlBackend::UpdateScreenSize() {
  int w = 0, h = 0;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0)
    if (w != Screen::width() || h != Screen::height()) Screen::SetResolution(w, h);
}

Vec2 SdlBackend::ToScreen(float wx, float wy) const {
  int ww = 1, wh = 1;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  float sx = float(Screen::width()) / float(std::max(ww, 1)), sy = float(Screen::height()) / float(std::max(wh, 1));
  return {wx * sx, float(Screen::height()) - wy * sy};
}

int SdlBackend::FingerFor(SDL_FingerID id, bool create) {
  auto it = fingers_.find(id);
  if (it != fingers_.end()) return it->second;
  if (!create) return -2;
  // The lowest finger number not in use, as a phone numbers its touches.
  int n = 0;
  for (bool taken = true; taken; ++n) {
    taken = false;
    for (auto& [k, v] : fingers_) taken = taken || v == n;
    if (!taken) break;
  }
  fingers_[id] = n;
  return n;
}

namespace {
// The input field being edited: the selected object's, while it has focus.
InputField* EditedField() {
  GameObject* selected = EventSystem::current().currentSelectedGameObject();
  InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
  return field && field->isFocused() ? field : nullptr;
}
}  // namespace

void SdlBackend::Handle(const SDL_Event& e) {
  using T = PointerEvent::Type;
  switch (e.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::NotifyFocus(true);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::NotifyFocus(false);
      else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitFrameSurface(), UpdateScreenSize();
      // The window's pixels may be gone: the next frame is drawn even if nothing changed.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        redraw_ = true;
      break;
    // The mouse is finger 0, as on the phone the game was made for.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      Input::Inject({T::Down, 0, ToScreen(float(e.button.x), float(e.button.y))});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      Input::Inject({T::Move, 0, ToScreen(float(e.motion.x), float(e.motion.y))});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      Input::Inject({T::Up, 0, ToScreen(float(e.button.x), float(e.button.y))});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int id = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      Vec2 p{e.tfinger.x * float(Screen::width()), (1 - e.tfinger.y) * float(Screen::height())};
      T t = e.type == SDL_FINGERDOWN ? T::Down : e.type == SDL_FINGERMOTION ? T::Move : T::Up;
      Input::Inject({t, id, p});
      if (t == T::Up) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    // Typed text and the two editing keys go to the field being edited.
    case SDL_TEXTINPUT:
      if (InputField* field = EditedField()) field->ProcessText(e.text.text);
      break;
    case SDL_KEYDOWN:
      if (InputField* field = EditedField()) {
        const SDL_Keycode key = e.key.keysym.sym;
        if (key == SDLK_BACKSPACE) field->ProcessText("\b");
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) field->ProcessText("\n");
      }
      break;
    default: break;
  }
}

void SdlBackend::UpdateTextInput() {
  // The desktop's input method opens only while a field is being edited.
  const bool editing = EditedField() != nullptr;
  if (editing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (editing) SDL_StartTextInput();
  else SDL_StopTextInput();
}

void SdlBackend::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

void SdlBackend::Frame(float dt) {
  PumpEvents();
  if (Screen::neverSleep()) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
  engine_->Step(dt);
  UpdateTextInput();
  FitFrameSurface();
  if (!ok()) return;
  UpdateScreenSize();
  const Uint64 now = SDL_GetPerformanceCounter();
  // Not before the display's next refresh (a little early for the frame loop's own jitter): the
  // changed picture is drawn on a later frame, against the last one drawn.
  if (frame_ && now + presentInterval_ / 8 < nextPresent_) return;
  // A frame that would look like the one on screen is neither drawn nor presented.
  if (!drawer_->DrawFrameIfChanged(Screen::width(), Screen::height(), redraw_)) return;
  redraw_ = false;
  Present();
  nextPresent_ = nextPresent_ + presentInterval_ > now ? nextPresent_ + presentInterval_ : now + presentInterval_;
}

int SdlBackend::Run(double seconds) {
  int frames = 0;
  // Counted in double: a float total stops growing at 2^19 s of 1/60 s frames.
  double gameTime = 0;
  Uint64 freq = SDL_GetPerformanceFrequency(), last = SDL_GetPerformanceCounter();
  while (!Application::quitRequested() && (seconds < 0 || gameTime < seconds)) {
    int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    double budget = 1.0 / fps;
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = double(now - last) / double(freq);
    if (dt < budget) {
      // Sleep out the rest of the frame: the timer's overshoot is far below a frame.
      std::this_thread::sleep_for(std::chrono::duration<double>(budget - dt));
      now = SDL_GetPerformanceCounter();
      dt = double(now - last) / double(freq);
    }
    last = now;
    Frame(float(dt));
    gameTime += dt;
    ++frames;
  }
  Application::NotifyQuit();
  return frames;
}

bool SdlBackend::IsOpenableUrl(const std::string& url) {
  auto colon = url.find(':');
  if (url.empty() || colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
    return false;
  for (size_t i = 0; i < colon; ++i) {
    char c = url[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

bool SdlBackend::OpenWithDesktop(const std::string& url) {
  // The URL is one argument of xdg-open; no shell ever sees it.
  if (!IsOpenableUrl(url)) return false;
  // Spawned here so that a missing opener is known at once; reaped on a worker.
  char prog[] = "xdg-open";
  std::string arg = url;
  char* argv[] = {prog, arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, prog, nullptr, nullptr, argv, environ) != 0) return false;
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);  // the game does not wait for the browser
  }).detach();
  return true;
}

}  // namespace engine
