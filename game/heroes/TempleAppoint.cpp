/*
 * Runs the temple's hero appointment screen and the button bar that opens it. The dialog paints
 * its slots from the temple level and the list of appointed heroes in the user model, then has the
 * scroll view repaint its cells. A tap on a hero cell sends an appoint or dismiss request through
 * ApiHelper; on success the scroll view emits the appointment refresh message, and the dialog
 * answers it by repainting slots and list. The classes share the user model and talk over the
 * message bus, so a change to the model shows here once that message goes out.
 */
#include "game/heroes/TempleAppoint.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/anim/Ease.hpp"
#include "engine/anim/Shortcuts.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/ChapterMantisDialog.hpp"
#include "game/core/Log.hpp"
#include "game/heroes/HeroLookups.hpp"
#include "game/heroes/HeroScene.hpp"
#include "game/heroes/PanelSlide.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/WidgetHelpers.hpp"
#include "game/core/TextFormat.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticHeroManitisFightPower.hpp"
#include "game/staticdata/StaticHeroMantisTemple.hpp"
#include "game/staticdata/StaticMantisHero.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

using heroes::Owned;

// The appointed list marks an empty slot with -1, so pass a real hero uid here: -1 would match an
// empty slot.
bool IsOnWar(int64_t uid) {
  const auto& list = UserModel::Instance()->mOnWarHeroMantis;
  return std::find(list.begin(), list.end(), uid) != list.end();
}

// Gives 0 both for a null hero and for one without real data, so callers can sort and look up by
// the result without checking either case.
float PowerOf(const std::shared_ptr<MyHeroMantisInfo>& hero) {
  const auto d = hero ? hero->GetRealData() : nullptr;
  return d ? d->fightPower : 0.f;
}

using heroes::kQualityDir;

}  // namespace

// ---------------------------------------------------------------- scene bar

void HeroMantisSceneUICtr::Start() {
  // Both objects stay hidden until a message carrying false shows them.
  SetActive(mCloseHideObj, false);
  SetActive(mLieBiaoHideObj, false);
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK, this);
}

// Start handed the bus a plain pointer to this object, so the registration has to end before the
// object does.
void HeroMantisSceneUICtr::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void HeroMantisSceneUICtr::MessageCallbackHandler(const std::string& route, const std::any& msg) {
  if (route != Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK) return;
  // any_cast on a pointer returns null instead of throwing, so a message with no payload, or one
  // that is not a bool, leaves both objects as they are.
  const bool* value = std::any_cast<bool>(&msg);
  if (!value) return;
  // The flag is inverted: true hides the two objects and false shows them.
  SetActive(mCloseHideObj, !*value);
  SetActive(mLieBiaoHideObj, !*value);
}

// The parameter comes from the pressed button. An unknown one plays the click sound and does
// nothing else.
void HeroMantisSceneUICtr::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "HeroMantisDialog") {
    DialogManager::CreateDialogOrTip(Constant::MantisHeroDialog);
  } else if (param == "MantisHeroAppoint") {
    DialogManager::CreateDialogOrTip(Constant::MantisHeroAppointDialog);
  } else if (param == "MantisHeroBuild") {
    DialogManager::CreateDialogOrTip(Constant::MantisHeroBuildDialog);
  } else if (param == "Close") {
    // Leaving opens no dialog: listeners get three messages, the first with false as its payload,
    // and the camera is turned to the tree after them.
    MessageManager& bus = MessageManager::Instance();
    bus.EmitMessage(Constant::MSG_REFRESH_SCENE_UI, false);
    bus.EmitMessage(Constant::MSG_NOTIGY_IN_BREEDHOLE);
    bus.EmitMessage(Constant::MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD);
    hero_scene::ChangeCameraToTree();
  }
}

// ---------------------------------------------------------------- slot

void MantisHeroAppointItem::Show(Look look) {
  // Compares the one look with each panel, so exactly one of the three is on and a repaint needs
  // no reset first.
  SetActive(mObjectHave, look == Look::Have);
  SetActive(mObjectNotHave, look == Look::Empty);
  SetActive(mObjectUnlock, look == Look::Locked);
}

// ---------------------------------------------------------------- hero list

void MantisHeroMantisScrollView::Awake() {
  // The list and its powers are a snapshot taken once, here. Later refreshes repaint cells from
  // this data, so neither the order nor the cached powers follow a change in the model while the
  // view lives.
  mMantisPowerDic.clear();
  mMantisInfos.clear();
  const auto& owned = UserModel::Instance()->mMyHeroMantisInfos;
  for (const auto& [uid, hero] : owned) {
    if (!hero) continue;
    mMantisInfos.push_back(hero);
    if (mMantisPowerDic.size() < owned.size()) mMantisPowerDic[uid] = PowerOf(hero);
  }
  // Strongest hero first. The stable sort keeps heroes of equal power in the order the model lists
  // them, so ties do not shuffle between openings. Reading the cached power spares a GetRealData
  // call per comparison.
  std::stable_sort(mMantisInfos.begin(), mMantisInfos.end(), [this](const auto& a, const auto& b) {
    return mMantisPowerDic[a->uid] > mMantisPowerDic[b->uid];
  });
}

void MantisHeroMantisScrollView::Start() {
  // The controller drives this view through the IReuseScrollRect methods below, which read the
  // data Awake gathered; the list must therefore be filled before this call.
  if (ReuseScrollRectCtrl* ctrl = mScrollCtrl.get()) ctrl->InitComponent(this);
  mIsInit = true;
}

void MantisHeroMantisScrollView::RefreshScrollView() {
  // The dialog's own Start already asks for a refresh, and that may come before this view's Start
  // has set up the controller. Such an early call is dropped.
  if (!mIsInit) return;
  // Repaints just the pairs of cell and data index the controller holds now, so the scroll
  // position is kept.
  if (ReuseScrollRectCtrl* ctrl = mScrollCtrl.get())
    for (const auto& item : ctrl->itemStructs) UpdateItem(item.itemIndex, item.dataIndex);
}

// Takes the size from the template so that the layout follows its design; 180 by 240 is the
// fallback when there is no template or its transform is not a RectTransform.
engine::Vec2 MantisHeroMantisScrollView::GetItemSize() {
  if (const engine::GameObject* t = mItemTemplate.get())
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(t->transform())) return rect->sizeDelta();
  return {180, 240};
}

// Pads a short list with blank cells: with 3 heroes and a minimum of 10 the controller is told 10,
// and UpdateItem paints data indexes 3 to 9 as empty. With 14 heroes the answer is 14.
int MantisHeroMantisScrollView::GetAllDataCount() { return std::max(static_cast<int>(mMantisInfos.size()), mMinCount); }

std::vector<engine::Transform*> MantisHeroMantisScrollView::CreateUIItems(int count) {
  std::vector<engine::Transform*> out;
  const engine::GameObject* tmpl = mItemTemplate.get();
  if (!tmpl) return out;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* cell = engine::Instantiate(tmpl, mContentParent.get());
    // A failed copy is skipped before either list grows, so an index into mGoodItemWeight and one
    // into the returned transforms keep meaning the same cell.
    if (!cell) continue;
    cell->SetActive(true);
    cell->transform()->SetLocalScale({1, 1, 1});
    cell->transform()->SetLocalPosition({0, 0, 0});
    mGoodItemWeight.emplace_back(cell->GetComponent<ChapterHeroMantisItem>());
    out.push_back(cell->transform());
  }
  return out;
}

void MantisHeroMantisScrollView::UpdateItem(int itemIndex, int dataIndex) {
  // itemIndex names a reusable cell and dataIndex the hero it is to show; the two drift apart as
  // the list scrolls, so they are checked separately.
  if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= mGoodItemWeight.size()) return;
  ChapterHeroMantisItem* cell = mGoodItemWeight[static_cast<size_t>(itemIndex)].get();
  if (!cell) return;
  if (dataIndex >= 0 && static_cast<size_t>(dataIndex) < mMantisInfos.size()) {
    const auto& hero = mMantisInfos[static_cast<size_t>(dataIndex)];
    const auto power = mMantisPowerDic.find(hero->uid);
    // The cell keeps this callback, so it captures a Ref instead of the raw pointer: a click that
    // arrives after the view is gone finds null and does nothing.
    engine::Ref<MantisHeroMantisScrollView> self(this);
    cell->Init(hero, mRestrictionTypes, dataIndex, power == mMantisPowerDic.end() ? 0.f : power->second,
               [self](int64_t uid, int index) {
                 if (MantisHeroMantisScrollView* v = self.get()) v->MantisWidgetClick(uid, index);
               },
               2);
  } else {
    // A padding cell gets a null hero and no click callback, which also clears whatever hero the
    // reused cell showed before.
    cell->Init(nullptr, mRestrictionTypes, dataIndex, 0.f, nullptr, 2);
  }
}

// Searches by uid because a cell may have been given another hero since the tap. Returns null when
// the hero has scrolled out of the cells.
ChapterHeroMantisItem* MantisHeroMantisScrollView::CellShowing(int64_t uid) const {
  for (const auto& c : mGoodItemWeight)
    if (ChapterHeroMantisItem* cell = c.get(); cell && cell->mCurMantisInfo && cell->mCurMantisInfo->uid == uid)
      return cell;
  return nullptr;
}

void MantisHeroMantisScrollView::MantisWidgetClick(int64_t uid, int dataIndex) {
  Log::Debug("MantisHeroMantisScrollView MantisWidgetClick uid = " + std::to_string(uid) +
             "|dataIndex = " + std::to_string(dataIndex));
  engine::Ref<MantisHeroMantisScrollView> self(this);
  // Read before the request, since the model may have changed by the time the answer runs. On
  // success the new state is the opposite of this value.
  const bool onWar = IsOnWar(uid);
  const auto answer = [self, uid, onWar](int64_t code) {
    if (code != 0) return;
    MessageManager& bus = MessageManager::Instance();
    // The refresh goes first: it makes the dialog repaint slots and cells. The view is looked up
    // through the Ref only afterwards, because a handler of the message could have destroyed it.
    bus.EmitMessage(Constant::MSG_NOTIFY_REFRESH_MANTIS_HERO_APPOINT);
    if (MantisHeroMantisScrollView* v = self.get())
      if (ChapterHeroMantisItem* cell = v->CellShowing(uid)) cell->SetIsFight(!onWar);
    // Carries the hero record itself, so listeners for additions and removals need no lookup by
    // uid.
    bus.EmitMessage(onWar ? Constant::MSG_NOTIFY_REMOVE_HERO_MANTIS : Constant::MSG_NOTIFY_ADD_HERO_MANTIS, Owned(uid));
  };
  if (onWar) ApiHelper::OffWarHeroMantis(uid, answer);
  else ApiHelper::OnWarHeroMantis(uid, answer);
}

// ---------------------------------------------------------------- dialog

void MantisHeroAppointDialog::Start() {
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_MANTIS_HERO_APPOINT, this);
  // Painting comes before the slide so that the panel does not enter with the template's
  // placeholder content.
  RefreshSlots();
  MovePanel(true);
}

void MantisHeroAppointDialog::OnDestroy() {
  // Stops a slide still in progress, which would otherwise go on moving a panel that is being
  // destroyed.
  if (mSequence) mSequence->Kill();
  mSequence.reset();
  MessageManager::Instance().RemoveListenerAll(this);
}

void MantisHeroAppointDialog::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_REFRESH_MANTIS_HERO_APPOINT) RefreshSlots();
}

void MantisHeroAppointDialog::ButtonClick(const std::string& param) {
  if (param == "Close") {
    MovePanel(false);
  } else if (param == "TempleUp") {
    ApiHelper::UplevelHeroMantisTemple([](int32_t code) {
      // Nothing is repainted directly; the message comes back through MessageCallbackHandler, and
      // other listeners hear it too.
      if (code == 0) MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MANTIS_HERO_APPOINT);
    });
  }
}

void MantisHeroAppointDialog::RefreshSlots() {
  const UserModel& user = *UserModel::Instance();
  Log::Debug("UserModel.Instance.mHeroMantisTempleLevel = " + std::to_string(user.mHeroMantisTempleLevel));
  const auto* temple = StaticDataInterface::HeroMantisTemple.GetHeroMantisTemple(user.mHeroMantisTempleLevel);
  // A temple level without a table row opens no slots, so they all show as locked.
  const int n = temple ? temple->HeroMantisCount : 0;
  const auto need = StaticDataInterface::Configs.GetIntArrayDataById("MantisHeroAppointNeed");
  for (size_t i = 0; i < mMantisHeroAppointItemList.size(); ++i) {
    MantisHeroAppointItem* slot = mMantisHeroAppointItemList[i].get();
    if (!slot) continue;
    // With a count of 3 and five slots, indexes 0 to 2 are open, while 3 and 4 are locked and name
    // need[3] and need[4] as the level required. A config array that is too short gives a question
    // mark.
    if (static_cast<int>(i) >= n) {
      slot->Show(MantisHeroAppointItem::Look::Locked);
      SetText(slot->mUnlockTxt, "圖騰達到" + (i < need.size() ? std::to_string(need[i]) : std::string("?")) + "階解鎖");
      continue;
    }
    // The appointed list may be shorter than the number of open slots; positions past its end
    // count as empty, just like a stored -1.
    const int64_t uid = i < user.mOnWarHeroMantis.size() ? user.mOnWarHeroMantis[i] : -1;
    if (uid == -1) {
      slot->Show(MantisHeroAppointItem::Look::Empty);
      continue;
    }
    slot->Show(MantisHeroAppointItem::Look::Have);
    const auto hero = Owned(uid);
    if (!hero) continue;
    if (MantisHeroUIRoot* portrait = slot->mMantisHeroUIRoot.get()) portrait->InitMantisHero(hero->ID);
    const auto* row = StaticDataInterface::MantisHero.GetMantisHero(hero->ID);
    if (!row) continue;
    const std::string q = std::to_string(row->Quality);
    SetText(slot->mNameTxt, TranslateText(row->Name));
    if (slot->mQualityBgImg) RunaHelper::UpdateSprite(kQualityDir + "img_xiaoban_pinzhi" + q + ".png", slot->mQualityBgImg, false);
    SetSprite(kQualityDir + "img_hero_quality_" + q + ".png", slot->mQualityImg);
    if (slot->mNameBgImg) RunaHelper::UpdateSprite(kQualityDir + "img_shenpin_name_bg" + q + ".png", slot->mNameBgImg, false);
    // The bonus comes from a table looked up by power, cut to a whole number: 1234.9 looks up
    // 1234. AddValue is a fraction, so 0.25 is shown as 25 percent, and a missing row shows 0.
    const auto* step =
        StaticDataInterface::HeroMantisFightPower.GetHeroMantisFightPowerData(static_cast<int>(PowerOf(hero)));
    SetText(slot->mAddTxt, "+" + text::FloatText((step ? step->AddValue : 0.f) * 100.f) + "%");
  }
  // Done on each refresh, so the cells follow the same model state as the slots.
  if (MantisHeroMantisScrollView* list = mScrollView.get()) list->RefreshScrollView();
}

void MantisHeroAppointDialog::MovePanel(bool open) {
  heroes::SlidePanel(this, mSequence, mPanel.get(), mStartPos.get(), mEndPos.get(), open, kPanelSeconds);
}

// Must run before templates that use these components are instantiated. mMinCount and
// mRestrictionTypes are not registered as fields, so the templates do not set them.
void RegisterTempleAppointTypes() {
  using engine::ComponentRegistry;
  // The hero list's cells are the lineup's hero cells.
  RegisterChapterMantisTypes();
  ComponentRegistry::Register<HeroMantisSceneUICtr>("HeroMantisSceneUICtr")
      .Field("mCloseHideObj", &HeroMantisSceneUICtr::mCloseHideObj)
      .Field("mLieBiaoHideObj", &HeroMantisSceneUICtr::mLieBiaoHideObj)
      .Method("ButtonClick", &HeroMantisSceneUICtr::ButtonClick);
  {
    using I = MantisHeroAppointItem;
    ComponentRegistry::Register<I>("MantisHeroAppointItem")
        .Field("mObjectHave", &I::mObjectHave)
        .Field("mObjectNotHave", &I::mObjectNotHave)
        .Field("mObjectUnlock", &I::mObjectUnlock)
        .Field("mMantisHeroUIRoot", &I::mMantisHeroUIRoot)
        .Field("mQualityBgImg", &I::mQualityBgImg)
        .Field("mQualityImg", &I::mQualityImg)
        .Field("mNameBgImg", &I::mNameBgImg)
        .Field("mNameTxt", &I::mNameTxt)
        .Field("mAddTxt", &I::mAddTxt)
        .Field("mUnlockTxt", &I::mUnlockTxt)
        .Method("ButtonClick", &I::ButtonClick);
  }
  {
    using V = MantisHeroMantisScrollView;
    ComponentRegistry::Register<V>("MantisHeroMantisScrollView")
        .Field("mScrollCtrl", &V::mScrollCtrl)
        .Field("mItemTemplate", &V::mItemTemplate)
        .Field("mContentParent", &V::mContentParent)
        .Field("mItemGap", &V::mItemGap);
  }
  {
    using D = MantisHeroAppointDialog;
    ComponentRegistry::Register<D>("MantisHeroAppointDialog", "BaseDialog")
        .Field("mMantisHeroAppointItemList", &D::mMantisHeroAppointItemList)
        .Field("mScrollView", &D::mScrollView)
        .Field("mPanel", &D::mPanel)
        .Field("mStartPos", &D::mStartPos)
        .Field("mEndPos", &D::mEndPos)
        .Method("ButtonClick", &D::ButtonClick);
  }
}

}  // namespace game
