// The platform fixture with the dialog layer and the loading overlay of the shipped templates,
// the platform's component types, the SDK wrappers and stand-ins fresh, and videos of 3 s.
#pragma once
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/MainThread.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/platform/AdManager.hpp"
#include "game/platform/LocalAnalyticsSDK.hpp"
#include "game/platform/LocalMediation.hpp"
#include "game/platform/PlatformTypes.hpp"
#include "game/platform/VelmoSDK.hpp"
#include "game/ui/LoadingCricleComponent.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/ui/UiRoot.hpp"
#include "tests/game/platform/PlatformFixture.hpp"
#include "tests/game/ui/ShippedTemplates.hpp"

namespace game::testing {

class AdTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    VelmoGameSDK::ResetVelmoSDK();
    ResetLocalAnalyticsSDKs();
    RegisterPlatformTypes();
    UiHooks::Reset();
    engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
    canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    Shipped(std::string(UiRoot::DialogLayer));
    overlay = Shipped(std::string(UiRoot::LoadingCricle))->GetComponent<LoadingCricleComponent>();
    GameSettings* s = GameSettings::Instance();
    s->AdShowType = AD_SHOW_TYPE::Real;
    s->AD_SIMULATED_VIDEO_TIME = 3;
  }
  void TearDown() override {
    PlatformTest::TearDown();
    VelmoGameSDK::ResetVelmoSDK();
    ResetLocalAnalyticsSDKs();
    engine::MainThread::Clear();
    UiHooks::Reset();
  }

  engine::GameObject* Shipped(const std::string& path) {
    return game::testing::InstantiateShipped(path, canvas->transform());
  }

  // The facade's start-up (the publishing SDK, then in the real mode the advertisement adapter
  // and the manager), waited for.
  void StartPlatform() {
    auto handle = engine::StartCoroutine(sdk, sdk->Init());
    ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
  }
  // Game time, frame by frame.
  void RunFor(float seconds) { backend().RunFor(seconds); }
  // Start-up and the first preload (2 s after the manager's Init).
  void StartUntilReady() {
    StartPlatform();
    ASSERT_NE(AdManager::Instance, nullptr);
    RunFor(2.1f);
    ASSERT_TRUE(AdManager::Instance->mIsAdReady);
  }
  std::vector<engine::SaveJson> Lines(const std::string& sdkName = "") {
    std::vector<engine::SaveJson> out;
    for (auto& line : AnalyticsLog::ReadAll())
      if (sdkName.empty() || line["sdk"] == sdkName) out.push_back(line);
    return out;
  }

  engine::GameObject* canvas = nullptr;
  LoadingCricleComponent* overlay = nullptr;
};

}  // namespace game::testing
