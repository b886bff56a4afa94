// The talent enhancement pick (one of three offered talents for a hero, re-rolled once by a
// rewarded video) and, for a hero with six talents, the choice of the talent to drop. Nothing in
// the game opens the pick yet.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/model/Records.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Tween;
class Text;
}  // namespace engine

namespace game {

class MantisHeroUIRoot;
class SkillItemUI;

class TalentTypeItem : public engine::Component {
 public:
  engine::Ref<SkillItemUI> mSkillItemUI;
  engine::Ref<engine::Image> mBgImg;
  engine::Ref<engine::Text> mDesTxt;
  TalentInfo mTalentInfo;
  std::function<void(const TalentInfo*)> mCallBack;

  TalentTypeItem() { receivesFrameCalls_ = false; }
  void Init(const TalentInfo& talent, std::function<void(const TalentInfo*)> callBack);
  void ButtonClick();
};

class TalentEnhancementDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::TalentEnhancementDialog;

  std::vector<engine::Ref<TalentTypeItem>> mTalentTypeItems;
  engine::Ref<engine::Image> mAdBtnBgImg;
  std::vector<std::string> mAdBtnBgSprites;
  engine::Ref<engine::Image> mAdBtnIconImg;
  std::vector<std::string> mAdBtnIconSprites;

  int64_t mMantisUid = 0;
  std::vector<TalentInfo> mTalentInfos;
  bool mIsAdChanged = false;

  void Start() override;
  void OnDestroy() override;
  void ButtonClick(const std::string& param);
  // An entry's pick; null when nothing is picked.
  void ChooseTalent(const TalentInfo* talent);

 private:
  void ShowTalents(bool grow);
  void AdChange();
  std::function<void()> mCallBack;
  std::vector<std::shared_ptr<engine::Tween>> mGrowTweens;
};

class TalentAbandonmentDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::TalentAbandonmentDialog;

  engine::Ref<SkillItemUI> mChooseSkillItemUI;
  engine::Ref<MantisHeroUIRoot> mMantisHeroUIRoot;
  std::vector<engine::Ref<SkillItemUI>> mSkillItemUis;
  engine::Ref<engine::Text> mDesTxt;

  int64_t mMantisUid = 0;
  TalentInfo mChooseTalentInfo;
  std::string mCurChoosetTalentID;

  void Start() override;
  void ButtonClick(const std::string& param);
  void Choose(const std::string& id, int level);

 private:
  std::function<void()> mCallBack;
};

}  // namespace game
