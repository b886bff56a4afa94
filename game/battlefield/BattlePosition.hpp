// Formation cells and the drag of a unit's figure between them. Before a chapter-type fight the
// player drags mantises onto free cells, swaps them with an occupant, or pulls them down off the
// field to withdraw them; each change goes into the stored lineup at once. Once the fight runs a
// touch on a unit opens (or refreshes) the unit information popup instead.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/world/Physics.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace engine {
class SpriteRenderer;
class InputField;
}  // namespace engine

namespace game {

class BattleUnitObjectData;

// One formation cell of the battle scene; the scene's cell group lists and switches them.
class BattlePositionComponent : public CustomBehaviour {
 public:
  int32_t mPosX = 0;
  int32_t mPosY = 0;
  engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
  bool mIsActive = false;
  engine::Ref<engine::GameObject> mEditObject;
  engine::Ref<engine::InputField> mInputField;

  void Init() {}
  void SetActive(bool key);
  engine::Vec3 GetWorldPos() const;
  std::string GetEditText() const;
  void ResetEditText();
};

// The touch handler on a unit's figure: the figure's tap area (its "Formation" child, switched on
// for the player's units of a fight) brings world touches here.
class BattlePositionControllComponent : public CustomBehaviour,
                                        public engine::IDragHandler,
                                        public engine::IPointerUpHandler,
                                        public engine::WorldPointerHandler {
 public:
  // Withdrawn when dropped at or below this line.
  static constexpr float kWithdrawY = -13;

  bool mCanControll = false;
  std::weak_ptr<BattleUnitObjectData> mBattleUnitObjectData;
  bool mIsFighting = false;

  void OnDrag(engine::PointerEventData& e) override { DragTo(e.position); }
  void OnPointerUp(engine::PointerEventData&) override { Drop(); }
  void OnWorldDrag(const engine::WorldPointerEvent& e) override {
    if (e.position.x != e.pressPosition.x || e.position.y != e.pressPosition.y) DragTo(e.position);
  }
  void OnWorldPointerUp(const engine::WorldPointerEvent&) override { Drop(); }
  // The drag step at a screen position.
  void DragTo(engine::Vec2 screen);
  // The touch is released.
  void Drop();
};

}  // namespace game
