// The two dialogs around a catch run: the entry (best catchable quality, the day's free and
// advertisement entries) and the list of the mantises a run caught.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/model/Records.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MantisUIRoot;

class CatchTipDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::CatchTipDialog;

  engine::Ref<engine::Image> mMaxQuality;
  engine::Ref<engine::Text> mStarQuality;
  engine::Ref<engine::Text> mCatchFreeTimes;
  engine::Ref<engine::Text> mCatchAdsTimes;
  engine::Ref<engine::GameObject> mUIRoot;
  // Developer tools; Start shows them when GM_TOOL_ENBALE is set.
  engine::Ref<engine::GameObject> mGMObj;

  void Start() override;
  // May be run again at any time after Start: it redraws from the current counters, as the
  // developer reset does.
  void InitUI();
  // An unknown name does nothing beyond the click sound.
  void ButtonClick(const std::string& parameter);
  void GMButtonClick(const std::string& parameter);

 private:
  // Reply handler shared by both kinds of entry; zero means the entry was granted.
  static void Entered(int32_t code);
};

class CatchMantisWidget : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> mShenOrYiImg;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Text> mPowerTxt;
  engine::Ref<engine::Image> mMantisQualityBgIconImg;
  engine::Ref<engine::Image> mMantisQualityIconImg;
  engine::Ref<MantisUIRoot> mMantisUIRoot;
  engine::Ref<engine::Text> mStarQuality;
  // Null until InitItem has run with a record, and a click is ignored while it is.
  std::shared_ptr<MantisBaseInfo> mMantisInfo;

  void InitItem(const std::shared_ptr<MantisBaseInfo>& mantisInfo);
  void SetShenYI(int32_t specialUnits);
  void ButtonClick();
};

// Reads the parameters catchMantisList and callBack; either may be absent.
class CatchMantisInfosDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::CatchMantisInfosDialog;

  // In display order: widget i shows entry i of the list.
  std::vector<engine::Ref<CatchMantisWidget>> mCatchMantisWidgets;

  void Start() override;
  void ButtonClick();
};

}  // namespace game
