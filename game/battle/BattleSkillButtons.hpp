// The fight's skill buttons: one ace button per player unit with an ace skill, and one button per
// support skill slot of the player's support unit. The battle scene binds, prepares and steps
// them; a support button also aims by hand through the pointer's press, drag and release.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/ParamMap.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class BattleUnitObjectData;

class BattleSuperSkillComponent : public CustomBehaviour {
 public:
  bool mIsActive = false;
  engine::Ref<engine::Image> mImageBack, mImageHead, mImageDeadHead;
  engine::Ref<engine::Image> mImageCoolDown;
  engine::Ref<engine::Text> mTextCoolDown;
  engine::Ref<engine::Image> mImageCanUse;
  engine::Ref<engine::GameObject> mDeadObject;
  bool mIsUse = false;
  // Weak: a bound button must not keep the last battle's models alive.
  std::weak_ptr<BattleUnitObjectData> mBattleUnitObjectData;
  std::string mSkillId;
  engine::Ref<engine::CanvasGroup> mCanvasGroupHead;

  // Binds and shows the button; a hero mantis brings its own head, grey head and frame.
  void Init(const std::shared_ptr<BattleUnitObjectData>& data);
  void SetActive(bool key);
  // The bound unit casts its ace skill (it refuses while cooling down or after the battle).
  void OnClick();
  void BattleUpdate(float time);
  // Frees the button for the next fight's binding.
  void Unbind();
  // The scene's AddSuperSkillControll: binds data to the first button in list order that is not
  // in use; false when every button is taken (the unit gets none).
  static bool BindFirstFree(const std::vector<BattleSuperSkillComponent*>& buttons,
                            const std::shared_ptr<BattleUnitObjectData>& data);

 private:
  std::array<char, 16> digits_{};
};

class BattleSupportSkillComponent : public CustomBehaviour,
                                    public engine::IPointerDownHandler,
                                    public engine::IDragHandler,
                                    public engine::IPointerUpHandler {
 public:
  // 1 serves the first support slot, any other number the second.
  int mId = 1;
  engine::Ref<engine::Image> mImageSupportSkillIcon, mImageSupportSkillCd;
  engine::Vec3 mStartPoint{0, 0, 0};
  engine::Ref<engine::GameObject> mTipObject, mArrowObject;
  // Screen position of the tutorial hand.
  engine::Vec3 mCurTipPos{0, 0, 0};
  bool mIsMove = false;
  // The scene's aiming marker.
  engine::Ref<engine::GameObject> mSupportTargetObject;

  // How far (world units) a press moves before it is a drag; how fast the hand moves (screen
  // units per step) and how close to its target it turns back.
  static constexpr float kDragThreshold = 1;
  static constexpr float kTipStep = 10;
  static constexpr float kTipArrive = 5;

  void Init();
  void SetTipObjectActive(bool key);
  void BattleUpdate(float time);
  void AutoSkill();
  // Where AutoSkill aims, by the slot skill's id: the nearest enemy (1, 3, 5), the most injured
  // player unit (2, 4), else, or without such a unit, the origin.
  engine::Vec2 AutoTarget() const;
  void SetActive(bool) {}
  void OnClick() {}

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

  // Degrees from `from` to `to`, 0 along +x, in [0, 360).
  static float DirectionDegrees(engine::Vec2 from, engine::Vec2 to);

 private:
  static std::shared_ptr<BattleUnitObjectData> SupportUnit();
  // The point under the pointer in the battle's world, at z 0.
  static engine::Vec3 WorldPoint(engine::Vec2 screen);
  void Cast(const std::shared_ptr<BattleUnitObjectData>& unit, engine::Vec2 target);
  void UpdateTip(const BattleUnitObjectData& unit);
};

}  // namespace game
