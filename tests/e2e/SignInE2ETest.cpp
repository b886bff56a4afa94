// The daily activities reached from the main-screen HUD, headless on the shipped data: the
// sign-in button opens the sign-in, today's cell claims day 1 and the cell takes its tick; the
// seven-day challenge and the battle pass open from their buttons.
#include <gtest/gtest.h>

#include "game/core/Constant.hpp"
#include "game/mainscreen/BattlePassDialog.hpp"
#include "game/mainscreen/MainDialog.hpp"
#include "game/mainscreen/SevenDayTaskDialog.hpp"
#include "game/mainscreen/SignInDialog.hpp"
#include "game/model/UserModel.hpp"
#include "game/start/MainScene.hpp"
#include "game/ui/DialogManager.hpp"
#include "tests/e2e/GameE2EFixture.hpp"

namespace game::testing {
namespace {

class ActivitiesE2ETest : public GameE2ETest {
 protected:
  template <class D>
  D* Opened(std::string_view path) {
    D* found = nullptr;
    StepUntil([&] {
      found = DialogManager::Instance ? dynamic_cast<D*>(DialogManager::Instance->FindDialog(std::string(path))) : nullptr;
      return found != nullptr;
    });
    backend->Step(10);
    return found;
  }
};

TEST_F(ActivitiesE2ETest, HudButtonsOpenTheActivitiesAndTodaysSignInClaims) {
  ReachMainScene();
  backend->Step(120);  // the scene's fade-in ends
  ASSERT_TRUE(MainDialog::Instance);
  UserModel* user = UserModel::Instance();
  ASSERT_TRUE(user);
  ASSERT_EQ(user->mSignInDayIndex, 1);
  ASSERT_FALSE(user->mIsSignIn);

  MainDialog::Instance->ButtonClick("SignIn");
  SignInDialog* signIn = Opened<SignInDialog>(Constant::SignInDialog);
  ASSERT_TRUE(signIn);
  Shoot("e2e_signin.png");
  ASSERT_FALSE(signIn->_SignInItems.empty());
  SignInItem* today = signIn->_SignInItems[0].get();
  EXPECT_TRUE(today->IsToday());
  today->ButtonClick();
  backend->Step(10);
  EXPECT_TRUE(user->mIsSignIn);
  EXPECT_EQ(user->mSignInDayIndex, 2);
  EXPECT_TRUE(today->IsClaimed());
  DialogManager::DestroyAllDialog();
  backend->Step(5);

  MainDialog::Instance->ButtonClick("SevenChallenge");
  EXPECT_TRUE(Opened<SevenDayTaskDialog>(Constant::SevenDayTaskDialog));
  DialogManager::DestroyAllDialog();
  backend->Step(5);

  MainDialog::Instance->ButtonClick("BattlePassGod");
  EXPECT_TRUE(Opened<BattlePassDialog>(Constant::BattlePassDialog));
  Shoot("e2e_battlepass.png");
}

}  // namespace
}  // namespace game::testing
