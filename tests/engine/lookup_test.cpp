// Name lookup: Scene::Find sees active objects only, returns the first in
// creation order, and follows renames.

#include "engine_fixture.h"

namespace engine::testing {
namespace {

using Lookup = EngineTest;

TEST_F(Lookup, SeesActiveObjectsOnly) {
  GameObject& panel = scene().Create("Panel");
  GameObject& button = scene().Create("Button", &panel);
  scene().Create("Hidden", nullptr, false);

  EXPECT_EQ(scene().Find("Button"), &button);
  EXPECT_EQ(scene().Find("Hidden"), nullptr);
  EXPECT_EQ(scene().Find("Nobody"), nullptr);
  EXPECT_EQ(scene().Find(""), nullptr);

  panel.SetActive(false);  // the child is inactive through its parent
  EXPECT_EQ(scene().Find("Panel"), nullptr);
  EXPECT_EQ(scene().Find("Button"), nullptr);
  panel.SetActive(true);
  EXPECT_EQ(scene().Find("Button"), &button);
}

TEST_F(Lookup, ReturnsTheFirstActiveInCreationOrder) {
  GameObject& first = scene().Create("Twin");
  GameObject& second = scene().Create("Twin");
  GameObject& third = scene().Create("Twin");
  EXPECT_EQ(scene().Find("Twin"), &first);
  first.SetActive(false);
  EXPECT_EQ(scene().Find("Twin"), &second);
  second.SetActive(false);
  EXPECT_EQ(scene().Find("Twin"), &third);
  first.SetActive(true);
  EXPECT_EQ(scene().Find("Twin"), &first);
}

TEST_F(Lookup, FollowsRenamesAndKeepsCreationOrder) {
  GameObject& a = scene().Create("a");
  scene().Create("b");
  GameObject& c = scene().Create("c");

  c.SetName("a");  // renamed later, but made after `a`
  EXPECT_EQ(scene().Find("a"), &a);
  EXPECT_EQ(scene().Find("c"), nullptr);
  a.SetName("z");
  EXPECT_EQ(scene().Find("a"), &c);
  EXPECT_EQ(scene().Find("z"), &a);
  a.SetName("a");  // back again: first in creation order once more
  EXPECT_EQ(scene().Find("a"), &a);
  EXPECT_EQ(scene().Find("z"), nullptr);
}

TEST_F(Lookup, ForgetsObjectsMarkedForDestruction) {
  GameObject& gone = scene().Create("Gone");
  GameObject& child = scene().Create("GoneChild", &gone);
  GameObject& twin = scene().Create("Gone");
  scene().Destroy(&gone);
  EXPECT_EQ(scene().Find("GoneChild"), nullptr);
  EXPECT_EQ(scene().Find("Gone"), &twin);
  Frames();
  EXPECT_EQ(scene().Find("Gone"), &twin);
  EXPECT_EQ(scene().objectCount(), 1u);
  // A renamed survivor is found under its new name after the sweep.
  twin.SetName("Renamed");
  EXPECT_EQ(scene().Find("Renamed"), &twin);
  (void)child;
}

TEST_F(Lookup, IncludingInactivePrefersAnActiveObjectThenTheFirstLiveOne) {
  GameObject& panel = scene().Create("Panel", nullptr, false);
  GameObject& hidden = scene().Create("Area", &panel);  // inactive through its parent
  GameObject& off = scene().Create("Area", nullptr, false);
  EXPECT_EQ(scene().FindIncludingInactive("Area"), &hidden);
  EXPECT_EQ(scene().FindIncludingInactive("Panel"), &panel);
  EXPECT_EQ(scene().FindIncludingInactive("Nobody"), nullptr);

  GameObject& shown = scene().Create("Area");
  EXPECT_EQ(scene().FindIncludingInactive("Area"), &shown);  // an active one wins
  shown.SetActive(false);
  scene().Destroy(&hidden);
  EXPECT_EQ(scene().FindIncludingInactive("Area"), &off);  // marked ones are gone
  scene().Destroy(&off);
  scene().Destroy(&shown);
  EXPECT_EQ(scene().FindIncludingInactive("Area"), nullptr);
  Frames();
  EXPECT_EQ(scene().FindIncludingInactive("Area"), nullptr);
}

}  // namespace
}  // namespace engine::testing
