// The hero talent refresh: lock some of a hero's talents, pay for a new roll, compare the old
// and the new set and keep or drop the new one.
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
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MantisHeroUIRoot;
class SkillItemUI;

class TalentRefreshDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::TalentRefreshDialog;

  engine::Ref<engine::GameObject> mPrepareObj;
  engine::Ref<engine::GameObject> mDecisionObj;
  engine::Ref<engine::GameObject> mHaveTalentObj;
  engine::Ref<engine::GameObject> mNoTalentObj;
  std::vector<engine::Ref<SkillItemUI>> mSkillItemUis;
  std::vector<engine::Ref<SkillItemUI>> mSkillItemUIListOld;
  std::vector<engine::Ref<SkillItemUI>> mSkillItemUIListNew;
  engine::Ref<engine::Text> mDesTxt;
  engine::Ref<engine::Text> mCostTxt;
  engine::Ref<engine::GameObject> mImageLock;
  engine::Ref<engine::GameObject> mImageUnlock;
  engine::Ref<MantisHeroUIRoot> mMantisHeroUIRoot;

  int64_t mMantisUid = 0;
  std::string mID;
  std::vector<TalentInfo> mCurLockTalentInfoList;
  std::vector<TalentInfo> mNewTalentInfoList;
  std::string mCurChoosetTalentID;

  void Start() override;
  void ButtonClick(const std::string& param);

  // The stage the dialog shows (tests and the screenshot).
  bool InDecision() const;

 private:
  void Build();
  void Choose(const std::string& id, int level);
  void Lock();
  void Refresh();
  void Save();
  void RefreshCost();
  void RefreshLockMarks();
  bool IsLocked(const std::string& id) const;
  void ShowList(const std::vector<engine::Ref<SkillItemUI>>& icons, const std::vector<TalentInfo>& talents);
  std::vector<TalentInfo> HeroTalents() const;

  std::function<void()> mCallBack;
};

}  // namespace game
