// The language notice: Scene::LanguageChanged reaches every live component,
// shown or hidden, in creation order, and skips what is being destroyed.

#include "engine_fixture.h"

namespace engine::testing {
namespace {

using LanguageNotice = EngineTest;

// Only the "Language" entries of a trace.
Trace Notices(const Trace& trace) {
  Trace out;
  for (const std::string& t : trace) {
    if (t.ends_with(":Language")) out.push_back(t);
  }
  return out;
}

TEST_F(LanguageNotice, ReachesShownAndHiddenObjectsInCreationOrder) {
  Probed("Shown");
  Probe& hiddenParent = Probed("Screen", nullptr, false);
  Probed("Label", &hiddenParent.gameObject());  // inactive through its parent
  Probe& disabled = Probed("Disabled");
  disabled.SetEnabled(false);
  Frames();
  trace_.clear();

  scene().LanguageChanged();
  EXPECT_EQ(trace_,
            (Trace{"Shown:Language", "Screen:Language", "Label:Language", "Disabled:Language"}));
}

TEST_F(LanguageNotice, SkipsWhatIsBeingDestroyedAndWhatAHookCreates) {
  Probe& first = Probed("First");
  Probed("Doomed");
  Probe& twin = Probed("Twin");
  GameObject& doomedChild = scene().Create("DoomedChild", &twin.gameObject());
  doomedChild.Add<Probe>(&trace_);
  scene().Destroy(scene().Find("Doomed"));
  // The first hook destroys a later object and creates a new one.
  first.onLanguage = [&](Probe&) {
    scene().Destroy(&doomedChild);
    Probed("Newcomer");
  };
  scene().LanguageChanged();
  EXPECT_EQ(Notices(trace_), (Trace{"First:Language", "Twin:Language"}));
}

TEST_F(LanguageNotice, MarksTheSceneChanged) {
  Probed("Label");
  const uint64_t before = scene().revision();
  scene().LanguageChanged();
  EXPECT_GT(scene().revision(), before);
}

}  // namespace
}  // namespace engine::testing
