/*
 * Registers the battle HUD's component classes under the names templates use for them, tying field
 * and method names to member pointers. BattleHud::Create calls this before it loads the template,
 * since the names must be known by the time the template is read. The compiler checks the member
 * pointers but not the strings, so renaming a member leaves its string, and the templates that use
 * it, as they were.
 */
#include "game/battle/BattleHudTypes.hpp"

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Animator.hpp"
#include "game/battle/BattleDamageNumber.hpp"
#include "game/battle/BattleHud.hpp"
#include "game/battle/BattleShowInfoManager.hpp"
#include "game/battle/BattleSkillButtons.hpp"

namespace game {

void RegisterBattleHudTypes() {
  using engine::ComponentRegistry;
  // Create runs for each new HUD, so the flag lets only the first call register and makes the
  // later ones return at once.
  static bool done = false;
  if (done) return;
  done = true;
  // The two button lists have no entry because Awake fills them from the hierarchy.
  ComponentRegistry::Register<BattleHud>("BattleHud").Field("mSupportSkillGroupObject",
                                                            &BattleHud::mSupportSkillGroupObject);
  using M = BattleShowInfoManager;
  // The strings repeat the members' spelling letter for letter, "MantisCarrerBtnClick" included;
  // changing one side only would cut the link to the templates.
  ComponentRegistry::Register<M>("BattleShowInfoManager")
      .Field("mDamagePrefab", &M::mDamagePrefab)
      .Field("mRootObject", &M::mRootObject)
      .Field("mHitGroupObject", &M::mHitGroupObject)
      .Field("mHitNumObject", &M::mHitNumObject)
      .Field("mHitNumSpecialObject", &M::mHitNumSpecialObject)
      .Field("mTextHitNum", &M::mTextHitNum)
      .Field("mImageHitString", &M::mImageHitString)
      .Field("mTextDamageNum", &M::mTextDamageNum)
      .Field("mTextDamageTitle", &M::mTextDamageTitle)
      .Field("mHitNumCanvasGroup", &M::mHitNumCanvasGroup)
      .Field("mSkillGroupObject", &M::mSkillGroupObject)
      .Field("mTextSkillName", &M::mTextSkillName)
      .Field("mSkillAnimator", &M::mSkillAnimator)
      .Field("mSkillHead", &M::mSkillHead)
      .Field("mSkillName", &M::mSkillName)
      .Field("mKillGroupObject", &M::mKillGroupObject)
      .Field("mKillSkeletonGraphic", &M::mKillSkeletonGraphic)
      .Field("mWaveGroupObject", &M::mWaveGroupObject)
      .Field("mTextWave", &M::mTextWave)
      .Field("mUnlockSkillGroupObject", &M::mUnlockSkillGroupObject)
      .Field("mUnlockSkillBack", &M::mUnlockSkillBack)
      .Field("mUnlockSkillIcon", &M::mUnlockSkillIcon)
      .Method("MantisCarrerBtnClick", &M::MantisCarrerBtnClick);
  // The motion and color values have defaults in the class, so a template needs to name only those
  // it changes. The animator is not offered, as Awake finds or adds it.
  ComponentRegistry::Register<BattleDamageNumber>("BattleDamageNumber")
      .Field("mText", &BattleDamageNumber::mText)
      .Field("mRise", &BattleDamageNumber::mRise)
      .Field("mDrift", &BattleDamageNumber::mDrift)
      .Field("mColor", &BattleDamageNumber::mColor)
      .Field("mCritColor", &BattleDamageNumber::mCritColor);
  using A = BattleSuperSkillComponent;
  // OnClick is registered as a method, so a template can refer to it by name.
  ComponentRegistry::Register<A>("BattleSuperSkillComponent")
      .Field("mImageBack", &A::mImageBack)
      .Field("mImageHead", &A::mImageHead)
      .Field("mImageDeadHead", &A::mImageDeadHead)
      .Field("mImageCoolDown", &A::mImageCoolDown)
      .Field("mTextCoolDown", &A::mTextCoolDown)
      .Field("mImageCanUse", &A::mImageCanUse)
      .Field("mDeadObject", &A::mDeadObject)
      .Field("mCanvasGroupHead", &A::mCanvasGroupHead)
      .Method("OnClick", &A::OnClick);
  using S = BattleSupportSkillComponent;
  // A target set by a template does not last in the HUD: BattleHud::Create assigns the scene's
  // marker to every support button after instantiating.
  ComponentRegistry::Register<S>("BattleSupportSkillComponent")
      .Field("mId", &S::mId)
      .Field("mImageSupportSkillIcon", &S::mImageSupportSkillIcon)
      .Field("mImageSupportSkillCd", &S::mImageSupportSkillCd)
      .Field("mTipObject", &S::mTipObject)
      .Field("mArrowObject", &S::mArrowObject)
      .Field("mSupportTargetObject", &S::mSupportTargetObject);
}

}  // namespace game
