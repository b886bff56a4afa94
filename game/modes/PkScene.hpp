// The automatic one-to-one fight on two branches ("PkScene"): both fighters stand pinned to their
// branch anchors and trade blows; the branch of a hurt fighter shakes. The fight starts 2 battle
// seconds after the scene, or at "Fight", whichever comes first, and only once.
#pragma once
#include <string>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/routine/Routine.hpp"
#include "game/battlefield/PkManager.hpp"
#include "game/modes/DuelSceneBase.hpp"

namespace engine {
class Scene;
}

namespace game {

class PkScene : public DuelSceneBase {
 public:
  static constexpr const char* kTemplatePath = "Scene/PkScene/PkScene";
  static inline PkScene* Instance = nullptr;

  PkManager* mPkManager = nullptr;
  engine::Ref<engine::GameObject> mButtonFightObject;
  float mFightTimer = 2;
  engine::Ref<engine::GameObject> mLeftBranchObject, mRightBranchObject;
  // Set once the fight has started: neither the timer nor "Fight" starts it again.
  bool mIsFightStarted = false;

  // The singleton of the moment (tests replace it between scenes).
  BattleManagerBase* Manager() const override { return PkManager::Instance(); }

  void Start() override;
  void OnDestroy() override;
  void Update() override { StepFrame(mPkManager); }
  void Step(float t) override;

  void OnClick(const std::string& name);
  void StartFight();
  void StartLeftBranchShake(float shakeTime, float shakeStrength) override;
  void StartRightBranchShake(float shakeTime, float shakeStrength) override;
  void StartGuideEvent(const std::string& guideID);
  void EndGuideEvent(const std::string& guideID);
  void AddEnemyUnit() { mPkManager->CreateEnemyUnit(); }

 private:
  void InitBattle();
  engine::Routine PlayerSetUp();
  engine::Routine EnemySetUp();
  void Shake(engine::GameObject* branch, engine::TweenPtr& running, float time, float strength);
  engine::TweenPtr mLeftShake, mRightShake;
};

// Builds "PkScene" from its template.
void BuildPkScene(engine::Scene& scene);

}  // namespace game
