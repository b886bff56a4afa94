/*
 * Builds the buildings screen from the player's levels in UserModel and the rows of
 * StaticDataInterface::Build. FacilityConstructionDialog works out the order and the selected id
 * once in Start, then feeds recycled cells through UpdateItem and one information panel through
 * mID and ReInit. A tap goes from the cell's action to the dialog's CallBack, which moves the
 * highlight and points the panel at the new id. A successful level-up comes back through the
 * panel's mCallBack, and the dialog plays the effect on that building's cell if it is on screen.
 * Cells and panel also listen for MSG_UPDATE_PROPS to redraw what depends on owned goods.
 */
#include "game/heroes/BuildingsDialog.hpp"

#include <algorithm>

#include "engine/anim/Ease.hpp"
#include "engine/anim/Shortcuts.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/breeding/BreedSceneBuildings.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticBuild.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

namespace {

// Gives null both for an id without an entry and for an entry holding an empty pointer. UserModel
// keeps ownership, so callers look the record up again on each use and do not store it.
const MantisBuildInfo* BuildOf(int id) {
  const auto* b = UserModel::Instance()->mMantisBuildInfos.Find(id);
  return b && *b ? b->get() : nullptr;
}

// The list order, the cell's lock and red tip, and the panel's level-up button all go through this
// test, so a change here shifts them together.
bool Affordable(const Static_Build_t& row) {
  return ApiHelper::PropsIsEnough(row.UseGoodsIDs, row.UseGoodsCounts, false);
}

// "desc：value" of attribute i of a row, or empty past its attributes.
std::string AttributeLine(const Static_Build_t& row, size_t i) {
  // Attribute types decide how many lines a row has. A type without a matching value is still
  // printed, with 0: three types and two values give a third line showing 0.
  if (i >= row.AttributeTypes.size()) return {};
  const float v = i < row.AttributeValues.size() ? row.AttributeValues[i] : 0.f;
  const auto paint = GameFunction::GetAttributePaintStrings(row.AttributeTypes[i], v, false);
  return TranslateText(paint[0]) + "：" + paint[1];
}

// Hides each text line that has no attribute, so a reused panel keeps no line from the previous
// building. A null row hides them all; with four lines and two attributes the last two are hidden.
// Attributes beyond the number of text lines are not shown.
void FillLines(const std::vector<engine::Ref<engine::Text>>& lines, const Static_Build_t* row) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool shown = row && i < row->AttributeTypes.size();
    SetActive(lines[i], shown);
    if (shown) SetText(lines[i], AttributeLine(*row, i));
  }
}

}  // namespace

// Sorts ids into three groups in one pass and then joins them, which keeps table order inside each
// group. With A at level 0 and locked, B at level 2, and C at level 0 but open and affordable, the
// result is B, C, A.
std::vector<int> buildings::DisplayOrder() {
  std::vector<int> built, buildable, others;
  for (const Static_Build_t* row : StaticDataInterface::Build.GetAllTypeBuildDatas()) {
    const int id = row->BuildTypeId;
    const MantisBuildInfo* info = BuildOf(id);
    // A building without a record counts as not built, the same as one at level 0.
    if (info && info->buildLevel != 0) built.push_back(id);
    else if (GameFunction::IsUnlockFunction(row->UnlcokKey, false) && Affordable(*row)) buildable.push_back(id);
    else others.push_back(id);
  }
  // Affordable ids must be appended before the others, because the front of the joined list
  // becomes the dialog's default selection.
  built.insert(built.end(), buildable.begin(), buildable.end());
  built.insert(built.end(), others.begin(), others.end());
  return built;
}

// ---------------------------------------------------------------- list cell

void ListOfBuildingItem::Start() { MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this); }

// Pairs with AddListener in Start; the message manager was given this object's pointer and must
// drop it before the cell goes away.
void ListOfBuildingItem::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void ListOfBuildingItem::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_UPDATE_PROPS) Refresh();
}

// Called again each time the cell is recycled for another building, so it replaces both id and tap
// action. The id has to be set before Refresh, which reads everything through mID.
void ListOfBuildingItem::Init(int id, bool selected, Action action) {
  mID = id;
  mAction = std::move(action);
  Refresh();
  SetLight(selected);
}

// Redraws the cell from the current model without touching the selection light, so a goods update
// or a level-up leaves the highlight as it was.
void ListOfBuildingItem::Refresh() {
  const MantisBuildInfo* info = BuildOf(mID);
  if (!info) {
    Log::Error("不存在的ID：" + std::to_string(mID));
    return;
  }
  const auto& table = StaticDataInterface::Build;
  // The row of the current level supplies the icon, the unlock key and the cost of the next step:
  // a building at level 3 is priced from its level 3 row.
  const auto* row = table.GetBuild(mID, info->buildLevel);
  if (!row) return;
  mMaxLevel = table.GetMaxLevel(mID);
  if (mIcon)
    RunaHelper::UpdateSprite("Common/ImageRes/Build/" + row->Icon + std::to_string(BreedSceneBuildings::GetBuildResByType(mID)) +
                                 ".png",
                             mIcon, false);
  // Both markers are cleared first because at most one of them is switched on below, and a
  // recycled cell may still show the other.
  SetActive(mRedTip, false);
  SetActive(mLock, false);
  const bool open = GameFunction::IsUnlockFunction(row->UnlcokKey, false);
  const bool affordable = Affordable(*row);
  // An unbuilt building is locked unless it is both open and affordable; in that case it gets the
  // red tip instead. At level 0, open and payable means red tip, while open but too expensive
  // means lock. Built ones never show the lock, and at the maximum level they lose the red tip
  // too.
  if (info->buildLevel == 0 && !(open && affordable)) SetActive(mLock, true);
  else SetActive(mRedTip, open && affordable && info->buildLevel < mMaxLevel);
  // The second number is the cap for the current level from GetCanUpMaxLevel, not mMaxLevel, which
  // is used for the red tip.
  SetText(mLevelTxt, "Lv." + std::to_string(info->buildLevel) + "/" +
                         std::to_string(table.GetCanUpMaxLevel(mID, info->buildLevel)));
}

void ListOfBuildingItem::SetLight(bool on) { SetActive(mLight, on); }

void ListOfBuildingItem::PlayEffect() {
  engine::GameObject* fx = mEffect.get();
  if (fx) {
    fx->SetActive(true);
    // The callback holds its own reference to the effect object rather than reading mEffect later,
    // so it hides the very object that was shown.
    engine::Ref<engine::GameObject> shown(fx);
    StartSchedulerOnce([shown] { SetActive(shown, false); }, kEffectSeconds);
  }
  // Runs even without an effect object, because PlayEffect is also how the cell learns of its
  // building's new level.
  Refresh();
}

void ListOfBuildingItem::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  if (mAction) mAction(mID);
}

// ---------------------------------------------------------------- information panel

void FCInformationItem::Start() {
  // The GM tools follow the global switch; ButtonClick tests the same switch again before acting.
  SetActive(mGMTool, GameSettings::Instance()->GM_TOOL_ENBALE);
  MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this);
}

void FCInformationItem::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void FCInformationItem::MessageCallbackHandler(const std::string& route, const std::any&) {
  // A goods change cannot alter names or levels, so only the state part is redrawn. It relies on
  // mIsMaxLevel as last set by ReInit.
  if (route == Constant::MSG_UPDATE_PROPS) RefreshState();
}

// Full redraw for a new mID or a new level. It must run after either changes, since RefreshState
// alone leaves the level texts, the attribute lines and mIsMaxLevel as they were.
void FCInformationItem::ReInit() {
  const MantisBuildInfo* info = BuildOf(mID);
  if (!info) {
    Log::Error("不存在的ID：" + std::to_string(mID));
    return;
  }
  const auto& table = StaticDataInterface::Build;
  const auto* cur = table.GetBuild(mID, info->buildLevel);
  if (!cur) return;
  // With a maximum of 10, level 9 previews row 10, while level 10 has no next row and hides the
  // whole next-level block.
  mIsMaxLevel = info->buildLevel >= table.GetMaxLevel(mID);
  const auto* next = mIsMaxLevel ? nullptr : table.GetBuild(mID, info->buildLevel + 1);
  SetText(mName, TranslateText(cur->Name));
  SetText(mCurLevel, "Lv." + std::to_string(cur->Level));
  FillLines(mCurDesLeft, cur);
  SetActive(mNextLevelRoot, !mIsMaxLevel);
  if (!mIsMaxLevel) {
    // If the table lacks the next row although the maximum is not reached, the level text becomes
    // empty and FillLines hides the lines.
    SetText(mNextLevel, next ? "Lv." + std::to_string(next->Level) : std::string());
    FillLines(mNextDesLeft, next);
  }
  RefreshState();
}

// Picks one of three states in a fixed order: not unlocked, at maximum level, can level up.
// Everything in mStateObjs goes off first and then the object of the chosen state goes on, so
// earlier states do not linger.
void FCInformationItem::RefreshState() {
  const MantisBuildInfo* info = BuildOf(mID);
  if (!info) return;
  const auto* cur = StaticDataInterface::Build.GetBuild(mID, info->buildLevel);
  if (!cur) return;
  for (const auto& o : mStateObjs) SetActive(o, false);
  // The unlock test comes before the maximum test, so a building whose function is closed shows
  // the unlock condition whatever its level.
  if (!GameFunction::IsUnlockFunction(cur->UnlcokKey, false)) {
    SetActive(mClock, true);
    SetText(mCloseText, StaticDataInterface::Unlock.GetUnlockDescription(cur->UnlcokKey));
    return;
  }
  if (mIsMaxLevel) {
    SetActive(mNextLevelRoot, false);
    SetActive(mMaxLevel, true);
    return;
  }
  SetActive(mCanLevelUp, true);
  bool all = true;
  for (size_t i = 0; i < mCanLevelUpCost.size(); ++i) {
    // Slots are matched to costs by index. With three slots and two costs the third slot is
    // hidden, and a cost id without a count is treated as 0.
    const bool shown = i < cur->UseGoodsIDs.size();
    SetActive(mCanLevelUpCost[i], shown);
    if (!shown) continue;
    const std::string& prop = cur->UseGoodsIDs[i];
    const int64_t count = i < cur->UseGoodsCounts.size() ? cur->UseGoodsCounts[i] : 0;
    const bool enough = ApiHelper::PropsIsEnough(prop, -count, false);
    all = all && enough;
    const auto* p = StaticDataInterface::Props.GetProps(prop);
    // The image and text lists may be shorter than the slot list, so each is checked on its own
    // before it is indexed.
    if (p && i < mCanLevelUpCostImage.size())
      widgets::SetSprite("Common/ImageRes/Props/" + p->Icon + ".png", mCanLevelUpCostImage[i]);
    if (i < mCanLevelUpCostText.size())
      SetText(mCanLevelUpCostText[i], GameFunction::TxtCommonColor(enough, GameFunction::GetScienceNumber(count)));
  }
  // Costs past the slots still count.
  all = all && Affordable(*cur);
  // Button picture and red tip only mirror affordability. The button is not disabled here; a tap
  // still sends the request, and its result code decides.
  SetActive(mCanLevelUpRedTip, all);
  if (mCanLevelUpBtn) RunaHelper::UpdateSprite(GameFunction::BtnCommonImage(all), mCanLevelUpBtn, false);
}

void FCInformationItem::ButtonClick(const std::string& param) {
  // The reply may come after the tap has been handled, so the callback holds a Ref and checks it
  // for null instead of using this.
  engine::Ref<FCInformationItem> self(this);
  if (param == "startLevelUp") {
    // The id is fixed at the tap. If another building is selected before the reply, ReInit redraws
    // the one now selected, while mCallBack still gets the building that was levelled.
    const int id = mID;
    ApiHelper::MantisBuildUpLevel(id, [self, id](int32_t code) {
      FCInformationItem* panel = self.get();
      if (!panel || code != 0) return;
      panel->ReInit();
      if (panel->mCallBack) panel->mCallBack(id);
    });
  } else if (param == "GMLeaf" && GameSettings::Instance()->GM_TOOL_ENBALE) {
    const MantisBuildInfo* info = BuildOf(mID);
    const auto* cur = info ? StaticDataInterface::Build.GetBuild(mID, info->buildLevel) : nullptr;
    if (!cur) return;
    std::vector<int64_t> negated;
    for (int64_t c : cur->UseGoodsCounts) negated.push_back(-c);
    ApiHelper::UpdateGoods(cur->UseGoodsType, cur->UseGoodsIDs, negated);
  }
}

// ---------------------------------------------------------------- dialog

void FacilityConstructionDialog::Start() {
  // The order is taken once at opening. Levelling a building later does not move its cell, which
  // keeps row positions stable while the player works in the list.
  mDataList = buildings::DisplayOrder();
  mCurID = mDataList.empty() ? -1 : mDataList.front();
  const std::any given = GetParameter("BuildID");
  if (given.has_value()) {
    // The parameter must be stored as exactly an int. Any other type, even a wider integer, is
    // logged and the first building of the list stays selected.
    if (const int* id = std::any_cast<int>(&given)) mCurID = *id;
    else Log::Error("参数类型错误");
  }
  if (ReuseScrollRectCtrl* ctrl = mScrollCtrl.get()) {
    // mDataList and mCurID have to be ready by now: GetAllDataCount reads the one and UpdateItem
    // compares with the other to light the selected cell.
    ctrl->InitComponent(this);
    const auto at = std::find(mDataList.begin(), mDataList.end(), mCurID);
    // Two cells share a row, so index 5 is in row 2, and nine buildings need five rows. An id that
    // is not in the list counts as the position after the last entry.
    const int row = static_cast<int>(at - mDataList.begin()) / 2;
    const int rows = (static_cast<int>(mDataList.size()) + 1) / 2;
    float viewH = 0;
    if (engine::ScrollRect* sr = ctrl->scrollRect.get()) {
      // Without a separate viewport the scroll rect's own transform serves as the view.
      const auto* view = sr->viewport ? sr->viewport.get()
                                      : dynamic_cast<const engine::RectTransform*>(sr->transform());
      if (view) viewH = view->sizeDelta().y;
      // Scroll position 1 is the top and 0 the bottom. Five rows with three visible leave two to
      // scroll: row 1 gives 1 - 1/2 = 0.5, row 2 gives 0, and row 4 would give -1 and is clamped
      // to 0. The height test avoids dividing by zero.
      const int visible = GetItemSize().y > 0 ? static_cast<int>(viewH / GetItemSize().y) : 0;
      // A list no longer than the view stays at its top.
      const float y = rows - visible > 0 ? std::max(0.f, 1.f - static_cast<float>(row) / (rows - visible)) : 1.f;
      sr->SetNormalizedPosition({0, y});
    }
  }
  if (FCInformationItem* info = mInfo.get()) {
    // Id and callback are set before ReInit, which draws from the id. After a level-up the
    // callback finds the cell by id, and nothing is played if that cell is scrolled away.
    info->mID = mCurID;
    engine::Ref<FacilityConstructionDialog> self(this);
    info->mCallBack = [self](int id) {
      if (FacilityConstructionDialog* d = self.get())
        if (ListOfBuildingItem* cell = d->CellOf(id)) cell->PlayEffect();
    };
    info->ReInit();
  }
  Slide(true);
}

void FacilityConstructionDialog::OnDestroy() {
  // The sequence moves transforms of this dialog, so it is stopped before they go.
  if (mSequeue) mSequeue->Kill();
  mSequeue.reset();
}

void FacilityConstructionDialog::ButtonClick(const std::string& param) {
  if (param == "Close") {
    // Destroys the dialog at once; the closing slide is played only through CloseDialog.
    DialogManager::DestroyDialog(this);
  } else if (param == "GMUpLevel" && GameSettings::Instance()->GM_TOOL_ENBALE) {
    for (const Static_Build_t* row : StaticDataInterface::Build.GetAllTypeBuildDatas()) {
    const int id = row->BuildTypeId;
      int32_t code = 0;
      while (code == 0) {
        // Setting code to 10 before each call ends the loop unless the callback has already
        // reported 0 when the call returns. Each building is thus raised step by step until a step
        // is refused.
        code = 10;
        ApiHelper::MantisBuildUpLevel(id, [&code](int32_t c) { code = c; });
      }
    }
    DialogManager::AddTipDialog("GM_一键升级");
  }
}

// Hides the background object first, then slides out; the dialog itself is destroyed at the end of
// that slide.
void FacilityConstructionDialog::CloseDialog() {
  SetActive(mBgObj, false);
  Slide(false);
}

// Runs the opening and closing movement of both panels. Any running slide is killed first, so
// closing during the opening starts from where the panels are and two sequences never pull on the
// same transforms.
void FacilityConstructionDialog::Slide(bool in) {
  if (mSequeue) mSequeue->Kill();
  mSequeue.reset();
  engine::Transform *panel = mContentBg.get(), *start = mStarTran.get(), *end = mEndTran.get();
  engine::Transform *down = mDownBgTran.get(), *downStart = mDownStartTran.get(), *downEnd = mDownEndTran.get();
  // With any transform missing there is no animation: opening leaves everything in place, and
  // closing destroys the dialog directly so that it can still be closed.
  if (!panel || !start || !end || !down || !downStart || !downEnd) {
    if (!in) DialogManager::DestroyDialog(this);
    return;
  }
  if (in) {
    // Only opening jumps to the start positions; doing so on closing would make the panels vanish
    // before they slide.
    panel->SetPosition(start->position());
    down->SetPosition(downStart->position());
  }
  const auto ease = in ? engine::Ease::OutCirc : engine::Ease::InCirc;
  mSequeue = engine::Tweens::Sequence(this);
  mSequeue->Append(engine::tween::Move(panel, (in ? end : start)->position(), kSlideSeconds)->SetEase(ease));
  // Join runs this move alongside the one before it, so the whole slide takes kSlideSeconds and
  // not twice that.
  mSequeue->Join(engine::tween::Move(down, (in ? downEnd : downStart)->position(), kSlideSeconds)->SetEase(ease));
  if (!in) {
    engine::Ref<FacilityConstructionDialog> self(this);
    // Appended after both moves, so the dialog is destroyed only when the panels have left.
    mSequeue->AppendCallback([self] {
      if (FacilityConstructionDialog* d = self.get()) DialogManager::DestroyDialog(d);
    });
  }
}

void FacilityConstructionDialog::CallBack(int id) {
  // Tapping the selected building again changes nothing and skips the redraw of the panel.
  if (id == mCurID) return;
  mPreID = mCurID;
  mCurID = id;
  // Either cell may be scrolled away and is then skipped. It gets the right light later, because
  // UpdateItem compares its id with mCurID when the cell is reused.
  if (ListOfBuildingItem* pre = CellOf(mPreID)) pre->SetLight(false);
  if (ListOfBuildingItem* cur = CellOf(mCurID)) cur->SetLight(true);
  if (FCInformationItem* info = mInfo.get()) {
    info->mID = id;
    info->ReInit();
  }
}

ListOfBuildingItem* FacilityConstructionDialog::CellOf(int id) const {
  for (size_t i = 0; i < mItemDic.size() && i < mItemList.size(); ++i)
    if (mItemDic[i] == id)
      if (ListOfBuildingItem* cell = mItemList[i].get(); cell && cell->gameObject()->activeInHierarchy()) return cell;
  return nullptr;
}

// The template's own size is used when it has a RectTransform; the fixed size is the fallback that
// keeps the scroll arithmetic in Start working.
engine::Vec2 FacilityConstructionDialog::GetItemSize() {
  if (const engine::GameObject* t = mItemTemplate.get())
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(t->transform())) return rect->sizeDelta();
  return {440, 200};
}

std::vector<engine::Transform*> FacilityConstructionDialog::CreateUIItems(int count) {
  std::vector<engine::Transform*> out;
  const engine::GameObject* tmpl = mItemTemplate.get();
  // Here -1 means that the cell shows no building yet. A negative count is taken as zero so that
  // the cast to size_t cannot produce a huge size.
  mItemDic.assign(static_cast<size_t>(std::max(count, 0)), -1);
  if (!tmpl) return out;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* cell = engine::Instantiate(tmpl, mItemParent.get());
    // A failed copy is left out of both lists, so index i in mItemList and in the returned
    // transforms stays the same cell.
    if (!cell) continue;
    cell->SetActive(true);
    cell->transform()->SetLocalScale({1, 1, 1});
    // A copy without the component still takes its place as a null entry; UpdateItem and CellOf
    // check for that.
    mItemList.emplace_back(cell->GetComponent<ListOfBuildingItem>());
    out.push_back(cell->transform());
  }
  return out;
}

// Binds cell itemIndex to building dataIndex while the list scrolls. Indices outside either list
// are ignored, so a cell beyond the last building keeps its old content.
void FacilityConstructionDialog::UpdateItem(int itemIndex, int dataIndex) {
  if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= mItemList.size()) return;
  if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= mDataList.size()) return;
  ListOfBuildingItem* cell = mItemList[static_cast<size_t>(itemIndex)].get();
  if (!cell) return;
  const int id = mDataList[static_cast<size_t>(dataIndex)];
  engine::Ref<FacilityConstructionDialog> self(this);
  cell->Init(id, id == mCurID, [self](int tapped) {
    if (FacilityConstructionDialog* d = self.get()) d->CallBack(tapped);
  });
  // Recorded after Init so that CellOf can find the cell by the building it now shows.
  if (static_cast<size_t>(itemIndex) < mItemDic.size()) mItemDic[static_cast<size_t>(itemIndex)] = id;
}

void RegisterBuildingsTypes() {
  using engine::ComponentRegistry;
  {
    using C = ListOfBuildingItem;
    // mID, mAction and mMaxLevel are left out because Init and Refresh fill them at run time.
    ComponentRegistry::Register<C>("ListOfBuildingItem")
        .Field("mIcon", &C::mIcon)
        .Field("mLight", &C::mLight)
        .Field("mLevelTxt", &C::mLevelTxt)
        .Field("mRedTip", &C::mRedTip)
        .Field("mLock", &C::mLock)
        .Field("mEffect", &C::mEffect)
        .Method("ButtonClick", &C::ButtonClick);
  }
  {
    using P = FCInformationItem;
    // mID and mCallBack are not registered; the dialog sets them before the first ReInit, which in
    // turn sets mIsMaxLevel.
    ComponentRegistry::Register<P>("FCInformationItem")
        .Field("mName", &P::mName)
        .Field("mCurLevel", &P::mCurLevel)
        .Field("mNextLevel", &P::mNextLevel)
        .Field("mCurDesLeft", &P::mCurDesLeft)
        .Field("mNextDesLeft", &P::mNextDesLeft)
        .Field("mNextLevelRoot", &P::mNextLevelRoot)
        .Field("mStateObjs", &P::mStateObjs)
        .Field("mCanLevelUp", &P::mCanLevelUp)
        .Field("mCanLevelUpRedTip", &P::mCanLevelUpRedTip)
        .Field("mCanLevelUpCost", &P::mCanLevelUpCost)
        .Field("mCanLevelUpCostImage", &P::mCanLevelUpCostImage)
        .Field("mCanLevelUpCostText", &P::mCanLevelUpCostText)
        .Field("mCanLevelUpBtn", &P::mCanLevelUpBtn)
        .Field("mMaxLevel", &P::mMaxLevel)
        .Field("mClock", &P::mClock)
        .Field("mCloseText", &P::mCloseText)
        .Field("mGMTool", &P::mGMTool)
        .Method("ButtonClick", &P::ButtonClick);
  }
  {
    using D = FacilityConstructionDialog;
    // Only scene references are registered. The data, cell and selection members are built in
    // Start and by the scroll callbacks.
    ComponentRegistry::Register<D>("FacilityConstructionDialog", "BaseDialog")
        .Field("mScrollCtrl", &D::mScrollCtrl)
        .Field("mItemTemplate", &D::mItemTemplate)
        .Field("mItemParent", &D::mItemParent)
        .Field("mInfo", &D::mInfo)
        .Field("mContentBg", &D::mContentBg)
        .Field("mStarTran", &D::mStarTran)
        .Field("mEndTran", &D::mEndTran)
        .Field("mDownBgTran", &D::mDownBgTran)
        .Field("mDownStartTran", &D::mDownStartTran)
        .Field("mDownEndTran", &D::mDownEndTran)
        .Field("mBgObj", &D::mBgObj)
        .Method("ButtonClick", &D::ButtonClick)
        .Method("CloseDialog", &D::CloseDialog);
  }
}

}  // namespace game
