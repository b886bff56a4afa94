// The battle scene's HUD layer, one template under the scene's canvas: the text layer with its
// damage numbers, the ace buttons and the support buttons with their group. The scene calls:
//   Create(canvas, supportTarget)     at set-up, before any hit can be printed
//   BindAceButtons(objects)           when the fight starts: frees every ace button, then binds
//                                     the active player units with an ace skill in list order
//   InitSupportButtons()              when the fight starts (then shows mSupportSkillGroupObject)
//   BattleUpdate(t)                   every frame after the manager, with the battle time
//   BattleShowInfoManager::ShowDamage from the scene port's ShowDamage
//   StepFirstSupportButton() and SetFirstSupportTip(on) for the tutorial's support-skill step
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "game/battlefield/BattleObjectList.hpp"

namespace game {

class BattleShowInfoManager;
class BattleSuperSkillComponent;
class BattleSupportSkillComponent;
class BattleUnitObjectData;

class BattleHud : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Scene/BattleScene/BattleHud.json";

  engine::Ref<engine::GameObject> mSupportSkillGroupObject;
  // In hierarchy order, found when the HUD wakes.
  std::vector<engine::Ref<BattleSuperSkillComponent>> mBattleSuperSkillComponentList;
  std::vector<engine::Ref<BattleSupportSkillComponent>> mBattleSupportSkillComponentList;

  BattleHud() { receivesFrameCalls_ = false; }
  void Awake() override;

  // The HUD template under parent, its support buttons aiming with the scene's marker; null,
  // with an error logged, when the template does not load.
  static BattleHud* Create(engine::Transform* parent, engine::GameObject* supportTarget);

  BattleShowInfoManager* ShowInfo() const;
  void BindAceButtons(const BattleObjectList& objects);
  // The first free ace button takes the unit; false when none is left.
  bool AddSuperSkillControll(const std::shared_ptr<BattleUnitObjectData>& data);
  void InitSupportButtons();
  void BattleUpdate(float time);
  void StepFirstSupportButton(float time = 0);
  void SetFirstSupportTip(bool on);

 private:
  std::vector<BattleSuperSkillComponent*> aceScratch_;
};

}  // namespace game
