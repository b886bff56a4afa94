/*
 * Runs a fighting unit's life: rolled placeholder attributes, then a mantis record laid over them,
 * then skills, then the per-step loop of AI, cooldowns and casts. A cast takes one of two paths: a
 * foreground action in mCurAction replaces the one before it, while executions in
 * mBattleExecutionList run side by side. In a fight, damage, healing and attribute changes that
 * touch Hp or MaxHp end in SettleHp, which credits the killer and calls Dead. Init has to come
 * before InitUnitByBattleMantisInfo, which writes through mAttributeComponent without testing it.
 */
#include "game/battlefield/BattleUnitObjectData.hpp"

#include <cmath>
#include <limits>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/UiShortcuts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/core/Log.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattleQueries.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"
#include "game/battlefield/PkManager.hpp"
#include "game/battlefield/SkillConfig_NormalAttack.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/MathHelper.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisBodyParts.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

// Returns null for a null map, a missing key or a value stored as another type. std::any_cast does
// not convert, so an int stored under the key is not found as a float. The pointer leads into the
// map and lasts only as long as that entry.
template <class T>
const T* Param(const ParamMap* parameters, const char* key) {
  if (!parameters) return nullptr;
  auto it = parameters->find(key);
  return it == parameters->end() ? nullptr : std::any_cast<T>(&it->second);
}

constexpr const char* kAceSound = "Sound/bosszhan.mp3";

}  // namespace

// A unit without the component reads 0 everywhere, which also makes IsEnableAttacked refuse it
// because its Hp is not above 0.
float BattleUnitObjectData::Final(AttributeType code) const {
  return mAttributeComponent ? mAttributeComponent->GetAbilityByType(code) : 0.f;
}

void BattleUnitObjectData::Init() {
  BattleBaseObjectData::Init();
  mCurBattleUnitState = BattleUnitState::IDLE;
  mAttributeComponent = std::make_shared<game::AttributeComponent>();
  mAttributeComponent->Init();
  // Init may run on a unit no shared pointer holds yet; the hub and the AI then have no owner.
  auto self = std::static_pointer_cast<BattleUnitObjectData>(weak_from_this().lock());
  mEventComponent = std::make_shared<game::EventComponent>();
  mEventComponent->mOwner = self;
  mBattleSkillDataList.clear();
  mBattleExecutionList.clear();
  mBattleBaseAI = std::make_shared<BattleCommonAI>();
  mBattleBaseAI->Init(self);
  // Comes after the component is created, since InitAttribute dereferences it unchecked.
  InitAttribute();
}

// Rolls a playable set of values for a unit with no record. InitUnitByBattleMantisInfo later
// overwrites the codes its record holds; codes missing there keep the value rolled here.
void BattleUnitObjectData::InitAttribute() {
  auto& a = *mAttributeComponent;
  // The upper bound is the float just above 120.
  a.SetAbilityByType(AttributeType::MaxHp,
                     RandomHelper::RandomRange(80.f, std::nextafter(120.f, std::numeric_limits<float>::infinity())));
  // Copies the roll just made, so the unit starts at full health.
  a.SetAbilityByType(AttributeType::Hp, a.GetAbilityByType(AttributeType::MaxHp));
  a.SetAbilityByType(AttributeType::Attack, RandomHelper::RandomRange(16.f, 24.f));
  a.SetAbilityByType(AttributeType::MagicPower, RandomHelper::RandomRange(16.f, 24.f));
  a.SetAbilityByType(AttributeType::MoveSpeed, RandomHelper::RandomRange(1.f, 3.f));
  a.SetAbilityByType(AttributeType::AttackCoolDownValue, RandomHelper::RandomRange(1.6f, 2.4f));
  a.SetAbilityByType(AttributeType::AttackCoolDownTimer, 0.f);
  a.SetAbilityByType(AttributeType::AttackRange, RandomHelper::RandomRange(0.8f, 1.2f));
  a.SetAbilityByType(AttributeType::AttackSpeed, 1.f);
  a.SetAbilityByType(AttributeType::Armor, RandomHelper::RandomRange(16.f, 24.f));
  a.SetAbilityByType(AttributeType::MagicResistance, RandomHelper::RandomRange(16.f, 24.f));
  // Used as 1 + 0.5 in GetBattleHurtData, so a crit on 20 damage deals 30.
  a.SetAbilityByType(AttributeType::CritDamageAddition, 0.5f);
}

// Turns a bare unit into the one the record describes. The steps depend on their order: the base
// attack reads the placeholder AttackRange, and Hp is filled only once the record's MaxHp is in
// place. A null record is stored and nothing else changes.
void BattleUnitObjectData::InitUnitByBattleMantisInfo(const std::shared_ptr<BattleMantisInfo>& info, bool isSunmmon) {
  mBattleMantisInfo = info;
  if (!info) return;
  auto view = BattleBaseObjectUnit();

  // Looks.
  BattleScenePort* battleScene = BattleMode::RunningScene();
  auto setup = battleScene ? battleScene->CurBattleChapterData() : nullptr;
  // In damage mode hits add to the manager's mBossDamage and leave Hp alone, so an Hp bar would
  // show nothing useful. This branch also skips the body part attachments.
  if (info->isBoss && !BattleMode::IsDeulFight() && setup && setup->battleType == BattleType::BossDungeon) {
    mIsDamageMode = true;
    if (view) view->SetNeedPaintHp(false);
  } else if (!info->isHero && view) {
    // A missing parts map, part id or table row gives an empty string, so a broken record cannot
    // stop the set-up.
    auto modOf = [&](MantisPartType part) -> std::string {
      const std::string* id = info->parts ? info->parts->Find(part) : nullptr;
      const auto* row = id ? StaticDataInterface::MantisBodyParts.GetMantisPart(*id) : nullptr;
      return row ? row->Mod : std::string();
    };
    const std::string body = modOf(MantisPartType::Body);
    view->ChangeAttachment(MantisPartType::Head, modOf(MantisPartType::Head));
    view->ChangeAttachment(MantisPartType::Body, body);
    view->ChangeAttachment(MantisPartType::Claw, modOf(MantisPartType::Claw));
    // The wing is dressed with the body's mod, not with a part of its own, and only after at least
    // one molt; before that it gets "0".
    view->ChangeAttachment(MantisPartType::Wing, info->moltTimes != 0 ? body : "0");
  }

  // Skills. The base attack's reach is scaled by the placeholder AttackRange: the record's
  // attributes come only below.
  std::string baseAttack = info->baseAttack;
  if (info->isHero) {
    // Without a table row the hero gets no ace skill and keeps the record's base attack.
    if (const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(info->ID)) {
      // The evolved ace needs both three stars or more and a filled-in id; a two-star hero, or one
      // with an empty EvolutionSuperSkill, falls back to SuperSkill.
      const std::string& ace =
          info->star > 2 && !hero->EvolutionSuperSkill.empty() ? hero->EvolutionSuperSkill : hero->SuperSkill;
      if (const auto* talent = StaticDataInterface::Talent.GetTalentByID(ace)) AddSuperSkillById(talent->SkillConfig);
      if (!hero->NormalAttack.empty()) baseAttack = hero->NormalAttack;
    }
  } else {
    // The choice is written back into the record, so it is made once. A record that became
    // "CommonShoot9" matches neither test on a second set-up and keeps its variant.
    if (info->baseAttack == "NormalAttack2") info->baseAttack = "NormalAttack4";
    else if (info->baseAttack == "CommonShoot")
      info->baseAttack = "CommonShoot" + std::to_string(RandomHelper::RandomRange(8, 11));
    baseAttack = info->baseAttack;
  }
  AddBaseAttackSkillById(baseAttack);

  // Attributes: the record's map is read, never written.
  if (info->attributes)
    for (const auto& [code, value] : *info->attributes) mAttributeComponent->SetAbilityByType(code, value);
  // Replaces any Hp the record carried, so the unit enters at the record's full MaxHp.
  mAttributeComponent->SetAbilityByType(AttributeType::Hp, Final(AttributeType::MaxHp));
  // Rolled again after the copy, so a MoveSpeed in the record has no effect.
  mAttributeComponent->SetAbilityByType(AttributeType::MoveSpeed, RandomHelper::RandomRange(1.f, 3.f));

  // Duel and pk units stop here: they get no talent skills and no formation cell.
  if (BattleMode::IsDeulFight() || BattleMode::IsPkFight()) return;

  for (const auto& [id, talentInfo] : info->talentInfos) {
    if (!talentInfo) continue;
    if (const auto* talent = StaticDataInterface::Talent.GetTalentByID(talentInfo->Id))
      AddSkillById(talent->SkillConfig, talentInfo->level);
  }
  // A summoned unit keeps the position it already has instead of jumping to a formation cell.
  if (!isSunmmon) ResetFormationWorldPos();
}

// The camp picks the side and px, py the cell. With no running scene, or when the scene reports no
// such cell, the unit stays where it is.
void BattleUnitObjectData::ResetFormationWorldPos() {
  if (!mBattleMantisInfo) return;
  BattleScenePort* scene = BattleMode::RunningScene();
  engine::Vec3 pos;
  if (scene && scene->GetFormationCellWorldPos(mCampType == BattleObjectCampType::PLAYER, mBattleMantisInfo->px,
                                               mBattleMantisInfo->py, pos))
    SetPos(pos.x, pos.y, pos.z);
}

// Applies the UnitEffect entries of this unit's own camp. The loop runs over a copy, so an effect
// that changes the manager's list while being applied cannot upset the iteration.
void BattleUnitObjectData::DealAllBattlefielsEffect() {
  // Always the chapter manager's list, in every mode.
  const auto effects = BattleManager::Instance()->mBattlefieldEffectDataList;
  for (const auto& effect : effects)
    if (effect && effect->mBattlefieldEffectType == BattlefieldEffectType::UnitEffect && effect->mCampType == mCampType)
      DealBattlefielsEffect(*effect);
}

// The order matters. Cooldowns drop before UpdateAlwaysSkill, so a skill that reaches 0 in this
// step can fire in it. Executions are advanced before that call, so one started there gets its
// first BattleUpdate in the next step.
void BattleUnitObjectData::BattleUpdate(float time) {
  BattleBaseObjectData::BattleUpdate(time);
  // While the unit waits or walks in, only the base update runs; its cooldowns and buffs stand
  // still.
  if (mIsWaitComing || mIsComing) return;
  UpdateAI(time);
  UpdateSkillList(time);
  UpdateExecutionList(time);
  UpdateAlwaysSkill(time);
  UpdateBuffData(time);
}

// Any of these flags freezes the attack timer and the automatic ace along with the AI.
void BattleUnitObjectData::UpdateAI(float time) {
  if (mIsStatic || mIsDead || mIsGuide || mIsHide) return;
  if (BattleMode::IsDeulFight()) UpdateDeulBehaviour(time);
  if (mBattleBaseAI) mBattleBaseAI->BattleUpdate(time);
  if (mCurAction) mCurAction->BattleUpdate(time);
  // Exactly 0 means ready. With 0.1 left and a step of 0.25 the timer falls to -0.15 and is set to
  // 0; left negative, it would go on falling.
  if (Final(AttributeType::AttackCoolDownTimer) != 0) {
    mAttributeComponent->ChangeAbilityByType(AttributeType::AttackCoolDownTimer, -time);
    if (Final(AttributeType::AttackCoolDownTimer) <= 0)
      mAttributeComponent->SetAbilityByType(AttributeType::AttackCoolDownTimer, 0);
  }
  // Enemies try their ace in every step, the player's units only under auto fight. StartSuperSkill
  // does the testing for cooldown and target, so calling it this often is harmless.
  if (mAceSkill && !BattleMode::IsDeulFight() &&
      (BattleMode::RunningManager().mIsAutoFight || mCampType == BattleObjectCampType::ENEMY))
    StartSuperSkill();
}

// Replaces the unit version instead of extending it: no duel behaviour, attack timer or automatic
// ace, and mIsGuide does not stop it.
void BattleHeroObjectData::UpdateAI(float time) {
  if (mIsStatic || mIsDead || mIsHide) return;
  if (mBattleBaseAI) mBattleBaseAI->BattleUpdate(time);
  if (mCurAction) mCurAction->BattleUpdate(time);
}

// Cooldowns are clamped to exactly 0, because the readiness tests compare with == 0 and would
// reject a value that had slipped below it.
void BattleUnitObjectData::UpdateSkillList(float time) {
  for (size_t i = 0; i < mBattleSkillDataList.size(); ++i) {
    auto& skill = *mBattleSkillDataList[i];
    if (skill.mCooldownTime > 0) {
      skill.mCooldownTime -= time;
      if (skill.mCooldownTime < 0) skill.mCooldownTime = 0;
    }
  }
}

void BattleUnitObjectData::UpdateExecutionList(float time) {
  // Indexing and a copied pointer are deliberate: an update may call AddBattleExecution, and
  // growing the vector would invalidate iterators and references. Executions added this way are
  // updated in the same pass, as the size is read anew each time.
  for (size_t i = 0; i < mBattleExecutionList.size(); ++i) {
    auto e = mBattleExecutionList[i];
    e->BattleUpdate(time);
  }
  // A finished background execution does nothing more; dropping it keeps the list from growing
  // by one per triggered skill over a long battle.
  std::erase_if(mBattleExecutionList, [](const std::shared_ptr<BattleExecution>& e) { return !e || e->IsFinish(); });
}

// Duels ignore the attribute, so each fighter walks at the same fixed speed.
float BattleUnitObjectData::GetMoveSpeed() {
  if (BattleMode::IsDeulFight()) return 1;
  return Final(AttributeType::MoveSpeed);
}

// Hp is tested beside mIsDead because a hit lowers Hp before SettleHp marks the death. In between,
// a second hit from an OnHurt listener has to be refused.
bool BattleUnitObjectData::IsEnableAttacked() {
  return mIsActive && !mIsDead && !mIsHide && !mIsInvincible && Final(AttributeType::Hp) > 0;
}

bool BattleUnitObjectData::IsHaveLockOnTarget() const {
  auto target = CurLockOnTarget();
  return target && target->IsEnableAttacked();
}

bool BattleUnitObjectData::IsTargetInBaseAttackRange() const {
  auto target = CurLockOnTarget();
  if (!target || !mBaseAttackSkill) return false;
  const float dis = GameFunction::getDistanceByPoint(mPos, target->mPos);
  if (dis > mBaseAttackSkill->GetSkillCheckRange()) return false;
  // A direct attack that hits whoever stands within its damage range reaches no further: the
  // check range, scaled up to 1.2 times by AttackRange, may. A unit stopping between the two
  // would swing at its target for ever without a hit, and with no order to step closer.
  const SkillDataObject* data = mBaseAttackSkill->mSkillData.get();
  // With a check range of 1 scaled to 1.2 and a damage range of 1, a target at 1.1 passes the test
  // above and fails here. Other kinds of attack make the cast null, and then the check range alone
  // decides.
  if (const auto* direct = data ? dynamic_cast<const SkillConfig_NormalAttack*>(data->SkillTemplateConfig.get()) : nullptr)
    if (!direct->mIsOnlyAttackTarget && dis > direct->mDamageRange) return false;
  return true;
}

// Skills.

BattleUnitObjectData::SkillPtr BattleUnitObjectData::NewSkill(const std::string& id) {
  auto skill = std::make_shared<BattleSkillData>();
  auto self = std::static_pointer_cast<BattleUnitObjectData>(weak_from_this().lock());
  // Null means the skill could not be set up; the Add methods pass it on without touching the
  // unit.
  return skill->Init(id, self) ? skill : nullptr;
}

// A unique skill the unit already holds is not stored again, yet the new object is still returned.
// A non-null result therefore does not prove that the list grew.
BattleUnitObjectData::SkillPtr BattleUnitObjectData::AddSkillById(const std::string& id, int level) {
  auto skill = NewSkill(id);
  if (!skill) return nullptr;
  skill->mLevel = level;
  if (!(skill->mIsUnique && IsHaveSkillById(id))) mBattleSkillDataList.push_back(skill);
  PresetSpecialSkill();
  return skill;
}

// Stricter than AddSkillById: any id already held is refused, whatever the skill's mIsUnique says.
// Null can mean a duplicate or a failed set-up.
BattleUnitObjectData::SkillPtr BattleUnitObjectData::AddUniqueSkillById(const std::string& id) {
  if (IsHaveSkillById(id)) return nullptr;
  return AddSkillById(id, 1);
}

bool BattleUnitObjectData::IsHaveSkillById(const std::string& id) const {
  for (const auto& s : mBattleSkillDataList)
    if (s->mSkillId == id) return true;
  return false;
}

// With several skills of the same id, the one added last is returned.
BattleUnitObjectData::SkillPtr BattleUnitObjectData::GetSkillDataById(const std::string& sId) const {
  SkillPtr found;
  for (const auto& s : mBattleSkillDataList)
    if (s->mSkillId == sId) found = s;
  return found;
}

// Searches from the end and removes one entry at most, the latest whose id and level both match. A
// skill held at level 2 survives a call for level 1.
void BattleUnitObjectData::RemoveSkillById(const std::string& id, int level) {
  for (size_t i = mBattleSkillDataList.size(); i-- > 0;) {
    auto skill = mBattleSkillDataList[i];
    if (skill->mSkillId != id || skill->mLevel != level) continue;
    // A skill may have a unit tied to it, with -1 for none; that unit goes together with the
    // skill.
    if (skill->mRelationUnitKey != -1) BattleManager::Instance()->DestroyUnitByKey(skill->mRelationUnitKey);
    mBattleSkillDataList.erase(mBattleSkillDataList.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  // The removed entry may have been mSpecialSkill, so the pointer is worked out again.
  PresetSpecialSkill();
}

// Recomputes from the whole list, so it is right after adding as well as removing. The last
// ActiveUseSkill entry wins, and null stands for none.
void BattleUnitObjectData::PresetSpecialSkill() {
  mSpecialSkill = nullptr;
  for (const auto& s : mBattleSkillDataList)
    if (s->mTriggerType == EventTriggerBaseType::ActiveUseSkill) mSpecialSkill = s;
}

// The list and mAceSkill share one object: the list entry lets UpdateSkillList run its cooldown,
// the pointer gives StartSuperSkill direct access.
BattleUnitObjectData::SkillPtr BattleUnitObjectData::AddSuperSkillById(const std::string& id) {
  auto skill = NewSkill(id);
  if (!skill) return nullptr;
  mBattleSkillDataList.push_back(skill);
  mAceSkill = skill;
  return skill;
}

BattleUnitObjectData::SkillPtr BattleUnitObjectData::AddBaseAttackSkillById(const std::string& id) {
  auto skill = NewSkill(id);
  if (!skill) return nullptr;
  mBattleSkillDataList.push_back(skill);
  mBaseAttackSkill = skill;
  skill->mIsBaseAttack = true;
  // Scaled once, on attaching: a range of 2 with AttackRange 1.2 becomes 2.4, and later changes of
  // the attribute do not reach it.
  skill->mCheckRange *= Final(AttributeType::AttackRange);
  return skill;
}

// Position 1 is the first slot; any other number lands in the second.
BattleUnitObjectData::SkillPtr BattleUnitObjectData::AddSupportSkillById(const std::string& id, int pos) {
  auto skill = NewSkill(id);
  if (!skill) return nullptr;
  mBattleSkillDataList.push_back(skill);
  (pos == 1 ? mSupportSkill1 : mSupportSkill2) = skill;
  return skill;
}

BattleUnitObjectData::SkillPtr BattleUnitObjectData::AddDeulBaseAttackSkillById(const std::string& id, int pos) {
  auto skill = NewSkill(id);
  if (!skill) return nullptr;
  mBattleSkillDataList.push_back(skill);
  (pos == 1 ? mDeulBaseAttackSkill1 : mDeulBaseAttackSkill2) = skill;
  return skill;
}

// An empty slot counts as not ready, just like a skill still cooling down.
bool BattleUnitObjectData::CanSupportSkill(int pos) const {
  auto skill = GetSupportSkillByPos(pos);
  return skill && skill->mCooldownTime == 0;
}
bool BattleUnitObjectData::CanBaseAttack() const { return mBaseAttackSkill && mBaseAttackSkill->mCooldownTime == 0; }
bool BattleUnitObjectData::CanSuperskill() const { return mAceSkill && mAceSkill->mCooldownTime == 0; }

// Casts.

void BattleUnitObjectData::StartNewAction(const std::shared_ptr<BattleExecution>& e) {
  // The old action is ended first so that it can wind up; two foreground actions never run
  // together.
  if (mCurAction && !mCurAction->IsFinish()) mCurAction->FinishExecution();
  mCurAction = e;
}

// StartExecution runs at once, so the creator and the parameters must be set before this call.
void BattleUnitObjectData::AddBattleExecution(const std::shared_ptr<BattleExecution>& e) {
  if (!e) return;
  e->StartExecution();
  mBattleExecutionList.push_back(e);
}

void BattleUnitObjectData::StartSupportSkill(int pos, const ParamMap& p) {
  const RunningBattle running = BattleMode::Running();
  if (running.manager.mIsGameOver) return;
  // An empty slot lands here too. The tip is shown only under manual control.
  if (!CanSupportSkill(pos)) {
    if (!running.manager.mIsAutoFight) DialogManager::AddTipDialog("技能冷却中");
    return;
  }
  // An unaimed cast would fire at nothing: keep the skill ready instead.
  auto dir = p.find("MoveDir");
  auto target = p.find("TargetPos");
  if (dir == p.end() || target == p.end()) return;
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(kAceSound, true, 1);
  // Only these two entries are handed on; anything else in p is dropped.
  ParamMap parameters{{"MoveDir", dir->second}, {"TargetPos", target->second}};
  // The unit faces angle 0 whatever the aim; the direction reaches the skill through MoveDir
  // alone.
  ChangeDirectionByAngle(0);
  auto skill = GetSupportSkillByPos(pos);
  // Charged before the execution exists, so the cooldown is spent even if CreateExecution returns
  // null.
  skill->CoolDown();
  if (auto e = skill->CreateExecution()) {
    e->Creater(shared_from_this());
    e->SetParameter(std::move(parameters));
    StartNewAction(e);
  }
  if (running.scene) running.scene->CreateEffectUnit("BaoQi", 0, 1, &mPos);
}

// Does not look at the cooldown; CanBaseAttack is the test for that.
void BattleUnitObjectData::StartBaseAttack(const ParamMap& parameters) {
  if (!mBaseAttackSkill) return;
  // Listeners run before the attack is created, so what they change already counts for this swing.
  RaiseOn(*this, EventTriggerBaseType::Attack);
  mBaseAttackSkill->CoolDown();
  if (auto e = mBaseAttackSkill->CreateExecution()) {
    // The unit must be owned by a shared pointer here: shared_from_this throws std::bad_weak_ptr
    // otherwise, unlike the weak_from_this lookup in Init.
    e->Creater(shared_from_this());
    e->SetParameter(parameters);
    StartNewAction(e);
  }
}

// Fires every Always skill that has cooled down, as a background execution, so the unit's current
// action is not interrupted.
void BattleUnitObjectData::UpdateAlwaysSkill(float /*time*/) {
  if (mIsDead || mIsHide) return;
  // A copy, because a cast may add or remove skills while the loop runs.
  const auto skills = mBattleSkillDataList;
  for (const auto& skill : skills) {
    if (!skill || skill->mCooldownTime != 0 || skill->mTriggerType != EventTriggerBaseType::Always) continue;
    // Asked again for each skill, since an earlier cast in this loop may have killed the target.
    // The skill skipped here stays ready.
    if (!IsHaveLockOnTarget()) continue;
    auto target = CurLockOnTarget();
    const std::string name = skill->mSkillData ? skill->mSkillData->Name : std::string();
    engine::Log::Info("触发技能：" + name);
    ShowTriggerSkill(name, skill->mLevel);
    if (auto e = skill->CreateExecution()) {
      e->SetParameter(ParamMap{{"MoveDir", GetAngle(mPos, target->mPos)}, {"TargetEnemy", target}});
      e->Creater(shared_from_this());
      AddBattleExecution(e);
    }
    skill->CoolDown();
  }
}

// Takes the labels in turn, so that names triggered in quick succession do not overwrite each
// other: with three labels the index runs 0, 1, 2, 0.
void BattleUnitObjectData::ShowTriggerSkill(const std::string& name, int level) {
  if (!mIsActive) return;
  auto view = BattleBaseObjectUnit();
  if (!view) return;
  const auto labels = view->SkillEffectObjects();
  if (labels.empty()) return;
  // The stored index may lie outside the current view's labels, so it is brought back into range
  // before use.
  if (mCurSkillNamePaintId < 0 || mCurSkillNamePaintId >= static_cast<int>(labels.size())) mCurSkillNamePaintId = 0;
  if (engine::GameObject* label = labels[static_cast<size_t>(mCurSkillNamePaintId)]) ShowTriggerTag(*label, name, level);
  mCurSkillNamePaintId = (mCurSkillNamePaintId + 1) % static_cast<int>(labels.size());
}

// The label fades in over 0.2 seconds, fades out from 1.2 to 1.4, and is switched off when the
// two-second rise ends. Position and alpha are reset first because the same label is used again
// and again.
void BattleUnitObjectData::ShowTriggerTag(engine::GameObject& label, const std::string& name, int level) {
  label.SetActive(true);
  label.transform()->SetLocalPosition({0, 0, 0});
  engine::CanvasGroup* group = label.GetComponentInChildren<engine::CanvasGroup>(true);
  if (group) group->alpha = 0;
  if (auto* text = label.GetComponentInChildren<engine::Text>(true))
    text->text = StaticDataInterface::TranslationText.GetText(name);
  if (auto* image = label.GetComponentInChildren<engine::Image>(true)) {
    RunaHelper::UpdateSprite("Common/ImageRes/TalentTag/race_tianfu_colour_" + std::to_string(level) + ".png", image,
                             false);
    image->transform()->SetLocalScale({1, 1, 1});
  }
  auto seq = engine::Tweens::Sequence(&label);
  seq->Insert(0, engine::tween::LocalMoveY(label.transform(), 50, 2));
  if (group) {
    seq->Insert(0, engine::tween::Fade(group, 1, 0.2f));
    seq->Insert(1.2f, engine::tween::Fade(group, 0, 0.2f));
  }
  // The label may be destroyed before the tween ends, so the callback goes through a Ref and tests
  // it.
  engine::Ref<engine::GameObject> shown(&label);
  seq->OnComplete([shown] {
    if (engine::GameObject* o = shown.get()) o->SetActive(false);
  });
}

// Returns quietly when the cast is not possible, which UpdateAI relies on when it calls this in
// every step.
void BattleUnitObjectData::StartSuperSkill() {
  if (BattleMode::RunningManager().mIsGameOver || !mAceSkill || mAceSkill->mCooldownTime != 0) return;
  // The cast turns towards its target: without one the skill waits, still ready.
  auto target = CurLockOnTarget();
  if (!target) return;
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(kAceSound, true, 1);
  auto view = BattleBaseObjectUnit();
  if (view) view->SetMoveStatus(false);
  // Measured from BodyPos, not from mPos as in UpdateAlwaysSkill.
  const float angle = GetAngle(BodyPos(), target->mPos);
  ParamMap parameters{{"MoveDir", angle}, {"TargetEnemy", target}};
  ChangeDirectionByAngle(angle);
  mAceSkill->CoolDown();
  if (auto e = mAceSkill->CreateExecution()) {
    e->Creater(shared_from_this());
    e->SetParameter(std::move(parameters));
    StartNewAction(e);
  }
  if (BattleScenePort* scene = BattleMode::RunningScene()) scene->CreateEffectUnit("BaoQi", 0, 1, &mPos);
}

// Combat.

std::shared_ptr<BattleHurtData> BattleUnitObjectData::GetBattleHurtData(float damageRate, const ParamMap* parameters) {
  auto hit = std::make_shared<BattleHurtData>();
  hit->mAttacker = SharedUnit();
  // The type may be stored as the enum or as a plain int32_t; Param matches exact types only, so
  // both are tried.
  if (const auto* t = Param<game::AttackType>(parameters, "AttackType")) hit->mAttackType = *t;
  else if (const auto* i = Param<int32_t>(parameters, "AttackType")) hit->mAttackType = static_cast<game::AttackType>(*i);
  // Rounded up: a rate of 1.1 with Attack 20.5 gives 22.55, so 23.
  hit->mDamage = std::ceil(damageRate * Final(AttributeType::Attack));
  // At least the draw, so a chance of 0 still crits on a draw of 0.
  const int draw = RandomHelper::RandomRange(0, 10000);
  // The probability is a fraction: 0.25 becomes 2500, and draws from 0 up to 2500 crit.
  if (Final(AttributeType::CritProbability) * 10000 >= static_cast<float>(draw)) {
    hit->mIsCrit = true;
    // Works on the rounded damage and rounds up again: 23 with an addition of 0.5 gives 34.5, so
    // 35.
    hit->mDamage = std::ceil(hit->mDamage * (1 + Final(AttributeType::CritDamageAddition)));
  }
  // These two values matter only in duels, where Onhurt passes them to StartDeulOnhurt.
  if (const auto* d = Param<float>(parameters, "DeulBeatBackDis")) hit->mDeulBeatBackDis = *d;
  if (const auto* d = Param<float>(parameters, "DeulHurtTimer")) hit->mDeulHurtTimer = *d;
  return hit;
}

// The trigger data is empty, so listeners learn that something happened but not to whom. A unit
// without an event component is skipped.
void BattleUnitObjectData::RaiseOn(BattleUnitObjectData& unit, EventTriggerBaseType t) {
  if (unit.mEventComponent) unit.mEventComponent->TriggerEvent(t, std::make_shared<TriggerData>());
}

void BattleUnitObjectData::Onhurt(const std::shared_ptr<BattleHurtData>& hData) {
  if (!hData || !mAttributeComponent) return;
  auto& a = *mAttributeComponent;
  // Tested before any event, so a refused hit raises neither Crit nor OnHurt.
  if (a.GetAbilityByType(AttributeType::Hp) <= 0 || !IsEnableAttacked()) return;
  auto attacker = hData->Attacker();
  if (attacker) RaiseOn(*attacker, hData->mIsCrit ? EventTriggerBaseType::Crit : EventTriggerBaseType::NotCrit);
  // In place: a record handed on to the next target carries the reduced damage.
  hData->mDamage = hData->mDamage * (1 - a.GetAbilityByType(AttributeType::CommonDamageReduce));
  auto view = BattleBaseObjectUnit();
  if (view) {
    view->StartHurtAnim();
    view->StartHpBarAppear();
  }
  // The popup drops the fraction while Hp loses the full amount: 22.8 shows as 22.
  if (hData->mPrintDamage)
    if (BattleScenePort* scene = BattleMode::RunningScene())
      scene->ShowDamage(view.get(), std::trunc(hData->mDamage), hData->mIsCrit);
  // The hit lowers Hp here and settles it only after OnHurt, so the attacker is credited with
  // the kill.
  if (mIsDamageMode) {
    // The total grows by whole numbers and Hp is not touched until the manager reports the
    // maximum. Setting Hp to 0 then lets SettleHp end the unit in the usual way.
    auto* manager = BattleManager::Instance();
    manager->mBossDamage += MathHelper::TruncToWhole<int64_t>(hData->mDamage);
    if (manager->IsMaxDamageState()) a.SetAbilityByType(AttributeType::Hp, 0);
  } else {
    a.ChangeAbilityByType(AttributeType::Hp, -hData->mDamage);
  }
  // Listeners see the lowered Hp before death is decided, so a heal that lifts it above 0 here
  // keeps the unit alive.
  RaiseOn(*this, EventTriggerBaseType::OnHurt);
  SettleHp(attacker);
  if (BattleMode::IsPkFight() && !BattleMode::IsDeulFight())
    if (BattleScenePort* pk = PkManager::Instance()->mScene.get()) {
      if (mCampType == BattleObjectCampType::PLAYER) pk->StartLeftBranchShake(0.5f, 0.5f);
      else pk->StartRightBranchShake(0.5f, 0.5f);
    }
  // Has to follow SettleHp, which sets mIsDead: only a survivor reacts to the blow.
  if (BattleMode::IsDeulFight() && !mIsDead) StartDeulOnhurt(hData->mDeulBeatBackDis, hData->mDeulHurtTimer);
}

void BattleUnitObjectData::Dead() {
  if (mIsDead) return;
  // Set before any event goes out, so a listener that leads back here stops at the test above.
  mIsDead = true;
  if (auto view = BattleBaseObjectUnit()) {
    view->SetMoveStatus(false);
    view->StartHpBarDisappear();
  }
  // Units of other types die without an announcement, so death triggers do not react to them.
  if (mBattleUnitType != BattleUnitType::COMMON) return;
  RaiseOn(*this, EventTriggerBaseType::Dead);
  // The dying unit has heard Dead already; now its own camp gets SelfDead, the opposing camp
  // EnemyDead, and the query with NONE CommonDead.
  const BattleObjectList& list = BattleMode::RunningObjectList();
  for (auto& u : battle_queries::GetAppointCampUnitListWithoutTarget(list, mCampType, this))
    RaiseOn(*u, EventTriggerBaseType::SelfDead);
  for (auto& u : battle_queries::GetAppointCampUnitListWithoutTarget(list, battle_queries::GetEnemyCampType(mCampType),
                                                                     this))
    RaiseOn(*u, EventTriggerBaseType::EnemyDead);
  for (auto& u : battle_queries::GetAppointCampUnitListWithoutTarget(list, BattleObjectCampType::NONE, this))
    RaiseOn(*u, EventTriggerBaseType::CommonDead);
}

void BattleUnitObjectData::CheckTrigger(EventTriggerBaseType t, const std::shared_ptr<TriggerData>& /*data*/) {
  if (t == EventTriggerBaseType::LineAttackHurt) RecoveryRageByLineAttack();
  else if (t == EventTriggerBaseType::Kill) RecoveryRageByKill();
}

// Statistics.

float BattleUnitObjectData::GetCurHp() const { return std::ceil(Final(AttributeType::Hp)); }
// Rounds up like its neighbours, so an Hp of 0.2 reads as 1 and a unit with health left does not
// read 0. SettleHp decides on the raw value instead.
float BattleUnitObjectData::GetMaxHp() const { return std::ceil(Final(AttributeType::MaxHp)); }
float BattleUnitObjectData::GetCurMp() const { return std::ceil(Final(AttributeType::Mp)); }
float BattleUnitObjectData::GetMaxMp() const { return std::ceil(Final(AttributeType::MaxMp)); }
float BattleUnitObjectData::GetCurRage() const { return std::ceil(Final(AttributeType::CurRage)); }
float BattleUnitObjectData::GetMaxRage() const { return std::ceil(Final(AttributeType::MaxRage)); }

void BattleUnitObjectData::RecoveryHp(float num) {
  if (!mAttributeComponent) return;
  mAttributeComponent->ChangeAbilityByType(AttributeType::Hp, num);
  // The cap is the rounded maximum: with MaxHp 99.4, a heal to 103 leaves 100.
  if (GetCurHp() > GetMaxHp()) mAttributeComponent->SetAbilityByType(AttributeType::Hp, GetMaxHp());
  // A negative amount may bring Hp to 0; the unit then dies with nobody credited.
  SettleHp(nullptr);
}

namespace {
// Hp itself, MaxHp, or one of their parts.
bool MovesHp(int32_t code) {
  // Integer division strips the last two digits of a part's code, so 20103 is compared as 201;
  // shorter codes are compared as they are.
  const int32_t base = code >= 10000 ? code / 100 : code;
  return base == ToCode(AttributeType::Hp) || base == ToCode(AttributeType::MaxHp);
}
}  // namespace

// The way to change an attribute during a fight: writing to the component directly would leave a
// unit at 0 Hp standing.
void BattleUnitObjectData::ChangeAttribute(int32_t code, float delta) {
  if (!mAttributeComponent) return;
  mAttributeComponent->ChangeAbilityByType(code, delta);
  if (MovesHp(code)) SettleHp(nullptr);
}

void BattleUnitObjectData::SetAttribute(int32_t code, float value) {
  if (!mAttributeComponent) return;
  mAttributeComponent->SetAbilityByType(code, value);
  if (MovesHp(code)) SettleHp(nullptr);
}

// Does nothing while Hp is above 0 or once the unit is dead, so it may be called after any change.
// Kill goes out before Dead, so the killer's listeners run while the victim is not yet marked
// dead. Without an attacker only the death follows.
void BattleUnitObjectData::SettleHp(const std::shared_ptr<BattleUnitObjectData>& attacker) {
  if (mIsDead || !mAttributeComponent || mAttributeComponent->GetAbilityByType(AttributeType::Hp) > 0) return;
  if (attacker && attacker->mEventComponent) {
    auto kill = std::make_shared<TriggerData>();
    kill->mParameters["TargetEnemy"] = SharedUnit();
    attacker->mEventComponent->TriggerEvent(EventTriggerBaseType::Kill, kill);
  }
  Dead();
}

// Only the upper limit is enforced, with both sides rounded up as in RecoveryHp.
void BattleUnitObjectData::RecoveryRage(float num) {
  if (!mAttributeComponent) return;
  mAttributeComponent->ChangeAbilityByType(AttributeType::CurRage, num);
  if (GetCurRage() > GetMaxRage()) mAttributeComponent->SetAbilityByType(AttributeType::CurRage, GetMaxRage());
}

// Rounded up to a whole amount: a value of 2.1 gives 3 rage.
void BattleUnitObjectData::RecoveryRageByKill() { RecoveryRage(std::ceil(Final(AttributeType::RageRecoveryKill))); }
void BattleUnitObjectData::RecoveryRageByOnhurt() { RecoveryRage(std::ceil(Final(AttributeType::RageRecoveryOnhurt))); }
float BattleUnitObjectData::GetRageRecoveryTime() const { return Final(AttributeType::RageRecoveryTime); }

void BattleUnitObjectData::UpdateRageRecovery(float time) {
  // The rate is per unit of time and is not rounded, as rounding up in every step would multiply
  // the gain.
  if (GetCurRage() != GetMaxRage()) RecoveryRage(GetRageRecoveryTime() * time);
}

void BattleUnitObjectData::UseAllRage() {
  if (mAttributeComponent) mAttributeComponent->SetAbilityByType(AttributeType::CurRage, 0);
}

void BattleUnitObjectData::ChangeAttributeByType(int32_t type, float num) {
  if (type == 0 || !mAttributeComponent) return;
  auto& a = *mAttributeComponent;
  // For this range Hp moves by the change in the resulting MaxHp, not by num, because a part need
  // not add one to one. If MaxHp goes from 100 to 120, an Hp of 50 becomes 70; a drop takes Hp
  // along and can kill.
  if (type >= 20100 && type <= 20199) {
    const float before = a.GetAbilityByType(AttributeType::MaxHp);
    a.ChangeAbilityByType(type, num);
    ChangeAttribute(AttributeType::Hp, a.GetAbilityByType(AttributeType::MaxHp) - before);
    return;
  }
  ChangeAttribute(type, num);
}

// The range is a fraction of the value: 100 with 0.2 draws between 80 and 120. A range of 0
// returns the value without using up a random number.
float BattleUnitObjectData::GetRandomValue(float value, float range) const {
  if (range == 0) return value;
  return RandomHelper::RandomRange(value * (1 - range), value * (1 + range));
}

MantisCareerType BattleUnitObjectData::GetMantisCareerType() const {
  return mBattleMantisInfo ? mBattleMantisInfo->career : MantisCareerType::None;
}

}  // namespace game
