// The gift-code, rating and feedback dialogs over the local game server: the platform fixture
// with the dialog layer, the widget types (the reward list), a props table and a manual clock.
#pragma once
#include <string>

#include "engine/core/Clock.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/Constant.hpp"
#include "game/platform/LocalPlatformSDK.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/widgets/WidgetTypes.hpp"
#include "tests/game/platform/AdFixture.hpp"

namespace game::testing {

class ServicesTest : public AdTest {
 protected:
  void SetUp() override {
    AdTest::SetUp();
    RegisterWidgetTypes();
    engine::Clock::SetSource(clock);
    Set(StaticDataInterface::Props, {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}, {"Quality", "1"}},
                                     {{"Id", "Leaf"}, {"Name", "叶子"}, {"Type", "2"}, {"Quality", "1"}}});
    Set(StaticDataInterface::PayShop, {{{"ID", "Pack"}, {"CurrencyType", "1"}, {"RewardTypes", "1"},
                                        {"RewardIds", "Leaf"}, {"RewardCounts", "8"}}});
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    LocalReviewManager::Reset();
  }
  void TearDown() override {
    LocalReviewManager::Reset();
    AdTest::TearDown();
    engine::Clock::SetSource(nullptr);
  }

  // Opens the shipped dialog of a path and answers its controller.
  template <class D>
  D* Open(std::string_view path) {
    DialogManager::CreateDialog(std::string(path), nullptr, {});
    EXPECT_TRUE(StepUntil([&] { return DialogManager::Instance->FindDialog(std::string(path)) != nullptr; }));
    Step();
    return dynamic_cast<D*>(DialogManager::Instance->FindDialog(std::string(path)));
  }
  static bool IsOpen(std::string_view path) { return DialogManager::IsDialogExist(std::string(path)); }
  static engine::InputField* Field(const engine::Ref<engine::InputField>& f) { return f.get(); }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  UserModel* user = nullptr;
};

}  // namespace game::testing
