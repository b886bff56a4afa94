// Small steps the player actions share: the held player model, the refusals (a tip, then the
// callback with 10) and list helpers. A named namespace, so that a file's own helper of the
// same name stays its own.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/ui/DialogManager.hpp"

namespace game::model {

inline UserModel& User() { return *UserModel::Instance(); }

inline void RefuseCode(const std::string& tip, const std::function<void(int32_t)>& callBack) {
  DialogManager::AddTipDialog(tip);
  if (callBack) callBack(10);
}

inline void RefuseGoods(const std::string& tip, const ApiHelper::GoodsCallback& callBack) {
  DialogManager::AddTipDialog(tip);
  if (callBack) callBack(10, {});
}

inline void Append(ApiHelper::GoodsList& out, const ApiHelper::GoodsList& part) {
  out.insert(out.end(), part.begin(), part.end());
}

template <class T>
bool Contains(const std::vector<T>& list, const T& v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// The entry at i, or a value-initialised one past the end.
template <class T>
T At(const std::vector<T>& list, size_t i) {
  return i < list.size() ? list[i] : T{};
}

// The text's translation with its "{0}" replaced by the value: a filled text has no row of its own.
inline std::string Fill(const std::string& text, const std::string& value) {
  return GameFunction::GetTranslationText(text, "{0}", value);
}

}  // namespace game::model
