// Base of every dialog controller: a component with the scheduler, the dialog's parameters,
// the two flags that decide hiding under a full-screen dialog, and a delayed hide.
#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/core/CustomBehaviour.hpp"
#include "game/core/ParamMap.hpp"

namespace game {

class BaseDialog : public CustomBehaviour {
 public:
  // Full-screen: the dialogs below are hidden when this one is created (set on the template).
  bool mHideLowerDialog = false;
  // May be hidden by a full-screen dialog above it (may be cleared on the template).
  bool mHideEnable = true;
  // The map of the request that created the dialog or last brought it to the front; the
  // caller's own map, not a copy.
  std::shared_ptr<ParamMap> parameters;
  bool isDestroy = false;
  int64_t mHideTimer = -1;

  // The parameter under name, or an empty value.
  std::any GetParameter(const std::string& name) const {
    if (!parameters) return {};
    auto it = parameters->find(name);
    return it == parameters->end() ? std::any{} : it->second;
  }
  const std::shared_ptr<ParamMap>& GetParameter() const { return parameters; }
  void SetParameter(std::shared_ptr<ParamMap> map) { parameters = std::move(map); }

  void SetDestroy(bool destroy);
  bool GetDestroy() const { return isDestroy; }
  // Deactivates the dialog's object after delay seconds; 0 or less only cancels a pending hide.
  void Hide(float delay);
  void Show();

 private:
  void CancelHide();
};

}  // namespace game
