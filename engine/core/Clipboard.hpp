// The system clipboard. Kept in memory until a platform backend installs its own accessors,
// so copying works (within the run) headless too.
#pragma once
#include <functional>
#include <string>

namespace engine {

class Clipboard {
 public:
  static void SetText(const std::string& text) {
    if (setter_) setter_(text);
    else memory_ = text;
  }
  static std::string GetText() { return getter_ ? getter_() : memory_; }
  // Both null: back to the in-memory clipboard.
  static void Install(std::function<void(const std::string&)> setter, std::function<std::string()> getter) {
    setter_ = std::move(setter);
    getter_ = std::move(getter);
  }

 private:
  static inline std::string memory_;
  static inline std::function<void(const std::string&)> setter_;
  static inline std::function<std::string()> getter_;
};

}  // namespace engine
