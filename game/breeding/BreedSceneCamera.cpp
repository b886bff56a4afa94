// The breeding ground's camera: glide, zoom, jumps, the cocoon view and the shake.
#include "game/breeding/BreedSceneCamera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/Shortcuts.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/SceneObjects.hpp"

namespace game {

// Keeps position and zoom as pairs of a current and a target value. The change methods set
// targets, while CameraUpdate and UpdateCameraScaleSize step the current values toward them by the
// time passed in and write them to the camera; the WithoutAnim methods write at once. For the
// cocoon, ChangeCameraToChrysalisAni frames it, StartChrysalisAni plays the opening,
// EndChrysalisAni brings back the idle one and ChangeCameraToDefault glides back to the hole. The
// shake moves a separate root object, so it never alters the stored camera position.
void BreedSceneCamera::Init() {
  mCurCameraOrthographicSize = mDefaultCameraOrthographicSize;
  if (engine::Camera* cam = mBattleCameraControll.get()) cam->orthographicSize = mDefaultCameraOrthographicSize;
}

void BreedSceneCamera::CameraUpdate(float t) {
  if (mNeedChangeCameraPos) {
    const float dx = mBattleCameraTargetPos.x - mBattleCameraPos.x, dy = mBattleCameraTargetPos.y - mBattleCameraPos.y;
    if (dx != 0 || dy != 0) {
      const float step = mBattleCameraSpeed * t;
      // A remaining distance within one step lands exactly on the target, so the camera cannot
      // overshoot and swing around it. At speed 5 and t 0.1 the step is 0.5, and a gap of 0.3 is
      // closed at once.
      if (std::sqrt(dx * dx + dy * dy) <= step) {
        mBattleCameraPos.x = mBattleCameraTargetPos.x;
        mBattleCameraPos.y = mBattleCameraTargetPos.y;
      } else {
        // Splitting the step by angle keeps the speed equal in all directions: with dx 3, dy 4 and
        // a step of 0.5, the camera moves 0.3 and 0.4.
        const float a = std::atan2(dy, dx);
        mBattleCameraPos.x += step * std::cos(a);
        mBattleCameraPos.y += step * std::sin(a);
      }
    } else {
      // The flag drops on the update after arrival, when no distance is left.
      mNeedChangeCameraPos = false;
    }
  }
  if (engine::GameObject* cam = mBattleCamera.get()) cam->transform()->SetLocalPosition(mBattleCameraPos);
}

void BreedSceneCamera::UpdateCameraScaleSize(float t) {
  if (mCurCameraOrthographicSize != mTargetCameraOrthographicSize) {
    // The zoom changes by 12 per unit of t, so going from 12 to 7.5 takes 0.375.
    const float step = 12 * t;
    const float diff = mTargetCameraOrthographicSize - mCurCameraOrthographicSize;
    // Landing on the exact target matters because IsDefaultCameraOrthographicSize compares the
    // floats with ==.
    if (step >= std::fabs(diff)) mCurCameraOrthographicSize = mTargetCameraOrthographicSize;
    else mCurCameraOrthographicSize += diff > 0 ? step : -step;
  }
  if (engine::Camera* cam = mBattleCameraControll.get()) cam->orthographicSize = mCurCameraOrthographicSize;
}

// Only x and y are taken over, so the camera keeps its own depth. The glide target and its flag
// are not touched.
void BreedSceneCamera::ChangeCameraPosWithoutAnim(const engine::Vec3& pos) {
  mBattleCameraPos.x = pos.x;
  mBattleCameraPos.y = pos.y;
  if (engine::GameObject* cam = mBattleCamera.get()) cam->transform()->SetLocalPosition(mBattleCameraPos);
}

void BreedSceneCamera::ChangeCameraScaleSize(float targetSize) {
  engine::Log::Info("ChangeCameraScaleSize ChangeCameraScaleSize");
  mTargetCameraOrthographicSize = targetSize;
}

void BreedSceneCamera::ChangeCameraScaleSizeWithoutAnim(float targetSize) {
  // Current and target are set together; otherwise the next UpdateCameraScaleSize would zoom back
  // toward the old target.
  mTargetCameraOrthographicSize = mCurCameraOrthographicSize = targetSize;
  if (engine::Camera* cam = mBattleCameraControll.get()) cam->orthographicSize = targetSize;
}

void BreedSceneCamera::ChangeCameraToHole() {
  // The message goes out before the camera has moved and before mIsInShenPin turns true.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_IN_BREEDTREE);
  ChangeCameraPosWithoutAnim(BreedScene::WorldOf(mBreedHoleComponent));
  mIsInShenPin = true;
}

void BreedSceneCamera::ChangeCameraToTree() {
  // A glide still running would pull the camera off the tree on the next CameraUpdate, so it is
  // stopped before the jump.
  mNeedChangeCameraPos = false;
  ChangeCameraPosWithoutAnim(BreedScene::WorldOf(mBreedTreeComponent));
  mIsInShenPin = false;
}

void BreedSceneCamera::ChangeCameraToChrysalisAni() {
  SetActive(mChrysalisBlackObject, true);
  mTargetCameraOrthographicSize = 7.5f;
  // Only x follows the hole; the height is fixed at 3, and the glide ignores z.
  mBattleCameraTargetPos = {BreedScene::WorldOf(mBreedHoleComponent).x, 3, 0};
  mNeedChangeCameraPos = true;
}

void BreedSceneCamera::StartChrysalisAni(int quality) {
  if (engine::SkeletonComponent* base = mChrysalisBaseAni.get()) base->gameObject()->SetActive(false);
  engine::SkeletonComponent* open = mChrysalisOpenAni.get();
  if (!open) return;
  open->gameObject()->SetActive(true);
  if (!open->valid()) open->Initialize(false);
  if (engine::Skeleton* sk = open->skeleton()) {
    // This light has two looks and the others go up to 4: quality 1 gives "guang2_1" and
    // "guang3_1", quality 5 gives "guang2_2" and "guang3_4".
    sk->SetAttachment("guang2", "guang2_" + std::to_string(quality < 2 ? 1 : 2));
    const std::string q = std::to_string(std::min(quality, 4));
    sk->SetAttachment("guang3", "guang3_" + q);
    sk->SetAttachment("guangquan", "guangquan_" + q);
    sk->SetAttachment("danguang", "danguang_" + q);
  }
  if (AudioManager* audio = AudioManager::Instance) audio->PlaySound("Sound/eggBroken.mp3", true, 1);
  // The end callback holds a reference instead of the raw pointer and checks it, since the cocoon
  // may be gone by the time the animation completes.
  engine::Ref<engine::SkeletonComponent> ref(open);
  auto hide = [ref](engine::TrackEntry&) {
    if (engine::SkeletonComponent* o = ref.get()) o->gameObject()->SetActive(false);
  };
  if (!open->skeleton() || !open->skeleton()->data().FindAnimation("animation")) {
    open->gameObject()->SetActive(false);  // nothing to play: the opening is over at once
    return;
  }
  // Completion hides only the opening cocoon; the idle one stays hidden until EndChrysalisAni is
  // called.
  if (auto entry = open->animationState()->SetAnimation(0, "animation", false)) entry->Complete = hide;
}

void BreedSceneCamera::EndChrysalisAni() {
  if (engine::SkeletonComponent* base = mChrysalisBaseAni.get()) base->gameObject()->SetActive(true);
  if (engine::SkeletonComponent* open = mChrysalisOpenAni.get()) open->gameObject()->SetActive(false);
}

void BreedSceneCamera::StartShake(float shakeTime, float shakeStrength) {
  engine::Log::Info("StartShake StartShake");
  // The previous shake is stopped first, so two shakes never drive the same root together.
  if (mShakeSequence) mShakeSequence->Kill(false);
  mShakeSequence = nullptr;
  engine::GameObject* root = mBattleShakeRootObject.get();
  if (!root) return;
  engine::Ref<engine::GameObject> ref(root);
  mShakeSequence = engine::tween::ShakePosition(root->transform(), shakeTime, shakeStrength, 10, 90, false, true);
  // The root's resting place is its local origin, and it settles there over 0.3 after the shake.
  mShakeSequence->OnComplete([ref] {
    if (engine::GameObject* o = ref.get()) engine::tween::LocalMove(o->transform(), {0, 0, 0}, 0.3f);
  });
}

engine::Vec3 BreedSceneCamera::GetMousePos() const {
  engine::Camera* cam = engine::Camera::main();
  const engine::Vec2 p = engine::Input::mousePosition();
  return cam ? cam->ScreenToWorldPoint({p.x, p.y, 0}) : engine::Vec3{p.x, p.y, 0};
}

void BreedSceneCamera::ChangeCameraToDefault() {
  SetActive(mChrysalisBlackObject, false);
  mTargetCameraOrthographicSize = mDefaultCameraOrthographicSize;
  // The way back leads to the hole, not the tree, and mIsInShenPin keeps its value.
  mBattleCameraTargetPos = BreedScene::WorldOf(mBreedHoleComponent);
  mNeedChangeCameraPos = true;
}

engine::Vec3 BreedSceneCamera::ScreenToWorld(engine::Vec2 screen) {
  engine::Camera* cam = engine::Camera::main();
  // Without a main camera the screen coordinates come back unconverted, as in GetMousePos.
  if (!cam) return {screen.x, screen.y, 0};
  return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
}

}  // namespace game
