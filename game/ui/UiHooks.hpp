// What the dialog layer needs from services that sit elsewhere in the game (the click sound,
// the current language, the screen's notch). Start-up points these at the real services; until
// then the defaults keep the UI working silently.
#pragma once
#include <functional>
#include <string>

namespace game {

struct UiHooks {
  static inline std::function<void()> playDefaultClickSound;
  static inline std::function<bool()> isEnglish;
  static inline std::function<bool()> isNotch;

  static void PlayDefaultClickSound() {
    if (playDefaultClickSound) playDefaultClickSound();
  }
  static bool IsEnglish() { return isEnglish && isEnglish(); }
  static bool IsNotch() { return isNotch && isNotch(); }
  static void Reset() {
    playDefaultClickSound = nullptr;
    isEnglish = nullptr;
    isNotch = nullptr;
  }
};

// Presses over the interface stay the interface's: the world's tap targets under the HUD and
// the dialogs never hear them. Installed at boot.
void InstallWorldPointerHook();

// The current language's version of an asset path: "Assets/Game/" becomes "TranslationImage/EN/"
// in English and is dropped otherwise.
std::string GetLanguageResPath(const std::string& path);

// The translation of a shown text (unchanged when the table has no row for it).
std::string TranslateText(const std::string& text);

}  // namespace game
