// The divine-cocoon draw: one draw for the currency, ten at once, or one for a rewarded video;
// the pity counter; the cocoon opening on the breeding ground, then the rewards.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/Asset.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

struct GoodsInfo;

void RegisterDrawCardTypes();

class DrawCardDialog : public BaseDialog, public IMessageHandler {
 public:
  using GoodsList = std::vector<std::shared_ptr<GoodsInfo>>;
  static constexpr std::string_view Path = Constant::DrawCardDialog;
  // From a draw to the rewards: the cocoon opening's length.
  static constexpr float kOpenEggSeconds = 3.f;
  static constexpr float kOpenDelay = 0.2f;

  int64_t mTenDrawCardCost = 0;
  std::string mTenDrawCardCostProp;
  std::function<void(int64_t)> mCallBack;
  bool mIsOpenEgg = false;
  engine::Ref<engine::CanvasGroup> mCanvasGroup;
  float mOpenAnimSpeed = 0.2f;
  engine::SequencePtr mSequence;
  std::vector<std::shared_ptr<engine::Sprite>> mBgBtnSprites;
  std::vector<std::shared_ptr<engine::Sprite>> mAdIconSprites;
  engine::Ref<engine::Image> mBgBtnImg;
  engine::Ref<engine::Image> mBgTenBtnImg;
  engine::Ref<engine::Image> mAdBtnImg;
  engine::Ref<engine::Image> mAdIconImg;
  engine::Ref<engine::Text> mConsumeTxt;
  engine::Ref<engine::Text> mTexConsumeTxt;
  engine::Ref<engine::Text> mAdCountTxt;
  engine::Ref<engine::Text> mRemainRewardTxt;
  std::vector<engine::Ref<engine::GameObject>> mNormalOpenObjs;
  std::vector<engine::Ref<engine::GameObject>> mAdOpenObjs;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void ButtonClick(const std::string& parameter);
  void StartGuideEvent(const std::string& parameter);
  void GMButtonClick(const std::string& parameter);
  void RefreshUI();
  void ShowDrawCardResult(const GoodsList& list);
  // The quality the cocoon opens with: a later hero replaces an earlier one.
  static int32_t GetMaxQuality(const GoodsList& list);

 private:
  void OneDraw(bool isAds);
  void TenOpenDivineCocoon();
  void GrantOneDrawPrice();
};

class DrawCardMsgDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::DrawCardMsgDialog;
  void ButtonClick();
};

}  // namespace game
