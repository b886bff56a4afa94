/*
 * Runs a chapter-type battle from the model side. Init clears the boss fields and the common
 * state; BattleUpdate then ticks the start countdown or, once the state has left BATTLE_START,
 * tests for the end, steps the battlefield executions and the objects, and marks the grid. The end
 * is reported through a dialog chosen by battle type. Boss-dungeon progress is worked out on
 * demand from mBossDamage and the Dungeon row, so no reached stage is stored.
 */
#include "game/battlefield/BattleManager.hpp"

#include <algorithm>
#include <cmath>

#include "game/battlefield/BattlePosition.hpp"

#include "game/battlefield/ManagerSlot.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/core/Constant.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/RunningManager.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/RandomHelper.hpp"
#include "engine/core/Log.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "game/staticdata/StaticTalent.hpp"

namespace game {
namespace q = battle_queries;
BattleManager* BattleManager::Instance() { return ManagerSlot<BattleManager>().get(); }
// The former manager is destroyed here, so raw pointers taken earlier from Instance() no longer
// hold.
void BattleManager::ResetInstance() { ManagerSlot<BattleManager>() = std::make_unique<BattleManager>(); }

void BattleManager::Init() {
  mBossState = 0;
  mBossDamage = 0;
  mBossTimer = 120;
  mStageErrorLogged = false;
  InitCommon();
  // Set last because InitCommon clears the flag; BattleUpdate does nothing until it is true.
  mIsInitFinish = true;
}

void BattleManager::BattleUpdate(float time) {
  if (!mIsInitFinish) return;
  // Only the countdown runs in this state. It advances mBattleStartState but leaves mBattleState
  // alone, so the battle stays in this branch until something else changes mBattleState.
  if (mBattleState == BattleState::BATTLE_START) {
    UpdateBattleStart(time);
    return;
  }
  // CheckBattleEnd sets BATTLE_OVER before it returns true, so this test fails on the next frame
  // and the dialog is not opened again. The steps below still run after the end.
  if (mBattleState != BattleState::BATTLE_OVER && CheckBattleEnd()) OpenResultDialog();
  UpdateBattlefieldExecutionList(time);
  StepObjects(time);
  // Marks come last so that they show where the units are after this frame's movement and
  // removals.
  MarkMapNodes();
}

int32_t BattleManager::CheckBattleOver() const {
  // Enemies are tested first, so a battle in which both sides are wiped out counts as won.
  if (GetNotDeadBattleEnemyNum() == 0) return 1;
  if (GetNotDeadBattlePlayerNum() == 0) return 0;
  return -1;
}

std::pair<std::string, std::shared_ptr<ParamMap>> BattleManager::ResultDialog() const {
  BattleScenePort* scene = mScene.get();
  auto setup = scene ? scene->CurBattleChapterData() : nullptr;
  const bool win = mBattleResult == 1;
  auto parameters = std::make_shared<ParamMap>();
  if (setup && setup->battleType == BattleType::BossDungeon) {
    (*parameters)["dungonsID"] = setup->dungeonID;
    (*parameters)["rewardStage"] = GetCurDamageState();
    (*parameters)["isWin"] = win;
    return {std::string(Constant::DungeonsOverDialog), parameters};
  }
  // Also taken when there is no scene or no setup: the dialog then gets chapter 0, type Level and
  // dungeon -1.
  return {std::string(Constant::ChapterEndDialog), ChapterEndParameters(win, setup.get())};
}

void BattleManager::OpenResultDialog() {
  auto [path, parameters] = ResultDialog();
  DialogManager::CreateDialog(path, parameters, nullptr);
}

std::vector<std::string> BattleManager::BattlePreloadList() {
  static const char* const kSkills[] = {
      "NormalAttack",   "NormalAttack_Ball", "NormalAttack_Gun", "NormalAttack_Monkey", "NormalAttack2",
      "CommonShoot",    "CommonShoot8",      "CommonShoot9",     "CommonShoot10",       "NormalAttack4",
      "SuperSkill1",    "SupportSkill1",     "SupportSkill2",    "SupportSkill3",       "SupportSkill4",
      "NormalAttack19", "NormalAttack20",    "NormalAttack21",   "NormalAttack23"};
  std::vector<std::string> list;
  for (const char* id : kSkills) list.push_back(SkillDataObject::AssetPath(id));
  list.push_back("Common/Battle/Prefab/MantisMonkey" + std::string(Constant::TemplateExtension));
  // A SkillConfig that is empty or "0" adds no asset. An id that also stands in the fixed list
  // above is added a second time.
  for (const auto* talent : StaticDataInterface::Talent.GetAllTalent())
    if (!talent->SkillConfig.empty() && talent->SkillConfig != "0")
      list.push_back(SkillDataObject::AssetPath(talent->SkillConfig));
  return list;
}

bool BattleManager::OpenBattleScene(std::shared_ptr<BattleChapterData> battleData) {
  if (RunningManager::Instance) {
    RunningManager::Instance->IsPkFight = false;
    RunningManager::Instance->IsDeulFight = false;
  }
  auto parameters = std::make_shared<ParamMap>();
  (*parameters)["battleData"] = std::move(battleData);
  return SceneHelper::LoadSceneAsync(std::string(Constant::BattleScene), parameters, false, BattlePreloadList());
}

bool BattleManager::IsDamageMode() const {
  BattleScenePort* scene = mScene.get();
  auto setup = scene ? scene->CurBattleChapterData() : nullptr;
  return setup && setup->battleType == BattleType::BossDungeon;
}

// Read afresh on each call, so the damage queries built on it follow the scene's current setup. No
// scene, no setup, no row and an empty list all give the same empty span.
table::Span<int32_t> BattleManager::RewardStages() const {
  BattleScenePort* scene = mScene.get();
  auto setup = scene ? scene->CurBattleChapterData() : nullptr;
  const auto* row = setup ? StaticDataInterface::Dungeon.GetDungeonData(setup->dungeonID) : nullptr;
  if (row && !row->RewardStage.empty()) return row->RewardStage;
  if (!mStageErrorLogged) {
    mStageErrorLogged = true;
    engine::Log::Error("Dungeon " + std::to_string(setup ? setup->dungeonID : -1) +
                       " has no RewardStage: the boss damage mode has no stages");
  }
  return {};
}

int32_t BattleManager::GetCurDamageState() const {
  const auto stages = RewardStages();
  // The running total is 64-bit, so adding up 32-bit stages does not wrap.
  int64_t sum = 0;
  int32_t reached = 0;
  for (size_t k = 0; k < stages.size(); ++k) {
    sum += stages[k];
    // Stages hold increments, not thresholds. With stages 100, 200, 300 and 350 damage, the sums
    // are 100, 300 and 600, so the state is 2.
    if (mBossDamage >= sum) reached = static_cast<int32_t>(k + 1);
  }
  return reached;
}

bool BattleManager::IsMaxDamageState() const {
  return GetCurDamageState() >= static_cast<int32_t>(RewardStages().size());
}

int64_t BattleManager::GetMaxDamageNum() const {
  const auto stages = RewardStages();
  if (stages.empty()) return 0;
  // The state can equal the number of stages, so the index is held to the last one: with three
  // stages and state 3, stage index 2 is used.
  const size_t k = std::min(static_cast<size_t>(GetCurDamageState()), stages.size() - 1);
  return stages[k];
}

// Damage inside the current stage only: with stages 100, 200, 300 and 350 dealt, the two stages
// below take 300 and the answer is 50. Once all stages are reached it stays at the size of the
// last one, whatever further damage is dealt.
int64_t BattleManager::GetCurDamageNum() const {
  if (IsMaxDamageState()) return GetMaxDamageNum();
  const auto stages = RewardStages();
  const int32_t state = GetCurDamageState();
  int64_t below = 0;
  for (int32_t k = 0; k < state; ++k) below += stages[static_cast<size_t>(k)];
  return mBossDamage - below;
}

std::shared_ptr<BattleUnitObjectData> BattleManager::CreateSupportData() {
  auto unit = NewUnit(BattleObjectCampType::PLAYER, -6.f, -5.f);
  // NewUnit makes a UNIT, so the kind is changed before the object joins the battle list.
  unit->mBaseType = BattleBaseObjectType::EFFECT;
  return AddBattleObjectData(unit);
}

std::shared_ptr<BattleUnitObjectData> BattleManager::CreateEnemyDataByConfig(const ParamMap& config) {
  auto entry = [&](const char* key) { auto it = config.find(key); return it == config.end() ? nullptr : &it->second; };
  // The pointer form of any_cast gives null when the stored type differs, so EnemyId must hold a
  // std::string and not a char pointer. A mistyped Creater is an error rather than a wave spawn,
  // since the wave test only asks whether the key exists.
  const auto* creater = entry("Creater") ? std::any_cast<std::shared_ptr<BattleUnitObjectData>>(entry("Creater")) : nullptr;
  const auto* enemyId = entry("EnemyId") ? std::any_cast<std::string>(entry("EnemyId")) : nullptr;
  const auto* position = entry("Position") ? std::any_cast<engine::Vec3>(entry("Position")) : nullptr;
  // A wave spawn names no summoner: its enemy fights for the enemy camp on its own row's numbers.
  const bool wave = !entry("Creater");
  if ((!wave && (!creater || !*creater)) || !enemyId || !position) {
    engine::Log::Error("CreateEnemyDataByConfig needs Creater, EnemyId and Position");
    return nullptr;
  }
  const auto* row = StaticDataInterface::Enemy.GetEnemy(*enemyId);
  if (!row) {
    engine::Log::Error("CreateEnemyDataByConfig: no Enemy row " + *enemyId);
    return nullptr;
  }
  const BattleUnitObjectData* summoner = wave ? nullptr : creater->get();
  auto unit = std::make_shared<BattleUnitObjectData>();
  unit->mUnitId = *enemyId;
  unit->Init();
  unit->mBaseType = BattleBaseObjectType::UNIT;
  unit->mCampType = summoner ? summoner->mCampType : BattleObjectCampType::ENEMY;
  unit->DealAllBattlefielsEffect();
  engine::Log::Info("CreateEnemyDataByConfig data.UnitId = " + unit->mUnitId);
  auto info = std::make_shared<BattleMantisInfo>();
  if (!summoner) {
    info->px = 0;
    info->py = 0;
  } else if (summoner->mBattleMantisInfo) {
    info->px = summoner->mBattleMantisInfo->px;
    info->py = summoner->mBattleMantisInfo->py;
  }
  info->isBoss = true;
  auto attributes = std::make_shared<BattleAttributes>();
  if (!summoner) {
    (*attributes)[AttributeType::MaxHp] = static_cast<float>(row->HP);
    (*attributes)[AttributeType::Attack] = static_cast<float>(row->ATK);
    (*attributes)[AttributeType::MoveSpeed] = static_cast<float>(row->MSPD);
    (*attributes)[AttributeType::AttackSpeed] = static_cast<float>(row->ASPD);
  } else if (summoner->mBattleMantisInfo && summoner->mBattleMantisInfo->attributes) {
    // Copied entry by entry into a new map, so later changes to the summoner's map do not reach
    // the summoned unit. A summoner without mantis info or attributes leaves the new map empty.
    for (const auto& [code, value] : *summoner->mBattleMantisInfo->attributes) (*attributes)[code] = value;
  }
  info->attributes = std::move(attributes);
  info->baseAttack = "NormalAttack";
  unit->mBattleMantisInfo = std::move(info);
  unit->mUnitMod = row->Mod;
  // Placed exactly where asked; CreateEnemyDataInBoundary is the form that limits the position to
  // the battlefield.
  unit->SetPos(position->x, position->y, position->z);
  return AddBattleObjectData(unit);
}

std::shared_ptr<BattleUnitObjectData> BattleManager::CreateEnemyUnitByConfig(const ParamMap& config) {
  auto unit = CreateEnemyDataByConfig(config);
  if (unit)
    if (BattleScenePort* scene = mScene.get()) scene->AddEnemyUnitByData(unit);
  return nullptr;
}

void BattleManager::CreateEnemyUnit() {
  auto unit = CreateEnemyData();
  if (BattleScenePort* scene = mScene.get()) scene->AddEnemyUnitByData(unit);
}

namespace {
// Distance is measured in x and y only, and the limit is exclusive: a cell exactly 1 away does not
// match, while one at dx 0.5 and dy 0.5, about 0.71 away, does. Null when no scene is bound or no
// cell is near enough.
BattlePositionComponent* FormationCellNear(BattleScenePort* scene, const BattleUnitObjectData& unit) {
  if (!scene) return nullptr;
  BattlePositionComponent* found = nullptr;
  for (BattlePositionComponent* cell : scene->FormationCells(unit.mCampType == BattleObjectCampType::PLAYER)) {
    if (!cell || !cell->mIsActive) continue;
    const engine::Vec3 p = cell->GetWorldPos();
    const float dx = p.x - unit.mPos.x;
    const float dy = p.y - unit.mPos.y;
    if (std::sqrt(dx * dx + dy * dy) < 1) found = cell;
  }
  return found;
}
}  // namespace

engine::Vec3 BattleManager::GetFormationPos(const BattleUnitObjectData& unit) const {
  if (BattlePositionComponent* cell = FormationCellNear(mScene.get(), unit)) return cell->GetWorldPos();
  return {-1, -1, 0};
}

engine::Vec3 BattleManager::GetFormationBasePos(const BattleUnitObjectData& unit) const {
  if (BattlePositionComponent* cell = FormationCellNear(mScene.get(), unit))
    return {static_cast<float>(cell->mPosX), static_cast<float>(cell->mPosY), 0};
  return {-1, -1, 0};
}

// Keyed by the chapter's BattleGrids text: "4;3" gives 1.1 * 9, about 9.9, and a text not listed
// here gives 0. GetCurMovePos groups the same texts, so a new grid size needs an entry in both.
float BattleManager::GetCurCameraOrthographicSize() const {
  // Single-precision products, as the camera has always been sized.
  const float unit = 1.1f;
  const std::string grids = CurBattleGrids();
  if (grids == "2;2" || grids == "4;2") return unit * 7.f;
  if (grids == "4;3") return unit * 9.f;
  if (grids == "4;4" || grids == "6;4") return unit * 12.f;
  return 0;
}

engine::Vec2 BattleManager::GetFreeFormationPos() const {
  BattleScenePort* scene = mScene.get();
  if (!scene) return {-1, -1};
  const auto cells = scene->FormationCells(true);
  // Until the cloud restore has finished the lineup is not read, and no cell then counts as held.
  const UserModel* user = UserModel::IsCloudRestoreFinished() ? UserModel::Instance() : nullptr;
  for (int y = 0; y <= 3; ++y)
    for (int x = 0; x <= 5; ++x) {
      // A position without a cell counts as inactive; if two cells share one, the last listed
      // decides.
      bool active = false;
      for (const BattlePositionComponent* cell : cells)
        if (cell && cell->mPosX == x && cell->mPosY == y) active = cell->mIsActive;
      if (!active) continue;
      bool held = false;
      if (user)
        for (const auto& entry : user->mBattleMantisPostions)
          if (entry && entry->px == x && entry->py == y) held = true;
      if (!held) return {float(x), float(y)};
    }
  return {-1, -1};
}

}  // namespace game
