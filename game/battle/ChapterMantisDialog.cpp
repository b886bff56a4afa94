/*
 * Lets the player choose the battle lineup from two lists, normal mantises and heroes, by single
 * clicks or a one-click fill. A cell's click goes through its callback to
 * MantisLineupList::MantisWidgetClick, which calls the lineup functions; these change the saved
 * positions through ApiHelper and, when a battle scene is running, its units too. The cells read
 * their marks back from UserModel's saved positions, so lists are redrawn after a change. Both
 * lists must be set up before a tab is shown, and the one-click fill handles heroes before normal
 * mantises because heroes use up part of the normal list's allowance.
 */
#include "game/battle/ChapterMantisDialog.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Shortcuts.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/BattleHelpers.hpp"
#include "game/battle/BattlePositionGroupComponent.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticRestrictions.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/SmallControls.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

// Shown both when the count limit is reached and when no free cell is left.
constexpr const char* kFullTip = "达到最大上阵数量";

// Null when the ID has no row in the table, so callers test the result before using it.
const Static_MantisType_t* TypeOf(const MantisBaseInfo& m) { return StaticDataInterface::MantisType.GetMantisType(m.ID); }

// The fraction is cut off, not rounded, before formatting: 1234.9 is passed on as 1234.
std::string PowerText(float power) { return GameFunction::GetScienceNumber(static_cast<int64_t>(power)); }

// Shows the object the text sits on.
void ShowText(const engine::Ref<engine::Text>& t, bool on) {
  if (engine::Text* text = t.get()) text->gameObject()->SetActive(on);
}

// Backgrounds keep the cell's size whatever the picture's.
void SetBackground(const std::string& path, const engine::Ref<engine::Image>& image) {
  if (image) RunaHelper::UpdateSprite(path, image, false);
}

void BarredTip(const std::string& career) {
  // The placeholder is spelt {level}, but the career's name is put in its place.
  DialogManager::AddTipDialog(GameFunction::GetTranslationText("不能上阵{level}的螳螂", "{level}", career));
}


// Owned records of one kind, strongest first. Powers are taken once: the order and the texts hold
// while the dialog is open.
template <class Owned, class Info>
void FillByPower(const Owned& owned, std::vector<std::shared_ptr<Info>>& out,
                 std::unordered_map<int64_t, float>& power) {
  // The list is rebuilt, but the power table is kept: a uid already in it keeps its old figure and
  // only newcomers are computed. A refill while the dialog is open therefore does not reorder
  // known records.
  out.clear();
  for (const auto& [uid, info] : owned)
    if (info) {
      out.push_back(info);
      if (!power.contains(uid)) power[uid] = info->GetRealData()->fightPower;
    }
  // Equal powers keep the order of the owned container, so ties do not jump between refills.
  std::stable_sort(out.begin(), out.end(),
                   [&power](const auto& a, const auto& b) { return power[a->uid] > power[b->uid]; });
}

// The cells a list made, each kept with its cell component.
template <class Cell>
std::vector<engine::Transform*> KeepCells(int count, const std::function<engine::GameObject*()>& make,
                                          std::vector<engine::Ref<Cell>>& cells) {
  // Cells are appended in step with the returned transforms. An instance without the component
  // still adds an empty Ref, so the two keep matching indexes; a failed instance ends the loop and
  // leaves fewer than count.
  std::vector<engine::Transform*> out;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* cell = make();
    if (!cell) break;
    cells.emplace_back(cell->GetComponent<Cell>());
    out.push_back(cell->transform());
  }
  return out;
}

template <class Cell>
void MarkCells(const std::vector<engine::Ref<Cell>>& cells, int64_t uid, bool fielded) {
  // Changes just the fielded mark on cells that show this uid, without filling them again.
  for (const auto& ref : cells)
    if (Cell* cell = ref.get(); cell && cell->mCurMantisInfo && cell->mCurMantisInfo->uid == uid)
      cell->SetIsFight(fielded);
}

// The one-click fill's last steps for one kind: entries of that kind not picked are withdrawn
// first, so the freed cells can take the picks; false when a pick found no free cell.
template <class Owned, class Info>
bool FieldPicks(const Owned& owned, std::vector<std::shared_ptr<Info>> picks) {
  // A copy, because Withdraw asks for entries to be removed from the saved lineup while this loop
  // is still running.
  const auto entries = UserModel::Instance()->mBattleMantisPostions;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    // Entries of the other kind are left where they stand, so a hero fill does not disturb normal
    // mantises.
    if (!*it || !owned.Contains((*it)->uid)) continue;
    const int64_t uid = (*it)->uid;
    auto picked = std::find_if(picks.begin(), picks.end(), [uid](const auto& p) { return p->uid == uid; });
    // A pick that is already fielded keeps its cell and needs no step. With A, B and C fielded and
    // A and D picked, B and C are withdrawn, A is dropped from the picks, and the loop below
    // fields D.
    if (picked != picks.end()) picks.erase(picked);
    else lineup::Withdraw(uid);
  }
  // Stops at the first pick without a cell; the ones placed before it stay fielded.
  for (const auto& p : picks)
    if (!lineup::IsFielded(p->uid) && !lineup::Field(p->uid)) return false;
  return true;
}

}  // namespace

// ---- lineup steps ----

namespace lineup {

// A scene without its battle manager counts as no battle, so the callers then work on the saved
// lineup alone.
BattleScene* RunningBattle() {
  BattleScene* scene = BattleScene::Instance;
  return scene && scene->mBattleManager ? scene : nullptr;
}

engine::Vec2 FreeCell() {
  // A running battle knows its own grid; the search below is for a lineup edited outside one and
  // uses the layout of the user's current chapter.
  if (RunningBattle()) return BattleManager::Instance()->GetFreeFormationPos();
  const UserModel* user = UserModel::Instance();
  const auto* row = user ? StaticDataInterface::Chapter.GetChapter(user->mChapterID) : nullptr;
  // A pair of -1 stands for no cell; Field tests for it.
  if (!row) return {-1, -1};
  const std::string key(row->BattleGrids);
  // Searches row by row from (0,0) to (5,3). If (0,0) is held and (1,0) is part of the layout and
  // free, the answer is (1,0).
  for (int y = 0; y <= 3; ++y)
    for (int x = 0; x <= 5; ++x) {
      if (!BattlePositionGroupComponent::IsLayoutCell(key, x, y)) continue;
      bool held = false;
      for (const auto& e : user->mBattleMantisPostions)
        if (e && e->px == x && e->py == y) held = true;
      if (!held) return {float(x), float(y)};
    }
  return {-1, -1};
}

bool IsFielded(int64_t uid) {
  const UserModel* user = UserModel::Instance();
  if (!user) return false;
  for (const auto& e : user->mBattleMantisPostions)
    if (e && e->uid == uid) return true;
  return false;
}

// Returns false after showing a tip when the grid is full, so callers need no message of their
// own. True means the position was handed to ApiHelper; no reply is waited for.
bool Field(int64_t uid) {
  const engine::Vec2 cell = FreeCell();
  // An off-grid entry would be saved and never shown.
  if (cell.x < 0 || cell.y < 0) {
    DialogManager::AddTipDialog(kFullTip);
    return false;
  }
  MantisWarPositionInfo info;
  info.uid = uid;
  info.px = static_cast<int32_t>(cell.x);
  info.py = static_cast<int32_t>(cell.y);
  ApiHelper::AddBattleMantisPosition(info);
  // Both receive the same cell, which keeps the unit on the field in line with the saved entry.
  if (BattleScene* scene = RunningBattle()) scene->AddPlayerUnitByMantisWarPositionInfo(info);
  return true;
}

// The uid alone is filled in; the position in info keeps its default.
void Withdraw(int64_t uid) {
  MantisWarPositionInfo info;
  info.uid = uid;
  ApiHelper::RemoveBattleMantisPosition(info);
  if (BattleScene* scene = RunningBattle()) scene->RemovePlayerUnit(uid);
}

// Gives the codes barred by the battle's chapter, or an empty list when nothing is barred or a row
// is missing. Codes carry the kind: 100 plus the career for normal mantises, 200 plus it for
// heroes. A text "101;203" thus bars normal career 1 and hero career 3.
std::vector<int32_t> BarredCareers(std::shared_ptr<BattleChapterData>* out) {
  std::shared_ptr<BattleChapterData> data;
  if (auto parameters = SceneHelper::GetParameter()) {
    auto it = parameters->find("battleData");
    if (it != parameters->end())
      if (const auto* d = std::any_cast<std::shared_ptr<BattleChapterData>>(&it->second)) data = *d;
  }
  // Written before the early returns, so the caller gets the battle data, or null, even when no
  // restriction applies.
  if (out) *out = data;
  // Opened outside a battle there is nothing to bar.
  if (!data) return {};
  const auto* row = StaticDataInterface::Chapter.GetChapter(data->chapterID);
  if (!row) {
    engine::Log::Error(GameFunction::GetTranslationText("不存在的{0}", "{0}", std::to_string(data->chapterID)));
    return {};
  }
  const auto* limits = StaticDataInterface::Restrictions.GetRestrictions(row->Restrictions);
  if (!limits || limits->DisableCareerTendency.empty()) return {};
  return Utils::ParseIntStrings(std::string(limits->DisableCareerTendency), ';');
}

}  // namespace lineup

// ---- normal cell ----

void ChapterMantisItem::Init(std::shared_ptr<MyMantisInfo> myMantisInfo, const std::vector<int32_t>& restrictionTypes,
                             int dataIndex, float power, CallBack clickCallBack) {
  mDataIndex = dataIndex;
  mCurMantisInfo = std::move(myMantisInfo);
  mClickCallBack = std::move(clickCallBack);
  SetActive(mMantisRootObj, mCurMantisInfo != nullptr);
  SetActive(mJinObj, false);
  // Cells are reused for other records as the list scrolls, so flags and text from the last one
  // must be cleared.
  mIsSampleName = mIsRestriction = false;
  mRemainTxt.clear();
  // An empty cell pads the list; it keeps its background while its texts and marks are hidden.
  if (!mCurMantisInfo) {
    SetBackground("Common/ImageRes/GoodQuality/img_tongyong_daojudi107.png", mBgImg);
    ShowText(mPowerTxt, false);
    SetActive(mShangZhenObj, false);
    SetActive(mMaskObj, false);
    return;
  }
  const auto* type = TypeOf(*mCurMantisInfo);
  if (!type) return;
  if (MantisUIRoot* figure = mMantisUIRoot.get()) figure->SetMantiParts(type->Id, mCurMantisInfo);
  SetBackground("Common/ImageRes/GoodQuality/img_tongyong_daojudi" + std::to_string(type->Quality) + ".png", mBgImg);
  SetSprite(widgets::CareerIconPath(type->CareerTendency), mMantisCarrerImg);
  SetText(mPowerTxt, PowerText(power));
  const bool fielded = lineup::IsFielded(mCurMantisInfo->uid);
  SetActive(mShangZhenObj, fielded);
  // Limits are worked out for mantises not in the lineup. A fielded one stays unmasked, so a click
  // can always take it out again.
  if (!fielded) {
    if (!restrictionTypes.empty()) {
      const int32_t career = mCurMantisInfo->GetRealData()->career;
      // Normal mantises use the 100 range: career 3 is barred by code 103.
      mIsRestriction = battle_helpers::Contains(restrictionTypes, 100 + career);
      SetActive(mJinObj, mIsRestriction);
      mRemainTxt = GameFunction::GetCarrerString(career);
    }
    // The name test runs only when the career is allowed, so the two flags are never both set and
    // ButtonClick has one reason to give.
    if (!mIsRestriction) {
      const UserModel* user = UserModel::Instance();
      for (const auto& e : user->mBattleMantisPostions) {
        const auto* other = e ? user->mMyMantisInfos.Find(e->uid) : nullptr;
        const auto* otherType = other && *other ? TypeOf(**other) : nullptr;
        // Names are compared, not IDs: two types that share a name block each other.
        if (otherType && otherType->Name == type->Name) mIsSampleName = true;
      }
    }
  }
  SetActive(mMaskObj, mIsSampleName || mIsRestriction);
  ShowText(mPowerTxt, true);
}

void ChapterMantisItem::SetIsFight(bool isFight) { SetActive(mShangZhenObj, isFight); }
void ChapterMantisItem::SetMask(bool isSetMask) { SetActive(mMaskObj, isSetMask); }

// The mask does not stop the click. A masked cell answers with the reason it cannot be fielded,
// and the list's callback runs only when neither flag is set.
void ChapterMantisItem::ButtonClick() {
  if (!mCurMantisInfo) return;
  UiHooks::PlayDefaultClickSound();
  if (mIsSampleName) DialogManager::AddTipDialog("同名螳螂只能上阵一个");
  else if (mIsRestriction) BarredTip(mRemainTxt);
  else if (mClickCallBack) mClickCallBack(mCurMantisInfo->uid, mDataIndex);
}

void ChapterMantisItem::MsgBtnClick() {
  UiHooks::PlayDefaultClickSound();
  if (!mCurMantisInfo) return;
  auto params = std::make_shared<ParamMap>();
  (*params)["MantisBaseInfo"] = std::static_pointer_cast<MantisBaseInfo>(mCurMantisInfo);
  DialogManager::CreateDialogOrTip(Constant::MantisMsgDialog, params);
}

void ChapterMantisItem::CarrierBtnClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::CreateDialogOrTip(Constant::MantisCarrerDialog);
}

// ---- hero cell ----

void ChapterHeroMantisItem::Init(std::shared_ptr<MyHeroMantisInfo> myMantisInfo,
                                 const std::vector<int32_t>& restrictionTypes, int dataIndex, float power,
                                 CallBack clickCallBack, int mode) {
  mDataIndex = dataIndex;
  mCurMantisInfo = std::move(myMantisInfo);
  mClickCallBack = std::move(clickCallBack);
  SetActive(mHeroMsgObj, mCurMantisInfo != nullptr);
  // Cleared for the same reason as in the normal cell: the cell may have shown another hero
  // before.
  mIsRestriction = false;
  mRemainTxt.clear();
  SetActive(mJinObj, false);
  if (!mCurMantisInfo) {
    SetBackground("Common/ImageRes/MantisQuality/img_shenpin_pinzhidi1.png", mBgImg);
    SetActive(mDarkObj, false);
    SetActive(mShangZhenObj, false);
    ShowText(mPowerTxt, false);
    return;
  }
  const auto data = mCurMantisInfo->GetRealData();
  const auto* row = StaticDataInterface::MantisHero.GetMantisHero(mCurMantisInfo->ID);
  if (!row) {
    engine::Log::Error("ChapterHeroMantisItem: no MantisHero row " + mCurMantisInfo->ID);
    return;
  }
  const std::string q = std::to_string(data->quality);
  SetBackground("Common/ImageRes/MantisQuality/img_shenpin_pinzhidi" + q + ".png", mBgImg);
  SetSprite("Common/ImageRes/MantisHeroQuality/img_hero_quality_" + q + ".png", mMantisQualityLabelIcon);
  SetSprite(widgets::CareerIconPath(data->career), mMantisCarrerImg);
  SetSprite("Common/ImageRes/MantisHead/img_shenpin_" + std::string(row->Icon) + ".png", mMantisImg);
  SetText(mPowerTxt, PowerText(power));
  const UserModel* user = UserModel::Instance();
  // Mode 2 takes the mark from mOnWarHeroMantis, mode 1 from the battle lineup with the career
  // limits applied. In any other mode the fielded mark is left untouched.
  if (mode == 2) {
    const bool appointed = std::find(user->mOnWarHeroMantis.begin(), user->mOnWarHeroMantis.end(),
                                     mCurMantisInfo->uid) != user->mOnWarHeroMantis.end();
    SetIsFight(appointed);
  } else if (mode == 1) {
    const bool fielded = lineup::IsFielded(mCurMantisInfo->uid);
    SetIsFight(fielded);
    if (!fielded && !restrictionTypes.empty()) {
      mRemainTxt = GameFunction::GetCarrerString(data->career);
      // Heroes use the 200 range, so code 203 bars hero career 3 and leaves normal career 3 alone.
      mIsRestriction = battle_helpers::Contains(restrictionTypes, 200 + data->career);
      if (mIsRestriction) {
        // Must follow SetIsFight(false) above, which has just switched the dark overlay off.
        SetActive(mDarkObj, true);
        SetActive(mJinObj, true);
      }
    }
  }
  ShowText(mPowerTxt, true);
}

// Reads the present power, while the list goes on using its cached one; the order does not change,
// and the next Init writes the cached figure again.
void ChapterHeroMantisItem::RefreshPower() {
  if (mCurMantisInfo) SetText(mPowerTxt, PowerText(mCurMantisInfo->GetRealData()->fightPower));
}

void ChapterHeroMantisItem::SetIsFight(bool isFight) {
  // Unlike the normal cell, a fielded hero is darkened as well as marked.
  SetActive(mShangZhenObj, isFight);
  SetActive(mDarkObj, isFight);
}

void ChapterHeroMantisItem::ButtonClick() {
  if (!mCurMantisInfo) return;
  UiHooks::PlayDefaultClickSound();
  if (mIsRestriction) BarredTip(mRemainTxt);
  else if (mClickCallBack) mClickCallBack(mCurMantisInfo->uid, mDataIndex);
}

void ChapterHeroMantisItem::MsgBtnClick() {
  UiHooks::PlayDefaultClickSound();
  if (!mCurMantisInfo) return;
  const std::string path(Constant::MantisHeroMsgDialog);
  const std::string folder = path.substr(0, path.rfind('/'));
  const auto files = engine::AssetCatalogue::Instance().ListFiles(folder);
  // The hero detail comes with the hero screens; until its template ships the button is inert.
  if (std::find(files.begin(), files.end(), path) == files.end()) {
    engine::Log::Warning("ChapterHeroMantisItem: no template at " + path);
    return;
  }
  // The detail dialog may outlast this cell, so its callback holds a Ref and does nothing once the
  // cell is gone.
  engine::Ref<ChapterHeroMantisItem> self(this);
  auto params = std::make_shared<ParamMap>();
  (*params)["heroMantisBaseInfo"] = std::static_pointer_cast<HeroMantisBaseInfo>(mCurMantisInfo);
  (*params)["callBack"] = std::function<void()>([self] {
    if (ChapterHeroMantisItem* item = self.get()) item->RefreshPower();
  });
  DialogManager::CreateDialog(path, params, nullptr);
}

void ChapterHeroMantisItem::CarrierBtnClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::CreateDialogOrTip(Constant::MantisCarrerDialog);
}

// ---- lists ----

void MantisLineupList::Setup() {
  // Reached from the dialog's Start and again from Bind. The guard keeps the second call from
  // adding the listener twice and from clearing the powers already taken.
  if (setup_) return;
  setup_ = true;
  mMantisPowerDic.clear();
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_CHAPTRTMANTIS, this);
  mMaxOnWarNumber = Limit();
  // Also stores the battle data in mBattleChapterData; the restriction list stays fixed while the
  // list lives.
  mRestrictionTypes = lineup::BarredCareers(&mBattleChapterData);
  Fill();
}

void MantisLineupList::Bind() {
  // Comes before the grid is connected, because the grid takes its row count and records from what
  // Fill prepares.
  Setup();
  if (!mIsInit)
    if (ReuseScrollRectCtrl* grid = mScrollCtrl.get()) {
      grid->InitComponent(this);
      // Set only once the grid is connected; other methods test it before redrawing cells.
      mIsInit = true;
    }
  SetOnAttackCount();
}

void MantisLineupList::OnDestroy() {
  // The manager was given a plain pointer to this list, which must be withdrawn before the object
  // goes.
  MessageManager::Instance().RemoveListenerAll(this);
  CustomBehaviour::OnDestroy();
}

void MantisLineupList::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route != Constant::MSG_NOTIFY_REFRESH_CHAPTRTMANTIS) return;
  // Records gained since the last fill are added with fresh powers; known ones keep their cached
  // figure.
  Fill();
  SetOnAttackCount();
  if (mIsInit) RefreshAllItems();
}

engine::Vec2 MantisLineupList::GetItemSize() {
  // Without a template, or with one that has no RectTransform, the size is zero.
  if (engine::GameObject* prefab = mItemTemplate.get())
    if (auto* rt = dynamic_cast<engine::RectTransform*>(prefab->transform())) return {rt->rect().width, rt->rect().height};
  return {};
}

// Asks for at least mMinCount cells. With 3 owned and a minimum of 20, indexes 3 to 19 have no
// record and UpdateItem draws them empty.
int MantisLineupList::GetAllDataCount() { return std::max(OwnedCount(), mMinCount); }

void MantisLineupList::SetOnAttackCount() {
  // Both lists show the count over all kinds, each against its own Limit.
  SetText(mOnAttackTxt, std::to_string(GameFunction::GetOnWarAllCount()) + "/" + std::to_string(mMaxOnWarNumber));
}

// Acts as a switch: a fielded mantis is withdrawn, another is fielded if the limit and the grid
// allow it. The withdrawal is tested first, so it still works with a full lineup.
void MantisLineupList::MantisWidgetClick(int64_t uid, int) {
  if (lineup::IsFielded(uid)) {
    MarkFielded(uid, false);
    lineup::Withdraw(uid);
  } else if (GameFunction::GetOnWarAllCount() >= mMaxOnWarNumber) {
    DialogManager::AddTipDialog(kFullTip);
    return;
  } else {
    // Field has already shown the tip, and nothing changed, so there is nothing to redraw.
    if (!lineup::Field(uid)) return;
    MarkFielded(uid, true);
  }
  SetOnAttackCount();
  // One change can affect other cells: mantises of the same name gain or lose their mask, so the
  // whole list is redrawn.
  RefreshAllItems();
}

void MantisLineupList::RefreshAllItems() {
  for (int i = 0; i < CellCount(); ++i) RefreshCell(i);
}

engine::GameObject* MantisLineupList::MakeCell() {
  engine::GameObject* prefab = mItemTemplate.get();
  if (!prefab) return nullptr;
  engine::GameObject* cell = engine::Instantiate(prefab, mContentTran.get());
  // Shows the copy even if the template itself is kept inactive.
  cell->SetActive(true);
  cell->transform()->SetLocalScale({1, 1, 1});
  cell->transform()->SetLocalPosition({0, 0, 0});
  return cell;
}

// Normal list.

int NormalMantisScrollView::Limit() const { return GameFunction::GetNormalBattleSelfOnWarNumber(); }

int NormalMantisScrollView::OwnedCount() const {
  const UserModel* user = UserModel::Instance();
  return user ? static_cast<int>(user->mMyMantisInfos.size()) : 0;
}

void NormalMantisScrollView::Fill() {
  mMantisInfos.clear();
  if (const UserModel* user = UserModel::Instance()) FillByPower(user->mMyMantisInfos, mMantisInfos, mMantisPowerDic);
}

std::vector<engine::Transform*> NormalMantisScrollView::CreateUIItems(int count) {
  return KeepCells(count, [this] { return MakeCell(); }, mGoodItemWeight);
}

void NormalMantisScrollView::UpdateItem(int itemIndex, int dataIndex) {
  // itemIndex is the reused cell, dataIndex the record it should show now; the two drift apart as
  // the list scrolls.
  if (itemIndex < 0 || itemIndex >= CellCount()) return;
  ChapterMantisItem* cell = mGoodItemWeight[static_cast<size_t>(itemIndex)].get();
  if (!cell) return;
  std::shared_ptr<MyMantisInfo> info =
      dataIndex >= 0 && dataIndex < static_cast<int>(mMantisInfos.size()) ? mMantisInfos[static_cast<size_t>(dataIndex)]
                                                                          : nullptr;
  // The cached power is passed on, so the text agrees with the order in which the list was sorted.
  float power = 0;
  if (info)
    if (auto it = mMantisPowerDic.find(info->uid); it != mMantisPowerDic.end()) power = it->second;
  // A cell's callback can outlive the list, so it goes through a Ref.
  engine::Ref<NormalMantisScrollView> self(this);
  cell->Init(info, mRestrictionTypes, dataIndex, power, [self](int64_t uid, int index) {
    if (NormalMantisScrollView* list = self.get()) list->MantisWidgetClick(uid, index);
  });
}

void NormalMantisScrollView::RefreshCell(int itemIndex) {
  // Draws the cell again with the record it already shows, so the scroll position is kept.
  if (ChapterMantisItem* cell = mGoodItemWeight[static_cast<size_t>(itemIndex)].get())
    UpdateItem(itemIndex, cell->mDataIndex);
}

void NormalMantisScrollView::MarkFielded(int64_t uid, bool fielded) { MarkCells(mGoodItemWeight, uid, fielded); }

// The cells' name test for a single record: true when another fielded mantis has the same type
// name. A null record, a fielded one or one without a type row gives false.
bool NormalMantisScrollView::JudgeIsSmapleName(const std::shared_ptr<MyMantisInfo>& mantisInfo) const {
  if (!mantisInfo || lineup::IsFielded(mantisInfo->uid)) return false;
  const auto* type = TypeOf(*mantisInfo);
  if (!type) return false;
  const UserModel* user = UserModel::Instance();
  for (const auto& e : user->mBattleMantisPostions) {
    const auto* other = e ? user->mMyMantisInfos.Find(e->uid) : nullptr;
    const auto* otherType = other && *other ? TypeOf(**other) : nullptr;
    if (otherType && otherType->Name == type->Name) return true;
  }
  return false;
}

bool NormalMantisScrollView::OneClickBattle() {
  UserModel* user = UserModel::Instance();
  // Works on a copy sorted by present power; reordering mMantisInfos itself would make the cells'
  // data indexes point at other records.
  auto candidates = mMantisInfos;
  std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
    return a->GetRealData()->fightPower > b->GetRealData()->fightPower;
  });
  // Fielded heroes count against this limit: with a limit of 6 and 2 heroes, 4 normal mantises may
  // be picked. At 0 or less nothing is picked, and FieldPicks withdraws the normal ones already
  // fielded.
  const int allowance = mMaxOnWarNumber - GameFunction::GetOnWarHeroCount();
  std::vector<std::shared_ptr<MyMantisInfo>> picks;
  for (const auto& m : candidates) {
    if (static_cast<int>(picks.size()) >= allowance) break;
    const auto* type = TypeOf(*m);
    if (!type || battle_helpers::Contains(mRestrictionTypes, type->CareerTendency + 100)) continue;
    // Candidates come strongest first, so the first of a name wins. From A at 900, A at 800 and B
    // at 700 with room for two, A at 900 and B are picked.
    const bool sameName = std::any_of(picks.begin(), picks.end(), [type](const auto& p) {
      const auto* t = TypeOf(*p);
      return t && t->Name == type->Name;
    });
    if (!sameName) picks.push_back(m);
  }
  const bool placed = FieldPicks(user->mMyMantisInfos, std::move(picks));
  SetOnAttackCount();
  if (mIsInit) RefreshAllItems();
  return placed;
}

// Hero list.

int HeroMantisScrollView::Limit() const { return GameFunction::GetHeroBattleSelfOnWarNumber(); }

int HeroMantisScrollView::OwnedCount() const {
  const UserModel* user = UserModel::Instance();
  return user ? static_cast<int>(user->mMyHeroMantisInfos.size()) : 0;
}

void HeroMantisScrollView::Fill() {
  mMantisInfos.clear();
  if (const UserModel* user = UserModel::Instance()) FillByPower(user->mMyHeroMantisInfos, mMantisInfos, mMantisPowerDic);
}

std::vector<engine::Transform*> HeroMantisScrollView::CreateUIItems(int count) {
  return KeepCells(count, [this] { return MakeCell(); }, mGoodItemWeight);
}

void HeroMantisScrollView::UpdateItem(int itemIndex, int dataIndex) {
  if (itemIndex < 0 || itemIndex >= CellCount()) return;
  ChapterHeroMantisItem* cell = mGoodItemWeight[static_cast<size_t>(itemIndex)].get();
  if (!cell) return;
  std::shared_ptr<MyHeroMantisInfo> info =
      dataIndex >= 0 && dataIndex < static_cast<int>(mMantisInfos.size()) ? mMantisInfos[static_cast<size_t>(dataIndex)]
                                                                          : nullptr;
  float power = 0;
  if (info)
    if (auto it = mMantisPowerDic.find(info->uid); it != mMantisPowerDic.end()) power = it->second;
  engine::Ref<HeroMantisScrollView> self(this);
  // The closing 1 selects the battle lineup as the source of the mark and turns on the career
  // limits.
  cell->Init(
      info, mRestrictionTypes, dataIndex, power,
      [self](int64_t uid, int index) {
        if (HeroMantisScrollView* list = self.get()) list->MantisWidgetClick(uid, index);
      },
      1);
}

void HeroMantisScrollView::RefreshCell(int itemIndex) {
  if (ChapterHeroMantisItem* cell = mGoodItemWeight[static_cast<size_t>(itemIndex)].get())
    UpdateItem(itemIndex, cell->mDataIndex);
}

void HeroMantisScrollView::MarkFielded(int64_t uid, bool fielded) { MarkCells(mGoodItemWeight, uid, fielded); }

// Like the normal fill, but heroes may use the full limit and no name test is made.
bool HeroMantisScrollView::OneClickBattle() {
  UserModel* user = UserModel::Instance();
  auto candidates = mMantisInfos;
  std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
    return a->GetRealData()->fightPower > b->GetRealData()->fightPower;
  });
  std::vector<std::shared_ptr<MyHeroMantisInfo>> picks;
  for (const auto& h : candidates) {
    if (static_cast<int>(picks.size()) >= mMaxOnWarNumber) break;
    if (battle_helpers::Contains(mRestrictionTypes, h->GetRealData()->career + 200)) continue;
    picks.push_back(h);
  }
  const bool placed = FieldPicks(user->mMyHeroMantisInfos, std::move(picks));
  SetOnAttackCount();
  if (mIsInit) RefreshAllItems();
  return placed;
}

// ---- dialog ----

void ChapterMantisDialog::Start() {
  SlideIn();
  // The lists are set up before the first tab shows, whichever of them is active.
  if (auto* l = mNormalMantisScrollView.get()) l->Setup();
  if (auto* l = mHeroMantisScrollView.get()) l->Setup();
  engine::Ref<ChapterMantisDialog> self(this);
  auto callback = [self](int index) {
    if (ChapterMantisDialog* d = self.get()) d->TabWidgeClickCallBack(index);
  };
  if (TabWidgetController* tabs = widgetController.get()) {
    tabs->Init(callback);
    tabs->RefreshButton(0);
  } else {
    // Without a tab control the normal list is shown directly.
    callback(0);
  }
  const bool heroes = GameFunction::IsUnlcokHeroMantis(false);
  SetActive(mShenTab, heroes);
  // Hides the object around the count text, so anything grouped with it disappears too.
  if (engine::Text* t = mShenOnWarCountTxt.get())
    if (engine::Transform* parent = t->transform()->parent()) parent->gameObject()->SetActive(heroes);
}

void ChapterMantisDialog::OnDestroy() {
  // Stops the slide before its panels go; SlideOut's sequence also carries the callback that
  // destroys the dialog.
  if (mSequeue) mSequeue->Kill();
  mSequeue.reset();
  BaseDialog::OnDestroy();
}

void ChapterMantisDialog::TabWidgeClickCallBack(int clickIndex) {
  mCurClickIndex = clickIndex;
  SetActive(mNormalMantisScrollView, clickIndex == 0);
  SetActive(mHeroMantisScrollView, clickIndex != 0);
  // Both counts are written, the hidden list's too, since a change made in one list alters the
  // shared total.
  if (auto* l = mNormalMantisScrollView.get()) l->SetOnAttackCount();
  if (auto* l = mHeroMantisScrollView.get()) l->SetOnAttackCount();
}

void ChapterMantisDialog::RefreshLists() {
  for (MantisLineupList* l :
       {static_cast<MantisLineupList*>(mNormalMantisScrollView.get()),
        static_cast<MantisLineupList*>(mHeroMantisScrollView.get())}) {
    // Either list may be absent; one whose grid is not connected gets its count but no redraw.
    if (!l) continue;
    l->SetOnAttackCount();
    if (l->mIsInit) l->RefreshAllItems();
  }
}

void ChapterMantisDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "Close") {
    if (BattleScene* scene = lineup::RunningBattle()) scene->ResetCameraPos();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE);
    SlideOut();
  } else if (param == "CallBackAll") {
    engine::Ref<ChapterMantisDialog> self(this);
    // Sends an empty lineup. Units and lists change only after a reply of 0, so a failed request
    // leaves the screen as it was; the battle scene is looked up again when the reply arrives.
    ApiHelper::UpdateBattleWar({}, [self](int32_t code) {
      if (code != 0) return;
      if (BattleScene* scene = lineup::RunningBattle()) scene->ClearPlayerUnits();
      if (ChapterMantisDialog* d = self.get()) d->RefreshLists();
    });
  } else if (param == "OneClickBattle") {
    bool placed = true;
    // Heroes go first because the normal fill subtracts the fielded heroes from its allowance. If
    // they find no room, the normal fill is skipped.
    if (auto* l = mHeroMantisScrollView.get()) placed = l->OneClickBattle();
    if (auto* l = mNormalMantisScrollView.get(); l && placed) placed = l->OneClickBattle();
    // A grid too small for the lineup has already said so.
    if (placed) DialogManager::AddTipDialog("已上阵最强阵容");
    // Needed even after an incomplete fill, which may have withdrawn or placed some; it also
    // corrects the hero count, written before the normal fill ran.
    RefreshLists();
  }
}

void ChapterMantisDialog::SlideIn() {
  if (mSequeue) mSequeue->Kill();
  mSequeue = engine::Tweens::Sequence(this);
  bool first = true;
  auto move = [&](const engine::Ref<engine::Transform>& panel, const engine::Ref<engine::Transform>& from,
                  const engine::Ref<engine::Transform>& to) {
    engine::Transform* p = panel.get();
    // A panel without its start or end mark is left out and stays where it is.
    if (!p || !from || !to) return;
    engine::Vec3 start = from->position();
    start.y += mOffsetY;
    p->SetPosition(start);
    auto tween = engine::tween::Move(p, to->position(), mMoveUpTimer);
    tween->SetEase(engine::Ease::OutCirc);
    // The first panel that really moves opens the sequence and the others join it, so all slide
    // together even when the first one listed is missing.
    if (first) mSequeue->Append(tween);
    else mSequeue->Join(tween);
    first = false;
  };
  move(mBgTranform, mBgStartTran, mBgEndTran);
  move(mDownTranform, mDownTranStart, mDownTranEnd);
  move(mScrollViewTran, mScrollViewStartTran, mScrollViewEndTran);
}

void ChapterMantisDialog::SlideOut() {
  if (mSequeue) mSequeue->Kill();
  MantisLineupList* shown = mCurClickIndex == 0 ? static_cast<MantisLineupList*>(mNormalMantisScrollView.get())
                                                : static_cast<MantisLineupList*>(mHeroMantisScrollView.get());
  // Points the scroll panel at the list on the open tab, so the visible one slides away.
  if (shown) mScrollViewTran = shown->transform();
  mSequeue = engine::Tweens::Sequence(this);
  bool first = true;
  auto move = [&](const engine::Ref<engine::Transform>& panel, const engine::Ref<engine::Transform>& to) {
    engine::Transform* p = panel.get();
    if (!p || !to) return;
    // Panels return to the start marks without the mOffsetY used on the way in.
    auto tween = engine::tween::Move(p, to->position(), mMoveDownTimer);
    if (first) mSequeue->Append(tween);
    else mSequeue->Join(tween);
    first = false;
  };
  move(mBgTranform, mBgStartTran);
  move(mDownTranform, mDownTranStart);
  move(mScrollViewTran, mScrollViewStartTran);
  engine::Ref<ChapterMantisDialog> self(this);
  auto destroy = [self] {
    if (ChapterMantisDialog* d = self.get()) DialogManager::DestroyDialog(d);
  };
  // With nothing to slide the dialog is destroyed at once; otherwise the callback waits for the
  // end of the joined moves.
  if (first) destroy();
  else mSequeue->AppendCallback(destroy);
}

}  // namespace game
