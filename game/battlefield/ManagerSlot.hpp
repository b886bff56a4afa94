// The process-wide instance of one battle manager kind, behind its Instance() and ResetInstance().
#pragma once
#include <memory>

namespace game {

// Made on first use; ResetInstance() assigns a fresh manager into it.
template <class Manager>
std::unique_ptr<Manager>& ManagerSlot() {
  static std::unique_ptr<Manager> instance = std::make_unique<Manager>();
  return instance;
}

}  // namespace game
