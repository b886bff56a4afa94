// Which battle-like mode runs, for the code all modes share: the duel when the run's duel flag
// is set, else PK when its PK flag is set, else the chapter-type battle. The duel flag is
// always tested first. RunningManager() is the one place that makes this choice; the other
// answers read it.
#pragma once
#include "game/battlefield/BattleObjectList.hpp"
#include "game/battlefield/BattlePorts.hpp"

namespace game {

class BattleManagerBase;

// The manager and the scene of the mode that runs now.
struct RunningBattle {
  BattleManagerBase& manager;
  // Null when no scene is bound.
  BattleScenePort* scene;
};

class BattleMode {
 public:
  static bool IsDeulFight();
  static bool IsPkFight();
  // The running mode's manager, for the queries every mode's manager answers.
  static BattleManagerBase& RunningManager();
  // Its manager and scene together.
  static RunningBattle Running();
  // The running mode's manager, as the registry its objects join.
  static IBattleObjectRegistry& RunningRegistry();
  // The running mode's object list.
  static BattleObjectList& RunningObjectList();
  // The running mode's scene; null when none is bound.
  static BattleScenePort* RunningScene();
};

}  // namespace game
