// The desktop's first run: the locale picks the language when it is one of
// the game's 27, and a stored language is never replaced.
#include "app/first_run_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "app/launch.h"
#include "common/kljucevi.h"
#include "common/stanje_igre.h"
#include "engine/log.h"
#include "engine/render.h"
#include "platform/headless/headless_driver.h"

namespace {

EnvironmentFn Env(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

TEST(LocaleLanguage, TheFirstSetVariableDecides) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string expected;
  };
  const Case cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, "Nemacki"},
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "Japanski"},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "pt_BR.UTF-8"}, {"LANG", "de_DE"}}, "Portugalski"},
      {{{"LC_MESSAGES", "C"}, {"LANG", "de_DE"}}, ""},  // C is set: no language of ours
      {{{"LANG", "fi_FI.UTF-8"}}, ""},                  // Finnish is none of the 27
      {{{"LANG", "sr_RS@latin"}}, "Srpski"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(LocaleLanguage(Env(c.env)), c.expected);
  }
  EXPECT_EQ(LocaleLanguage(nullptr), "");
}

class FirstRunLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetujStanjeIgre();
    engine::Log::SetEcho(false);
    LaunchOptions options;
    options.headless = true;
    options.prefs = kMemoryPrefs;
    const char* data = std::getenv("MW_DATA_DIR");
    options.data = data ? data : "data";
    options.seed = 1;
    game = MakeGame(options, "mazewinder");
    game->scene().Load();
  }
  void TearDown() override { ResetujStanjeIgre(); }
  std::unique_ptr<engine::Engine> game;
};

TEST_F(FirstRunLanguage, IsStoredAndLoadedOnlyWhenNothingIsStored) {
  EXPECT_FALSE(SendFirstRunLanguage(*game, "Finski")) << "none of the 27: nothing is sent";
  EXPECT_FALSE(game->prefs().HasKey(kljuc::kJezik));
  EXPECT_TRUE(SendFirstRunLanguage(*game, "Nemacki"));
  EXPECT_EQ(game->prefs().GetString(kljuc::kJezik, ""), "Nemacki");
  EXPECT_EQ(StanjeJezika::jezik, "Nemacki") << "the tables were loaded";
  EXPECT_FALSE(SendFirstRunLanguage(*game, "Ruski"));
  EXPECT_EQ(game->prefs().GetString(kljuc::kJezik, ""), "Nemacki");
}

// As the window starts: the scene is built, the locale's language handed
// over, and then the frames run. Every text of the loader is in that language
// once its continue button is up.
TEST_F(FirstRunLanguage, TheLoaderIsInTheLocalesLanguageContinueButtonIncluded) {
  ASSERT_TRUE(SendFirstRunLanguage(*game, "Nemacki"));
  HeadlessDriver driver(*game);
  driver.RunFrames(250);
  auto text = [&](const char* name) {
    engine::GameObject* o = game->scene().FindIncludingInactive(name);
    auto* t = o ? o->Get<engine::TextRenderer>() : nullptr;
    return t ? t->text() : std::string("(none)");
  };
  EXPECT_EQ(text("UcitavanjeTekst"), "Lädt...");
  EXPECT_EQ(text("ContinueDugmeTekst"), "Weiter");
}

}  // namespace
