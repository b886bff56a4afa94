// One camp's formation grid: 24 cells (x 0..5, y 0..3) of which a chapter's BattleGrids key
// switches on a centred block; answers the cell lookups of spawning and dragging.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/battlefield/BattlePosition.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game {

class BattlePositionGroupComponent : public CustomBehaviour {
 public:
  static constexpr const char* kPlayerCellSprite = "Scene/BattleScene/Image/img_guanqia_hongdi2.png";
  static constexpr const char* kEnemyCellSprite = "Scene/BattleScene/Image/img_guanqia_hongdi.png";

  std::vector<engine::Ref<BattlePositionComponent>> mBattlePositionComponentList;

  void ChangeAllSprite(bool key);
  // Every cell off, then the cells of the layout on; the player's grid also writes the support
  // unit's place into the battle manager. An unknown key leaves every cell off.
  void InitByBattleGrids(const std::string& key, bool isPlayer);
  BattlePositionComponent* GetComByBasePos(float x, float y, float z) const;
  BattlePositionComponent* GetComByWorldPos(float x, float y, float z) const;
  void ResetAllEditText();
  std::string GetFormationMsg() const;

  std::vector<BattlePositionComponent*> Cells() const;
  // Whether the layout `key` switches cell (x, y) on; false for every cell of an unknown key.
  static bool IsLayoutCell(const std::string& key, int x, int y);
};

}  // namespace game
