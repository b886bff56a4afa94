/*
 * Drives a duel whose two fighters load in separate coroutines, so mPlayerData and mEnemyData stay
 * null until each fighter is ready and the frame step and controls test them first. Start readies
 * the manager, launches both set-ups and opens the skill pick, whose answer arrives in
 * FinishSelectSkill and starts the fight. Step then advances the manager before the views, camera
 * and readouts that show its state. Input from buttons and from DuelDragPad passes two gates, auto
 * mode and the tutorial flags held by the manager, before it reaches the player's fighter.
 */
#include "game/modes/DuelScene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/Constant.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/RunningManager.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "game/staticdata/StaticMantisType.hpp"
#include "game/staticdata/StaticSkill.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/TransitionScene.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

namespace {

// Whole seconds left, rounded up; empty once the wait is over.
std::string Seconds(float left) { return left != 0 ? std::to_string(static_cast<int>(std::ceil(left))) : std::string(); }

// The two duel base attacks of a "DuelAtk" cell; empty when it does not name two.
std::vector<std::string> DuelAttacks(const std::string& cell) {
  auto ids = Utils::ParseStrings(cell, ';');
  // Callers test the result with empty() alone and then read entries 0 and 1, so it must hold
  // either two ids or none. "A;B;C" gives A and B; "A" gives nothing.
  if (ids.size() < 2 || ids[0].empty() || ids[1].empty()) return {};
  ids.resize(2);
  return ids;
}

}  // namespace

// ---- Set-up ----

void DeulScene::Start() {
  Instance = this;
  StartCommon();
  // The manager has to be in place before InitBattle, which reads its camera size and auto flag
  // and creates both fighters through it.
  mDeulManager = DeulManager::Instance();
  mDeulManager->mScene = this;
  mDeulManager->Init();
  SetActive(mGuideStepsObject, false);
  InitBattle();
  // Lets one finger hold the drag pad while another presses a button. OnDestroy switches it off
  // again.
  engine::Input::SetMultiTouchEnabled(true);
  FinishStart();
}

void DeulScene::OnDestroy() {
  // Another scene's Start may already have taken over Instance, and a late destroy of this one
  // must not clear it.
  if (Instance == this) Instance = nullptr;
  if (RunningManager::Instance) RunningManager::Instance->IsDeulFight = false;
  engine::Input::SetMultiTouchEnabled(false);
  DuelSceneBase::OnDestroy();
}

void DeulScene::InitBattle() {
  mBattleUnitList.clear();
  // Comes before the title and both set-up routines, which read mCurBattleChapterData.
  ReadBattleData();
  if (const auto* row = StaticDataInterface::Chapter.GetChapter(mCurBattleChapterData->chapterID))
    SetText(mTextTitle, TranslateText(row->Name));
  mTargetCameraOrthographicSize = mDeulManager->GetCurCameraOrthographicSize();
  // Neither routine waits for the other, and each may finish after the skill pick has been
  // answered.
  StartCoroutine(PlayerSetUp());
  StartCoroutine(EnemySetUp());
  // Position and target start out equal, so the camera has no distance to glide at the opening.
  mBattleCameraPos = mBattleTargetCameraPos = {0, 0, -135};
  ApplyCameraPos();
  ShowAutoMode();
  DialogManager::CreateDialogOrTip(Constant::ChapterRandomTalentDialog);
  if (TransitionScene* mask = TransitionScene::Instance) mask->DoMaskOut(nullptr);
}

// Hand controls and auto markers exclude each other, and auto mode runs at double time scale.
// InitBattle calls this too, so the screen matches whatever flag the manager already holds.
void DeulScene::ShowAutoMode() {
  const bool on = mDeulManager->mIsAutoFight;
  SetActive(mBattleAutoOpenObject, on);
  SetActive(mBattleAutoingObject, on);
  SetActive(mPlayerControllObject, !on);
  mDeulManager->mTimeScale = on ? 2.f : 1.f;
}

engine::Routine DeulScene::PlayerSetUp() {
  auto data = mCurBattleChapterData;
  if (data->myMantisInfos.empty()) {
    engine::Log::Error("DeulScene: the set-up has no fighter of the player");
    co_return;
  }
  // A copy, so setting baseAttack below leaves the chapter data untouched.
  auto info = std::make_shared<BattleMantisInfo>(data->myMantisInfos[0]);
  const auto* type = StaticDataInterface::MantisType.GetMantisType(info->ID);
  const auto attacks = type ? DuelAttacks(type->DuelAtk) : std::vector<std::string>{};
  if (attacks.empty()) {
    engine::Log::Error("DeulScene: no duel attacks for the player's mantis type " + info->ID);
    co_return;
  }
  auto model = mDeulManager->CreatePlayerData();
  auto pooled = co_await GetObjectByKeyInPool(PrefabPath("MantisDeul"), nullptr);
  Placed placed = PlaceView(model, pooled, 1);
  if (!placed.view) co_return;
  // Must be set before the model is initialised from info.
  info->baseAttack = "NormalAttack_1v1";
  model->InitUnitByBattleMantisInfo(info, false);
  StandAt(*placed.view, model, mPlayerPosObject, true);
  DressFighter(*placed.view, model, true);
  PaceBaseAttack(*model, 0);
  model->AddDeulBaseAttackSkillById(attacks[0], 1);
  model->AddDeulBaseAttackSkillById(attacks[1], 2);
  // Set after the load and both attacks; until then Step and the controls treat the player as
  // absent.
  mPlayerData = model;
  SetText(mTextPlayerName, TranslateText(info->name));
  AddBattleUnit(placed.view);
  // Needs mPlayerData, and returns without painting while it is null.
  RefreshBaseAttackIcon();
  // A skill picked while the fighter was still loading.
  if (!mPickedSkillID.empty()) GivePickedSkill();
}

engine::Routine DeulScene::EnemySetUp() {
  auto data = mCurBattleChapterData;
  if (data->enemyMantisInfos.empty()) {
    engine::Log::Error("DeulScene: the set-up has no opponent");
    co_return;
  }
  auto info = std::make_shared<BattleMantisInfo>(data->enemyMantisInfos[0]);
  // Everything the opponent needs is checked before anything of it is made.
  const Static_Enemy_t* enemyRow = nullptr;
  std::string mod = "MantisDeul", atk, skillID;
  if (info->isBoss) {
    // For a boss, info->name is the key of its Enemy row, and the displayed name comes from that
    // row. An ordinary opponent is looked up by ID and shows info->name itself.
    enemyRow = StaticDataInterface::Enemy.GetEnemy(info->name);
    if (!enemyRow) {
      engine::Log::Error("DeulScene: no Enemy row " + info->name);
      co_return;
    }
    mod = enemyRow->Mod;
    atk = enemyRow->DuelAtk;
    skillID = enemyRow->DuelSkill;
  } else {
    const auto* type = StaticDataInterface::MantisType.GetMantisType(info->ID);
    if (!type) {
      engine::Log::Error("DeulScene: no MantisType row " + info->ID);
      co_return;
    }
    atk = type->DuelAtk;
    skillID = type->DuelSkill;
  }
  const auto attacks = DuelAttacks(atk);
  const auto* skill = StaticDataInterface::Skill.GetSkill(skillID);
  if (attacks.empty() || !skill) {
    engine::Log::Error("DeulScene: the opponent " + info->name + " lacks its duel attacks or skill " + skillID);
    co_return;
  }
  auto model = mDeulManager->CreateEnemyData();
  // enemyRow and skill are plain pointers used again after this wait, so the static tables must
  // stay loaded meanwhile.
  auto pooled = co_await GetObjectByKeyInPool(PrefabPath(mod), nullptr);
  Placed placed = PlaceView(model, pooled, 1);
  if (!placed.view) co_return;
  info->baseAttack = "NormalAttack_1v1";
  model->InitUnitByBattleMantisInfo(info, false);
  if (enemyRow) MarkBoss(*model, info->name, enemyRow->Name);
  StandAt(*placed.view, model, mEnemyPosObject, false);
  if (enemyRow) PaceBaseAttack(*model, 1);
  model->AddDeulBaseAttackSkillById(attacks[0], 1);
  model->AddDeulBaseAttackSkillById(attacks[1], 2);
  model->AddSuperSkillById(skill->Profiles);
  mEnemyData = model;
  // A boss keeps its template's career mark.
  DressFighter(*placed.view, model, !enemyRow);
  SetText(mTextEnemyName, TranslateText(enemyRow ? enemyRow->Name : info->name));
  AddBattleUnit(placed.view);
}

// ---- Per frame ----

void DeulScene::Step(float t) {
  mDeulManager->BattleUpdate(t);
  StepViews(t);
  const bool both = mPlayerData && mEnemyData;
  if (both) {
    // The camera aims at the midpoint, held within 3.15 either side of centre: fighters at -1 and
    // 2 give 0.5, while -4 and -3 give -3.5, which becomes -3.15.
    const float mean = (mPlayerData->mPos.x + mEnemyData->mPos.x) / 2;
    mBattleTargetCameraPos.x = std::clamp(mean, -3.15f, 3.15f);
    mBattleTargetCameraPos.y = 0;
    UpdateCameraMove(t);
    const engine::GameObject* from = mPlayerPosObject.get();
    const engine::GameObject* to = mEnemyPosObject.get();
    // The zoom scales with the fighters' gap relative to the gap between their start markers. With
    // markers 6 apart, a gap of 4 gives 6.6 * 4 / 6 = 4.4, while a gap of 3 gives 3.3 and is
    // raised to 4. If a marker is missing the span is 0 and the last target size stays.
    const float span = from && to ? to->transform()->position().x - from->transform()->position().x : 0;
    if (span != 0)
      mTargetCameraOrthographicSize = std::max(4.f, 6.6f * (mEnemyData->mPos.x - mPlayerData->mPos.x) / span);
    UpdateCameraZoom(t);
    UpdateHpBars();
  }
  // Needs the player alone, so cooldowns are painted even while the opponent is loading. The fill
  // is the share still to wait: 2 seconds left of 8 gives 0.25.
  if (mPlayerData) {
    SetText(mTextNormalAttackCd, Seconds(mPlayerData->mDeulBaseAttackTimer));
    SetFill(mImageNormalAttackCd,
            mPlayerData->mDeulBaseAttackCd != 0 ? mPlayerData->mDeulBaseAttackTimer / mPlayerData->mDeulBaseAttackCd : 0);
    // Null until a super skill has been given; the skill readout is left as it is until then.
    if (const auto& skill = mPlayerData->mAceSkill) {
      SetText(mTextSkillCd, Seconds(skill->mCooldownTime));
      const float full = skill->GetCurCooldownValue();
      SetFill(mImageSkillCd, full != 0 ? skill->mCooldownTime / full : 0);
    }
  }
}

// ---- Controls ----

void DeulScene::OnClick(const std::string& name) {
  engine::Log::Info("DeulScene OnClick " + name);
  DeulManager& m = *mDeulManager;
  if (name == "NormalAttack") {
    if (m.mIsAutoFight) return;
    // During the tutorial a press counts only while its step is waiting for it. The flag is
    // cleared before the step is reported finished, so if that report opens a new attack step at
    // once, the new flag survives.
    if (m.mIsGuideStart) {
      if (!m.mIsGuideNeedAttack) return;
      m.mIsGuideNeedAttack = false;
      GuideSeam::Get().FinishedCommand(GuideCommand::WaitDeulAttack);
    }
    if (mPlayerData && mPlayerData->CanDeulBaseAttack()) mPlayerData->StartDeulBaseAttack(ParamMap{{"MoveDir", 0.f}});
  } else if (name == "Skill") {
    if (m.mIsAutoFight) return;
    if (m.mIsGuideStart) {
      if (!m.mIsGuideNeedSkill) return;
      m.mIsGuideNeedSkill = false;
      GuideSeam::Get().FinishedCommand(GuideCommand::WaitDeulSkill);
    }
    if (mPlayerData) mPlayerData->StartDeulSuperSkill();
  } else if (name == "Auto") {
    m.mIsAutoFight = !m.mIsAutoFight;
    ShowAutoMode();
  } else if (name == "Fight") {
    StartFight();
  } else if (name == "Speed") {
  } else {
    // "Speed" has its own empty branch above, which keeps it from reaching the common handler.
    OnCommonClick(name);
  }
}

void DeulScene::ControllAnimPointDrag(float x, float /*y*/) {
  const DeulManager& m = *mDeulManager;
  if (m.mIsAutoFight) return;
  if (m.mIsGuideStart && !m.mIsGuideNeedMove) return;
  if (!mPlayerData) return;
  // 0 is forward and 1 is back: x = 12 gives 0, x = -3 gives 1. Zero would count as back, which is
  // why DuelDragPad drops it before calling.
  mPlayerData->mDeulMoveDir = x > 0 ? 0 : 1;
  mPlayerData->mIsDeulMove = true;
}

void DeulScene::ControllAnimPointUp(float /*x*/, float /*y*/) {
  DeulManager& m = *mDeulManager;
  if (m.mIsAutoFight) return;
  if (m.mIsGuideStart) {
    if (!m.mIsGuideNeedMove) return;
    m.mIsGuideNeedMove = false;
    GuideSeam::Get().FinishedCommand(GuideCommand::WaitDeulMove);
  }
  if (!mPlayerData) return;
  mPlayerData->mIsDeulMove = false;
  mPlayerData->mDeulMoveDir = 0;
}

void DeulScene::FinishSelectSkill(const std::string& id) {
  // Stored first because the fighter may still be loading, in which case PlayerSetUp hands the
  // skill over. The fight is started either way.
  mPickedSkillID = id;
  if (mPlayerData) GivePickedSkill();
  StartFight();
}

// Callers make sure mPlayerData is set. The id is cleared even when its row is missing, so a pick
// is tried once.
void DeulScene::GivePickedSkill() {
  const auto* row = StaticDataInterface::Skill.GetSkill(mPickedSkillID);
  if (!row) {
    engine::Log::Error("DeulScene: no Skill row " + mPickedSkillID);
  } else {
    mPlayerData->AddSuperSkillById(row->Profiles);
    if (engine::Image* icon = mImageSkillIcon.get())
      icon->sprite = engine::AssetCatalogue::Instance().Load<engine::Sprite>("Common/ImageRes/DeulSkill/" + row->Icon +
                                                                             ".png");
  }
  mPickedSkillID.clear();
}

void DeulScene::StartFight() {
  // The pick and "Fight" may both ask; the fight starts once.
  if (mDeulManager->mBattleState != BattleState::BATTLE_START) return;
  OpenFight();
  mDeulManager->FinishBattleStart();
  SetActive(mGuideStepsObject, true);
}

void DeulScene::RefreshBaseAttackIcon() {
  engine::Image* icon = mImageNormalAttackIcon.get();
  if (!icon || !mPlayerData) return;
  auto skill = mPlayerData->GetCurDeulBaseAttackSkill();
  if (!skill) return;
  icon->sprite = engine::AssetCatalogue::Instance().Load<engine::Sprite>("Common/ImageRes/DeulBaseAttack/" +
                                                                         SkillAssetName(skill->mSkillId) + ".png");
  // Follows the sprite change because the size is taken from the new sprite.
  icon->SetNativeSize();
}

std::string DeulScene::SkillAssetName(const std::string& id) { return "Skill_" + id; }

// ---- Tutorial ----

void DeulScene::StartGuideEvent(const std::string& guideID) {
  engine::Log::Info("DeulScene StartGuideEvent " + guideID);
  DeulManager& m = *mDeulManager;
  // Once "StartGuide" arrives, moving, attacking and the skill are blocked until the matching
  // "Need" event opens each one. OnClick and ControllAnimPointUp close them again; "Auto" and
  // "Fight" are not gated.
  if (guideID == "StartGuide") m.mIsGuideStart = true;
  else if (guideID == "NeedMove") m.mIsGuideNeedMove = true;
  else if (guideID == "NeedAttack") m.mIsGuideNeedAttack = true;
  else if (guideID == "NeedSkill") m.mIsGuideNeedSkill = true;
}

void DeulScene::EndGuideEvent(const std::string& guideID) {
  engine::Log::Info("DeulScene EndGuideEvent " + guideID);
  if (guideID == "GuideEnd") mDeulManager->mIsGuideStart = false;
}

// ---- Drag pad ----

DeulScene* DuelDragPad::Scene() const { return mDeulScene ? mDeulScene.get() : DeulScene::Instance; }

void DuelDragPad::MoveKnob(float dx) {
  // Only the picture is limited: with a range of 90, a drag of 140 puts the knob at 90 while the
  // scene still gets 140.
  if (engine::GameObject* knob = mKnob.get())
    if (auto* rt = dynamic_cast<engine::RectTransform*>(knob->transform()))
      rt->SetAnchoredPosition({std::clamp(dx, -mKnobRange, mKnobRange), 0});
}

void DuelDragPad::OnPointerDown(engine::PointerEventData& e) {
  mHeld = true;
  if (DeulScene* s = Scene()) s->ControllAnimPointDown(0, 0);
  (void)e;
}

void DuelDragPad::OnDrag(engine::PointerEventData& e) {
  if (!mHeld) return;
  const float dx = e.position.x - e.pressPosition.x;
  const float dy = e.position.y - e.pressPosition.y;
  // Moves the knob before the zero test, so a finger back at its starting column centres the knob
  // while the fighter keeps its last direction.
  MoveKnob(dx);
  // A drag straight up or down says nothing about the way to go.
  if (dx == 0) return;
  if (DeulScene* s = Scene()) s->ControllAnimPointDrag(dx, dy);
}

void DuelDragPad::OnPointerUp(engine::PointerEventData& e) {
  // A release without a press is dropped, so the scene gets one release per press.
  if (!mHeld) return;
  mHeld = false;
  MoveKnob(0);
  if (DeulScene* s = Scene())
    s->ControllAnimPointUp(e.position.x - e.pressPosition.x, e.position.y - e.pressPosition.y);
}

// ---- Builder ----

void BuildDeulScene(engine::Scene&) { BuildDuelSceneFromTemplate(DeulScene::kTemplatePath, "DeulScene"); }

}  // namespace game
