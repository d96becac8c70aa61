// Name-addressed messages: delivery by handler name and argument type, the
// cases where nothing may happen, and the bus that records every message.

#include "engine/message.h"

#include <string>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

// A receiver object "Target" whose handlers write what they got into `got`.
class Messages : public EngineTest {
 protected:
  // The base fixture is built before this runs, so the scene already exists when Probed makes the
  // target. The handlers capture `this` and append to got_, so the order of its entries is the
  // order in which they ran.
  Messages() : target_(Probed("Target")) {
    target_.On("Ping", [this] { got_.push_back("Ping"); });
    target_.OnInt("Score", [this](int v) { got_.push_back("Score " + std::to_string(v)); });
    target_.OnString("Say", [this](const std::string& s) { got_.push_back("Say " + s); });
    engine_.bus().SetRecording(true);
  }
  // The default argument carries no value, which the error log calls "none".
  bool Send(std::string_view to, std::string_view handler, MessageArg arg = {}) {
    return scene().SendByName(to, handler, arg);
  }

  Probe& target_;
  Trace got_;
};

TEST_F(Messages, DeliverEachArgumentTypeToItsHandler) {
  EXPECT_TRUE(Send("Target", "Ping"));
  EXPECT_TRUE(Send("Target", "Score", 42));
  EXPECT_TRUE(Send("Target", "Say", std::string("zdravo")));
  // An empty string is still a string argument, so it reaches the handler and gives "Say " with
  // nothing after it.
  EXPECT_TRUE(Send("Target", "Say", std::string()));
  EXPECT_EQ(got_, (Trace{"Ping", "Score 42", "Say zdravo", "Say "}));
  EXPECT_TRUE(Log::Drain().empty());
}

TEST_F(Messages, ReachEveryComponentOfTheTargetThatHasTheHandler) {
  // A second Probe on the same object: one message runs both handlers, in the order the components
  // were added, and counts as delivered although the third has none.
  Probe& second = target_.gameObject().Add<Probe>();
  second.On("Ping", [this] { got_.push_back("second Ping"); });
  target_.gameObject().Add<Probe>();  // no handler: skipped quietly
  EXPECT_TRUE(Send("Target", "Ping"));
  EXPECT_EQ(got_, (Trace{"Ping", "second Ping"}));
}

TEST_F(Messages, WrongArgumentTypeIsNotDeliveredAndIsLogged) {
  struct Case {
    const char* handler;
    MessageArg arg;
    const char* wants;
    const char* got;
  };
  // Each handler is tried with both types it does not take. Nothing is converted: the text "7"
  // does not become an int for Score.
  const Case cases[] = {
      {"Ping", 3, "none", "int"},   {"Ping", std::string("x"), "none", "string"},
      {"Score", {}, "int", "none"}, {"Score", std::string("7"), "int", "string"},
      {"Say", 7, "string", "int"},  {"Say", {}, "string", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.handler) + " with " + c.got);
    EXPECT_FALSE(Send("Target", c.handler, c.arg));
    // Exactly one error per refused message, naming the handler, the target, the type wanted and
    // the type given.
    EXPECT_EQ(LogLinesWith(LogLevel::Error, {c.handler, "Target", c.wants, c.got}), 1);
  }
  EXPECT_EQ(got_, Trace{});
}

TEST_F(Messages, AHandlerNameWithSeveralArgumentTypesTakesTheOneThatFits) {
  // This adds an int version beside the plain "Ping" from the fixture instead of replacing it.
  // Sending 5 picks the new one, and sending nothing picks the old one.
  target_.OnInt("Ping", [this](int v) { got_.push_back("Ping " + std::to_string(v)); });
  EXPECT_TRUE(Send("Target", "Ping", 5));
  EXPECT_TRUE(Send("Target", "Ping"));
  EXPECT_EQ(got_, (Trace{"Ping 5", "Ping"}));
  EXPECT_TRUE(Log::Drain().empty());
}

TEST_F(Messages, MissingTargetsAndHandlersDoNothing) {
  Probed("Hidden").On("Ping", [this] { got_.push_back("hidden Ping"); });
  // Find sees active objects only, so the object is looked up while it is still active and then
  // switched off.
  scene().Find("Hidden")->SetActive(false);
  EXPECT_FALSE(Send("Nobody", "Ping"));
  EXPECT_FALSE(Send("", "Ping"));
  EXPECT_FALSE(Send("Target", "NoSuchHandler", 1));
  EXPECT_FALSE(Send("Hidden", "Ping"));
  // A null target is an ordinary failed delivery: it returns false.
  EXPECT_FALSE(scene().Send(nullptr, "Ping"));
  EXPECT_EQ(got_, Trace{});
}

TEST_F(Messages, AreNotDeliveredToAnInactiveObjectEvenByPointer) {
  GameObject& panel = scene().Create("Panel");
  // The target's own active flag is never touched; it becomes inactive only through its parent,
  // and that alone must stop delivery.
  target_.gameObject().SetParent(&panel);
  panel.SetActive(false);
  EXPECT_FALSE(scene().Send(&target_.gameObject(), "Ping"));
  panel.SetActive(true);
  EXPECT_TRUE(scene().Send(&target_.gameObject(), "Ping"));
  EXPECT_EQ(got_, Trace{"Ping"});
}

TEST_F(Messages, AHandlerMayRegisterHandlersWhileItRuns) {
  target_.On("Grow", [this] {
    // Sixty-four registrations are enough to make a typical container reallocate while "Grow" is
    // still running. The push_back after the loop reads the captured `this`, so the running
    // handler must stay alive throughout.
    for (int i = 0; i < 64; ++i) target_.On("Extra" + std::to_string(i), [] {});
    got_.push_back("Grow");
  });
  EXPECT_TRUE(Send("Target", "Grow"));
  EXPECT_TRUE(Send("Target", "Extra63"));
  EXPECT_EQ(got_, Trace{"Grow"});
}

// "to.handler(arg) delivered" or "... not delivered", one line per record.
Trace Describe(const std::vector<MessageRecord>& records) {
  Trace out;
  for (const MessageRecord& r : records) {
    std::string arg;
    // get_if gives null for a type the argument does not hold, so a message without one prints as
    // "()". Strings are quoted, which sets an empty string apart from no argument.
    if (auto* i = std::get_if<int>(&r.arg)) arg = std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&r.arg)) arg = '"' + *s + '"';
    out.push_back(r.to + "." + r.handler + "(" + arg + ")" +
                  (r.delivered ? " delivered" : " not delivered"));
  }
  return out;
}

TEST_F(Messages, TheBusRecordsEveryMessageNestedOnesInOrder) {
  // Relay forwards to Target, where a second component's Score handler in turn
  // sends to a missing object: three levels deep.
  Probe& relay = Probed("Relay");
  relay.OnInt("Forward", [&relay](int v) { relay.SendMessage("Target", "Score", v); });
  Probe& echo = target_.gameObject().Add<Probe>();
  // Target now has two Score handlers. The fixture's writes "Score 9" and this one sends on to the
  // missing object.
  echo.OnInt("Score", [&echo](int) { echo.SendMessage("Ghost", "Boo"); });

  Send("Relay", "Forward", 9);
  Send("Target", "Say", 1);  // wrong type
  scene().Send(nullptr, "Ping");
  // An outer message stands before those its handler sends, yet its record carries the final
  // outcome. The null target is recorded with an empty name, hence ".Ping()".
  EXPECT_EQ(Describe(engine_.bus().Drain()), (Trace{
                                                 "Relay.Forward(9) delivered",
                                                 "Target.Score(9) delivered",
                                                 "Ghost.Boo() not delivered",
                                                 "Target.Say(1) not delivered",
                                                 ".Ping() not delivered",
                                             }));
  EXPECT_TRUE(engine_.bus().Drain().empty()) << "draining forgets the records";

  // Recording does not affect delivery: this Ping leaves no record but still shows up in got_.
  engine_.bus().SetRecording(false);
  Send("Target", "Ping");
  EXPECT_TRUE(engine_.bus().Drain().empty());
  EXPECT_EQ(got_, (Trace{"Score 9", "Ping"}));
}

}  // namespace
}  // namespace engine::testing
