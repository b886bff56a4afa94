// The tutorial's hooks on the breeding ground: what the ground does when a step starts or ends,
// and the intruder step's wait. The tutorial driver sits above this library and is reached
// through its seam.
#include "game/breeding/BreedSceneGuide.hpp"

#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Camera.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedCreatures.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/Constant.hpp"
#include "game/core/SceneObjects.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

namespace {

// The first n player-camp units of the ground, in the order of the manager's list.
std::vector<BattleMantisObjectData*> FirstPlayerMantises(size_t n) {
  // The pointers are borrowed from the manager's list entries, so callers should use them at once
  // and not keep them.
  std::vector<BattleMantisObjectData*> out;
  for (const auto& o : BreedManager::Instance()->mBattleObjectList) {
    if (out.size() >= n) break;
    if (!o || o->mBaseType != BattleBaseObjectType::UNIT || o->mCampType != BattleObjectCampType::PLAYER) continue;
    // A player unit of another class is passed over and does not count toward n.
    if (auto* m = dynamic_cast<BattleMantisObjectData*>(o.get())) out.push_back(m);
  }
  return out;
}

// Returns null when the unit has no view, no object or no drag component, so SetCanControll can be
// called on a unit that is not yet shown.
BreedMantisComponent* DragOf(const BattleBaseObjectData& unit) {
  auto view = unit.BattleBaseObjectUnit();
  engine::GameObject* obj = view ? view->GetObj() : nullptr;
  return obj ? obj->GetComponentInChildren<BreedMantisComponent>(true) : nullptr;
}

void SetCanControll(const BattleBaseObjectData& unit, bool on) {
  if (BreedMantisComponent* drag = DragOf(unit)) drag->mCanControll = on;
}

}  // namespace

// Steps are told apart by exact id. Several branches only raise a flag on the BreedManager, and an
// id without a branch is just logged.
void BreedSceneGuide::StartGuideEvent(const std::string& guideID) {
  engine::Log::Info("StartGuideEvent guideID === " + guideID);
  BreedManager* m = BreedManager::Instance();
  if (guideID == "BreedGuideStart") {
    m->mIsGuideStart = true;
    const auto two = FirstPlayerMantises(2);
    if (two.size() < 2) engine::Log::Warning("StartGuideEvent: fewer than two mantises on the ground");
    // Two places match the limit of two given to FirstPlayerMantises, so the index stays in range;
    // with fewer mantises the step still runs for those present.
    const float xs[] = {-2, 2};
    for (size_t i = 0; i < two.size(); ++i) {
      BattleMantisObjectData* mantis = two[i];
      // Depth is kept from the old position; only x and y are staged.
      mantis->mPos = {xs[i], 0, mantis->mPos.z};
      if (i == 0) {
        mantis->mCurFaceAngle = 0;
        mantis->ChangeDirectionByAngle(0);
      }
      // Dragging stays off for the staged mantises until BreedGuideMoveTogether turns it on again.
      SetCanControll(*mantis, false);
    }
  } else if (guideID == "BreedGuideMoveTogether") {
    m->mIsGuideMoveTogether = true;
    // Control comes back for every player mantis on the ground, not only the two staged at the
    // start.
    for (const auto& o : m->mBattleObjectList)
      if (o && o->mCampType == BattleObjectCampType::PLAYER && dynamic_cast<BattleMantisObjectData*>(o.get()))
        SetCanControll(*o, true);
    SetActive(mGuideMoveTargetObject, true);
    SetActive(mGuideMoveLineObject, true);
  } else if (guideID == "BreedGoldStart") {
    m->mIsGuideStart = true;
    mScene.CreateGoldUnit({0, 0, 0}, 0, 1, 0, false, "");
    const auto two = FirstPlayerMantises(2);
    if (two.size() < 2) engine::Log::Warning("StartGuideEvent: fewer than two mantises on the ground");
    // The two get mirrored first arguments, -3 and 3. Each call has its own size check, so a
    // single mantis still walks.
    if (!two.empty()) two[0]->StartSaunter(-3, -3);
    if (two.size() > 1) two[1]->StartSaunter(3, -3);
  } else if (guideID == "BreedPickStart") {
    if (auto coin = m->GetNearestGold(nullptr)) {
      if (engine::GameObject* pointer = mGuideGoldObject.get()) {
        pointer->transform()->SetLocalPosition(coin->mPos);
        // Hidden until the pick step, so no pointer stands on the ground outside the tutorial.
        pointer->SetActive(true);
      }
    } else {
      engine::Log::Warning("StartGuideEvent: no landed coin to point at");
    }
    // The flag is raised even when no coin was found, so the pick step begins either way.
    m->mIsGuidePickGold = true;
  } else if (guideID == "BreedClickEgg") {
    m->mIsGuideClickEgg = true;
  } else if (guideID == "ClickShanDong") {
    DialogManager::DestroyAllDialog();
  } else if (guideID == "GuideBeginRuqin") {
    mScene.mCamera.ChangeCameraToTree();
    DialogManager::DestroyAllDialog();
    // A time rate of 0 holds the battle until EndGuideEvent gets "FinsihAttack" and sets it back
    // to 1.
    m->mBattleTimeRate = 0;
  } else if (guideID == "WaitAttackBoss") {
    // From here on UpdateGuideAttackBoss counts time; before that it returns at once.
    m->mIsGuideAttackBoss = true;
  }
}

// Ids are compared letter by letter, so spellings such as "FinsihBreed" must stay equal to what
// the caller passes.
void BreedSceneGuide::EndGuideEvent(const std::string& guideID) {
  engine::Log::Info("EndGuideEvent guideID === " + guideID);
  BreedManager* m = BreedManager::Instance();
  if (guideID == "BreedGuideMoveTogether") {
    // The walk hint ends with its own step.
    SetActive(mGuideMoveTargetObject, false);
    SetActive(mGuideMoveLineObject, false);
  } else if (guideID == "FinishMoveTogether") {
    m->mIsGuideStart = false;
    // The hints are hidden here as well, so they vanish even if the end of BreedGuideMoveTogether
    // was not reported. Hiding them twice changes nothing.
    SetActive(mGuideMoveTargetObject, false);
    SetActive(mGuideMoveLineObject, false);
  } else if (guideID == "BreedGoldFinish") {
    m->mIsGuideStart = false;
  } else if (guideID == "FinsihBreed") {
    GuideSeam::Get().TriggerCommand(GuideCommand::OpenEgg);
  } else if (guideID == "ClickShenPin") {
    // The camera starts toward the cocoon before the draw dialog opens. This dialog gets an empty
    // parameter map, while the other dialogs opened here get none.
    mScene.mCamera.ChangeCameraToChrysalisAni();
    mScene.OpenDialog(std::string(Constant::DrawCardDialog), std::make_shared<ParamMap>());
  } else if (guideID == "ClickShanDong") {
    mScene.OpenDialog(std::string(Constant::TalentCanteenDialog), nullptr);
  } else if (guideID == "ClickSupportSkill") {
    mScene.OpenDialog(std::string(Constant::SupportiveSkillDialog), nullptr);
  } else if (guideID == "ClickTalentTree") {
    mScene.OpenDialog(std::string(Constant::TalentCultivationDialog), nullptr);
  } else if (guideID == "FinsihAttack") {
    m->mBattleTimeRate = 1;
  }
}

void BreedSceneGuide::UpdateGuideAttackBoss(float t) {
  BreedManager* m = BreedManager::Instance();
  if (!m->mIsGuideAttackBoss) return;
  // Not reset when the step ends: a second wait in the same visit finishes at once.
  mGuideAttackBossTimer += t;
  // The limit is exclusive: with steps of 1, a total of 5 still waits and 6 finishes.
  if (mGuideAttackBossTimer > 5) {
    GuideSeam::Get().FinishedCommand(GuideCommand::WaitAttackIntruder);
    // Clearing the flag makes the command go out once per wait instead of on every later update.
    m->mIsGuideAttackBoss = false;
  }
}

void BreedSceneGuide::PlaceGuideEggObject() {
  engine::GameObject* pointer = mGuideEggObject.get();
  engine::Camera* cam = engine::Camera::main();
  // The empty check must come before front(), which is undefined on an empty vector. If anything
  // is missing, the pointer stays where it was.
  if (!pointer || !cam || mScene.mBreedNestComponentList.empty() || !mScene.mBreedNestComponentList.front()) return;
  // The first nest's world position becomes a screen position for the pointer. It is computed once
  // per call, so a later camera move or zoom needs another call.
  const engine::Vec3 screen = cam->WorldToScreenPoint(mScene.mBreedNestComponentList.front()->transform()->position());
  // The pointer keeps its own z, so only its place on the screen changes.
  pointer->transform()->SetPosition({screen.x, screen.y, pointer->transform()->position().z});
}

}  // namespace game
