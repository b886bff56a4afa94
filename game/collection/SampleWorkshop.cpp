// The sample workshop, its slots and cells, the start dialog and the skip prompt.
#include "game/collection/SampleWorkshop.hpp"

#include <algorithm>
#include <any>
#include <array>
#include <charconv>
#include <set>

#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/collection/CollectionBook.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"
#include "game/core/TextFormat.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

namespace {

// Slot views, species cells and dialogs draw on one shared state, the user model's
// mSpecimentSlotInfos. They look records up again on refresh and on timer ticks and keep no
// pointers to them; downTime is read here, not counted down. MantisSpecimenDialog ties them
// together: a tab picks a quality, ShowQuality fills rows of cells, and callbacks carry a change
// from a cell to its slot view or back. A job starts through MantisSpecimenDoingDialog, its wait
// can be skipped through CommonAdPopDialog, and once finished it goes to OpenSpecimenCompletion.
// Slots are numbered from 1.
UserModel* UserOrNull() { return UserModel::Instance(); }

// Null covers three cases: no user, no such slot and an empty entry. The pointer belongs to the
// model, so callers use it at once and capture indexes or ids in callbacks instead.
const SpecimenSlotInfo* SlotRecord(int32_t index) {
  UserModel* user = UserOrNull();
  if (!user) return nullptr;
  const auto* found = user->mSpecimentSlotInfos.Find(index);
  return found && *found ? found->get() : nullptr;
}

int32_t SkipsAllowed() { return StaticDataInterface::Configs.GetIntDataById("ADSpecimenCount"); }

// Reaching the allowance counts as used up, so 3 of 3 is true; without a user the answer is false.
bool SkipsUsedUp() { return UserOrNull() && UserOrNull()->mADSpecimenCount >= SkipsAllowed(); }

bool Collected(const std::string& id) {
  const UserModel* user = UserOrNull();
  if (!user) return false;
  const auto& list = user->mSampleMantisTypeIDs;
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Returns a copy, empty when nothing has been made, so callers can take its size or search it
// without a null check.
std::vector<MantisPartType> PartsMade(const std::string& id) {
  const UserModel* user = UserOrNull();
  if (!user) return {};
  const auto* parts = user->mSpecimenInfos.Find(id);
  return parts ? *parts : std::vector<MantisPartType>{};
}

void OpenSkipPrompt(int32_t slotIndex) {
  if (SkipsUsedUp()) return DialogManager::AddTipDialog(TranslateText("今日跳过等待时长广告次数已用完"));
  DialogManager::CreateDialog(std::string(Constant::CommonAdPopDialog),
                              std::make_shared<ParamMap>(ParamMap{{"slotIndex", slotIndex}}), nullptr);
}

}  // namespace

// ---- slot views ----

void ProductionStageItem::Init(int32_t index, std::function<void(const std::string&)> callBack) {
  mIndex = index;
  mCallBack = std::move(callBack);
  RefreshUI();
}

// -1 stands for no timer, while 0 counts as a valid id. Resetting to -1 makes a second call do
// nothing.
void ProductionStageItem::StopTimer() {
  if (mSchedulerUid >= 0) RemoveScheduler(mSchedulerUid);
  mSchedulerUid = -1;
}

// Stopping the old timer first keeps repeated refreshes from stacking timers. A missing record
// shows as an empty slot, and a slot in use splits on downTime: above 0 is doing, otherwise
// finished.
void ProductionStageItem::RefreshUI() {
  StopTimer();
  const SpecimenSlotInfo* slot = SlotRecord(mIndex);
  const bool use = slot && slot->statue == SpecimenSlotStatue::Use;
  SetActive(mEmptyObj, !slot || slot->statue == SpecimenSlotStatue::Free);
  SetActive(mAdUnlockObj, slot && slot->statue == SpecimenSlotStatue::Lock);
  SetActive(mDoingSpecimentObj, use && slot->downTime > 0);
  SetActive(mFinishedObj, use && slot->downTime <= 0);
  // Stays hidden until Tick finds time left.
  SetActive(mAdFinisheObj, false);
  if (!use) return;
  SetText(mDownTimeTxt, Utils::GetTimeHMS(slot->downTime));
  // Started for a finished job too, so Tick notices when the slot leaves use and redraws it.
  mSchedulerUid = StartScheduler([this] { Tick(); }, 1.f, -1);
}

void ProductionStageItem::Tick() {
  const SpecimenSlotInfo* slot = SlotRecord(mIndex);
  if (!slot || slot->statue != SpecimenSlotStatue::Use) return RefreshUI();
  SetText(mDownTimeTxt, Utils::GetTimeHMS(slot->downTime));
  const bool running = slot->downTime > 0;
  SetActive(mAdFinisheObj, running);
  if (running) return;
  SetActive(mDoingSpecimentObj, false);
  SetActive(mFinishedObj, true);
}

void ProductionStageItem::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  const SpecimenSlotInfo* slot = SlotRecord(mIndex);
  // Only a finished job rolls; the panel that taps here shows for nothing else.
  if (!slot || slot->statue != SpecimenSlotStatue::Use || slot->downTime > 0) return;
  // The id is copied because the callback runs after the job has ended, when the record may hold
  // something else. The Ref below is checked there for the same delay, as this view may be gone.
  const std::string id = slot->mantisID;
  engine::Ref<ProductionStageItem> self(this);
  OpenSpecimenCompletion(mIndex, id, [self, id] {
    if (ProductionStageItem* s = self.get()) {
      // The slot redraws itself before the workshop is told, which then refreshes the matching
      // cell and the tab marks.
      s->RefreshUI();
      if (s->mCallBack) s->mCallBack(id);
    }
  });
}

void ProductionStageItem::ADBtnClick() {
  const SpecimenSlotInfo* slot = SlotRecord(mIndex);
  if (!slot || slot->statue != SpecimenSlotStatue::Use || slot->downTime == 0) return;
  OpenSkipPrompt(mIndex);
}

// ---- cells ----

void MantisSpecimenItem::Init(const std::string& mantisID, std::function<void(int32_t)> start,
                              std::function<void(int32_t)> end) {
  mMantisID = mantisID;
  // An empty id marks the unused half of a row. Cells are reused, so a timer left from the earlier
  // species is stopped.
  if (mantisID.empty()) {
    StopTimer();
    SetActive(mAllObj, false);
    return;
  }
  SetActive(mAllObj, true);
  mStartSpecimentCallBack = std::move(start);
  mEndSpecimentCallBack = std::move(end);
  const auto* row = StaticDataInterface::MantisType.GetMantisType(mantisID);
  if (!row) {
    Log::Error("不存在的" + mantisID);
    return;
  }
  SetText(mNameTxt, TranslateText(row->Name));
  if (MantisUIRoot* figure = mMantisUIRoot.get()) figure->SetMantisSpecimentParts(mantisID, -1);
  RefreshUI();
}

void MantisSpecimenItem::StopTimer() {
  if (mSchedulerUid >= 0) RemoveScheduler(mSchedulerUid);
  mSchedulerUid = -1;
}

// Finds the slot by species and returns 0 for none. As slots start at 1, SlotRecord(0) then gives
// null and StartDoingSpeciment ignores the number.
int32_t MantisSpecimenItem::SlotOfType() const {
  const UserModel* user = UserOrNull();
  if (!user) return 0;
  for (const auto& [index, slot] : user->mSpecimentSlotInfos)
    if (slot && slot->mantisID == mMantisID) return index;
  return 0;
}

// Works down through four states: not collected, no job, finished, doing. ButtonClick acts on the
// mIsHaveSpeciment and mDoSpecimentType left here and not on the record itself, so a change to the
// slot needs a refresh before the next click.
void MantisSpecimenItem::RefreshUI() {
  if (mMantisID.empty()) return;
  if (MantisUIRoot* figure = mMantisUIRoot.get()) figure->SetMantisSpecimentLightOrMark(mMantisID);
  mIsHaveSpeciment = Collected(mMantisID);
  if (!mIsHaveSpeciment) {
    StopTimer();
    SetActive(mNoHaveSpecimenObj, true);
    SetActive(mHaveSpecimentObj, false);
    SetActive(mSpecimentFinishedObj, false);
    return;
  }
  const size_t made = PartsMade(mMantisID).size();
  SetText(mHaveSpecimentCountTxt, std::to_string(made) + "/" + std::to_string(mAllMantisTypeCount));
  // The casts keep the fraction: 2 made of 3 fills about 0.67, where whole-number division would
  // give 0. The count must not be 0.
  if (engine::Image* fill = mFillImg.get())
    fill->SetFillAmount(static_cast<float>(made) / static_cast<float>(mAllMantisTypeCount));
  SetActive(mHaveSpecimentObj, true);
  SetActive(mNoHaveSpecimenObj, false);
  SetActive(mSpecimentFinishedObj, false);

  const SpecimenSlotInfo* slot = SlotRecord(SlotOfType());
  if (!slot) {
    StopTimer();
    mDoSpecimentType = DoSpecimentType::None;
    SetActive(mDoingSpecimentObj, false);
    SetActive(mDoSpecimentFinishedObj, false);
    return;
  }
  if (slot->statue != SpecimenSlotStatue::Use) {
    Log::Error("??????");
    return;
  }
  if (slot->downTime <= 0) {
    StopTimer();
    mDoSpecimentType = DoSpecimentType::Finished;
    SetActive(mDoingSpecimentObj, false);
    SetActive(mDoSpecimentFinishedObj, true);
    return;
  }
  SetText(mDoingSpecimentDownTimeTxt, Utils::GetTimeHMS(slot->downTime));
  SetActive(mDoingSpecimentObj, true);
  SetActive(mDoSpecimentFinishedObj, false);
  mDoSpecimentType = DoSpecimentType::Doing;
  // A refresh during a running job replaces the timer rather than adding a second one.
  StopTimer();
  mSchedulerUid = StartScheduler(
      [this] {
        // Looked up again on each tick because the record can change; once no slot holds the
        // species, RefreshUI stops the timer and shows the idle look.
        const SpecimenSlotInfo* s = SlotRecord(SlotOfType());
        if (!s) return RefreshUI();
        SetText(mDoingSpecimentDownTimeTxt, Utils::GetTimeHMS(s->downTime));
        if (s->downTime > 0) return;
        mDoSpecimentType = DoSpecimentType::Finished;
        SetActive(mDoingSpecimentObj, false);
        SetActive(mDoSpecimentFinishedObj, true);
      },
      1.f, -1);
}

void MantisSpecimenItem::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  if (!mIsHaveSpeciment) return DialogManager::AddTipDialog(TranslateText("解锁对应图鉴后可制作该标本"));
  engine::Ref<MantisSpecimenItem> self(this);
  switch (mDoSpecimentType) {
    case DoSpecimentType::Finished: {
      // Taken now because the callback runs after the job ends, when SlotOfType may no longer find
      // the species.
      const int32_t slot = SlotOfType();
      OpenSpecimenCompletion(slot, mMantisID, [self, slot] {
        if (MantisSpecimenItem* s = self.get()) {
          s->RefreshUI();
          if (s->mEndSpecimentCallBack) s->mEndSpecimentCallBack(slot);
        }
      });
      return;
    }
    case DoSpecimentType::Doing: return OpenSkipPrompt(SlotOfType());
    case DoSpecimentType::None: break;
  }
  // Declared as std::function<void()> since StartMake reads it with an any_cast to that exact
  // type; a bare lambda in the map would not match and would not be called.
  std::function<void()> started = [self] {
    MantisSpecimenItem* s = self.get();
    if (!s) return;
    s->RefreshUI();
    // The slot is looked up after the start, since the start request names the species and not a
    // slot.
    if (s->mStartSpecimentCallBack) s->mStartSpecimentCallBack(s->SlotOfType());
  };
  DialogManager::CreateDialog(
      std::string(Constant::MantisSpecimenDoingDialog),
      std::make_shared<ParamMap>(ParamMap{{"mantisID", mMantisID}, {"haveGetAll", false}, {"callBack", started}}),
      nullptr);
}

// ---- the workshop ----

void MantisSpecimenDialog::Start() {
  // Gathers the qualities that have a finished job; two finished jobs of one quality count once.
  std::set<int> finished;
  if (const UserModel* user = UserOrNull())
    for (const auto& [index, slot] : user->mSpecimentSlotInfos)
      if (slot && slot->statue == SpecimenSlotStatue::Use && slot->downTime <= 0)
        if (const auto* row = StaticDataInterface::MantisType.GetMantisType(slot->mantisID))
          finished.insert(row->Quality);
  const std::vector<int> unlock = CollectionUnlockQualities();
  for (size_t i = 0; i < mQulityTabs.size(); ++i) {
    QulityTab* tab = mQulityTabs[i].get();
    if (!tab) continue;
    tab->_IsChoose = false;
    tab->RefreshUnlock(std::find(unlock.begin(), unlock.end(), tab->_Qulity) != unlock.end());
    tab->Refresh();
    tab->mOnClick = [this, i] {
      UiHooks::PlayDefaultClickSound();
      TabClick(i);
    };
    SetActive(tab->RewardSign, finished.count(tab->_Qulity) > 0);
  }
  // The wanted quality is taken out and cleared, and ShowQuality sets it again when a tab opens.
  // This comes after the loop above because TabClick reads the lock and chosen flags set there. If
  // the wanted tab is locked, its tip shows and no rows are filled.
  const int first = mDefaultQualityType;
  mDefaultQualityType = 0;
  for (size_t i = 0; i < mQulityTabs.size(); ++i)
    if (QulityTab* tab = mQulityTabs[i].get(); tab && tab->_Qulity == first) TabClick(i);
  // View 0 shows slot 1, hence the + 1; StartDoingSpeciment turns it back.
  for (size_t i = 0; i < mProductionStageItems.size(); ++i)
    if (ProductionStageItem* slot = mProductionStageItems[i].get())
      slot->Init(static_cast<int32_t>(i) + 1, [this](const std::string& id) { RefreshOneMantisItem(id); });
}

void MantisSpecimenDialog::ButtonClick(const std::string& name) {
  if (name != "Close") return;
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

// The refusals come before the reset, so a locked tab gives its tip and the current tab stays
// chosen. A tab already chosen is ignored, which saves rebuilding its rows.
void MantisSpecimenDialog::TabClick(size_t index) {
  QulityTab* tab = index < mQulityTabs.size() ? mQulityTabs[index].get() : nullptr;
  if (!tab || tab->_IsChoose) return;
  if (!tab->mIsUnlock) return DialogManager::AddTipDialog(CollectionLockedTabTip(tab->_Qulity));
  for (auto& other : mQulityTabs)
    if (QulityTab* t = other.get(); t && t->_IsChoose) t->Reset();
  tab->Click([this](int quality) { ShowQuality(quality); });
}

// Rows are pooled, and a hidden row is a free row. Hiding them first frees the whole pool, and the
// loop below takes hidden rows before it makes new ones.
void MantisSpecimenDialog::ShowQuality(int quality) {
  mDefaultQualityType = quality;
  for (auto& line : mMantisSpecimentItems)
    if (SepcimentLineItem* l = line.get()) l->gameObject()->SetActive(false);
  const auto types = StaticDataInterface::MantisType.GetMantisTypeByQulity(quality);
  auto start = [this](int32_t slot) { StartDoingSpeciment(slot); };
  auto end = [this](int32_t slot) { EndDoingSpeciment(slot); };
  // Two species to a row, rounded up: 5 give (5 + 1) / 2 = 3 rows, and the last row holds types[4]
  // with an empty id for its second cell.
  for (size_t k = 0; k < (types.size() + 1) / 2; ++k) {
    SepcimentLineItem* line = nullptr;
    for (auto& l : mMantisSpecimentItems)
      if (SepcimentLineItem* x = l.get(); x && !x->gameObject()->activeSelf()) {
        line = x;
        break;
      }
    if (!line) {
      engine::GameObject* prefab = mLineTemplate.get();
      if (!prefab) return;
      engine::GameObject* go = engine::Instantiate(prefab, mLineParent.get());
      go->transform()->SetLocalScale({1, 1, 1});
      go->SetActive(false);
      line = go->GetComponent<SepcimentLineItem>();
      if (!line) return;
      mMantisSpecimentItems.emplace_back(line);
    }
    // Marks the row as taken, or the search in the next pass would pick it again.
    line->gameObject()->SetActive(true);
    const std::string a = types[2 * k]->Id;
    const std::string b = 2 * k + 1 < types.size() ? types[2 * k + 1]->Id : std::string();
    if (MantisSpecimenItem* c = line->mMantisSpecimentItem1.get()) c->Init(a, start, end);
    if (MantisSpecimenItem* c = line->mMantisSpecimentItem2.get()) c->Init(b, start, end);
  }
}

// Hidden rows are passed over: they can still hold species of another quality and get fresh
// contents when reused. The tab marks are redone even when no cell matches, since the slot may
// belong to a quality not on show.
void MantisSpecimenDialog::RefreshOneMantisItem(const std::string& mantisID) {
  for (auto& line : mMantisSpecimentItems) {
    SepcimentLineItem* l = line.get();
    if (!l || !l->gameObject()->activeSelf()) continue;
    for (auto* cell : {l->mMantisSpecimentItem1.get(), l->mMantisSpecimentItem2.get()})
      if (cell && cell->mMantisID == mantisID) cell->RefreshUI();
  }
  RefreshTabMarks();
}

void MantisSpecimenDialog::StartDoingSpeciment(int32_t slotIndex) {
  // The range check turns away the 0 that SlotOfType gives for no slot, before the shift to a
  // position: slot 1 is view 0.
  if (slotIndex >= 1 && slotIndex <= static_cast<int32_t>(mProductionStageItems.size()))
    if (ProductionStageItem* s = mProductionStageItems[size_t(slotIndex - 1)].get()) s->RefreshUI();
}

// Collecting a job can remove a finished mark, so the tabs are redone as well as the slot view.
void MantisSpecimenDialog::EndDoingSpeciment(int32_t slotIndex) {
  StartDoingSpeciment(slotIndex);
  RefreshTabMarks();
}

// Counted afresh from the slots, since collecting one job must not clear the mark while another of
// the same quality is finished.
void MantisSpecimenDialog::RefreshTabMarks() {
  std::set<int> finished;
  if (const UserModel* user = UserOrNull())
    for (const auto& [index, slot] : user->mSpecimentSlotInfos)
      if (slot && slot->statue == SpecimenSlotStatue::Use && slot->downTime <= 0)
        if (const auto* row = StaticDataInterface::MantisType.GetMantisType(slot->mantisID))
          finished.insert(row->Quality);
  for (auto& tab : mQulityTabs)
    if (QulityTab* t = tab.get()) SetActive(t->RewardSign, finished.count(t->_Qulity) > 0);
}

// ---- start dialog ----

void BodyItem::Set(const std::string& text, bool lit) {
  // One index serves both lists, 0 for unlit and 1 for lit. A list too short for it leaves that
  // side of the look unchanged.
  const size_t i = lit ? 1 : 0;
  if (i < mLabelSprites.size() && mLabelImg) RunaHelper::UpdateSprite(mLabelSprites[i], mLabelImg, false);
  SetText(mDesTxt, text);
  if (engine::Text* t = mDesTxt.get(); t && i < mTxtColors.size()) t->color = mTxtColors[i];
}

void MantisSpecimenDoingDialog::Start() {
  const std::any id = GetParameter("mantisID");
  if (const auto* s = std::any_cast<std::string>(&id)) mMantisID = *s;
  SetActive(mStartObj, true);
  if (engine::Text* t = mDownText.get())
    if (engine::Transform* p = t->transform()->parent()) p->gameObject()->SetActive(true);
  const auto* row = StaticDataInterface::MantisType.GetMantisType(mMantisID);
  if (!row) {
    Log::Error("不存在的" + mMantisID);
    return;
  }
  SetText(mNameTxt, TranslateText(row->Name));
  if (MantisUIRoot* figure = mMantisUiRoot.get()) {
    figure->SetMantisSpecimentParts(mMantisID, -1);
    figure->SetMantisSpecimentLightOrMark(mMantisID);
  }
  SetText(mDownText, GameFunction::GetTimeHM(row->SpecimenTime));
  const auto made = PartsMade(mMantisID);
  auto has = [&made](MantisPartType t) { return std::find(made.begin(), made.end(), t) != made.end(); };
  const MantisPartType parts[] = {MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body};
  for (size_t i = 0; i < row->SpecimenAttrValue.size() && i < mBodyItem.size(); ++i) {
    BodyItem* line = mBodyItem[i].get();
    if (!line) continue;
    const std::string describe = i < row->SpecimenAttrDescribe.size() ? row->SpecimenAttrDescribe[i] : std::string();
    const bool lit = i < 3 ? has(parts[i]) : made.size() > 2;
    // A bonus text written with its value ("攻击力+2%") is shown as it is; one without gets it.
    const std::string value = text::FloatText(100.f * row->SpecimenAttrValue[i]) + "%";
    line->Set(TranslateText(describe.ends_with(value) ? describe : describe + value), lit);
  }
}

void MantisSpecimenDoingDialog::ButtonClick(const std::string& name) {
  UiHooks::PlayDefaultClickSound();
  if (name == "Close") {
    DialogManager::DestroyDialog(this);
    return;
  }
  if (name != "StartMake") return;
  const UserModel* user = UserOrNull();
  if (!user) return;
  int32_t locked = 0;
  // The first free slot starts the job at once. The first locked one is just remembered, as a free
  // one may still follow; 0 means none was found.
  for (const auto& [index, slot] : user->mSpecimentSlotInfos) {
    if (!slot) continue;
    if (slot->statue == SpecimenSlotStatue::Free) return StartMake();
    if (slot->statue == SpecimenSlotStatue::Lock && locked == 0) locked = index;
  }
  if (locked == 0) return DialogManager::AddTipDialog(TranslateText("制作台没有空闲"));
  DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPosition_SpecimentMake);
  // Three waits follow, for the question, the ad and the unlock request, so the last step checks
  // through the Ref that the dialog still exists. StartMake waits for code 0 because it needs the
  // slot to be free.
  engine::Ref<MantisSpecimenDoingDialog> self(this);
  DialogManager::AddPopDialog(TranslateText("制作台没有空闲,是否观看广告解锁制作台?"), [self, locked] {
    GameFunction::ShowRewardAd(DataConstant::AdPosition_SpecimentMake, [self, locked] {
      ApiHelper::UpdateSpeimentSlotInfo(locked, SpecimenSlotStatue::Free, [self](int32_t code) {
        if (code != 0) return;
        if (MantisSpecimenDoingDialog* d = self.get()) d->StartMake();
      });
    });
  }, nullptr);
}

void MantisSpecimenDoingDialog::StartMake() {
  engine::Ref<MantisSpecimenDoingDialog> self(this);
  ApiHelper::StartMakeMantisSpecimen(mMantisID, [self](int32_t code) {
    MantisSpecimenDoingDialog* d = self.get();
    // A failed request leaves the dialog open, and a dialog already gone skips the message and the
    // callback too.
    if (code != 0 || !d) return;
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EXEC_TASK);
    DialogManager::AddTipDialog(TranslateText("开始制作"));
    // Copied out before DestroyDialog, as the parameters are read through the dialog; the callback
    // then runs after it is closed.
    const std::any cb = d->GetParameter("callBack");
    std::function<void()> callBack;
    if (const auto* f = std::any_cast<std::function<void()>>(&cb)) callBack = *f;
    DialogManager::DestroyDialog(d);
    if (callBack) callBack();
  });
}

// ---- skip prompt ----

void CommonAdPopDialog::RefreshCount() {
  // Shows what is left: 1 used of 3 gives 2/3. Without a user nothing counts as used.
  const int32_t allowed = SkipsAllowed();
  const int32_t used = UserOrNull() ? UserOrNull()->mADSpecimenCount : 0;
  SetText(mResumeCountTxt, std::to_string(allowed - used) + "/" + std::to_string(allowed));
}

void CommonAdPopDialog::Start() {
  const std::any slot = GetParameter("slotIndex");
  if (const auto* v = std::any_cast<int32_t>(&slot)) mSlotIndex = *v;
  RefreshCount();
  // 0 is the look with skips left, 1 the look when they are used up. The button show is reported
  // for look 0 alone.
  const size_t look = SkipsUsedUp() ? 1 : 0;
  // The template sizes the button and its badge; the two looks only swap pictures.
  if (look < mAdBtnSprites.size() && mAdBtnImg) RunaHelper::UpdateSprite(mAdBtnSprites[look], mAdBtnImg, false);
  if (look < mAdSprites.size() && mAdImg) RunaHelper::UpdateSprite(mAdSprites[look], mAdImg, false);
  if (look == 0) DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPosition_SkipSpecimentDelayTime);
}

void CommonAdPopDialog::ButtonClick(const std::string& name) {
  UiHooks::PlayDefaultClickSound();
  if (name == "Close") {
    DialogManager::DestroyDialog(this);
    return;
  }
  if (name != "AdBtn") return;
  // Counted again at the click, because the allowance may have been spent since the dialog opened;
  // the prompt then stays open under the tip.
  RefreshCount();
  if (SkipsUsedUp()) return DialogManager::AddTipDialog(TranslateText("当日广告次数已用完"));
  engine::Ref<CommonAdPopDialog> self(this);
  // The request needs just the slot number, so it is sent even if the dialog has gone. No reply is
  // handled here; slot views read the record again on their next tick.
  const int32_t slot = mSlotIndex;
  GameFunction::ShowRewardAd(DataConstant::AdPosition_SkipSpecimentDelayTime, [self, slot] {
    ApiHelper::QuicklyMakeMantisSpecimen(slot, nullptr);
    if (CommonAdPopDialog* d = self.get()) DialogManager::DestroyDialog(d);
  });
}

}  // namespace game
