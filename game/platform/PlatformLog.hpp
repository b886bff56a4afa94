// What the platform layer may write to the log. Player ids, login ids, save blobs and free texts
// go out only when the debug switch is on (and the engine passes its lowest level).
#pragma once
#include <string>

#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"

namespace game {

class PlatformLog {
 public:
  // The settings' request debug switch, and the engine at its lowest level.
  static bool DebugOn() {
    const GameSettings* settings = GameSettings::Instance();
    return settings && settings->NET_DEBUG_LOG && Log::DebugEnabled();
  }
  // Only when the debug switch is on.
  static void Sensitive(const std::string& text) {
    if (DebugOn()) Log::Debug(text);
  }
};

}  // namespace game
