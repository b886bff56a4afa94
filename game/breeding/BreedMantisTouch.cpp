// Touches on a creature of the ground: a tap opens its detail (or hits the intruder, or
// collects the butterfly); a drag moves a mantis and the release hands the drop to its model.
#include "game/breeding/BreedMantisTouch.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/battlefield/BattleHurtData.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedCreatures.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/Records.hpp"
#include "game/model/UserModel.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

namespace {

// The tutorial steps that take touches even over the user interface.
bool GuideTakesTouches() {
  const BreedManager* m = BreedManager::Instance();
  return m->mIsGuideMoveTogether || m->mIsGuideAttackBoss;
}

// Within 1 pixel of the press: a tap, not a drag.
bool IsTap(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) <= 1; }

}  // namespace

void BreedMantisComponent::OnPress(engine::Vec2 screen) {
  mIsGoodPress = false;
  // The world takes a press before the interface has seen it, so the interface's own answer
  // still describes the last position: the press point is tested as well.
  const bool overUi = RunaHelper::IsPointerOverGameObject() || engine::EventSystem::current().IsPointerOverUI(screen);
  if (GuideTakesTouches() || !overUi) {
    mIsGoodPress = true;
    mStartPressPos = screen;
  }
}

void BreedMantisComponent::OnDrag(engine::Vec2 screen) {
  if (!mIsGoodPress || mIsBoss || mIsButterfly || !mCanControll || IsTap(screen, mStartPressPos)) return;
  auto unit = mBattleUnitObjectData.lock();
  auto* mantis = dynamic_cast<BattleMantisObjectData*>(unit.get());
  if (!mantis || !mantis->CanControlled() || mantis->mIsHero) return;
  const engine::Vec3 w = BreedSceneCamera::ScreenToWorld(screen);
  mCurPressPos = {w.x, w.y};
  mantis->mPos = {w.x, w.y, mantis->mPos.z};
  mantis->StartControlled();
  if (mMovingFunc) mMovingFunc();
}

void BreedMantisComponent::OnRelease(engine::Vec2 screen) {
  if (!mCanControll || !mIsGoodPress) return;
  BreedManager* m = BreedManager::Instance();
  auto unit = mBattleUnitObjectData.lock();
  auto* mantis = dynamic_cast<BattleMantisObjectData*>(unit.get());
  // A held mantis is always put down; anything else ignores a release over the interface.
  if ((!mantis || !mantis->IsControlled()) && !GuideTakesTouches() && RunaHelper::IsPointerOverGameObject()) return;
  const engine::Vec3 w = BreedSceneCamera::ScreenToWorld(screen);

  if (mIsBoss) {
    if (unit) {
      auto hit = std::make_shared<BattleHurtData>();
      hit->mDamage = m->GetDriveAwayEnemyPower();
      hit->mPrintDamage = false;
      unit->Onhurt(hit);
    }
    if (BreedScene* s = m->mScene.get()) s->CreateEffectUnit("Hit", 0, 1, w);
    if (AudioManager* audio = AudioManager::Instance) audio->PlaySound("Sound/AttackInvade.mp3", true, 1);
    if (m->mIsGuideAttackBoss) {
      GuideSeam::Get().FinishedCommand(GuideCommand::WaitAttackIntruder);
      m->mIsGuideAttackBoss = false;
    }
    return;
  }
  if (mIsButterfly) {
    if (auto* butterfly = dynamic_cast<BattleButterflyObjectData*>(unit.get())) butterfly->GetReward();
    return;
  }
  if (!mantis) return;

  if (!m->mIsGuideMoveTogether) {
    if (IsTap(screen, mStartPressPos)) {
      BreedScene* s = m->mScene.get();
      if (mantis->mIsHero) {
        if (!mantis->mMyHeroMantisInfo) return;
        auto params = std::make_shared<ParamMap>();
        (*params)["heroMantisBaseInfo"] = mantis->mMyHeroMantisInfo;
        const std::string path(Constant::MantisHeroMsgDialog);
        if (s) s->OpenDialog(path, params);
        else DialogManager::CreateDialog(path, params, {});
      } else if (!m->mIsIntrusion && !m->mIsGuideStart) {
        const UserModel* user = UserModel::Instance();
        const auto* owned = user && mantis->mMyMantisInfo ? user->mMyMantisInfos.Find(mantis->mMyMantisInfo->uid) : nullptr;
        if (!owned || !*owned) {
          engine::Log::Warning("BreedMantisComponent: the tapped mantis is not owned");
          return;
        }
        GoodsInfo goods;
        goods.type = GoodsType::Mantis;
        goods.mantisInfo = *owned;
        if (s) s->OpenGoodsMsgDialog(goods);
        else GameFunction::OpenGoodsMsgDialog(goods);
      }
      return;
    }
    if (!mantis->CanControlled() || mantis->mIsHero) return;
  }
  mCurPressPos = {w.x, w.y};
  mantis->EndControlled();
  if (mMoveFinishFunc) mMoveFinishFunc();
}

}  // namespace game
