// The GM tools and panel over the shipped templates: the platform services against the local
// game server (the permission service too), the dialog layer, the confirm popup and the loading
// overlay, the GM types, a clock with simulated time away, and the GM tools on.
#pragma once
#include <string>

#include "engine/assets/Template.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "game/mainscreen/GmConfig.hpp"
#include "game/mainscreen/GmTools.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/ui/PopComponent.hpp"
#include "tests/game/platform/ServicesFixture.hpp"

namespace game::testing {

class GmTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    RegisterGmTypes();
    Shipped(std::string(UiRoot::PopDialog));
    GameSettings* s = GameSettings::Instance();
    s->GM_TOOL_ENBALE = true;
    s->NTP_CHECK_ENABLE = false;
    s->GM_PERMISSION_URL = server.BaseUrl();
    Set(StaticDataInterface::Props, {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}, {"Quality", "1"}},
                                     {{"Id", "Leaf"}, {"Name", "叶子"}, {"Type", "2"}, {"Quality", "1"}},
                                     {{"Id", "Diamond"}, {"Name", "钻石"}, {"Type", "7"}, {"Quality", "4"}}});
    Set(StaticDataInterface::MantisHero, {{{"Id", "Hero1"}, {"Name", "螳螂王"}, {"Quality", "3"}},
                                          {{"Id", "Hero2"}, {"Name", "螳螂后"}, {"Quality", "3"}}});
    Load();
    running = AddRunningManager();
    engine::GameObject::Create("WorldTimeManager")->AddComponent<WorldTimeManager>();
    Step();
  }
  void TearDown() override {
    if (WorldTimeManager::Instance) engine::DestroyImmediate(WorldTimeManager::Instance->gameObject());
    ServicesTest::TearDown();
  }

  GMPropsListDialog* OpenProps() { return Open<GMPropsListDialog>(Constant::GMPropsListDialog); }
  static PopComponent* Pop() { return PopComponent::GetInstance(); }
  static bool Popped(const std::string& text) { return Pop() && Pop()->IsShown() && Pop()->content->text == text; }

  RunningManager* running = nullptr;
};

}  // namespace game::testing
