// An egg hatched on the breeding ground, headless on the shipped data: two owned mantises lay an
// egg in the first nest, a tap on the nest through the screen opens the hatching dialog, the
// hatch pays its price, the notice or the result shows the new mantis, and the new mantis walks
// the ground.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/save/SaveFile.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Widgets.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Physics.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedDialogs.hpp"
#include "game/collection/NewGetMantisDialog.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/SceneTransitionHooks.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/LoginDialog.hpp"
#include "game/platform/NetManager.hpp"
#include "game/platform/RemoteDataManager.hpp"
#include "game/start/GameBoot.hpp"
#include "game/start/MainScene.hpp"
#include "game/start/StartScene.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/ui/UiHooks.hpp"
#include "tests/e2e/GameE2EFixture.hpp"
#include "tests/engine/save/TempDir.hpp"
#include "tests/engine/net/FreePort.hpp"

namespace game::testing {
namespace {

class HatchE2ETest : public GameE2ETest {
 protected:
  static BattleMantisObjectData* GroundMantis(int64_t uid) {
    for (auto& d : BreedManager::Instance()->mBattleObjectList)
      if (auto* m = dynamic_cast<BattleMantisObjectData*>(d.get()); m && m->mMyMantisInfo && m->mMyMantisInfo->uid == uid)
        return m;
    return nullptr;
  }
  template <class D>
  static D* Open(std::string_view path) {
    return dynamic_cast<D*>(DialogManager::Instance->FindDialog(std::string(path)));
  }

};

TEST_F(HatchE2ETest, ANestEggHatchesShowsTheNewMantisAndItWalksTheGround) {
  engine::UseRealGlyphWidths();
  engine::LogCapture log;
  ReachMainScene();
  UserModel* user = UserModel::Instance();
  ASSERT_GE(user->mMyMantisInfos.size(), 2u);
  auto it = user->mMyMantisInfos.begin();
  const int64_t father = it->first;
  const int64_t mother = (++it)->first;
  std::shared_ptr<MantisEggInfo> egg;
  ApiHelper::GenerateEgg(father, mother, 0, [&](int32_t code, const std::shared_ptr<MantisEggInfo>& e) {
    ASSERT_EQ(code, 0);
    egg = e;
  });
  ASSERT_NE(egg, nullptr);
  egg->downTime = 0;
  user->mProps["Gold"] = egg->openPrice + 50;

  // The egg is ready in the first nest: a tap on the nest, through the screen, opens the dialog.
  BreedScene* scene = BreedManager::Instance()->mScene.get();
  ASSERT_NE(scene, nullptr);
  ASSERT_FALSE(scene->mBreedNestComponentList.empty());
  BreedNestComponent* nest = scene->mBreedNestComponentList.front().get();
  ASSERT_NE(nest, nullptr);
  ASSERT_TRUE(StepUntil([&] { return nest->mEggObject && nest->mEggObject->activeInHierarchy(); }));
  backend->Step(60);  // the scene's fade-in is over
  Shoot("e2e_hatch_nest_ready.png");
  auto* collider = nest->gameObject()->GetComponent<engine::Collider2D>();
  ASSERT_NE(collider, nullptr);
  // A mantis walking over the nest takes a tap there: the tap goes where the nest is on top.
  engine::Vec3 screen{};
  ASSERT_TRUE(StepUntil([&] {
    const engine::Rect b = collider->bounds();
    for (float fy : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f})
      for (float fx : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
        screen = engine::Camera::main()->WorldToScreenPoint({b.x + b.width * fx, b.y + b.height * fy, 0});
        const engine::Vec2 p{screen.x, screen.y};
        if (engine::Physics2D::PickAt(p) == collider && !engine::EventSystem::current().IsPointerOverUI(p)) return true;
      }
    return false;
  }));
  backend->Tap({screen.x, screen.y}, engine::Input::kMousePointer);
  ASSERT_TRUE(StepUntil([] { return Open<CocoonBreakDialog>(Constant::CocoonBreakDialog) != nullptr; }));
  backend->Step(30);  // slid in
  auto* hatch = Open<CocoonBreakDialog>(Constant::CocoonBreakDialog);
  EXPECT_TRUE(hatch->mBroodingObj->activeInHierarchy());
  Shoot("e2e_hatch_ready.png");

  const size_t owned = user->mMyMantisInfos.size();
  hatch->ButtonClick("BroodClick");
  ASSERT_EQ(user->mMyMantisInfos.size(), owned + 1);
  EXPECT_EQ(user->GetPropCount("Gold"), 50);
  EXPECT_EQ(user->mMantisEggInfos.Find(0), nullptr);
  int64_t child = 0;
  for (const auto& [uid, info] : user->mMyMantisInfos)
    if (uid != father && uid != mother && info && info->ID == egg->childMantisInfo->ID) child = uid;
  ASSERT_NE(child, 0);

  // The result comes at 1.8 s, behind the new-species notice when the species was never shown.
  ASSERT_TRUE(StepUntil([] {
    return Open<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog) ||
           Open<NewGetMantisDialog>(Constant::NewGetMantisDialog);
  }));
  backend->Step(10);
  if (auto* notice = Open<NewGetMantisDialog>(Constant::NewGetMantisDialog)) {
    Shoot("e2e_hatch_new_species.png");
    notice->ButtonClick();
    ASSERT_TRUE(StepUntil([] { return Open<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog) != nullptr; }));
  }
  // The hatching dialog leaves by itself at 2.14 s.
  ASSERT_TRUE(StepUntil([] { return !DialogManager::IsDialogExist(std::string(Constant::CocoonBreakDialog)); }));
  backend->Step(10);
  auto* result = Open<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->mIsBreed);
  Shoot("e2e_hatch_result.png");
  result->ButtonClick();
  backend->Step(10);
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::ShowRewardMantisDialog)));

  // The new mantis is on the ground and moves about.
  BattleMantisObjectData* ground = GroundMantis(child);
  ASSERT_NE(ground, nullptr);
  const engine::Vec3 start = ground->Pos();
  ASSERT_TRUE(backend->StepUntil([&] {
    BattleMantisObjectData* m = GroundMantis(child);
    return m && (m->Pos().x != start.x || m->Pos().y != start.y);
  }, 60 * 30));
  Shoot("e2e_hatch_ground.png");
  for (const auto& e : log.entries()) EXPECT_NE(e.type, engine::LogType::Exception) << e.text;
}

}  // namespace
}  // namespace game::testing
