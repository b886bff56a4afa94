/*
 * Draws one mantis record into a panel, answers the panel's buttons, and runs the talent icon and
 * the small detail popups. MantisMsg::Init keeps the record and passes control to Fill, or to
 * ShowEmpty when there is none; either one sets mMantisUid, which the sell, lock and developer
 * buttons act on later. Server replies arrive after the call has returned, so their callbacks
 * carry a copied uid and a Ref that is tested before the panel is touched. Popups get their input
 * through a parameter map and read it back in Start, so key names and stored types have to agree
 * on both sides.
 */
#include "game/widgets/MantisMsg.hpp"

#include <any>

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticQuality.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

namespace {

using widgets::SetActive;
using widgets::SetSprite;

using widgets::SetText;

std::string Translated(const std::string& s) { return StaticDataInterface::TranslationText.GetText(s); }

// The cast drops the fraction before formatting, so 1234.9 is formatted as 1234.
std::string Science(float value) { return GameFunction::GetScienceNumber(static_cast<int64_t>(value)); }

void SetSpriteNoResize(const std::string& path, const engine::Ref<engine::Image>& image) {
  if (image) RunaHelper::UpdateSprite(path, image, false);
}

// A null sprite is still assigned, which clears the picture, but the size is then left alone
// because there is nothing to measure.
void SetSpriteNative(const std::shared_ptr<engine::Sprite>& sprite, const engine::Ref<engine::Image>& image) {
  if (engine::Image* img = image.get()) {
    img->sprite = sprite;
    if (sprite) img->SetNativeSize();
  }
}

// A record passed as the base type or as an owned record.
std::shared_ptr<MantisBaseInfo> MantisParameter(const std::any& value) {
  // any_cast matches the exact stored type and does not see inheritance, so a pointer stored as
  // MyMantisInfo fails the first test and needs its own. An empty value, or one of another type,
  // ends as null, which MantisMsg::Init shows as the empty panel.
  if (const auto* p = std::any_cast<std::shared_ptr<MantisBaseInfo>>(&value)) return *p;
  if (const auto* p = std::any_cast<std::shared_ptr<MyMantisInfo>>(&value)) return *p;
  return nullptr;
}

void OpenSkillMsg(const std::string& id, int level) {
  // SkillMsgDialog::Start casts these back to exactly std::string and int. Storing the level as
  // another integer type would make that cast fail and the popup fall back to level 1.
  auto params = std::make_shared<ParamMap>();
  (*params)["skillID"] = id;
  (*params)["lv"] = level;
  DialogManager::CreateDialog(std::string(Constant::SkillMsgDialog), params, nullptr);
}

}  // namespace

// ---- talent icon ----

std::string SkillItemUI::FramePath(int level) {
  return "Common/ImageRes/SkillQuality/img_liebiao_tianfudi" + std::to_string(level) + ".png";
}

// Icon "abc" at level 2 gives ".../TalentIcon/abc_2.png", so each level of a talent needs its own
// picture file.
std::string SkillItemUI::IconPath(const std::string& icon, int level) {
  return "Common/ImageRes/TalentIcon/" + icon + "_" + std::to_string(level) + ".png";
}

// With mIsCanPing off, Press and Release return at once, so Update never sees a press begin on
// such an icon. Clearing mIsStartDown also drops a press that was running when the icon was given
// a new talent.
void SkillItemUI::Init(const std::string& skillID, int level, bool isClick) {
  mCurSkillID = skillID;
  mLevel = level;
  mIsCanClick = isClick;
  mIsCanPing = false;
  mIsStartDown = false;
  SetActive(mUnlockObj, false);
  SetActive(mLightObj, false);
  Refresh();
}

void SkillItemUI::Init(const TalentInfo& talentInfo, bool isClick) { Init(talentInfo.Id, talentInfo.level, isClick); }

// An empty callBack is allowed: ButtonClick then opens the talent popup instead of reporting a
// choice.
void SkillItemUI::Init(const std::string& skillID, int level, ChooseCallBack callBack) {
  mCurSkillID = skillID;
  mLevel = level;
  mIsCanClick = true;
  mIsCanPing = true;
  mIsStartDown = false;
  mChooseCallBack = std::move(callBack);
  SetActive(mUnlockObj, false);
  SetActive(mLightObj, false);
  Refresh();
}

void SkillItemUI::Init(const TalentInfo& talentInfo, ChooseCallBack callBack) {
  Init(talentInfo.Id, talentInfo.level, std::move(callBack));
}

// An unknown talent id returns before anything is drawn, so the icon keeps its earlier picture and
// name.
void SkillItemUI::Refresh() {
  const auto* row = StaticDataInterface::Talent.GetTalentByID(mCurSkillID);
  if (!row) return;
  // A row without an icon shows its level's frame alone.
  SetSpriteNoResize(row->Icon.empty() ? FramePath(mLevel) : IconPath(row->Icon, mLevel), mSkillIcon);
  SetText(mNameTxt, Translated(row->Name));
}

void SkillItemUI::SetLight(bool isChoose) { SetActive(mLightObj, isChoose); }
void SkillItemUI::SetUnlock(bool key) { SetActive(mUnlockObj, key); }

void SkillItemUI::SetNewGet(bool isNew) {
  SetActive(mLightObj, isNew);
  SetActive(mNewGetObj, isNew);
}

// Changes the look and stops clicks; mCurSkillID and mLevel keep their last values until the next
// Init.
void SkillItemUI::SetNullState() {
  SetSpriteNoResize(kEmptyFrame, mSkillIcon);
  SetText(mNameTxt, "");
  SetActive(mUnlockObj, false);
  SetActive(mLightObj, false);
  SetActive(mNewGetObj, false);
  mIsCanClick = false;
}

// Differs from SetNullState in the frame it draws and in leaving mUnlockObj on. A later Init hides
// that object again and sets mIsCanClick anew.
void SkillItemUI::SetUnlockState() {
  SetSpriteNoResize(kLockedFrame, mSkillIcon);
  SetText(mNameTxt, "");
  SetActive(mUnlockObj, true);
  SetActive(mLightObj, false);
  SetActive(mNewGetObj, false);
  mIsCanClick = false;
}

void SkillItemUI::ButtonClick() {
  if (!mIsCanClick) return;
  UiHooks::PlayDefaultClickSound();
  if (mChooseCallBack) {
    // The light goes on before the callback runs, so the callback can still turn it off through
    // SetLight. Other icons are not touched here; keeping a single one lit is up to the owner of
    // the icons.
    SetActive(mLightObj, true);
    mChooseCallBack(mCurSkillID, mLevel);
  } else {
    OpenMsg();
  }
}

void SkillItemUI::OpenMsg() const { OpenSkillMsg(mCurSkillID, mLevel); }

// Only records the start of the press; Update measures how long it lasts.
void SkillItemUI::Press() {
  if (!mIsCanPing) return;
  mIsStartDown = true;
  mLastTime = engine::Time::time();
}

// Letting go before Update has passed the mPing limit clears mIsStartDown, and so cancels the
// popup.
void SkillItemUI::Release() {
  if (!mIsCanPing) return;
  mIsStartDown = false;
  mLastTime = engine::Time::time();
}

void SkillItemUI::Update() {
  // The wait has to be longer than mPing. With 0.2 and a press at 10.00, a frame at 10.15 does
  // nothing and one at 10.25 opens the popup.
  if (!mIsStartDown || engine::Time::time() - mLastTime <= static_cast<double>(mPing)) return;
  // Cleared before opening so that one long press opens one popup and not another on each
  // following frame.
  mIsStartDown = false;
  OpenMsg();
}

// ---- information panel ----

void MantisMsg::Awake() {
  // Missing settings count as switched off, so the button is hidden then too.
  const GameSettings* settings = GameSettings::Instance();
  SetActive(mGMBtnObj, settings && settings->GM_TOOL_ENBALE);
}

void MantisMsg::Init(std::shared_ptr<MantisBaseInfo> mantisInfo, bool, UidCallBack sellCallBack,
                     UidCallBack refreshLockAct) {
  // The quality background always shows, whatever the caller asks.
  mIsShowBg = true;
  mMantisBaseInfo = std::move(mantisInfo);
  // The empty panel returns before the callbacks are stored. ShowEmpty sets the uid to -1, which
  // Sell refuses, so no sale starts from it.
  if (!mMantisBaseInfo) return ShowEmpty();
  mSellCallBack = std::move(sellCallBack);
  mRefrshLockCallBack = std::move(refreshLockAct);
  Fill();
}

// Needs a non-null mMantisBaseInfo, as it is dereferenced at once; Init and GMButtonClick both
// test it before calling.
void MantisMsg::Fill() {
  MantisBaseInfo& info = *mMantisBaseInfo;
  // Ownership is looked up by uid in the user's own list, not taken from the record. A mantis that
  // is not in the list shows neither lock object; an owned one shows exactly one of the two once
  // quick sell is unlocked.
  const bool owned = UserModel::Instance()->mMyMantisInfos.Contains(info.uid);
  const bool quickSell = GameFunction::IsUnlockQuickSell();
  SetActive(mLockObj, owned && quickSell && info.isLock);
  SetActive(mNoLockObj, owned && quickSell && !info.isLock);
  mMantisUid = info.uid;
  // Name, power, quality, aptitude, career and attributes are read from this data, while the lock,
  // molt count, stars and talents come from the record itself.
  const auto d = info.GetRealData();
  SetText(mNameTxt, Translated(d->name));
  SetText(mPowerTxt, Science(d->fightPower));
  if (mIsShowBg) {
    SetActive(mMantisQualityBgImg, true);
    SetSprite("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi" + std::to_string(d->quality) + ".png",
              mMantisQualityBgImg);
  }
  const auto* type = StaticDataInterface::MantisType.GetMantisType(info.ID);
  // A type without a row counts as 0, which gives the same slot picture as ShowEmpty.
  const int special = type ? type->SpecialUnits : 0;
  SetSprite(mAreaSlotPath + std::to_string(special) + ".png", mAreaSlotImage);
  widgets::ShowSpecialMark(mShenOrYiOrNormalImg, special, widgets::OtherKindMark::Keep);
  SetText(mPingFenTxt, Science(d->finialZiZhi));
  SetSprite("Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi" + std::to_string(d->ziZhiScore) + ".png",
            mZhiZhiQualityImg);
  // Index 0 is the label of a molted mantis and index 1 of one that has not molted: moltTimes 2
  // picks 0, moltTimes 0 picks 1. The size test covers both indexes, so a shorter list leaves the
  // label as it was.
  if (mYuHuaLabelSprites.size() >= 2) SetSpriteNative(mYuHuaLabelSprites[info.moltTimes != 0 ? 0 : 1], mYuHuaLabelImg);
  widgets::ShowStarBadge(mStarQuality, info.starQuality);
  SetSprite("Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + std::to_string(d->quality) + ".png", mQualityImg);
  SetSprite(widgets::CareerIconPath(d->career), mCarrerTypeImg);
  widgets::ShowCardAttributes(mAttrsTxt, [&d](AttributeType code) {
    // An attribute the record does not hold is shown as 0.
    const float* v = d->attributes.Find(code);
    return v ? *v : 0.f;
  });
  widgets::ShowCardTalents(mSkillItemUis, mNoSkillObj, info.talentInfos);
  // The animated figure comes first; the flat one is filled only when no animated figure is
  // linked. ShowEmpty hides either of them, so it has to be shown again here.
  if (MantisSpineRoot* spine = mMantisSpineCtr.get()) {
    spine->SetShowOrHide(true);
    spine->SetMantis(info.ID, mMantisBaseInfo);
  } else if (MantisUIRoot* figure = mMantisUIRootCtr.get()) {
    figure->SetShowOrHide(true);
    figure->SetMantiParts(info.ID, mMantisBaseInfo);
  }
}

void MantisMsg::ShowEmpty() {
  SetActive(mLockObj, false);
  SetActive(mNoLockObj, false);
  // -1 marks "no mantis chosen"; Sell and GMButtonClick test for it before they use the uid.
  mMantisUid = -1;
  SetText(mPowerTxt, "0");
  SetText(mNameTxt, Translated("螳螂"));
  if (MantisSpineRoot* spine = mMantisSpineCtr.get()) spine->SetShowOrHide(false);
  if (MantisUIRoot* figure = mMantisUIRootCtr.get()) figure->SetShowOrHide(false);
  for (auto& t : mAttrsTxt) SetText(t, "0");
  SetText(mPingFenTxt, "0");
  SetSprite("Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi0.png", mZhiZhiQualityImg);
  SetSprite("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi107.png", mMantisQualityBgImg);
  for (auto& item : mSkillItemUis) SetActive(item, false);
  SetActive(mNoSkillObj, true);
  // The same index Fill uses for a mantis that has not molted.
  if (mYuHuaLabelSprites.size() >= 2) SetSpriteNative(mYuHuaLabelSprites[1], mYuHuaLabelImg);
  SetActive(mShenOrYiOrNormalImg, false);
  SetSprite(mAreaSlotPath + "0.png", mAreaSlotImage);
}

// A param outside these four names plays the click sound and does nothing more.
void MantisMsg::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "Sell") Sell();
  else if (param == "CarrerBtn") DialogManager::CreateDialogOrTip(Constant::MantisCarrerDialog);
  else if (param == "Lock") Lock(true);
  else if (param == "Unlock") Lock(false);
}

void MantisMsg::Sell() {
  if (mMantisUid == -1) return DialogManager::AddTipDialog("未选择螳螂");
  // The count includes the mantis to be released. With 2 held the request is refused; with 3 it
  // goes on and leaves the two that the tip demands.
  if (UserModel::Instance()->mMyMantisInfos.size() < 3) return DialogManager::AddTipDialog("持有螳螂不能少于两只");
  // The uid is copied now, so the popup acts on the mantis shown when the button was pressed, even
  // if the panel is given another record while it is open.
  const int64_t uid = mMantisUid;
  engine::Ref<MantisMsg> self(this);
  DialogManager::AddPopDialog(
      "是否进行放生？",
      [self, uid] {
        // Sent only after the player confirms. A non-zero code ends quietly; on success the tip
        // appears even when the panel has gone, and only the callback depends on the panel.
        ApiHelper::SellMantis(uid, [self, uid](int32_t code, const ApiHelper::GoodsList&) {
          if (code != 0) return;
          DialogManager::AddTipDialog("成功放生");
          // The panel may have gone while the popup was up.
          if (MantisMsg* panel = self.get())
            if (panel->mSellCallBack) panel->mSellCallBack(uid);
        });
      },
      [] {});
}

// The two lock objects change only after a reply with code 0, so a refused request leaves the
// panel as it was. The callback is optional and gets the uid that was sent, not the one shown when
// the reply arrives.
void MantisMsg::Lock(bool isLock) {
  const int64_t uid = mMantisUid;
  engine::Ref<MantisMsg> self(this);
  ApiHelper::LockMantis(uid, isLock, [self, uid, isLock](int32_t code) {
    MantisMsg* panel = self.get();
    if (code != 0 || !panel) return;
    DialogManager::AddTipDialog(isLock ? "上锁成功" : "开锁成功");
    SetActive(panel->mLockObj, isLock);
    SetActive(panel->mNoLockObj, !isLock);
    if (panel->mRefrshLockCallBack) panel->mRefrshLockCallBack(uid);
  });
}

void MantisMsg::GMButtonClick(const std::string& parameter) {
  const GameSettings* settings = GameSettings::Instance();
  // The setting is tested again here, so the action does not depend on the button having been
  // hidden in Awake.
  if (!settings || !settings->GM_TOOL_ENBALE || parameter != "addZiZhi") return;
  if (!mMantisBaseInfo || mMantisUid == -1) return DialogManager::AddTipDialog("未选择螳螂");
  DialogManager::AddTipDialog("螳螂资质达到最大值");
  // Stars raise the quality used for the lookup: quality 3 with starQuality 2 reads row 5.
  const int quality = mMantisBaseInfo->GetRealData()->quality + mMantisBaseInfo->starQuality;
  const auto* row = StaticDataInterface::Quality.GetQuality(quality);
  if (!row) return;
  const float room = static_cast<float>(row->LastAptitudeMax - row->QualityAptitude);
  // Passes only what is still missing. With LastAptitudeMax 120 and QualityAptitude 80 the room is
  // 40; an extraZiZhi of 15 leaves 25 to pass on.
  UserModel::Instance()->UpMyMantisZiZhi(mMantisUid, room - mMantisBaseInfo->extraZiZhi);
  // The new aptitude shows at once.
  Fill();
}

// ---- popups ----

void MantisMsgDialog::Start() {
  // The panel keeps the callback beyond this call, so it holds a Ref and closes the dialog only if
  // that still exists. The refresh callback may be null because MantisMsg::Lock tests it before
  // calling.
  engine::Ref<MantisMsgDialog> self(this);
  if (MantisMsg* panel = mMantisMsg.get())
    panel->Init(MantisParameter(GetParameter("MantisBaseInfo")), false,
                [self](int64_t) {
                  if (MantisMsgDialog* d = self.get()) DialogManager::DestroyDialog(d);
                },
                nullptr);
}

// The param is ignored: any button wired to this method closes the popup, while the panel's own
// buttons go to MantisMsg::ButtonClick.
void MantisMsgDialog::ButtonClick(const std::string&) { DialogManager::DestroyDialog(this); }

void SkillMsgDialog::Start() {
  // Kept in a local because id below points into it; casting a temporary would leave a dangling
  // pointer. The same holds for lvValue and lv.
  const std::any idValue = GetParameter("skillID");
  const auto* id = std::any_cast<std::string>(&idValue);
  const std::any lvValue = GetParameter("lv");
  const auto* lv = std::any_cast<int>(&lvValue);
  // A missing level, or one not stored as int, is read as 1.
  const int level = lv ? *lv : 1;
  const auto* row = id ? StaticDataInterface::Talent.GetTalentByID(*id) : nullptr;
  // A missing id and an unknown one both end here, with the texts and the icon untouched.
  if (!row) return;
  // Clicking is off, so the icon inside the popup cannot open the same popup again.
  if (SkillItemUI* item = mSkillItem.get()) item->Init(*id, level, false);
  SetText(mNameTxt, Translated(row->Name));
  SetText(mDesTxt, StaticDataInterface::Talent.GetTalentDescription(*id, level));
}

void SkillMsgDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

void MainSkillMsgDialog::Start() {
  // Held in a local for as long as id is used, since id points into it.
  const std::any idValue = GetParameter("skillID");
  const auto* id = std::any_cast<std::string>(&idValue);
  const auto* row = id ? StaticDataInterface::Talent.GetTalentByID(*id) : nullptr;
  if (!row) return;
  if (HeroMantisSkillItem* item = mSkillItem.get()) item->Init(*id, false);
  SetText(mNameTxt, Translated(row->Name));
  // No level is given: every level's value reads alike.
  SetText(mDesTxt, StaticDataInterface::Talent.GetTalentDescription(*id, 0));
}

void MainSkillMsgDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

void PropMsgDialog::Start() {
  const std::any idValue = GetParameter("propID");
  const auto* idPtr = std::any_cast<std::string>(&idValue);
  const std::any typeValue = GetParameter("goodType");
  GoodsType type = GoodsType::None;
  // Accepts the type as the enum or as a plain int, because any_cast does not convert between
  // them. Anything else stays None, and the popup then fills nothing.
  if (const auto* t = std::any_cast<GoodsType>(&typeValue)) type = *t;
  else if (const auto* n = std::any_cast<int>(&typeValue)) type = static_cast<GoodsType>(*n);
  const std::string id = idPtr ? *idPtr : std::string();
  // A body part sets the name and the item only; the description text is not written.
  if (type == GoodsType::MantisPart) {
    const auto* part = StaticDataInterface::MantisBodyParts.GetMantisPart(id);
    if (!part) return Log::Error("MantisBodyParts表中不存在" + id);
    SetText(mNameTxt, Translated(part->Name));
    if (GoodsItem* item = mGoodsItem.get()) item->InitMantisPart(id, false);
  } else if (type == GoodsType::Props) {
    const auto* prop = StaticDataInterface::Props.GetProps(id);
    if (!prop) return Log::Error("Prop表中不存在" + id);
    // Timed props take their name and description from the row of what they give. A prop of type
    // TimeGold is titled from the Gold_ID row, but the item below is still drawn from the prop's
    // own id. Other types leave base empty and use their own row.
    const Static_Prop_t* named = prop;
    std::string_view base;
    switch (static_cast<PropType>(prop->Type)) {
      case PropType::TimeGold: base = Constant::Gold_ID; break;
      case PropType::TimeDiamond: base = Constant::Diamond_ID; break;
      case PropType::TimeLeaf: base = Constant::Leaf_ID; break;
      case PropType::TimeExp: base = Constant::Exp_ID; break;
      case PropType::TimeGodExp: base = Constant::GodExp_ID; break;
      default: break;
    }
    if (!base.empty()) named = StaticDataInterface::Props.GetProps(base);
    // Reached with null when the base row is missing; name, description and item are then all left
    // unset.
    if (!named) return;
    SetText(mNameTxt, Translated(named->Name));
    SetText(mDesTxt, Translated(named->Des));
    if (GoodsItem* item = mGoodsItem.get()) item->InitPropHideCount(id, false);
  }
}

void PropMsgDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

}  // namespace game
