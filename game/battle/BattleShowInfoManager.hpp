// The battle's head-up text layer: a floating damage number over a unit for each printed hit,
// taken from the running mode's scene pool, and the wave, hit-counter, ace-name and kill banners
// (which nothing in the game calls). Serves the battle, duel and PK scenes alike.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

class BattleObjectViewPort;
class ObjectPoolData;

class BattleShowInfoManager : public CustomBehaviour {
 public:
  // One damage number: its name is its pool key.
  std::shared_ptr<engine::Template> mDamagePrefab;
  engine::Ref<engine::GameObject> mRootObject;

  engine::Ref<engine::GameObject> mHitGroupObject, mHitNumObject, mHitNumSpecialObject;
  engine::Ref<engine::Text> mTextHitNum;
  engine::Ref<engine::Image> mImageHitString;
  engine::Ref<engine::Text> mTextDamageNum, mTextDamageTitle;
  engine::Ref<engine::CanvasGroup> mHitNumCanvasGroup;
  engine::SequencePtr mHitNumSequence;
  float mHitTimer = 0;
  int32_t mHitState = 1;
  int32_t mCurHitNum = 0;

  engine::Ref<engine::GameObject> mSkillGroupObject;
  engine::Ref<engine::Text> mTextSkillName;
  float mSkillTimer = 0;
  engine::Ref<engine::Animator> mSkillAnimator;
  engine::Ref<engine::Image> mSkillHead, mSkillName;

  engine::Ref<engine::GameObject> mKillGroupObject;
  engine::Ref<engine::SkeletonGraphic> mKillSkeletonGraphic;

  engine::Ref<engine::GameObject> mWaveGroupObject;
  engine::Ref<engine::Text> mTextWave;
  float mWaveTimer = 0;

  // The side of the next damage number: 0 the plain animations, 1 the "R" ones.
  int32_t mShowDamageDir = 0;

  engine::Ref<engine::GameObject> mUnlockSkillGroupObject;
  engine::Ref<engine::Image> mUnlockSkillBack, mUnlockSkillIcon;

  static inline BattleShowInfoManager* Instance = nullptr;

  // How long a number stays out before it goes back to the pool.
  static constexpr float kDamageShowTime = 1;

  void Awake() override;
  void OnDestroy() override;
  // The scheduler, then the numbers due back in the pool.
  void Update() override;

  // A hit asked for its damage to be printed over the unit; nothing without an instance.
  static void ShowDamage(BattleObjectViewPort* unit, int damage, bool crit);

  void ShowWaveMsg(const std::string& s);
  void ChangeHitPaintNum(int num);
  void AppearHitPaintNum();
  void DisappearHitPaintNum();
  void AppearSkillPaintName(const std::string& name, float tarScale);
  void AppearKillPaintName(float tarScale);
  void DisappearUnlockSkill() {}
  void UpdateHitPaint() {}
  void BattleUpdate(float) {}
  void MantisCarrerBtnClick();

  // Numbers out now, waiting to go back (tests, benchmark).
  size_t ShownDamageCount() const { return shown_.size(); }

 private:
  struct Shown {
    std::shared_ptr<ObjectPoolData> entry;
    float time = 0;
  };
  void _ShowDamage(BattleObjectViewPort* unit, int damage, bool crit);
  void Place(const std::shared_ptr<ObjectPoolData>& entry, engine::Vec3 world, int damage, bool crit);
  void KillBannerTweens();

  std::string damageKey_;
  std::vector<Shown> shown_;
  std::array<char, 16> digits_{};
  engine::SequencePtr waveSequence_, skillSequence_;
};

}  // namespace game
