// The main screen's two bars: the bottom navigation (the big screens, with a lock mark over
// each locked one) and the top bar (breeding-ground occupancy, currency counts, settings, GM grants).
#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/MessageManager.hpp"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

enum class UIName : int32_t { None = 0, Room = 1, MyMantis = 2, Sample = 3, Achievement = 4, Chapter = 5 };

class DownWeight : public CustomBehaviour, public IMessageHandler {
 public:
  engine::Ref<engine::Transform> mDialogRoot;
  // Indexed by UIName - 1.
  std::vector<engine::Ref<engine::Image>> mDownImgs;
  std::vector<std::shared_ptr<engine::Sprite>> mDownNormalSprites, mDownLightSprites;
  engine::Ref<engine::GameObject> mUpEnvironmentalUnlockObj, mMantisUnlockObj, mMantisHeroUnlockObj, mMarketUnlockObj,
      mBuildUnlockObj, mStrengthenUnlockObj;
  UIName mCurUIName = UIName::Room;
  engine::SequencePtr mSeq;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void ButtonClick(const std::string& param);
  // Back to the normal sprite of the page last chosen; handed to the opened screens as "callBack".
  void SetNormal();
  void RefreshBtn(int index);
  void RefreshLocks();
  bool IsTrainUI() const { return mCurUIName == UIName::None; }
  void OpenUI(UIName uiname, const std::string& uiPath);
};

class HeadWidget : public engine::Component, public IMessageHandler {
 public:
  static inline HeadWidget* Instance = nullptr;
  engine::Ref<engine::Text> _BreedCountTxt, _DiamondCountTxt, _GoldCountTxt, _ExpCountTxt, _Gold_DiamondCountTxt,
      _LeafCountTxt;

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void ButtonClick(const std::string& parameter);
  void GMButtonClick(const std::string& param);
  void ButtonSetting() {}
  void RefreshProps();
  void RefreshBreedCount();
  // The text showing a prop's count (null for props the bar does not show).
  engine::Text* CountText(const std::string& propId) const;
};

}  // namespace game
