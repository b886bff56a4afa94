/*
 * Checks how the bus delivers a message: who hears it, in what order, and what happens when
 * listeners throw, send, register, leave or die meanwhile. Recording listeners write to a shared
 * journal, which is then compared with the expected order. The bus is one object for the whole
 * process, so the numbered tests keep to routes of their own (T1_ to T6_), and local listeners
 * come off it when they are destroyed. The last test drives the same bus from the application's
 * focus changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "game/core/CommonEvent.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"

namespace {
using game::MessageManager;

// Every call goes to the shared journal as "<name>:<route>".
struct Listener : game::IMessageHandler {
  // Keeps a reference to the journal, so the vector must be declared before the listeners and
  // outlive them.
  Listener(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(j) {}
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override {
    journal.push_back(name + ":" + route);
    last = msg;
    // Runs after the journal entry, so whatever the hook sends shows up behind this listener's own
    // line.
    if (onCall) onCall(route);
  }
  std::string name;
  std::vector<std::string>& journal;
  std::any last;
  std::function<void(const std::string&)> onCall;
};

MessageManager& Bus() { return MessageManager::Instance(); }

TEST(MessageBus, DeliversInRegistrationOrderOncePerListenerWithThePayload) {
  std::vector<std::string> j;
  Listener a("a", j), b("b", j);
  Bus().AddListener("T1_R", &a);
  Bus().AddListener("T1_R", &b);
  Bus().AddListener("T1_R", &a);  // already there: keeps its first place
  Bus().AddListener("T1_OTHER", &a);
  // The payload travels as std::any, and any_cast wants the exact type: a plain 42 would be an int
  // and the cast below would throw.
  Bus().EmitMessage("T1_R", int64_t{42});
  Bus().EmitMessage("T1_OTHER");
  Bus().EmitMessage("T1_NOBODY");
  EXPECT_EQ(j, (std::vector<std::string>{"a:T1_R", "b:T1_R", "a:T1_OTHER"}));
  EXPECT_EQ(std::any_cast<int64_t>(b.last), 42);
  // a heard T1_OTHER last, which came without a payload and replaced the 42.
  EXPECT_FALSE(a.last.has_value());
}

TEST(MessageBus, RemovalsTakeListenersOffAndKeepTheOthersInOrder) {
  std::vector<std::string> j;
  Listener a("a", j), b("b", j), c("c", j);
  for (auto* l : {&a, &b, &c}) Bus().AddListener("T2_R", l);
  Bus().AddListener("T2_S", &b);
  Bus().RemoveListenerAll(&b);
  Bus().RemoveListener("T2_R", &c);
  Bus().RemoveListener("T2_NEVER", &a);  // nothing happens
  Bus().EmitMessage("T2_R");
  Bus().EmitMessage("T2_S");
  EXPECT_EQ(j, (std::vector<std::string>{"a:T2_R"}));
}

TEST(MessageBus, AThrowingListenerIsLoggedOnceAndTheOthersStillRun) {
  engine::LogCapture log;
  std::vector<std::string> j;
  Listener a("a", j), b("b", j), c("c", j);
  // b sits in the middle, so c's entry proves that the delivery goes on past the exception.
  b.onCall = [](const std::string&) { throw std::runtime_error("listener failed"); };
  for (auto* l : {&a, &b, &c}) Bus().AddListener("T3_R", l);
  EXPECT_NO_THROW(Bus().EmitMessage("T3_R"));
  EXPECT_EQ(j, (std::vector<std::string>{"a:T3_R", "b:T3_R", "c:T3_R"}));
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  EXPECT_TRUE(log.Contains("listener failed"));
}

TEST(MessageBus, NestedSendsAreDeliveredDepthFirst) {
  std::vector<std::string> j;
  Listener a("a", j), b("b", j), inner1("i1", j), inner2("i2", j);
  a.onCall = [](const std::string&) { Bus().EmitMessage("T4_INNER"); };
  Bus().AddListener("T4_OUTER", &a);
  Bus().AddListener("T4_OUTER", &b);
  Bus().AddListener("T4_INNER", &inner1);
  Bus().AddListener("T4_INNER", &inner2);
  Bus().EmitMessage("T4_OUTER");
  // The inner send finishes inside a's callback, before b gets the outer message.
  EXPECT_EQ(j, (std::vector<std::string>{"a:T4_OUTER", "i1:T4_INNER", "i2:T4_INNER", "b:T4_OUTER"}));
}

TEST(MessageBus, ChangesDuringADeliveryApplyFromTheNextSend) {
  std::vector<std::string> j;
  Listener a("a", j), b("b", j), late("late", j);
  // A send works from the listeners present when it starts: b, removed here, still hears this one,
  // and late waits for the next.
  a.onCall = [&](const std::string&) {
    Bus().RemoveListener("T5_R", &b);
    Bus().AddListener("T5_R", &late);
  };
  Bus().AddListener("T5_R", &a);
  Bus().AddListener("T5_R", &b);
  Bus().EmitMessage("T5_R");
  EXPECT_EQ(j, (std::vector<std::string>{"a:T5_R", "b:T5_R"}));
  j.clear();
  a.onCall = nullptr;
  Bus().EmitMessage("T5_R");
  EXPECT_EQ(j, (std::vector<std::string>{"a:T5_R", "late:T5_R"}));
}

TEST(MessageBus, ADestroyedListenerIsNeverReached) {
  std::vector<std::string> j;
  Listener a("a", j);
  auto doomed = std::make_unique<Listener>("doomed", j);
  a.onCall = [&](const std::string&) { doomed.reset(); };
  Bus().AddListener("T6_R", &a);
  Bus().AddListener("T6_R", doomed.get());
  // Nothing is sent on this route: its count of 0 below shows that destruction clears a listener
  // from its other routes too.
  Bus().AddListener("T6_S", doomed.get());
  Bus().EmitMessage("T6_R");  // destroyed mid-delivery: skipped although in the snapshot
  EXPECT_EQ(j, (std::vector<std::string>{"a:T6_R"}));
  EXPECT_EQ(Bus().ListenerCount("T6_R"), 1u);
  EXPECT_EQ(Bus().ListenerCount("T6_S"), 0u);
}

TEST(MessageBus, TheHandbookRouteIsTheMainTaskRoute) {
  std::vector<std::string> j;
  Listener a("a", j), b("b", j);
  Bus().AddListener(game::Constant::MSG_UPDATE_HANDBOOK, &a);
  Bus().AddListener(game::Constant::MSG_NOTIFY_REFRESH_MAIN_TASK, &b);
  Bus().EmitMessage(game::Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
  Bus().EmitMessage(game::Constant::MSG_UPDATE_HANDBOOK);
  // Both constants hold the same text, so two sends to two listeners make four entries.
  EXPECT_EQ(j.size(), 4u);
  EXPECT_EQ(j[0], "a:MSG_NOTIFY_REFRESH_MAIN_TASK");
}

struct Service {
  Service() { ++constructed; }
  static inline int constructed = 0;
};
struct Holder : game::Singleton<Service> {};

TEST(MessageBus, SingletonIsCreatedOnceOnFirstUse) {
  // Needs to run before anything else in the process asks Holder for its instance, as the count is
  // static.
  EXPECT_EQ(Service::constructed, 0);
  Service& first = Holder::Instance();
  EXPECT_EQ(&first, &Holder::Instance());
  EXPECT_EQ(Service::constructed, 1);
}

class BusEngineTest : public engine::EngineTest {};

// A scene component listening on the bus, as dialogs and widgets do.
struct ListeningComponent : game::CustomBehaviour, game::IMessageHandler {
  void MessageCallbackHandler(const std::string& route, const std::any&) override { heard->push_back(route); }
  std::vector<std::string>* heard = nullptr;
};

TEST_F(BusEngineTest, FocusChangesSendHideThenShowOncePerChange) {
  engine::GameObject::Create("CommonEvent")->AddComponent<game::CommonEvent>();
  auto* rec = engine::GameObject::Create("rec")->AddComponent<ListeningComponent>();
  std::vector<std::string> heard;
  rec->heard = &heard;
  Bus().AddListener(game::CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE, rec);
  Bus().AddListener(game::CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW, rec);
  // Lets the new components start before focus changes are sent.
  Step();
  engine::LogCapture log;
  engine::Application::NotifyFocus(false);
  engine::Application::NotifyFocus(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"COMMON_EVENT_TYPE_GAME_HIDE", "COMMON_EVENT_TYPE_GAME_SHOW"}));
  EXPECT_TRUE(log.Contains("游戏进入后台"));
  EXPECT_TRUE(log.Contains("游戏进入前台"));

  engine::Destroy(rec->gameObject());
  // Destruction takes effect during the step; after it the component is off the bus, and heard
  // stays at two entries.
  Step();
  EXPECT_EQ(Bus().ListenerCount(game::CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE), 0u);
  engine::Application::NotifyFocus(false);
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
