// The red dot on a button: shown while its type's rule holds. Rules read the player model, the
// tables and the feature gates only. Event-driven rules run after one of four routes, per-second
// rules every second.
#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Object.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/MessageManager.hpp"

namespace engine {
class GameObject;
}

namespace game {

enum class RedType : int32_t {
  None = 0, MainTask = 1, SevenTask = 2, HangUp = 3, SignIn = 4, HandBook = 5, EquipmentUp = 6, Achievement = 7,
  Speciment = 8, GoOut = 9, SanXian = 10, Occupy = 11, HeroMantis = 12, MysteriousCocoon = 13, CatchMantis = 14,
  SupportSkill = 15, TalentTree = 16, Build = 17, Population = 18, HeroMantisTetom = 19, HeroMantisOnWar = 20,
  HeroMantisUpStar = 21, BattlePass = 22, TempleEnergy = 23,
};

class RedTipWidget : public CustomBehaviour, public IMessageHandler {
 public:
  engine::Ref<engine::GameObject> mRedTip;
  RedType mRedType = RedType::None;
  bool mIsRefreshRed = false;
  float mMaxOffLineTime = 0;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void CheckRed();

  // The rule of a type for the current player (false for types without a rule).
  static bool RuleHolds(RedType type, float maxOffLineTime);
  static bool IsEventDriven(RedType type);
  static bool IsPerSecond(RedType type);
};

}  // namespace game
