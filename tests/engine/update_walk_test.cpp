// The update walk keeps only components that can update, in creation order,
// and the cached hierarchy state follows every change of flags and parents.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

class UpdateWalk : public EngineTest {};

// A component with no Update of its own.
class Still : public Component {};

TEST_F(UpdateWalk, AReEnabledComponentUpdatesInItsCreationPlace) {
  Probed("A");
  Probe& b = Probed("B");
  Probe& c = Probed("C");
  Frames();
  Take();
  // B leaves the walk and comes back after C was already there: it still
  // updates between A and C, as created.
  b.SetEnabled(false);
  Frames();
  b.SetEnabled(true);
  c.gameObject().SetActive(false);
  c.gameObject().SetActive(true);
  Take();
  Frames();
  EXPECT_EQ(Take(), (Trace{"A:Update", "B:Update", "C:Update"}));
}

TEST_F(UpdateWalk, EnablingDuringTheWalkUpdatesOnlyComponentsStillAhead) {
  Probe& a = Probed("A");
  Probe& b = Probed("B");
  Probe& c = Probed("C");
  Frames();
  a.SetEnabled(false);
  c.SetEnabled(false);
  Frames();
  Take();
  // B re-enables A (behind it) and C (ahead of it): only C updates this frame.
  b.onUpdate = [&](Probe&) {
    a.SetEnabled(true);
    c.SetEnabled(true);
    b.onUpdate = nullptr;
  };
  Frames();
  EXPECT_EQ(Take(), (Trace{"B:Update", "A:OnEnable", "C:OnEnable", "C:Update"}));
  Frames();
  EXPECT_EQ(Take(), (Trace{"A:Update", "B:Update", "C:Update"}));
}

TEST_F(UpdateWalk, DisablingDuringTheWalkSkipsOnlyTheComponentsLeavingIt) {
  Probed("A");
  Probe& b = Probed("B");
  Probe& c = Probed("C");
  Probed("D");
  Frames();
  Take();
  // B takes itself and C out of the walk in its own Update: the walk goes on
  // with D, and the next frame leaves both out.
  b.onUpdate = [&](Probe&) {
    c.SetEnabled(false);
    b.SetEnabled(false);
  };
  Frames();
  EXPECT_EQ(Take(), (Trace{"A:Update", "B:Update", "C:OnDisable", "B:OnDisable", "D:Update"}));
  Frames();
  EXPECT_EQ(Take(), (Trace{"A:Update", "D:Update"}));
}

TEST_F(UpdateWalk, OnlyComponentsWithAnUpdateStayInTheWalk) {
  for (int i = 0; i < 50; ++i) scene().Create("S" + std::to_string(i)).Add<Still>();
  Probe& p = Probed("P");
  Frames(2);
  EXPECT_EQ(scene().updatingCount(), 1u);
  p.gameObject().SetActive(false);
  EXPECT_EQ(scene().updatingCount(), 0u);
  p.gameObject().SetActive(true);
  EXPECT_EQ(scene().updatingCount(), 1u);
  EXPECT_EQ(p.updates, 2);
}

TEST_F(UpdateWalk, TheCachedActiveStateFollowsAncestorsAndParents) {
  GameObject& root = scene().Create("Root");
  GameObject& mid = scene().Create("Mid", &root);
  GameObject& leaf = scene().Create("Leaf", &mid);
  GameObject& other = scene().Create("Other", nullptr, false);
  struct Case {
    const char* what;
    std::function<void()> change;
    bool mid, leaf;
  };
  const Case cases[] = {
      {"root off", [&] { root.SetActive(false); }, false, false},
      {"leaf off under an inactive root", [&] { leaf.SetActive(false); }, false, false},
      {"root on, leaf still off", [&] { root.SetActive(true); }, true, false},
      {"leaf on", [&] { leaf.SetActive(true); }, true, true},
      {"mid under an inactive object", [&] { mid.SetParent(&other); }, false, false},
      {"that object on", [&] { other.SetActive(true); }, true, true},
      {"mid back to the root", [&] { mid.SetParent(&root); }, true, true},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(mid.activeInHierarchy(), c.mid) << c.what;
    EXPECT_EQ(leaf.activeInHierarchy(), c.leaf) << c.what;
  }
  GameObject& late = scene().Create("Late", &leaf);
  EXPECT_TRUE(late.activeInHierarchy());
  root.SetActive(false);
  EXPECT_EQ(scene().Find("Late"), nullptr);
}

}  // namespace
}  // namespace engine::testing
