// The five-star rating prompt, which sends satisfied players to the store's review and others
// to the feedback form, and the feedback form, which posts the player's text to the server.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class InputField;
}

namespace game {

// Steps reported to the analytics facade.
enum class FiveStarSetp : int32_t {
  show_scoreguide_succ = 1,
  click_submit_bad = 2,
  click_submit_good = 3,
  click_later = 4,
  close_scoreguide = 5,
};

class FiveStarAppraiseDialog : public BaseDialog {
 public:
  void Start() override;
  // "five", "roast", "next"; any other text reports the close step and keeps the prompt.
  void ButtonClick(const std::string& parameter);
};

class AppraiseDialog : public BaseDialog {
 public:
  static constexpr size_t MaxLength = 200;  // UTF-16 units
  static constexpr int64_t CommitInterval = 60000;  // ms
  static constexpr const char* FailedTip = "提交失败，请稍后再试";

  engine::Ref<engine::InputField> mInput;
  // Milliseconds of the game clock of the last accepted report; for the run only.
  static inline int64_t mLastCommitTime = 0;

  void ButtonClick(const std::string& parameter);
  void Close();
  bool IsSending() const { return sending_; }

  // The text's length in UTF-16 code units.
  static size_t Utf16Length(const std::string& utf8);

 private:
  void Commit();
  std::shared_ptr<char> alive_ = std::make_shared<char>();
  bool sending_ = false;
};

}  // namespace game
