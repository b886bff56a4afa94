// The player's taps on the breeding ground: the world-space buttons, the food tree, the tree
// hole, the coins, the food throw, and the drop areas a dragged mantis is tested against.
#include "game/breeding/BreedSceneTaps.hpp"

#include <cmath>

#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/breeding/BreedTapComponents.hpp"
#include "game/core/Constant.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/core/SkeletonHelper.hpp"
#include "game/core/SceneObjects.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

namespace {

// Within radius of the centre object's world position, in x and y; false without the object.
bool InCircle(const engine::Ref<engine::GameObject>& centre, const engine::Vec3& p, float radius) {
  // The edge itself counts as inside. With o at (0, 0) and p at (3, 4) the distance is 5, which
  // passes the radius 5 of IsInWillSellRect and fails the radius 2 of IsInSellRect.
  engine::GameObject* c = centre.get();
  if (!c) return false;
  const engine::Vec3 o = c->transform()->position();
  return std::hypot(p.x - o.x, p.y - o.y) <= radius;
}

// Looks the scene up on each call, because the result can be null when no scene is live; callers
// test it before use.
BreedScene* LiveScene() { return BreedManager::Instance()->mScene.get(); }

}  // namespace

bool BreedSceneTaps::IsInSellRect(const engine::Vec3& tarPos) const { return InCircle(mSellCenterObject, tarPos, 2); }
// Shares its centre with IsInSellRect, so a point inside the sell radius is also inside this one.
// At distance 3 only this test is true, which lets a caller tell approaching the spot from being
// on it.
bool BreedSceneTaps::IsInWillSellRect(const engine::Vec3& tarPos) const { return InCircle(mSellCenterObject, tarPos, 5); }
bool BreedSceneTaps::IsInHoleRect(const engine::Vec3& tarPos) const { return InCircle(mHoleCenterObject, tarPos, 2); }
bool BreedSceneTaps::IsInOutRect(const engine::Vec3& tarPos) const { return InCircle(mOutCenterObject, tarPos, 2); }

// ---------------------------------------------------------------- buttons

void BreedSceneTaps::OnClick(const std::string& name) {
  // The names below must match the strings the buttons send, letter for letter. A name that
  // matches no branch is logged and has no other effect.
  engine::Log::Info("OnClick OnClick OnClick " + name);
  BreedManager* m = BreedManager::Instance();
  if (name == "Food") {
    if (m->mIsFoodMode) m->StopFoodMode();
    else m->StartFoodMode();
  } else if (name == "Boss") {
    ApiHelper::PopulationUpLevel();
  } else if (name == "AutoBreed") {
    mScene.OpenDialog(std::string(Constant::AutoBreedEggDialog), nullptr);
  } else if (name == "ShanDong") {
    // Opens the same dialog as "AutoBreed", but only once IsUnlockAutoBreed agrees. The next two
    // branches are gated in the same way by their own unlock checks.
    if (GameFunction::IsUnlockAutoBreed(true)) mScene.OpenDialog(std::string(Constant::AutoBreedEggDialog), nullptr);
  } else if (name == "SupportSkill") {
    if (GameFunction::IsUnlcokSupportSkill(true)) mScene.OpenDialog(std::string(Constant::SupportiveSkillDialog), nullptr);
  } else if (name == "TalentTree") {
    if (GameFunction::IsUnlcokTalentTree(true)) mScene.OpenDialog(std::string(Constant::TalentCultivationDialog), nullptr);
  } else if (name == "Population") {
    mScene.OpenDialog(std::string(Constant::PopulationDialog), nullptr);
  } else if (name == "NeedSell") {
    SetActive(mScene.mPaints.mNeedSellObject, false);
  } else if (name == "NeedBreed") {
    // Clears the timer together with hiding the mark, so the two stay in step after the tap.
    mScene.mPaints.mNeedPaintBreedTimer = 0;
    SetActive(mScene.mPaints.mnNeedBreedObject, false);
  } else if (name == "Test") {
    // Developer shortcut to the one-to-one arena with the last owned mantis.
    UserModel* user = UserModel::Instance();
    if (!user) return;
    // Each pass overwrites the field, so the last uid in the map's order remains. With no owned
    // mantis the loop does nothing and the earlier uid is sent.
    for (const auto& [uid, info] : user->mMyMantisInfos) user->mOneByOneOnWarMantisUID = uid;
    ApiHelper::StartOneByOne(user->mOneByOneLevelID, user->mOneByOneOnWarMantisUID,
                             [](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
                               // A non-zero code leaves the open dialogs and the scene as they
                               // were. On success the dialogs go first, then the arena opens with
                               // the data from the reply.
                               if (code != 0) return;
                               DialogManager::DestroyAllDialog();
                               DeulManager::Instance()->OpenPkScene(data);
                             });
  }
}

// ---------------------------------------------------------------- food

void BreedSceneTaps::UpdateFoodControll() {
  // Tests the release and not the held button, so holding the button down does not throw food on
  // every update.
  if (!BreedManager::Instance()->mIsFoodMode || !engine::Input::GetMouseButtonUp(0)) return;
  ThrowFoodAt(mScene.mCamera.GetMousePos());
}

// Checks the tap against the walking area, asks for the feeding through ApiHelper, and spawns the
// food only when the reply is a success. A tap outside the area returns before any request is
// made.
void BreedSceneTaps::ThrowFoodAt(const engine::Vec3& tap) {
  // Each edge is resolved on its own: the boundary object's position if it exists, otherwise the
  // matching side of mSaunterArea. With a right boundary object at x = 6 and an area whose right
  // is 5, a tap at x = 5.5 passes the right-hand test.
  auto x = [](const engine::Ref<engine::GameObject>& o, float fallback) {
    return o ? o->transform()->position().x : fallback;
  };
  auto y = [](const engine::Ref<engine::GameObject>& o, float fallback) {
    return o ? o->transform()->position().y : fallback;
  };
  // The bounds themselves count as inside; no UI test, as a release over a button in the area throws too.
  const BreedScene& g = mScene;
  if (tap.x > x(g.mSaunterRightBoundaryObject, g.mSaunterArea.right) ||
      tap.x < x(g.mSaunterLeftBoundaryObject, g.mSaunterArea.left) || tap.y > y(g.mSaunterUpBoundaryObject, g.mSaunterArea.up) ||
      tap.y < y(g.mSaunterDownBoundaryObject, g.mSaunterArea.down))
    return;
  // The reply may come after the scene is gone, so the callback holds a Ref and looks the scene up
  // again, where a captured reference to this object could dangle. The tap position is copied for
  // the same reason.
  engine::Ref<BreedScene> self(&mScene);
  ApiHelper::StartFooding(1, [self, tap](int32_t code) {
    BreedScene* s = self.get();
    if (code != 0 || !s) return;
    const engine::GameObject* from = s->mTaps.mFoodStartObject.get();
    // Without a start object the food flies from the world origin instead of being dropped.
    const engine::Vec3 start = from ? from->transform()->position() : engine::Vec3{0, 0, 0};
    s->mUnits.CreateFoodUnit(start, tap, 0, 1);
    GameFunction::ExecTaskEvent(TaskType::FeedOnce, 1, -1);
  });
}

// ---------------------------------------------------------------- tap components

void BreedFoodComponent::OnTap() {
  engine::Log::Info("BreedTreeComponent BreedTreeComponent BreedTreeComponent");
  // The pointer test comes first, so a tap that lands on the UI never reaches the unlock check.
  if (RunaHelper::IsPointerOverGameObject() || !GameFunction::IsUnlockFeed(true)) return;
  BreedManager* m = BreedManager::Instance();
  BreedScene* s = m->mScene.get();
  // The mode is toggled even when there is no scene; only the open mark depends on one. The mark
  // is set in both branches so that it follows the mode.
  if (m->mIsFoodMode) {
    m->StopFoodMode();
    if (s) SetActive(s->mTaps.mFoodOpenObject, false);
  } else {
    m->StartFoodMode();
    if (s) SetActive(s->mTaps.mFoodOpenObject, true);
  }
}

void BreedHoleComponent::OnTap() {
  if (!GameFunction::IsUnlcokDrawCardHeroMantis(true) || RunaHelper::IsPointerOverGameObject()) return;
  engine::Log::Info("BreedHoleComponent BreedHoleComponent BreedHoleComponent");
  BreedScene* s = LiveScene();
  if (!s) return;
  s->mCamera.ChangeCameraToChrysalisAni();
  s->OpenDialog(std::string(Constant::DrawCardDialog), std::make_shared<ParamMap>());
}

void BreedGoldComponent::OnTap() {
  if (!mCanControll) return;
  // While the pick-gold guide runs, the UI test is skipped, so a coin can be tapped even with UI
  // under the pointer.
  if (!BreedManager::Instance()->mIsGuidePickGold && RunaHelper::IsPointerOverGameObject()) return;
  // The tap goes to the coin model and not to Pick() below, which only plays the animation and is
  // reached through GoldAnimation::PlayOnce. A coin model that has already gone makes the tap do
  // nothing.
  if (auto coin = mBattleEffectGoldData.lock()) coin->Pick();
}

void BreedGoldComponent::Pick() {
  // The flag makes repeated calls harmless: the animation starts once and is not restarted until
  // LinkGoldTap clears the flag.
  if (mIsPick) return;
  mIsPick = true;
  PlaySkeleton(mAnimGold, "shiqu", false);
}

void BreedGoldComponent::Disappear() {
  if (mIsDisappear) return;
  mIsDisappear = true;
  PlaySkeleton(mAnimGold, "xiaoshi", false);
}

namespace {
// The coin model holds its animations weakly; the component owns this and outlives no coin.
struct GoldAnimation : BreedGoldAnimation {
  engine::Ref<BreedGoldComponent> component;
  // Turns the model's animation names into component calls, so the once-only flags there apply to
  // them. Other names are ignored, and so is a call after the component has gone.
  void PlayOnce(const std::string& name) override {
    BreedGoldComponent* c = component.get();
    if (!c) return;
    if (name == "shiqu") c->Pick();
    else if (name == "xiaoshi") c->Disappear();
  }
};
}  // namespace

// Created on first use and then kept, so a component reused for another coin hands out the same
// object. mAnimation is what keeps it alive, since the coin does not.
std::shared_ptr<BreedGoldAnimation> BreedGoldComponent::Animation() {
  if (!mAnimation) {
    auto a = std::make_shared<GoldAnimation>();
    a->component = engine::Ref<BreedGoldComponent>(this);
    mAnimation = a;
  }
  return mAnimation;
}

// Ties a coin object and its model together in both directions: the component gets the model for
// taps, the model gets the animation to play. Without the object, the component or the model
// nothing is linked.
void LinkGoldTap(engine::GameObject* obj, const std::shared_ptr<BattleEffectGoldData>& coin) {
  BreedGoldComponent* tap = obj ? obj->GetComponentInChildren<BreedGoldComponent>(true) : nullptr;
  if (!tap || !coin) return;
  // A pooled coin object starts over.
  tap->mIsPick = tap->mIsDisappear = false;
  tap->mBattleEffectGoldData = coin;
  coin->mBreedGoldComponent = tap->Animation();
}

}  // namespace game
