// Which battle-like mode runs, for the code all modes share: the duel when the run's duel flag
// is set, else PK when its PK flag is set, else the chapter-type battle. The duel flag is
// always tested first.
#pragma once
#include "game/battlefield/BattlePorts.hpp"

namespace game {

class BattleMode {
 public:
  static bool IsDeulFight();
  static bool IsPkFight();
  // The running mode's manager, as the registry its objects join.
  static IBattleObjectRegistry& RunningRegistry();
  // The running mode's scene; null when none is bound.
  static BattleScenePort* RunningScene();
};

}  // namespace game
