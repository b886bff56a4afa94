// Application-wide facts and events: focus, quit request, frame rate, version, data folder,
// screen size and the platform's URL opener.
#pragma once
#include <atomic>
#include <functional>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {

class Application {
 public:
  // Backends report focus changes here; components hear OnApplicationFocus once per change.
  static void NotifyFocus(bool focused);
  static bool isFocused() { return focused_; }

  // Asks the frame loop to end; safe from a signal handler.
  static void Quit();
  static bool quitRequested() { return quit_.load(); }
  // The frame loop has ended, however it ended: components hear OnApplicationQuit, once.
  static void NotifyQuit();

  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  static const std::string& version() { return version_; }
  static void SetVersion(std::string v) { version_ = std::move(v); }
  static const std::string& identifier() { return identifier_; }
  static void SetIdentifier(std::string v) { identifier_ = std::move(v); }

  // Where saves and logs live: $MANTIS_DATA_DIR, else $XDG_DATA_HOME/mantis, else ~/.local/share/mantis.
  static std::string persistentDataPath();
  static void SetPersistentDataPath(std::string path) { dataPath_ = std::move(path); }

  // The platform installs its browser opener; without one the request is logged.
  // False when the page could not be handed to anything that shows it.
  static bool OpenURL(const std::string& url);
  static void SetUrlOpener(std::function<bool(const std::string&)> opener) { urlOpener_ = std::move(opener); }

  static void Reset();

 private:
  static inline bool focused_ = true;
  static inline std::atomic<bool> quit_{false};
  static inline int targetFrameRate_ = -1;
  static inline std::string version_ = "1.0.0";
  static inline std::string identifier_ = "com.mantis.breeding";
  static inline std::string dataPath_;
  static inline std::function<bool(const std::string&)> urlOpener_;
};

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetResolution(int w, int h) { width_ = w; height_ = h; safeArea_ = {0, 0, float(w), float(h)}; }
  static Rect safeArea() { return safeArea_; }
  static void SetSafeArea(Rect r) { safeArea_ = r; }
  static bool neverSleep() { return neverSleep_; }
  static void SetNeverSleep(bool on) { neverSleep_ = on; }
  static void Reset() { SetResolution(1080, 1920); neverSleep_ = false; }

 private:
  static inline int width_ = 1080, height_ = 1920;
  static inline Rect safeArea_{0, 0, 1080, 1920};
  static inline bool neverSleep_ = false;
};

}  // namespace engine
