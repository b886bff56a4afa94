// The battle screen's formation reminder (a red dot on the "Formation" button when a stronger
// lineup is possible), the developer layout editor that turns numbers typed into grid cells
// into a formation text, and the scene marker component.
#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/Records.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class InputField;
}

namespace game {

class BattlePositionGroupComponent;

class ButtonFormationCtr : public BaseDialog, public IMessageHandler {
 public:
  // The check runs this long after start, once the scene's set-up has fielded its lineup.
  static constexpr float kCheckDelay = 0.02f;

  std::vector<int32_t> mRestrictionTypes;
  std::vector<std::shared_ptr<MyHeroMantisInfo>> mMyHeroMantisInfo;
  std::vector<std::shared_ptr<MyMantisInfo>> mMyMantisInfo;
  engine::Ref<engine::GameObject> mRemainObj;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  // True when a stronger normal or hero lineup is possible.
  bool Check();
  // The strongest allowed mantises of distinct type names, as many as the normal limit.
  std::vector<int64_t> BestNormalLineup();
  std::vector<int64_t> BestHeroLineup();
  bool NormalCheck();
  bool HeroCheck();
};

class FormationScene : public engine::Component {
 public:
  engine::Ref<BattlePositionGroupComponent> mBattlePositionGroupComponent;
  engine::Ref<engine::InputField> mInputField;

  FormationScene() { receivesFrameCalls_ = false; }
  void Init() {}
  // "Reset": every cell back to "0"; "Create": the output shows the formation text.
  void OnClick(const std::string& name);
};

// Marks a scene object with a range; nothing reads it.
class SceneObjectComponent : public engine::Component {
 public:
  float mRange = 2;
  SceneObjectComponent() { receivesFrameCalls_ = false; }
};

}  // namespace game
