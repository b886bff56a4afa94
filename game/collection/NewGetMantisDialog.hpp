// The notice of a species seen for the first time: its figure and name; its button marks the
// species shown and hands on to whatever the opener asked for.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class MantisUIRoot;

void RegisterCollectionTypes();

class NewGetMantisDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::NewGetMantisDialog;

  engine::Ref<MantisUIRoot> mMantisUIRoot;
  engine::Ref<engine::Text> mNameTxt;
  int64_t mMantisUid = 0;

  void Start() override;
  void ButtonClick();

 private:
  std::function<void()> mCallBack;
  std::string mMantisTypeID;
};

}  // namespace game
