// One mantis type of the collection book: figure, source, bonuses, signature talents, the book
// reward (claimed once) and the redeem of a collected type by rewarded video.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
// Declares the dialog for one collection entry, with its state, its template references and its
// click handlers. The references are bound by name when the template is set up, while the type ID
// and the values derived from it are filled in when the dialog starts. Click handlers are public
// so that they can be registered as template methods; the drawing steps stay private.
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GoodsItem;
class MantisUIRoot;

class MantisHandbookInfoDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::MantisHandbookInfoDialog;

  std::string MantiID;
  QualityType mQualityType = QualityType::Q107;
  // Number of rewards with both an ID and a count; reward slots and marks from this index on are
  // hidden.
  int32_t mRewardTypeCount = 0;
  // Stays empty unless the type comes from other mantises; SourceClick uses it to find the one
  // clicked.
  std::vector<std::string> mYuanMantisTypeIDs;

  engine::Ref<MantisUIRoot> mMantisSpine;
  engine::Ref<engine::Text> _MantiName;
  engine::Ref<engine::Image> _MantiCareer;
  engine::Ref<engine::Image> _MantiQulity;
  engine::Ref<engine::Image> _MantiQulityBG;
  engine::Ref<engine::Image> _MantiKind;
  engine::Ref<engine::Image> _DiZuo;
  engine::Ref<engine::Text> mNormalToGetText;
  engine::Ref<engine::GameObject> mSpecimentObj;
  engine::Ref<MantisUIRoot> mManitsUiRootYuan1;
  engine::Ref<MantisUIRoot> mMantisUiRootYuan2;
  engine::Ref<engine::Text> mYuanMantisNameTxt1;
  engine::Ref<engine::Text> mYuanMantisNameTxt2;
  engine::Ref<engine::Image> mGetTitleImg;
  engine::Ref<engine::Text> mAttributeTitleTxt1;
  engine::Ref<engine::Text> mAttributeTitleTxt2;
  std::vector<engine::Ref<engine::Text>> mAttributyeTypes;
  std::vector<engine::Ref<engine::Text>> mAttributyeValues;
  engine::Ref<engine::GameObject> mTwoAttrObjs;
  engine::Ref<engine::GameObject> mFourAttrObjs;
  // Order matters: entry 0 colours a collected type, entry 1 an uncollected one.
  std::vector<engine::Color> mActiveColors;
  engine::Ref<engine::GameObject> _MantiBG;
  engine::Ref<engine::GameObject> _NoSkillObj;
  engine::Ref<engine::GameObject> mSkillTemplate;
  engine::Ref<engine::Transform> mSkillParent;
  std::vector<engine::Ref<GoodsItem>> goodsItem;
  engine::Ref<engine::GameObject> _Complete;
  std::vector<engine::Ref<engine::GameObject>> _GoodsLight;
  std::vector<engine::Ref<engine::GameObject>> CanReward;
  std::vector<engine::Ref<engine::GameObject>> _GoodsCompleteMask;
  engine::Ref<engine::Image> _GetMantisImage;
  engine::Ref<engine::Image> _AdGetMantisImage;
  engine::Ref<engine::Image> _GetMantisFontImage;
  // Its parent object is what gets switched on, not the label alone.
  engine::Ref<engine::Text> _GetMantisTipText;
  engine::Ref<engine::Text> _RemainYuCountTxt;
  engine::Ref<engine::GameObject> _GMButton;

  void Start() override;
  void ButtonClick(const std::string& name);
  void GetRewardClick();
  void GetMantisClick();
  void SourceClick(const std::string& which);
  void GMClick(const std::string& name);
  void CheckLight();

 private:
  void Fill();
  void RefreshFigure();
  // Set once the static row has been found; CheckLight relies on it.
  bool mFilled = false;
};

}  // namespace game
