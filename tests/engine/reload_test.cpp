// Scene reload: at the end of the frame every object not marked to survive is
// destroyed and the builder runs again; survivors keep their components and
// state, and class-level values keep theirs.

#include "engine_fixture.h"

namespace engine::testing {
namespace {

// A class-level value, as game code keeps them.
struct Scoreboard {
  static inline int levelUpdates = 0;
};

Routine CountFrames(int* frames) {
  for (;;) {
    co_await NextFrame{};
    ++*frames;
  }
}

// Builds "Level" (with a child) every time and "Keeper" (with a child, marked
// to survive) only when it is not there yet.
class Reload : public EngineTest {
 protected:
  Reload() {
    Scoreboard::levelUpdates = 0;
    scene().SetBuilder([this](Scene& s) {
      ++builds_;
      GameObject& level = s.Create("Level");
      level.Add<Probe>(&trace_).onUpdate = [](Probe&) { ++Scoreboard::levelUpdates; };
      s.Create("LevelChild", &level).Add<Probe>(&trace_);
      if (!s.Find("Keeper")) {
        GameObject& keeper = s.Create("Keeper");
        keeper.SetSurviveReload(true);
        keeper.Add<Probe>(&trace_);
        s.Create("KeeperChild", &keeper).Add<Probe>(&trace_);
      }
    });
  }
  Probe& ProbeOf(const char* name) { return *scene().Find(name)->Get<Probe>(); }

  int builds_ = 0;
};

TEST_F(Reload, RebuildsAtTheEndOfTheFrameAndKeepsSurvivors) {
  scene().Load();
  EXPECT_EQ(scene().loadCount(), 1);
  EXPECT_EQ(Take(), (Trace{"Level:Awake", "Level:OnEnable", "LevelChild:Awake",
                           "LevelChild:OnEnable", "Keeper:Awake", "Keeper:OnEnable",
                           "KeeperChild:Awake", "KeeperChild:OnEnable"}));
  Probe& keeper = ProbeOf("Keeper");
  GameObject* keeperChild = scene().Find("KeeperChild");
  const uint64_t oldLevel = scene().Find("Level")->id();
  int keeperFrames = 0, levelFrames = 0;
  keeper.StartRoutine("count", CountFrames(&keeperFrames));
  ProbeOf("Level").StartRoutine("count", CountFrames(&levelFrames));
  Frames(2);
  Take();

  // Asked for during an update; nothing changes before the frame ends.
  ProbeOf("Level").onUpdate = [this](Probe& self) {
    ++Scoreboard::levelUpdates;
    self.scene().RequestReload();
    self.scene().RequestReload();  // twice in a frame: one reload
    self.scene().Create("Temporary");
  };
  Frames();
  EXPECT_EQ(Take(), (Trace{"Level:Update", "LevelChild:Update", "Keeper:Update",
                           "KeeperChild:Update", "Level:OnDisable", "Level:OnDestroy",
                           "LevelChild:OnDisable", "LevelChild:OnDestroy", "Level:Awake",
                           "Level:OnEnable", "LevelChild:Awake", "LevelChild:OnEnable"}));
  EXPECT_EQ(builds_, 2);
  EXPECT_EQ(scene().loadCount(), 2);
  EXPECT_EQ(scene().objectCount(), 4u);
  EXPECT_EQ(scene().Find("Temporary"), nullptr);
  EXPECT_GT(scene().Find("Level")->id(), oldLevel);

  // The survivors are the same objects with the same components and state.
  EXPECT_EQ(&ProbeOf("Keeper"), &keeper);
  EXPECT_EQ(scene().Find("KeeperChild"), keeperChild);
  EXPECT_EQ(keeper.updates, 3);
  EXPECT_EQ(Scoreboard::levelUpdates, 3);
  EXPECT_TRUE(keeper.IsRoutineRunning("count"));
  EXPECT_EQ(keeperFrames, 3);
  EXPECT_EQ(levelFrames, 3);

  Frames();
  EXPECT_EQ(Take(), (Trace{"Level:Start", "LevelChild:Start", "Keeper:Update", "KeeperChild:Update",
                           "Level:Update", "LevelChild:Update"}));
  EXPECT_EQ(keeper.updates, 4);
  EXPECT_EQ(keeperFrames, 4);
  EXPECT_EQ(levelFrames, 3) << "the old level's routine ended with it";
  EXPECT_EQ(Scoreboard::levelUpdates, 4) << "the class-level value kept counting";
  EXPECT_EQ(builds_, 2);
}

TEST_F(Reload, ARequestBetweenFramesTakesEffectAtTheEndOfTheNextFrame) {
  scene().Load();
  Frames();
  scene().RequestReload();
  EXPECT_EQ(builds_, 1);
  Take();
  Frames();
  EXPECT_EQ(builds_, 2);
  Trace t = Take();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.front(), "Level:Update") << "the frame ran before the reload";
  EXPECT_EQ(t.back(), "LevelChild:OnEnable");
  Frames();
  EXPECT_EQ(builds_, 2);
}

TEST_F(Reload, WithoutABuilderOnlyDestroys) {
  scene().SetBuilder(nullptr);
  GameObject& kept = scene().Create("Kept");
  kept.SetSurviveReload(true);
  scene().Create("Gone");
  scene().RequestReload();
  Frames();
  EXPECT_EQ(scene().objectCount(), 1u);
  EXPECT_EQ(scene().Find("Kept"), &kept);
  EXPECT_EQ(scene().loadCount(), 0);
}

}  // namespace
}  // namespace engine::testing
