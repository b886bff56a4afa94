// The breeding ground of the main scene, as far as the ground model and the player model reach
// into it. The model asks the scene for its areas, nests and spots and tells it what to show;
// a headless host overrides the hooks.
#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/routine/Routine.hpp"

namespace game {

struct MyMantisInfo;
class BattleMantisObjectData;

// An area between its left, right, down and up markers (markers count as inside).
struct BreedArea {
  float left = 0, right = 0, down = 0, up = 0;
  bool Contains(float x, float y) const { return x >= left && x <= right && y >= down && y <= up; }
};

// The status bubbles over a mantis.
enum class MantisBubbleType : int { TALK = 1, LOVE_SUCCESS = 2, LOVE_FAILED = 3, NOT_LOVE = 4, BREED = 5 };

class BreedScene : public engine::Behaviour {
 public:
  // The need-sell hint that the release tip shows.
  engine::Ref<engine::GameObject> mNeedSellObject;
  // Laid out by the scene set-up from its markers and the population level's layout.
  BreedArea mSaunterArea{-4, 4, -3, 3};
  BreedArea mTreeHoleArea{-4, 4, 4, 6};
  // The butterfly's sky, between the four fly markers.
  BreedArea mFlyArea{-5, 5, 0, 7};
  int mBreedNestNum = 0;
  bool mIsInShenPin = false;

  // Puts a newly owned mantis into the ground as a creature (asynchronous, no result).
  virtual void AddMantisUnit(std::shared_ptr<MyMantisInfo> mantisInfo);
  virtual void ChangeCameraToHole();
  // The art variant of a building type at the player's population level (entry bType - 1 of
  // the level's BuildMods); 0 when the row or the entry is missing. Reads only the tables and
  // the player model, so it answers while no breeding scene is alive.
  static int GetBuildResByType(int bType);

  // Ground geometry.
  virtual int GetCurNestNum() const { return mBreedNestNum; }
  virtual engine::Vec3 GetNestPos(int /*index*/) const { return {0, 0, 0}; }
  virtual engine::Vec3 GetFlowerTargetPos() const { return {0, 0, 0}; }
  virtual engine::Vec3 GetMuZhuangTargetPos() const { return {0, 0, 0}; }
  virtual engine::Vec3 GetButterflyWaitPos() const { return {0, 0, 0}; }
  virtual bool IsInSellRect(const engine::Vec3& /*pos*/) const { return false; }

  // What the ground shows.
  virtual void CreateGoldUnit(const engine::Vec3& /*startPos*/, float /*angle*/, float /*scale*/, float /*gold*/,
                              bool /*randomTarget*/, const std::string& /*mantisId*/) {}
  virtual void SetNestShowEgg(int /*index*/, bool /*show*/) {}
  virtual void PlayWater() {}
  virtual void SetToadMouth(bool /*open*/) {}
  virtual void ToadEat() {}
  virtual void ShowBubble(BattleMantisObjectData& /*mantis*/, MantisBubbleType /*type*/, float /*duration*/) {}
  virtual void HideBubble(BattleMantisObjectData& /*mantis*/, MantisBubbleType /*type*/) {}
  virtual void PlayEggSound() {}
  // The food tree's looping animation: "daiji2" in food mode, else "daiji".
  virtual void SetFoodTreeAnimation(const std::string& /*name*/) {}
  // The intruder (through the manager's CreateBossData, then the manager's mIntruder) and the
  // defender with their views; the intrusion warning.
  virtual void AddBossUnit() {}
  virtual void AddDefenderUnit() {}
  virtual void SetWarningShow(bool /*show*/) {}
  BreedArea mBgArea{-10, 10, -10, 10};
};

}  // namespace game
