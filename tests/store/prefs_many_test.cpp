// Several settings written as one change reach the file together.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/log.h"
#include "platform/store/sqlite_prefs.h"

namespace store {
namespace {

namespace fs = std::filesystem;

// Writes three settings in one call over an existing value, then closes the store and opens the
// file again, so the final checks read what reached the disk and not what the first object
// remembered.
TEST(PrefsManyTest, ValuesWrittenTogetherAreAllThereAfterReopeningAndReplaceOldOnes) {
  std::string dirPattern = (fs::temp_directory_path() / "mw-prefs-many-XXXXXX").string();
  ASSERT_NE(mkdtemp(dirPattern.data()), nullptr);
  const std::string path = (fs::path(dirPattern) / "prefs.db").string();
  engine::Log::SetEcho(false);
  {
    SqlitePrefs prefs(path);
    // The old value that the group must replace: 1250 becomes 50.
    prefs.SetInt("brojKoina", 1250);
    // Mixes text and numbers, since one change may hold both types.
    const std::array<std::pair<std::string, engine::Prefs::Value>, 3> promena{{
        {"KupljenaTema4", std::string("aa")}, {"temaBroj", 3}, {"brojKoina", 50}}};
    prefs.SetMany(promena);
    EXPECT_EQ(prefs.GetInt("brojKoina"), 50);
    // Asks about the file, where the line above could be answered from memory.
    EXPECT_TRUE(prefs.Saved("brojKoina"));
    EXPECT_TRUE(prefs.Saved("KupljenaTema4"));
  }
  SqlitePrefs reopened(path);
  EXPECT_EQ(reopened.GetString("KupljenaTema4"), "aa");
  EXPECT_EQ(reopened.GetInt("temaBroj"), 3);
  EXPECT_EQ(reopened.GetInt("brojKoina"), 50);
  engine::Log::Drain();
  engine::Log::SetEcho(true);
  std::error_code ec;
  fs::remove_all(dirPattern, ec);
}

}  // namespace
}  // namespace store
