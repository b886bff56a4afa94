// The platform services against the local game server: a fresh save folder, settings pointing
// at the server, the client, facade and cloud-save components on one object.
#pragma once
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/GameObject.hpp"
#include "game/platform/NetManager.hpp"
#include "game/platform/PlatformLog.hpp"
#include "game/platform/PlatformSeams.hpp"
#include "game/platform/RemoteDataManager.hpp"
#include "game/platform/SDKInterfaceVelmo.hpp"
#include "game/platform/SDKManager.hpp"
#include "tests/game/model/ModelFixture.hpp"
#include "tests/game/platform/LocalGameServer.hpp"
#include "tests/engine/net/FreePort.hpp"
#include "tests/engine/StepUntil.hpp"

namespace game::testing {

class PlatformTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    InstallPlatformSeams();
    auto settings = std::make_unique<GameSettings>();
    settings->HttpTestUrl = server.BaseUrl();
    GameSettings::Replace(std::move(settings));
    NetManager::Timeout = 1;
    RemoteDataManager::sUploadsSuspended = false;
    root = engine::GameObject::Create("Platform");
    net = root->AddComponent<NetManager>();
    sdk = root->AddComponent<SDKManager>();
  }
  void TearDown() override {
    engine::DestroyImmediate(root);
    Step();
    NetManager::Timeout = 10;
    RemoteDataManager::sUploadsSuspended = false;
    ModelTest::TearDown();
  }

  SDKInterfaceVelmo& device() { return static_cast<SDKInterfaceVelmo&>(*sdk->mSDKInterface); }

  bool StepUntil(const std::function<bool()>& pred) {
    return engine::testing::StepUntil([this] { Step(); }, pred, std::chrono::milliseconds(2));
  }
  // A few more frames, so that a second callback would have shown up.
  void Settle() {
    for (int i = 0; i < 5; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Points the client at a port nothing listens on.
  void RefuseConnections() { GameSettings::Instance()->HttpTestUrl = engine::testing::RefusedHttpUrl(); }

  LocalGameServer server;
  engine::GameObject* root = nullptr;
  NetManager* net = nullptr;
  SDKManager* sdk = nullptr;
};

}  // namespace game::testing
