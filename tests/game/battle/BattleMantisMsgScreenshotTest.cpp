// The battle unit card of an owned mantis with talents, and the developer damage list, drawn to
// PNG over a field-coloured backdrop.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.hpp"
#include "game/battle/BattleMantisMsgDialog.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/model/BattleData.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"
#include "tests/game/widgets/MantisInfoFixture.hpp"

namespace game::testing {
namespace {

// Both tests open a dialog through DialogManager, let frames run and write the canvas to a PNG;
// they assert nothing about its contents. The fixture supplies the canvas and the owned mantis,
// and set-up resets the BattleManager singleton so that damage totals from another test can't
// appear in the list.
class BattleMantisMsgScreenshotTest : public MantisInfoTest {
 protected:
  void SetUp() override {
    MantisInfoTest::SetUp();
    RegisterBattleMantisMsgTypes();
    BattleManager::ResetInstance();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // First among the siblings, the backdrop is drawn before the dialogs and so lies behind them.
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
  }
};

TEST_F(BattleMantisMsgScreenshotTest, OwnedUnitCard) {
  auto owned = Own("M3", 100);
  owned->starQuality = -2;
  auto info = std::make_shared<BattleMantisInfo>();
  info->ID = "M3";
  // The uid ties the battle unit to the owned record, which is where the star quality set above
  // lives.
  info->uid = owned->uid;
  auto attrs = std::make_shared<BattleAttributes>();
  (*attrs)[AttributeType::MaxHp] = 123456;
  (*attrs)[AttributeType::AttackSpeed] = 50;
  (*attrs)[AttributeType::Attack] = 880;
  (*attrs)[AttributeType::MoveSpeed] = 120;
  info->attributes = attrs;
  for (const char* t : {"T1", "T2", "T3"}) info->talentInfos[t] = std::make_shared<TalentInfo>(TalentInfo{t, 2});
  auto p = std::make_shared<ParamMap>();
  (*p)["BattleMantisInfo"] = info;
  DialogManager::CreateDialog(std::string(Constant::BattleMantisMsgDialog), p, nullptr);
  // Long enough for the card's slide to finish, so the picture shows it at rest.
  RunFor(0.5f);
  ShootPng("battle_unit_card.png");
}

TEST_F(BattleMantisMsgScreenshotTest, DamageList) {
  auto& dps = BattleManager::Instance()->mDpsParameters;
  dps["Skill_NormalAttack"] = 15230;
  dps["Skill_CommonShoot"] = 4810;
  dps["Skill_Fireball"] = 990;
  auto p = std::make_shared<ParamMap>();
  (*p)["IsDps"] = true;
  DialogManager::CreateDialog(std::string(Constant::NewListDialog), p, nullptr);
  Step(5);
  ShootPng("battle_damage_list.png");
}

}  // namespace
}  // namespace game::testing
