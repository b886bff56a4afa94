/*
 * Builds the boss ladder from the static tables, picks each cell's state from the player's
 * progress and settles boss fights through ApiHelper. BossDungeonDialog loads the rows in reverse
 * table order and passes itself to the scroll controller, for which CreateUIItems makes the cells
 * and UpdateItem binds a cell to a row. UserModel's mBoosDungeonID drives both the cells' buttons
 * and the opening scroll position. Reply and tween callbacks that reach back to a dialog, cell or
 * scroll hold an engine::Ref and test it before use. After a fight, DungeonsOverDialog claims the
 * reward and reopens the ladder, passing the win on as PlayAnim.
 */
#include "game/battle/BossDungeonDialog.hpp"

#include <algorithm>
#include <cmath>
#include <any>

#include "engine/anim/Tween.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/core/Utils.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticDungeonType.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

namespace {

// With no user loaded this gives 0, so cells with a positive ID count as not yet reached.
int32_t CurrentBoss() {
  const UserModel* user = UserModel::Instance();
  return user ? user->mBoosDungeonID : 0;
}

}  // namespace

// ---- the ladder ----

float BossDungeonDialog::ScrollPos(float k, int n, float h, float c) {
  // Neighbouring cells overlap, so each one adds only its height less kOverlap to the list's
  // length.
  const float pitch = c - kOverlap;
  if (pitch <= 0) return 0;
  // The number of pitches the list can travel: n rows less those the view holds once kBottom is
  // taken off its height. With a pitch of 300, a view of 1400 and 10 rows, that is 10 - 750 / 300
  // = 7.5.
  const float steps = static_cast<float>(n) - (h - static_cast<float>(kBottom)) / pitch;
  if (steps <= 0) return 0;
  if (steps < 1) return std::clamp(k / steps, 0.f, 1.f);  // less than a card to scroll: no card to keep whole
  // Whole cards above the view: the top card shows from its top edge, the view's spare part
  // falls at the bottom, under the boss it is scrolled to.
  const float above = std::floor(steps - std::clamp(k, 0.f, steps) + 1e-3f);
  // Continuing with 7.5 steps and k = 2: 5.5 cards lie above, floored to 5, which gives 2.5 / 7.5
  // = 0.33. The 1e-3 keeps a whole count that float rounding left just below itself from losing a
  // card. A larger k moves the result towards 1.
  return std::clamp((steps - above) / steps, 0.f, 1.f);
}

// The rows are loaded before InitComponent receives this dialog, because GetAllDataCount and
// UpdateItem answer from mDungeonDataList. InitScroll comes last, as its step count also needs the
// number of rows. Inserting at the front reverses the table, so data index 0 is its last row.
void BossDungeonDialog::Start() {
  mData = StaticDataInterface::DungeonType.GetDungeonType(kBossGroup);
  InitTimes();
  mDungeonDataList.clear();
  if (mData && !mData->Dumgeons.empty())
    for (const auto* row : StaticDataInterface::Dungeon.GetDungeonOfType(mData->Dumgeons.front()))
      mDungeonDataList.insert(mDungeonDataList.begin(), row);
  if (ReuseScrollRectCtrl* list = mScrollCtrl.get()) list->InitComponent(this);
  InitScroll();
}

// Entries allowed less fights used: 3 allowed and 1 used shows 2. It runs again from a cell's
// callback after a sweep, so it reads the user model afresh.
void BossDungeonDialog::InitTimes() {
  const UserModel* user = UserModel::Instance();
  const int32_t left = (mData ? mData->EntryTimes : 0) - (user ? user->mBoosFightTimes : 0);
  widgets::SetText(mTimesTxt, GameFunction::GetTranslationText("今日剩余次数：{level}", "{level}", std::to_string(left)));
}

// Scrolls to the player's current boss, gliding up from one step below it when PlayAnim is true.
// Without group data, a power range or a matching row the position is left alone.
void BossDungeonDialog::InitScroll() {
  engine::ScrollRect* scroll = mScrollRect.get();
  if (!scroll || !mData || mData->Dumgeons.empty()) return;
  bool playAnim = false;
  const std::any anim = GetParameter("PlayAnim");
  // The pointer form of any_cast yields null for a wrong type instead of throwing. An absent
  // parameter is an empty any and simply means no glide; only a value of another type is logged.
  if (const auto* b = std::any_cast<bool>(&anim)) playAnim = *b;
  else if (anim.has_value()) engine::Log::Error("参数类型错误");

  const auto range = StaticDataInterface::Dungeon.GetMaxPower(mData->Dumgeons.front());
  if (!range) return;
  const int32_t last = range->second;
  const int32_t current = CurrentBoss();
  // The current ID may lie beyond the last boss, so it is capped to keep the lookup on an existing
  // row.
  const auto* row = StaticDataInterface::Dungeon.GetDungeonData(std::min(current, last));
  if (!row) return;
  const int n = static_cast<int>(mDungeonDataList.size());
  const auto* view = scroll->viewRect();
  const float h = view ? view->rect().height : 0;
  const float c = GetItemSize().y;
  // Difficult 5 gives step 3 here and step 2 as the start of the glide. Negative steps for the
  // lowest bosses are clamped to 0 by ScrollPos.
  const float end = ScrollPos(static_cast<float>(row->Difficult - 2), n, h, c);
  if (playAnim && current < last) {
    scroll->SetVerticalNormalizedPosition(ScrollPos(static_cast<float>(row->Difficult - 3), n, h, c));
    engine::Ref<engine::ScrollRect> target(scroll);
    const float from = scroll->verticalNormalizedPosition();
    // The glide waits for MaskTime before it moves, and the scroll view may be gone by then, hence
    // the reference tested on each update.
    engine::Tweens::Float(from, end, 0.4f,
                          [target](float v) {
                            if (engine::ScrollRect* s = target.get()) s->SetVerticalNormalizedPosition(v);
                          },
                          scroll)
        ->SetDelay(Constant::MaskTime);
  } else {
    scroll->SetVerticalNormalizedPosition(end);
  }
}

void BossDungeonDialog::ButtonClick() { DialogManager::DestroyDialog(this); }

// A missing prefab or one without a RectTransform gives a zero size. ScrollPos then sees a
// negative pitch and returns 0.
engine::Vec2 BossDungeonDialog::GetItemSize() {
  if (engine::GameObject* prefab = mItemPrefab.get())
    if (auto* rt = dynamic_cast<engine::RectTransform*>(prefab->transform())) return {rt->rect().width, rt->rect().height};
  return {};
}

std::vector<engine::Transform*> BossDungeonDialog::CreateUIItems(int count) {
  std::vector<engine::Transform*> out;
  engine::GameObject* prefab = mItemPrefab.get();
  if (!prefab) return out;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* cell = engine::Instantiate(prefab, mItemParent.get());
    cell->SetActive(true);
    cell->transform()->SetLocalScale({1, 1, 1});
    // Stored even when the component is missing, so that positions in this list stay equal to the
    // item indexes UpdateItem receives.
    mBossDungeonItemList.emplace_back(cell->GetComponent<BossDungeonItem>());
    out.push_back(cell->transform());
  }
  return out;
}

// Binds one cell to a row. Cells are reused, so the same itemIndex can come back with a different
// dataIndex, and everything in the cell must be set again by Init.
void BossDungeonDialog::UpdateItem(int itemIndex, int dataIndex) {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(mBossDungeonItemList.size())) return;
  if (dataIndex < 0 || dataIndex >= static_cast<int>(mDungeonDataList.size())) return;
  BossDungeonItem* item = mBossDungeonItemList[static_cast<size_t>(itemIndex)].get();
  if (!item) return;
  engine::Ref<BossDungeonDialog> self(this);
  item->Init(mDungeonDataList[static_cast<size_t>(dataIndex)]->ID, [self] {
    if (BossDungeonDialog* d = self.get()) d->InitTimes();
  });
  // Index 0 is the end of the ladder, so its connecting line is hidden.
  item->IsLast(dataIndex == 0);
  // A higher boss is drawn over the lower one it overlaps.
  std::vector<BossDungeonItem*> cells;
  for (const auto& ref : mBossDungeonItemList)
    if (BossDungeonItem* c = ref.get()) cells.push_back(c);
  // Sorts a copy, since mBossDungeonItemList must keep its index order. Moving each cell to the
  // end in ascending ID leaves the highest on top: 7, 9, 8 becomes 7, 8, 9.
  std::stable_sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->mID < b->mID; });
  for (BossDungeonItem* c : cells) c->transform()->SetAsLastSibling();
}

// ---- one boss ----

void BossDungeonItem::Init(int32_t id, std::function<void()> action) {
  // The ID and the table rows are set first, because the rewards, buttons and placement below read
  // them. Incomplete data is logged but does not stop those steps.
  mID = id;
  mAction = std::move(action);
  mDungeonData = StaticDataInterface::Dungeon.GetDungeonData(id);
  mChapterData = mDungeonData ? StaticDataInterface::Chapter.GetChapter(mDungeonData->LevelID) : nullptr;
  // Cleared because a reused cell may still point at its previous boss's enemy.
  mEnemyData = nullptr;
  if (mChapterData) {
    const auto enemies = Utils::ParseStrings(mChapterData->Mantis, ';');
    if (!enemies.empty()) mEnemyData = StaticDataInterface::Enemy.GetEnemy(enemies.front());
  }
  if (!mDungeonData || !mChapterData || !mEnemyData) {
    engine::Log::Error("首领副本数据不完整：" + std::to_string(id));
  } else {
    if (HeroUISkeletonCtr* icon = mIcon.get()) icon->Init(mEnemyData->Spine, "", 0);
    widgets::SetText(mName, TranslateText(std::string(mEnemyData->Name)));
  }
  InitRewards();
  InitButtons();
  Place();
}

// Refills existing icons before creating new ones. A cell with four icons whose new boss has two
// rewards reuses the first two and hides the rest. A reward type without a matching count is
// passed as 0.
void BossDungeonItem::InitRewards() {
  size_t shown = 0;
  if (mChapterData) {
    const auto& types = mChapterData->RewardPropType;
    const auto& counts = mChapterData->RewardPropNum;
    for (size_t i = 0; i < types.size(); ++i) {
      const auto goods = GameFunction::GetGoodsInfo(GoodsType::Props, types[i], i < counts.size() ? counts[i] : 0);
      if (!goods || goods->empty()) continue;
      GoodsItem* item = shown < mGoodsItemList.size() ? mGoodsItemList[shown].get() : nullptr;
      if (!item && mGoodsItem) {
        engine::GameObject* icon = engine::Instantiate(mGoodsItem.get(), mGoodsItemParent.get());
        icon->transform()->SetLocalScale({1, 1, 1});
        item = icon->GetComponent<GoodsItem>();
        mGoodsItemList.emplace_back(item);
      }
      if (!item) continue;
      item->gameObject()->SetActive(true);
      item->Init(goods->front(), true);
      ++shown;
    }
  }
  for (size_t i = shown; i < mGoodsItemList.size(); ++i) widgets::SetActive(mGoodsItemList[i], false);
}

// With current boss 5, cell 4 shows as beaten, 5 can be challenged and 6 is locked. The unlock
// gate is tested before the order of bosses, so its description wins when both would lock the
// cell; beaten cells skip the gate.
void BossDungeonItem::InitButtons() {
  const int32_t b = CurrentBoss();
  auto lock = [this](const std::string& text) {
    widgets::SetActive(mLockBtn, true);
    widgets::SetActive(mChallengeBtn, false);
    widgets::SetText(mLockTxt, text);
  };
  if (mID < b) {
    widgets::SetActive(mChallengeBtn, false);
    widgets::SetActive(mAchieveBtn, true);
    widgets::SetActive(mLockBtn, false);
    return;
  }
  widgets::SetActive(mAchieveBtn, false);
  const std::string gate = mDungeonData ? mDungeonData->Unlock : std::string();
  if (!gate.empty() && !GameFunction::IsUnlockFunction(gate, false)) {
    lock(StaticDataInterface::Unlock.GetUnlockDescription(gate));
  } else if (b < mID) {
    lock(TranslateText("通关前置关卡"));
  } else {
    widgets::SetActive(mLockBtn, false);
    widgets::SetActive(mChallengeBtn, true);
  }
}

void BossDungeonItem::Place() {
  // Alternates sides by ID. Adding 2 before the second remainder keeps the index at 0 or 1 even
  // for a negative ID: -3 gives -1, then 1.
  const size_t side = static_cast<size_t>(((mID % 2) + 2) % 2);
  // Both sides need an anchor; a template without them leaves the cell where it is.
  if (mItemTransform.size() < 2 || mLineTransform.size() < 2) {
    engine::Log::Error("首领副本格子缺少两侧锚点");
    return;
  }
  if (engine::Transform* body = mItem.get())
    if (engine::Transform* anchor = mItemTransform[side].get()) body->SetPosition(anchor->position());
  if (engine::Transform* line = mLine.get())
    if (engine::Transform* anchor = mLineTransform[side].get()) {
      line->SetPosition(anchor->position());
      line->SetEulerAngles(anchor->eulerAngles());
    }
}

void BossDungeonItem::IsLast(bool isLast) {
  if (engine::Transform* line = mLine.get()) line->gameObject()->SetActive(!isLast);
}

void BossDungeonItem::ButtonClick(const std::string& parameter) {
  const int32_t id = mID;
  if (parameter == "Challenge") {
    // Captures nothing from the cell, because all dialogs are destroyed before the battle scene
    // opens.
    ApiHelper::StartBossDungeon(id, [](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
      if (code != 0) return;
      DialogManager::DestroyAllDialog();
      BattleManager::OpenBattleScene(data);
    });
  } else if (parameter == "Clear") {
    const int32_t stages = mDungeonData ? static_cast<int32_t>(mDungeonData->RewardStage.size()) : 0;
    engine::Ref<BossDungeonItem> self(this);
    // A sweep starts the fight and ends it at once with the full number of reward stages. ID and
    // stages are copied, since scrolling may rebind the cell to another boss before the reply. The
    // reward dialog opens even if the cell has gone; only the refresh of the entries needs it.
    ApiHelper::StartBossDungeon(id, [id, stages, self](int32_t code, const std::shared_ptr<BattleChapterData>&) {
      if (code != 0) return;
      ApiHelper::EndBossDungeon(id, stages, [self](int32_t endCode, const ApiHelper::GoodsList& goods) {
        if (endCode != 0) return;
        if (BossDungeonItem* item = self.get())
          if (item->mAction) item->mAction();
        GameFunction::OpenRewardDialog(goods);
      });
    });
  }
}

// ---- the result ----

void DungeonsOverDialog::Start() {
  // A parameter that is absent or of another type leaves the field's default: ID 0, no win, stage
  // -1.
  const std::any id = GetParameter("dungonsID");
  if (const auto* v = std::any_cast<int32_t>(&id)) mDungeonsId = *v;
  const std::any win = GetParameter("isWin");
  if (const auto* v = std::any_cast<bool>(&win)) mIsWin = *v;
  const std::any stage = GetParameter("rewardStage");
  if (const auto* v = std::any_cast<int32_t>(&stage)) mRewardStage = *v;

  engine::Ref<DungeonsOverDialog> self(this);
  // The claim is sent as the dialog opens, not on the button. A failed reply or a closed dialog
  // leaves the display untouched.
  ApiHelper::EndBossDungeon(mDungeonsId, mRewardStage, [self](int32_t code, const ApiHelper::GoodsList& goods) {
    DungeonsOverDialog* d = self.get();
    if (code != 0 || !d) return;
    d->mRewardList = goods;
    const auto* row = StaticDataInterface::Dungeon.GetDungeonData(d->mDungeonsId);
    if (!row) return;
    widgets::SetActive(d->mNoGetRewardSignOBj, false);
    widgets::SetText(d->mRemainLabelTxt, TranslateText("通关波次") + ":");
    // Out of the boss's own number of stages.
    widgets::SetText(d->mCountTxt, std::to_string(std::max(d->mRewardStage, 0)) + "/" +
                                       std::to_string(row->RewardStage.size()));
    if (engine::GameObject* prefab = d->mRewardItem.get())
      for (const auto& g : goods) {
        engine::GameObject* icon = engine::Instantiate(prefab, d->mContentTran.get());
        icon->SetActive(true);
        icon->transform()->SetLocalScale({0.9f, 0.9f, 1});
        if (auto* item = icon->GetComponent<GoodsItem>()) item->Init(g, true);
      }
    widgets::SetActive(d->mNoGetRewardSignOBj, goods.empty());
  });
}

void DungeonsOverDialog::ButtonClick(const std::string& parm) {
  UiHooks::PlayDefaultClickSound();
  if (parm != "getReward") return;
  // Stores mIsWin as a bool, the type InitScroll expects, and does so before DestroyAllDialog,
  // after which no member is used.
  auto map = std::make_shared<ParamMap>();
  (*map)["PlayAnim"] = mIsWin;
  DialogManager::DestroyAllDialog();
  SceneHelper::LoadSceneAsync(std::string(Constant::MainScene), nullptr, true);
  DialogManager::CreateDialog(std::string(Constant::BossDungeonDialog), map, nullptr);
}

}  // namespace game
