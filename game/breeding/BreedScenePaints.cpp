// The breeding ground's status paints: unlocks, tips, hints, eggs, counters and the population panel.
#include "game/breeding/BreedScenePaints.hpp"

#include <algorithm>
#include <cstdio>

#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/Constant.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/core/SceneObjects.hpp"
#include "game/core/SkeletonHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

namespace {

// Texts are set every frame; an unchanged text is left alone so nothing is laid out again.
void SetTextIfChanged(const engine::Ref<engine::Text>& t, const std::string& v) {
  if (engine::Text* text = t.get(); text && text->text != v) text->text = v;
}
template <class F>
bool AnyPlayerUnit(F pred) {
  // Stops at the first match and passes over player objects that are not mantises. An empty ground
  // gives false, which matters to callers that negate the result.
  for (const auto& o : BreedManager::Instance()->mBattleObjectList)
    if (o && o->mCampType == BattleObjectCampType::PLAYER)
      if (auto* m = dynamic_cast<BattleMantisObjectData*>(o.get()); m && pred(*m)) return true;
  return false;
}
}  // namespace

// Besides painting, this records what has been shown, so that UpdateUnlock later acts only on
// features that open during play.
void BreedScenePaints::InitUnlockPaint() {
  if (GameFunction::IsUnlockFeed(false)) {
    PlaySkeleton(mAnimFood, "daiji", true);
    SetActive(mFoodObject, true);
    mCurIsUnlockFeed = true;
  } else {
    PlaySkeleton(mAnimFood, "weijiesuo", true);
    mCurIsUnlockFeed = false;
  }
  mCurIsUnlockTreeHoles = GameFunction::IsUnlockTreeHoles(false);
  SetActive(mLockTreeObject, !mCurIsUnlockTreeHoles);
  mCurIsUnlockToad = GameFunction::IsUnlockToad(false);
  // "Unlock" stands true while the toad is still locked.
  if (!mCurIsUnlockToad)
    if (BreedSellComponent* toad = mScene.mBuildings.mBreedSellComponent.get()) toad->SetCommonBool("Unlock", true);
  mCurIsUnlockAutoBreed = GameFunction::IsUnlockAutoBreed(false);
  SetActive(mAutoBreedObject, mCurIsUnlockAutoBreed);
  if (mCurIsUnlockAutoBreed) RefreshAutoBreedPaint();
}

// Must run before the first UpdateUnlock. With the snail or butterfly flag still false, that
// method would spawn the creature and this one would then spawn it again.
void BreedScenePaints::InitLateUnlockPaint() {
  mCurIsUnlockSnail = GameFunction::IsUnlockSnail(false);
  if (mCurIsUnlockSnail) mScene.mUnits.AddGolderUnit();
  mCurIsUnlockUnicornFairy = GameFunction::IsUnlockUnicornFairy(false);
  mCurIsUnlockButterfly = GameFunction::IsUnlockButterfly(false);
  if (mCurIsUnlockButterfly) mScene.mUnits.AddButterflyUnit();

  // The cave opens with auto-breeding, so it takes the flag that InitUnlockPaint has set; that
  // method must have run before.
  mCurIsUnlockCave = mCurIsUnlockAutoBreed;
  SetActive(mLockCaveObject, !mCurIsUnlockCave);
  mCurIsUnlockSupport = GameFunction::IsUnlcokSupportSkill(false);
  SetActive(mLockSupportObject, !mCurIsUnlockSupport);
  SetActive(mUnlockSupportObject, mCurIsUnlockSupport);
  mCurIsUnlockTalentTree = GameFunction::IsUnlcokTalentTree(false);
  SetActive(mLockTalentTreeObject, !mCurIsUnlockTalentTree);
}

void BreedScenePaints::UpdateEggMesgPaint() {
  const UserModel* user = UserModel::Instance();
  // True only when there is a user and group 103 is absent from the finished list; without a user
  // no trigger is sent.
  const bool before103 = user && std::find(user->mFinishedGuideGroupList.begin(), user->mFinishedGuideGroupList.end(),
                                           103) == user->mFinishedGuideGroupList.end();
  for (auto& nest : mScene.mBreedNestComponentList) {
    BreedNestComponent* n = nest.get();
    if (!n) continue;
    // The nest is updated before it is asked whether it can open, so the answer belongs to this
    // frame.
    n->BattleUpdate();
    // Nothing here remembers that the trigger was sent: it goes out again on every pass, once for
    // each nest that can open, until group 103 is finished.
    if (n->CanOpen() && before103 && BreedManager::Instance()->IsFinishBreedGoldGuide())
      GuideSeam::Get().TriggerCommand(GuideCommand::FinishEgg);
  }
}

// Each block is a one-way step. The stored flag is tested first, so once a feature is shown as
// open its check is no longer made here and its spawn cannot repeat. Nothing in this method locks
// a feature again.
void BreedScenePaints::UpdateUnlock() {
  if (!mCurIsUnlockFeed && GameFunction::IsUnlockFeed(false)) {
    PlaySkeleton(mAnimFood, "daiji", true);
    SetActive(mFoodObject, true);
    mCurIsUnlockFeed = true;
  }
  if (!mCurIsUnlockUnicornFairy && GameFunction::IsUnlockUnicornFairy(false)) mCurIsUnlockUnicornFairy = true;
  if (!mCurIsUnlockButterfly && GameFunction::IsUnlockButterfly(false)) {
    mCurIsUnlockButterfly = true;
    mScene.mUnits.AddButterflyUnit();
  }
  if (!mCurIsUnlockSnail && GameFunction::IsUnlockSnail(false)) {
    mCurIsUnlockSnail = true;
    mScene.mUnits.AddGolderUnit();
  }
  if (!mCurIsUnlockToad && GameFunction::IsUnlockToad(false)) {
    mCurIsUnlockToad = true;
    if (BreedSellComponent* toad = mScene.mBuildings.mBreedSellComponent.get()) toad->SetCommonBool("Unlock", false);
  }
  if (!mCurIsUnlockTreeHoles && GameFunction::IsUnlockTreeHoles(false)) {
    mCurIsUnlockTreeHoles = true;
    SetActive(mLockTreeObject, false);
  }
  if (!mCurIsUnlockAutoBreed && GameFunction::IsUnlockAutoBreed(false)) {
    mCurIsUnlockAutoBreed = true;
    SetActive(mAutoBreedObject, true);
  }
  // Same condition as the block above but a flag of its own, since the badge and the cave's lock
  // are separate objects and are set up in different steps.
  if (!mCurIsUnlockCave && GameFunction::IsUnlockAutoBreed(false)) {
    mCurIsUnlockCave = true;
    SetActive(mLockCaveObject, false);
  }
  if (!mCurIsUnlockSupport && GameFunction::IsUnlcokSupportSkill(false)) {
    mCurIsUnlockSupport = true;
    SetActive(mUnlockSupportObject, true);
    SetActive(mLockSupportObject, false);
  }
  if (!mCurIsUnlockTalentTree && GameFunction::IsUnlcokTalentTree(false)) {
    mCurIsUnlockTalentTree = true;
    SetActive(mLockTalentTreeObject, false);
  }
  // Called even when nothing was unlocked, because the egg count and the open state change during
  // play.
  RefreshAutoBreedPaint();
}

void BreedScenePaints::UpdateTips() {
  // The units are searched once, and the result serves the sell, tree hole and out tips.
  const bool dragging = AnyPlayerUnit([](const BattleMantisObjectData& m) { return m.IsControlled(); });
  SetActive(mSellTipsObject, dragging && GameFunction::IsUnlockToad(false));
  const bool holes = dragging && GameFunction::IsUnlockTreeHoles(false);
  SetActive(mTreeHoleTipsObject, holes);
  SetActive(mOutTipsObject, holes);
  // Independent of dragging. With 12 slots the tip shows at 12 mantises and stays hidden at 11;
  // the size is cast to int so that it is compared with the slot number as a signed value.
  SetActive(mFullTipsObject, GameFunction::IsUnlockQuickSell() && static_cast<int>(GameFunction::GetInBreedMantis().size()) >=
                                                                 GameFunction::GetBreedSlotNumber());
}

void BreedScenePaints::UpdateNeedBreedTipPaint(float t) {
  const UserModel* user = UserModel::Instance();
  const bool after103 = user && std::find(user->mFinishedGuideGroupList.begin(), user->mFinishedGuideGroupList.end(),
                                          103) != user->mFinishedGuideGroupList.end();
  // Until group 103 is finished the timer is left alone here, so a value set from elsewhere stays.
  if (after103) {
    // Asks for a player mantis that cannot love and negates the answer. One such mantis puts the
    // timer back to 0; with no player mantis at all the condition holds and the time runs on.
    const bool allCanLove = !AnyPlayerUnit([](const BattleMantisObjectData& m) { return !m.CanLove(); });
    mNeedPaintBreedTimer = allCanLove ? mNeedPaintBreedTimer + t : 0;
  }
  const bool sellShown = mNeedSellObject && mNeedSellObject->activeSelf();
  // Decided afresh on each call, so hiding the object elsewhere lasts only while one of these
  // conditions fails. A timer at 19.5 with t of 0.5 reaches 20 and the hint shows, provided the
  // sell hint is hidden and an egg slot is free.
  SetActive(mnNeedBreedObject, GameFunction::IsShowBreedGuide() && !sellShown &&
                              BreedManager::Instance()->GetFreeEggSlotIndex() != -1 && mNeedPaintBreedTimer >= 20);
}

void BreedScenePaints::UpdateChrysalisPaint() {
  if (!mTextGoldTree) return;
  const UserModel* user = UserModel::Instance();
  // No user, or a user without this prop, is shown as 0.
  const int64_t* n = user ? user->mProps.Find(std::string(Constant::Diamond_God)) : nullptr;
  SetTextIfChanged(mTextGoldTree, GameFunction::GetScienceNumber(n ? *n : 0));
}

void BreedScenePaints::UpdateTalentTree(float t) {
  // The light swings between -1.4 and 1.7 at one unit per unit of t, so a full swing up and down
  // takes 6.2. The clamp stops a long frame from overshooting: 1.6 plus 0.3 becomes 1.7, the
  // direction turns, and the next call moves down from there.
  if (mTalentTreeMoveDir == 0) {
    mTalentTreeLightPosY += t;
    if (mTalentTreeLightPosY >= 1.7f) {
      mTalentTreeLightPosY = 1.7f;
      mTalentTreeMoveDir = 1;
    }
  } else {
    mTalentTreeLightPosY -= t;
    if (mTalentTreeLightPosY <= -1.4f) {
      mTalentTreeLightPosY = -1.4f;
      mTalentTreeMoveDir = 0;
    }
  }
  if (engine::GameObject* light = mTalentTreeLightControllObject.get()) {
    engine::Transform* tr = light->transform();
    // Only the height moves: x is held at 0 and the depth is read back, so the drawing order stays
    // as set in the editor.
    tr->SetLocalPosition({0, mTalentTreeLightPosY, tr->localPosition().z});
  }
}

void BreedScenePaints::RefreshAutoBreedPaint() {
  const UserModel* user = UserModel::Instance();
  if (!user) return;
  SetActive(mAutoBreedOpenObject, user->mIsOpenAutoBreed);
  SetActive(mObjectStartAutoBreed, user->mIsOpenAutoBreed);
  SetActive(mAutoBreedCloseObject, !user->mIsOpenAutoBreed);
  // The open and closed marks above follow the user's switch even while the feature is locked; the
  // egg badge below is touched only after the unlock.
  if (!GameFunction::IsUnlockAutoBreed(false)) return;
  const int eggs = static_cast<int>(user->mWareHouseEggInfos.size());
  SetActive(mObjectAutoBreedFull, eggs >= GameFunction::GetUnlockAutoBreedCount());
  SetTextIfChanged(mTextAutoBreedEggNum, std::to_string(eggs));
  // The parent is switched, not the text, so whatever surrounds the number vanishes with it when
  // there are no eggs.
  if (engine::Text* text = mTextAutoBreedEggNum.get())
    if (engine::Transform* parent = text->transform()->parent()) parent->gameObject()->SetActive(eggs != 0);
}

void BreedScenePaints::UpdatePopulationPaint() {
  const UserModel* user = UserModel::Instance();
  const auto* row = user ? StaticDataInterface::PopulationLevel.GetPopulationLevelData(user->mPopulationLevel) : nullptr;
  // Without a user or a row for the level the panel keeps what it last showed.
  if (!row) return;
  const float p = GameFunction::PopulationTaskProgress();
  if (engine::Image* fill = mImagePopulationLevelPct.get()) fill->SetFillAmount(p);
  char pct[32];
  // Progress is a fraction: 0.25 is written as 25.0%.
  std::snprintf(pct, sizeof pct, "%.1f%%", static_cast<double>(p * 100));
  SetTextIfChanged(mTextPopulationLevelLevel, std::to_string(row->Level));
  // The sprite is loaded only when the icon name changes, not every frame. The name is stored only
  // once there is an image to paint, so an image that arrives later still gets its sprite.
  if (row->Icon != mCurPaintPopulationIcon && mImagePopulationIcon) {
    RunaHelper::UpdateSprite("Common/ImageRes/Props/" + row->Icon + ".png", mImagePopulationIcon, true);
    mCurPaintPopulationIcon = row->Icon;
  }
  // At the top level a full bar is not marked finished, as there is no next level: the red tip
  // stays off and the text reads 100.0%. Below the top level the text is emptied and the finish
  // mark shows instead.
  const bool finished = p >= 1 && row->Level < mPopulationMaxLevel;
  SetActive(mObjecttPopulationLevelRedTip, finished);
  SetActive(mObjectPopulationFinish, finished);
  SetTextIfChanged(mTextPopulationLevelPct, finished ? std::string() : std::string(pct));
  SetTextIfChanged(mTextPopulationLevelName, TranslateText(row->Name));
  if (mTextBreedNum)
    SetTextIfChanged(mTextBreedNum, std::to_string(GameFunction::GetInBreedMantis().size()) + "/" +
                                      std::to_string(GameFunction::GetBreedSlotNumber()));
}

void BreedScenePaints::SetFoodTreeAnimation(const std::string& name) { PlaySkeleton(mAnimFood, name, true); }

}  // namespace game
