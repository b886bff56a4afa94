/*
 * Drives the breeding ground as a scene object: Start binds the manager and builds the ground,
 * then Update scales the frame time and passes it to BattleUpdate, which steps the model first,
 * then the views, the camera and the paints. The layout comes from the player's population level
 * and is applied once at set-up and again when a scene change has run its time. The remaining
 * methods are hooks the model calls, mostly forwarded to the parts. Nothing is stepped until
 * mIsInitFinish is set, and a non-zero mStaticTime holds model and views still.
 */
#include "game/breeding/BreedScene.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/core/SceneObjects.hpp"
#include "game/core/SkeletonHelper.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticHeroMantisTemple.hpp"
#include "game/staticdata/StaticHeroMantisTotem.hpp"
#include "game/staticdata/StaticIntruder.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/TransitionScene.hpp"

namespace game {

namespace {

constexpr float kCameraZ = -135;

float LocalX(const engine::Ref<engine::GameObject>& o) { return o ? o->transform()->localPosition().x : 0.f; }
float LocalY(const engine::Ref<engine::GameObject>& o) { return o ? o->transform()->localPosition().y : 0.f; }

void SetWorld(const engine::Ref<engine::GameObject>& o, engine::Vec3 p) {
  if (engine::GameObject* go = o.get()) go->transform()->SetPosition(p);
}

}  // namespace

// The parts receive the scene while it is still being constructed, in the order the header
// declares them. A part's constructor must not use parts declared after it, as they do not exist
// yet.
BreedScene::BreedScene()
    : mUnits(*this), mPaints(*this), mTaps(*this), mRoutes(*this), mGuide(*this), mBuildings(*this) {}

// ---------------------------------------------------------------- set-up

void BreedScene::Start() {
  mRoutes.Listen();
  // Stays false until the last line of Start, so Update cannot step a half-built ground.
  mIsInitFinish = false;
  mUnits.mPool = BattleScenePool();
  mCamera.Init();

  mBreedManager = BreedManager::Instance();
  ReadAreas();
  // The areas are read before this call, so the manager finds the marker positions in place when
  // it re-initialises the ground.
  mBreedManager->BindScene(this);  // keeps a running intrusion countdown

  mPrefabDictionaryList.clear();
  for (const auto& t : mPrefabList) {
    const std::string name = t ? BattleScenePool::TemplateName(*t) : std::string();
    // emplace leaves an existing entry alone, so of two templates with one name the first in
    // mPrefabList stays and the second is only reported.
    if (!mPrefabDictionaryList.emplace(name, t).second) engine::Log::Error("BreedScene: template name repeated: " + name);
  }
  InitBattle();
  mGuide.PlaceGuideEggObject();
  mPaints.mPopulationMaxLevel = StaticDataInterface::PopulationLevel.GetPopulationMaxLevel();
  mIsInitFinish = true;
}

void BreedScene::OnDestroy() {
  // mRoutes is a member of the scene, so a listener entry still pointing at it would dangle once
  // the scene is gone.
  MessageManager::Instance().RemoveListenerAll(&mRoutes);
  CustomBehaviour::OnDestroy();
}

void BreedScene::ReadAreas() {
  // An area is written only when all four of its markers exist; otherwise it keeps its previous
  // value, at first the default from the header. The arguments run left, right, down, up, the
  // field order of BreedArea, and positions are taken in world space.
  auto area = [](const auto& l, const auto& r, const auto& d, const auto& u, BreedArea& out) {
    if (!l || !r || !d || !u) return;
    out = {l->transform()->position().x, r->transform()->position().x, d->transform()->position().y,
           u->transform()->position().y};
  };
  area(mSaunterLeftBoundaryObject, mSaunterRightBoundaryObject, mSaunterDownBoundaryObject, mSaunterUpBoundaryObject,
       mSaunterArea);
  area(mTreeHoleLeftBoundaryObject, mTreeHoleRightBoundaryObject, mTreeHoleDownBoundaryObject,
       mTreeHoleUpBoundaryObject, mTreeHoleArea);
  area(mFlyLeftBoundaryObject, mFlyRightBoundaryObject, mFlyDownBoundaryObject, mFlyUpBoundaryObject, mFlyArea);
  area(mBgLeftBoundaryObject, mBgRightBoundaryObject, mBgDownBoundaryObject, mBgUpBoundaryObject, mBgArea);
}

// The mask is lifted last, so the player does not see the ground while its buildings, nests and
// units are being placed.
void BreedScene::InitBattle() {
  mUnits.mBattleUnitList.clear();
  mPaints.InitUnlockPaint();

  mBuildings.InitSceneObject();
  InitByBreedSceneComponent();
  mBuildings.InitTotem();
  mUnits.InitPlayerUnit();

  mPaints.InitLateUnlockPaint();
  if (TransitionScene* mask = TransitionScene::Instance) mask->DoMaskOut(nullptr);
}

// SceneId is used as an index into the layout list, not matched against mSceneId. Without a user
// or a level row it is 0. With three layouts, a SceneId of 5 gives index 2 and -1 gives index 0.
// The result can still be null when the chosen reference is empty, so callers must test it.
BreedSceneComponent* BreedScene::GetCurBreedSceneComponent() const {
  if (mBreedSceneComponentList.empty()) return nullptr;
  const UserModel* user = UserModel::Instance();
  const auto* row = user ? StaticDataInterface::PopulationLevel.GetPopulationLevelData(user->mPopulationLevel) : nullptr;
  int id = row ? row->SceneId : 0;
  const int last = static_cast<int>(mBreedSceneComponentList.size()) - 1;
  if (id < 0 || id > last) {
    engine::Log::Error("BreedScene: SceneId " + std::to_string(id) + " has no layout; using " +
                       std::to_string(id < 0 ? 0 : last));
    id = id < 0 ? 0 : last;
  }
  return mBreedSceneComponentList[static_cast<size_t>(id)].get();
}

void BreedScene::InitByBreedSceneComponent() {
  BreedSceneComponent* layout = GetCurBreedSceneComponent();
  if (!layout) return;
  // All nests go off first, so those beyond the new layout's count stay hidden after a change from
  // a larger layout.
  for (auto& nest : mBreedNestComponentList)
    if (BreedNestComponent* n = nest.get()) n->SetActive(false);
  int count = layout->mBreedNestNum;
  // A nest needs both a component and a position, so the shorter list sets the limit. With six
  // components, four positions and a layout asking for five, count drops to 4.
  const int room = static_cast<int>(std::min(mBreedNestComponentList.size(), layout->mBreedNestList.size()));
  if (count > room || count < 0) {
    engine::Log::Error("BreedScene: layout " + std::to_string(layout->mSceneId) + " asks for " +
                       std::to_string(count) + " nests, has " + std::to_string(room));
    count = std::clamp(count, 0, room);
  }
  for (int i = 0; i < count; ++i) {
    BreedNestComponent* n = mBreedNestComponentList[static_cast<size_t>(i)].get();
    if (!n) continue;
    n->SetActive(true);
    engine::Transform* t = n->gameObject()->transform();
    const engine::Vec2 p = layout->mBreedNestList[static_cast<size_t>(i)];
    // Only x and y come from the layout; the nest keeps its own z and with it its depth.
    t->SetLocalPosition({p.x, p.y, t->localPosition().z});
  }
  mBreedNestNum = count;

  mCamera.mBattleCameraPos = {layout->mCameraPos.x, layout->mCameraPos.y, kCameraZ};
  if (engine::GameObject* cam = mCamera.mBattleCamera.get()) cam->transform()->SetLocalPosition(mCamera.mBattleCameraPos);
  mCamera.mTargetCameraOrthographicSize = layout->mCameraOrthographicSize;

  // The layout's boundary values move the saunter markers, each along its own axis only. The zeros
  // on the other axis do no harm, because ReadAreas takes x from the left and right markers and y
  // from the up and down ones.
  SetWorld(mSaunterLeftBoundaryObject, {layout->mBgLeftBoundaryValue, 0, 0});
  SetWorld(mSaunterRightBoundaryObject, {layout->mBgRightBoundaryValue, 0, 0});
  SetWorld(mSaunterUpBoundaryObject, {0, layout->mBgUpBoundaryValue, 0});
  SetWorld(mSaunterDownBoundaryObject, {0, layout->mBgDownBoundaryValue, 0});
  // The areas are copies of the marker positions, so without this second reading mSaunterArea
  // would still describe the previous layout.
  ReadAreas();

  if (engine::SpriteRenderer* bg = mSpriteRendererBackground.get())
    bg->sprite = ResourceManager::LoadResource<engine::Sprite>("Scene/MainScene/Image/" + layout->mBackground + ".png");
  if (engine::SkeletonComponent* ani = mChangeSceneAni.get())
    ani->transform()->SetPosition({layout->mCameraPos.x, layout->mCameraPos.y, -10});
}

// ---------------------------------------------------------------- frame loop

void BreedScene::Update() {
  CustomBehaviour::Update();  // the pending spawns
  if (!mIsInitFinish) return;
  // The product is the manager's time scale times its battle rate: a frame of 0.02 s at scale 1
  // and the auto-fight rate of 1.2 steps the ground by 0.024. The tutorial below gets the unscaled
  // time, so neither factor slows or speeds it.
  BreedManager* m = mBreedManager ? mBreedManager : BreedManager::Instance();
  BattleUpdate(engine::Time::deltaTime() * m->mTimeScale * m->mBattleTimeRate);
  mGuide.UpdateGuideAttackBoss(engine::Time::deltaTime());
}

void BreedScene::BattleUpdate(float t) {
  // The hold is counted in scaled time and clamped at 0, so the exact comparison ends it: with
  // 0.01 left and a step of 0.02 it becomes 0. That frame still returns, and the ground moves
  // again in the next one. Camera, paints and scene changes wait as well.
  if (mStaticTime != 0) {
    mStaticTime = std::max(0.f, mStaticTime - t);
    return;
  }
  // The model goes before its views, so they show this frame's state and not the last one's.
  if (BreedManager* m = mBreedManager) m->BattleUpdate(t);
  // Views added meanwhile are reached in this frame: the count is read on every turn.
  auto& views = mUnits.mBattleUnitList;
  for (size_t i = 0; i < views.size(); ++i) {
    // Held as a copy, because a view added during the call can make the vector reallocate and
    // would leave a reference into it dangling.
    auto view = views[i];
    if (view) view->BattleUpdate(t);
  }
  // Walked from the back, so an erase only shifts entries that were already checked. Empty entries
  // are dropped too. SelfDestroy has to come before the erase, after which the reference no longer
  // names this view.
  for (size_t i = views.size(); i-- > 0;) {
    auto& view = views[i];
    if (view && !view->NeedDestroy()) continue;
    if (view) view->SelfDestroy();
    views.erase(views.begin() + static_cast<std::ptrdiff_t>(i));
  }
  mCamera.CameraUpdate(t);
  mCamera.UpdateCameraScaleSize(t);
  mPaints.UpdateEggMesgPaint();
  mTaps.UpdateFoodControll();
  mPaints.UpdateUnlock();
  mPaints.UpdateTips();
  mPaints.UpdateNeedBreedTipPaint(t);
  mPaints.UpdateChrysalisPaint();
  mPaints.UpdateTalentTree(t);
  UpdateChangeScene(t);
  UpdateChangeGodScene(t);
  mPaints.UpdatePopulationPaint();
}

// Swaps the layout only after kChangeSceneTime (2.7) of scaled time, while StartChangeScene has
// the transition playing at once. The flag and timer are cleared before the rebuild, so it happens
// once per change.
void BreedScene::UpdateChangeScene(float t) {
  if (!mIsChangeScene) return;
  mChangeSceneTimer += t;
  if (mChangeSceneTimer < kChangeSceneTime) return;
  mIsChangeScene = false;
  mChangeSceneTimer = 0;
  InitByBreedSceneComponent();
  mBuildings.InitSceneObject();
}

// Works like UpdateChangeScene with its own flag and timer, so both changes can run side by side;
// this one rebuilds only the totem.
void BreedScene::UpdateChangeGodScene(float t) {
  if (!mIsChangeGodScene) return;
  mChangeGodSceneTimer += t;
  if (mChangeGodSceneTimer < kChangeSceneTime) return;
  mIsChangeGodScene = false;
  mChangeGodSceneTimer = 0;
  mBuildings.InitTotem();
}

namespace {
// Switches the transition object on, plays its animation once from the start and hides the object
// when it completes. The object is activated and the skeleton initialised before the animation is
// looked up, since the lookup needs loaded skeleton data.
void PlayTransition(const BreedScene* scene, const char* field, const engine::Ref<engine::SkeletonComponent>& ani) {
  engine::SkeletonComponent* s = engine::NeededRef(scene, field, ani);
  if (!s) return;
  s->gameObject()->SetActive(true);
  if (!s->valid()) s->Initialize(false);
  if (!s->skeleton() || !s->skeleton()->data().FindAnimation("animation")) return;
  // The callback runs later, so it captures a Ref instead of a raw pointer: the object may have
  // been destroyed by then.
  engine::Ref<engine::GameObject> obj(s->gameObject());
  if (auto entry = s->animationState()->SetAnimation(0, "animation", false))
    entry->Complete = [obj](engine::TrackEntry&) { SetActive(obj, false); };
}
}  // namespace

void BreedScene::StartChangeScene() {
  // Resetting the timer makes a call during a running change begin the wait again, so the swap
  // comes 2.7 after the latest call.
  mChangeSceneTimer = 0;
  mIsChangeScene = true;
  PlayTransition(this, "mChangeSceneAni", mChangeSceneAni);
}

void BreedScene::StartChangeGodScene() {
  mChangeGodSceneTimer = 0;
  mIsChangeGodScene = true;
  PlayTransition(this, "mChangeGodSceneAni", mChangeGodSceneAni);
}

// These four read the markers' local positions and give 0 without a marker, whereas mBgArea holds
// world positions and keeps its default.
float BreedScene::GetBattleLeftBoundary() const { return LocalX(mBgLeftBoundaryObject); }
float BreedScene::GetBattleRightBoundary() const { return LocalX(mBgRightBoundaryObject); }
float BreedScene::GetBattleDownBoundary() const { return LocalY(mBgDownBoundaryObject); }
float BreedScene::GetBattleUpBoundary() const { return LocalY(mBgUpBoundaryObject); }
void BreedScene::Pause() { if (mBreedManager) mBreedManager->Pause(); }
void BreedScene::Resume() { if (mBreedManager) mBreedManager->Resume(); }

// ---------------------------------------------------------------- what the model asks

void BreedScene::OpenDialog(const std::string& path, std::shared_ptr<ParamMap> parameters) {
  DialogManager::CreateDialog(path, std::move(parameters), {});
}

void BreedScene::OpenGoodsMsgDialog(const GoodsInfo& goods) { GameFunction::OpenGoodsMsgDialog(goods); }

void BreedScene::CreateEffectUnit(const std::string& name, float angle, float scale, const engine::Vec3& pos) {
  mUnits.CreateEffectUnit(name, angle, scale, pos);
}

void BreedScene::AddMantisUnit(std::shared_ptr<MyMantisInfo> mantisInfo) { mUnits.AddMantisUnit(std::move(mantisInfo)); }
void BreedScene::AddBossUnit() { mUnits.AddBossUnit(); }
void BreedScene::AddDefenderUnit() { mUnits.AddDefenderUnit(); }

void BreedScene::CreateGoldUnit(const engine::Vec3& startPos, float angle, float scale, float gold, bool randomTarget,
                                const std::string& mantisId) {
  mUnits.CreateGoldUnit(startPos, angle, scale, gold, randomTarget, mantisId);
}

// An index out of range and an empty nest reference both give the origin, so the caller cannot
// tell them from a nest standing there.
engine::Vec3 BreedScene::GetNestPos(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= mBreedNestComponentList.size()) return {0, 0, 0};
  const BreedNestComponent* n = mBreedNestComponentList[static_cast<size_t>(index)].get();
  return n ? n->transform()->position() : engine::Vec3{0, 0, 0};
}

void BreedScene::SetToadMouth(bool open) {
  if (BreedSellComponent* toad = mBuildings.mBreedSellComponent.get()) toad->SetCommonBool("ZhangZui", open);
}

void BreedScene::ToadEat() {
  if (BreedSellComponent* toad = mBuildings.mBreedSellComponent.get()) toad->SetCommonTrigger("Chi");
}

void BreedScene::PlayEggSound() {
  if (AudioManager* audio = AudioManager::Instance) audio->PlaySound("Sound/ChanJian.mp3", true, 1.f);
}

// Ignores an index outside the list, so the model may pass a slot this scene has no nest for.
void BreedScene::SetNestShowEgg(int index, bool show) {
  if (index < 0 || static_cast<size_t>(index) >= mBreedNestComponentList.size()) return;
  if (BreedNestComponent* n = mBreedNestComponentList[static_cast<size_t>(index)].get()) n->SetShowEgg(show);
}

// The bubble type is converted by number, so MantisBubbleType and HorseStatusType must keep
// matching values; renumbering one of them would show the wrong bubble. A mantis without a view,
// or with one of another type, makes the cast give null and nothing is shown.
void BreedScene::ShowBubble(BattleMantisObjectData& mantis, MantisBubbleType type, float duration) {
  if (auto* view = dynamic_cast<BattleBaseObjectUnit*>(mantis.BattleBaseObjectUnit().get()))
    view->ShowStatusBubble(static_cast<HorseStatusType>(type), duration);
}

// Takes the same numeric conversion as ShowBubble, so a bubble has to be hidden with the type it
// was shown with.
void BreedScene::HideBubble(BattleMantisObjectData& mantis, MantisBubbleType type) {
  if (auto* view = dynamic_cast<BattleBaseObjectUnit*>(mantis.BattleBaseObjectUnit().get()))
    view->HideStatusBubble(static_cast<HorseStatusType>(type));
}

void BreedScene::SetWarningShow(bool show) { SetActive(mWarningObject, show); }

}  // namespace game
