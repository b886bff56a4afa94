// The breeding ground's camera: it glides at constant speed to a target point, zooms at constant
// speed to a target size, jumps to the tree (the ground) or to the tree hole (the hero area),
// frames the divine cocoon while the hero draw is open and shakes the whole ground. Other screens
// move it through the breeding scene's mCamera.
#pragma once
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/world/Camera.hpp"

namespace game {

class BreedSceneCamera {
 public:
  engine::Vec3 mBattleCameraPos{0, 0, 0}, mBattleCameraTargetPos{0, 0, 0};
  bool mNeedChangeCameraPos = false;
  float mBattleCameraSpeed = 5;
  float mDefaultCameraOrthographicSize = 12, mTargetCameraOrthographicSize = 12, mCurCameraOrthographicSize = 12;
  // The camera shows the tree-hole (hero) area; hero mantises are shown only then.
  bool mIsInShenPin = false;

  // Editor references.
  engine::Ref<engine::GameObject> mBattleCamera;
  engine::Ref<engine::Camera> mBattleCameraControll;
  // The object the shake moves.
  engine::Ref<engine::GameObject> mBattleShakeRootObject;
  // The two places the camera jumps to.
  engine::Ref<engine::GameObject> mBreedTreeComponent, mBreedHoleComponent;
  engine::Ref<engine::GameObject> mChrysalisBlackObject;
  // The divine cocoon: idle and opening.
  engine::Ref<engine::SkeletonComponent> mChrysalisBaseAni, mChrysalisOpenAni;
  // The running shake of the shake root.
  engine::TweenPtr mShakeSequence;

  // The zoom starts at the default size.
  void Init();
  void CameraUpdate(float t);
  void UpdateCameraScaleSize(float t);
  void ChangeCameraPosWithoutAnim(const engine::Vec3& pos);
  void ChangeCameraScaleSize(float targetSize);
  void ResumeCameraScaleSize() { ChangeCameraScaleSize(mDefaultCameraOrthographicSize); }
  void ChangeCameraScaleSizeWithoutAnim(float targetSize);
  bool IsDefaultCameraOrthographicSize() const { return mCurCameraOrthographicSize == mDefaultCameraOrthographicSize; }
  void ChangeCameraToHole();
  void ChangeCameraToTree();
  void ChangeCameraToChrysalisAni();
  void ChangeCameraToDefault();
  // The cocoon opens with the light of the drawn quality; then the idle cocoon comes back.
  void StartChrysalisAni(int quality);
  void EndChrysalisAni();
  void StartShake(float shakeTime, float shakeStrength);
  // The world point under the pointer.
  engine::Vec3 GetMousePos() const;
  // The world point under a screen point, through the main camera (depth 0).
  static engine::Vec3 ScreenToWorld(engine::Vec2 screen);
};

}  // namespace game
