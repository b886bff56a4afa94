// Parameters handed between dialogs, between scenes and into skill casts: text key to any value.
#pragma once
#include <any>
#include <map>
#include <string>

namespace game {

using ParamMap = std::map<std::string, std::any>;

}  // namespace game
