/*
 * Fills the skill cards of the pick dialog, allows one redraw per dialog and passes the choice on.
 * Start draws ids and ShowTalents hands each one to a card together with a callback. A click
 * travels from the card through that callback to ChooseChooseCallBack, which informs the opener
 * and the duel scene before closing the dialog. The redraw goes through the same ShowTalents, this
 * time animated.
 */
#include "game/battle/ChapterRandomTalentDialog.hpp"

#include <any>

#include "engine/anim/Shortcuts.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/model/GameFunction.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticSkill.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

void ChapterTalentItem::Init(const std::string& skillID, std::function<void(const std::string&)> action) {
  // The id and callback are stored before the row lookup, so a card whose row is missing can still
  // be clicked and keeps its former picture and texts.
  mSkillID = skillID;
  mChooseCallBack = std::move(action);
  const auto* row = StaticDataInterface::Skill.GetSkill(skillID);
  if (!row) {
    engine::Log::Error("不存在的" + skillID);
    return;
  }
  widgets::SetSprite("Common/ImageRes/DeulSkill/" + row->Icon + ".png", mTalentImg);
  widgets::SetText(mTalentNameTxt, TranslateText(row->Name));
  widgets::SetText(mDesTxt, TranslateText(row->Description));
}

void ChapterTalentItem::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  if (mChooseCallBack) mChooseCallBack(mSkillID);
}

void ChapterRandomTalentDialog::Start() {
  ShowTalents(StaticDataInterface::Skill.GetRandSkillIDs(kCardCount), false);
}

void ChapterRandomTalentDialog::ShowTalents(const std::vector<std::string>& ids, bool anim) {
  engine::Ref<ChapterRandomTalentDialog> self(this);
  // Cards beyond the number of ids are hidden: with two ids and three cards, the third goes
  // inactive.
  for (size_t i = 0; i < mChapterTalentItems.size(); ++i) {
    ChapterTalentItem* item = mChapterTalentItems[i].get();
    if (!item) continue;
    item->gameObject()->SetActive(i < ids.size());
    if (i < ids.size())
      item->Init(ids[i], [self](const std::string& id) {
        if (ChapterRandomTalentDialog* d = self.get()) d->ChooseChooseCallBack(id);
      });
  }
  if (!anim) return;
  // The cards pop in one after another.
  auto seq = engine::Tweens::Sequence(this);
  for (size_t i = 0; i < mChapterTalentItems.size(); ++i) {
    ChapterTalentItem* item = mChapterTalentItems[i].get();
    if (!item) continue;
    // Each card starts flat and grows for 0.3 s, starting 0.1 s after the one before: three cards
    // start at 0, 0.1 and 0.2, and the last is full at 0.5.
    item->transform()->SetLocalScale({0, 0, 1});
    seq->Insert(0.1f * static_cast<float>(i), engine::tween::Scale(item->transform(), 1.f, 0.3f));
  }
}

void ChapterRandomTalentDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param != "AdRefresh") return;
  if (mIsRefreshTalents) {
    DialogManager::AddTipDialog("本轮只能刷新一次");
    return;
  }
  // Used up before the video plays: a failed or skipped video still spends the redraw.
  mIsRefreshTalents = true;
  engine::Ref<ChapterRandomTalentDialog> self(this);
  GameFunction::ShowRewardAd(DataConstant::AdPostion_Refresh_OneByOneTalent_ByAds, [self] {
    ChapterRandomTalentDialog* d = self.get();
    if (!d) return;
    d->ShowTalents(StaticDataInterface::Skill.GetRandSkillIDs(kCardCount), true);
    // Entry 1 is the look after the redraw; with fewer than two entries the old picture stays.
    if (d->mBtnSprites.size() > 1) widgets::SetSprite(d->mBtnSprites[1], d->mAdBtnBgImg);
    if (d->mAdSprites.size() > 1) widgets::SetSprite(d->mAdSprites[1], d->mAdIconImg);
  });
}

void ChapterRandomTalentDialog::ChooseChooseCallBack(const std::string& skillID) {
  // cb must be a named local, because f points into it. A missing or differently typed parameter
  // gives a null f and the call is skipped.
  const std::any cb = GetParameter("callBack");
  if (const auto* f = std::any_cast<std::function<void(const std::string&)>>(&cb))
    if (*f) (*f)(skillID);
  // skillID refers to the string inside the clicked card, so it is used up before the dialog that
  // owns the card is destroyed.
  if (BattleScenePort* scene = DeulManager::Instance()->mScene.get()) scene->FinishSelectSkill(skillID);
  DialogManager::DestroyDialog(this);
}

}  // namespace game
