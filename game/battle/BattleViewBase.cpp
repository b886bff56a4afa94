/*
 * Shared base of the battle screens: it takes the set-up record, turns frame time into battle
 * time, steps the unit views, and drives the camera, the shake and the pause. StepFrame stays idle
 * until initialisation is marked finished, then passes scaled time to the screen's Step. Views
 * enter through AddBattleUnit and leave in StepViews once they ask to be destroyed. Pausing works
 * through the manager's time scale, which the screen shares with the battle logic. Template links
 * that are not set are tolerated by the helpers.
 */
#include "game/battle/BattleViewBase.hpp"

#include <cmath>

#include "engine/anim/Shortcuts.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Camera.hpp"
#include "game/battle/BattleShowInfoManager.hpp"
#include "game/core/MathHelper.hpp"
#include "game/battlefield/BattleEffectObjectData.hpp"
#include "game/battlefield/EventData.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/core/Constant.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/UserModel.hpp"

namespace game {

std::string BattleViewBase::PrefabPath(const std::string& name) {
  return "Common/Battle/Prefab/" + name + std::string(Constant::TemplateExtension);
}

void BattleViewBase::SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void BattleViewBase::SetText(const engine::Ref<engine::Text>& t, const std::string& value) {
  // Compares first, so an unchanged label is not written again.
  if (engine::Text* text = t.get(); text && text->text != value) text->text = value;
}

void BattleViewBase::SetFill(const engine::Ref<engine::Image>& image, float v) {
  if (engine::Image* i = image.get()) i->SetFillAmount(v);
}

std::string BattleViewBase::Sound(const char* name) { return std::string("Sound/") + name + ".mp3"; }

// ---- Set-up ----

void BattleViewBase::ResetView() {
  // Clearing the flag stops StepFrame, so nothing is stepped while the view is being set up again.
  // The pool is replaced by a new one, and the camera size goes back to its default.
  mIsInitFinish = false;
  mPool = BattleScenePool();
  mCurCameraOrthographicSize = mDefaultCameraOrthographicSize;
  if (engine::Camera* cam = mBattleCameraControll.get()) cam->orthographicSize = mDefaultCameraOrthographicSize;
}

void BattleViewBase::ReleaseView(BattleManagerBase* m) {
  if (mShakeSequence) mShakeSequence->Kill();
  // The manager's link is cleared only while it still points here; if another view has already
  // taken the place, its link must survive.
  if (m && m->mScene.get() == this) m->mScene.reset();
}

void BattleViewBase::ReadBattleData(const std::string& owner) {
  if (auto parameters = SceneHelper::GetParameter()) {
    auto it = parameters->find("battleData");
    if (it != parameters->end())
      if (auto* data = std::any_cast<std::shared_ptr<BattleChapterData>>(&it->second)) mCurBattleChapterData = *data;
  }
  if (!mCurBattleChapterData) {
    // Without a record there is nothing to fight; keep the scene readable and its step inert.
    engine::Log::Error(owner + " started without \"battleData\"");
    mCurBattleChapterData = std::make_shared<BattleChapterData>();
  }
}

// ---- Per frame ----

void BattleViewBase::StepFrame(BattleManagerBase* m) {
  if (!mIsInitFinish || !m) return;
  const float dt = engine::Time::unscaledDeltaTime();
  const float factor = m->TimeScale();
  if (factor != 0) m->mTotalTime += dt;
  Step(dt * factor);
}

void BattleViewBase::StepViews(float t) {
  // Views added during the pass are stepped in the same pass.
  for (size_t i = 0; i < mBattleUnitList.size(); ++i) {
    // Indexing and a copied pointer are needed because a view may add others while it is stepped:
    // the vector can reallocate, which would break an iterator or a reference into it.
    auto view = mBattleUnitList[i];
    view->BattleUpdate(t);
  }
  // Removal waits until all views have been stepped, and runs from the back so that erasing an
  // entry shifts just those already checked. SelfDestroy comes before the erase, which may drop
  // the last owner.
  for (size_t i = mBattleUnitList.size(); i-- > 0;) {
    if (!mBattleUnitList[i]->NeedDestroy()) continue;
    mBattleUnitList[i]->SelfDestroy();
    mBattleUnitList.erase(mBattleUnitList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void BattleViewBase::RaiseBattleStart() {
  BattleManagerBase* m = Manager();
  for (auto& data : m->mBattleObjectList) {
    auto* unit = dynamic_cast<BattleUnitObjectData*>(data.get());
    // The cast alone is not enough: an object can derive from the unit data and still carry
    // another base type, and inactive units get no start event.
    if (!unit || !unit->mIsActive || unit->mBaseType != BattleBaseObjectType::UNIT) continue;
    // A new trigger for each unit, so whatever a handler writes into it does not reach the next
    // unit.
    auto trigger = std::make_shared<TriggerData>();
    trigger->Init();
    if (unit->mEventComponent) unit->mEventComponent->TriggerEvent(EventTriggerBaseType::BattleStart, trigger);
  }
  m->SetAllPlayerControll(false);
  // The views are switched to fighting after the start events have gone out and player control is
  // off.
  for (auto& view : mBattleUnitList) view->SetIsFighting(true);
}

// ---- Developer buttons ----

void BattleViewBase::ReloadBattle() const {
  // The reloaded scene needs its set-up record: hand the current one over again.
  auto parameters = std::make_shared<ParamMap>();
  (*parameters)["battleData"] = mCurBattleChapterData;
  SceneHelper::LoadSceneAsync(std::string(Constant::BattleScene), parameters, false,
                              {SkillDataObject::AssetPath("NormalAttack"), SkillDataObject::AssetPath("CommonShoot")});
}

void BattleViewBase::LogRandomRoad() const {
  BattleManagerBase* m = Manager();
  const MapMsg& map = m->mMapMsg;
  const int sx = engine::Random::Range(0, map.mRowNum), sy = engine::Random::Range(0, map.mColNum);
  const int ex = engine::Random::Range(0, map.mRowNum), ey = engine::Random::Range(0, map.mColNum);
  MapRoad road = m->mMapMsg.FindRoad({float(sx), float(sy)}, {float(ex), float(ey)});
  std::string line = "road = 起点" + std::to_string(sx) + "|" + std::to_string(sy) + "|终点" + std::to_string(ex) +
                     "|" + std::to_string(ey) + "|路径";
  // Printing pops the local road until it is empty, from the top down. When no road was found the
  // line simply ends after its heading.
  for (; !road.empty(); road.pop())
    line += "-" + std::to_string(int(road.top()._pos.x)) + "|" + std::to_string(int(road.top()._pos.y));
  engine::Log::Info(line);
}

// ---- Camera ----

void BattleViewBase::ApplyCameraPos() {
  if (engine::GameObject* cam = mBattleCamera.get()) cam->transform()->SetLocalPosition(mBattleCameraPos);
}

void BattleViewBase::UpdateCameraMove(float t) {
  const float dx = mBattleTargetCameraPos.x - mBattleCameraPos.x;
  const float dy = mBattleTargetCameraPos.y - mBattleCameraPos.y;
  // Returning on an exact match also guarantees that dis is above 0 for the divisions below.
  if (dx == 0 && dy == 0) return;
  const float dis = std::sqrt(dx * dx + dy * dy);
  const float step = mBattleCameraSpeed * t;
  // Snapping avoids overshooting and swinging around the target. At speed 20 with t 0.1 the step
  // is 2, so a distance of 5 is covered as 2, 2 and a final snap of 1. The z of the camera
  // position is never changed here.
  if (dis <= step) {
    mBattleCameraPos.x = mBattleTargetCameraPos.x;
    mBattleCameraPos.y = mBattleTargetCameraPos.y;
  } else {
    mBattleCameraPos.x += dx / dis * step;
    mBattleCameraPos.y += dy / dis * step;
  }
  ApplyCameraPos();
}

void BattleViewBase::UpdateCameraZoom(float t) {
  if (mCurCameraOrthographicSize == mTargetCameraOrthographicSize) return;
  // The size changes by 12 units per second of battle time. From 5 to 6 with t 0.05 it first goes
  // to 5.6, then the remaining 0.4 is within the step of 0.6 and is set exactly, which lets the
  // equality check above end the zoom.
  const float step = 12 * t;
  if (std::fabs(mTargetCameraOrthographicSize - mCurCameraOrthographicSize) <= step)
    mCurCameraOrthographicSize = mTargetCameraOrthographicSize;
  else
    mCurCameraOrthographicSize += mTargetCameraOrthographicSize > mCurCameraOrthographicSize ? step : -step;
  if (engine::Camera* cam = mBattleCameraControll.get()) cam->orthographicSize = mCurCameraOrthographicSize;
}

void BattleViewBase::ChangeCameraScaleSizeWithoutAnim(float size) {
  // Both sizes are set together; with the target left at its old value, UpdateCameraZoom would
  // start sliding back to it.
  mTargetCameraOrthographicSize = mCurCameraOrthographicSize = size;
  if (engine::Camera* cam = mBattleCameraControll.get()) cam->orthographicSize = size;
}

engine::Vec3 BattleViewBase::GetMousePos() const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return {0, 0, 0};
  const engine::Vec2 mouse = engine::Input::mousePosition();
  engine::Vec3 w = cam->ScreenToWorldPoint({mouse.x, mouse.y, 0});
  w.z = 0;
  return w;
}

// ---- Scene port ----

void BattleViewBase::AddBattleUnit(std::shared_ptr<BattleObjectViewPort> view) {
  if (view) mBattleUnitList.push_back(std::move(view));
}

engine::Task<std::shared_ptr<ObjectPoolData>> BattleViewBase::GetObjectByKeyInPool(
    const std::string& key, const std::shared_ptr<engine::Template>& prefab) {
  return mPool.GetObjectByKeyInPool(key, prefab, mBattleRootObject ? mBattleRootObject->transform() : nullptr);
}

// The view is returned without being listed, so the caller has to pass it to AddBattleUnit for it
// to be stepped and removed. The overload by name lists its view itself and returns null.
std::shared_ptr<BattleObjectViewPort> BattleViewBase::CreateEffectUnit(const std::shared_ptr<engine::Template>& prefab,
                                                                       float angle, float scale) {
  if (!prefab) return nullptr;
  auto view = std::make_shared<BattleEffectObjectUnit>();
  view->InitByEffectObj(prefab, angle, scale, 1, true, false);
  return view;
}

std::shared_ptr<BattleObjectViewPort> BattleViewBase::CreateEffectUnit(const std::string& name, float angle,
                                                                       float scale, const engine::Vec3* pos) {
  // The position is copied now because the load callback may run after the caller's vector is
  // gone.
  const engine::Vec3 at = pos ? *pos : engine::Vec3{0, 0, 0};
  // The callback checks this reference before it uses the captured this, so a load that finishes
  // after the view was destroyed does nothing.
  engine::Ref<engine::Component> self(this);
  ResourceManager::LoadResourceAsync<engine::Template>(
      PrefabPath(name),
      std::function<void(std::shared_ptr<engine::Template>)>([self, this, angle, scale, at](
                                                                  std::shared_ptr<engine::Template> t) {
        if (!self || !t) return;
        auto view = std::make_shared<BattleEffectObjectUnit>();
        view->InitByEffectObj(t, angle, scale, 1, true, false);
        // Placed before it is listed, so its first step already happens at the right spot.
        if (auto model = view->Model()) model->SetPos(at.x, at.y, at.z);
        AddBattleUnit(view);
      }));
  return nullptr;
}

engine::Vec3 BattleViewBase::FightBannerPlace() {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return {0, 0, 0};
  // Halfway across the view and 0.12 along its height, with the depth flattened to 0.
  const engine::Vec3 p = cam->ViewportToWorldPoint({0.5f, 0.12f, 0});
  return {p.x, p.y, 0};
}

void BattleViewBase::StartShake(float time, float strength) {
  engine::GameObject* root = mBattleShakeRootObject.get();
  if (!root) return;
  // Two shakes must not drive the same root at once, so a new one replaces the running one.
  if (mShakeSequence) mShakeSequence->Kill();
  mShakeSequence = engine::Tweens::Sequence(root);
  mShakeSequence->Append(engine::tween::ShakePosition(root->transform(), time, strength, 10, 90, false, true));
  engine::Ref<engine::GameObject> ref(root);
  // The shake can leave the root displaced, so it is eased back to local zero over 0.3 seconds.
  // The reference is checked because the root may be gone by then.
  mShakeSequence->AppendCallback([ref] {
    if (engine::GameObject* g = ref.get()) engine::tween::LocalMove(g->transform(), {0, 0, 0}, 0.3f);
  });
}

void BattleViewBase::ShowDamage(BattleObjectViewPort* view, float damage, bool crit) {
  BattleShowInfoManager::ShowDamage(view, MathHelper::TruncToWhole<int32_t>(damage), crit);
}

// The boundaries are read from marker objects in local coordinates, x for left and right, y for
// down and up. A marker that is not set yields 0.
float BattleViewBase::GetBattleLeftBoundary() {
  return mBgLeftBoundaryObject ? mBgLeftBoundaryObject->transform()->localPosition().x : 0;
}
float BattleViewBase::GetBattleRightBoundary() {
  return mBgRightBoundaryObject ? mBgRightBoundaryObject->transform()->localPosition().x : 0;
}
float BattleViewBase::GetBattleDownBoundary() {
  return mBgDownBoundaryObject ? mBgDownBoundaryObject->transform()->localPosition().y : 0;
}
float BattleViewBase::GetBattleUpBoundary() {
  return mBgUpBoundaryObject ? mBgUpBoundaryObject->transform()->localPosition().y : 0;
}

void BattleViewBase::Pause() {
  BattleManagerBase* m = Manager();
  // A second Pause must not save the scale again, since by then it is 0 and Resume could bring
  // back a stopped battle. It does withdraw a pending mIsNeedResume.
  if (m->mIsPause) {
    m->mIsNeedResume = false;
    return;
  }
  // Taken before mTimeScale is zeroed, while the running speed can still be read.
  m->mPauseTimeScale = PausedTimeScale(*m);
  m->mIsPause = true;
  m->mTimeScale = 0;
}

// Belongs after a Pause, as it writes back whatever scale was saved last.
void BattleViewBase::Resume() {
  BattleManagerBase* m = Manager();
  m->mIsPause = false;
  m->mTimeScale = m->mPauseTimeScale;
}

}  // namespace game
