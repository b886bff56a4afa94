/*
 * Shows a battle unit's card, which slides in from above, and fills the list of damage totals. The
 * card takes its unit from the open parameter or from a refresh message, and ShowUnit picks the
 * hero or the mantis layout before filling the attributes and talents both share. A close message
 * slides the card out and destroys the dialog at the end, while the button destroys it at once.
 * The list dialog makes one line per entry of the battle manager's totals and gets clicks back
 * through a callback.
 */
#include "game/battle/BattleMantisMsgDialog.hpp"

#include <any>
#include <cstdint>

#include "engine/anim/Shortcuts.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/model/AttributeType.hpp"
#include "game/model/BattleData.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

std::string Translated(const std::string& s) { return StaticDataInterface::TranslationText.GetText(s); }

// The payload of the open parameter and of the refresh route: the unit's shared record.
const BattleMantisInfo* InfoOf(const std::any& value) {
  // any_cast matches the exact type, so a shared pointer to a const record needs its own attempt.
  // An empty pointer or another type gives null, and the callers then show nothing new. The result
  // is borrowed from the value passed in and must not be kept.
  if (const auto* p = std::any_cast<std::shared_ptr<BattleMantisInfo>>(&value)) return p->get();
  if (const auto* p = std::any_cast<std::shared_ptr<const BattleMantisInfo>>(&value)) return p->get();
  if (const auto* p = std::any_cast<BattleMantisInfo>(&value)) return p;
  return nullptr;
}

void SetNotNative(const std::string& path, const engine::Ref<engine::Image>& image) {
  if (image) RunaHelper::UpdateSprite(path, image, false);
}

}  // namespace

void BattleMantisMsgDialog::Start() {
  MessageManager& bus = MessageManager::Instance();
  bus.AddListener(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG, this);
  bus.AddListener(Constant::MSG_NOTIFY_REFRESH_BATTLEMANTISMSG, this);
  // The resting place has to be read before Slide(true), which moves the card above it at once.
  if (engine::Transform* card = mContentTran.get()) mOrigonPos = card->position();
  Slide(true);
  if (const BattleMantisInfo* info = InfoOf(GetParameter("BattleMantisInfo"))) ShowUnit(*info);
}

void BattleMantisMsgDialog::OnDestroy() {
  // Stops a running slide, so its closing callback does not fire for a dialog already being
  // destroyed.
  if (mSequence) mSequence->Kill();
  mSequence.reset();
  MessageManager::Instance().RemoveListenerAll(this);
}

void BattleMantisMsgDialog::MessageCallbackHandler(const std::string& route, const std::any& msg) {
  if (route == Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG) {
    Slide(false);
  } else if (route == Constant::MSG_NOTIFY_REFRESH_BATTLEMANTISMSG) {
    // A refresh changes the contents only; the card stays where it is and does not slide again.
    if (const BattleMantisInfo* info = InfoOf(msg)) ShowUnit(*info);
  }
}

void BattleMantisMsgDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

void BattleMantisMsgDialog::Slide(bool in) {
  // Only one slide runs at a time. Without this, a slide in progress would go on pulling the card
  // towards its old goal.
  if (mSequence) mSequence->Kill();
  mSequence.reset();
  engine::Transform* card = mContentTran.get();
  const engine::Vec3 above{mOrigonPos.x, mOrigonPos.y + kSlideDistance, mOrigonPos.z};
  if (!card) {
    // With no card to move there is no slide whose end could destroy the dialog, so closing
    // happens right away.
    if (!in) DialogManager::DestroyDialog(this);
    return;
  }
  // Only the way in sets a starting place. A close during the entry therefore leaves from wherever
  // the card has got to.
  if (in) card->SetPosition(above);
  mSequence = engine::Tweens::Sequence(this);
  mSequence->Append(engine::tween::Move(card, in ? mOrigonPos : above, kSlideSeconds));
  if (!in) {
    // The callback runs after this method has returned, so it holds a Ref and does nothing if the
    // dialog has gone by then.
    engine::Ref<BattleMantisMsgDialog> self(this);
    mSequence->AppendCallback([self] {
      if (BattleMantisMsgDialog* d = self.get()) DialogManager::DestroyDialog(d);
    });
  }
}

void BattleMantisMsgDialog::ShowUnit(const BattleMantisInfo& info) {
  if (info.isHero) ShowHero(info);
  else ShowMantis(info);

  widgets::ShowCardAttributes(mAttrsTxt, [&info](AttributeType code) { return info.Attribute(code); });
  widgets::ShowCardTalents(mSkillItemUis, mNoSkillObj, info.talentInfos);
}

void BattleMantisMsgDialog::ShowHero(const BattleMantisInfo& info) {
  SetActive(mMantisUIRootCtr, false);
  SetActive(mMantisHeroUiRootCtr, true);
  if (MantisHeroUIRoot* hero = mMantisHeroUiRootCtr.get()) hero->InitMantisHero(info.ID);
  // The figure and the badge are set before the table row is looked up; an id without a row leaves
  // the name and pictures as they were.
  widgets::HideStarBadge(mStarQuality);
  const auto* row = StaticDataInterface::MantisHero.GetMantisHero(info.ID);
  if (!row) return;
  SetText(mNameTxt, Translated(row->Name));
  // The quality picture is the same for every hero. The row's Quality picks the name background
  // and the mark instead: 3 gives "img_hero_quality_3.png".
  SetSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi8.png", mQualityImg);
  // The mantis layout uses this image for its special mark, so the hero layout turns it on itself.
  SetActive(mShenOrYiOrNormalImg, true);
  SetNotNative("Common/ImageRes/MantisHeroQuality/img_shenpin_name_bg" + std::to_string(row->Quality) + ".png",
               mNameBgImg);
  SetSprite(widgets::CareerIconPath(row->CareerTendency), mCarrerTypeImg);
  SetSprite("Common/ImageRes/MantisHeroQuality/img_hero_quality_" + std::to_string(row->Quality) + ".png",
            mShenOrYiOrNormalImg);
}

void BattleMantisMsgDialog::ShowMantis(const BattleMantisInfo& info) {
  SetNotNative("Common/ImageRes/MantisHeroQuality/img_shenpin_name_bg0.png", mNameBgImg);
  const auto* row = StaticDataInterface::MantisType.GetMantisType(info.ID);
  const UserModel* user = UserModel::Instance();
  // Only the player's own mantises are found by uid. For others, or with no user model loaded,
  // owned stays null: the figure is built from the id alone and the star badge is hidden.
  const auto* found = user ? user->mMyMantisInfos.Find(info.uid) : nullptr;
  const std::shared_ptr<MantisBaseInfo> owned = found ? *found : nullptr;
  // Without a table row the card keeps its former name and figure; only the name background has
  // changed by now.
  if (!row) return;
  SetText(mNameTxt, Translated(row->Name));
  if (MantisUIRoot* figure = mMantisUIRootCtr.get()) figure->SetMantiParts(info.ID, owned);
  SetActive(mMantisUIRootCtr, true);
  SetActive(mMantisHeroUiRootCtr, false);

  if (owned) widgets::ShowStarBadge(mStarQuality, owned->starQuality);
  else widgets::HideStarBadge(mStarQuality);
  SetSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + std::to_string(row->Quality) + ".png", mQualityImg);
  SetSprite(widgets::CareerIconPath(row->CareerTendency), mCarrerTypeImg);
  SetSprite(mAreaSlotPath + std::to_string(row->SpecialUnits) + ".png", mAreaSlotImage);
  widgets::ShowSpecialMark(mShenOrYiOrNormalImg, row->SpecialUnits, widgets::OtherKindMark::Keep);
}

// ---------------------------------------------------------------- the damage list

void BattleTextItem::Init(const Data& data, CallBack callBack) {
  mData = data;
  mCallBack = std::move(callBack);
  const auto name = mData.find("Name");
  // An entry without "Name" is looked up as empty text instead of being read past the end of the
  // map.
  SetText(mText, Translated(name == mData.end() ? std::string() : name->second));
}

void BattleTextItem::ButtonClick() {
  if (mCallBack) mCallBack(mData);
}

void NewListDialog::Start() {
  const auto& map = GetParameter();
  // Only the presence of "IsDps" counts; its value is not read. Without it the list stays empty.
  if (!map || map->find("IsDps") == map->end()) return;
  const engine::GameObject* tmpl = mItemTemplate.get();
  if (!tmpl) return;
  // The line callbacks hold the dialog through a Ref, so a click after it has gone does nothing.
  engine::Ref<NewListDialog> self(this);
  for (const auto& [name, total] : BattleManager::Instance()->mDpsParameters) {
    // Name and total are joined into the one text the line shows; "Type" and "Id" are present but
    // empty, so the click callback gets all three keys.
    const BattleTextItem::Data data{{"Name", name + ":" + std::to_string(total)}, {"Type", ""}, {"Id", ""}};
    engine::GameObject* line = engine::Instantiate(tmpl, mItemParent.get());
    if (!line) continue;
    line->SetActive(true);
    BattleTextItem* item = line->GetComponent<BattleTextItem>();
    // A line whose template has no BattleTextItem stays visible but gets no text or callback, and
    // is not listed in mScriptList.
    if (!item) continue;
    item->Init(data, [self](const BattleTextItem::Data& d) {
      if (NewListDialog* dialog = self.get()) dialog->EvenClick(d);
    });
    mScriptList.emplace_back(item);
  }
}

void NewListDialog::ButtonClick(const std::string& parameter) {
  UiHooks::PlayDefaultClickSound();
  // The sound plays for every parameter, but only "Close" does anything more.
  if (parameter == "Close") DialogManager::DestroyDialog(this);
}

}  // namespace game
