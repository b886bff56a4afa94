/*
 * Keeps one side's formation cells and switches on the block that a layout key names. Spawning and
 * dragging ask it for a cell by grid place or by world position, and both lookups walk the list
 * that Cells filters. InitByBattleGrids has to run before any lookup by world position, because
 * that one sees active cells only.
 */
#include "game/battle/BattlePositionGroupComponent.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/world/Renderer.hpp"
#include "game/battlefield/BattleManager.hpp"

namespace game {

namespace {

using Cell = std::pair<int, int>;

// Activation order of each layout; every larger block starts with the smaller one.
const std::vector<Cell>* LayoutCells(const std::string& key) {
  static const std::vector<Cell> k22 = {{2, 0}, {3, 0}, {2, 1}, {3, 1}};
  // Each block copies the one before it, so the definitions must keep this order: 4, 8, 12, 16 and
  // finally 24 cells.
  static const std::vector<Cell> k42 = [] {
    auto v = k22;
    v.insert(v.end(), {{1, 0}, {1, 1}, {4, 0}, {4, 1}});
    return v;
  }();
  static const std::vector<Cell> k43 = [] {
    auto v = k42;
    v.insert(v.end(), {{1, 2}, {2, 2}, {3, 2}, {4, 2}});
    return v;
  }();
  static const std::vector<Cell> k44 = [] {
    auto v = k43;
    v.insert(v.end(), {{1, 3}, {2, 3}, {3, 3}, {4, 3}});
    return v;
  }();
  static const std::vector<Cell> k64 = [] {
    auto v = k44;
    v.insert(v.end(), {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {5, 0}, {5, 1}, {5, 2}, {5, 3}});
    return v;
  }();
  // Keys are matched as whole strings, columns before rows. Anything else yields null, which
  // callers must test.
  if (key == "2;2") return &k22;
  if (key == "4;2") return &k42;
  if (key == "4;3") return &k43;
  if (key == "4;4") return &k44;
  if (key == "6;4") return &k64;
  return nullptr;
}

}  // namespace

bool BattlePositionGroupComponent::IsLayoutCell(const std::string& key, int x, int y) {
  const std::vector<Cell>* layout = LayoutCells(key);
  return layout && std::find(layout->begin(), layout->end(), Cell{x, y}) != layout->end();
}

// References that no longer resolve are left out, so callers can use the pointers without a null
// test.
std::vector<BattlePositionComponent*> BattlePositionGroupComponent::Cells() const {
  std::vector<BattlePositionComponent*> out;
  out.reserve(mBattlePositionComponentList.size());
  for (const auto& c : mBattlePositionComponentList)
    if (BattlePositionComponent* cell = c.get()) out.push_back(cell);
  return out;
}

void BattlePositionGroupComponent::ChangeAllSprite(bool key) {
  auto sprite = engine::AssetCatalogue::Instance().Load<engine::Sprite>(key ? kPlayerCellSprite : kEnemyCellSprite);
  for (BattlePositionComponent* cell : Cells())
    if (engine::SpriteRenderer* r = cell->mSpriteRenderer.get()) r->sprite = sprite;
}

void BattlePositionGroupComponent::InitByBattleGrids(const std::string& key, bool isPlayer) {
  // Switching everything off first keeps cells of an earlier, larger layout from staying on.
  for (BattlePositionComponent* cell : Cells()) cell->SetActive(false);
  const std::vector<Cell>* layout = LayoutCells(key);
  if (!layout) return;
  for (const auto& [x, y] : *layout)
    if (BattlePositionComponent* cell = GetComByBasePos(float(x), float(y), 0)) cell->SetActive(true);
  if (!isPlayer) return;
  // The scarecrow stands beside the block: on its first cell for the smallest grid, else on the
  // first column's bottom cell, raised a little.
  Cell anchor{1, 0};
  // Layouts with three or four rows keep the raise of 1; "6;4" only moves the anchor to column 0.
  float raise = 1;
  if (key == "2;2") {
    anchor = {2, 0};
    raise = 0;
  } else if (key == "4;2") {
    raise = 0.3f;
  } else if (key == "6;4") {
    anchor = {0, 0};
  }
  if (BattlePositionComponent* cell = GetComByBasePos(float(anchor.first), float(anchor.second), 0)) {
    engine::Vec3 p = cell->GetWorldPos();
    BattleManager::Instance()->mSupportUnitPos = {p.x, p.y + raise, 0};
  }
}

BattlePositionComponent* BattlePositionGroupComponent::GetComByBasePos(float x, float y, float) const {
  BattlePositionComponent* found = nullptr;
  for (BattlePositionComponent* cell : Cells())
    if (float(cell->mPosX) == x && float(cell->mPosY) == y) found = cell;
  // Inactive cells are found too, which InitByBattleGrids relies on when it looks up cells it has
  // just switched off.
  return found;
}

BattlePositionComponent* BattlePositionGroupComponent::GetComByWorldPos(float x, float y, float) const {
  BattlePositionComponent* found = nullptr;
  for (BattlePositionComponent* cell : Cells()) {
    if (!cell->mIsActive) continue;
    const engine::Vec3 p = cell->GetWorldPos();
    // The reach is under 1 unit: for a cell at (2, 3), point (2.6, 3.6) is about 0.85 away and
    // matches, while (2.8, 3.8) is about 1.13 away and does not.
    if (std::hypot(p.x - x, p.y - y) < 1) found = cell;
  }
  return found;
}

void BattlePositionGroupComponent::ResetAllEditText() {
  for (BattlePositionComponent* cell : Cells()) cell->ResetEditText();
}

std::string BattlePositionGroupComponent::GetFormationMsg() const {
  std::string out;
  for (BattlePositionComponent* cell : Cells()) {
    const std::string text = cell->GetEditText();
    // Empty and "0" cells are skipped before the separator is added, so none is doubled. Texts 7
    // at (2, 0) and 9 at (3, 1) give "2&0&7|3&1&9".
    if (text.empty() || text == "0") continue;
    if (!out.empty()) out += "|";
    out += std::to_string(cell->mPosX) + "&" + std::to_string(cell->mPosY) + "&" + text;
  }
  return out;
}

}  // namespace game
