// The confirm popup lives in the dialog layer, which builds on the core; core code
// reaches it through this hook, which the dialog layer installs at start-up. Without the
// hook the text goes to the log, so nothing is lost before the dialog layer is up.
#pragma once
#include <functional>
#include <string>

namespace game {

class CoreDialogs {
 public:
  using PopDialogFn = std::function<void(const std::string& content, std::function<void()> cbOK,
                                         std::function<void()> cbCancel)>;

  static void SetPopDialog(PopDialogFn fn);
  static void AddPopDialog(const std::string& content, std::function<void()> cbOK = {},
                           std::function<void()> cbCancel = {});
};

}  // namespace game
