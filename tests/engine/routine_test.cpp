// Timed routines: they run to their first suspension when started, resume at
// frame boundaries after the updates, stop by name, end when their object goes
// inactive or is destroyed, and tolerate being changed while the scheduler runs.

#include "engine/routine.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/time.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

// Runs a callback when destroyed: a routine's local that shows its frame went away.
struct AtExit {
  std::function<void()> fn;
  ~AtExit() {
    if (fn) fn();
  }
};

std::string At(const Time& time, const std::string& what) {
  return what + "@" + std::to_string(time.frameCount());
}

void Note(Trace* trace, std::string line) {
  if (trace) trace->push_back(std::move(line));
}

// Notes its start, then one line per wait, each with the frame it resumed in,
// and "<tag> ended" when its frame is destroyed (finished or stopped).
Routine Waits(const Time* time, Trace* trace, std::string tag, std::vector<double> waits) {
  AtExit ended{[trace, tag] { Note(trace, tag + " ended"); }};
  Note(trace, At(*time, tag + " begins"));
  for (double w : waits) {
    co_await Wait(w);
    Note(trace, At(*time, tag));
  }
}

// Notes every frame it is resumed in, forever.
Routine EveryFrame(const Time* time, Trace* trace, std::string tag) {
  AtExit ended{[trace, tag] { Note(trace, tag + " ended"); }};
  for (;;) {
    co_await NextFrame{};
    Note(trace, At(*time, tag));
  }
}

class Routines : public EngineTest {
 protected:
  // The owner's own hooks are not traced.
  Routines() : owner_(scene().Create("Owner").Add<Probe>()) {}
  const Time* time() { return &engine_.time(); }
  // Runs frames until `frame` has run.
  void RunTo(int64_t frame) {
    while (engine_.time().frameCount() < frame) Frames();
  }

  Probe& owner_;
};

TEST_F(Routines, StartRunsToTheFirstSuspensionAtOnce) {
  owner_.StartRoutine("r", Waits(time(), &trace_, "r", {0.5}));
  EXPECT_EQ(Take(), Trace{"r begins@0"});
  EXPECT_TRUE(owner_.IsRoutineRunning("r"));
  RunTo(29);
  EXPECT_EQ(Take(), Trace{});
  Frames();
  EXPECT_EQ(Take(), (Trace{"r@30", "r ended"}));
  EXPECT_FALSE(owner_.IsRoutineRunning("r"));
}

TEST_F(Routines, WaitsResolveAfterAnExactNumberOfFrames) {
  struct Case {
    double seconds;
    int64_t frames;
  };
  const Case cases[] = {{1.3, 78}, {1.0, 60},     {0.5, 30},  {2.5, 150}, {0.02, 2},
                        {0, 1},    {1.0 / 60, 1}, {0.001, 1}, {-1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("wait " + std::to_string(c.seconds));
    const int64_t from = engine_.time().frameCount();
    owner_.StartRoutine("w", Waits(time(), &trace_, "w", {c.seconds}));
    Take();
    RunTo(from + c.frames - 1);
    EXPECT_EQ(Take(), Trace{}) << "resolved early";
    Frames();
    EXPECT_EQ(Take(), (Trace{"w@" + std::to_string(from + c.frames), "w ended"}));
  }
}

TEST_F(Routines, AWaitStartedInsideTheRoutinePhaseOrAnUpdateCountsFromThatFrame) {
  owner_.StartRoutine("phase", Waits(time(), &trace_, "phase", {0, 1.3}));
  owner_.onUpdate = [this](Probe& self) {
    if (engine_.time().frameCount() == 5) {
      self.StartRoutine("update", Waits(time(), &trace_, "update", {1.3}));
    }
  };
  RunTo(100);
  EXPECT_EQ(Take(), (Trace{"phase begins@0", "phase@1", "update begins@5", "phase@79",
                           "phase ended", "update@83", "update ended"}));
}

TEST_F(Routines, ResumeAfterEveryUpdateOfTheFrame) {
  Probe& first = Probed("First");
  Probed("Second");
  first.StartRoutine("r", EveryFrame(time(), &trace_, "r"));
  Take();
  Frames();
  EXPECT_EQ(Take(), (Trace{"First:Start", "Second:Start", "First:Update", "Second:Update", "r@1"}));
}

TEST_F(Routines, StopByNameEndsEveryRoutineOfThatNameOfThatComponentOnly) {
  Probe& other = Probed("Other");
  owner_.StartRoutine("blink", EveryFrame(time(), &trace_, "blink 1"));
  owner_.StartRoutine("blink", EveryFrame(time(), &trace_, "blink 2"));
  owner_.StartRoutine("move", EveryFrame(time(), &trace_, "move"));
  other.StartRoutine("blink", EveryFrame(time(), &trace_, "other blink"));
  Frames();
  Take();

  owner_.StopRoutine("blink");
  EXPECT_EQ(Take(), (Trace{"blink 1 ended", "blink 2 ended"}));
  EXPECT_FALSE(owner_.IsRoutineRunning("blink"));
  EXPECT_TRUE(owner_.IsRoutineRunning("move"));
  EXPECT_TRUE(other.IsRoutineRunning("blink"));
  owner_.StopRoutine("nothing by this name");
  Frames();
  EXPECT_EQ(Take(), (Trace{"Other:Update", "move@2", "other blink@2"}));
}

// After its wait, notes the tag and stops `victim` on `owner`.
Routine StopAfter(Probe* owner, Trace* trace, double seconds, std::string tag, std::string victim) {
  co_await Wait(seconds);
  trace->push_back(tag);
  owner->StopRoutine(victim);
}

TEST_F(Routines, ARoutineStoppedByAnotherDueInTheSameFrameDoesNotRun) {
  // "a" is due before "b" in the same frame and stops it; "d" is due after "c" and stops it.
  owner_.StartRoutine("a", StopAfter(&owner_, &trace_, 0.5, "a", "b"));
  owner_.StartRoutine("b", Waits(time(), &trace_, "b", {0.5}));
  owner_.StartRoutine("c", Waits(time(), &trace_, "c", {0.5}));
  owner_.StartRoutine("d", StopAfter(&owner_, &trace_, 0.5, "d", "c"));
  Take();
  RunTo(60);
  EXPECT_EQ(Take(), (Trace{"a", "b ended", "c@30", "c ended", "d"}));
}

Routine SelfStopper(Probe* owner, Trace* trace) {
  AtExit ended{[trace] { trace->push_back("locals destroyed"); }};
  co_await NextFrame{};
  trace->push_back("stops itself");
  owner->StopRoutine("self");
  trace->push_back("runs on to its next suspension");
  co_await NextFrame{};
  trace->push_back("resumed after stopping itself");
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextSuspension) {
  owner_.StartRoutine("self", SelfStopper(&owner_, &trace_));
  Frames();
  EXPECT_EQ(Take(), (Trace{"stops itself", "runs on to its next suspension", "locals destroyed"}));
  EXPECT_FALSE(owner_.IsRoutineRunning("self"));
  Frames(3);
  EXPECT_EQ(Take(), Trace{});
}

// Waits a frame, then starts `count` routines and goes on.
Routine Spawner(Probe* owner, const Time* time, Trace* trace, int count) {
  co_await NextFrame{};
  for (int i = 0; i < count; ++i) {
    owner->StartRoutine("child", Waits(time, trace, "child", {0}));
  }
  trace->push_back(At(*time, "spawner goes on"));
  co_await NextFrame{};
  trace->push_back(At(*time, "spawner"));
}

TEST_F(Routines, ARoutineStartedWhileTheSchedulerRunsResumesInALaterFrame) {
  owner_.StartRoutine("spawner", Spawner(&owner_, time(), &trace_, 100));
  Frames();
  Trace frame1 = Take();
  ASSERT_EQ(frame1.size(), 101u);
  EXPECT_EQ(std::count(frame1.begin(), frame1.end(), "child begins@1"), 100);
  EXPECT_EQ(frame1.back(), "spawner goes on@1");
  Frames();
  Trace frame2 = Take();
  EXPECT_EQ(std::count(frame2.begin(), frame2.end(), "child@2"), 100);
  EXPECT_EQ(std::count(frame2.begin(), frame2.end(), "spawner@2"), 1);
  EXPECT_FALSE(owner_.IsRoutineRunning("child"));
}

// Starts routine "b" from a local's destructor, which runs when "a" is stopped.
Routine StartsWhenStopped(Probe* owner, const Time* time, Trace* trace) {
  AtExit starter{[=] { owner->StartRoutine("b", Waits(time, trace, "b", {0})); }};
  for (;;) co_await NextFrame{};
}

TEST_F(Routines, StoppingARoutineWhoseCleanupStartsAnotherIsSafe) {
  // Four entries fill the scheduler's list to a power of two, so the start
  // from inside the stop grows it.
  for (int i = 0; i < 3; ++i) owner_.StartRoutine("idle", EveryFrame(time(), nullptr, "idle"));
  owner_.StartRoutine("a", StartsWhenStopped(&owner_, time(), &trace_));
  owner_.StopRoutine("a");
  EXPECT_EQ(Take(), Trace{"b begins@0"});
  Frames();
  EXPECT_EQ(Take(), (Trace{"b@1", "b ended"}));
}

TEST_F(Routines, EndWhenTheirObjectGoesInactive) {
  GameObject& panel = scene().Create("Panel");
  owner_.gameObject().SetParent(&panel);
  owner_.StartRoutine("r", EveryFrame(time(), &trace_, "r"));
  Frames();
  Take();
  panel.SetActive(false);
  EXPECT_EQ(Take(), Trace{"r ended"});
  EXPECT_FALSE(owner_.IsRoutineRunning("r"));

  // Starting one on an inactive object is refused and logged.
  owner_.StartRoutine("refused", EveryFrame(time(), &trace_, "refused"));
  EXPECT_FALSE(owner_.IsRoutineRunning("refused"));
  EXPECT_EQ(LogLinesWith(LogLevel::Warning, {"refused", "Owner"}), 1);

  panel.SetActive(true);
  Frames(2);
  EXPECT_EQ(Take(), Trace{});
}

TEST_F(Routines, EndWhenTheirObjectIsDestroyed) {
  owner_.StartRoutine("r", EveryFrame(time(), &trace_, "r"));
  Frames();
  Take();
  scene().Destroy(&owner_.gameObject());
  Frames();
  // Still resumed in the frame of the request; ended with the object at its end.
  EXPECT_EQ(Take(), (Trace{"r@2", "r ended"}));
  Frames(3);
  EXPECT_EQ(Take(), Trace{});
  EXPECT_EQ(scene().scheduler().size(), 0u);
}

TEST_F(Routines, NothingStartedByDestroyHooksOutlivesTheObject) {
  Probe& dying = Probed("Dying");
  dying.On("Late", [this] { trace_.push_back("Late called"); });
  dying.onDisable = [this](Probe& self) {
    self.StartRoutine("fade", Waits(time(), &trace_, "fade", {0.1}));
    self.Invoke("Late", 0.1);
  };
  dying.onDestroy = [](Probe& self) { self.InvokeRepeating("Late", 0, 0.1); };
  Take();
  scene().Destroy(&dying.gameObject());
  Frames(30);
  // The fade began inside OnDisable, and ended with the component, never resumed.
  EXPECT_EQ(Take(), (Trace{"Dying:OnDisable", "fade begins@1", "Dying:OnDestroy", "fade ended"}));
  EXPECT_EQ(scene().scheduler().size(), 0u);
}

Routine Throws(Trace* trace) {
  co_await NextFrame{};
  trace->push_back("throws");
  throw std::runtime_error("boom");
}

TEST_F(Routines, OneThatThrowsIsEndedAndLoggedAndTheRestGoOn) {
  owner_.StartRoutine("bad", Throws(&trace_));
  owner_.StartRoutine("good", EveryFrame(time(), &trace_, "good"));
  Frames(2);
  EXPECT_EQ(Take(), (Trace{"throws", "good@1", "good@2"}));
  EXPECT_FALSE(owner_.IsRoutineRunning("bad"));
  EXPECT_EQ(LogLinesWith(LogLevel::Error, {"routine"}), 1);
}

// Delayed and repeating calls by name.
class Invokes : public Routines {
 protected:
  Invokes() {
    owner_.On("Tick", [this] { trace_.push_back(At(engine_.time(), "Tick")); });
  }
};

TEST_F(Invokes, ADelayedCallRunsOnceAfterItsDelay) {
  owner_.Invoke("Tick", 0.5);
  EXPECT_TRUE(owner_.IsInvoking("Tick"));
  Frames();
  Take();
  RunTo(90);
  EXPECT_EQ(Take(), Trace{"Tick@30"});
  EXPECT_FALSE(owner_.IsInvoking("Tick"));
}

TEST_F(Invokes, ARepeatingCallRepeatsUntilCancelled) {
  owner_.InvokeRepeating("Tick", 0.5, 0.25);
  Frames();
  Take();
  RunTo(80);
  EXPECT_EQ(Take(), (Trace{"Tick@30", "Tick@45", "Tick@60", "Tick@75"}));
  owner_.CancelInvoke("Tick");
  EXPECT_FALSE(owner_.IsInvoking("Tick"));
  RunTo(200);
  EXPECT_EQ(Take(), Trace{});
}

TEST_F(Invokes, DelayedCallsSurviveDeactivationAndStopAllRoutinesButNotDestruction) {
  owner_.InvokeRepeating("Tick", 0.25, 0.25);
  owner_.StartRoutine("r", EveryFrame(time(), nullptr, "r"));
  owner_.StopAllRoutines();
  EXPECT_FALSE(owner_.IsRoutineRunning("r"));
  owner_.gameObject().SetActive(false);
  Frames();
  Take();
  RunTo(30);
  EXPECT_EQ(Take(), (Trace{"Tick@15", "Tick@30"}));
  EXPECT_TRUE(owner_.IsInvoking("Tick"));

  scene().Destroy(&owner_.gameObject());
  Frames();
  Take();
  RunTo(120);
  EXPECT_EQ(Take(), Trace{});
  EXPECT_EQ(scene().scheduler().size(), 0u);
}

TEST_F(Invokes, ACallOfAMissingHandlerIsLogged) {
  owner_.Invoke("NoSuchHandler", 0);
  Frames();
  EXPECT_EQ(LogLinesWith(LogLevel::Error, {"NoSuchHandler", "Owner"}), 1);
  EXPECT_FALSE(owner_.IsInvoking("NoSuchHandler"));
}

}  // namespace
}  // namespace engine::testing
