// Floating tips: rising tips that stack (the game's usual tip) and one centred tip.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}

namespace game {

class TipComponent : public engine::Component {
 public:
  // Rising speed and life height of a rising tip, in canvas units.
  static constexpr float kRiseSpeed = 350;
  static constexpr float kStartY = 200;
  static constexpr float kLifeHeight = 500;

  // Template of a rising tip (kept inactive); its height is the stacking distance and its
  // child "TextTip" holds the text.
  engine::Ref<engine::GameObject> mTipPrefab;
  std::vector<engine::Ref<engine::GameObject>> mTipPrefabObjects;  // oldest first
  // Template of the centred tip; the text is on its root.
  engine::Ref<engine::GameObject> mTip;
  std::vector<engine::SequencePtr> mTipSeqs;
  std::vector<engine::Ref<engine::GameObject>> mTips;

  static inline TipComponent* gManager = nullptr;
  static TipComponent* GetInstance() { return gManager; }

  void AddTip(const std::string& text);
  void ShowTip(const std::string& text);

  void Awake() override { gManager = this; }
  void Update() override;
  void OnDestroy() override;

 private:
  void Respace();
};

}  // namespace game
