// Base of every dialog controller: a component with the scheduler and the dialog's parameters.
#pragma once
#include <any>
#include <memory>
#include <string>

#include "game/core/CustomBehaviour.hpp"
#include "game/core/ParamMap.hpp"

namespace game {

class BaseDialog : public CustomBehaviour {
 public:
  std::shared_ptr<ParamMap> parameters;

  // The parameter under name, or an empty value.
  std::any GetParameter(const std::string& name) const {
    if (!parameters) return {};
    auto it = parameters->find(name);
    return it == parameters->end() ? std::any{} : it->second;
  }
};

}  // namespace game
