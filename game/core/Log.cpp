/*
 * Turns exceptions into engine error lines; a stored one is rethrown to recover its type, and null
 * is ignored.
 */
#include "game/core/Log.hpp"

namespace game {

void Log::Error(const std::exception& e) { engine::Log::Error(e.what()); }

void Log::Error(std::exception_ptr e) {
  if (!e) return;
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    Error(ex);
  } catch (...) {
    engine::Log::Error("unknown exception");
  }
}

}  // namespace game
