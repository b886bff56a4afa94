// The daily activities reached from the main-screen HUD, headless on the shipped data: the
// sign-in button opens the sign-in, today's cell claims day 1 and the cell takes its tick; the
// seven-day challenge and the battle pass open from their buttons.
#include <gtest/gtest.h>

#include "engine/core/Clock.hpp"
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

// The device clock as the player sets it; the shipped settings trust it.
class ClockBackE2ETest : public ActivitiesE2ETest {
 protected:
  static constexpr int64_t kNoon = 1'767'225'600'000LL + 4 * 3'600'000LL;  // 12:00 at UTC+8
  static constexpr int64_t kDay = 24 * 3'600'000LL;
  void SetUp() override {
    engine::Clock::SetSource(clock);
    ActivitiesE2ETest::SetUp();
  }
  void TearDown() override {
    ActivitiesE2ETest::TearDown();
    engine::Clock::SetSource(nullptr);
  }
  // Quit with the record saved, set the clock, and start again up to the main scene.
  void RelaunchAt(int64_t unixMs) {
    UserModel* user = UserModel::Instance();
    user->mDataIsChanged = true;
    user->SaveData();
    engine::SaveFile::CloseDefault();
    backend.reset();
    ResetAfterRun();
    clock->SetUnixMs(unixMs);
    ResetBeforeLaunch();
    backend = std::make_unique<engine::HeadlessBackend>();
    engine::Application::SetPersistentDataPath(data.path().string());
    PlayerPrefsEx::ResetForTests();
    BootGame(backend->engine());
    ASSERT_TRUE(StepUntil([] {
      Acknowledge();
      if (auto* d = engine::Engine::Current().FindObjectOfType<LoginDialog>();
          d && d->mLoginRoot && d->mLoginRoot->activeInHierarchy())
        d->ButtonClick("Guest");
      auto* l = LoadingComponent::Instance;
      return l && l->mEntryButton && l->mEntryButton->gameObject()->activeInHierarchy();
    }));
    LoadingComponent::Instance->mEntryButton->Press();
    ASSERT_TRUE(StepUntil([] { return InScene(Constant::MainScene) && MainSceneCurrencyBar::Instance; }));
    backend->Step(30);
  }
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(kNoon);
};

TEST_F(ClockBackE2ETest, ADayBackAndForwardAgainGivesTodaysClaimsNoSecondTime) {
  ReachMainScene();
  backend->Step(120);
  UserModel* user = UserModel::Instance();
  MainDialog::Instance->ButtonClick("SignIn");
  SignInDialog* signIn = Opened<SignInDialog>(Constant::SignInDialog);
  ASSERT_TRUE(signIn);
  signIn->_SignInItems[0]->ButtonClick();
  backend->Step(10);
  ASSERT_TRUE(user->mIsSignIn);
  ASSERT_EQ(user->mSignInDayIndex, 2);

  ASSERT_NO_FATAL_FAILURE(RelaunchAt(kNoon - kDay));  // yesterday
  ASSERT_NO_FATAL_FAILURE(RelaunchAt(kNoon + 3'600'000));  // today again
  user = UserModel::Instance();
  EXPECT_TRUE(user->mIsSignIn) << "today's sign-in came back";
  EXPECT_EQ(user->mSignInDayIndex, 2);
  EXPECT_EQ(user->mLashLoginTime, kNoon + 3'600'000);

  // The real next day still starts one.
  ASSERT_NO_FATAL_FAILURE(RelaunchAt(kNoon + kDay));
  EXPECT_FALSE(UserModel::Instance()->mIsSignIn);
}

}  // namespace
}  // namespace game::testing
