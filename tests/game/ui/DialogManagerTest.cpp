// The dialog layer: request order, the registry and pending list, hiding under full-screen
// dialogs, cancelling, destroying, and a creation that survives throwing callbacks.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/FieldCodec.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/ui/DialogActionComponent.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/LoadingCricleComponent.hpp"
#include "game/ui/UiRoot.hpp"
#include "tests/game/ui/UiTestBase.hpp"

using namespace game;

namespace {

// Drives the dialog manager through its static calls and reads the outcome from four places: the
// request's callback, the children of the shipped dialog layer, the log, and the loading overlay.
// The six empty controller types exist only so that each fixture template can have a controller of
// its own. Most tests go through Open, which requests a path and steps frames until the callback
// answers; Find and Children then show what is registered and in which order it is stacked. A
// listener counts the dialog-changed messages, and its optional hook lets a test throw from inside
// one.
struct PlainDialog : BaseDialog {};
struct OtherDialog : BaseDialog {};
struct KeepDialog : BaseDialog {};
struct FullDialog : BaseDialog {};
struct UpperFullDialog : BaseDialog {};
struct AnimDialog : BaseDialog {};

const std::string kPlain = "Dialog/Test/PlainDialog.json";
const std::string kOther = "Dialog/Test/OtherDialog.json";
const std::string kKeep = "Dialog/Test/KeepDialog.json";
const std::string kFull = "Dialog/Test/FullDialog.json";
const std::string kUpperFull = "Dialog/Test/UpperFullDialog.json";
const std::string kAnim = "Dialog/Test/AnimDialog.json";

struct RouteCounter : IMessageHandler {
  int count = 0;
  std::function<void()> onChange;
  void MessageCallbackHandler(const std::string&, const std::any&) override {
    // Counted before the hook runs, so a delivery whose hook throws is still counted.
    ++count;
    if (onChange) onChange();
  }
};

class DialogManagerTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::ComponentRegistry::Register<PlainDialog>("PlainDialog", "BaseDialog");
    engine::ComponentRegistry::Register<OtherDialog>("OtherDialog", "BaseDialog");
    engine::ComponentRegistry::Register<KeepDialog>("KeepDialog", "BaseDialog");
    engine::ComponentRegistry::Register<FullDialog>("FullDialog", "BaseDialog");
    engine::ComponentRegistry::Register<UpperFullDialog>("UpperFullDialog", "BaseDialog");
    engine::ComponentRegistry::Register<AnimDialog>("AnimDialog", "BaseDialog");
    engine::AssetCatalogue::Instance().SetRoot(MANTIS_UI_FIXTURES);
    layer = Shipped(std::string(UiRoot::DialogLayer));
    overlay = Shipped(std::string(UiRoot::LoadingCricle))->GetComponent<LoadingCricleComponent>();
    // Added after the base SetUp and before any request, so a test's count starts at zero and
    // covers every change it causes.
    MessageManager::Instance().AddListener(CommonEventType::COMMON_DIALOG_CHANGED, &changes);
  }
  void TearDown() override {
    // The manager is a singleton that was given the address of a fixture member, so the listener
    // has to come off before the fixture is destroyed; otherwise a message in a later test would
    // reach a dead object.
    MessageManager::Instance().RemoveListenerAll(&changes);
    UiTest::TearDown();
  }

  // Requests and steps until the request ends; the result of its callback.
  std::optional<bool> Open(const std::string& path, std::shared_ptr<ParamMap> map = nullptr) {
    // Stays empty if no callback arrives within the step limit, so a caller can tell a request
    // that never ended from one that was refused, which gives false.
    std::optional<bool> result;
    DialogManager::CreateDialog(path, std::move(map), [&result](bool ok) { result = ok; });
    backend().StepUntil([&] { return result.has_value(); }, 10);
    return result;
  }
  BaseDialog* Find(const std::string& path) { return DialogManager::Instance->FindDialog(path); }
  // Names in sibling order, bottom first: the last name is the dialog drawn on top.
  std::vector<std::string> Children() {
    std::vector<std::string> names;
    auto* t = layer->transform();
    for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name);
    return names;
  }

  engine::GameObject* layer = nullptr;
  LoadingCricleComponent* overlay = nullptr;
  RouteCounter changes;
};

TEST_F(DialogManagerTest, CreatesUnderTheLayerWithTheCallersMap) {
  auto map = std::make_shared<ParamMap>(ParamMap{{"goodlist", 7}});
  std::optional<bool> result;
  engine::LogCapture log;
  DialogManager::CreateDialog(kPlain, map, [&](bool ok) { result = ok; });
  EXPECT_FALSE(result);  // the template is not loaded yet
  // A path counts as existing from the moment it is requested, before there is any dialog object
  // to find.
  EXPECT_TRUE(DialogManager::IsDialogExist(kPlain));
  EXPECT_TRUE(overlay->IsUp());
  Step();
  ASSERT_EQ(result, true);
  BaseDialog* d = Find(kPlain);
  ASSERT_TRUE(d);
  // Shared pointers compare by address, so this holds only if the dialog keeps the caller's own
  // map and not a copy.
  EXPECT_EQ(d->parameters, map);
  EXPECT_EQ(std::any_cast<int>(d->GetParameter("goodlist")), 7);
  EXPECT_FALSE(d->GetParameter("missing").has_value());
  EXPECT_EQ(d->transform()->parent(), layer->transform());
  EXPECT_EQ(changes.count, 1);
  EXPECT_FALSE(overlay->IsUp());
  EXPECT_TRUE(DialogManager::Instance->mCreatingDialog.empty());
  EXPECT_TRUE(log.Contains("创建界面:" + kPlain));
}

TEST_F(DialogManagerTest, CachedTemplateCompletesInsideTheCall) {
  // Loading the template first leaves nothing for the request to wait for, so the checks below
  // follow the call without a single step.
  engine::AssetCatalogue::Instance().Load<engine::Template>(kPlain);
  bool called = false;
  DialogManager::CreateDialog(kPlain, nullptr, [&](bool ok) {
    called = ok;
    EXPECT_EQ(changes.count, 0);  // the callback runs before the route
  });
  EXPECT_TRUE(called);
  EXPECT_EQ(changes.count, 1);
  // With a null map a lookup gives an empty value, the same answer as for a missing key.
  EXPECT_FALSE(Find(kPlain)->GetParameter("any").has_value());
}

// Each case runs in the same manager, one after another, so a refusal that left a pending entry or
// the overlay behind would spoil the cases after it. In the pending case the first request for the
// path has no callback, and the second one is answered false while the first carries on.
TEST_F(DialogManagerTest, RefusedRequestsLogAndCallBackFalse) {
  struct Case {
    const char* what;
    std::function<void()> before;
    std::string path;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"empty path", [] {}, "", "无效的界面："},
      {"pending path", [] { DialogManager::CreateDialog(kOther, nullptr, nullptr); }, kOther,
       "界面已在创建中，请勿重复创建:" + kOther},
      {"missing template", [] {}, "Dialog/Test/Nothing.json", "界面预制体加载失败:Dialog/Test/Nothing.json"},
      {"no controller", [] {}, "Dialog/Test/NoController.json", "界面控制脚本获取失败:Dialog/Test/NoController.json"},
  };
  for (auto& c : cases) {
    // Runs before the log capture starts, so the messages checked belong to the refused request
    // and not to its preparation.
    c.before();
    engine::LogCapture log;
    auto result = Open(c.path);
    EXPECT_EQ(result, false) << c.what;
    EXPECT_TRUE(log.Contains(c.error)) << c.what;
    // Gives the first request of the pending case time to finish; until then the overlay may
    // rightly be up for it.
    Step(2);
    EXPECT_FALSE(overlay->IsUp()) << c.what;
  }
  // The first request of the pending case went on; nothing else reached the layer.
  EXPECT_EQ(Children(), std::vector<std::string>{"OtherDialog"});
  EXPECT_TRUE(DialogManager::Instance->mCreatingDialog.empty());
}

TEST_F(DialogManagerTest, ADialogNotShippedAnswersWithATipAndCallsBackFalse) {
  engine::LogCapture log;
  std::optional<bool> result;
  DialogManager::CreateDialogOrTip("Dialog/Test/Nothing.json", nullptr, [&](bool ok) { result = ok; });
  // Checked without a step: the refusal comes back inside the call.
  EXPECT_EQ(result, false);
  EXPECT_TRUE(log.Contains("敬请期待"));
  EXPECT_FALSE(log.Contains("界面预制体加载失败"));  // never requested
  // The old false has to go, or the wait below would end at once on the previous answer.
  result.reset();
  DialogManager::CreateDialogOrTip(kPlain, nullptr, [&](bool ok) { result = ok; });
  backend().StepUntil([&] { return result.has_value(); }, 10);
  EXPECT_EQ(result, true);
}

TEST_F(DialogManagerTest, AnOpenDialogIsBroughtToTheTopWithTheNewMap) {
  Open(kPlain);
  Open(kOther);
  int before = changes.count;
  auto map = std::make_shared<ParamMap>();
  engine::LogCapture log;
  // False here means that nothing new was created, not that the dialog is closed: the open one is
  // moved from below OtherDialog to above it and takes the new map.
  EXPECT_EQ(Open(kPlain, map), false);
  EXPECT_TRUE(log.Contains("界面已存在，请勿重复创建:" + kPlain));
  EXPECT_EQ(Children(), (std::vector<std::string>{"OtherDialog", "PlainDialog"}));
  EXPECT_EQ(Find(kPlain)->parameters, map);
  // Reordering sends no change message; the count moves on creation and closing only.
  EXPECT_EQ(changes.count, before);
  Open(kPlain, nullptr);
  EXPECT_EQ(Find(kPlain)->parameters, nullptr);  // replaced by a null map too
}

TEST_F(DialogManagerTest, RequestsAreCreatedOneAtATimeInOrder) {
  std::vector<std::string> order;
  DialogManager::CreateDialog(kPlain, nullptr, [&](bool) { order.push_back("plain"); });
  DialogManager::CreateDialog(kOther, nullptr, [&](bool) { order.push_back("other"); });
  // The list holds the request being loaded as well as the one waiting behind it, in request
  // order.
  EXPECT_EQ(DialogManager::Instance->mCreatingDialog, (std::vector<std::string>{kPlain, kOther}));
  backend().StepUntil([&] { return order.size() == 2; }, 10);
  EXPECT_EQ(order, (std::vector<std::string>{"plain", "other"}));
  EXPECT_EQ(Children(), (std::vector<std::string>{"PlainDialog", "OtherDialog"}));
}

TEST_F(DialogManagerTest, CancelWhileWaitingOrLoading) {
  // Waiting behind another path: the request ends silently.
  bool otherCalled = false;
  DialogManager::CreateDialog(kPlain, nullptr, nullptr);
  DialogManager::CreateDialog(kOther, nullptr, [&](bool) { otherCalled = true; });
  // Cancelling a pending request counts as a successful destroy, although no dialog object exists
  // yet.
  EXPECT_TRUE(DialogManager::DestroyDialog(kOther));
  Step(5);
  EXPECT_FALSE(otherCalled);
  EXPECT_EQ(Children(), std::vector<std::string>{"PlainDialog"});

  // Loading: the load ends into a cancelled request.
  std::optional<bool> result;
  // Nothing else is pending by now, so this request starts loading at once. Cancelling it differs
  // from cancelling a waiting one: the load still runs to its end, and the callback then gets
  // false instead of silence.
  DialogManager::CreateDialog(kKeep, nullptr, [&](bool ok) { result = ok; });
  engine::LogCapture log;
  EXPECT_TRUE(DialogManager::DestroyDialog(kKeep));
  EXPECT_TRUE(log.Contains("销毁界面:" + kKeep));
  Step(2);
  EXPECT_EQ(result, false);
  EXPECT_TRUE(log.Contains("界面已被删除，取消创建:" + kKeep));
  EXPECT_FALSE(overlay->IsUp());
  EXPECT_FALSE(DialogManager::IsDialogExist(kKeep));
}

// The full-screen dialog hides PlainDialog after the delay but leaves KeepDialog up. The two runs
// bracket the half second: after 0.4 s PlainDialog is still active, after 0.6 s it is not. The
// animated dialog is already closing when the full-screen one opens, and must still finish and
// leave the registry.
TEST_F(DialogManagerTest, FullScreenDialogHidesTheHideableOnesAfterHalfASecond) {
  Open(kPlain);
  Open(kKeep);
  Open(kAnim);
  DialogManager::DestroyDialog(kAnim);  // being destroyed: its close animation runs
  Open(kFull);
  BaseDialog* plain = Find(kPlain);
  BaseDialog* keep = Find(kKeep);
  RunFor(0.4f);
  EXPECT_TRUE(plain->gameObject()->activeSelf());
  RunFor(0.2f);
  EXPECT_FALSE(plain->gameObject()->activeSelf());
  EXPECT_TRUE(keep->gameObject()->activeSelf());
  EXPECT_TRUE(DialogManager::IsExistFullSceenDialog());
  EXPECT_FALSE(DialogManager::IsDialogExist(kAnim));

  // Closing the full-screen dialog shows the rest again.
  DialogManager::DestroyDialog(kFull);
  // No step in between: the dialogs below are shown again within the destroy call.
  EXPECT_TRUE(plain->gameObject()->activeSelf());
  EXPECT_FALSE(DialogManager::IsExistFullSceenDialog());
}

// From bottom to top the stack is Plain, Full, Other, UpperFull. When UpperFull closes, the
// manager shows dialogs from the top down and stops after the first full-screen one: Other and
// Full come back, while Plain stays hidden because Full still covers it.
TEST_F(DialogManagerTest, ClosingReShowsDownToTheFirstFullScreenDialog) {
  Open(kPlain);
  Open(kFull);
  Open(kOther);
  Open(kUpperFull);
  // Longer than the half-second delay, so every pending hide has taken effect before the checks.
  RunFor(0.6f);
  BaseDialog* plain = Find(kPlain);
  BaseDialog* full = Find(kFull);
  BaseDialog* other = Find(kOther);
  EXPECT_FALSE(plain->gameObject()->activeSelf());
  EXPECT_FALSE(full->gameObject()->activeSelf());
  EXPECT_FALSE(other->gameObject()->activeSelf());
  EXPECT_TRUE(DialogManager::IsExitFullScreenDialog());

  DialogManager::DestroyDialog(kUpperFull);
  EXPECT_TRUE(other->gameObject()->activeSelf());
  EXPECT_TRUE(full->gameObject()->activeSelf());
  EXPECT_FALSE(plain->gameObject()->activeSelf());
}

TEST_F(DialogManagerTest, ThrowingCallbackOrListenerLeavesNothingPending) {
  // Both user hooks throw during one creation. Each exception must be caught on its own: the
  // callback runs first, and the listener's message in the log proves that the change was still
  // sent after the callback failed.
  changes.onChange = [] { throw std::runtime_error("listener failed"); };
  engine::LogCapture log;
  DialogManager::CreateDialog(kPlain, nullptr, [](bool) { throw std::runtime_error("callback failed"); });
  Step(2);
  EXPECT_TRUE(log.Contains("callback failed"));
  EXPECT_TRUE(log.Contains("listener failed"));
  EXPECT_TRUE(Find(kPlain));
  EXPECT_TRUE(DialogManager::Instance->mCreatingDialog.empty());
  EXPECT_FALSE(overlay->IsUp());
  // Cleared so that the next request shows only whether the queue goes on, without another
  // exception.
  changes.onChange = nullptr;
  EXPECT_EQ(Open(kOther), true);  // the next request still proceeds
}

TEST_F(DialogManagerTest, DestroyByPathAndDestroyAll) {
  // A null dialog counts as already destroyed and gives true, while a path that is not open gives
  // false and a log line. The cast names the pointer overload.
  EXPECT_TRUE(DialogManager::DestroyDialog(static_cast<BaseDialog*>(nullptr)));
  engine::LogCapture log;
  EXPECT_FALSE(DialogManager::DestroyDialog(kPlain));
  EXPECT_TRUE(log.Contains("界面不存在:" + kPlain));

  Open(kPlain);
  Open(kOther);
  Open(kKeep);
  DialogManager::CreateDialog(kFull, nullptr, nullptr);  // still pending
  std::vector<std::string> keep{kPlain, kKeep};
  // The keep list protects the two named dialogs, so only OtherDialog goes. The pending FullDialog
  // is not in the list, yet it is still created during the steps that follow: this form does not
  // cancel requests.
  DialogManager::DestroyAllDialog(keep);
  Step(3);
  EXPECT_EQ(Children(), (std::vector<std::string>{"PlainDialog", "KeepDialog", "FullDialog"}));

  DialogManager::DestroyAllDialog();
  // Destroyed objects leave the layer on the next step, not inside the call.
  Step();
  EXPECT_TRUE(Children().empty());
  EXPECT_FALSE(DialogManager::IsDialogExist());
}

TEST_F(DialogManagerTest, DelayedHideIsCancelledByHideZeroAndShow) {
  Open(kPlain);
  BaseDialog* d = Find(kPlain);
  d->Hide(0.5f);
  // A timer id of -1 means that no hide is pending.
  EXPECT_NE(d->mHideTimer, -1);
  // Zero cancels the pending hide and does not hide at once, so the dialog is still active 0.6 s
  // later, past the original 0.5 s.
  d->Hide(0);
  EXPECT_EQ(d->mHideTimer, -1);
  RunFor(0.6f);
  EXPECT_TRUE(d->gameObject()->activeSelf());
  d->Hide(0.2f);
  // Marking the dialog for destruction also stops its pending hide: 0.3 s later, past the 0.2 s,
  // it is still active. The mark alone does not remove the object.
  d->SetDestroy(true);
  RunFor(0.3f);
  EXPECT_TRUE(d->gameObject()->activeSelf());
  EXPECT_TRUE(d->GetDestroy());
}

TEST_F(DialogManagerTest, CloseAnimationEndsAfterTheMaskFade) {
  Open(kAnim);
  RunFor(0.4f);
  auto* action = Find(kAnim)->GetComponent<DialogActionComponent>();
  EXPECT_NEAR(action->mMaskImage->color.a, 0.65f, 1e-4);  // opened when it first started
  EXPECT_NEAR(action->mActionNode->transform()->localScale().x, 1, 1e-4);
  DialogManager::DestroyDialog(kAnim);
  EXPECT_TRUE(overlay->IsUp());  // keeps touches off while it closes
  EXPECT_EQ(Children().size(), 1u);
  int before = changes.count;
  // Lands between the two ends of the close animation. At 0.25 s the panel is done, so the overlay
  // is down, but the mask is still fading and no change has been sent; at 0.35 s the fade is over
  // and the change goes out.
  RunFor(0.25f);
  EXPECT_FALSE(overlay->IsUp());  // down with the panel at 0.2 s
  EXPECT_EQ(changes.count, before);
  RunFor(0.1f);
  EXPECT_EQ(changes.count, before + 1);
  Step();
  EXPECT_TRUE(Children().empty());
}

TEST_F(DialogManagerTest, ADialogHiddenUnderAFullScreenOneClosesAtOnce) {
  Open(kAnim);
  Open(kFull);
  RunFor(0.6f);
  ASSERT_FALSE(Find(kAnim)->gameObject()->activeSelf());
  // An inactive dialog has no animation to wait for, so the overlay never comes up and one step is
  // enough to remove it.
  DialogManager::DestroyDialog(kAnim);
  EXPECT_FALSE(overlay->IsUp());
  Step();
  EXPECT_EQ(Children(), (std::vector<std::string>{"FullDialog"}));
  EXPECT_FALSE(DialogManager::IsDialogExist(kAnim));
}

TEST_F(DialogManagerTest, ADialogDestroyedOutsideTheLayerFreesItsPath) {
  Open(kPlain);
  // Destroys the object directly, without telling the manager. The registry must drop the path by
  // itself, or the next request would be refused as already open.
  engine::Destroy(Find(kPlain)->gameObject());
  Step();
  EXPECT_EQ(Find(kPlain), nullptr);
  EXPECT_EQ(Open(kPlain), true);  // the reopened copy is found and closed by path
  ASSERT_NE(Find(kPlain), nullptr);
  EXPECT_TRUE(DialogManager::DestroyDialog(kPlain));
  Step();
  EXPECT_TRUE(Children().empty());
  // Checks the registry as well as the layer, since an entry left behind by the first copy would
  // not show among the children.
  EXPECT_TRUE(DialogManager::Instance->createdDialogs.empty());
}

}  // namespace
