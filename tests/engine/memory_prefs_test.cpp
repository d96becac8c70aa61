/*
 * Checks a settings store that keeps an integer or a text under each key, and how an engine comes
 * by one. Values go in through the setters and come back through typed getters or as a whole map
 * from All.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/engine.h"
#include "engine/prefs.h"

namespace engine {
namespace {

using Values = std::map<std::string, Prefs::Value>;

// Typed reads see only values of their own type; any write replaces a value
// of either type.
TEST(MemoryPrefsTest, TypedReadsGiveTheFallbackForTheOtherType) {
  MemoryPrefs prefs;
  prefs.Set("n", 7);
  prefs.Set("s", std::string("seven"));
  struct Case {
    const char* key;
    int asInt;
    std::string asString;
  };
  // Key "n" holds 7, so GetInt gives 7 while GetString gives "fb"; "none" was never set and gives
  // both fallbacks.
  const Case cases[] = {{"n", 7, "fb"}, {"s", -1, "seven"}, {"none", -1, "fb"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(prefs.GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(prefs.GetString(c.key, "fb"), c.asString);
  }
  prefs.SetString("n", "now text");
  prefs.SetInt("s", 3);
  EXPECT_EQ(prefs.All(), (Values{{"n", "now text"}, {"s", 3}}));
}

TEST(MemoryPrefsTest, DeletesRemoveKeysAndAllIsOrderedByKey) {
  MemoryPrefs prefs;
  prefs.SetInt("temaBroj", 2);
  prefs.SetString("jezik", "Srpski");
  prefs.SetInt("brojKoina", 150);
  prefs.DeleteKey("jezik");
  // Deleting an absent key must leave the others as they are.
  prefs.DeleteKey("never existed");
  EXPECT_FALSE(prefs.HasKey("jezik"));
  EXPECT_TRUE(prefs.HasKey("temaBroj"));
  EXPECT_EQ(prefs.All(), (Values{{"brojKoina", 150}, {"temaBroj", 2}}));
  prefs.DeleteAll();
  EXPECT_TRUE(prefs.All().empty());
}

TEST(MemoryPrefsTest, TheEngineKeepsSettingsInMemoryUnlessGivenAStore) {
  Engine plain{EngineConfig{}};
  plain.prefs().SetInt("x", 1);
  EXPECT_EQ(plain.prefs().GetInt("x"), 1);

  auto given = std::make_unique<MemoryPrefs>();
  given->SetString("jezik", "Srpski");
  // The store is moved into the engine, so `given` is null from here on and the value is read
  // through prefs().
  Engine withStore{EngineConfig{}, std::move(given)};
  EXPECT_EQ(withStore.prefs().GetString("jezik"), "Srpski");
}

}  // namespace
}  // namespace engine
