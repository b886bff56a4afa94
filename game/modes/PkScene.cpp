/*
 * Runs the automatic fight from set-up to the shaking branches. Start ties the scene to the
 * PkManager singleton, and InitBattle launches one routine per fighter, which waits for a prefab,
 * prepares the model and then hands it to the scene. From then on Step drives the countdown, the
 * manager, the views, the camera and the bars. The two routines are independent: either may finish
 * first or give up, so neither may use the other's fighter.
 */
#include "game/modes/PkScene.hpp"

#include "engine/anim/Shortcuts.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/Constant.hpp"
#include "game/model/RunningManager.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "game/ui/TransitionScene.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

namespace {

constexpr float kFighterScale = 3;
// For opponents with an Enemy row; they also keep their own rotation, while mantis fighters get
// kFighterTurn.
constexpr float kBossScale = 1.5f;
constexpr float kFighterTurn = 25;

}  // namespace

// ---- Set-up ----

void PkScene::Start() {
  Instance = this;
  StartCommon();
  mPkManager = PkManager::Instance();
  // The manager needs its scene before Init, and InitBattle then asks the manager for the camera
  // size and both models.
  mPkManager->mScene = this;
  mPkManager->Init();
  InitBattle();
  FinishStart();
}

void PkScene::OnDestroy() {
  // Cleared only if it is still this scene, since a newer one may already have taken the place.
  if (Instance == this) Instance = nullptr;
  if (RunningManager::Instance) RunningManager::Instance->IsPkFight = false;
  // The tweens move branch transforms that go away with the scene, so they end before the view is
  // released.
  for (auto* shake : {&mLeftShake, &mRightShake})
    if (*shake) (*shake)->Kill();
  DuelSceneBase::OnDestroy();
}

void PkScene::InitBattle() {
  mBattleUnitList.clear();
  // Has to precede the two routines, which read the battle record as soon as they start.
  ReadBattleData();
  mTargetCameraOrthographicSize = mPkManager->GetCurCameraOrthographicSize();
  StartCoroutine(PlayerSetUp());
  StartCoroutine(EnemySetUp());
  // Position and target are set together, so the camera has no distance to travel at the start.
  mBattleCameraPos = mBattleTargetCameraPos = {0, 0, -135};
  ApplyCameraPos();
  if (TransitionScene* mask = TransitionScene::Instance) mask->DoMaskOut(nullptr);
}

engine::Routine PkScene::PlayerSetUp() {
  // The local pointer keeps the record alive across the await, even if the scene's own is
  // replaced.
  auto data = mCurBattleChapterData;
  if (data->myMantisInfos.empty()) {
    engine::Log::Error("PkScene: the set-up has no fighter of the player");
    co_return;
  }
  // A copy, so that the base attack set below does not alter the battle record.
  auto info = std::make_shared<BattleMantisInfo>(data->myMantisInfos[0]);
  auto model = mPkManager->CreatePlayerData();
  auto pooled = co_await GetObjectByKeyInPool(PrefabPath("Mantis"), nullptr);
  Placed placed = PlaceView(model, pooled, kFighterScale);
  if (!placed.view) co_return;
  info->baseAttack = "NormalAttack_1v1";
  model->InitUnitByBattleMantisInfo(info, false);
  StandAt(*placed.view, model, mPlayerPosObject, true);
  placed.view->SetRotation(kFighterTurn);
  DressFighter(*placed.view, model, true);
  // The player's first blow is due at once, a boss's after 1 second: 0, 2, 4 against 1, 3, 5 on
  // their cooldowns.
  PaceBaseAttack(*model, 0);
  // Handed over only after the model is initialised and placed, because UpdateHpBars reads it from
  // the next step on.
  mPlayerData = model;
  SetText(mTextPlayerName, TranslateText(info->name));
  AddBattleUnit(placed.view);
}

engine::Routine PkScene::EnemySetUp() {
  auto data = mCurBattleChapterData;
  if (data->enemyMantisInfos.empty()) {
    engine::Log::Error("PkScene: the set-up has no opponent");
    co_return;
  }
  auto info = std::make_shared<BattleMantisInfo>(data->enemyMantisInfos[0]);
  // Stays null for a mantis opponent. The later choices of prefab, scale, pace, rotation, career
  // mark and name all hang on it.
  const Static_Enemy_t* row = nullptr;
  if (info->isBoss) {
    // For a boss, info->name is the row's key; the name shown to the player is row->Name.
    row = StaticDataInterface::Enemy.GetEnemy(info->name);
    if (!row) {
      engine::Log::Error("PkScene: no Enemy row " + info->name);
      co_return;
    }
  }
  // Named before the await: a conditional's temporaries inside a co_await expression are not safe
  // with this compiler.
  const std::string mod = row ? row->Mod : std::string("Mantis");
  auto model = mPkManager->CreateEnemyData();
  auto pooled = co_await GetObjectByKeyInPool(PrefabPath(mod), nullptr);
  Placed placed = PlaceView(model, pooled, row ? kBossScale : kFighterScale);
  if (!placed.view) co_return;
  info->baseAttack = "NormalAttack_1v1";
  model->InitUnitByBattleMantisInfo(info, false);
  if (row) MarkBoss(*model, info->name, row->Name);
  StandAt(*placed.view, model, mEnemyPosObject, false);
  // Only a boss gets the fixed pace; a mantis opponent keeps the rhythm its initialisation gave
  // it.
  if (row) {
    PaceBaseAttack(*model, 1);
  } else {
    placed.view->SetRotation(kFighterTurn);
  }
  mEnemyData = model;
  DressFighter(*placed.view, model, !row);
  SetText(mTextEnemyName, TranslateText(row ? row->Name : info->name));
  AddBattleUnit(placed.view);
}

// ---- Per frame ----

void PkScene::Step(float t) {
  // Zero means no countdown. From 2, with steps of 0.5, the fourth step reaches 0 and starts the
  // fight before that step's BattleUpdate.
  if (mFightTimer != 0) {
    mFightTimer -= t;
    if (mFightTimer <= 0) {
      mFightTimer = 0;
      StartFight();
    }
  }
  // The manager changes the models first; views and bars then draw the result of the same step.
  mPkManager->BattleUpdate(t);
  StepViews(t);
  UpdateCameraMove(t);
  UpdateCameraZoom(t);
  UpdateHpBars();
}

// ---- Controls ----

void PkScene::OnClick(const std::string& name) {
  engine::Log::Info("PkScene OnClick " + name);
  // "Speed" is dropped here, and the result of OnCommonClick is ignored, so an unknown name has no
  // effect beyond the log line.
  if (name == "Fight") StartFight();
  else if (name != "Speed") OnCommonClick(name);
}

void PkScene::StartFight() {
  // "Fight" may come before the start timer runs out; the timer must not start it again.
  if (mIsFightStarted) return;
  mIsFightStarted = true;
  mFightTimer = 0;
  OpenFight();
  if (engine::GameObject* button = mButtonFightObject.get()) button->SetActive(false);
  mPkManager->FinishBattleStart();
}

// running refers to the member of the branch concerned, so the new tween is the one OnDestroy will
// kill, and the two sides shake independently.
void PkScene::Shake(engine::GameObject* branch, engine::TweenPtr& running, float time, float strength) {
  if (!branch) return;
  // A new hit replaces the running shake from where the branch rests.
  if (running && running->IsActive()) {
    // Finishing the old shake puts the branch back first; starting from a displaced point would
    // let it drift with repeated hits.
    running->Complete();
  }
  running = engine::tween::ShakePosition(branch->transform(), time, strength, 10, 90, false, true);
}

void PkScene::StartLeftBranchShake(float shakeTime, float shakeStrength) {
  Shake(mLeftBranchObject.get(), mLeftShake, shakeTime, shakeStrength);
}

void PkScene::StartRightBranchShake(float shakeTime, float shakeStrength) {
  Shake(mRightBranchObject.get(), mRightShake, shakeTime, shakeStrength);
}

// The template binds both guide methods by name, so they have to exist although this scene only
// logs them.
void PkScene::StartGuideEvent(const std::string& guideID) { engine::Log::Info("PkScene StartGuideEvent " + guideID); }
void PkScene::EndGuideEvent(const std::string& guideID) { engine::Log::Info("PkScene EndGuideEvent " + guideID); }

// ---- Builder ----

void BuildPkScene(engine::Scene&) { BuildDuelSceneFromTemplate(PkScene::kTemplatePath, "PkScene"); }

}  // namespace game
