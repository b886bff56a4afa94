// The statue of won pieces on the breeding ground of the main scene, headless on the shipped data:
// it draws the pieces the player holds in their quarters, its tap spot lies over it, a tap with
// the collection book still locked shows the lock's tip and once open brings up the book; the
// statue message names the quality of the held pieces.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/world/Camera.hpp"
#include "engine/world/Renderer.hpp"
#include "game/collection/CollectionBook.hpp"
#include "game/collection/StatueCtr.hpp"
#include "game/collection/StatueDialogs.hpp"
#include "game/core/Constant.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/TipComponent.hpp"
#include "tests/e2e/GameE2EFixture.hpp"

namespace game::testing {
namespace {

class StatueE2ETest : public GameE2ETest {
 protected:
  StatueCtr* Controller() const { return backend->engine().FindObjectOfType<StatueCtr>(); }
  static int ShownTips() {
    int n = 0;
    if (auto* tips = TipComponent::GetInstance())
      for (auto& tip : tips->mTipPrefabObjects)
        if (tip && tip->activeInHierarchy()) ++n;
    return n;
  }
};

TEST_F(StatueE2ETest, TheGroundsStatueDrawsTheHeldPiecesAndItsTapOpensTheBook) {
  ReachMainScene();
  // A second piece, for another quarter; the statue redraws on the refresh route.
  UserModel::Instance()->mProps["Shard_1_3"] = 1;
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_STATUE);
  backend->Step(120);  // the scene's fade-in ends
  Shoot("e2e_statue_ground.png");

  StatueCtr* ctr = Controller();
  ASSERT_NE(ctr, nullptr);
  MantisStatusItem* statue = ctr->mMantisStatuesItem.get();
  ASSERT_NE(statue, nullptr);
  ASSERT_EQ(statue->mMantisStatusSpriteRenders.size(), 4u);
  ASSERT_EQ(ctr->mStatueTrans.size(), 4u);
  std::vector<std::string> drawn;
  for (auto& r : statue->mMantisStatusSpriteRenders) drawn.push_back(r && r->sprite ? r->sprite->path : "");
  // The new player's piece and the one added: each in the quarter its Parameter names.
  EXPECT_EQ(drawn[0], "Scene/MainScene/Res/shard_1_1.png");
  EXPECT_EQ(drawn[2], "Scene/MainScene/Res/shard_1_3.png");
  EXPECT_EQ(drawn[1], "Scene/MainScene/BreedGround/statue_slot_2.png");

  // The tap spot lies over the statue on the screen.
  engine::GameObject* spot = ctr->mStatueClickObj.get();
  ASSERT_TRUE(spot && spot->activeInHierarchy());
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const engine::Vec3 statueOnScreen = cam->WorldToScreenPoint(statue->transform()->position());
  auto* rect = static_cast<engine::RectTransform*>(spot->transform());
  EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {statueOnScreen.x, statueOnScreen.y}));
  // It covers the drawn statue, plinth and all, and leaves the ground a little above it to the
  // mantises walking there (a tap on one of them opened the book).
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  for (auto* r : statue->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
    const engine::Rect b = r->bounds();
    left = std::min(left, b.xMin()), right = std::max(right, b.xMax());
    bottom = std::min(bottom, b.yMin()), top = std::max(top, b.yMax());
  }
  ASSERT_LT(bottom, top);
  auto onScreen = [&](float x, float y) {
    const engine::Vec3 p = cam->WorldToScreenPoint({x, y, 0});
    return engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {p.x, p.y});
  };
  const float midX = (left + right) / 2;
  EXPECT_TRUE(onScreen(midX, bottom + 0.1f)) << "the plinth";
  EXPECT_TRUE(onScreen(midX, top - 0.1f)) << "the disc's top";
  EXPECT_FALSE(onScreen(midX, top + 0.4f)) << "the ground above the statue";

  auto bookOpen = [] {
    return DialogManager::Instance &&
           DialogManager::Instance->FindDialog(std::string(Constant::MantisHandbookDialog)) != nullptr;
  };
  auto* button = spot->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  // The book opens after the first chapter level: before, the tap answers with the lock's tip.
  ASSERT_FALSE(GameFunction::IsUnlcokHandbookUnlock(false));
  const int tipsBefore = ShownTips();
  button->Press();
  backend->Step(5);
  EXPECT_GT(ShownTips(), tipsBefore);
  EXPECT_FALSE(bookOpen());

  UserModel::Instance()->mChapterID = 2;
  ASSERT_TRUE(GameFunction::IsUnlcokHandbookUnlock(false));
  button->Press();
  EXPECT_TRUE(StepUntil(bookOpen));

  // The statue message names the quality the first statue's pieces stand for.
  DialogManager::CreateDialog(std::string(Constant::MantisStatusMsgDialog), nullptr, nullptr);
  MantisStatusMsgDialog* msg = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    msg = DialogManager::Instance ? dynamic_cast<MantisStatusMsgDialog*>(DialogManager::Instance->FindDialog(
                                        std::string(Constant::MantisStatusMsgDialog)))
                                  : nullptr;
    return msg != nullptr;
  }));
  // The pictures load on their own.
  ASSERT_TRUE(StepUntil([&] { return msg->mQualityImg && msg->mQualityImg->overrideSprite; }));
  EXPECT_EQ(msg->mQualityImg->overrideSprite->path, "Common/ImageRes/MantisQuality/txt_tongyong_pinzhi106.png");
  ASSERT_TRUE(msg->mDesTxt);
  EXPECT_NE(msg->mDesTxt->text.find(StaticDataInterface::TranslationText.GetText("良好")), std::string::npos)
      << msg->mDesTxt->text;
  Shoot("e2e_statue_message.png");
}

}  // namespace
}  // namespace game::testing
