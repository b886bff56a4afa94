/*
 * Binds ace buttons to battle units and support buttons to the slots of one shared support unit,
 * then redraws them from the live skill data on each BattleUpdate. Both hold the unit weakly and
 * lock it for each use, so a unit that is gone turns a call into a no-op. The ace button sends a
 * click straight to its unit. The support button turns a tap into a self-aimed cast and a drag
 * into a hand-aimed one, and both end in the same cast helper. Init has to run before stepping, as
 * it sets the bindings and the starting place of the hint.
 */
#include "game/battle/BattleSkillButtons.hpp"

#include <charconv>
#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Camera.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleSkillData.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/core/Log.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticTalent.hpp"

namespace game {

namespace {
// Touches the object only when the state really changes, because the update methods ask for the
// same state step after step.
void Show(engine::Component* c, bool on) {
  if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}
void Show(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}
void Fill(engine::Image* image, float v) {
  if (image && image->fillAmount() != v) image->SetFillAmount(v);
}
// Seconds left over the full cooldown; 0 for a skill without a cooldown.
float CooldownFill(const BattleSkillData& skill) {
  // With 3 seconds left of a 12 second cooldown the result is 0.25. The check on full also keeps
  // the division away from zero.
  const float full = skill.GetCurCooldownValue();
  return full > 0 ? skill.mCooldownTime / full : 0.f;
}
}  // namespace

// ---------------------------------------------------------------- ace button

void BattleSuperSkillComponent::Init(const std::shared_ptr<BattleUnitObjectData>& data) {
  // Binding and showing come before the hero checks, so a unit that is no hero, or whose row is
  // missing, still gets a working button with the pictures it already had.
  mBattleUnitObjectData = data;
  mIsUse = true;
  SetActive(true);
  if (!data || !data->mBattleMantisInfo || !data->mBattleMantisInfo->isHero) return;
  const auto* row = StaticDataInterface::MantisHero.GetMantisHero(data->mBattleMantisInfo->ID);
  if (!row) {
    Log::Warning("ace button: no MantisHero row " + data->mBattleMantisInfo->ID);
    return;
  }
  const std::string icon = row->Icon;
  RunaHelper::UpdateSprite("Common/ImageRes/MantisHead/img_shenpin_" + icon + ".png", mImageHead, true);
  RunaHelper::UpdateSprite("Common/ImageRes/MantisHead/img_shenpin_hui_" + icon + ".png", mImageDeadHead, true);
  RunaHelper::UpdateSprite("Common/ImageRes/MantisQuality/img_shenpin_pinzhidi" + std::to_string(row->Quality) + ".png",
                           mImageBack, true);
}

void BattleSuperSkillComponent::SetActive(bool key) {
  mIsActive = key;
  gameObject()->SetActive(key);
}

// Leaves the object's visibility alone; clearing mIsUse is what lets BindFirstFree hand the button
// out again.
void BattleSuperSkillComponent::Unbind() {
  mIsUse = false;
  mBattleUnitObjectData.reset();
}

bool BattleSuperSkillComponent::BindFirstFree(const std::vector<BattleSuperSkillComponent*>& buttons,
                                              const std::shared_ptr<BattleUnitObjectData>& data) {
  // Init sets mIsUse, so repeated calls walk down the list: with the first button taken, the next
  // unit gets the second. Null entries are skipped.
  for (BattleSuperSkillComponent* button : buttons)
    if (button && !button->mIsUse) {
      button->Init(data);
      return true;
    }
  return false;
}

void BattleSuperSkillComponent::OnClick() {
  if (auto unit = mBattleUnitObjectData.lock()) unit->StartSuperSkill();
}

// Picks one of three looks in order: dead, cooling down, ready. Each branch sets the ready mark,
// the text and the fill itself, so nothing of the previous look remains in them. An unbound
// button, or one whose unit is gone or inactive, keeps its last look.
void BattleSuperSkillComponent::BattleUpdate(float /*time*/) {
  if (!mIsUse) return;
  auto unit = mBattleUnitObjectData.lock();
  if (!unit || !unit->mIsActive) return;
  engine::Text* text = mTextCoolDown.get();
  if (unit->mIsDead) {
    Show(mDeadObject.get(), true);
    Show(mImageCanUse.get(), false);
    Show(mImageHead.get(), false);
    if (text) text->text.clear();
    Fill(mImageCoolDown.get(), 0);
    return;
  }
  const BattleSkillData* skill = unit->mAceSkill.get();
  if (skill && skill->mCooldownTime != 0) {
    Show(mImageCanUse.get(), false);
    if (text) {
      // Whole seconds, rounded up, written into the text's own buffer.
      const int seconds = static_cast<int>(std::ceil(skill->mCooldownTime));
      // Rounding up keeps the count at 1 until the cooldown ends: 2.1 seconds shows 3 and 0.4
      // shows 1. Sixteen characters hold any 32-bit int, and to_chars writes no terminator, so the
      // end pointer marks the length.
      auto [end, ec] = std::to_chars(digits_.data(), digits_.data() + digits_.size(), seconds);
      if (ec == std::errc()) text->text.assign(digits_.data(), end);
    }
    Fill(mImageCoolDown.get(), CooldownFill(*skill));
    return;
  }
  // A unit without an ace skill also lands here: the ready mark is hidden, with no number and no
  // fill.
  Show(mImageCanUse.get(), skill != nullptr);
  if (text) text->text.clear();
  Fill(mImageCoolDown.get(), 0);
}

// ---------------------------------------------------------------- support button

std::shared_ptr<BattleUnitObjectData> BattleSupportSkillComponent::SupportUnit() {
  return BattleManager::Instance()->mBattlePlayerSupportUnitData.lock();
}

float BattleSupportSkillComponent::DirectionDegrees(engine::Vec2 from, engine::Vec2 to) {
  // atan2 gives -180 to 180 degrees, so negative angles are shifted up by a turn: straight down is
  // -90 and becomes 270. A tiny negative angle such as -0.000001 rounds to exactly 360 when
  // shifted, and the last check brings it back to 0.
  float angle = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
  if (angle < 0) angle += 360;
  if (angle >= 360) angle -= 360;
  return angle;
}

namespace {
// The marker stands on a world point; a marker on a screen canvas stands where the camera shows
// that point.
void PlaceMarker(engine::GameObject* marker, engine::Vec3 world) {
  if (!marker) return;
  engine::Camera* camera = engine::Camera::main();
  // Under a canvas the world depth is dropped and z becomes 0; elsewhere the caller's z is kept.
  if (camera && marker->GetComponentInParent<engine::Canvas>()) {
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    marker->transform()->SetPosition({screen.x, screen.y, 0});
    return;
  }
  marker->transform()->SetPosition(world);
}
}  // namespace

engine::Vec3 BattleSupportSkillComponent::WorldPoint(engine::Vec2 screen) {
  engine::Camera* camera = engine::Camera::main();
  // Without a main camera the screen coordinates pass through unchanged, so callers still get a
  // point.
  if (!camera) return {screen.x, screen.y, 0};
  const engine::Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y, 0};
}

void BattleSupportSkillComponent::Init() {
  if (!SupportUnit()) return;
  const auto& worn = UserModel::Instance()->mWearSupportSkillIDs;
  // A slot number below 1 names no worn skill.
  if (mId < 1 || static_cast<size_t>(mId - 1) >= worn.size()) return;
  // The hint hand starts from the button itself, and UpdateTip sends it back there after each
  // arrival.
  mCurTipPos = transform()->position();
  const auto* talent = StaticDataInterface::Talent.GetTalentByID(worn[static_cast<size_t>(mId - 1)]);
  if (!talent) {
    Log::Warning("support button: no Talent row " + worn[static_cast<size_t>(mId - 1)]);
    return;
  }
  RunaHelper::UpdateSprite("Common/ImageRes/Skill/" + std::string(talent->Icon) + ".png", mImageSupportSkillIcon,
                           false);
}

void BattleSupportSkillComponent::SetTipObjectActive(bool key) {
  Show(mTipObject.get(), key);
  Show(mArrowObject.get(), key);
}

void BattleSupportSkillComponent::BattleUpdate(float /*time*/) {
  auto unit = SupportUnit();
  if (!unit) return;
  auto skill = unit->GetSupportSkillByPos(mId);
  if (!skill) {
    // The object is hidden but the step is driven from outside, so a skill that appears in the
    // slot later shows the button again.
    Show(gameObject(), false);
    return;
  }
  Show(gameObject(), true);
  Fill(mImageSupportSkillCd.get(), CooldownFill(*skill));
  // A skill still cooling down would refuse the cast without a word in auto fight; asking first
  // keeps the step from building a cast that goes nowhere.
  auto* manager = BattleManager::Instance();
  if (manager->mIsAutoFight && skill->mCooldownTime == 0) AutoSkill();
  UpdateTip(*unit);
}

// Moves the hint hand a fixed step towards the target on the screen and turns the arrow along that
// line. While the tutorial wants a support skill the target is the nearest enemy; otherwise, or
// with no enemy, it is the world origin.
void BattleSupportSkillComponent::UpdateTip(const BattleUnitObjectData& unit) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  auto* manager = BattleManager::Instance();
  engine::Vec3 targetWorld{0, 0, 0};
  if (manager->mIsGuideNeedSupportSkill)
    if (auto enemy = manager->GetOneNearestEnemyByPos(unit.mPos, BattleObjectCampType::ENEMY)) targetWorld = enemy->mPos;
  const engine::Vec3 target = camera->WorldToScreenPoint(targetWorld);
  const float dx = target.x - mCurTipPos.x, dy = target.y - mCurTipPos.y;
  const float angle = DirectionDegrees({mCurTipPos.x, mCurTipPos.y}, {target.x, target.y});
  if (engine::GameObject* arrow = mArrowObject.get()) arrow->transform()->SetEulerAngles({0, 0, angle});
  const float len = std::sqrt(dx * dx + dy * dy);
  // Standing exactly on the target gives length 0, which must not be divided by.
  if (len > 0) {
    mCurTipPos.x += dx / len * kTipStep;
    mCurTipPos.y += dy / len * kTipStep;
  }
  const float rx = target.x - mCurTipPos.x, ry = target.y - mCurTipPos.y;
  // The distance is measured again after the step: from 12 units away a step of 10 leaves 2, which
  // is below 5, so the hand jumps back to the button and starts over.
  if (std::sqrt(rx * rx + ry * ry) < kTipArrive) mCurTipPos = transform()->position();
  if (engine::GameObject* tip = mTipObject.get()) tip->transform()->SetPosition(mCurTipPos);
}

void BattleSupportSkillComponent::AutoSkill() {
  if (auto unit = SupportUnit()) Cast(unit, AutoTarget());
}

engine::Vec2 BattleSupportSkillComponent::AutoTarget() const {
  auto unit = SupportUnit();
  if (!unit) return {0, 0};
  auto skill = unit->GetSupportSkillByPos(mId);
  // The conditional yields a temporary string, and binding it to a const reference keeps it alive
  // until the function ends.
  const std::string& id = skill && skill->mSkillData ? skill->mSkillData->Id : std::string();
  auto* manager = BattleManager::Instance();
  engine::Vec2 target{0, 0};
  if (id == "SupportSkill1" || id == "SupportSkill3" || id == "SupportSkill5") {
    if (auto enemy = manager->GetOneNearestEnemyByPos(unit->mPos, BattleObjectCampType::ENEMY))
      target = {enemy->mPos.x, enemy->mPos.y};
  } else if (id == "SupportSkill2" || id == "SupportSkill4") {
    if (auto hurt = manager->GetAppointCampHeaviestInjuryUnitWithoutTarget(BattleObjectCampType::PLAYER, nullptr))
      target = {hurt->mPos.x, hurt->mPos.y};
  }
  return target;
}

void BattleSupportSkillComponent::Cast(const std::shared_ptr<BattleUnitObjectData>& unit, engine::Vec2 target) {
  // The skill gets both the point and the direction to it: a unit at (2, 1) aiming at (2, 5) sends
  // 90 degrees.
  ParamMap parameters{{"MoveDir", DirectionDegrees({unit->mPos.x, unit->mPos.y}, target)}, {"TargetPos", target}};
  unit->StartSupportSkill(mId, parameters);
}

void BattleSupportSkillComponent::OnPointerDown(engine::PointerEventData& e) {
  if (!SupportUnit()) return;
  // Each press starts as a tap. The marker is moved under the pointer but stays hidden until
  // OnDrag sees enough movement.
  mIsMove = false;
  mStartPoint = WorldPoint(e.position);
  if (engine::GameObject* marker = mSupportTargetObject.get()) {
    PlaceMarker(marker, {mStartPoint.x, mStartPoint.y, 0});
    Show(marker, false);
  }
}

void BattleSupportSkillComponent::OnDrag(engine::PointerEventData& e) {
  if (!SupportUnit()) return;
  const engine::Vec3 p = WorldPoint(e.position);
  engine::GameObject* marker = mSupportTargetObject.get();
  if (!mIsMove) {
    const float dx = p.x - mStartPoint.x, dy = p.y - mStartPoint.y;
    // Measured in world units from the press point: from (0, 0) to (1, 1) is about 1.41 and counts
    // as a drag. Once set, mIsMove stays set until the next press, so dragging back to the start
    // still ends in an aimed cast.
    if (std::sqrt(dx * dx + dy * dy) > kDragThreshold) {
      Show(marker, true);
      mIsMove = true;
    }
  }
  PlaceMarker(marker, {p.x, p.y, 5});
}

void BattleSupportSkillComponent::OnPointerUp(engine::PointerEventData& e) {
  auto unit = SupportUnit();
  if (!unit) return;
  auto* manager = BattleManager::Instance();
  if (!mIsMove) {
    // During the tutorial's support-skill step only an aimed drag counts.
    if (!manager->mIsGuideNeedSupportSkill) AutoSkill();
    return;
  }
  // The release point itself is the target, taken afresh rather than read from the marker.
  const engine::Vec3 p = WorldPoint(e.position);
  Cast(unit, {p.x, p.y});
  Show(mSupportTargetObject.get(), false);
  if (manager->mIsGuideNeedSupportSkill) {
    // Cleared before the guide is told, so the step is reported once and later taps cast again.
    manager->mIsGuideNeedSupportSkill = false;
    GuideSeam::Get().FinishedCommand(GuideCommand::WaitSupportSkill);
  }
}

}  // namespace game
