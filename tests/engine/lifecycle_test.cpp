// Lifecycle hooks: their order over a component's life, activation cascades
// through the hierarchy, deferred hooks inside Scene::Construct, and
// destruction at the end of the frame.

#include <string>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

using Lifecycle = EngineTest;

TEST_F(Lifecycle, HooksRunInOrderOverALife) {
  Probe& p = Probed("A");
  GameObject& a = p.gameObject();
  // Each step and the hooks it must run, in order.
  struct Step {
    const char* what;
    std::function<void()> act;
    Trace expected;
  };
  // The steps build on each other. Start appears once, in the first frame, and does not return
  // after reactivation or re-enabling. Asking for destruction runs no hook; the next frame skips
  // the object's Update and ends with OnDisable and OnDestroy.
  const std::vector<Step> steps = {
      {"created", [] {}, {"A:Awake", "A:OnEnable"}},
      {"first frame", [&] { Frames(); }, {"A:Start", "A:Update"}},
      {"second frame", [&] { Frames(); }, {"A:Update"}},
      {"deactivated", [&] { a.SetActive(false); }, {"A:OnDisable"}},
      {"frame while inactive", [&] { Frames(); }, {}},
      {"reactivated", [&] { a.SetActive(true); }, {"A:OnEnable"}},
      {"frame after reactivation", [&] { Frames(); }, {"A:Update"}},
      {"component disabled", [&] { p.SetEnabled(false); }, {"A:OnDisable"}},
      {"frame while disabled", [&] { Frames(); }, {}},
      {"component enabled", [&] { p.SetEnabled(true); }, {"A:OnEnable"}},
      {"destroy requested", [&] { scene().Destroy(&a); }, {}},
      {"frame of destruction", [&] { Frames(); }, {"A:OnDisable", "A:OnDestroy"}},
      {"frame after destruction", [&] { Frames(); }, {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    // Take empties the trace, so a step is compared with its own hooks alone.
    EXPECT_EQ(Take(), s.expected);
  }
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(Lifecycle, AnObjectCreatedInactiveWakesOnlyWhenActivated) {
  Probe& p = Probed("Late", nullptr, false);
  // Frames pass without a hook: an object that has not been active gets neither Awake nor Start.
  // Activation wakes it at once, and Start still waits for a frame.
  Frames(2);
  EXPECT_EQ(Take(), Trace{});
  p.gameObject().SetActive(true);
  EXPECT_EQ(Take(), (Trace{"Late:Awake", "Late:OnEnable"}));
  Frames();
  EXPECT_EQ(Take(), (Trace{"Late:Start", "Late:Update"}));
}

TEST_F(Lifecycle, ActivationCascadesDownTheHierarchyParentsFirst) {
  Probe& root = Probed("Root");
  Probe& child = Probed("Child", &root.gameObject());
  Probed("Grandchild", &child.gameObject());
  Probe& off = Probed("Off", &root.gameObject(), false);  // inactive itself: never woken
  Take();

  root.gameObject().SetActive(false);
  EXPECT_EQ(Take(), (Trace{"Root:OnDisable", "Child:OnDisable", "Grandchild:OnDisable"}));
  // The child is off only through its parent: its own flag stays true, which is what lets it come
  // back with Root later.
  EXPECT_FALSE(child.isActiveAndEnabled());
  EXPECT_TRUE(child.gameObject().activeSelf());

  // Turning on a child under an inactive parent runs nothing yet.
  off.gameObject().SetActive(true);
  EXPECT_EQ(Take(), Trace{});
  EXPECT_FALSE(off.gameObject().activeInHierarchy());

  // The walk goes depth first, so Grandchild comes before Off, Root's second child. Off is active
  // in the hierarchy for the first time and gets Awake before OnEnable; the others were woken
  // earlier and get OnEnable alone.
  root.gameObject().SetActive(true);
  EXPECT_EQ(Take(), (Trace{"Root:OnEnable", "Child:OnEnable", "Grandchild:OnEnable", "Off:Awake",
                           "Off:OnEnable"}));
}

TEST_F(Lifecycle, ReparentingChangesActivation) {
  Probe& hidden = Probed("Hidden");
  hidden.gameObject().SetActive(false);
  Probe& item = Probed("Item");
  Take();

  // Moving under an inactive parent has the same effect as being deactivated, and moving out again
  // enables the item without a second Awake.
  item.gameObject().SetParent(&hidden.gameObject());
  EXPECT_EQ(Take(), Trace{"Item:OnDisable"});
  item.gameObject().SetParent(nullptr);
  EXPECT_EQ(Take(), Trace{"Item:OnEnable"});
  // A parent that would make a cycle is refused.
  hidden.gameObject().SetParent(&item.gameObject());
  // Hidden is now a child of Item, so this call would close a loop. It is refused and Item keeps
  // its old parent, which is none.
  item.gameObject().SetParent(&hidden.gameObject());
  EXPECT_EQ(item.gameObject().parent(), nullptr);
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdateOfObjectsMadeDuringUpdate) {
  Probe& spawner = Probed("Spawner");
  spawner.onUpdate = [&](Probe& self) {
    // The probe counts an update before it runs the callback, so 2 means the second frame, and one
    // object is spawned in all.
    if (self.updates == 2) Probed("Spawned");
  };
  Take();
  Frames();
  EXPECT_EQ(Take(), (Trace{"Spawner:Start", "Spawner:Update"}));
  Frames();
  // Made during an update: woken at once, started and updated from the next frame.
  EXPECT_EQ(Take(), (Trace{"Spawner:Update", "Spawned:Awake", "Spawned:OnEnable"}));
  Frames();
  // Pending Starts run before the updates of the frame, which is why Spawned starts ahead of
  // Spawner's Update although it was created later.
  EXPECT_EQ(Take(), (Trace{"Spawned:Start", "Spawner:Update", "Spawned:Update"}));
}

TEST_F(Lifecycle, ADisabledComponentWakesButDoesNotStartUntilEnabled) {
  Probe* p = nullptr;
  // Outside Construct, Add would run Awake and OnEnable straight away. Here they wait until the
  // build returns, by which time the component is disabled: Awake still runs, OnEnable does not.
  scene().Construct([&] {
    p = &Probed("A");
    p->SetEnabled(false);
  });
  EXPECT_EQ(Take(), Trace{"A:Awake"});
  Frames(2);
  EXPECT_EQ(Take(), Trace{});
  p->SetEnabled(true);
  EXPECT_EQ(Take(), Trace{"A:OnEnable"});
  Frames();
  EXPECT_EQ(Take(), (Trace{"A:Start", "A:Update"}));
}

TEST_F(Lifecycle, ConstructDefersAwakeAndOnEnableUntilTheBuildReturns) {
  std::string seenByAwake;
  scene().Construct([&] {
    Probe& a = Probed("A");
    Probed("B");
    Probed("Hidden", nullptr, false);
    // The inner build must not release the hooks when it returns; they wait for the outermost one.
    scene().Construct([&] { Probed("Inner"); });  // nested: still deferred
    EXPECT_EQ(trace_, Trace{}) << "hooks ran inside the build";
    // Wiring done after Add is visible to Awake.
    a.onAwake = [&](Probe&) { seenByAwake = "wired"; };
  });
  // The deferred hooks run object by object in creation order, each Awake followed by its own
  // OnEnable, and not in two passes. Hidden is inactive and gets neither.
  EXPECT_EQ(Take(), (Trace{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "Inner:Awake",
                           "Inner:OnEnable"}));
  EXPECT_EQ(seenByAwake, "wired");
  Frames();
  // Starts, by contrast, form a pass of their own: all three come before the first Update.
  EXPECT_EQ(Take(),
            (Trace{"A:Start", "B:Start", "Inner:Start", "A:Update", "B:Update", "Inner:Update"}));
}

TEST_F(Lifecycle, EnablingInsideConstructStillRunsAwakeFirst) {
  scene().Construct([&] {
    Probe& p = Probed("A");
    // Switching off and on while hooks are deferred leaves just the final state: one Awake and one
    // OnEnable, with no OnDisable for the moment between.
    p.SetEnabled(false);
    p.SetEnabled(true);
  });
  EXPECT_EQ(Take(), (Trace{"A:Awake", "A:OnEnable"}));
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsSubtreeAtTheEndOfTheFrame) {
  Probe& root = Probed("Root");
  Probed("Child", &root.gameObject());
  Probed("Other");
  Frames();
  Take();
  // The object asks for its own destruction inside its Update, so it has to stay valid until the
  // callback and the rest of the frame are over.
  root.onUpdate = [&](Probe& self) {
    self.scene().Destroy(&self.gameObject());
    // Still there, but no longer found or updated; its hooks run at the end of the frame.
    EXPECT_EQ(self.Find("Child"), nullptr);
    EXPECT_EQ(self.scene().objectCount(), 3u);
  };
  Frames();
  // Child is marked along with its parent and misses its Update in the same frame, while Other
  // runs as usual. Each object gets both its hooks before the next one, the parent first.
  EXPECT_EQ(Take(), (Trace{"Root:Update", "Other:Update", "Root:OnDisable", "Root:OnDestroy",
                           "Child:OnDisable", "Child:OnDestroy"}));
  EXPECT_EQ(scene().objectCount(), 1u);
  EXPECT_NE(scene().Find("Other"), nullptr);
}

TEST_F(Lifecycle, ObjectsDestroyedByDestroyHooksGetTheirHooksToo) {
  Probe& early = Probed("Early");  // made first, so swept first
  Probe& late = Probed("Late");
  Probe& latest = Probed("Latest");
  // Late's hook destroys an object the sweep has already passed, and Early's hook then destroys a
  // third. One pass over the objects would miss Early, so the sweep has to go on until nothing
  // marked is left, all within this frame.
  late.onDestroy = [&](Probe& self) { self.scene().Destroy(&early.gameObject()); };
  early.onDestroy = [&](Probe& self) { self.scene().Destroy(&latest.gameObject()); };
  Frames();
  Take();
  scene().Destroy(&late.gameObject());
  Frames();
  // Late was marked before the frame and has no Update in it. Early and Latest are updated first
  // and marked only during the sweep.
  EXPECT_EQ(Take(),
            (Trace{"Early:Update", "Latest:Update", "Late:OnDisable", "Late:OnDestroy",
                   "Early:OnDisable", "Early:OnDestroy", "Latest:OnDisable", "Latest:OnDestroy"}));
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(Lifecycle, AChildMadeOrMovedUnderAnObjectMarkedForDestructionGoesWithIt) {
  GameObject& board = scene().Create("Board");
  Probe& keeper = Probed("Keeper");
  Probe& moved = Probed("Moved");
  // Runs during the sweep and adds a child under Board, which is already marked. The new object is
  // woken, then disabled and destroyed in the same frame, so it does not outlive its parent.
  keeper.onDestroy = [&](Probe&) { Probed("MadeInOnDestroy", &board); };
  scene().Destroy(&board);
  scene().Destroy(&keeper.gameObject());
  // Made and Moved join Board after it was marked and take on the mark, so neither gets a Start or
  // an Update. Board has no probe and leaves no lines of its own.
  Probed("Made", &board);
  moved.gameObject().SetParent(&board);
  // Drops the hooks from building the scene, leaving those of the frame alone.
  Take();
  Frames();
  EXPECT_EQ(Take(), (Trace{"Made:OnDisable", "Made:OnDestroy", "Moved:OnDisable", "Moved:OnDestroy",
                           "Keeper:OnDisable", "Keeper:OnDestroy", "MadeInOnDestroy:Awake",
                           "MadeInOnDestroy:OnEnable", "MadeInOnDestroy:OnDisable",
                           "MadeInOnDestroy:OnDestroy"}));
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(Lifecycle, ApplicationPauseReachesActiveEnabledComponentsOnly) {
  Probed("On");
  // This object is inactive and the next has a disabled component; either is enough to miss the
  // notice.
  Probed("Off").gameObject().SetActive(false);
  Probe& disabled = Probed("Disabled");
  disabled.SetEnabled(false);
  Take();
  // The notice is delivered inside the call: no frame runs in this test.
  engine_.ApplicationPause(true);
  engine_.ApplicationPause(false);
  EXPECT_EQ(Take(), (Trace{"On:Pause(true)", "On:Pause(false)"}));
}

}  // namespace
}  // namespace engine::testing
