/*
 * Lists the lands to occupy in a scrolling list of recycled rows and starts the battle for the
 * current one. EnsureRows loads the lands in reverse order, and Init stores the entry callback,
 * chooses the unlocked land and hands this dialog to the list. The list then works through
 * GetItemSize, CreateUIItems and UpdateItem, and UpdateItem passes a land down through
 * OccupyMultItem to one OccupyItem. Position scrolls to the chosen land but does nothing before
 * Init. ButtonClick requests the battle and opens its scene when the answer succeeds.
 */
#include "game/battle/OccupyDialog.hpp"

#include <algorithm>

#include "engine/assets/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/battle/BattleHelpers.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/TextFormat.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

// A code without an entry counts as a bonus of 0, which makes ShowBonus hide its frame.
float Bonus(const std::map<int, float>& bonuses, int code) {
  auto it = bonuses.find(code);
  return it == bonuses.end() ? 0.f : it->second;
}

// A bonus text inside its frame: the frame shows only for a bonus.
void ShowBonus(const engine::Ref<engine::Text>& t, float value) {
  SetText(t, GameFunction::GetAttributePctString(value));
  if (engine::Text* text = t.get())
    if (engine::Transform* frame = text->transform()->parent()) frame->gameObject()->SetActive(value > 0);
}

void HideFrame(const engine::Ref<engine::Text>& t) {
  if (engine::Text* text = t.get())
    if (engine::Transform* frame = text->transform()->parent()) frame->gameObject()->SetActive(false);
}

// LandIcon(2, 1) gives a path ending in "map_zhangjie_2_1.png".
std::string LandIcon(int mapIcon, int look) {
  return "Dialog/ChapterMapDialog/Res/map_zhangjie_" + std::to_string(mapIcon) + "_" + std::to_string(look) + ".png";
}

}  // namespace

// ---- OccupyItem ----

bool OccupyItem::GetIsFinished() const {
  // Strictly less: the land whose id equals the unlocked one is the current target and not yet
  // finished. Without a row the answer is false.
  return mStatic_Chapter_T && mStatic_Chapter_T->LevelId < battle_helpers::User().mUnlcokLandID;
}

int32_t OccupyItem::GetNeedChallgeChapterLevel() const { return battle_helpers::User().mUnlcokLandID; }

void OccupyItem::Init(int32_t land) {
  mChapterLevelID = land;
  // The chapter lookup reads an unknown id as the last land: only a real row counts here.
  mStatic_Chapter_T = StaticDataInterface::Chapter.GetAllDatas().Find(land);
  // Hides the whole item. Rows are recycled, so a later Init with a known land has to switch it on
  // again, which the last line does.
  if (!mStatic_Chapter_T) return gameObject()->SetActive(false);
  const Static_Chapter_t& row = *mStatic_Chapter_T;
  mChapterParagraphData = StaticDataInterface::ChapterParagraph.GetChapter(row.Level);
  const UserModel& user = battle_helpers::User();

  SetText(mNameTxt, TranslateText(row.Name));
  const auto bonuses = StaticDataInterface::Chapter.GetOnHookGoldRewardOne(land);
  ShowBonus(mGoldEffectTxt, Bonus(bonuses, kGold));
  ShowBonus(mLeafTxt, Bonus(bonuses, kLeaf));
  ShowBonus(mExpText, Bonus(bonuses, kExp));
  HideFrame(mSkipTimePropTxt);

  // Independent of the lock test below, so the current land is lit even while its preface chapter
  // still locks it.
  const bool light = land == user.mUnlcokLandID;
  // With a PrefaceLevel of 10 the land is locked at mChapterID 9 and open at 10.
  if (user.mChapterID < row.PrefaceLevel) {
    SetActive(mGetSignObj, false);
    SetActive(mUnlockObj, false);
    SetActive(mLockObj, true);
    const auto* preface = StaticDataInterface::Chapter.GetChapter(row.PrefaceLevel);
    std::string text = TranslateText("通过{level}解锁");
    // Falls back to the bare number when the preface chapter has no row.
    const std::string name = preface ? TranslateText(preface->Name) : std::to_string(row.PrefaceLevel);
    // 7 is the length of "{level}". The npos test is needed because a translation may lack the
    // placeholder, and replace would throw on that position.
    if (auto at = text.find("{level}"); at != std::string::npos) text.replace(at, 7, name);
    SetText(mUnLockTxt, text);
    SetActive(mLightObj, light);
    if (mChapterParagraphData) {
      const int icon = mChapterParagraphData->MapIcon;
      // Locked lands use look 1, except map icon 4, which takes look 2: 6 gives LandIcon(2, 1) and
      // 4 gives LandIcon(0, 2).
      SetSprite(icon == 4 ? LandIcon(0, 2) : LandIcon(icon % 4, 1), mChapterIcon);
    }
  } else {
    SetActive(mUnlockObj, true);
    SetActive(mLockObj, false);
    // Open lands use look 2, with the icon number wrapped into 0 to 3: 6 gives LandIcon(2, 2).
    if (mChapterParagraphData) SetSprite(LandIcon(mChapterParagraphData->MapIcon % 4, 2), mChapterIcon);
    SetActive(mGetSignObj, row.LevelId < user.mUnlcokLandID);
    SetActive(mLightObj, light);
  }
  gameObject()->SetActive(true);
}

// ---- OccupyMultItem ----

void OccupyMultItem::Init(int32_t land, int dataIndex) {
  // Even data indexes use the upper item and odd ones the lower, so neighbouring lands alternate.
  // Both halves are set each time because a recycled row may still show the other one.
  const bool up = dataIndex % 2 == 0;
  OccupyItem* shown = (up ? mUpOccupyItem : mDownOccupyItem).get();
  // Must come before the item's Init, which may hide the item again for an unknown land.
  SetActive(mUpOccupyItem, up);
  SetActive(mDownOccupyItem, !up);
  if (shown) shown->Init(land);
}

void OccupyMultItem::Clear() {
  SetActive(mUpOccupyItem, false);
  SetActive(mDownOccupyItem, false);
}

// ---- OccupyDialog ----

void OccupyDialog::EnsureRows() {
  // Awake, Start and Init all call this, so the rows exist whichever of them runs first, and they
  // are loaded only once.
  if (mRowsBuilt) return;
  mRowsBuilt = true;
  mStatic_Chapter_Ts = StaticDataInterface::Chapter.GetAllOccupyChapter();
  // After the reversal index 0 holds the land that came last, and Start relies on front() being
  // that one.
  std::reverse(mStatic_Chapter_Ts.begin(), mStatic_Chapter_Ts.end());
}

void OccupyDialog::Awake() { EnsureRows(); }

void OccupyDialog::OnEnable() { Position(); }

void OccupyDialog::Start() {
  EnsureRows();
  const UserModel& user = battle_helpers::User();
  const auto bonuses = StaticDataInterface::Chapter.GetOnHookGoldReward(user.mUnlcokLandID);
  SetText(mGoldEffectTxt, GameFunction::GetAttributePctString(Bonus(bonuses, OccupyItem::kGold)));
  SetText(mDiamondEffectTxt, GameFunction::GetAttributePctString(Bonus(bonuses, OccupyItem::kLeaf)));
  SetText(mDiamondGodEffectTxt, GameFunction::GetAttributePctString(Bonus(bonuses, OccupyItem::kExp)));
  // The empty test protects front(). If the last land lies below the unlocked one, all lands count
  // as occupied and the first button sprite is used, otherwise the second.
  const bool allOccupied = !mStatic_Chapter_Ts.empty() && mStatic_Chapter_Ts.front()->LevelId < user.mUnlcokLandID;
  const size_t look = allOccupied ? 0 : 1;
  if (look < mBgBtnSprites.size() && mStartChallengeBgImg)
    RunaHelper::UpdateSprite(mBgBtnSprites[look], mStartChallengeBgImg, false);
  // The GM occupation shows only with the GM tools on; its template keeps it hidden.
  if (engine::Button* gm = mGMBtn.get()) {
    const GameSettings* settings = GameSettings::Instance();
    gm->gameObject()->SetActive(settings && settings->GM_TOOL_ENBALE);
  }
}

void OccupyDialog::Init(std::function<void()> entryGameCallBack) {
  // Only the first call counts: a callback passed later is ignored.
  if (mIsInit) return;
  EnsureRows();
  mEntryGameCallBack = std::move(entryGameCallBack);
  mIsInit = true;
  // Set before the list is initialised and positioned, since PositionOffset searches for this id.
  mChooseLandID = battle_helpers::User().mUnlcokLandID;
  if (ReuseScrollRectCtrl* list = mReuseScrollRectCtr.get()) list->InitComponent(this);
  Position();
}

float OccupyDialog::PositionOffset() const {
  // Stays 0 when no row has the chosen id, for instance once the unlocked land lies past the last
  // one.
  int i = 0;
  for (size_t k = 0; k < mStatic_Chapter_Ts.size(); ++k)
    if (mStatic_Chapter_Ts[k]->LevelId == mChooseLandID) {
      i = static_cast<int>(k);
      break;
    }
  const int n = static_cast<int>(mStatic_Chapter_Ts.size());
  float h = 0;
  if (const engine::GameObject* tmpl = mItemTemplate.get())
    if (const auto* rt = dynamic_cast<const engine::RectTransform*>(tmpl->transform())) h = rt->rect().height;
  // Counts rows from the far end of the reversed list. With 10 rows, index 3, height 100 and a gap
  // of 20 it gives 120 * 8 = 960, plus kBottom.
  return (h + mItemGrap.y) * static_cast<float>(n - i + 1) + kBottom;
}

void OccupyDialog::Position() {
  if (!mIsInit) return;
  if (ReuseScrollRectCtrl* list = mReuseScrollRectCtr.get()) list->ScrollToView(PositionOffset());
}

void OccupyDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param != "entryGame") return;
  // The entry callback destroys the map and this list with it: keep what the answer needs.
  auto entry = mEntryGameCallBack;
  // The lambda captures the copied callback and not this, so it stays valid after the dialog is
  // destroyed. The entry callback runs before the battle scene opens.
  ApiHelper::StartOccupyLand(mChooseLandID, [entry](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
    if (code != 0) return;
    if (entry) entry();
    BattleManager::OpenBattleScene(data);
  });
}

void OccupyDialog::GM_ZHANLING() {
  const GameSettings* settings = GameSettings::Instance();
  // Start only hides the button, so the setting is tested here again for calls that arrive another
  // way.
  if (!settings || !settings->GM_TOOL_ENBALE) return;
  const int32_t land = mChooseLandID;
  engine::Ref<OccupyDialog> self(this);
  ApiHelper::StartOccupyLand(land, [self, land](int32_t code, const std::shared_ptr<BattleChapterData>&) {
    if (code != 0) return;
    // The end request is sent only after the start succeeded, and the tip appears only after both
    // did, even if the dialog is gone by then.
    ApiHelper::EndOccupyLand(land, true, 1, [self, land](int32_t endCode, const ApiHelper::GoodsList&) {
      if (endCode != 0) return;
      DialogManager::AddTipDialog(TranslateText("GM_占领成功") + std::to_string(land));
      OccupyDialog* d = self.get();
      if (!d) return;
      // Read again because the unlocked land may have moved on with the occupation. The visible
      // rows are then refreshed to match.
      d->mChooseLandID = battle_helpers::User().mUnlcokLandID;
      if (ReuseScrollRectCtrl* list = d->mReuseScrollRectCtr.get()) list->RefreshScroll(-1);
    });
  });
}

engine::Vec2 OccupyDialog::GetItemSize() {
  if (const engine::GameObject* tmpl = mItemTemplate.get())
    if (const auto* rt = dynamic_cast<const engine::RectTransform*>(tmpl->transform()))
      return {rt->rect().width, rt->rect().height};
  // Zero size when there is no template or its transform is not a RectTransform.
  return {};
}

std::vector<engine::Transform*> OccupyDialog::CreateUIItems(int count) {
  std::vector<engine::Transform*> out;
  const engine::GameObject* tmpl = mItemTemplate.get();
  if (!tmpl) return out;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* go = engine::Instantiate(tmpl, mContentParent.get());
    if (!go) continue;
    go->SetActive(true);
    go->transform()->SetLocalScale({1, 1, 1});
    // Stored even when the component is missing, so that positions here match those of the
    // returned transforms. UpdateItem skips such a null entry.
    mOccupyMultItems.emplace_back(go->GetComponent<OccupyMultItem>());
    out.push_back(go->transform());
  }
  return out;
}

void OccupyDialog::UpdateItem(int itemIndex, int dataIndex) {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(mOccupyMultItems.size())) return;
  OccupyMultItem* row = mOccupyMultItems[itemIndex].get();
  if (!row) return;
  // A recycled row without a land is blanked, otherwise it would keep showing the previous one.
  if (dataIndex < 0 || dataIndex >= static_cast<int>(mStatic_Chapter_Ts.size())) return row->Clear();
  row->Init(mStatic_Chapter_Ts[dataIndex]->LevelId, dataIndex);
}

}  // namespace game
