// Template types of the hero screens.
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/heroes/BuildingsDialog.hpp"
#include "game/heroes/DrawCardDialog.hpp"
#include "game/heroes/HeroDialogs.hpp"
#include "game/heroes/TempleAppoint.hpp"
#include "game/heroes/TempleBuild.hpp"
#include "game/heroes/HeroOffers.hpp"
#include "game/heroes/GeneticDialog.hpp"
#include "game/heroes/PopulationDialog.hpp"
#include "game/heroes/StrengthenDialog.hpp"
#include "game/heroes/SupportSkillDialog.hpp"
#include "game/heroes/ArenaDialog.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/MantisWidget.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

// Registers the hero dialogs under the string names that templates can refer to. Three dialogs are
// spelled out here; the others go through the Register function of their own screen. A new
// component needs an entry in one of these places, or the registry does not know its name from
// here.
void RegisterHeroTypes() {
  using engine::ComponentRegistry;
  // One flag serves the whole process, so repeated calls cost a test and register nothing twice.
  static bool done = false;
  if (done) return;
  // Set before the work rather than after it: a call that comes back here during registration
  // returns at once instead of starting over.
  done = true;
  RegisterWidgetTypes();
  {
    using D = MantisHeroMsgDialog;
    // The strings are the names the registry sees, and the member pointers beside them tie each
    // one to this class. Renaming a member alone keeps the string valid; changing the string
    // breaks data that still uses the old name.
    ComponentRegistry::Register<D>("MantisHeroMsgDialog", "BaseDialog")
        .Field("mOwnedObj", &D::mOwnedObj)
        .Field("mSubsidiaryObj", &D::mSubsidiaryObj)
        .Field("mSuperSkillItem", &D::mSuperSkillItem)
        .Field("mSuperSkillBg", &D::mSuperSkillBg)
        .Field("mHeroSkeleton", &D::mHeroSkeleton)
        .Field("mNameTxt", &D::mNameTxt)
        .Field("mAreaBgImg", &D::mAreaBgImg)
        .Field("mCarrerImg", &D::mCarrerImg)
        .Field("mQualityImg", &D::mQualityImg)
        .Field("mNameBgImg", &D::mNameBgImg)
        .Field("mAttrTxts", &D::mAttrTxts)
        .Field("mPowerTxt", &D::mPowerTxt)
        .Field("mLevelTxt", &D::mLevelTxt)
        .Field("mLevelCostTxt", &D::mLevelCostTxt)
        .Field("mStarIcons", &D::mStarIcons)
        .Field("mShardTxt", &D::mShardTxt)
        .Field("mNoTalentObj", &D::mNoTalentObj)
        .Field("mTalentItems", &D::mTalentItems)
        .Field("mTalentCostTxt", &D::mTalentCostTxt)
        .Field("mLockObj", &D::mLockObj)
        .Field("mLockTxt", &D::mLockTxt)
        .Field("mHaveObj", &D::mHaveObj)
        .Field("mEmptyObj", &D::mEmptyObj)
        .Field("mWearMantisWidget", &D::mWearMantisWidget)
        .Field("mWearHpTxt", &D::mWearHpTxt)
        .Field("mWearAttackTxt", &D::mWearAttackTxt)
        .Field("mWearNoSkillObj", &D::mWearNoSkillObj)
        .Field("mWearTalentItems", &D::mWearTalentItems)
        .Field("mGMObj", &D::mGMObj)
        .Field("mGMRemoveBtn", &D::mGMRemoveBtn)
        .Field("mLevelUpEffect", &D::mLevelUpEffect)
        .Field("mLevelUpEffectParent", &D::mLevelUpEffectParent)
        .Method("ButtonClick", &D::ButtonClick)
        .Method("GMButtonClick", &D::GMButtonClick);
  }
  {
    using D = HeroMantisUpStarDialog;
    // D stands for a different class in each block. The braces end the alias, which is why each
    // such registration sits in its own scope.
    ComponentRegistry::Register<D>("HeroMantisUpStarDialog", "BaseDialog")
        .Field("mNameTxt", &D::mNameTxt)
        .Field("mQualityImg", &D::mQualityImg)
        .Field("mNameBgImg", &D::mNameBgImg)
        .Field("mCarrerImg", &D::mCarrerImg)
        .Field("mRingImg", &D::mRingImg)
        .Field("mHeroSkeleton", &D::mHeroSkeleton)
        .Field("mOldStarIcons", &D::mOldStarIcons)
        .Field("mNewStarIcons", &D::mNewStarIcons)
        .Field("mOldPowerTxt", &D::mOldPowerTxt)
        .Field("mNewPowerTxt", &D::mNewPowerTxt)
        .Field("mOldHpTxt", &D::mOldHpTxt)
        .Field("mNewHpTxt", &D::mNewHpTxt)
        .Field("mOldAttackTxt", &D::mOldAttackTxt)
        .Field("mNewAttackTxt", &D::mNewAttackTxt)
        .Field("mStarEffects", &D::mStarEffects)
        .Field("mMilestoneObj1", &D::mMilestoneObj1)
        .Field("mMilestoneObj2", &D::mMilestoneObj2)
        .Field("mMilestoneSkill1", &D::mMilestoneSkill1)
        .Field("mMilestoneSkill2", &D::mMilestoneSkill2)
        .Method("ButtonClick", &D::ButtonClick);
  }
  ComponentRegistry::Register<MantisHeroDialog>("MantisHeroDialog", "BaseDialog")
      .Field("mItemTemplate", &MantisHeroDialog::mItemTemplate)
      .Field("mContentParent", &MantisHeroDialog::mContentParent)
      .Method("ButtonClick", &MantisHeroDialog::ButtonClick);
  // RegisterPopulationTypes and RegisterStrengthenTypes have no guard of their own. They rely on
  // the flag above to run once, so call them through this function.
  RegisterDrawCardTypes();
  RegisterTempleAppointTypes();
  RegisterTempleBuildTypes();
  RegisterHeroOfferTypes();
  // Covers the upgrade dialog and the item it clones for each kind.
  RegisterStrengthenTypes();
  RegisterBuildingsTypes();
  RegisterSupportSkillTypes();
  RegisterArenaTypes();
  // Covers both population screens and the four item components they are built from.
  RegisterPopulationTypes();
  RegisterGeneticTypes();
}

}  // namespace game
