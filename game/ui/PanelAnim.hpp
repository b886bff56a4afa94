// The entrance animation of a panel described on its template: each element walks a road of
// waypoints (local positions, local scales or alpha values), one tween per pair of neighbours,
// each step added to the element's sequence when the step before it ends. A mask blocks taps
// while it plays. It can play backwards, or jump every element to its end at once.
#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class SkeletonGraphic;
class Transform;
}  // namespace engine

namespace game {

class PanelAnim : public engine::Component {
 public:
  struct Need {
    static constexpr int mRoadNum = 2;
    std::vector<float> mAnimTime;  // step k goes from waypoint k to k + 1
    float mStartTime = 0;
    int i = 0;  // the next step to add; never reset
    engine::SequencePtr Sequence;
  };
  struct Need1 : Need {
    engine::Ref<engine::Transform> mObj;
    std::vector<engine::Ref<engine::Transform>> mRoad = std::vector<engine::Ref<engine::Transform>>(mRoadNum);
  };
  struct Need2 : Need {
    enum class ComponentType { CanvasGroup = 0, Spine = 1 };
    engine::Ref<engine::CanvasGroup> mCanvasGroup;
    engine::Ref<engine::SkeletonGraphic> mColor;
    ComponentType mComponentType = ComponentType::CanvasGroup;
    std::vector<float> mRoad = std::vector<float>(mRoadNum, 0.f);
  };

  std::vector<Need1> mPosition;
  std::vector<Need1> mScale;
  std::vector<Need2> mCanvasGroup;
  engine::Ref<engine::GameObject> mButtonMask;
  float mSpeed = 1;
  bool mPlayStart = true;
  int mAnimCount = 0;
  float mLongestTime = 0;
  bool mReverse = false;
  bool mStopInit = false;
  std::function<void()> mCallBack;

  int MAnimCount() const { return mAnimCount; }
  // Runs mCallBack whenever the count is set to 0 or below.
  void SetMAnimCount(int value);

  void StarAnim();
  void StartPlay() { StarAnim(); }
  void SkipAnim();
  void EndAnim();
  void CloseDialog(std::function<void()> action);
  void Init() { InitState(); }

  void Start() override;

 private:
  void InitState();
  void InitPosition();
  void InitScale();
  void InitColor();
  void PlayAnim();
  void Reverse();
  void ReversePosition();
  void ReverseScale();
  void ReverseColor();
  void ReversePositionAndScale(std::vector<Need1>& entries);
  void PositionAnim();
  void ScaleAnim();
  void ColorAnim();
  void ChangePosition(engine::Transform* obj, engine::Transform* waypoint);
  void ChangeScale(engine::Transform* obj, engine::Transform* waypoint);
  void ChangeCanvasGroup(engine::CanvasGroup* group, float alpha);
  void ChangeColor(engine::SkeletonGraphic* graphic, float alpha);
  void AddDOLocalMoveAnim(size_t entry);
  void AddDOScaleAnim(size_t entry);
  void AddDoFadeCanvasGroupAnim(size_t entry);
  void AddDoFadeColorAnim(size_t entry);
  void StartEntry(Need& e);
  void SetMask(bool on);
  // Appends the tween of the entry's next step, counts it and chains the step after it.
  template <class E>
  void AddStep(E& e, engine::TweenPtr tween, std::function<void()> next);
};

}  // namespace game
