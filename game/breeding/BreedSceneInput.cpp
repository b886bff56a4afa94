// The player's taps on the breeding ground: the world-space buttons, the food tree, the tree
// hole, the coins, the food throw, and the drop areas a dragged mantis is tested against.
#include <cmath>

#include "engine/assets/AssetCatalogue.hpp"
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
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* go = o.get()) go->SetActive(on);
}

// Within radius of the centre object's world position, in x and y; false without the object.
bool InCircle(const engine::Ref<engine::GameObject>& centre, const engine::Vec3& p, float radius) {
  // The z difference is ignored, so the depth a mantis is drawn at has no effect on where it can
  // be dropped. The edge counts as inside: a point 3 across and 4 up from the centre is at
  // distance 5, so it passes with radius 5 and fails with radius 2.
  engine::GameObject* c = centre.get();
  if (!c) return false;
  const engine::Vec3 o = c->transform()->position();
  return std::hypot(p.x - o.x, p.y - o.y) <= radius;
}

// Looked up again at each tap instead of being kept. The result can be null, so a caller must test
// it before use.
BreedScene* LiveScene() { return BreedManager::Instance()->mScene.get(); }

}  // namespace

engine::Vec3 BreedScene::ScreenToWorld(engine::Vec2 screen) {
  engine::Camera* cam = engine::Camera::main();
  // Without a main camera the screen coordinates are handed back unchanged with z 0, so the caller
  // gets a point in screen units and no sign of failure.
  if (!cam) return {screen.x, screen.y, 0};
  return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
}

bool BreedScene::IsInSellRect(const engine::Vec3& tarPos) const { return InCircle(mSellCenterObject, tarPos, 2); }
// Same centre as the sell circle but a wider radius, so each point in the sell circle is in this
// one too. A mantis 3 units away is here but not yet in IsInSellRect, so code that tells the two
// apart must test the narrow one first.
bool BreedScene::IsInWillSellRect(const engine::Vec3& tarPos) const { return InCircle(mSellCenterObject, tarPos, 5); }
bool BreedScene::IsInHoleRect(const engine::Vec3& tarPos) const { return InCircle(mHoleCenterObject, tarPos, 2); }
bool BreedScene::IsInOutRect(const engine::Vec3& tarPos) const { return InCircle(mOutCenterObject, tarPos, 2); }

void BreedScene::OpenDialog(const std::string& path, std::shared_ptr<ParamMap> parameters) {
  DialogManager::CreateDialog(path, std::move(parameters), {});
}

void BreedScene::OpenGoodsMsgDialog(const GoodsInfo& goods) { GameFunction::OpenGoodsMsgDialog(goods); }

void BreedScene::CreateEffectUnit(const std::string& name, float angle, float scale, const engine::Vec3& pos) {
  // A name without a template costs only a log line; the caller is not told that nothing was
  // spawned.
  auto prefab = engine::AssetCatalogue::Instance().Load<engine::Template>(PrefabPath(name));
  if (!prefab) {
    engine::Log::Error("BreedScene: no effect template " + name);
    return;
  }
  engine::GameObject* root = mBattleRootObject.get();
  // Without a battle root the effect is created with no parent.
  engine::GameObject* obj = prefab->Instantiate(root ? root->transform() : nullptr);
  if (!obj) return;
  // The position is set in world space, while scale and angle are local, so a scaled or turned
  // root still affects the size and tilt of the effect.
  obj->transform()->SetPosition(pos);
  obj->transform()->SetLocalScale({scale, scale, scale});
  obj->transform()->SetLocalEulerAngles({0, 0, angle});
  // A one-shot: gone once it has played.
  engine::Ref<engine::GameObject> ref(obj);
  // The timer holds a reference, not a raw pointer: if the effect has already gone when the 1.5
  // seconds are over, the reference yields null and nothing is destroyed twice.
  StartSchedulerOnce([ref] { if (engine::GameObject* o = ref.get()) engine::Lifecycle::Destroy(o); }, 1.5f);
}

// ---------------------------------------------------------------- buttons

void BreedScene::OnClick(const std::string& name) {
  engine::Log::Info("OnClick OnClick OnClick " + name);
  BreedManager* m = BreedManager::Instance();
  // The name alone selects the action, so it must match the button's name exactly; an unknown name
  // is logged and otherwise ignored.
  if (name == "Food") {
    if (m->mIsFoodMode) m->StopFoodMode();
    else m->StartFoodMode();
  } else if (name == "Boss") {
    ApiHelper::PopulationUpLevel();
  } else if (name == "AutoBreed") {
    OpenDialog(std::string(Constant::AutoBreedEggDialog), nullptr);
  } else if (name == "ShanDong") {
    if (GameFunction::IsUnlockAutoBreed(true)) OpenDialog(std::string(Constant::AutoBreedEggDialog), nullptr);
  } else if (name == "SupportSkill") {
    if (GameFunction::IsUnlcokSupportSkill(true)) OpenDialog(std::string(Constant::SupportiveSkillDialog), nullptr);
  } else if (name == "TalentTree") {
    if (GameFunction::IsUnlcokTalentTree(true)) OpenDialog(std::string(Constant::TalentCultivationDialog), nullptr);
  } else if (name == "Population") {
    OpenDialog(std::string(Constant::PopulationDialog), nullptr);
  } else if (name == "NeedSell") {
    Show(mNeedSellObject, false);
  } else if (name == "NeedBreed") {
    mNeedPaintBreedTimer = 0;
    Show(mnNeedBreedObject, false);
  } else if (name == "Test") {
    // Developer shortcut to the one-to-one arena with the last owned mantis.
    UserModel* user = UserModel::Instance();
    if (!user) return;
    // Each pass overwrites the uid, so the last entry in the map's order remains. With no owned
    // mantis the loop does nothing and the uid chosen earlier is kept.
    for (const auto& [uid, info] : user->mMyMantisInfos) user->mOneByOneOnWarMantisUID = uid;
    ApiHelper::StartOneByOne(user->mOneByOneLevelID, user->mOneByOneOnWarMantisUID,
                             [](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
                               // A non-zero code leaves the open dialogs as they are; they are
                               // closed only once the arena is certain to be opened.
                               if (code != 0) return;
                               DialogManager::DestroyAllDialog();
                               DeulManager::Instance()->OpenPkScene(data);
                             });
  }
}

// ---------------------------------------------------------------- food

void BreedScene::UpdateFoodControll() {
  // Only the frame of the release throws, so holding the button does not repeat it. ThrowFoodAt
  // does not test the food mode itself, which makes this the gate for it.
  if (!BreedManager::Instance()->mIsFoodMode || !engine::Input::GetMouseButtonUp(0)) return;
  ThrowFoodAt(GetMousePos());
}

void BreedScene::ThrowFoodAt(const engine::Vec3& tap) {
  // Each of the four bounds is chosen on its own: the boundary object's position if there is one,
  // otherwise the number in mSaunterArea. Moving one boundary object therefore shifts just that
  // side.
  auto x = [](const engine::Ref<engine::GameObject>& o, float fallback) {
    return o ? o->transform()->position().x : fallback;
  };
  auto y = [](const engine::Ref<engine::GameObject>& o, float fallback) {
    return o ? o->transform()->position().y : fallback;
  };
  // The bounds themselves count as inside; no UI test, as a release over a button in the area throws too.
  if (tap.x > x(mSaunterRightBoundaryObject, mSaunterArea.right) || tap.x < x(mSaunterLeftBoundaryObject, mSaunterArea.left) ||
      tap.y > y(mSaunterUpBoundaryObject, mSaunterArea.up) || tap.y < y(mSaunterDownBoundaryObject, mSaunterArea.down))
    return;
  // The answer may come after the ground has gone, so the callback holds a reference and tests it.
  // The tap is captured by value, and the food lands where the player let go even if the pointer
  // has moved since.
  engine::Ref<BreedScene> self(this);
  ApiHelper::StartFooding(1, [self, tap](int32_t code) {
    BreedScene* s = self.get();
    if (code != 0 || !s) return;
    // Without a start object the food sets out from the world origin.
    const engine::Vec3 start = s->mFoodStartObject ? s->mFoodStartObject->transform()->position() : engine::Vec3{0, 0, 0};
    s->CreateFoodUnit(start, tap, 0, 1);
    // Reached only after a successful answer, so a refused throw adds nothing to the feeding task.
    GameFunction::ExecTaskEvent(TaskType::FeedOnce, 1, -1);
  });
}

// ---------------------------------------------------------------- tap components

void BreedFoodComponent::OnTap() {
  engine::Log::Info("BreedTreeComponent BreedTreeComponent BreedTreeComponent");
  // The pointer test comes first, so a tap that lands on the interface never gets as far as the
  // unlock check.
  if (RunaHelper::IsPointerOverGameObject() || !GameFunction::IsUnlockFeed(true)) return;
  BreedManager* m = BreedManager::Instance();
  BreedScene* s = m->mScene.get();
  if (m->mIsFoodMode) {
    // The mode lives in the manager and changes even when no scene is there; the open mark merely
    // follows it.
    m->StopFoodMode();
    if (s) Show(s->mFoodOpenObject, false);
  } else {
    m->StartFoodMode();
    if (s) Show(s->mFoodOpenObject, true);
  }
}

void BreedHoleComponent::OnTap() {
  if (!GameFunction::IsUnlcokDrawCardHeroMantis(true) || RunaHelper::IsPointerOverGameObject()) return;
  engine::Log::Info("BreedHoleComponent BreedHoleComponent BreedHoleComponent");
  BreedScene* s = LiveScene();
  if (!s) return;
  s->ChangeCameraToChrysalisAni();
  s->OpenDialog(std::string(Constant::DrawCardDialog), std::make_shared<ParamMap>());
}

void BreedGoldComponent::OnTap() {
  if (!mCanControll) return;
  // While the pick-gold tutorial runs, the interface test is skipped, so a tap still reaches a
  // coin that lies under a screen object.
  if (!BreedManager::Instance()->mIsGuidePickGold && RunaHelper::IsPointerOverGameObject()) return;
  // The tap goes to the coin's data, not to this component's own Pick, which is reached through
  // the animation object that LinkGoldTap gives the coin. A coin that no longer exists makes the
  // tap do nothing.
  if (auto coin = mBattleEffectGoldData.lock()) coin->Pick();
}

void BreedGoldComponent::Pick() {
  // Keeps a second call from restarting the animation. The flag is separate from mIsDisappear, so
  // a picked coin can still play its disappearance; LinkGoldTap clears both.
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
  // A plain reference back to the owner: a shared pointer here would make a cycle with mAnimation.
  engine::Ref<BreedGoldComponent> component;
  void PlayOnce(const std::string& name) override {
    BreedGoldComponent* c = component.get();
    if (!c) return;
    // Goes through the guarded methods instead of playing the name directly, so each animation
    // starts once per coin. Other names are ignored.
    if (name == "shiqu") c->Pick();
    else if (name == "xiaoshi") c->Disappear();
  }
};
}  // namespace

std::shared_ptr<BreedGoldAnimation> BreedGoldComponent::Animation() {
  // Made on the first request and then kept, because the coin's weak hold would let an object
  // nobody else owns die at once.
  if (!mAnimation) {
    auto a = std::make_shared<GoldAnimation>();
    a->component = engine::Ref<BreedGoldComponent>(this);
    mAnimation = a;
  }
  return mAnimation;
}

void LinkGoldTap(engine::GameObject* obj, const std::shared_ptr<BattleEffectGoldData>& coin) {
  BreedGoldComponent* tap = obj ? obj->GetComponentInChildren<BreedGoldComponent>(true) : nullptr;
  if (!tap || !coin) return;
  // A pooled coin object starts over.
  tap->mIsPick = tap->mIsDisappear = false;
  // Links both ways: the component finds its coin when tapped, and the coin finds the animation to
  // play. On a reused object this also replaces the link to the previous coin.
  tap->mBattleEffectGoldData = coin;
  coin->mBreedGoldComponent = tap->Animation();
}

}  // namespace game
