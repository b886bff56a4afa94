// What the player model asks of the libraries above it: the platform (analytics, rewarded
// videos), the breeding ground, the tutorial and the shared widgets (reward effects, the
// finished-task banner). The model cannot link those libraries, so each installs its seam when
// the game boots. Until then a seam does nothing and logs nothing, except the rewarded video,
// which answers "no video ready" through the failure callback so that no caller waits for ever.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/model/ModelEnums.hpp"

namespace game {

struct MyMantisInfo;

// How a rewarded video ended; only FINISHED pays.
enum class AdCloseType : int32_t { NONE = 0, LOAD_FAILED = 1, CLOSE = 2, FINISHED = 3 };

// The gameplay events that start (trigger) or end (finish) tutorial steps; the values are the
// contract between gameplay and the tutorial.
enum class GuideCommand : int32_t {
  None = 0,
  OpenEgg = 1,
  WaitMoveTogether = 2,
  WaitPickGold = 3,
  FinishEgg = 4,
  WaitBattleMove = 5,
  WenDingBreed = 6,
  BuWenDingBreed = 7,
  Intruder = 8,
  WaitAttackIntruder = 9,
  WaitFinishBreed = 10,
  SellMantis = 11,
  FinishClickEgg = 12,
  StartCatch = 13,
  WaitDeulMove = 14,
  WaitDeulAttack = 15,
  WaitDeulSkill = 16,
  SupportSkill = 17,
  WaitSupportSkill = 18,
  UnlockSupportSkill = 19,
};

// One installable seam: the installed object, else a default object of the seam class itself
// (whose operations are the "not installed" behaviour).
template <class Seam>
class SeamSlot {
 public:
  static Seam& Get() {
    std::shared_ptr<Seam>& s = Installed();
    return s ? *s : Fallback();
  }
  static void Install(std::shared_ptr<Seam> seam) { Installed() = std::move(seam); }
  static bool IsInstalled() { return Installed() != nullptr; }
  static void Reset() { Installed().reset(); }

 private:
  static std::shared_ptr<Seam>& Installed() {
    static std::shared_ptr<Seam> seam;
    return seam;
  }
  static Seam& Fallback() {
    static Seam seam;
    return seam;
  }
};

// The analytics events the model reports.
class AnalyticsSeam : public SeamSlot<AnalyticsSeam> {
 public:
  virtual ~AnalyticsSeam() = default;
  virtual void StartBattle(int32_t /*levelId*/, int64_t /*curPower*/) {}
  virtual void EndBattle(int32_t /*levelId*/, int64_t /*curPower*/, bool /*isWin*/) {}
  virtual void StartOccupyLandBattle(int32_t /*landID*/) {}
  virtual void EndOccupyLandBattle(int32_t /*landID*/, bool /*isWin*/) {}
  virtual void StartOneByOneBattle(int32_t /*levelID*/) {}
  virtual void EndOneByOneBattle(int32_t /*levelID*/, bool /*isWin*/) {}
  virtual void Upgrade(const std::string& /*type*/, int32_t /*level*/) {}
  virtual void UpBuildLevel(int32_t /*type*/, int32_t /*level*/) {}
  virtual void UpPopulationLevel(int32_t /*level*/) {}
  virtual void OnRewardVideoButtonClick(const std::string& /*adPosition*/) {}
  virtual void TrainEvent() {}
  virtual void BreederFinished() {}
  virtual void SampleCollectionFinished() {}
  virtual void BiaoBenFinsihed() {}
  virtual void TunShiFinished() {}
  virtual void SanXianGuiDong() {}
  virtual void DrawCardFinished() {}
  virtual void HeroMantisLevelUp() {}
  virtual void HeroMantisStarUp() {}
  virtual void HeroMantisTalentUp() {}
};

// Rewarded videos. `callback` receives how the video closed; `failedCallBack` runs when none
// could be shown. Not installed: no video is ever ready.
class RewardedVideoSeam : public SeamSlot<RewardedVideoSeam> {
 public:
  virtual ~RewardedVideoSeam() = default;
  virtual void ShowRewardAd(const std::string& /*adPosition*/, std::function<void(AdCloseType)> /*callback*/,
                            std::function<void()> failedCallBack) {
    if (failedCallBack) failedCallBack();
  }
};

// The breeding ground of the main scene. Each operation does nothing while no breeding scene
// is alive.
class BreedSeam : public SeamSlot<BreedSeam> {
 public:
  virtual ~BreedSeam() = default;
  // Puts a newly owned mantis into the ground as a creature.
  virtual void AddMantisUnit(std::shared_ptr<MyMantisInfo> /*mantisInfo*/) {}
  virtual void ChangeCameraToHole() {}
  // Hides the need-sell hint of the release tip.
  virtual void HideNeedSellObject() {}
};

// The tutorial driver.
class GuideSeam : public SeamSlot<GuideSeam> {
 public:
  virtual ~GuideSeam() = default;
  // A tutorial step is in progress.
  virtual bool HasCurrentStep() { return false; }
  // A step or its input mask is showing.
  virtual bool IsGuiding() { return false; }
  virtual void FinishedCommand(GuideCommand /*com*/) {}
  virtual void TriggerCommand(GuideCommand /*com*/) {}
};

// Reward feedback of the shared widgets; no state changes.
class RewardEffectSeam : public SeamSlot<RewardEffectSeam> {
 public:
  using Position = std::array<float, 3>;
  virtual ~RewardEffectSeam() = default;
  // Fly: icons of the four HUD currencies fly to their counters; Slip: the amount floats up
  // from the world position.
  virtual void ShowRewardEffect(const std::string& /*propID*/, int64_t /*count*/, ShowRewardEffectType /*effectType*/,
                                const Position& /*worldPosition*/) {}
  // The "finished" banner with the translated text.
  virtual void ShowFinishedEffect(const std::string& /*text*/) {}
};

// Every seam back to "not installed" (tests).
inline void ResetModelSeams() {
  AnalyticsSeam::Reset();
  RewardedVideoSeam::Reset();
  BreedSeam::Reset();
  GuideSeam::Reset();
  RewardEffectSeam::Reset();
}

}  // namespace game
