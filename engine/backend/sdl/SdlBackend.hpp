// The window backend: a portrait window sized from the 1080x1920 canvas reference to fit the
// display, the frame loop at the target frame rate, mouse and touch as fingers into the
// engine's input queue, typed text into the input field being edited, focus, clipboard, the desktop's URL opener, and sound.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class MixerAudioDevice;
class SceneDrawer;

struct WindowOptions {
  std::string title = "螳螂";
  Vec2 reference{1080, 1920};
  // Share of the display's usable height the window takes at start.
  float displayShare = 0.9f;
};

class SdlBackend {
 public:
  explicit SdlBackend(WindowOptions options = {});
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // False when SDL could not open a window (the reason is logged).
  bool ok() const { return renderer_ != nullptr; }
  Engine& engine() { return *engine_; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SceneDrawer& drawer() { return *drawer_; }
  bool soundOn() const;
  // True when frames are drawn in memory and copied to the window's surface without GL: GL
  // there would be a software rasteriser (or none), far dearer than the drawer's own drawing.
  bool presentsWithoutGl() const { return frame_ != nullptr; }
  // Frames handed to the display so far.
  int presents() const { return presents_; }

  // Hands every waiting SDL event to the engine (pointer events wait for the next step).
  void PumpEvents();
  // One frame: events, the engine's step, drawing and present when the picture changed.
  void Frame(float dt);
  // Frames at the target frame rate (60 when unset) until the game quits, or until
  // `seconds` of game time have passed when seconds >= 0. Returns the frames run.
  int Run(double seconds = -1);

  // Window pixels (origin top-left) to screen points (origin bottom-left, drawable pixels).
  Vec2 ToScreen(float windowX, float windowY) const;
  // Opens a URL with the desktop's handler, without a shell; false for text that is not a URL.
  static bool OpenWithDesktop(const std::string& url);
  // "scheme:..." text with nothing xdg-open could read as an option.
  static bool IsOpenableUrl(const std::string& url);

 private:
  void Handle(const SDL_Event& e);
  void UpdateScreenSize();
  void UpdateTextInput();
  int FingerFor(SDL_FingerID id, bool create);
  bool OpenFrameSurface();
  void FitFrameSurface();
  void Present();

  std::unique_ptr<Engine> engine_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneDrawer> drawer_;
  // Without GL: the drawer's target, the window's size, copied to the window surface on present.
  SDL_Surface* frame_ = nullptr;
  // Presents are paced by the display here: no sooner than one refresh after the last.
  Uint64 presentInterval_ = 0;  // performance-counter ticks
  Uint64 nextPresent_ = 0;
  int presents_ = 0;
  std::vector<SDL_Rect> rects_;
  std::shared_ptr<MixerAudioDevice> audio_;
  std::map<SDL_FingerID, int> fingers_;
  bool mouseDown_ = false;
  bool redraw_ = true;  // draw the next frame whether or not it changed
  bool started_ = false;
};

}  // namespace engine
