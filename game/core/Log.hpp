// The game's logging facade over the engine logger; the settings' switches act on the engine side.
#pragma once
#include <exception>
#include <string>

#include "engine/core/Log.hpp"

namespace game {

class Log {
 public:
  // Callers with costly debug texts test this first, so debug lines cost nothing when off.
  static bool DebugEnabled() { return engine::Log::IsAllowed(engine::LogType::Log); }
  static void Debug(const std::string& text) { engine::Log::Info(text); }
  static void Warning(const std::string& text) { engine::Log::Warning(text); }
  static void Error(const std::string& text) { engine::Log::Error(text); }
  static void Error(const std::exception& e);
  // The exception in flight or stored (what() when it is a std::exception).
  static void Error(std::exception_ptr e);
};

}  // namespace game
