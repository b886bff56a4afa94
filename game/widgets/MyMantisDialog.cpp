/*
 * Keeps the list of owned mantises in display order and feeds it to a recycled grid of
 * MantisWidget cells. Start reads the opening parameters, fills mMantisInfos, connects the tabs
 * and grid, and then applies direction, place and sort key. Changes of these three go through
 * SortCommon, which reorders the list, resets the selection, scrolls up and redraws. The grid
 * calls back through UpdateItem to draw a cell, and a cell click reaches MantisWidgetClick, which
 * moves the highlight and fills the panel. mSelectDataIndex is an index into mMantisInfos, so it
 * has to be set anew whenever the list is reordered.
 */
#include "game/widgets/MyMantisDialog.hpp"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/UiShortcuts.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/MantisWidget.hpp"
#include "game/widgets/SmallControls.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

namespace {

using widgets::SetActive;

template <class F>
F CallbackParameter(const std::any& value) {
  // The pointer form of any_cast yields null for an empty value or another type, so the caller
  // gets an empty function it can test. The stored type must match F exactly: a bare lambda put
  // into the any is not found as a std::function.
  const auto* f = std::any_cast<F>(&value);
  return f ? *f : F{};
}

// Returning -1, 0 or 1 lets the sort flip direction by multiplying with the sign, while equal
// values stay 0 and so never count as less in either direction.
int Compare(float a, float b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

std::string MyMantisDialog::OrderImagePath(int sign) {
  return "Dialog/MyMantis/Res/btn_liebiao_zhengxu" + std::to_string(sign) + ".png";
}

bool MyMantisDialog::HasParameter(const std::string& key) const { return GetParameter(key).has_value(); }

void MyMantisDialog::Start() {
  SetActive(mSellButton, GameFunction::IsUnlockToad(false));
  mSequeue = engine::Sequence::Create();
  mContentRect = dynamic_cast<engine::RectTransform*>(mScrollRoot.get());
  // The ScrollRect sits two levels above the content: content, viewport, then the view that
  // carries it.
  if (engine::Transform* content = mScrollRoot.get())
    if (engine::Transform* viewport = content->parent())
      if (engine::Transform* view = viewport->parent()) mScrollRect = view->gameObject()->GetComponent<engine::ScrollRect>();
  // Saved before ReturnTop first sets the rate to 0, so that the real value can be put back
  // afterwards.
  if (engine::ScrollRect* scroll = mScrollRect.get()) mDecelerationRate = scroll->decelerationRate;
  SetActive(mTalentCanteenBtnObj, true);
  SetActive(mChooseBtnObj, false);

  if (HasParameter("TalentCanteen")) {
    SetActive(mSellButton, false);
    const std::any slot = GetParameter("talentCanteenIndex");
    if (const auto* i = std::any_cast<int>(&slot)) mTalentCanteenIndex = *i;
    const std::any uids = GetParameter("mantisUids");
    if (const auto* list = std::any_cast<std::vector<int64_t>>(&uids)) mTalentCanteenMantisUids = *list;
    mTalentCanteenCallBack = CallbackParameter<TalentCanteenCallBack>(GetParameter("talentCanteenChooseCallBack"));
    SetActive(mChooseBtnObj, true);
    SetActive(mTalentCanteenBtnObj, false);
  }
  if (HasParameter("SubsidiaryMantis")) SetActive(mChooseBtnObj, true);
  const UserModel& user = *UserModel::Instance();
  if (HasParameter("OneByOne")) {
    // The key "mantisUids" holds a single int64_t in this mode but a vector in the TalentCanteen
    // mode. If the value is absent or of another type, no mantis is left out.
    const std::any chosen = GetParameter("mantisUids");
    const auto* chosenUid = std::any_cast<int64_t>(&chosen);
    for (const auto& [uid, info] : user.mMyMantisInfos)
      if (info && !(chosenUid && uid == *chosenUid)) mMantisInfos.push_back(info);
    SetActive(mChooseBtnObj, true);
  } else {
    for (const auto& [uid, info] : user.mMyMantisInfos)
      if (info) mMantisInfos.push_back(info);
  }

  engine::Ref<MyMantisDialog> self(this);
  if (TabWidgetController* tabs = widgetControllerAttr.get())
    tabs->Init([self](int index) {
      if (MyMantisDialog* d = self.get()) d->AttrTabChanged(index);
    });
  if (ReuseScrollRectCtrl* grid = mScrollCtrl.get()) grid->InitComponent(this);

  // Flips the initial 1 to -1 before a sort key is set, so the first real sort by power runs from
  // highest to lowest.
  PositiveFlashback();
  SelectPosition(PositionSortType::All);
  if (TabWidgetController* tabs = widgetControllerAttr.get()) tabs->RefreshButton(0);
  else AttrTabChanged(0);
  SetDefaultSelect();
}

void MyMantisDialog::OnDestroy() {
  // Stops both animations before the base class tears the dialog down.
  if (mSequeue) mSequeue->Kill();
  if (mSequeue1) mSequeue1->Kill();
  BaseDialog::OnDestroy();
}

void MyMantisDialog::ButtonClick(const std::string& parameter) {
  if (parameter == "InTree" || parameter == "InBreed" || parameter == "InAll") {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(TabWidgetController::kTabSound, true, 1.f);
    SelectPosition(parameter == "InTree"    ? PositionSortType::TreeHole
                   : parameter == "InBreed" ? PositionSortType::Breed
                                            : PositionSortType::All);
    // Replayed even when the chosen place is already current, in which case SelectPosition skips
    // the sort.
    PlayPopIn();
    return;
  }
  UiHooks::PlayDefaultClickSound();
  if (parameter == "close") {
    if (auto cb = CallbackParameter<std::function<void()>>(GetParameter("callBack"))) cb();
    DialogManager::DestroyDialog(this);
  } else if (parameter == "TalentCanteen") {
    if (GameFunction::IsUnlcokTalentTree(true))
      DialogManager::CreateDialogOrTip(Constant::TalentCultivationDialog);
  } else if (parameter == "Choose") {
    Choose();
  } else if (parameter == "positiveFlashback") {
    PositiveFlashback();
    PlayPopIn();
  }
}

void MyMantisDialog::AttrTabChanged(int index) {
  // Tab indices start at 0 while enum value 0 is None, so tab 0 is Power, 1 is Quality and 2 is
  // ZhiZi.
  const auto key = static_cast<AttrSortType>(index + 1);
  if (key == mCurAttrSortType) return;
  mCurAttrSortType = key;
  SortCommon(mIsPositiveFlashback, mCurAttrSortType, mCurPostionState);
  PlayPopIn();
}

void MyMantisDialog::PositiveFlashback() {
  mIsPositiveFlashback = -mIsPositiveFlashback;
  if (mPositiveFlashbackImg) RunaHelper::UpdateSprite(OrderImagePath(mIsPositiveFlashback), mPositiveFlashbackImg, true);
  SortCommon(mIsPositiveFlashback, mCurAttrSortType, mCurPostionState);
}

void MyMantisDialog::SelectPosition(PositionSortType tab) {
  // The place values start at 1 and the images at 0: TreeHole (1) lights image 0 and All (3)
  // lights image 2.
  const size_t selected = static_cast<size_t>(tab) - 1;
  for (size_t i = 0; i < mPostionImgs.size(); ++i) {
    engine::Image* img = mPostionImgs[i].get();
    if (!img) continue;
    const auto& sprites = i == selected ? mLightSprite : mNormalSprite;
    if (i < sprites.size()) img->sprite = sprites[i];
  }
  if (tab == mCurPostionState) return;
  mCurPostionState = tab;
  RefreshCount();
  SortCommon(mIsPositiveFlashback, mCurAttrSortType, mCurPostionState);
}

void MyMantisDialog::RefreshCount() {
  // The total comes from the user model rather than mMantisInfos, because the OneByOne mode can
  // leave one mantis out of that list.
  if (mCurPostionState != PositionSortType::All) return;
  if (engine::Text* t = mAllCountTxt.get()) t->text = std::to_string(UserModel::Instance()->mMyMantisInfos.size());
}

// Moves entries outside the chosen place behind the others instead of dropping them, so the list
// keeps its length and a later change of place can bring them back. With A and C inside and B and
// D outside, A B C D becomes A and C in sorted order, then D, B. For All nothing is set aside, and
// the key None leaves the order unsorted.
void MyMantisDialog::SortCommon(int sign, AttrSortType key, PositionSortType tab) {
  mMantisInfosTemp.clear();
  if (tab != PositionSortType::All) {
    // Walking backwards keeps the indices still to be visited valid after each erase; it also
    // collects the outsiders in reverse order.
    for (size_t i = mMantisInfos.size(); i-- > 0;) {
      if (GameFunction::JudgeMantisPosition(mMantisInfos[i]->uid, static_cast<MantisPlace>(tab))) continue;
      mMantisInfosTemp.push_back(mMantisInfos[i]);
      mMantisInfos.erase(mMantisInfos.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (key == AttrSortType::Power || key == AttrSortType::Quality || key == AttrSortType::ZhiZi) {
    std::sort(mMantisInfos.begin(), mMantisInfos.end(), [sign, key](const auto& a, const auto& b) {
      const auto da = a->GetRealData(), db = b->GetRealData();
      switch (key) {
        case AttrSortType::Power: return sign * Compare(da->fightPower, db->fightPower) < 0;
        case AttrSortType::Quality:
          // Quality runs against the other two keys. With sign -1, power 80 comes before 50, but
          // quality 1 comes before 4.
          return -sign * Compare(static_cast<float>(da->quality), static_cast<float>(db->quality)) < 0;
        default: return sign * Compare(da->finialZiZhi, db->finialZiZhi) < 0;
      }
    });
  }
  mMantisInfos.insert(mMantisInfos.end(), mMantisInfosTemp.begin(), mMantisInfosTemp.end());
  // The selection is reset before the grid is refreshed, because UpdateItem lights the cell whose
  // index equals mSelectDataIndex.
  SetDefaultSelect();
  ReturnTop();
  if (ReuseScrollRectCtrl* grid = mScrollCtrl.get()) grid->RefreshScroll(-1);
}

int MyMantisDialog::GetMantinsCount(PositionSortType tab) const {
  switch (tab) {
    case PositionSortType::TreeHole: return static_cast<int>(GameFunction::GetInTreeMantis().size());
    case PositionSortType::Breed: return static_cast<int>(GameFunction::GetInBreedMantis().size());
    case PositionSortType::All: return static_cast<int>(UserModel::Instance()->mMyMantisInfos.size());
    default: return 0;
  }
}

engine::Vec2 MyMantisDialog::GetItemSize() {
  if (engine::GameObject* prefab = mMantisPrefab.get())
    if (auto* rt = dynamic_cast<engine::RectTransform*>(prefab->transform())) return {rt->rect().width, rt->rect().height};
  return {};
}

// Pads a short list to mSmallCount slots: 4 mantises still give 9, and UpdateItem draws indices 4
// to 8 as blank cells.
int MyMantisDialog::GetAllDataCount() { return std::max(static_cast<int>(mMantisInfos.size()), mSmallCount); }

std::vector<engine::Transform*> MyMantisDialog::CreateUIItems(int count) {
  std::vector<engine::Transform*> out;
  engine::GameObject* prefab = mMantisPrefab.get();
  if (!prefab) return out;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* cell = engine::Instantiate(prefab, mScrollRoot.get());
    cell->SetActive(true);
    engine::Transform* t = cell->transform();
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    // Added even if the component is missing, so that positions here stay equal to the item
    // indices UpdateItem receives.
    mMantisWidgets.emplace_back(cell->GetComponent<MantisWidget>());
    out.push_back(t);
  }
  return out;
}

MantisWidget* MyMantisDialog::CellOf(int dataIndex) const {
  if (dataIndex < 0 || mMantisWidgets.empty()) return nullptr;
  // Relies on the grid reusing cells in rotation: with 15 cells, list index 17 is shown by cell 2.
  return mMantisWidgets[static_cast<size_t>(dataIndex) % mMantisWidgets.size()].get();
}

void MyMantisDialog::UpdateItem(int itemIndex, int dataIndex) {
  if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= mMantisWidgets.size()) return;
  MantisWidget* cell = mMantisWidgets[static_cast<size_t>(itemIndex)].get();
  if (!cell) return;
  if (dataIndex >= 0 && static_cast<size_t>(dataIndex) < mMantisInfos.size()) {
    const auto& entry = mMantisInfos[static_cast<size_t>(dataIndex)];
    engine::Ref<MyMantisDialog> self(this);
    // Init comes first because it stores the uid and index and hides the talent mark.
    // SetNoDataState may then reset the uid to -1 for a mantis outside the chosen place, which
    // makes its cell unclickable, and the last two calls work from those stored values.
    cell->Init(entry, dataIndex, mCurAttrSortType != AttrSortType::ZhiZi, [self](int64_t uid, int index) {
      if (MyMantisDialog* d = self.get()) d->MantisWidgetClick(uid, index);
    });
    cell->SetNoDataState(mCurPostionState == PositionSortType::All ||
                         GameFunction::JudgeMantisPosition(entry->uid, static_cast<MantisPlace>(mCurPostionState)));
    cell->RefreshLight(mSelectDataIndex);
    cell->ShowTalentCanteen(&mTalentCanteenMantisUids);
  } else {
    cell->SetNoDataState(false);
    // Init did not run here and the cell still holds its old index, so the highlight is switched
    // off directly instead of through RefreshLight.
    cell->ShowLight(false);
  }
}

void MyMantisDialog::ShowPanel(const std::shared_ptr<MyMantisInfo>& entry) {
  MantisMsg* panel = mMantisMsg.get();
  if (!panel) return;
  engine::Ref<MyMantisDialog> self(this);
  panel->Init(
      entry, false,
      [self](int64_t uid) {
        if (MyMantisDialog* d = self.get()) d->ReleaseFree(uid);
      },
      [self](int64_t uid) {
        if (MyMantisDialog* d = self.get()) d->RefreshUnlockState(uid);
      });
}

// Moves the highlight and shows the entry for an owned uid. An unknown uid, such as the -1 that
// SetDefaultSelect passes for an empty selection, or an index outside the bounds below ends with a
// null entry in the panel.
void MyMantisDialog::MantisWidgetClick(int64_t uid, int dataIndex) {
  if (UserModel::Instance()->mMyMantisInfos.Contains(uid)) {
    if (MantisWidget* previous = CellOf(mSelectDataIndex)) previous->ShowLight(false);
    mSelectDataIndex = dataIndex;
    if (MantisWidget* cell = CellOf(dataIndex)) cell->ShowLight(true);
    // Entries of the chosen place stand at the front, so its count bounds the selectable indices.
    // The list size is checked as well, since the model's count still includes a mantis that the
    // OneByOne mode left out.
    if (dataIndex >= 0 && dataIndex < GetMantinsCount(mCurPostionState) &&
        static_cast<size_t>(dataIndex) < mMantisInfos.size())
      return ShowPanel(mMantisInfos[static_cast<size_t>(dataIndex)]);
  }
  mSelectDataIndex = dataIndex;
  ShowPanel(nullptr);
}

void MyMantisDialog::SetDefaultSelect() {
  const bool any = GetMantinsCount(mCurPostionState) > 0 && !mMantisInfos.empty();
  // Index 0 is the first entry in sorted order; -1 means nothing is selected, and CellOf returns
  // null for it.
  mSelectDataIndex = any ? 0 : -1;
  for (auto& w : mMantisWidgets)
    if (MantisWidget* cell = w.get()) cell->ShowLight(false);
  MantisWidgetClick(any ? mMantisInfos.front()->uid : -1, mSelectDataIndex);
}

void MyMantisDialog::ReleaseFree(int64_t uid) {
  // The panel releases the mantis it shows, which is the selected entry.
  int index = mSelectDataIndex;
  // The uid decides which entry goes; the selected index is the fallback when the uid is not in
  // the list.
  const auto it = std::find_if(mMantisInfos.begin(), mMantisInfos.end(), [uid](const auto& m) { return m->uid == uid; });
  if (it != mMantisInfos.end()) index = static_cast<int>(it - mMantisInfos.begin());
  if (index >= 0 && static_cast<size_t>(index) < mMantisInfos.size()) {
    mMantisInfos.erase(mMantisInfos.begin() + index);
    if (ReuseScrollRectCtrl* grid = mScrollCtrl.get()) grid->RefreshScroll(index);
    // The refresh ran while mSelectDataIndex still held its old value and may have lit this slot
    // again for the entry that moved up.
    if (MantisWidget* cell = CellOf(index)) cell->ShowLight(false);
  }
  mSelectDataIndex = -1;
  ShowPanel(nullptr);
  RefreshCount();
  SetDefaultSelect();
}

void MyMantisDialog::RefreshUnlockState(int64_t) {
  if (MantisWidget* cell = CellOf(mSelectDataIndex)) cell->RefreshLockState();
}

void MyMantisDialog::Choose() {
  // Rejected choices return with a tip and leave the dialog open; an accepted one calls the
  // opener's callback before the dialog is destroyed. Opened without a choose mode, this does
  // nothing further.
  if (mSelectDataIndex < 0 || static_cast<size_t>(mSelectDataIndex) >= mMantisInfos.size())
    return DialogManager::AddTipDialog("未选择螳螂");
  const auto& entry = mMantisInfos[static_cast<size_t>(mSelectDataIndex)];
  const int64_t uid = entry->uid;
  if (HasParameter("TalentCanteen")) {
    if (std::find(mTalentCanteenMantisUids.begin(), mTalentCanteenMantisUids.end(), uid) !=
        mTalentCanteenMantisUids.end())
      return DialogManager::AddTipDialog("已经选过的螳螂");
    // Slot 0 takes a mantis with no molts yet; other slots skip this check.
    if (mTalentCanteenIndex == 0 && entry->moltTimes > 0) return DialogManager::AddTipDialog("该螳螂已经羽化");
    if (mTalentCanteenCallBack) mTalentCanteenCallBack(mTalentCanteenIndex, uid);
    DialogManager::DestroyDialog(this);
  } else if (HasParameter("OneByOne")) {
    const std::any chosen = GetParameter("mantisUids");
    if (const auto* c = std::any_cast<int64_t>(&chosen); c && *c == uid) return DialogManager::AddTipDialog("已经选过的螳螂");
    if (auto cb = CallbackParameter<UidCallBack>(GetParameter("OneByOneCallBack"))) cb(uid);
    DialogManager::DestroyDialog(this);
  } else if (HasParameter("SubsidiaryMantis")) {
    if (auto cb = CallbackParameter<UidCallBack>(GetParameter("SubsidiaryMantisCallBack"))) cb(uid);
    DialogManager::DestroyDialog(this);
  }
}

void MyMantisDialog::ReturnTop() {
  engine::RectTransform* content = mContentRect.get();
  // Within 5 units of the top the content counts as already there, and no animation starts.
  if (!content || std::fabs(content->anchoredPosition().y) < 5.f) return;
  if (mSequeue) mSequeue->Kill();
  // Without this, leftover scrolling momentum would work against the tween. The rate put back at
  // the end is the one saved in Start, because a run killed midway can leave the ScrollRect at 0.
  if (engine::ScrollRect* scroll = mScrollRect.get()) scroll->decelerationRate = 0;
  engine::Ref<engine::ScrollRect> scroll = mScrollRect;
  const float rate = mDecelerationRate;
  mSequeue = engine::Sequence::Create();
  mSequeue->Append(engine::tween::AnchorPos(content, {content->anchoredPosition().x, 0}, 0.2f)->SetEase(engine::Ease::Linear));
  mSequeue->OnComplete([scroll, rate] {
    if (engine::ScrollRect* s = scroll.get()) s->decelerationRate = rate;
  });
}

void MyMantisDialog::PlayPopIn() {
  // The earlier sequence and the waiting coroutine both have to stop, or two runs would scale the
  // same cells.
  if (mSequeue1) mSequeue1->Kill();
  popIn_.Stop();
  mSequeue1 = engine::Sequence::Create();
  for (auto& w : mMantisWidgets)
    if (MantisWidget* cell = w.get()) cell->transform()->SetLocalScale({0, 0, 0});
  popIn_ = StartCoroutine(PopIn());
}

engine::Routine MyMantisDialog::PopIn() {
  co_await engine::NextFrame{};
  // Built after the wait: a sequence that started empty would end at once.
  if (mSequeue1) mSequeue1->Kill();
  mSequeue1 = engine::Sequence::Create();
  for (size_t i = 0; i < mMantisWidgets.size(); ++i) {
    MantisWidget* cell = mMantisWidgets[i].get();
    if (!cell) continue;
    // Appended tweens run one after another, with a pause after each full row of three except at
    // the end. Nine cells take 9 × 0.15 s plus two pauses of 0.15 s, 1.65 s in all.
    mSequeue1->Append(engine::tween::Scale(cell->transform(), 1.f, 0.15f)->SetEase(engine::Ease::OutBack));
    if ((i + 1) % 3 == 0 && i + 1 < mMantisWidgets.size()) mSequeue1->AppendInterval(0.15f);
  }
}

}  // namespace game
