/*
 * Moves a unit's figure under the finger and settles it on release. DragTo changes only the unit's
 * data position and redraws it, so nothing reaches the stored lineup until Drop. Drop works from
 * the position the last drag left in mPos and ends in one of five ways: information popup,
 * withdrawal, return to the old cell, swap, or plain placement. The cell in BattleMantisInfo and
 * the ApiHelper record are changed together, so both must be kept in step.
 */
#include "game/battlefield/BattlePosition.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Widgets.hpp"
#include "engine/world/Camera.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

void BattlePositionComponent::SetActive(bool key) {
  mIsActive = key;
  gameObject()->SetActive(key);
}

// The cell's z is flattened to 0, so callers get a point on the battle plane whatever depth the
// object is drawn at.
engine::Vec3 BattlePositionComponent::GetWorldPos() const {
  const engine::Vec3 p = gameObject()->transform()->position();
  return {p.x, p.y, 0};
}

std::string BattlePositionComponent::GetEditText() const {
  if (engine::InputField* field = mInputField.get()) return field->text();
  return {};
}

void BattlePositionComponent::ResetEditText() {
  if (engine::InputField* field = mInputField.get()) field->SetText("0");
}

namespace {
// Pushes a changed data position to the figure at once. A unit without a view is skipped, its data
// stays changed.
void ShowAt(BattleUnitObjectData& unit) {
  if (auto view = unit.BattleBaseObjectUnit()) view->UpdatePos(0);
}
}  // namespace

void BattlePositionControllComponent::DragTo(engine::Vec2 screen) {
  if (!mCanControll) return;
  auto unit = mBattleUnitObjectData.lock();
  engine::Camera* camera = engine::Camera::main();
  if (!unit || !camera) return;
  const engine::Vec3 p = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  engine::Log::Info("BattlePositionControllComponent pos = " + std::to_string(p.x) + "|" + std::to_string(p.y));
  // The z from the camera is dropped and the unit keeps its own, so dragging does not change its
  // depth.
  unit->SetPosWithOutZ(p.x, p.y, unit->mPos.z);
  ShowAt(*unit);
}

void BattlePositionControllComponent::Drop() {
  auto unit = mBattleUnitObjectData.lock();
  if (!unit) return;
  const std::shared_ptr<BattleMantisInfo> info = unit->mBattleMantisInfo;
  // Tested before mCanControll, so a unit that may not be dragged still answers a touch during the
  // fight. info may be null on this path; the null test comes only further down.
  if (mIsFighting) {
    engine::Log::Info(std::string("显示战斗信息：") + (info ? info->name : std::string()));
    const std::string dialog(Constant::BattleMantisMsgDialog);
    if (DialogManager::IsDialogExist(dialog)) {
      MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_BATTLEMANTISMSG, info);
    } else {
      auto parameters = std::make_shared<ParamMap>();
      (*parameters)["BattleMantisInfo"] = info;
      DialogManager::CreateDialog(dialog, parameters, nullptr);
    }
    return;
  }
  if (!mCanControll || !info) return;
  auto* manager = BattleManager::Instance();
  // Runs before the outcome is known, so a withdrawal or a drop outside the cells completes the
  // guide step too. Clearing the flag keeps it from being reported twice.
  if (manager->mIsGuideBattleMove) {
    GuideSeam::Get().FinishedCommand(GuideCommand::WaitBattleMove);
    manager->mIsGuideBattleMove = false;
  }
  // The line itself counts: y = -13 withdraws, y = -12.9 goes on to the cell lookup.
  if (unit->mPos.y <= kWithdrawY) {
    ApiHelper::RemoveBattleMantisPosition(MantisWarPositionInfo{0, 0, info->uid});
    unit->mIsActive = false;
    if (auto view = unit->BattleBaseObjectUnit()) view->NeedDestroy(true);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_CHAPTRTMANTIS);
    return;
  }
  const engine::Vec3 cell = manager->GetFormationPos(*unit);
  // Both coordinates at -1 mean no cell was hit. px and py still hold the old cell, so nothing
  // needs saving.
  if (cell.x == -1 && cell.y == -1) {
    unit->ResetFormationWorldPos();
    ShowAt(*unit);
    return;
  }
  const engine::Vec3 base = manager->GetFormationBasePos(*unit);
  const int px = static_cast<int>(base.x);
  const int py = static_cast<int>(base.y);
  if (auto other = manager->GetPlayerDataByFormationPos(px, py); other && other->mBattleMantisInfo) {
    // The occupant takes the dragged unit's old cell, so this must come before info->px and
    // info->py are overwritten below. A unit from (1,2) dropped on an occupant at (3,0) sends that
    // one to (1,2), then takes (3,0) itself.
    const MantisWarPositionInfo record{info->px, info->py, other->mBattleMantisInfo->uid};
    other->mBattleMantisInfo->px = info->px;
    other->mBattleMantisInfo->py = info->py;
    other->ResetFormationWorldPos();
    ShowAt(*other);
    ApiHelper::ChangeBattleMantisPosition(record);
  }
  unit->SetPosWithOutZ(cell.x, cell.y, unit->mPos.z);
  ShowAt(*unit);
  info->px = px;
  info->py = py;
  ApiHelper::ChangeBattleMantisPosition(MantisWarPositionInfo{px, py, info->uid});
}

}  // namespace game
