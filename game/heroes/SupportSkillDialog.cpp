/*
 * Drives the scarecrow screen, where the player levels the building up and picks which of its
 * unlocked skills to wear, plus the popup that announces a new skill. The screen keeps almost no
 * state of its own: Refresh reads the building level and the worn list from UserModel again and
 * pushes them into the slot items and the skill items. A click in an item goes out through
 * ApiHelper, and on reply code 0 the item calls back into Refresh. Start has to run Refresh before
 * the opening animation, because the items sample their resting height in Init. Replies and tween
 * callbacks can arrive after a dialog is gone, so they hold a Ref and test it before use.
 */
#include "game/heroes/SupportSkillDialog.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/anim/UiShortcuts.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/breeding/BreedSceneBuildings.hpp"
#include "game/core/Log.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticSupportLevel.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

namespace {

// Price text colour in RefreshCosume when the player's stock falls short; kEnough is used when the
// stock covers the amount.
constexpr engine::Color kShort{253 / 255.f, 116 / 255.f, 105 / 255.f, 1};
// Levels are counted from 0; far above any table's top.
constexpr int kMaxSupportLevel = 10000;
constexpr engine::Color kEnough{237 / 255.f, 217 / 255.f, 180 / 255.f, 1};

// The scarecrow's record; logs and answers null when the player has none.
const MantisBuildInfo* Scarecrow() {
  const auto* b = UserModel::Instance()->mMantisBuildInfos.Find(Constant::SupportID);
  // The entry can be absent or present but holding null, so both are tested before the pointer is
  // handed out.
  if (!b || !*b) {
    Log::Error("不存在的ID：" + std::to_string(Constant::SupportID));
    return nullptr;
  }
  // The pointer is borrowed from the model. Callers fetch it anew each time, also inside replies,
  // instead of keeping it across a request.
  return b->get();
}

// A reference to the model's live list, not a copy. Its order matters: entry k is shown in slot k.
const std::vector<std::string>& Worn() { return UserModel::Instance()->mWearSupportSkillIDs; }

bool IsWorn(const std::string& id) {
  const auto& worn = Worn();
  return std::find(worn.begin(), worn.end(), id) != worn.end();
}

void SetIcon(const std::string& path, const engine::Ref<engine::Image>& image) {
  // An image that is not wired up is skipped, so callers need not test theirs.
  if (image) RunaHelper::UpdateSprite(path, image, true);
}

// Sets the talent's icon; false when the table has no such talent.
bool SetSkillIcon(const std::string& skillID, const engine::Ref<engine::Image>& image) {
  const auto* talent = StaticDataInterface::Talent.GetTalentByID(skillID);
  if (!talent) return false;
  SetIcon("Common/ImageRes/Skill/" + talent->Icon + ".png", image);
  return true;
}

// (unlock level, skill id) of every level that unlocks one, in level order: the table's map
// hands out its values only.
std::vector<std::pair<int, std::string>> AllSkills() {
  const auto& table = StaticDataInterface::SupportLevel;
  std::vector<std::pair<int, std::string>> out;
  // The number of skills to find. It ends the scan as soon as the last one turns up: with skills
  // at levels 1 and 5 the loop stops after level 5. The level cap ends it if the rows never yield
  // that many.
  const size_t count = table.GetTalentAllSkillIDs().size();
  for (int level = 0; out.size() < count && level <= kMaxSupportLevel; ++level)
    if (const auto* row = table.GetTalentLevelDataUnSafe(level); row && !row->UnlockSkill.empty())
      out.emplace_back(level, row->UnlockSkill);
  return out;
}

void OpenSkillMsg(const std::string& skillID) {
  auto p = std::make_shared<ParamMap>();
  (*p)["skillID"] = skillID;
  DialogManager::CreateDialog(std::string(Constant::MainSkillMsgDialog), p, nullptr);
}

// Shared by both item types. The refresh runs on reply code 0 only; after any other code the
// screen stays as it was.
void UnWear(const std::string& skillID, const std::function<void()>& refresh) {
  ApiHelper::UnsnatchSupportSkill(skillID, [refresh](int32_t code) {
    if (code != 0) return;
    DialogManager::AddTipDialog("成功卸下");
    if (refresh) refresh();
  });
}

}  // namespace

// ---------------------------------------------------------------- skill item

void SupSkillItem::OnDestroy() {
  // The float repeats without an end of its own, so it has to be killed along with the item it
  // moves.
  if (mFloat) mFloat->Kill();
  mFloat.reset();
}

// Runs on every Refresh, not just once, so it must be able to move an item from any earlier state
// to the current one. lvID is the building level that unlocks the skill.
void SupSkillItem::Init(int lvID, const std::string& skillID, std::function<void()> callBack) {
  mLvID = lvID;
  mSkillID = skillID;
  mCallBack = std::move(callBack);
  // The float's two turning points, taken around the current world height: y = 3 with an amplitude
  // of 0.1 gives Y1 = 3.1 and Y2 = 2.9. On opening this has to happen before the dialog's PlayAnim
  // moves the item to the start point.
  const float y = transform()->position().y;
  Y1 = y + mAmplitude;
  Y2 = y - mAmplitude;
  SetText(mLockTxt, GameFunction::GetTranslationText("{level}级解锁", "{level}", std::to_string(lvID)));
  SetSkillIcon(skillID, mSkillIcon);
  // Everything off first: marks from the previous Init would otherwise stay visible after an
  // unlock or a change of wear, and without a building record none of them shows.
  for (const auto* o : {&mSkillLightDownObj, &mLockMarkObj, &mLockTxtObj, &mWearBtnObj, &mWearingObj})
    SetActive(*o, false);
  const MantisBuildInfo* build = Scarecrow();
  if (!build) return;
  // Reaching the level is enough: a skill with lvID 5 is locked at building level 4 and open at 5.
  mIsLock = build->buildLevel < lvID;
  if (mIsLock) {
    SetActive(mLockMarkObj, true);
    SetActive(mLockTxtObj, true);
    return;
  }
  SetActive(mSkillLightDownObj, true);
  const bool worn = IsWorn(skillID);
  SetActive(mWearBtnObj, !worn);
  SetActive(mWearingObj, worn);
}

// Starts the float at most once per item, since the flag is not cleared here. A locked item
// returns before the flag is set, so a later call can still start it once Init has found it
// unlocked.
void SupSkillItem::PlayAnim(bool odd) {
  if (mIsLock || mIsPlayAnim) return;
  mIsPlayAnim = true;
  // Odd items go to the low point first and even ones to the high point, so neighbours swing
  // against each other.
  const float a = odd ? Y2 : Y1, b = odd ? Y1 : Y2;
  engine::Transform* t = transform();
  // The lead-in covers one amplitude from the middle, a full swing covers two, hence twice the
  // time. With mTimer1 = 0.5 the lead-in takes 0.5 s and each swing 1 s.
  const float half = 2 * mTimer1;
  const engine::Ease curve = mAnimationCurve;
  engine::Ref<SupSkillItem> self(this);
  mFloat = engine::Tweens::Sequence(this);
  mFloat->Append(engine::tween::MoveY(t, a, mTimer1));
  mFloat->AppendInterval(0.02f);
  // The swing is a second sequence because the lead-in from the middle must play once while only
  // the swing repeats. The end points are captured by value, so a later Init does not disturb a
  // running float.
  mFloat->AppendCallback([self, a, b, half, curve] {
    SupSkillItem* item = self.get();
    if (!item) return;
    engine::Transform* tr = item->transform();
    auto loop = engine::Tweens::Sequence(item);
    loop->Append(engine::tween::MoveY(tr, b, half)->SetEase(curve));
    loop->Append(engine::tween::MoveY(tr, a, half)->SetEase(curve));
    loop->SetLoops(-1);
    // Takes the place of the finished lead-in, so that OnDestroy kills the sequence that is
    // actually running.
    item->mFloat = loop;
  });
}

void SupSkillItem::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "SkillMsg") {
    if (!mSkillID.empty()) OpenSkillMsg(mSkillID);
  } else if (param == "WearBtn") {
    // Two worn skills are the limit, so the request is refused here before it is sent.
    if (Worn().size() > 1) return DialogManager::AddTipDialog("当前最多可装备2个技能");
    // Copied to a local so the reply does not depend on this item still existing.
    std::function<void()> refresh = mCallBack;
    ApiHelper::WearSupportSkill(mSkillID, [refresh](int32_t code) {
      if (code != 0) return;
      DialogManager::AddTipDialog("装备成功");
      if (refresh) refresh();
    });
  } else if (param == "UnWearBtn") {
    const MantisBuildInfo* build = Scarecrow();
    // With fewer than two unlocked skills the click does nothing, so a sole skill cannot be taken
    // off from here.
    if (!build || StaticDataInterface::SupportLevel.GetTalentUnLockSkillIDs(build->buildLevel).size() < 2) return;
    UnWear(mSkillID, mCallBack);
  }
}

// ---------------------------------------------------------------- slot item

void SupSkilSlotItem::Init(int slotIndex, const std::string& skillID, std::function<void()> refreshAct) {
  // An empty skillID means a free slot. The refresh action is kept for the take-off button and
  // runs after a successful reply.
  mSlotIndex = slotIndex;
  mSkillID = skillID;
  mRefreshAct = std::move(refreshAct);
  SetActive(mRedObj, false);
  const MantisBuildInfo* build = Scarecrow();
  if (!build) return;
  const size_t unlocked = StaticDataInterface::SupportLevel.GetTalentUnLockSkillIDs(build->buildLevel).size();
  SetActive(mLockObj, false);
  if (skillID.empty()) {
    SetActive(mEmptyObj, true);
    SetActive(mHaveSkillObj, false);
    // The red mark invites the player to fill the slot. With three skills unlocked and one worn it
    // shows; with a single unlocked skill it stays off even when nothing is worn.
    SetActive(mRedObj, unlocked > 1 && Worn().size() != 2);
    return;
  }
  SetActive(mHaveSkillObj, true);
  SetActive(mEmptyObj, false);
  if (!SetSkillIcon(skillID, mSkillIcon)) return;
  // The take-off sign appears under the same rule the skill item applies to its own take-off
  // button: more than one skill unlocked.
  SetActive(mUnWearSignObj, unlocked > 1);
}

void SupSkilSlotItem::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "UnWearBtn") {
    if (!mSkillID.empty()) UnWear(mSkillID, mRefreshAct);
  } else if (param == "SkillBtn") {
    if (!mSkillID.empty()) OpenSkillMsg(mSkillID);
  }
}

// ---------------------------------------------------------------- screen

void SupportiveSkillDialog::Start() {
  // Without a building record nothing is set up: no listener, no content and no opening animation.
  const MantisBuildInfo* build = Scarecrow();
  if (!build) return;
  // The baseline UpLevel compares against to notice that a level has unlocked a skill.
  mOldSupportSkillIDs = StaticDataInterface::SupportLevel.GetTalentUnLockSkillIDs(build->buildLevel);
  MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this);
  Refresh();
  PlayAnim();
}

void SupportiveSkillDialog::OnDestroy() {
  if (mSequence) mSequence->Kill();
  mSequence.reset();
  // The manager was given this raw pointer in Start, so it has to be dropped before the dialog
  // goes away.
  MessageManager::Instance().RemoveListenerAll(this);
}

// A change of props affects only the price part, so just that is redrawn; slots and skills stay
// untouched. The record is looked up directly rather than through Scarecrow, so a missing one is
// not logged on each message.
void SupportiveSkillDialog::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route != Constant::MSG_UPDATE_PROPS) return;
  const auto* b = UserModel::Instance()->mMantisBuildInfos.Find(Constant::SupportID);
  if (!b || !*b) return;
  const auto& table = StaticDataInterface::Build;
  // At the top level Refresh has hidden the price, and redrawing it here would bring it back.
  if (table.BuildIsMaxLevel(Constant::SupportID, (*b)->buildLevel)) return;
  if (const auto* row = table.GetBuild(Constant::SupportID, (*b)->buildLevel)) RefreshCosume(*row);
}

// The single way to bring the screen up to date, used on opening, after a level-up and after
// wearing or taking off. It can be called repeatedly, as it derives everything from the model.
void SupportiveSkillDialog::Refresh() {
  const MantisBuildInfo* build = Scarecrow();
  if (!build) return;
  SetText(mLvTxt, std::to_string(build->buildLevel));
  const auto& table = StaticDataInterface::Build;
  const auto* row = table.GetBuild(Constant::SupportID, build->buildLevel);
  if (!row) return;
  const std::string deco = "Dialog/SupportiveSkillDialog/Res/img_zyjn_muzhuang" +
                           std::to_string(BreedSceneBuildings::GetBuildResByType(Constant::SupportID)) + ".png";
  // Both images get the same picture: PlayAnim fades the mark out over the decoration, which stays
  // in place.
  SetIcon(deco, mDecorationImg);
  SetIcon(deco, mmDecorationMarkImg);
  // The building row's first attribute is the bonus as a fraction, rounded down to whole percent:
  // 0.125 shows as 12%. A row without attributes shows 0%.
  const float bonus = row->AttributeValues.empty() ? 0.f : row->AttributeValues.front();
  SetText(mNextLvRemainTxt, TranslateText("所有技能强度提升") +
                                std::to_string(static_cast<int64_t>(std::floor(bonus * 100.f))) + "%");
  // At the top level there is no next price, so the price images, the button and the unlock hint
  // give way to the max-level note.
  if (table.BuildIsMaxLevel(Constant::SupportID, build->buildLevel)) {
    SetActive(mRedObj, false);
    SetActive(mMaxLvRemainObj, true);
    for (const auto& img : mPropImgs) SetActive(img, false);
    SetActive(mBtnBgImg, false);
    SetActive(mUnlockUpObj, false);
  } else {
    SetActive(mMaxLvRemainObj, false);
    SetActive(mBtnBgImg, true);
    RefreshCosume(*row);
  }
  RefreshSupSkillSlotItems();
  RefreshSupSkillItems();
}

// Fills the price, then decides whether the upgrade button looks usable. That takes both enough of
// each prop and an open unlock condition.
void SupportiveSkillDialog::RefreshCosume(const Static_Build_t& row) {
  bool affordable = true;
  for (size_t i = 0; i < mPropImgs.size(); ++i) {
    // The ids and counts are parallel lists, so the shorter one decides how many prices are shown;
    // images beyond it are hidden.
    const bool shown = i < row.UseGoodsCounts.size() && i < row.UseGoodsIDs.size();
    SetActive(mPropImgs[i], shown);
    if (!shown) continue;
    const int64_t count = row.UseGoodsCounts[i];
    // The price is passed as a negative amount.
    const bool enough = ApiHelper::PropsIsEnough(row.UseGoodsIDs[i], -count, false);
    affordable = affordable && enough;
    if (i < mPropCountTxts.size())
      if (engine::Text* t = mPropCountTxts[i].get()) {
        t->text = GameFunction::GetScienceNumber(count);
        t->color = enough ? kEnough : kShort;
      }
    const auto* prop = StaticDataInterface::Props.GetProps(row.UseGoodsIDs[i]);
    if (!prop) return;
    SetIcon("Common/ImageRes/Props/" + prop->UpLevelIcon + ".png", mPropImgs[i]);
  }
  const bool open = GameFunction::IsUnlockFunction(row.UnlcokKey, false);
  SetText(mUnlockUpTxt, StaticDataInterface::Unlock.GetUnlockDescription(row.UnlcokKey));
  SetActive(mUnlockUpObj, !open);
  // Overrides the loop above: while the upgrade is still locked, the hint is shown in place of the
  // prices.
  if (!open)
    for (const auto& img : mPropImgs) SetActive(img, false);
  const bool can = affordable && open;
  SetActive(mRedObj, can);
  // Sprite 0 is the usable look and sprite 1 the unusable one. A shorter sprite list leaves the
  // button's picture unchanged.
  const size_t sprite = can ? 0 : 1;
  if (mBtnBgImg && sprite < mBtnBgSprites.size()) RunaHelper::UpdateSprite(mBtnBgSprites[sprite], mBtnBgImg, false);
}

void SupportiveSkillDialog::RefreshSupSkillSlotItems() {
  // The slots keep this callback and run it from a reply, by which time the dialog may have been
  // closed.
  engine::Ref<SupportiveSkillDialog> self(this);
  auto refresh = [self] {
    if (SupportiveSkillDialog* d = self.get()) d->Refresh();
  };
  const auto& worn = Worn();
  for (size_t k = 0; k < mSupSkillSlotItems.size(); ++k) {
    SupSkilSlotItem* slot = mSupSkillSlotItems[k].get();
    if (!slot) continue;
    const bool active = k < kSlotCount;
    slot->gameObject()->SetActive(active);
    // A slot past the end of the worn list gets an empty id and shows as free: with one skill
    // worn, slot 0 gets it and slot 1 gets an empty string.
    if (active) slot->Init(static_cast<int>(k), k < worn.size() ? worn[k] : std::string(), refresh);
  }
}

void SupportiveSkillDialog::RefreshSupSkillItems() {
  engine::Ref<SupportiveSkillDialog> self(this);
  auto refresh = [self] {
    if (SupportiveSkillDialog* d = self.get()) d->Refresh();
  };
  const auto all = AllSkills();
  for (size_t i = 0; i < mSupSkillItems.size(); ++i) {
    SupSkillItem* item = mSupSkillItems[i].get();
    if (!item) continue;
    // Items are filled in unlock order, and those left over are hidden. Skills beyond the number
    // of items are not shown.
    const bool active = i < all.size();
    item->gameObject()->SetActive(active);
    if (active) item->Init(all[i].first, all[i].second, refresh);
  }
}

// The opening: items fly out of one point to their places while growing from nothing, and then
// begin to float. Each stage is placed at a fixed time on one sequence, so changing one duration
// means moving the stages after it.
void SupportiveSkillDialog::PlayAnim() {
  engine::Transform* start = mSupSkillStartTran.get();
  for (const auto& ref : mSupSkillItems)
    if (SupSkillItem* item = ref.get()) {
      item->transform()->SetLocalScale({0, 0, 0});
      if (start) item->transform()->SetLocalPosition(start->localPosition());
    }
  SetActive(mDecorationImg, true);
  SetActive(mmDecorationMarkImg, true);
  if (mSequence) mSequence->Kill();
  mSequence = engine::Tweens::Sequence(this);
  // Runs from 0.04 s to 0.34 s, which is exactly when the items start to move.
  if (engine::Image* mark = mmDecorationMarkImg.get()) mSequence->Insert(0.04f, engine::tween::Fade(mark, 0.f, 0.3f));
  for (size_t i = 0; i < mSupSkillItems.size(); ++i) {
    SupSkillItem* item = mSupSkillItems[i].get();
    engine::Transform* end = i < mSupSkillEndTrans.size() ? mSupSkillEndTrans[i].get() : nullptr;
    if (!item) continue;
    if (end) mSequence->Insert(0.34f, engine::tween::LocalMove(item->transform(), end->localPosition(), 0.25f));
    mSequence->Insert(0.34f, engine::tween::Scale(item->transform(), 0.6f, 0.25f));
  }
  engine::Ref<SupportiveSkillDialog> self(this);
  // 0.34 + 0.25 = 0.59: the float may start only when the flight is over, as both set the item's
  // position.
  mSequence->InsertCallback(0.59f, [self] {
    if (SupportiveSkillDialog* d = self.get()) d->StartFloating();
  });
}

// Called after the opening and again after each level-up. Items already floating ignore the call,
// so in effect only newly unlocked ones start.
void SupportiveSkillDialog::StartFloating() {
  for (size_t i = 0; i < mSupSkillItems.size(); ++i)
    if (SupSkillItem* item = mSupSkillItems[i].get(); item && item->gameObject()->activeSelf()) item->PlayAnim(i % 2 == 1);
}

// Plays the effect from a pool in which an inactive object counts as free. A new copy is made only
// when all are in use, so quick level-ups can overlap.
void SupportiveSkillDialog::PlayUpLevelEffect() {
  engine::GameObject* effect = nullptr;
  for (auto it = mUpLvSkeletonG.rbegin(); it != mUpLvSkeletonG.rend(); ++it)
    if (engine::GameObject* go = it->get(); go && !go->activeSelf()) {
      effect = go;
      break;
    }
  if (!effect) {
    const engine::GameObject* tmpl = mUpLvEffect.get();
    if (!tmpl) return;
    effect = engine::Instantiate(tmpl, mUpLvEffectParent.get());
    if (!effect) return;
    effect->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    effect->transform()->SetLocalPosition({0, 0, 0});
    effect->SetActive(false);
    mUpLvSkeletonG.emplace_back(effect);
  }
  effect->SetActive(true);
  engine::Ref<engine::GameObject> shown(effect);
  auto hide = [shown] { SetActive(shown, false); };
  // With a skeleton, the end of the clip hides the effect and so returns it to the pool. If there
  // is no skeleton, state or track entry, the timer at the bottom does it; the return keeps the
  // two from both running.
  if (auto* spine = effect->GetComponent<engine::SkeletonGraphic>())
    if (engine::AnimationState* st = spine->animationState())
      if (auto entry = st->SetAnimation(0, "shengji", false)) {
        entry->Complete = [hide](engine::TrackEntry&) { hide(); };
        return;
      }
  StartSchedulerOnce(hide, kEffectSeconds);
}

// Everything happens in the reply: the building level is read from the model again there, and a
// code other than 0 changes nothing.
void SupportiveSkillDialog::UpLevel() {
  engine::Ref<SupportiveSkillDialog> self(this);
  ApiHelper::MantisBuildUpLevel(Constant::SupportID, [self](int32_t code) {
    SupportiveSkillDialog* d = self.get();
    if (!d || code != 0) return;
    d->PlayUpLevelEffect();
    const MantisBuildInfo* build = Scarecrow();
    if (!build) return;
    auto unlocked = StaticDataInterface::SupportLevel.GetTalentUnLockSkillIDs(build->buildLevel);
    // Only the counts are compared, and the last id in the list is taken as the new skill. Storing
    // the new list keeps the popup from opening again at the next level.
    if (unlocked.size() != d->mOldSupportSkillIDs.size()) {
      d->mOldSupportSkillIDs = unlocked;
      if (!unlocked.empty()) {
        auto p = std::make_shared<ParamMap>();
        (*p)["skillID"] = unlocked.back();
        DialogManager::CreateDialog(std::string(Constant::NewGetSupportSkillDialog), p, nullptr);
        // The new skill is put on directly while a place is free, that is with none or one worn;
        // with two worn the player has to choose.
        if (Worn().size() <= 1) ApiHelper::WearSupportSkill(unlocked.back());
      }
    }
    DialogManager::AddTipDialog("升级成功");
    // Refresh has to come first: its Init clears the lock on a newly opened item, and PlayAnim
    // ignores items that are still locked.
    d->Refresh();
    d->StartFloating();
  });
}

void SupportiveSkillDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "UpBtn") UpLevel();
  else if (param == "CloseBtn") DialogManager::DestroyDialog(this);
}

// ---------------------------------------------------------------- new skill popup

void NewGetSupportSkillDialog::Start() {
  std::string id;
  const std::any given = GetParameter("skillID");
  // The pointer form of any_cast gives null for a missing or differently typed parameter instead
  // of throwing. The id then stays empty, and the talent lookup below decides whether anything is
  // filled in.
  if (const auto* s = std::any_cast<std::string>(&given)) id = *s;
  const auto* talent = StaticDataInterface::Talent.GetTalentByID(id);
  if (!talent) return;
  if (HeroMantisSkillItem* item = mSkillItem.get()) item->Init(id, false);
  SetText(mNameTxt, TranslateText(talent->Name));
  SetText(mDesTxt, StaticDataInterface::Talent.GetTalentDescription(id, 1));
}

void NewGetSupportSkillDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

// Binds the members to components by name. The strings are separate from the C++ identifiers, so
// renaming a member here does not rename its key, and data that uses the key depends on the string
// staying the same.
void RegisterSupportSkillTypes() {
  using engine::ComponentRegistry;
  {
    using C = SupSkillItem;
    // The two numbers shape the float: mAmplitude is its height to either side and mTimer1 the
    // time of a quarter of the full cycle.
    ComponentRegistry::Register<C>("SupSkillItem")
        .Field("mAmplitude", &C::mAmplitude)
        .Field("mTimer1", &C::mTimer1)
        .Field("mSkillLightDownObj", &C::mSkillLightDownObj)
        .Field("mLockMarkObj", &C::mLockMarkObj)
        .Field("mLockTxtObj", &C::mLockTxtObj)
        .Field("mWearBtnObj", &C::mWearBtnObj)
        .Field("mWearingObj", &C::mWearingObj)
        .Field("mLockTxt", &C::mLockTxt)
        .Field("mSkillIcon", &C::mSkillIcon)
        .Method("ButtonClick", &C::ButtonClick);
  }
  {
    using C = SupSkilSlotItem;
    ComponentRegistry::Register<C>("SupSkilSlotItem")
        .Field("mRedObj", &C::mRedObj)
        .Field("mUnWearSignObj", &C::mUnWearSignObj)
        .Field("mEmptyObj", &C::mEmptyObj)
        .Field("mHaveSkillObj", &C::mHaveSkillObj)
        .Field("mLockObj", &C::mLockObj)
        .Field("mSkillIcon", &C::mSkillIcon)
        .Method("ButtonClick", &C::ButtonClick);
  }
  {
    using D = SupportiveSkillDialog;
    // Both dialogs also name BaseDialog as their base, which the two item types do not have.
    ComponentRegistry::Register<D>("SupportiveSkillDialog", "BaseDialog")
        .Field("mSupSkillItems", &D::mSupSkillItems)
        .Field("mSupSkillSlotItems", &D::mSupSkillSlotItems)
        .Field("mSupSkillStartTran", &D::mSupSkillStartTran)
        .Field("mSupSkillEndTrans", &D::mSupSkillEndTrans)
        .Field("mDecorationImg", &D::mDecorationImg)
        .Field("mmDecorationMarkImg", &D::mmDecorationMarkImg)
        .Field("mLvTxt", &D::mLvTxt)
        .Field("mNextLvRemainTxt", &D::mNextLvRemainTxt)
        .Field("mMaxLvRemainObj", &D::mMaxLvRemainObj)
        .Field("mPropImgs", &D::mPropImgs)
        .Field("mPropCountTxts", &D::mPropCountTxts)
        .Field("mUnlockUpTxt", &D::mUnlockUpTxt)
        .Field("mUnlockUpObj", &D::mUnlockUpObj)
        .Field("mRedObj", &D::mRedObj)
        .Field("mBtnBgImg", &D::mBtnBgImg)
        .Field("mBtnBgSprites", &D::mBtnBgSprites)
        .Field("mUpLvEffect", &D::mUpLvEffect)
        .Field("mUpLvEffectParent", &D::mUpLvEffectParent)
        .Method("ButtonClick", &D::ButtonClick);
  }
  {
    using D = NewGetSupportSkillDialog;
    ComponentRegistry::Register<D>("NewGetSupportSkillDialog", "BaseDialog")
        .Field("mSkillItem", &D::mSkillItem)
        .Field("mNameTxt", &D::mNameTxt)
        .Field("mDesTxt", &D::mDesTxt)
        .Method("ButtonClick", &D::ButtonClick);
  }
}

}  // namespace game
