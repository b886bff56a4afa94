/*
 * Draws one entry per body-part kind and the player's total strengthen level, and lets a level be
 * bought from an entry. The dialog's Start pairs the kinds from the static table with the entries
 * by index, and each entry then reads its own level from UserModel and its row from
 * StrengthenLevel. A click goes to ApiHelper, and on success the entry calls back into the dialog,
 * which only plays effects. The numbers are redrawn when the dialog receives a strengthen or props
 * message. Two sequences, the panel slide and the pulse of the total, belong to the dialog and are
 * killed with it.
 */
#include "game/heroes/GeneticDialog.hpp"

#include <cstdio>

#include "engine/anim/Ease.hpp"
#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/heroes/PanelSlide.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

namespace {

// Both paths are held without an extension; the locked branch of ReInit appends ".png" itself.
constexpr const char* kButtonOn = "Dialog/GeneticModificationDialog/Res/img_richang_qiye1";
constexpr const char* kButtonOff = "Dialog/GeneticModificationDialog/Res/img_richang_qiye2";

// Names a kind for the error log; a kind without a case here is logged as its number.
std::string KindName(StrengthType kind) {
  switch (kind) {
    case StrengthType::Body: return "Body";
    case StrengthType::Claw: return "Claw";
    case StrengthType::Head: return "Head";
    case StrengthType::Wings: return "Wings";
    default: return std::to_string(static_cast<int>(kind));
  }
}

// The percentage of a fraction in plain decimals: 0.01 -> "1", 0.125 -> "12.5".
std::string Percent(float fraction) {
  char buf[32];
  // Four decimals hide float noise: 0.01f times 100 is slightly under 1 but prints as "1.0000".
  std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(fraction) * 100.0);
  std::string s(buf);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The point stops the zero stripping, so "100.0000" becomes "100." and then "100", never "1".
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative fraction prints as "-0.0000" and is stripped to "-0", so the sign is dropped
  // here.
  return s == "-0" ? "0" : s;
}

}  // namespace

namespace genetic {

// Keeps the order of GetAllKinds. The dialog relies on it, since the kind at index i goes to icon
// i and entry i.
std::vector<int> Kinds() {
  std::vector<int> out;
  for (int kind : StaticDataInterface::StrengthenLevel.GetAllKinds())
    if (kind >= kFirstKind) out.push_back(kind);
  return out;
}

// Kinds below kFirstKind count too, so the total can exceed the sum of the levels shown on the
// entries.
int64_t TotalLevel() {
  int64_t sum = 0;
  for (const auto& [kind, level] : UserModel::Instance()->mStrengthInfos) sum += level;
  return sum;
}

}  // namespace genetic

// ---------------------------------------------------------------- entry

void GeneticModificationItem::Init(StrengthType kind) {
  // The kind must be set before InitData, which looks up the level by it. The name is written only
  // here; ReInit leaves it alone.
  mID = kind;
  InitData();
  if (mData) SetText(mName, TranslateText(mData->Name));
  ReInit();
}

// Reads the current level and the table row for that level. If the player has no level stored for
// the kind, mLevel and mData keep their former values, so on a fresh entry mData stays null and
// callers must test it.
void GeneticModificationItem::InitData() {
  const int32_t* level = UserModel::Instance()->mStrengthInfos.Find(mID);
  if (!level) {
    Log::Error("不存在的ID：" + KindName(mID));
    return;
  }
  mLevel = *level;
  mData = StaticDataInterface::StrengthenLevel.GetStrength(static_cast<int>(mID), mLevel);
}

// Redraws the entry from the model in one of three states: top level, unlocked or locked. Each
// state sets the cost, button, lock and top-level objects it depends on, because the entry may
// have been in another state before.
void GeneticModificationItem::ReInit() {
  InitData();
  SetText(mLevelTxt, "lv. " + std::to_string(mLevel));
  if (!mData) return;
  // Translated, as the strengthen dialog shows the same row's text.
  SetText(mDes, TranslateText(mData->Remarks) + Percent(mData->ATRValue) + "%");
  // Tested before the unlock condition, so an entry at its top level shows neither a lock nor a
  // cost.
  if (mLevel >= StaticDataInterface::StrengthenLevel.GetMAxLevel(static_cast<int>(mID))) {
    SetActive(mCostRoot, false);
    SetActive(mUpBtn, false);
    SetActive(mMaxLevel, true);
    SetActive(mLockRoot, false);
    return;
  }
  SetActive(mMaxLevel, false);
  if (GameFunction::IsUnlockFunction(mData->Unlock, false)) {
    SetActive(mUpBtn, true);
    SetActive(mCostRoot, true);
    SetActive(mLockRoot, false);
    if (!mData->ConsumeProp.empty())
      if (const auto* prop = StaticDataInterface::Props.GetProps(mData->ConsumeProp.front()))
        widgets::SetSprite("Common/ImageRes/Props/" + prop->Icon + ".png", mCostIcon);
    // The check covers the whole cost lists, while the icon and the number show only their first
    // element. With two materials, a shortage of the second still gives the "not enough" look
    // beside the first one's count.
    const bool enough = ApiHelper::PropsIsEnough(mData->ConsumeProp, mData->ConsumeNum, false);
    const int64_t first = mData->ConsumeNum.empty() ? 0 : mData->ConsumeNum.front();
    SetText(mCostCount, GameFunction::TxtCommonColor(enough, GameFunction::GetScienceNumber(first)));
    const std::array<std::string, 2> looks = {kButtonOn, kButtonOff};
    // A shortage changes only the look; the button stays active, and a click still goes to the
    // action.
    if (mUpBtn) RunaHelper::UpdateSprite(GameFunction::BtnCommonImage(enough, &looks), mUpBtn, false);
    return;
  }
  SetActive(mCostRoot, false);
  SetActive(mLockRoot, true);
  SetText(mLockTxt, StaticDataInterface::Unlock.GetUnlockDescription(mData->Unlock));
  if (mUpBtn) RunaHelper::UpdateSprite(std::string(kButtonOff) + ".png", mUpBtn, false);
  SetActive(mUpBtn, false);
}

void GeneticModificationItem::ButtonClick() {
  // The answer may come when the entry no longer exists, so the callback holds a Ref and tests it
  // before touching the entry. Only code 0 is passed on to mCallBack.
  engine::Ref<GeneticModificationItem> self(this);
  ApiHelper::UpLevelStrength(mID, [self](int32_t code) {
    GeneticModificationItem* item = self.get();
    if (item && code == 0 && item->mCallBack) item->mCallBack(item->mID);
  });
}

// ---------------------------------------------------------------- dialog

void GeneticModificationDialog::Start() {
  auto& bus = MessageManager::Instance();
  bus.AddListener(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT, this);
  bus.AddListener(Constant::MSG_UPDATE_PROPS, this);
  SetActive(mGMObj, GameSettings::Instance()->GM_TOOL_ENBALE);
  const std::vector<int> kinds = genetic::Kinds();
  // Entries are matched to kinds by index alone, so with unequal counts none is initialised. Their
  // mID stays None, and RefreshItems skips them later.
  if (kinds.size() != mGeneticModificationItemList.size()) {
    Log::Error("数量不一致");
  } else {
    engine::Ref<GeneticModificationDialog> self(this);
    for (size_t i = 0; i < kinds.size(); ++i) {
      if (i < mIcons.size())
        if (const auto* row = StaticDataInterface::StrengthenLevel.GetStrength(kinds[i], 0))
          widgets::SetSprite(std::string(kIconPath) + row->Icon + ".png", mIcons[i]);
      GeneticModificationItem* item = mGeneticModificationItemList[i].get();
      if (!item) continue;
      item->Init(static_cast<StrengthType>(kinds[i]));
      // Set after Init, which doesn't call it; the entry fires it only after a successful
      // level-up.
      item->mCallBack = [self](StrengthType kind) {
        if (GeneticModificationDialog* d = self.get()) d->LvUpCallBack(kind);
      };
    }
  }
  RefreshTotal();
  heroes::SlidePanel(this, mSequence, mContentBg.get(), mStarTran.get(), mEndTran.get(), true, kSlideSeconds);
}

void GeneticModificationDialog::OnDestroy() {
  // The sequences are killed before their pointers are dropped, so they don't go on moving the
  // panel or the total's text after the dialog is gone.
  if (mSequence) mSequence->Kill();
  if (mPulse) mPulse->Kill();
  mSequence.reset();
  mPulse.reset();
  // The bus was given a plain this pointer in Start, so the dialog has to take itself off before
  // it dies.
  MessageManager::Instance().RemoveListenerAll(this);
}

// A props change can alter what is affordable but not the levels, so it redraws the entries and
// leaves the total alone.
void GeneticModificationDialog::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_UPDATE_REFRESH_MANTISCOUNT) {
    RefreshTotal();
    RefreshItems();
  } else if (route == Constant::MSG_UPDATE_PROPS) {
    RefreshItems();
  }
}

void GeneticModificationDialog::RefreshItems() {
  for (const auto& ref : mGeneticModificationItemList)
    if (GeneticModificationItem* item = ref.get(); item && item->mID != StrengthType::None) item->ReInit();
}

void GeneticModificationDialog::RefreshTotal() { SetText(mAllLevel, std::to_string(genetic::TotalLevel())); }

// Runs the slide from Start with the direction flag turned to false, on the same mSequence.
void GeneticModificationDialog::ButtonClick() {
  heroes::SlidePanel(this, mSequence, mContentBg.get(), mStarTran.get(), mEndTran.get(), false, kSlideSeconds);
}

void GeneticModificationDialog::GMButtonClick(const std::string& parameter) {
  // The GM setting is tested here as well as in Start, so the action doesn't depend on the button
  // being hidden.
  if (!GameSettings::Instance()->GM_TOOL_ENBALE || parameter != "GMUpLevel") return;
  // The kinds are raised one after another, so an earlier kind may use up materials that a later
  // one needs.
  for (int kind : genetic::Kinds()) {
    // Each level is paid for normally; the action's refusal (or no answer) ends the kind.
    for (bool more = true; more;) {
      more = false;
      ApiHelper::UpLevelStrength(static_cast<StrengthType>(kind), [&more](int32_t code) { more = code == 0; });
    }
  }
  DialogManager::AddTipDialog("GM_一键升级");
}

// Plays the feedback for a successful level-up and changes no numbers.
void GeneticModificationDialog::LvUpCallBack(StrengthType kind) {
  // Effects are indexed by distance from kFirstKind: the first kind uses effect 0, and a kind
  // numbered two higher uses effect 2. A kind outside the list just plays no effect.
  const int index = static_cast<int>(kind) - genetic::kFirstKind;
  if (index >= 0 && static_cast<size_t>(index) < mLvUpEffects.size())
    if (engine::GameObject* fx = mLvUpEffects[static_cast<size_t>(index)].get()) {
      fx->SetActive(true);
      if (auto* spine = fx->GetComponent<engine::SkeletonGraphic>())
        if (engine::AnimationState* st = spine->animationState()) st->SetAnimation(0, "animation", false);
    }
  engine::Text* total = mAllLevel.get();
  if (!total) return;
  engine::Transform* t = total->transform();
  if (mPulse) mPulse->Kill();
  // A pulse killed halfway leaves the text somewhere between 1 and 1.2, so the scale is put back
  // before the next one starts. Without this, quick level-ups would start from a swollen size.
  t->SetLocalScale({1, 1, 1});
  mPulse = engine::Tweens::Sequence(this);
  // Grows for 0.1 s and shrinks for 0.2 s, so a full pulse lasts 0.3 s.
  mPulse->Append(engine::tween::Scale(t, 1.2f, 0.1f));
  mPulse->Append(engine::tween::Scale(t, 1.f, 0.2f));
}

// Binds members to the names used in saved layouts, so a renamed string no longer matches them.
// State that the code fills in itself, such as mID, mData, mCallBack and the sequences, is not
// registered.
void RegisterGeneticTypes() {
  using engine::ComponentRegistry;
  {
    using I = GeneticModificationItem;
    ComponentRegistry::Register<I>("GeneticModificationItem")
        .Field("mName", &I::mName)
        .Field("mLevelTxt", &I::mLevelTxt)
        .Field("mDes", &I::mDes)
        .Field("mCostCount", &I::mCostCount)
        .Field("mLockTxt", &I::mLockTxt)
        .Field("mCostIcon", &I::mCostIcon)
        .Field("mUpBtn", &I::mUpBtn)
        .Field("mCostRoot", &I::mCostRoot)
        .Field("mMaxLevel", &I::mMaxLevel)
        .Field("mLockRoot", &I::mLockRoot)
        .Method("ButtonClick", &I::ButtonClick);
  }
  {
    using D = GeneticModificationDialog;
    ComponentRegistry::Register<D>("GeneticModificationDialog", "BaseDialog")
        .Field("mIcons", &D::mIcons)
        .Field("mGeneticModificationItemList", &D::mGeneticModificationItemList)
        .Field("mAllLevel", &D::mAllLevel)
        .Field("mLvUpEffects", &D::mLvUpEffects)
        .Field("mContentBg", &D::mContentBg)
        .Field("mStarTran", &D::mStarTran)
        .Field("mEndTran", &D::mEndTran)
        .Field("mGMObj", &D::mGMObj)
        .Method("ButtonClick", &D::ButtonClick)
        .Method("GMButtonClick", &D::GMButtonClick);
  }
}

}  // namespace game
