/*
 * Lists the strengthening kinds of one page as items, lets each be raised a level, and switches
 * between four tabs. Levels live in UserModel and the rows in
 * StaticDataInterface::StrengthenLevel; items store only their kind and read the level again on
 * each redraw. A successful upgrade emits MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, on which the dialog
 * redraws its red marks and items. mChoosePage and ImageName describe the selected tab and must
 * change in the order UpdatePage and UpdateButtonImage use.
 */
#include "game/heroes/StrengthenDialog.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Ease.hpp"
#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/GameSettings.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

namespace {

// Indexed by page - 1. The words are parts of picture file names, so they must match the files.
constexpr std::array<const char*, 4> kPageWords = {"shouyi", "zhandou", "chongwu", "qita"};
constexpr const char* kTabSound = "Sound/UI_ClickTab.mp3";

// A kind the player has no entry for counts as level 0.
int32_t LevelOf(StrengthType kind) {
  const int32_t* level = UserModel::Instance()->mStrengthInfos.Find(kind);
  return level ? *level : 0;
}

// Page 2 gives "StrengthenLevelTab_2", the key under which the tab's unlock condition is looked
// up.
std::string TabKey(int page) { return "StrengthenLevelTab_" + std::to_string(page); }

// The next level of the kind can be bought now: opened, priced and affordable.
bool CanUpgrade(StrengthType kind, int32_t level, int page) {
  const auto& table = StaticDataInterface::StrengthenLevel;
  const int id = static_cast<int>(kind);
  const auto* row = table.GetStrength(id, level);
  // The page test lets JudgeIsRed pass in the kinds of all pages and get only those of the tab it
  // is looking at.
  if (!row || row->PageType != page || level == table.GetMAxLevel(id)) return false;
  const auto* next = table.GetStrength(id, level + 1);
  // A next level without listed costs counts as not buyable here, so it raises no red mark.
  if (!next || !GameFunction::IsUnlockFunction(next->Unlock, false) || next->ConsumeProp.empty()) return false;
  // All costs must be covered; the first one that falls short ends the check. A prop without a
  // matching number is checked with 0.
  for (size_t i = 0; i < next->ConsumeProp.size(); ++i) {
    const int64_t count = i < next->ConsumeNum.size() ? next->ConsumeNum[i] : 0;
    // The check takes the change to the stock: a cost is a negative one.
    if (!ApiHelper::PropsIsEnough(next->ConsumeProp[i], -count, false)) return false;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------- rules

namespace strengthen {

// Collects the player's kinds on the page and puts them in display order. The result is a copy, so
// later level changes do not show in it.
std::vector<std::pair<StrengthType, int32_t>> PageKinds(int page) {
  const auto& table = StaticDataInterface::StrengthenLevel;
  std::vector<std::pair<StrengthType, int32_t>> out;
  for (const auto& [kind, level] : UserModel::Instance()->mStrengthInfos)
    if (table.GetPageType(static_cast<int>(kind)) == page) out.emplace_back(kind, level);
  const auto sortOf = [&table](StrengthType kind) {
    // The order is taken from the level 1 row, so a kind keeps its place as its level rises. A
    // kind without that row sorts as 0.
    const auto* row = table.GetStrength(static_cast<int>(kind), 1);
    return row ? row->Sort : 0;
  };
  // Stable, so kinds with an equal Sort keep the order in which mStrengthInfos lists them.
  std::stable_sort(out.begin(), out.end(),
                   [&sortOf](const auto& a, const auto& b) { return sortOf(a.first) < sortOf(b.first); });
  return out;
}

std::string PageWord(int page) {
  // An empty string marks a page outside 1 to 4; callers test for it and keep the former word.
  return page >= 1 && page <= 4 ? kPageWords[static_cast<size_t>(page - 1)] : std::string();
}

std::string ValueText(float atrValue, int condition, const std::string& addString) {
  // The product is cut toward zero, not rounded: 1.5 times 25 is 37.5 and shows as 37.
  const auto v = static_cast<int64_t>(std::trunc(static_cast<double>(atrValue) * condition));
  // The suffix is translated, not the value and suffix together ("60秒" has no row of its own).
  return addString.empty() ? GameFunction::GetScienceNumberNormalFont(v) : std::to_string(v) + TranslateText(addString);
}

}  // namespace strengthen

// ---------------------------------------------------------------- item

void EnvironmentalUPItem::Init(StrengthType type, Effect playAnimator) {
  PlayAnimator = std::move(playAnimator);
  const int32_t level = LevelOf(type);
  if (level < 0) return;
  // Stored before UpdataInit, which takes the kind from this field.
  Type = type;
  const auto* row = StaticDataInterface::StrengthenLevel.GetStrength(static_cast<int>(type), level);
  if (!row) return;
  SetText(UPDes, TranslateText(row->Name));
  SetText(AdditionAttributeDes, TranslateText(row->Remarks));
  UpdataInit();
  // Reported from Init and not from UpdataInit, so the redraw after an upgrade does not count as
  // another showing of the button.
  if (type == StrengthType::MoltCount)
    DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPosition_Strength_UpLv_MoltCount);
  else if (type == StrengthType::BreedSlot)
    DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPosition_Strength_UpLv_BreedSlot);
}

// Redraws what depends on the level. It can be called at any time after Init and reads the level
// itself, so callers pass nothing.
void EnvironmentalUPItem::UpdataInit() {
  const int32_t level = LevelOf(Type);
  if (level < 0) return;
  const auto& table = StaticDataInterface::StrengthenLevel;
  const auto* row = table.GetStrength(static_cast<int>(Type), level);
  if (!row) return;
  SetActive(mAdObj, false);
  // The button and the maximum sign exclude each other; >= also covers a level above the table's
  // last one.
  const bool atMax = level >= table.GetMAxLevel(static_cast<int>(Type));
  SetActive(UpLevelMax, atMax);
  SetActive(UPButtonObj, !atMax);
  SetText(UPLevel, "lv." + std::to_string(row->Level));
  SetText(AdditionAttribute, strengthen::ValueText(row->ATRValue, row->Condition, row->AddString));
  SetActive(mRedObj, false);
  // Hides the parent of the text, so whatever else sits beside it goes as well.
  if (engine::Text* t = ConditionText.get())
    if (engine::Transform* parent = t->transform()->parent()) parent->gameObject()->SetActive(false);
  SetActive(ConditionText1, false);
  // The picture depends on the kind alone: its number completes the file name.
  if (UPAttributeImage)
    RunaHelper::UpdateSprite(std::string(UPAttributeImagePath) + std::to_string(static_cast<int>(Type)) + ".png",
                             UPAttributeImage, true);
  // The costs are the action's to check; the item shows none.
  SetActive(UPConsumeObj, false);
}

void EnvironmentalUPItem::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  const bool moult = Type == StrengthType::MoltCount;
  // The video gates these two kinds only while advertisements run at all.
  if ((moult || Type == StrengthType::BreedSlot) && GameFunction::AdsIsOpen()) {
    // The video can outlast the dialog, so the item is held by a Ref and tested before the upgrade
    // is requested.
    engine::Ref<EnvironmentalUPItem> self(this);
    GameFunction::ShowRewardAd(moult ? DataConstant::AdPosition_Strength_UpLv_MoltCount
                                     : DataConstant::AdPosition_Strength_UpLv_BreedSlot,
                               [self] {
                                 if (EnvironmentalUPItem* item = self.get()) item->UpLvTemp();
                               });
    // The upgrade is requested only from the callback; going on here would request it without the
    // video.
    return;
  }
  UpLvTemp();
}

// Requests one level and acts only on code 0. Other codes leave the item as it is.
void EnvironmentalUPItem::UpLvTemp() {
  engine::Ref<EnvironmentalUPItem> self(this);
  ApiHelper::UpLevelStrength(Type, [self](int32_t code) {
    EnvironmentalUPItem* item = self.get();
    if (!item || code != 0) return;
    // The dialog answers this by redrawing all its items. The UpdataInit below keeps this one
    // right even where no dialog is listening.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, item->Type);
    DialogManager::AddTipDialog("升级成功");
    if (item->PlayAnimator) item->PlayAnimator(item->mAnimatorTransform.get());
    item->UpdataInit();
  });
}

void EnvironmentalUPItem::GMBUTTONCLICK() {
  if (!GameSettings::Instance()->GM_TOOL_ENBALE) return;
  UserModel& user = *UserModel::Instance();
  const int32_t max = StaticDataInterface::StrengthenLevel.GetMAxLevel(static_cast<int>(Type));
  // One call per missing level: from 3 to a maximum of 10 that makes seven. The message follows
  // the loop, so listeners redraw once.
  for (int32_t level = LevelOf(Type); level < max; ++level) user.UpLevelStrength(Type);
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, Type);
  DialogManager::AddTipDialog("GM升满级");
  UpdataInit();
}

// ---------------------------------------------------------------- dialog

void EnvironmentalUPDialog::Start() {
  // Paired with RemoveListenerAll in OnDestroy; without that the manager would keep a pointer to a
  // destroyed dialog.
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, this);
  OpenDialogAnim();
  mChoosePage = 1;
  ImageName = strengthen::PageWord(1);
  const std::any page = GetParameter("page");
  // The parameter must hold exactly an int. With another type or none, the cast gives null and
  // page 1 stays. A value of 3 selects "chongwu".
  if (const int* p = std::any_cast<int>(&page)) {
    mChoosePage = *p;
    if (!strengthen::PageWord(*p).empty()) ImageName = strengthen::PageWord(*p);
  }
  // The old and new page are the same here, so the tab is first drawn as unselected and then as
  // selected; the second drawing stays.
  UpdateButtonImage(mChoosePage);
  for (const auto& [kind, level] : strengthen::PageKinds(mChoosePage))
    if (EnvironmentalUPItem* item = MakeItem()) item->Init(kind, EffectCallBack());
  ApiHelper::RemoveStrengthPageIndex(StrengthPageGroupType::Breed);
  JudgeIsRed();
}

void EnvironmentalUPDialog::OnDestroy() {
  if (mSequeue) mSequeue->Kill();
  mSequeue.reset();
  MessageManager::Instance().RemoveListenerAll(this);
}

void EnvironmentalUPDialog::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route != Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP) return;
  // An upgrade spends stock, which can change what is affordable on other pages too, so the marks
  // of all four tabs are worked out again.
  JudgeIsRed();
  // Items hidden by UpdatePage are redrawn as well; that does not make them visible.
  for (const auto& ref : mEnvironmentalUpItems)
    if (EnvironmentalUPItem* item = ref.get()) item->UpdataInit();
}

void EnvironmentalUPDialog::ButtonClick(const std::string& parameter) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(kTabSound, true, 1.f);
  int page = 0;
  if (parameter == "payBack") page = 1;
  else if (parameter == "fight") page = 2;
  else if (parameter == "mantis") page = 3;
  else if (parameter == "other") page = 4;
  else return;
  // A locked tab ends here, before its page mark is removed or the selection moves.
  if (!GameFunction::IsUnlockFunction(TabKey(page), true)) return;
  // Comes before UpdatePage, whose first step reads the page marks again.
  ApiHelper::RemoveStrengthPageIndex(static_cast<StrengthPageGroupType>(page));
  UpdatePage(page);
}

void EnvironmentalUPDialog::UpdatePage(int page) {
  // Placed ahead of the same-page test, so pressing the current tab still refreshes the marks.
  JudgeIsRed();
  if (page == mChoosePage) return;
  // Must run while mChoosePage still names the old page, because it uses that to reset the old
  // tab.
  UpdateButtonImage(page);
  const auto kinds = strengthen::PageKinds(page);
  for (size_t i = 0; i < kinds.size(); ++i) {
    // MakeItem appends to the list, so the list grows as far as the largest page shown. With 5
    // items and 3 kinds, the first 3 are refilled and the last 2 hidden below.
    EnvironmentalUPItem* item = i < mEnvironmentalUpItems.size() ? mEnvironmentalUpItems[i].get() : MakeItem();
    if (!item) continue;
    item->gameObject()->SetActive(true);
    item->Init(kinds[i].first, EffectCallBack());
  }
  for (size_t i = kinds.size(); i < mEnvironmentalUpItems.size(); ++i)
    if (EnvironmentalUPItem* item = mEnvironmentalUpItems[i].get()) item->gameObject()->SetActive(false);
  mChoosePage = page;
}

void EnvironmentalUPDialog::UpdateButtonImage(int newPage) {
  const auto tab = [this](int page, const char* bg, const char* suffix) {
    if (page < 1 || page > 4) return;
    const auto i = static_cast<size_t>(page - 1);
    if (i < mButtonImageList.size()) widgets::SetSprite(bg, mButtonImageList[i]);
    // Uses ImageName as it stands at the time of the call, which is why the order of the three
    // steps below matters.
    if (i < mButtonTextImageList.size())
      widgets::SetSprite("Dialog/EnvironmentalUP/Image/txt_shengji_" + ImageName + suffix, mButtonTextImageList[i]);
  };
  // Going from page 1 to 2, tab 1 gets "shouyi" with "zi2.png"; then ImageName becomes "zhandou"
  // and tab 2 gets it with "zi.png". Changing ImageName earlier would put the new word on the old
  // tab.
  tab(mChoosePage, "Common/ImageBest/btn_tongyong_anniu3.png", "zi2.png");
  if (!strengthen::PageWord(newPage).empty()) ImageName = strengthen::PageWord(newPage);
  tab(newPage, "Common/ImageBest/btn_tongyong_anniu2.png", "zi.png");
}

void EnvironmentalUPDialog::JudgeIsRed() {
  const UserModel& user = *UserModel::Instance();
  for (int p = 1; p <= 4; ++p) {
    const auto i = static_cast<size_t>(p - 1);
    const bool unlocked = GameFunction::IsUnlockFunction(TabKey(p), false);
    // These objects mark a closed tab, so they show while it is locked. The bounds test allows a
    // template with fewer than four.
    if (i < mUnlockObjs.size()) SetActive(mUnlockObjs[i], !unlocked);
    bool red = false;
    if (unlocked) {
      const bool* unseen = user.mStrengthPageGroups.Find(static_cast<StrengthPageGroupType>(p));
      // Either a set page mark or one buyable level is enough; the loop stops at the first hit.
      // Locked tabs show no red mark.
      red = unseen && *unseen;
      for (const auto& [kind, level] : user.mStrengthInfos) {
        if (red) break;
        red = CanUpgrade(kind, level, p);
      }
    }
    if (i < mRedObjs.size()) SetActive(mRedObjs[i], red);
  }
}

// Plays the upgrade effect on an item. Finished effects are only switched off, and one that is
// inactive is taken again before a new clone is made.
void EnvironmentalUPDialog::UplvAnimation(engine::Transform* at) {
  engine::GameObject* effect = nullptr;
  // Two quick upgrades need two effects, as the first is still active; a third one after both have
  // ended adds none.
  for (const auto& pooled : mUpLvEffectPool)
    if (engine::GameObject* go = pooled.get(); go && !go->activeInHierarchy()) {
      effect = go;
      break;
    }
  if (!effect) {
    const engine::GameObject* tmpl = mUpLvEffect.get();
    if (!tmpl) return;
    effect = engine::Instantiate(tmpl, at);
    if (!effect) return;
    mUpLvEffectPool.emplace_back(effect);
  }
  effect->SetActive(true);
  engine::Ref<engine::GameObject> shown(effect);
  bool timed = true;
  if (auto* spine = effect->GetComponent<engine::SkeletonGraphic>())
    if (engine::AnimationState* st = spine->animationState())
      if (engine::TrackEntryPtr entry = st->SetAnimation(0, "animation", false)) {
        // Switching it off is also what returns the effect to the pool, so one of the two ways of
        // ending must be set up.
        entry->Complete = [shown](engine::TrackEntry&) { SetActive(shown, false); };
        timed = false;
      }
  if (timed) StartSchedulerOnce([shown] { SetActive(shown, false); }, kEffectSeconds);
  // A reused effect may still hang on another item. It is moved without keeping its world position
  // and then centred on the new parent.
  if (at) effect->transform()->SetParent(at, false);
  effect->transform()->SetLocalPosition({0, 0, 0});
}

void EnvironmentalUPDialog::CloseButtonClick() {
  UiHooks::PlayDefaultClickSound();
  const std::any cb = GetParameter("callBack");
  // The parameter must be exactly a std::function<void()>; another callable type is ignored, and
  // so is an empty function. It runs before the closing slide, while the dialog still exists.
  if (const auto* f = std::any_cast<std::function<void()>>(&cb); f && *f) (*f)();
  CloseAnim();
}

void EnvironmentalUPDialog::OpenDialogAnim() {
  engine::Transform* panel = mBgTran.get();
  engine::Transform* from = mBgOrigonTran.get();
  if (!panel || !from) return;
  // The panel's place in the template is its rest position. It must be read before the panel is
  // moved to the start mark.
  const engine::Vec3 rest = panel->position();
  panel->SetPosition(from->position());
  if (mSequeue) mSequeue->Kill();
  mSequeue = engine::Tweens::Sequence(this);
  mSequeue->Append(engine::tween::Move(panel, rest, kSlideSeconds)->SetEase(engine::Ease::OutCirc));
}

void EnvironmentalUPDialog::CloseAnim() {
  // Stops an opening slide that is still running, so that two sequences do not move the panel at
  // once.
  if (mSequeue) mSequeue->Kill();
  mSequeue.reset();
  engine::Transform* panel = mBgTran.get();
  engine::Transform* from = mBgOrigonTran.get();
  if (!panel || !from) {
    // Without the marks there is no slide whose end could destroy the dialog, so that happens
    // here.
    DialogManager::DestroyDialog(this);
    return;
  }
  engine::Ref<EnvironmentalUPDialog> self(this);
  mSequeue = engine::Tweens::Sequence(this);
  mSequeue->Append(engine::tween::Move(panel, from->position(), kSlideSeconds)->SetEase(engine::Ease::InCirc));
  // Runs after the slide, so the panel is out at its start mark before the dialog goes.
  mSequeue->AppendCallback([self] {
    if (EnvironmentalUPDialog* d = self.get()) DialogManager::DestroyDialog(d);
  });
}

// Clones one item, switches it on at scale 1 and adds it to the list. Callers must be ready for
// null, when the template or its component is missing.
EnvironmentalUPItem* EnvironmentalUPDialog::MakeItem() {
  const engine::GameObject* tmpl = mItemTemplate.get();
  if (!tmpl) return nullptr;
  engine::GameObject* go = engine::Instantiate(tmpl, mItemParent.get());
  if (!go) return nullptr;
  go->SetActive(true);
  go->transform()->SetLocalScale({1, 1, 1});
  auto* item = go->GetComponent<EnvironmentalUPItem>();
  if (item) mEnvironmentalUpItems.emplace_back(item);
  return item;
}

EnvironmentalUPItem::Effect EnvironmentalUPDialog::EffectCallBack() {
  engine::Ref<EnvironmentalUPDialog> self(this);
  // Items keep this function, so it holds a Ref and does nothing once the dialog is gone.
  return [self](engine::Transform* at) {
    if (EnvironmentalUPDialog* d = self.get()) d->UplvAnimation(at);
  };
}

// Relies on the guard in RegisterHeroTypes to run once.
void RegisterStrengthenTypes() {
  using engine::ComponentRegistry;
  {
    using I = EnvironmentalUPItem;
    // The strings follow the members' spelling, capitals included, and have to match the
    // templates; PlayAnimator and Type are set in code by Init.
    ComponentRegistry::Register<I>("EnvironmentalUPItem")
        .Field("mAnimatorTransform", &I::mAnimatorTransform)
        .Field("UPDes", &I::UPDes)
        .Field("AdditionAttributeDes", &I::AdditionAttributeDes)
        .Field("UPLevel", &I::UPLevel)
        .Field("AdditionAttribute", &I::AdditionAttribute)
        .Field("UPAttributeImage", &I::UPAttributeImage)
        .Field("UPButtonObj", &I::UPButtonObj)
        .Field("UpLevelMax", &I::UpLevelMax)
        .Field("UPConsumeObj", &I::UPConsumeObj)
        .Field("mAdObj", &I::mAdObj)
        .Field("mRedObj", &I::mRedObj)
        .Field("ConditionText", &I::ConditionText)
        .Field("ConditionText1", &I::ConditionText1)
        .Method("ButtonClick", &I::ButtonClick)
        .Method("GMBUTTONCLICK", &I::GMBUTTONCLICK);
  }
  {
    using D = EnvironmentalUPDialog;
    // The item list and the effect pool are not registered, because MakeItem and UplvAnimation
    // fill them while the dialog runs.
    ComponentRegistry::Register<D>("EnvironmentalUPDialog", "BaseDialog")
        .Field("mButtonImageList", &D::mButtonImageList)
        .Field("mButtonTextImageList", &D::mButtonTextImageList)
        .Field("mUnlockObjs", &D::mUnlockObjs)
        .Field("mRedObjs", &D::mRedObjs)
        .Field("mItemTemplate", &D::mItemTemplate)
        .Field("mItemParent", &D::mItemParent)
        .Field("mUpLvEffect", &D::mUpLvEffect)
        .Field("mBgTran", &D::mBgTran)
        .Field("mBgOrigonTran", &D::mBgOrigonTran)
        .Method("ButtonClick", &D::ButtonClick)
        .Method("CloseButtonClick", &D::CloseButtonClick);
  }
}

}  // namespace game
