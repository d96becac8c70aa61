/*
 * Exercises Resources from name check to loaded text or table: which names are refused, how a name
 * without extension finds its file, how a source replaces the folder, and how overlong table
 * entries are cut. The fixture gives each of its tests a fresh temporary data folder and removes
 * it afterwards. Warnings are read from the log buffer that the whole process shares, so it is
 * drained before the calls whose warnings are examined; otherwise a line left by an earlier case
 * could satisfy the check.
 */
#include "engine/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using namespace std::string_view_literals;

// True when a warning (or worse) mentioning `piece` was logged.
bool LoggedWarning(std::string_view piece) {
  // Buffered leaves the lines in place, unlike Drain, so several pieces can be looked for after
  // one load.
  for (const LogLine& line : Log::Buffered()) {
    if (line.level >= LogLevel::Warning && line.text.find(piece) != std::string::npos) return true;
  }
  return false;
}

TEST(ResourceNameTest, RefusesNamesThatAreNotPlain) {
  // The sv suffix keeps the length of the literal: "a\0b"sv has three characters, while a
  // conversion from a plain C string would stop at the zero and test only "a", an accepted name.
  const std::string_view refused[] = {
      ""sv,
      "/etc/passwd"sv,
      "../x"sv,
      ".."sv,
      "."sv,
      "a/../b"sv,
      "x/."sv,
      "./x"sv,
      "x/.."sv,
      "a//b"sv,
      "a/"sv,
      "a\\b"sv,
      "..\\x"sv,
      "a\0b"sv,
      "Lokalizacija/Engleski\0.xml"sv,
      "a\tb"sv,
      "a\nb"sv,
      "a\x7f"sv,
      "Fran\xc3\xa7uski"sv,
      "a:b"sv,
      "~/x"sv,
      "a*"sv,
      "$HOME"sv,
  };
  for (std::string_view name : refused) {
    SCOPED_TRACE(testing::PrintToString(std::string(name)));
    Log::Drain();
    EXPECT_FALSE(Resources::IsPlainName(name));
    EXPECT_TRUE(LoggedWarning("refused resource name"));
  }
}

TEST(ResourceNameTest, AcceptsPlainNames) {
  // Dots are refused only when a whole segment is "." or "..", so "..." and ".hidden" pass.
  const std::string_view accepted[] = {
      "Lokalizacija/Engleski",
      "Lokalizacija/Engleski.xml",
      "a",
      "a/b/c",
      "Kineski Tradicionalni",
      "x_y-z.1",
      "v1.2.json",
      "...",
      ".hidden",
  };
  for (std::string_view name : accepted) {
    SCOPED_TRACE(std::string(name));
    Log::Drain();
    EXPECT_TRUE(Resources::IsPlainName(name));
    // An accepted name must log nothing at all, not merely no refusal.
    EXPECT_TRUE(Log::Buffered().empty());
  }
}

// A temporary data folder with a few resources, next to a file outside it
// that no resource name may reach.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mw-res-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer,
    // and pattern holds the real folder name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    data_ = root_ / "data";
    // Creates data_ as well as the subfolder; it must come before the writes, since ofstream does
    // not create folders.
    fs::create_directories(data_ / "Lokalizacija");
    Write("Lokalizacija/Engleski.xml", "<root><t>Play</t></root>");
    Write("notes.txt", "text notes");
    Write("config.json", "{\"a\": 1}");
    Write("both", "without extension");
    Write("both.xml", "with extension");
    Write("Lokalizacija.xml", "the file, not the folder");
    Write("empty.txt", "");
    // The explicit count of 4 keeps the zero byte and what follows it; without it the string would
    // end after "a".
    Write("binary", std::string("a\0b\xff", 4));
    std::ofstream(root_ / "secret.txt") << "outside the data folder";
    Log::Drain();
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing out of
    // TearDown.
    fs::remove_all(root_, ec);
  }

  void Write(const std::string& name, const std::string& text) {
    // Binary mode and the closing of the temporary stream at the end of the statement put exactly
    // these bytes on disk before a test reads them.
    std::ofstream(data_ / name, std::ios::binary) << text;
  }

  fs::path root_;
  fs::path data_;
};

TEST_F(ResourcesTest, LoadsByNameWithOrWithoutExtension) {
  Resources resources(data_.string());
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Lokalizacija/Engleski", "<root><t>Play</t></root>"},
      {"Lokalizacija/Engleski.xml", "<root><t>Play</t></root>"},
      {"notes", "text notes"},
      {"notes.txt", "text notes"},
      {"config", "{\"a\": 1}"},
      // The name as given comes before any extension.
      {"both", "without extension"},
      {"both.xml", "with extension"},
      // A folder of that name is no resource; the extension finds the file.
      {"Lokalizacija", "the file, not the folder"},
      {"empty", ""},
      {"binary", std::string_view("a\0b\xff", 4)},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(std::string(name));
    std::optional<std::string> loaded = resources.LoadText(name);
    // Separates an empty file from a missing one: "empty" must give a value that holds no
    // characters.
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, text);
  }
}

TEST_F(ResourcesTest, MissingResourceIsNothingAndLogged) {
  Resources resources(data_.string());
  EXPECT_EQ(resources.LoadText("Lokalizacija/Klingonski"), std::nullopt);
  EXPECT_TRUE(LoggedWarning("Lokalizacija/Klingonski"));
  // A data folder that does not exist gives the same empty result as a missing file.
  EXPECT_EQ(Resources((root_ / "no such folder").string()).LoadText("notes"), std::nullopt);
}

TEST_F(ResourcesTest, RefusedNamesNeverReachFilesOutsideTheDataFolder) {
  Resources resources(data_.string());
  const std::string outside[] = {"../secret", "../secret.txt", (root_ / "secret.txt").string(),
                                 "Lokalizacija/../../secret"};
  for (const std::string& name : outside) {
    SCOPED_TRACE(name);
    // Without the name check, this name would reach the file.
    const fs::path reachable = data_ / name;
    // Confirms that the target exists, so the empty result below cannot come from a missing file.
    // "../secret" matches only once ".txt" is added, and joining an absolute path to data_ yields
    // that absolute path itself.
    ASSERT_TRUE(fs::exists(reachable) || fs::exists(reachable.string() + ".txt"));
    Log::Drain();
    EXPECT_EQ(resources.LoadText(name), std::nullopt);
    EXPECT_TRUE(LoggedWarning("refused resource name"));
  }
}

// A source in place of the folder: asked for the name as given, then with
// each extension, in that order; never for a refused name; and the folder's
// files are not read while it is set.
TEST_F(ResourcesTest, ASourceTakesThePlaceOfTheDataFolder) {
  Resources resources(data_.string());
  std::vector<std::string> asked;
  // The lambda holds asked by reference, so every path tried shows up in the test's own vector.
  resources.SetSource([&asked](const std::string& path) -> std::optional<std::string> {
    asked.push_back(path);
    if (path == "Lokalizacija/Engleski.xml") return "from memory";
    if (path == "both") return "as given";
    return std::nullopt;
  });
  EXPECT_EQ(resources.LoadText("Lokalizacija/Engleski"), "from memory");
  // The search stops at the first hit, so no further extension is asked for after ".xml".
  EXPECT_EQ(asked,
            (std::vector<std::string>{"Lokalizacija/Engleski", "Lokalizacija/Engleski.xml"}));
  EXPECT_EQ(resources.LoadText("both"), "as given");
  // On disk, but not in the source: missing, and told.
  Log::Drain();
  asked.clear();
  EXPECT_EQ(resources.LoadText("notes"), std::nullopt);
  // Nothing matches, so the whole search runs: the name as given and three extensions.
  EXPECT_EQ(asked.size(), 4u);
  EXPECT_TRUE(LoggedWarning("\"notes\" not found"));
  asked.clear();
  EXPECT_EQ(resources.LoadText("../secret"), std::nullopt);
  EXPECT_TRUE(asked.empty());
  // Without it, the folder again.
  resources.SetSource(nullptr);
  EXPECT_EQ(resources.LoadText("notes"), "text notes");
}

// Reads a document as a table of its lines.
class LineTableReader : public TableReader {
 public:
  // Fills one entry per line and never reports failure. A blank line becomes an empty entry, but a
  // final newline adds none: "a\nb\n" gives two entries.
  std::optional<TextTable> Read(std::string_view document, std::string&) const override {
    TextTable table;
    size_t start = 0;
    while (start < document.size()) {
      size_t end = document.find('\n', start);
      // The last line may lack a newline; taking the document's end makes start pass the size and
      // ends the loop.
      if (end == std::string_view::npos) end = document.size();
      table.emplace_back(document.substr(start, end - start));
      start = end + 1;
    }
    return table;
  }
};

TEST_F(ResourcesTest, TableEntriesPastTheLimitAreCutOnACharacterBoundaryAndLogged) {
  const std::string dugacko(kMaxTableEntryBytes + 100, 'a');
  // Two-byte characters across the limit: the cut falls before the one it
  // would split.
  std::string sirilica = std::string(kMaxTableEntryBytes - 1, 'b');
  // The first pair occupies the last byte within the limit and the one after it, so a cut at the
  // limit itself would leave half a character.
  for (int i = 0; i < 50; ++i) sirilica += "\xd0\x96";
  const std::string taman(kMaxTableEntryBytes, 'c');
  Write("Lokalizacija/Dugacki.xml", "Play\n" + dugacko + "\n" + sirilica + "\n" + taman);
  Resources resources(data_.string());
  resources.SetTableReader(std::make_unique<LineTableReader>());
  Log::Drain();
  const std::optional<TextTable> table = resources.LoadTable("Lokalizacija/Dugacki");
  ASSERT_TRUE(table.has_value());
  ASSERT_EQ(table->size(), 4u);
  EXPECT_EQ((*table)[0], "Play");
  EXPECT_EQ((*table)[1], std::string(kMaxTableEntryBytes, 'a'));
  // One byte under the limit: the split character is dropped whole.
  EXPECT_EQ((*table)[2], std::string(kMaxTableEntryBytes - 1, 'b'));
  EXPECT_EQ((*table)[3], taman) << "an entry of exactly the limit stays whole";
  // Entries are numbered from 0, and the length logged is the one before the cut, the limit plus
  // 100.
  EXPECT_TRUE(LoggedWarning("entry 1 is " + std::to_string(dugacko.size()) + " bytes long"));
  EXPECT_TRUE(LoggedWarning("entry 2 is"));
  EXPECT_FALSE(LoggedWarning("entry 3 is"));
}

}  // namespace
}  // namespace engine
