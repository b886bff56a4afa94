// The breeding-ground and tutorial seams that start-up installs until those folders serve them:
// they reach today's scene and tutorial step only while those exist.
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/GameObject.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/mainscreen/GuideManager.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/start/StandInSeams.hpp"

namespace game {
namespace {

struct RouteCounter : IMessageHandler {
  explicit RouteCounter(std::string_view route) { MessageManager::Instance().AddListener(route, this); }
  ~RouteCounter() override { MessageManager::Instance().RemoveListenerAll(this); }
  void MessageCallbackHandler(const std::string&, const std::any&) override { ++count; }
  int count = 0;
};

class StandInSeamsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BreedManager::ResetInstance();
    InstallStandInSeams();
  }
  void TearDown() override {
    ResetModelSeams();
    BreedManager::ResetInstance();
    EngineTest::TearDown();
  }
  // A breeding scene with its need-sell hint, published to the manager.
  BreedScene* OpenScene() {
    auto* scene = engine::GameObject::Create("BreedScene")->AddComponent<BreedScene>();
    scene->mPaints.mNeedSellObject = engine::GameObject::Create("NeedSell");
    BreedManager::Instance()->mScene = scene;
    return scene;
  }
};

TEST_F(StandInSeamsTest, TheBreedingSceneIsReachedOnlyWhileItLivesAndTheManagerHoldsIt) {
  RouteCounter inTree(Constant::MSG_NOTIFY_IN_BREEDTREE);
  BreedSeam::Get().ChangeCameraToHole();
  BreedSeam::Get().HideNeedSellObject();
  EXPECT_EQ(inTree.count, 0);

  BreedScene* scene = OpenScene();
  engine::GameObject* hint = scene->mPaints.mNeedSellObject.get();
  BreedSeam::Get().ChangeCameraToHole();
  EXPECT_EQ(inTree.count, 1);
  BreedSeam::Get().HideNeedSellObject();
  EXPECT_FALSE(hint->activeSelf());

  // A destroyed scene counts as none.
  engine::DestroyImmediate(scene->gameObject());
  BreedSeam::Get().ChangeCameraToHole();
  EXPECT_EQ(inTree.count, 1);

  // A reset manager holds no scene of an earlier test.
  OpenScene();
  BreedManager::ResetInstance();
  BreedSeam::Get().ChangeCameraToHole();
  EXPECT_EQ(inTree.count, 1);
}

TEST_F(StandInSeamsTest, TheTutorialIsGuidingWhileAStepIsCurrent) {
  EXPECT_FALSE(GuideSeam::Get().HasCurrentStep()) << "no driver alive";
  auto* driver = engine::GameObject::Create("GuideManager")->AddComponent<GuideManager>();
  EXPECT_FALSE(GuideSeam::Get().HasCurrentStep());
  driver->mCurGuide = std::make_shared<GuideItem>();
  EXPECT_TRUE(GuideSeam::Get().HasCurrentStep());
  EXPECT_TRUE(GuideSeam::Get().IsGuiding());
  driver->mCurGuide = nullptr;
  EXPECT_FALSE(GuideSeam::Get().IsGuiding());
  engine::DestroyImmediate(driver->gameObject());
  EXPECT_FALSE(GuideSeam::Get().IsGuiding());
}

}  // namespace
}  // namespace game
