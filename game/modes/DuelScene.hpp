// The hand-controlled one-to-one duel ("DeulScene"): sets up both fighters from "battleData",
// opens the duel skill pick, starts the fight with the picked skill, steps the duel manager,
// follows and zooms on the two fighters, paints the HP bars and cooldowns, and answers the drag
// pad, the attack and skill buttons, auto mode and the duel tutorial's gates.
#pragma once
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/modes/DuelSceneBase.hpp"

namespace engine {
class Scene;
}

namespace game {

class DeulScene : public DuelSceneBase {
 public:
  static constexpr const char* kTemplatePath = "Scene/DeulScene/DeulScene";
  static inline DeulScene* Instance = nullptr;

  DeulManager* mDeulManager = nullptr;
  engine::Ref<engine::Image> mImageNormalAttackIcon, mImageNormalAttackCd;
  engine::Ref<engine::Text> mTextNormalAttackCd;
  engine::Ref<engine::Image> mImageSkillIcon, mImageSkillCd;
  engine::Ref<engine::Text> mTextSkillCd;
  engine::Ref<engine::GameObject> mBattleAutoOpenObject, mBattleAutoingObject;
  engine::Ref<engine::GameObject> mPlayerControllObject;
  engine::Ref<engine::Text> mTextTitle;
  // The tutorial's step list; switched on when the fight starts, so the tutorial never talks
  // over the skill pick.
  engine::Ref<engine::GameObject> mGuideStepsObject;

  // The singleton of the moment (tests replace it between scenes).
  BattleManagerBase* Manager() const override { return DeulManager::Instance(); }

  void Start() override;
  void OnDestroy() override;
  void Update() override { StepFrame(mDeulManager); }
  void Step(float t) override;

  void OnClick(const std::string& name);
  void StartFight();
  void FinishSelectSkill(const std::string& id) override;
  void RefreshBaseAttackIcon() override;
  void RefreshSuperSkillIcon() {}

  // The drag pad: only the sign of x is read (forward when positive).
  void ControllAnimPointDown(float /*x*/, float /*y*/) {}
  void ControllAnimPointDrag(float x, float y);
  void ControllAnimPointUp(float x, float y);

  void StartGuideEvent(const std::string& guideID);
  void EndGuideEvent(const std::string& guideID);

  // The manager's test opponent.
  void AddEnemyUnit() { mDeulManager->CreateEnemyUnit(); }

  // Knock-backs stop at the bound markers.
  engine::GameObject* PlayerBoundaryObject() const override { return mBgLeftBoundaryObject.get(); }
  engine::GameObject* EnemyBoundaryObject() const override { return mBgRightBoundaryObject.get(); }

 private:
  void InitBattle();
  void ShowAutoMode();
  void GivePickedSkill();
  static std::string SkillAssetName(const std::string& id);
  // The pick's skill, held until the player's fighter has been set up.
  std::string mPickedSkillID;
  engine::Routine PlayerSetUp();
  engine::Routine EnemySetUp();
};

// The drag pad under the duel's hand controls: press, drag and release reach the scene with the
// pointer's offset from where the press began, in screen pixels.
class DuelDragPad : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
 public:
  engine::Ref<DeulScene> mDeulScene;
  // The knob that follows the finger sideways, up to mKnobRange pixels.
  engine::Ref<engine::GameObject> mKnob;
  float mKnobRange = 90;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override { OnDrag(e); }
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData&) override {}

 private:
  DeulScene* Scene() const;
  void MoveKnob(float dx);
  bool mHeld = false;
};

// Builds "DeulScene" from its template.
void BuildDeulScene(engine::Scene& scene);

}  // namespace game
