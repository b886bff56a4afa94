/*
 * Runs the chapter map screen, from the first view to the start of a battle. The opening
 * parameters choose that view: the pass animation, the land list, or the chapter panel. The panel
 * builds one road page per chapter start, and each page hands its route to one line, which clones
 * its level points only when they are needed. Progress is read from the user's current level id,
 * and levels and chapters are compared with it as passed, current or ahead. One role marker is
 * shared by the map points, and HandleOpen must set newTran and oldTran before PlayAnim moves the
 * marker between them.
 */
#include "game/battle/ChapterMapDialog.hpp"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/UiShortcuts.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/OccupyDialog.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

constexpr std::string_view kMapRes = "Dialog/ChapterMapDialog/Res/";
constexpr std::string_view kMsgRes = "Dialog/ChapterMsgDialog/Res/";

// mChapterID holds a level id here: callers compare it with LevelId and look up level rows with
// it. Without a user the result is 0.
int32_t CurrentLevel() {
  const UserModel* user = UserModel::Instance();
  return user ? user->mChapterID : 0;
}

// A text's parent is its frame: shown or hidden with the text.
template <class C>
void SetParentActive(const engine::Ref<C>& c, bool on) {
  if (C* comp = c.get())
    if (engine::Transform* parent = comp->transform()->parent()) parent->gameObject()->SetActive(on);
}

// Only the key's presence counts, so a parameter stored with the value false still answers true.
bool Has(const BaseDialog& d, const char* key) {
  const auto& map = d.GetParameter();
  return map && map->find(key) != map->end();
}

}  // namespace

// ---- Point ----

void Point::Init(const Static_Chapter_t& level) {
  const int32_t current = CurrentLevel();
  // The stage's name, as the battle shows it ("4-5"); its record id means nothing to a player.
  SetText(mPointTxt, TranslateText(level.Name));
  // Only the current level shows its name.
  SetActive(mPointTxt, level.LevelId == current);
  // The old blink loops without end, so it is killed before this point may start another on the
  // same icon.
  if (mBlink) mBlink->Kill();
  mBlink.reset();
  // Progress is judged by id order: with current level 12, level 13 is ahead, 12 blinks and 11 is
  // passed.
  if (level.LevelId > current) {
    SetSprite(std::string(AheadIcon), mPointIconImg);
  } else {
    SetSprite(std::string(PassedIcon), mPointIconImg);
    if (level.LevelId == current)
      if (engine::Image* icon = mPointIconImg.get())
        mBlink = engine::tween::Fade(icon, 0, 0.4f)->SetLoops(-1, engine::LoopType::Yoyo);
  }
  SetActive(mBossIconImg, false);
  engine::Image* reward = mRewardImg.get();
  // The smaller size is set first because the boss case below raises it to full size.
  if (reward) reward->transform()->SetLocalScale({0.8f, 0.8f, 1});
  // Icon type 3 replaces the point icon with a boss picture, types 1 and 2 show a prop in the
  // reward frame, and other types hide that frame.
  switch (level.ChapterTypeIcon) {
    case 3:
      SetActive(mPointIconImg, false);
      SetParentActive(mRewardImg, false);
      SetActive(mBossIconImg, true);
      SetSprite(std::string(kMsgRes) + level.ChapterRewardIcon + ".png", mBossIconImg);
      if (reward) reward->transform()->SetLocalScale({1, 1, 1});
      break;
    case 1:
    case 2:
      SetParentActive(mRewardImg, true);
      SetSprite("Common/ImageRes/Props/" + level.ChapterRewardIcon + ".png", mRewardImg);
      break;
    default: SetParentActive(mRewardImg, false); break;
  }
}

// The blink has no end of its own and would go on fading an icon that is being destroyed.
void Point::OnDestroy() {
  if (mBlink) mBlink->Kill();
  mBlink.reset();
}

// ---- LineCtr ----

std::vector<const Static_Chapter_t*> LineCtr::GetCurAllPoint(int32_t startLevelID) {
  // The first row that passes the filter fixes the chapter, and the first row of another chapter
  // ends the search, so the table must keep a chapter's levels together. With levels 11 to 15 in
  // chapter 2 and 16 in chapter 3, a start of 11 gives 11 to 15. The result points at table rows
  // and owns nothing.
  std::vector<const Static_Chapter_t*> out;
  const Static_Chapter_t* first = nullptr;
  for (const auto& row : StaticDataInterface::Chapter.GetAllDatas()) {
    if (row.ChapterType == 1 || row.LevelId < startLevelID) continue;
    if (!first) first = &row;
    if (row.Chapter != first->Chapter) break;
    out.push_back(&row);
  }
  return out;
}

// Stores the route's first level id, in spite of the name mChapterID. Without instantPoints the
// line is shown but stays empty until InstantiatePoints is called.
void LineCtr::Init(int lineIndex, int32_t firstLevelID, bool instantPoints) {
  if (lineIndex == -1) return;
  mChapterID = firstLevelID;
  gameObject()->SetActive(true);
  if (instantPoints) InstantiatePoints();
}

void LineCtr::InstantiatePoints() {
  // Points are cloned once per line, so the opening of a page and later drags may both ask for
  // them without making duplicates.
  if (mIsInstantiate) return;
  mIsInstantiate = true;
  const engine::GameObject* tmpl = mPointTemplate.get();
  if (!tmpl) return;
  for (const Static_Chapter_t* level : GetCurAllPoint(mChapterID)) {
    // LevelPosition counts from 1: position 3 goes to slot 2, while position 0 gives -1 and is
    // rejected below.
    const int slot = level->LevelPosition - 1;
    // A position past the line's slots is a data fault: the level is left off the route.
    if (slot < 0 || slot >= static_cast<int>(mPointParents.size()) || !mPointParents[slot]) {
      engine::Log::Error("关卡" + std::to_string(level->LevelId) + "的路线位置" + std::to_string(level->LevelPosition) +
                         "不在路线上");
      continue;
    }
    engine::GameObject* go = engine::Instantiate(tmpl, mPointParents[slot].get());
    if (!go) continue;
    go->SetActive(true);
    // Scale and position are reset so that the point sits exactly on its slot, whatever placement
    // the template has.
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    if (Point* p = go->GetComponent<Point>()) p->Init(*level);
  }
}

// ---- RoadCtr ----

void RoadCtr::Init(const Static_Chapter_t* firstLevel, bool instantPoints) {
  // May run twice on a page: CreateRoads calls it without points for each page, then the panel's
  // Init calls it with points for the page it opens on.
  if (!firstLevel) return;
  mStatic_Chapter_T1 = firstLevel;
  const auto* chapter = StaticDataInterface::ChapterParagraph.GetChapter(firstLevel->Chapter);
  mLineIndex = chapter ? chapter->Line : 1;
  if (mLineIndex < 0 || mLineIndex >= static_cast<int>(mLineCtrs.size()) || !mLineCtrs[mLineIndex]) {
    // The chapter names a line the road template lacks: its page stays empty.
    engine::Log::Error("章节" + std::to_string(firstLevel->Chapter) + "的路线" + std::to_string(mLineIndex) +
                       "不存在");
    // With -1, Line() returns null and later RetryInit calls do nothing.
    mLineIndex = -1;
    return;
  }
  mLineCtrs[mLineIndex]->Init(mLineIndex, firstLevel->LevelId, instantPoints);
}

void RoadCtr::RetryInit() {
  if (LineCtr* line = Line()) line->InstantiatePoints();
}

LineCtr* RoadCtr::Line() const {
  if (mLineIndex < 0 || mLineIndex >= static_cast<int>(mLineCtrs.size())) return nullptr;
  return mLineCtrs[mLineIndex].get();
}

// ---- MapItem ----

std::string MapItem::IconPath(int mapIcon, int look) {
  // Builds the path from the icon number and its look: icon 3 with look 2 ends in
  // "map_zhangjie_3_2.png". Look 1 marks a chapter still ahead, look 2 one that is reached.
  return std::string(kMapRes) + "map_zhangjie_" + std::to_string(mapIcon) + "_" + std::to_string(look) + ".png";
}

void MapItem::Init(int32_t chapter, engine::GameObject* roleObj, ClickCallBack callBack) {
  mChapterParagraphID = chapter;
  mRoleObj = engine::Ref<engine::GameObject>(roleObj);
  mCallBack = std::move(callBack);
  mChapterParagraphData = StaticDataInterface::ChapterParagraph.GetChapter(chapter);
  if (!mChapterParagraphData) return;
  SetText(mNameTxt, TranslateText(mChapterParagraphData->Name));
  // The frame is hidden when the chapter has no reward text, so no empty box is left on the map.
  SetParentActive(mUnlockTxt, !mChapterParagraphData->RewardDescription.empty());
  SetText(mUnlockTxt, TranslateText(mChapterParagraphData->RewardDescription));
  const auto* level = StaticDataInterface::Chapter.GetChapter(CurrentLevel());
  const int32_t c = level ? level->Chapter : 0;
  const int icon = mChapterParagraphData->MapIcon;
  // Two flags record the state for ButtonClick. With current chapter 4, chapter 3 is choosable but
  // already passed, 4 is choosable and open, and 5 is not choosable.
  if (chapter < c) {
    SetSprite(IconPath(icon, 2), mMapIcon);
    mIsCanChoose = true;
    mIsChalleng = true;
  } else if (chapter == c) {
    SetSprite(IconPath(icon, 2), mMapIcon);
    mIsCanChoose = true;
    mIsChalleng = false;
    // Only the current chapter's point claims the shared role marker.
    SetPos(true);
  } else {
    // Icon 4 uses look 2 even when its chapter is still ahead; SetMask makes the same exception.
    SetSprite(IconPath(icon, icon == 4 ? 2 : 1), mMapIcon);
    mIsCanChoose = false;
    mIsChalleng = false;
  }
}

void MapItem::SetPos(bool isPlayAnim) {
  // Any earlier bounce of this item is stopped first, or two tweens would pull the marker to
  // different heights.
  if (mSequeue) mSequeue->Kill();
  mSequeue = engine::Sequence::Create();
  engine::GameObject* role = mRoleObj.get();
  engine::Transform* sign = mSignObj.get();
  if (!role || !sign) return;
  engine::Transform* parent = sign->parent();
  const engine::Vec3 base = parent ? parent->position() : engine::Vec3{};
  const engine::Vec3 local = sign->localPosition();
  // The target is the parent's world position plus the sign's local offset: a parent at (100, 50)
  // and a sign at (0, 30) give (100, 80), and the bounce then runs between y 80 and 100.
  const engine::Vec3 at{base.x + local.x, base.y + local.y, base.z + local.z};
  role->transform()->SetPosition(at);
  if (isPlayAnim) {
    mSequeue->Append(engine::tween::MoveY(role->transform(), at.y + 20, 0.4f));
    mSequeue->SetLoops(-1, engine::LoopType::Yoyo);
  }
}

// The marker is shared, so hiding it through one item hides it for the whole map. SetPos(false)
// also stops this item's bounce.
void MapItem::SignCtr(bool show) {
  SetActive(mRoleObj, show);
  SetPos(show);
}

// Stops the bounce but leaves the marker visible, so that another item can take it over.
void MapItem::ColseAnim() {
  if (mSequeue) mSequeue->Kill();
  mSequeue.reset();
}

void MapItem::SetMask() {
  if (mChapterParagraphData && mChapterParagraphData->MapIcon != 4) SetSprite(IconPath(mChapterParagraphData->MapIcon, 1), mMapIcon);
}

// Undoes SetMask and brings the marker here; MoveAnim calls it when the map has reached the new
// chapter.
void MapItem::SetFight() {
  if (mChapterParagraphData) SetSprite(IconPath(mChapterParagraphData->MapIcon, 2), mMapIcon);
  SetActive(mRoleObj, true);
  SetPos(true);
}

void MapItem::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param != "OpenChapterMsgDialog") return;
  // The tip asks the player to finish the earlier levels first; the next one says that earlier
  // levels cannot be challenged again.
  if (!mIsCanChoose) return DialogManager::AddTipDialog("请先完成前置关卡");
  if (mIsChalleng) return DialogManager::AddTipDialog("不能重复挑战之前的关卡");
  if (mCallBack) mCallBack(mChapterParagraphID, true);
}

// The endless bounce moves the role marker, which this item only borrows, so it has to be stopped
// when the item goes.
void MapItem::OnDestroy() { ColseAnim(); }

// ---- ChapterMsgDialog ----

void ChapterMsgDialog::Awake() { CreateRoads(); }

// Awake and Init both call this, and whichever comes first does the work.
void ChapterMsgDialog::CreateRoads() {
  if (mCreated) return;
  mCreated = true;
  mSequeue = engine::Sequence::Create();
  const engine::GameObject* tmpl = mRoadTemplate.get();
  if (tmpl)
    if (const auto* rt = dynamic_cast<const engine::RectTransform*>(tmpl->transform())) mPageWidth = rt->rect().width;
  mAllLintStartChapter = StaticDataInterface::Chapter.GetChapterLines();
  // The highest page index, not the page count: five chapter starts give 4. An empty list gives 0,
  // which keeps the later clamps valid.
  mMaxPage = std::max(0, static_cast<int>(mAllLintStartChapter.size()) - 1);
  if (!tmpl || !mScrollRoot) return;
  for (size_t i = 0; i < mAllLintStartChapter.size(); ++i) {
    engine::GameObject* page = engine::Instantiate(tmpl, mScrollRoot.get());
    if (!page) continue;
    page->SetActive(true);
    engine::Transform* t = page->transform();
    t->SetLocalScale({1, 1, 1});
    // The scroll root lays its pages side by side, one page width apart.
    t->SetLocalPosition({mPageWidth * static_cast<float>(i), 0, 0});
    RoadCtr* road = page->GetComponent<RoadCtr>();
    if (road) road->Init(mAllLintStartChapter[i], false);
    // A page without a RoadCtr still adds an entry, as a null reference, so that this page does
    // not shift the indexes of those after it.
    mRoadCtrs.emplace_back(road);
  }
}

void ChapterMsgDialog::OnDestroy() {
  if (mSequeue) mSequeue->Kill();
  mSequeue.reset();
}

// Stops a slide left from an earlier use and shows mDownObjCtr again, which the "Close2" button
// hides.
void ChapterMsgDialog::OpenChapterMsgDialog() {
  if (mSequeue) mSequeue->Kill();
  mSequeue.reset();
  gameObject()->SetActive(true);
  SetActive(mDownObjCtr, true);
}

void ChapterMsgDialog::Init(int32_t chapter, std::function<void()> bigMapCallBack, std::function<void()> battleCallBack) {
  // The roads must exist before the clamp below, because mMaxPage and the page width are set
  // there.
  CreateRoads();
  // Only the first call sets the callbacks and the page; when the panel is reopened it stays on
  // the page last shown.
  if (mIsInit) return;
  mIsInit = true;
  mEntryBigMapCallBack = std::move(bigMapCallBack);
  mEntryBattleCallBack = std::move(battleCallBack);
  // Chapters count from 1 and pages from 0: chapter 4 opens page 3. With five pages, chapter 9 is
  // held at page 4.
  mCurChapterParagraphID = std::clamp(chapter - 1, 0, mMaxPage);
  Positioning(mCurChapterParagraphID);
  // The page index can be 0 while no road was built, so the size is checked first.
  if (mCurChapterParagraphID < static_cast<int>(mRoadCtrs.size()))
    if (RoadCtr* road = mRoadCtrs[mCurChapterParagraphID].get()) road->Init(mAllLintStartChapter[mCurChapterParagraphID], true);
  UpdateUI(chapter);
}

// Jumps to the page without a slide. The root moves left as pages go up: with a width of 720, page
// 2 puts it at x = -1440.
void ChapterMsgDialog::Positioning(int page) {
  engine::Transform* root = mScrollRoot.get();
  if (!root) return;
  const engine::Vec3 at = root->localPosition();
  const engine::Vec3 target{-mPageWidth * static_cast<float>(page), at.y, 0};
  const float dx = at.x - target.x, dy = at.y - target.y, dz = at.z - target.z;
  if (std::sqrt(dx * dx + dy * dy + dz * dz) < 0.01f) return;
  root->SetLocalPosition(target);
}

void ChapterMsgDialog::UpdateUI(int32_t chapter) {
  const auto* row = StaticDataInterface::ChapterParagraph.GetChapter(chapter);
  if (!row) {
    // A chapter without a row gets the title for a cleared game, and the picture is left as it
    // was.
    SetText(mTitleTxt, TranslateText("通关"));
    SetParentActive(mUnlockTxt, false);
    return;
  }
  SetSprite(std::string(kMsgRes) + "img_guanqia_peitu" + std::to_string(row->LevelMapIcon) + ".png", mPeiTuImg);
  SetText(mTitleTxt, TranslateText(row->Name));
  // The hint belongs to the current level, whichever page is shown.
  const auto* level = StaticDataInterface::Chapter.GetChapter(CurrentLevel());
  const std::string prompt = level ? level->UnlockPrompt : std::string();
  SetText(mUnlockTxt, TranslateText(prompt));
  SetParentActive(mUnlockTxt, !prompt.empty());
}

void ChapterMsgDialog::RetryInitPage(int page) {
  // The range check lets OnBeginDrag ask for both neighbours even on the first or last page.
  if (page < 0 || page >= static_cast<int>(mRoadCtrs.size())) return;
  if (RoadCtr* road = mRoadCtrs[page].get()) road->RetryInit();
}

void ChapterMsgDialog::OnBeginDrag(engine::PointerEventData&) {
  if (engine::Transform* root = mScrollRoot.get()) mOrginPosition = root->localPosition();
  // Neighbours get their points on the first drag after a page change, before they slide into
  // view. On page 3 this fills pages 2 and 4, and the flag then spares further drags the work.
  if (mIsRetryInit) {
    RetryInitPage(mCurChapterParagraphID - 1);
    RetryInitPage(mCurChapterParagraphID + 1);
    mIsRetryInit = false;
  }
}

void ChapterMsgDialog::OnDrag(engine::PointerEventData& e) {
  // The road pages follow the finger sideways until the drag ends.
  if (engine::Transform* root = mScrollRoot.get()) {
    engine::Vec3 p = root->localPosition();
    p.x += e.delta.x;
    root->SetLocalPosition(p);
  }
}

void ChapterMsgDialog::OnEndDrag(engine::PointerEventData&) {
  engine::Transform* root = mScrollRoot.get();
  if (!root) return;
  mEndPosition = root->localPosition();
  const float dx = mEndPosition.x - mOrginPosition.x, dy = mEndPosition.y - mOrginPosition.y;
  // A drag shorter than 50 units is not a page turn, and the root slides back to where the drag
  // began.
  if (std::sqrt(dx * dx + dy * dy) < mMinSlideDiastance) return MoveRoot(mOrginPosition);
  mIsRetryInit = true;
  // A drag to the left goes to the next page. From page 0, a move from x = 0 to -80 gives page 1,
  // while a move to the right gives -1, which the clamp returns to 0.
  int page = mCurChapterParagraphID + (mEndPosition.x < mOrginPosition.x ? 1 : -1);
  page = std::clamp(page, 0, mMaxPage);
  mCurChapterParagraphID = page;
  UpdateUI(page + 1);
  MoveRoot({-mPageWidth * static_cast<float>(page), mEndPosition.y, 0});
}

void ChapterMsgDialog::MoveRoot(engine::Vec3 to) {
  engine::Transform* root = mScrollRoot.get();
  if (!root) return;
  if (mSequeue) mSequeue->Kill();
  // The slide can outlast the root, so the callback holds a reference that it can test instead of
  // the raw pointer.
  engine::Ref<engine::Transform> ref(root);
  mSequeue = engine::Sequence::Create();
  mSequeue->Append(engine::tween::LocalMove(root, to, kSlideTime)->SetEase(engine::Ease::Linear));
  mSequeue->AppendCallback([ref, to] {
    if (engine::Transform* t = ref.get()) t->SetLocalPosition(to);
  });
}

void ChapterMsgDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "Close") {
    if (mEntryBigMapCallBack) mEntryBigMapCallBack();
  } else if (param == "Close2") {
    // "Close2" leaves the whole chapter map through the battle callback, while "Close" only goes
    // back to the map page.
    SetActive(mDownObjCtr, false);
    if (mEntryBattleCallBack) mEntryBattleCallBack();
  } else if (param == "StartChapter") {
    // The battle callback destroys the map, and this panel with it: keep what the answer needs.
    auto battle = mEntryBattleCallBack;
    ApiHelper::StartBattle(CurrentLevel(), [battle](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
      // A refused start leaves the panel open, so the player can try again.
      if (code != 0) return;
      if (battle) battle();
      BattleManager::OpenBattleScene(data);
    });
  } else if (param == "OpenBigMap") {
    // The layer makes one dialog per path: the old map goes first, or the request would only
    // bring it to the front before it is destroyed.
    for (engine::Transform* t = transform(); t; t = t->parent())
      if (auto* owner = t->gameObject()->GetComponent<ChapterMapDialog>()) {
        DialogManager::DestroyDialog(owner);
        break;
      }
    // The new map gets empty parameters, so Start finds neither "PassLevel" nor "IsLand" and opens
    // the chapter panel.
    DialogManager::CreateDialog(std::string(Constant::ChapterMapDialog), std::make_shared<ParamMap>(), nullptr);
  }
}

// ---- ChapterMapDialog ----

int32_t ChapterMapDialog::CurrentChapter() {
  if (const auto* level = StaticDataInterface::Chapter.GetChapter(CurrentLevel())) return level->Chapter;
  // When the current level has no row, the last chapter stands in, and 0 is left for a table that
  // offers none.
  if (const auto* last = StaticDataInterface::Chapter.GetLastChapter(0)) return last->Chapter;
  return 0;
}

void ChapterMapDialog::Start() {
  mChapterPointTrans.clear();
  // The GM pass shows only with the GM tools on; its template keeps it hidden.
  if (engine::Transform* gm = transform()->Find("GM")) {
    const GameSettings* settings = GameSettings::Instance();
    gm->gameObject()->SetActive(settings && settings->GM_TOOL_ENBALE);
  }
  if (Has(*this, "PassLevel")) {
    if (ChapterMsgDialog* panel = mChapterMsgDialog.get()) panel->gameObject()->SetActive(false);
    SetActive(mLandChapterObj, false);
    // This has to come before PlayAnim, which reads the two seats found here.
    HandleOpen(true);
    PlayAnim();
  } else {
    // The main view is set up before the land check, so it is what remains on screen if the land
    // list is still locked.
    SelectTab(true);
    SetActive(mMainChapterAllObj, true);
    SetActive(mLandChapterObj, false);
    if (Has(*this, "IsLand")) {
      if (!GameFunction::IsUnlockOccupyLand(true)) return;
      ShowLands();
    } else {
      HanldeClick(CurrentChapter());
    }
  }
  SetActive(mOccupyLandLockFlag, !GameFunction::IsUnlockOccupyLand(false));
}

void ChapterMapDialog::OnDestroy() {
  if (sequence1) sequence1->Kill();
  sequence1.reset();
}

// In both sprite lists entry 1 is the chosen look and entry 0 the other. A list too short for the
// index leaves its image unchanged.
void ChapterMapDialog::SelectTab(bool mainLine) {
  auto pick = [](const std::vector<std::string>& sprites, size_t i, const engine::Ref<engine::Image>& image) {
    // Tab looks keep the tab's size.
    if (i < sprites.size() && image) RunaHelper::UpdateSprite(sprites[i], image, false);
  };
  pick(mZhuXianSprites, mainLine ? 1 : 0, mZhuXianImg);
  pick(mToLandSprites, mainLine ? 0 : 1, mToLandImg);
}

void ChapterMapDialog::ShowLands() {
  SelectTab(false);
  SetActive(mMainChapterAllObj, false);
  SetActive(mLandChapterObj, true);
  engine::Ref<ChapterMapDialog> self(this);
  if (OccupyDialog* lands = mOccupyDialog.get()) lands->Init([self] {
      if (ChapterMapDialog* d = self.get()) d->CloseCallBack();
    });
}

void ChapterMapDialog::ButtonClick(const std::string&) {
  UiHooks::PlayDefaultClickSound();
  CloseCallBack();
}

void ChapterMapDialog::CloseCallBack() {
  // The local copy keeps the callback alive while it runs. The pointer form of any_cast gives null
  // for a missing value or another type, so the caller must store exactly a std::function<void()>;
  // a bare lambda would be skipped.
  const std::any cb = GetParameter("callBack");
  if (const auto* f = std::any_cast<std::function<void()>>(&cb))
    if (*f) (*f)();
  DialogManager::DestroyDialog(this);
}

void ChapterMapDialog::MainChapterOrLandClick(int index) {
  UiHooks::PlayDefaultClickSound();
  if (index == 0) {
    SelectTab(true);
    SetActive(mMainChapterAllObj, true);
    SetActive(mLandChapterObj, false);
    HanldeClick(CurrentChapter());
  } else if (index == 1) {
    // The check comes before any view is switched, so a locked land list leaves the current tab in
    // place.
    if (!GameFunction::IsUnlockOccupyLand(true)) return;
    ShowLands();
    ApiHelper::RemoveOccupyLandRed();
  }
}

// Finishes the current level without opening the battle scene: it starts the battle, then reports
// a win once the start has succeeded.
void ChapterMapDialog::GMButtonClick(const std::string& param) {
  const GameSettings* settings = GameSettings::Instance();
  if (param != "skilChapter" || !settings || !settings->GM_TOOL_ENBALE) return;
  // Kept by value, so the tip names the level that was finished even if the user's current level
  // has moved on when the reply arrives.
  const int32_t level = CurrentLevel();
  ApiHelper::StartBattle(level, [level](int32_t code, const std::shared_ptr<BattleChapterData>&) {
    if (code != 0) return;
    ApiHelper::EndBattle(true, 1, [level](int32_t endCode, const ApiHelper::GoodsList&) {
      if (endCode != 0) return;
      const auto* row = StaticDataInterface::Chapter.GetChapter(level);
      DialogManager::AddTipDialog("通关" + (row ? row->Name : std::string()) + ",仅GM有效");
      MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE);
      MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_STATUE);
    });
  });
}

void ChapterMapDialog::HanldeClick(int32_t chapter) {
  ChapterMsgDialog* panel = mChapterMsgDialog.get();
  if (!panel) return;
  // The panel is made active before Init. The callbacks given below hold a reference to this
  // dialog and do nothing once it is gone.
  panel->OpenChapterMsgDialog();
  engine::Ref<ChapterMapDialog> self(this);
  panel->Init(
      chapter,
      [self] {
        if (ChapterMapDialog* d = self.get()) d->ChapterMsgClose();
      },
      [self] {
        if (ChapterMapDialog* d = self.get()) d->CloseCallBack();
      });
}

// Reuses a hidden point before cloning a new one, so refreshing the map does not pile up objects.
// The seat is the parent for a new clone.
engine::GameObject* ChapterMapDialog::GetChapterPointObj(engine::Transform* seat) {
  for (auto& ref : mChapterPointTrans)
    if (engine::GameObject* go = ref.get(); go && !go->activeSelf()) {
      go->SetActive(true);
      return go;
    }
  const engine::GameObject* tmpl = mChapterPointObj.get();
  if (!tmpl) return nullptr;
  engine::GameObject* go = engine::Instantiate(tmpl, seat);
  if (!go) return nullptr;
  go->SetActive(true);
  go->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
  go->transform()->SetLocalPosition({0, 0, 0});
  mChapterPointTrans.emplace_back(go);
  return go;
}

// Hidden points are passed over, and an empty seat gives null, so callers can pass newTran or
// oldTran unchecked.
MapItem* ChapterMapDialog::ItemAt(engine::Transform* seat) const {
  if (!seat) return nullptr;
  for (int i = 0; i < seat->childCount(); ++i)
    if (engine::Transform* c = seat->GetChild(i))
      if (c->gameObject()->activeSelf())
        if (auto* item = c->gameObject()->GetComponent<MapItem>()) return item;
  return nullptr;
}

void ChapterMapDialog::HandleOpen(bool isPosition) {
  // Hiding the points returns them to the pool that GetChapterPointObj draws from.
  for (auto& ref : mChapterPointTrans) SetActive(ref, false);
  int32_t c = 0;
  if (const auto* level = StaticDataInterface::Chapter.GetChapter(CurrentLevel())) c = level->Chapter;
  else if (const auto* last = StaticDataInterface::ChapterParagraph.GetLastChapterParagraph()) c = last->Chapter;
  newTran = {};
  oldTran = {};
  engine::Transform* root = mMapPointRoot.get();
  if (!root) return;
  engine::Ref<ChapterMapDialog> self(this);
  const auto page = StaticDataInterface::ChapterParagraph.GetAllChapterInCommonPage(c);
  for (const Static_ChapterParagraph_t* row : page) {
    const int32_t chapter = row->Chapter;
    // A seat the map page does not have is a data fault: the chapter's point is left off.
    if (row->SeatPoint < 0 || row->SeatPoint >= root->childCount()) {
      engine::Log::Error("章节" + std::to_string(chapter) + "的座位点" + std::to_string(row->SeatPoint) + "不存在");
      continue;
    }
    engine::Transform* seat = root->GetChild(row->SeatPoint);
    engine::GameObject* go = GetChapterPointObj(seat);
    MapItem* item = go ? go->GetComponent<MapItem>() : nullptr;
    if (item)
      item->Init(chapter, mRoleObj.get(), [self](int32_t id, bool) {
        if (ChapterMapDialog* d = self.get()) d->HanldeClick(id);
      });
    if (chapter != c) continue;
    newTran = engine::Ref<engine::Transform>(seat);
    // Seat 0 is the first on a page, so there is no earlier seat to walk from; with both seats
    // equal, PlayAnim skips the move.
    if (row->SeatPoint == 0) {
      oldTran = newTran;
    } else if (StaticDataInterface::ChapterParagraph.GetChapter(c - 1)) {
      // If chapter 5 sits on seat 2 and chapter 4 on seat 1, newTran is child 2 and oldTran child
      // 1.
      const auto* prev = StaticDataInterface::ChapterParagraph.GetChapter(c - 1);
      if (prev->SeatPoint >= 0 && prev->SeatPoint < root->childCount())
        oldTran = engine::Ref<engine::Transform>(root->GetChild(prev->SeatPoint));
    }
  }
  // If the current chapter got no seat, the last child serves as the new seat, and the old one
  // follows it.
  if (!newTran && root->childCount() > 0) newTran = engine::Ref<engine::Transform>(root->GetChild(root->childCount() - 1));
  if (!oldTran) oldTran = newTran;
  // The content moves opposite to the seat: a seat at x = 600 puts the content at x = -600, with y
  // unchanged.
  if (isPosition)
    if (engine::RectTransform* content = mCurContentRect.get())
      if (auto* seat = dynamic_cast<engine::RectTransform*>(newTran.get()))
        content->SetAnchoredPosition({-seat->anchoredPosition().x, content->anchoredPosition().y});
}

void ChapterMapDialog::PlayAnim() {
  engine::RectTransform* content = mCurContentRect.get();
  // Replaces the position HandleOpen chose, so that the animation begins at the old seat.
  if (content)
    if (auto* seat = dynamic_cast<engine::RectTransform*>(oldTran.get()))
      content->SetAnchoredPosition({-seat->anchoredPosition().x, content->anchoredPosition().y});
  // HandleOpen has started the bounce at the new seat. It must stop before the old item takes the
  // marker, or both would move it.
  if (MapItem* now = ItemAt(newTran.get())) now->ColseAnim();
  if (MapItem* before = ItemAt(oldTran.get())) before->SignCtr(true);
  if (oldTran.get() == newTran.get()) return;
  SetActive(mGuoGuanZhanJiangObj, true);
  // The new chapter looks locked until the marker arrives and SetFight restores its icon.
  if (MapItem* now = ItemAt(newTran.get())) now->SetMask();
  engine::Ref<ChapterMapDialog> self(this);
  StartSchedulerOnce(
      [self] {
        ChapterMapDialog* d = self.get();
        if (!d) return;
        SetActive(d->mGuoGuanZhanJiangObj, false);
        d->MoveAnim();
      },
      kPassBannerTime);
  // The order of times matters. The banner goes at 2.5 s and the map then scrolls for 0.25 s; the
  // marker is hidden at 2.7 s and shown again at the new seat at about 2.75 s. A later hide would
  // remove the marker that SetFight has just shown.
  StartSchedulerOnce(
      [self] {
        if (ChapterMapDialog* d = self.get())
          if (MapItem* before = d->ItemAt(d->oldTran.get())) before->SignCtr(false);
      },
      kHideMarkerTime);
}

void ChapterMapDialog::MoveAnim() {
  engine::RectTransform* content = mCurContentRect.get();
  auto* seat = dynamic_cast<engine::RectTransform*>(newTran.get());
  if (sequence1) sequence1->Kill();
  sequence1 = engine::Sequence::Create();
  engine::Ref<ChapterMapDialog> self(this);
  if (content && seat)
    sequence1->Append(engine::tween::AnchorPos(content, {-seat->anchoredPosition().x, content->anchoredPosition().y}, kMoveTime));
  else
    sequence1->AppendInterval(kMoveTime);
  // SetFight places the marker by world position, so it waits until the scroll has brought the
  // seat to rest.
  sequence1->AppendCallback([self] {
    if (ChapterMapDialog* d = self.get())
      if (MapItem* now = d->ItemAt(d->newTran.get())) now->SetFight();
  });
}

void ChapterMapDialog::ChapterMsgClose() {
  if (ChapterMsgDialog* panel = mChapterMsgDialog.get()) panel->gameObject()->SetActive(false);
  // Only the first close centres the map on the current chapter; later ones refresh the points and
  // leave the scroll where the player put it.
  HandleOpen(mIsFirstClose);
  mIsFirstClose = false;
}

}  // namespace game
