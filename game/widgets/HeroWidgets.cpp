/*
 * Draws hero mantises for other screens: the star row, the animated figure, the portrait, the
 * skill icon and the gallery cell. The parts are independent of one another, except that the cell
 * takes its star picture from HeroStarPath. The cell does the most: Init swaps the given record
 * for the player's own when the uid is owned, and the refresh methods then read that stored
 * record. They run again from a timer and from the detail dialog's callback, so they depend on
 * members only and can be repeated.
 */
#include "game/widgets/HeroWidgets.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Constant.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticMantisHeroStar.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

namespace {

using widgets::SetActive;
using widgets::SetSprite;

using widgets::SetText;

}  // namespace

std::string HeroStarPath(int32_t tier) {
  return "Common/ImageRes/MantisHeroStars/img_shenpin_xingxing" + std::to_string(tier) + ".png";
}

// Seven stars give k = 2 and n = 2: two icons of tier 2, the rest of tier 1. Ten stars give k = 2
// and n = 5, so the first five icons show tier 2.
void ShowHeroStarRow(const std::vector<engine::Ref<engine::Image>>& icons, int32_t star) {
  const int32_t k = GameFunction::GetStarImageIndex(star);
  const int32_t n = star % 5 == 0 ? 5 : star % 5;
  for (size_t i = 0; i < icons.size(); ++i) {
    engine::Image* icon = icons[i].get();
    if (!icon) continue;
    // Switched on first because an earlier call with fewer stars may have hidden this icon.
    icon->gameObject()->SetActive(true);
    RunaHelper::UpdateSprite(HeroStarPath(int32_t(i) < n ? k : k - 1), icons[i], true);
    // Below five stars the rest would be tier 0, so those icons are hidden: with 3 stars, icons 0
    // to 2 stay. Zero stars hide the whole row.
    if (star <= 4 && int32_t(i) >= star) icon->gameObject()->SetActive(false);
  }
}

// ---------------------------------------------------------------- figure

engine::SkeletonGraphic* HeroUISkeletonCtr::Spine() {
  // The component is looked up on first use and kept; the methods below go through here, so they
  // also work before Init.
  if (!mSkeletonGraphic) {
    auto* g = gameObject()->GetComponent<engine::SkeletonGraphic>();
    mSkeletonGraphic = g ? g : gameObject()->AddComponent<engine::SkeletonGraphic>();
  }
  return mSkeletonGraphic.get();
}

void HeroUISkeletonCtr::Init(int spineIndex, const std::string& heroTypeID, int32_t star) {
  mSpineIndex = spineIndex;
  engine::SkeletonGraphic* spine = Spine();
  // An index below 1 has to stop here, as the subtraction and the cast to size_t below would turn
  // it into a huge number. With three paths, index 4 takes the first again: (4 - 1) % 3 = 0.
  if (!spine || spineIndex < 1 || mSkeletonDataPaths.empty()) return;
  // Fewer skeletons than heroes are shipped: the later heroes take them in turn rather than none.
  spine->skeletonDataAsset = LoadSkeletonData(mSkeletonDataPaths[size_t(spineIndex - 1) % mSkeletonDataPaths.size()]);
  if (!spine->skeletonDataAsset) return;
  // Builds the skeleton and its animation state from the new asset, so it has to come before
  // SetState, which plays on that state.
  spine->Initialize(true);
  // "idle2" needs both the maximum star and a row with an EvolutionMod; in other cases the figure
  // plays "idle".
  bool evolved = false;
  if (!heroTypeID.empty() && star >= StaticDataInterface::MantisHeroStar.GetHeroMantisMaxStar())
    if (const auto* row = StaticDataInterface::MantisHero.GetMantisHero(heroTypeID)) evolved = !row->EvolutionMod.empty();
  SetState(evolved ? "idle2" : "idle", true);
}

void HeroUISkeletonCtr::SetColor(float r, float g, float b, float a) {
  if (engine::SkeletonGraphic* spine = Spine()) spine->SetColor({r, g, b, a});
}

// The sign of scaleValue alone decides which way the figure faces: x = -0.8 becomes 0.8 with 1 and
// stays -0.8 with -1. The size builds on the current x, so factors other than 1 and -1 add up over
// repeated calls; y and z stay as they are.
void HeroUISkeletonCtr::SetScale(float scaleValue) {
  const engine::Vec3 s = transform()->localScale();
  transform()->SetLocalScale({std::abs(s.x) * scaleValue, s.y, s.z});
}

void HeroUISkeletonCtr::SetState(const std::string& state, bool isLoop) {
  if (engine::SkeletonGraphic* spine = Spine())
    if (engine::AnimationState* st = spine->animationState()) st->SetAnimation(0, state, isLoop);
}

// ---------------------------------------------------------------- portrait and skill icon

void MantisHeroUIRoot::InitMantisHero(const std::string& heroTypeID) {
  SetActive(mHeroImg, true);
  if (const auto* row = StaticDataInterface::MantisHero.GetMantisHero(heroTypeID))
    SetSprite("Common/ImageRes/MantisHero/shenpin_pic_" + row->Icon + ".png", mHeroImg);
}

// The id is kept even when it has no row or icon; the picture then stays as it was, and a tap
// still passes the id on.
void HeroMantisSkillItem::Init(const std::string& skillID, bool isCanClick) {
  mSkillID = skillID;
  mIsCanClick = isCanClick;
  if (const auto* row = StaticDataInterface::Talent.GetTalentByID(skillID); row && !row->Icon.empty())
    SetSprite("Common/ImageRes/Skill/" + row->Icon + ".png", mSkillIcon);
}

void HeroMantisSkillItem::ButtonClick() {
  if (!mIsCanClick) return;
  UiHooks::PlayDefaultClickSound();
  auto params = std::make_shared<ParamMap>();
  (*params)["skillID"] = mSkillID;
  DialogManager::CreateDialog(std::string(Constant::MainSkillMsgDialog), params, nullptr);
}

// ---------------------------------------------------------------- gallery cell

void HeroMantisWidget::Init(std::shared_ptr<HeroMantisBaseInfo> heroMantisBaseInfo) {
  if (!heroMantisBaseInfo) return;
  // An owned hero is shown from the player's shared record, so later refreshes see its current
  // level and stars. Ownership and record must be set before the refresh calls below, which read
  // both.
  auto& owned = UserModel::Instance()->mMyHeroMantisInfos;
  if (const auto* mine = owned.Find(heroMantisBaseInfo->uid)) {
    mIsOwned = true;
    mHeroMantisBaseInfo = *mine;
  } else {
    mIsOwned = false;
    mHeroMantisBaseInfo = std::move(heroMantisBaseInfo);
  }
  auto d = mHeroMantisBaseInfo->GetRealData();
  const auto* row = StaticDataInterface::MantisHero.GetMantisHero(mHeroMantisBaseInfo->ID);
  if (d) {
    SetText(mName, TranslateText(d->name));
    SetSprite(widgets::CareerIconPath(d->career), mCarrerImg);
  }
  RefreshLevelAndStars();
  RefreshRedDot();
  // One timer serves the cell for good: a later Init for another hero finds the id set and starts
  // no second one. The lambda reads the members when it runs, so it follows the new hero.
  if (mRedDotTimer == -1) mRedDotTimer = StartScheduler([this] { RefreshRedDot(); }, 1.f, -1);
  const std::string q = d ? std::to_string(d->quality) : "0";
  const std::string icon = row ? row->Icon : std::string();
  const std::string dir = "Common/ImageRes/MantisHeroQuality/";
  // With quality 3 an owned hero gets frame "_2_3" and label "_3"; one not owned gets frame "_2_0"
  // and label "_3_hei", so its quality still shows on the label alone.
  if (mIsOwned) {
    SetSprite(dir + "img_shenpin_pinzhidi_2_" + q + ".png", mFrameImg);
    SetSprite(dir + "img_hero_quality_" + q + ".png", mQualityLabelImg);
    SetSprite(dir + "img_shenpin_name_bg" + q + ".png", mNameBgImg);
    SetSprite("Common/ImageRes/MantisHead/img_shenpin_" + icon + ".png", mHeadImg);
  } else {
    SetSprite(dir + "img_shenpin_pinzhidi_2_0.png", mFrameImg);
    SetSprite(dir + "img_hero_quality_" + q + "_hei.png", mQualityLabelImg);
    SetSprite(dir + "img_shenpin_name_bg0.png", mNameBgImg);
    SetSprite("Common/ImageRes/MantisHead/img_shenpin_hui_" + icon + ".png", mHeadImg);
  }
}

// Shows progress to the next star. At the maximum star the count gives way to the max mark and the
// bar is full; otherwise 12 shards held of 30 show as "12/30" with the bar at 0.4. A hero without
// a shard id counts as holding 0.
void HeroMantisWidget::RefreshLevelAndStars() {
  if (!mHeroMantisBaseInfo) return;
  const HeroMantisBaseInfo& h = *mHeroMantisBaseInfo;
  auto d = mHeroMantisBaseInfo->GetRealData();
  const std::string shardID = d ? d->starUpMaterialID : std::string();
  const int64_t held = shardID.empty() ? 0 : UserModel::Instance()->GetPropCount(shardID);
  SetText(mLevelTxt, "Lv." + std::to_string(h.level));
  SetText(mStarTxt, std::to_string(h.star));
  if (StaticDataInterface::MantisHeroStar.HeroMantisIsMaxStar(h.star)) {
    SetActive(mShardTxt, false);
    SetActive(mMaxStarObj, true);
    SetActive(mCanUpStarObj, false);
    if (mShardFillImg) mShardFillImg->SetFillAmount(1);
  } else {
    SetActive(mMaxStarObj, false);
    SetActive(mShardTxt, true);
    const auto* starRow = StaticDataInterface::MantisHeroStar.GetMantisHeroStar(h.star);
    const int64_t need = starRow ? starRow->PropValue : 0;
    SetText(mShardTxt, GameFunction::GetScienceNumber(held) + "/" + GameFunction::GetScienceNumber(need));
    // No star row (a hero not owned, star 0) asks for nothing: the bar fills only once a shard is held.
    if (mShardFillImg)
      mShardFillImg->SetFillAmount(need > 0 ? float(held) / float(need) : held > 0 ? 1.f : 0.f);
    // The need goes in negated, as a cost. The star test keeps the mark off a hero with star 0,
    // whose need of 0 would not rule it out.
    SetActive(mCanUpStarObj, h.star > 0 && !shardID.empty() && ApiHelper::PropsIsEnough(shardID, -need, false));
  }
  SetSprite(HeroStarPath(GameFunction::GetStarImageIndex(h.star)), mStarIcon);
  for (size_t i = 0; i < mStarObjs.size(); ++i) SetActive(mStarObjs[i], int32_t(i) < h.star);
}

void HeroMantisWidget::RefreshRedDot() {
  // The order matters: the record is tested before its uid is read, and a hero not owned never
  // reaches the two checks.
  const bool show = mIsOwned && mHeroMantisBaseInfo &&
                    (GameFunction::HeroMantisIsCanUpStarOrLevel(mHeroMantisBaseInfo->uid) ||
                     GameFunction::HeroMantisIsHasEmptyMantis(mHeroMantisBaseInfo->uid));
  SetActive(mRedDot, show);
}

void HeroMantisWidget::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  auto params = std::make_shared<ParamMap>();
  (*params)["heroMantisBaseInfo"] = mHeroMantisBaseInfo;
  // The dialog gets a reference to the cell instead of a bare this, so a callback that arrives
  // after the cell is gone does nothing. The explicit std::function gives the stored value a type
  // the receiver can name.
  engine::Ref<HeroMantisWidget> self(this);
  (*params)["callBack"] = std::function<void()>([self] {
    if (HeroMantisWidget* w = self.get()) w->RefreshLevelAndStars();
  });
  DialogManager::CreateDialogOrTip(Constant::MantisHeroMsgDialog, params);
}

void HeroMantisWidget::CarrerBtnClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::CreateDialogOrTip(Constant::MantisCarrerDialog);
}

}  // namespace game
