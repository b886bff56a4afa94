// The battle HUD during a fight, drawn to PNG: ace buttons cooling down, ready and dead, the
// support buttons, and plain and critical damage numbers over the units on both sides.
#include <gtest/gtest.h>

#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Camera.hpp"
#include "game/battle/BattleHud.hpp"
#include "game/battle/BattleShowInfoManager.hpp"
#include "game/battle/BattleSkillButtons.hpp"
#include "tests/game/battle/HudFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

class HudScreenshotTest : public HudTest {};

TEST_F(HudScreenshotTest, FightWithButtonsAndDamageNumbers) {
  engine::UseRealGlyphWidths();
  auto& h = Harness();
  auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  // The tag makes this the scene's main camera, through which the HUD turns world positions into
  // places on the screen canvas.
  cam->gameObject()->tag = "MainCamera";
  cam->orthographicSize = 12;
  cam->backgroundColor = {0.30f, 0.42f, 0.28f, 1};
  cam->transform()->SetPosition({0, 0, -135});
  auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  BattleHud* hud = BattleHud::Create(canvas->transform(), engine::GameObject::Create("Marker"));
  ASSERT_NE(hud, nullptr);

  // Out of a full cooldown of 15 these give fills of 0.28, 0 (ready), about 0.83 and 0.04. The
  // last one belongs to the dead unit, whose button shows the dead state instead of its cooldown.
  const float cooldowns[] = {4.2f, 0, 12.5f, 0.6f};
  for (int i = 0; i < 4; ++i) {
    // The four units stand 3 apart and centred, at x -4.5, -1.5, 1.5 and 4.5.
    auto u = h.AddFighter(BattleObjectCampType::PLAYER, {float(i) * 3 - 4.5f, -5, 0}, 100, 1);
    auto ace = std::make_shared<BattleSkillData>();
    ace->mCooldownValue = 15;
    ace->mCooldownTime = cooldowns[i];
    u->mAceSkill = ace;
    u->mIsDead = i == 3;
  }
  std::vector<BattleObjectViewPort*> foes;
  for (int i = 0; i < 3; ++i) {
    h.AddFighter(BattleObjectCampType::ENEMY, {float(i) * 4 - 4, 4, 0}, 100, 1);
    // The view just added is the last in the list. Updating it with no time passing puts it at its
    // unit's place before a damage number is aimed at it.
    h.scene->views.back()->UpdatePos(0);
    foes.push_back(h.scene->views.back().get());
  }
  auto support = h.AddFighter(BattleObjectCampType::PLAYER, {0, -9, 0}, 100, 0);
  support->mBaseType = BattleBaseObjectType::EFFECT;
  for (auto* slot : {&support->mSupportSkill1, &support->mSupportSkill2}) {
    *slot = std::make_shared<BattleSkillData>();
    (*slot)->mCooldownValue = 20;
  }
  // With 8 left of 20 the second support button is drawn partly filled, unlike the first.
  support->mSupportSkill2->mCooldownTime = 8;
  BattleManager::Instance()->mBattlePlayerSupportUnitData = support;
  h.scene->set_enabled(false);  // the fight stands still for the picture

  hud->BindAceButtons(h.Manager().mBattleObjectList);
  // The support group starts out hidden after Create, so it has to be switched on for its buttons
  // to appear in the picture.
  hud->mSupportSkillGroupObject->SetActive(true);
  hud->BattleUpdate(0);
  const int damages[] = {128, 75, 2260, 41, 966, 3};
  for (int i = 0; i < 6; ++i) {
    // Six hits over three foes give each foe two numbers; 2260 and 966 are the critical ones. The
    // four steps after each hit stagger the animations, so the numbers are caught at different
    // heights or stages.
    BattleShowInfoManager::ShowDamage(foes[size_t(i) % foes.size()], damages[i], i == 2 || i == 4);
    Step(4);
  }
  hud->BattleUpdate(0);
  ShootPng("battle_hud_fight.png");
}

}  // namespace
}  // namespace game::testing
