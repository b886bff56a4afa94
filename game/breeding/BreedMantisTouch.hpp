// The touch handle of a unit on the breeding ground: a tap opens the creature's detail (or hits
// the intruder, or collects the butterfly), a drag moves a mantis and the release drops it.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.hpp"
#include "engine/world/Physics.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game {

class BattleUnitObjectData;

class BreedMantisComponent : public CustomBehaviour, public engine::WorldPointerHandler {
 public:
  float MovePosZ = 0;
  std::weak_ptr<BattleUnitObjectData> mBattleUnitObjectData;
  std::function<void()> mMoveFinishFunc, mMovingFunc;
  engine::Vec2 mCurPressPos{0, 0};
  bool mCanControll = true;
  bool mIsBoss = false;
  bool mIsButterfly = false;
  bool mIsFighting = false;
  engine::Vec2 mStartPressPos{0, 0};
  bool mIsGoodPress = false;
  void Init() {}
  // Screen positions of the pointer.
  void OnPress(engine::Vec2 screen);
  void OnDrag(engine::Vec2 screen);
  void OnRelease(engine::Vec2 screen);
  void OnWorldPointerDown(const engine::WorldPointerEvent& e) override { OnPress(e.position); }
  void OnWorldDrag(const engine::WorldPointerEvent& e) override { OnDrag(e.position); }
  void OnWorldPointerUp(const engine::WorldPointerEvent& e) override { OnRelease(e.position); }
};

}  // namespace game
