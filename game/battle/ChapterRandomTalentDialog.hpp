// The duel's skill pick: three random skills as cards, one redraw after a rewarded video per
// pick; the chosen skill goes to the duel scene, which starts the fight with it.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ChapterTalentItem : public engine::Component {
 public:
  engine::Ref<engine::Image> mBgImg;
  engine::Ref<engine::Text> mTalentNameTxt;
  engine::Ref<engine::Image> mTalentImg;
  engine::Ref<engine::Text> mDesTxt;
  std::function<void(const std::string&)> mChooseCallBack;
  std::string mSkillID;

  ChapterTalentItem() { receivesFrameCalls_ = false; }
  void Init(const std::string& skillID, std::function<void(const std::string&)> action);
  void ButtonClick();
};

class ChapterRandomTalentDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::ChapterRandomTalentDialog;
  static constexpr int kCardCount = 3;

  // Index 0 before the redraw, 1 after it.
  std::vector<std::string> mBtnSprites;
  std::vector<std::string> mAdSprites;
  engine::Ref<engine::Image> mAdBtnBgImg;
  engine::Ref<engine::Image> mAdIconImg;
  std::vector<engine::Ref<ChapterTalentItem>> mChapterTalentItems;
  bool mIsRefreshTalents = false;

  void Start() override;
  void ButtonClick(const std::string& param);
  void ChooseChooseCallBack(const std::string& skillID);

 private:
  void ShowTalents(const std::vector<std::string>& ids, bool anim);
};

}  // namespace game
