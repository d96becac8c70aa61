/*
 * Checks the command-line behaviour of the game executable from outside: exit status, standard
 * error, output and stored settings. Each test builds an argument list and a script, hands both to
 * RunGame, which starts a new process and waits for it, and then inspects the returned GameRun.
 * State passes between runs only through files named in the arguments or through the environment,
 * which the child inherits. Tests that need files make their own temporary folder and remove it at
 * the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>

#include "e2e/game_process.h"

namespace {

// The in-memory store starts each run without saved settings, and the fixed seed keeps runs
// repeatable.
const std::vector<std::string> kBase = {"--headless", "--prefs", ":memory:", "--seed", "5"};

// Extra arguments go behind the common ones; the parameter is a copy, so kBase itself stays
// unchanged for the next test.
std::vector<std::string> With(std::vector<std::string> extra) {
  std::vector<std::string> a = kBase;
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

// The lists are passed without With, since several of them give a bad value to a flag or leave out
// --headless. RunGame still appends its own --script, so the missing script is not what ends these
// runs.
TEST(Cli, BadArgumentsGetAClearErrorAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--headless", "--theme", "7"},   {"--headless", "--theme", "x"},
      {"--headless", "--board", "3x3"}, {"--headless", "--board", "banana"},
      {"--headless", "--seed", "-"},    {"--no-such-flag"},
  };
  for (auto& args : cases) {
    // The last argument is the bad value, or the unknown flag itself, and so names the failing
    // case.
    SCOPED_TRACE(args.back());
    GameRun r = RunGame(args, "quit\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.err.empty());
  }
}

TEST(Cli, ScriptFileProblems) {
  // ScriptVia::File is the default here, so the game does get a script, a file of zero bytes. The
  // next run differs in having no --script at all.
  EXPECT_EQ(RunGame(With({}), "").status, 0) << "an empty script simply ends";
  GameRun none = RunGame(With({}), "", ScriptVia::None);
  EXPECT_EQ(none.status, 2) << "headless needs a script";
  EXPECT_NE(none.err.find("--script"), std::string::npos);
  const std::string dir = TempDir();
  // ScriptVia::None keeps RunGame from adding a second --script behind the one under test. The
  // path is well formed but names nothing, hence status 1 for the file and not 2 for the argument.
  GameRun missing = RunGame(With({"--script", dir + "/none.txt"}), "", ScriptVia::None);
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("none.txt"), std::string::npos);
  std::filesystem::remove_all(dir);
}

// Every way a run can be given something it cannot use, and the status it
// ends with: 2 for a bad argument or a failed script line, 1 for a file or
// an output that fails, 0 for the edges that are fine.
TEST(Cli, FailuresEndTheRunWithTheirStatusAndAClearLine) {
  // These entries serve as wrong inputs in the table below: a folder given as a script, a data
  // folder with nothing in it, and a plain file used both as a data folder and as a parent folder
  // in a script path.
  const std::string dir = TempDir();
  std::filesystem::create_directory(dir + "/folder");
  std::filesystem::create_directory(dir + "/empty");
  std::ofstream(dir + "/file") << "not a folder";
  // An empty Lokalizacija folder is enough for --data to be accepted, as the case with status 0
  // below expects.
  std::filesystem::create_directories(dir + "/tables/Lokalizacija");
  struct Case {
    std::vector<std::string> args;
    std::string script;
    int status;
    std::string says;  // a piece of the line on standard error
    // Left empty, standard output is captured in a file; otherwise it goes to the named device or
    // to the pipe without a reader.
    std::string outTo = "";
  };
  const std::vector<Case> cases = {
      {{"--seed", "-1"}, "quit\n", 2, "--seed"},
      {{"--seed", "99999999999999999999999"}, "quit\n", 2, "--seed"},
      {{"--seed", "18446744073709551616"}, "quit\n", 2, "--seed"},
      {{"--seed", ""}, "quit\n", 2, "--seed"},
      {{"--seed", "+5"}, "quit\n", 2, "--seed"},
      {{"--seed", "0x10"}, "quit\n", 2, "--seed"},
      {{"--seed", "18446744073709551615"}, "quit\n", 0, ""},
      {{"--seed", "0"}, "quit\n", 0, ""},
      {{"--script", dir + "/folder"}, "", 1, "folder"},
      {{"--script", dir + "/file/script.txt"}, "", 1, "cannot read script"},
      {{"--data", dir + "/none"}, "quit\n", 2, "--data"},
      {{"--data", dir + "/empty"}, "quit\n", 2, "no game data"},
      {{"--data", dir + "/file"}, "quit\n", 2, "not a folder"},
      {{"--data", MW_SOURCE_DATA_DIR}, "quit\n", 0, ""},
      {{"--data", dir + "/tables"}, "quit\n", 0, ""},
      {{}, "frames 1\nscreenshot /dev/full\n", 2, "line 2"},
      {{}, "print state\n", 1, "standard output", "/dev/full"},
      {{}, "frames 1\nprint state\n", 1, "standard output", kReaderGone},
      {{"--theme", "2"}, "quit\n", 0, ""},
      {{"--theme", " 2"}, "quit\n", 2, "--theme"},
      {{"--theme", "0x1"}, "quit\n", 2, "--theme"},
      {{"--theme", "+2"}, "quit\n", 2, "--theme"},
      {{"--theme", "4"}, "quit\n", 2, "--theme"},
      {{"--board", "64x64"}, "quit\n", 0, ""},
      {{"--board", "64X64"}, "quit\n", 2, "--board"},
      {{"--screen", "540X960"}, "quit\n", 2, "--screen"},
      {{"--prefs", ":memory:x"}, "quit\n", 2, "--prefs"},
      {{"--prefs", "file:" + dir + "/store.sqlite"}, "quit\n", 2, "--prefs"},
      {{"--prefs", "file:" + dir + "/store.sqlite?mode=memory"}, "quit\n", 2, "--prefs"},
      {{"--prefs", dir + "/store.sqlite"}, "quit\n", 0, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless"};
    // Defaults are added only for flags the case does not set, so the value under test is the only
    // one on the command line. For {"--seed", "-1"} the result is --headless --prefs :memory:
    // --seed -1.
    if (std::find(c.args.begin(), c.args.end(), "--prefs") == c.args.end()) {
      args.insert(args.end(), {"--prefs", ":memory:"});
    }
    if (std::find(c.args.begin(), c.args.end(), "--seed") == c.args.end()) {
      args.insert(args.end(), {"--seed", "5"});
    }
    args.insert(args.end(), c.args.begin(), c.args.end());
    // A case with its own --script must not get a second one from RunGame; its script text is then
    // unused.
    const bool ownScript = std::find(c.args.begin(), c.args.end(), "--script") != c.args.end();
    SCOPED_TRACE(::testing::PrintToString(c.args) + " " + c.script);
    GameRun r = RunGame(args, c.script, ownScript ? ScriptVia::None : ScriptVia::File, c.outTo);
    EXPECT_EQ(r.status, c.status) << r.err;
    // Cases that should succeed leave the text empty, and their standard error is not checked.
    if (!c.says.empty()) {
      EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
  }
  // Some cases write to this device. The check notices if a run has replaced it with an ordinary
  // file instead of writing into it.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
  std::filesystem::remove_all(dir);
}

// Script text in an error line is shown printable and cut short.
TEST(Cli, ErrorLinesShowScriptTextPrintableAndBounded) {
  // Terminal control sequences: clear the screen, then set the window title. Printed raw in an
  // error line they would act on the terminal of whoever reads it.
  const std::string escape = "\x1b[2J\x1b]0;title\x07";
  // The four inputs are an unknown command, a quoted argument, bytes that are not valid UTF-8, and
  // a single word of 1 << 20 = 1048576 characters. All fail on their first line.
  const std::string cases[] = {
      escape + "boom\n",
      "click \"" + escape + "\"\n",
      "click \xff\xfe\xc3\n",
      std::string(1 << 20, 'x') + "\n",
  };
  for (const std::string& script : cases) {
    SCOPED_TRACE(script.substr(0, 40));
    GameRun r = RunGame(With({}), script);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 1"), std::string::npos) << r.err.substr(0, 400);
    EXPECT_LT(r.err.size(), 2000u);
    // Reading as unsigned char makes a byte such as 0xff show as 255 in the message and not as a
    // negative number.
    for (unsigned char ch : r.err) {
      // Allowed are the newline and 0x20 to 0x7e. ESC (0x1b), BEL (0x07), DEL (0x7f) and
      // everything from 0x80 up fail.
      EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7f)) << "byte " << int(ch) << " in " << r.err;
    }
  }
}

// A windowed run where no window can open says so on one line: the lines of
// the game's start are not printed in front of it. Both kinds of missing
// display: none named, and one named that nothing answers on.
TEST(Cli, WithoutADisplayTheWindowedRunSaysSoOnOneLine) {
  // The optional keeps an unset variable apart from one set to an empty string, so each can be put
  // back as it was.
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  std::vector<Saved> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = std::getenv(name);
    // The value is copied before unsetenv, because the pointer from getenv may not outlive a
    // change to the environment.
    saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    unsetenv(name);
  }
  // The empty entry must come first: it relies on DISPLAY still being unset from the loop above,
  // and the second entry then sets it.
  for (const char* display : {"", ":4093"}) {
    SCOPED_TRACE(std::string("DISPLAY=") + display);
    if (*display) setenv("DISPLAY", display, 1);
    GameRun r = RunGame({"--prefs", ":memory:", "--seed", "5"}, "", ScriptVia::None);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // Later tests in this process pass the same environment on to their games, so it has to be
  // restored. The checks above are EXPECT and not ASSERT, so a failed one does not return before
  // this loop.
  for (const Saved& s : saved) {
    if (s.value) {
      setenv(s.name, s.value->c_str(), 1);
    } else {
      unsetenv(s.name);
    }
  }
}

// The build lists, beside the game, the shared libraries the binary links
// (all but the toolchain's runtime), and the credits name each of them.
TEST(Cli, TheCreditsNameTheLibrariesTheBinaryLinks) {
  const std::filesystem::path binary(MW_GAME_BINARY);
  std::set<std::string> needed;
  FILE* elf = popen(("readelf -d '" + binary.string() + "'").c_str(), "r");
  ASSERT_NE(elf, nullptr);
  char buf[512];
  // Captures the name between the brackets: a line with (NEEDED) and [libz.so.1] yields libz.so.1.
  const std::regex entry(R"(\(NEEDED\).*\[(.*)\])");
  const std::regex runtime(
      R"(^(libc|libm|libmvec|libgcc_s|libstdc\+\+|libpthread|libdl|librt|libasan|libubsan|liblsan|libtsan|ld-linux[^.]*)\.so.*)");
  while (fgets(buf, sizeof buf, elf)) {
    std::cmatch m;
    // The runtime pattern has to match the whole name, with any version after .so: libm.so.6 is
    // dropped, libz.so.1 is kept.
    if (std::regex_search(buf, m, entry) && !std::regex_match(m[1].str(), runtime)) {
      needed.insert(m[1].str());
    }
  }
  // A non-zero status also covers a readelf that the shell cannot find, which would otherwise look
  // like a binary without libraries.
  ASSERT_EQ(pclose(elf), 0);
  ASSERT_FALSE(needed.empty());

  std::ifstream list(binary.parent_path() / "libraries.txt");
  ASSERT_TRUE(list) << "no list beside " << binary;
  std::set<std::string> listed;
  std::vector<std::string> names;
  std::string line;
  while (std::getline(list, line)) {
    // A line holds the library file, a tab, the name for the credits, a tab and the rest. Without
    // any tab, a is npos and a + 1 wraps to 0, so b is npos as well and the one check below
    // catches both a missing first and a missing second tab.
    const size_t a = line.find('\t'), b = line.find('\t', a + 1);
    ASSERT_NE(b, std::string::npos) << line;
    listed.insert(line.substr(0, a));
    names.push_back(line.substr(a + 1, b - a - 1));
  }
  // Comparing sets fails in both directions: a linked library that is not listed, and a listed one
  // that is no longer linked.
  EXPECT_EQ(listed, needed);

  GameRun r = RunGame(With({}),
                      "wait 5\nclick ContinueDugme\nwait 1.5\n"
                      "send KontrolaProtokaKrozEkrane UpaliCredits\nwait 1\n"
                      "print texts CreditsDelo\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto a = r.answers();
  ASSERT_EQ(a.size(), 1u);
  std::vector<std::string> shown;
  for (const auto& t : a[0]["texts"]) shown.push_back(t["text"]);
  ASSERT_GE(shown.size(), names.size());
  // Only the leading texts are compared, in the order of the list; the credits may go on with
  // other entries.
  shown.resize(names.size());
  EXPECT_EQ(shown, names);
}

TEST(Cli, VersionAndHelp) {
  GameRun v = RunGame({"--version"}, "", ScriptVia::None);
  EXPECT_EQ(v.status, 0);
  EXPECT_NE(v.out.find("mazewinder"), std::string::npos);
  GameRun h = RunGame({"--help"}, "", ScriptVia::None);
  EXPECT_EQ(h.status, 0);
  EXPECT_NE(h.out.find("--headless"), std::string::npos);
}

TEST(Cli, ScriptErrorsNameTheLine) {
  GameRun r = RunGame(With({}), "frames 2\n# fine\nfly away\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
}

TEST(Cli, StandardInputDrivesTheGame) {
  // Thirty frames make 0.5 seconds of game time, or 1/60 second a frame. The second print stands
  // after quit and must give no answer, hence the single one expected.
  GameRun r = RunGame(With({}), "frames 30\nprint state\nquit\nprint state\n", ScriptVia::Stdin);
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_DOUBLE_EQ(a[0]["time"].get<double>(), 0.5);
}

TEST(Cli, SettingsPersistAcrossRunsAndADamagedStoreIsSetAside) {
  const std::string dir = TempDir();
  const std::string prefs = dir + "/prefs.sqlite";
  // The store is a real file here, since :memory: would not outlive the first run.
  std::vector<std::string> args = {"--headless", "--prefs", prefs, "--seed", "1"};
  ASSERT_EQ(RunGame(args, "pref set tipKontrola int 2\n").status, 0);
  GameRun again = RunGame(args, "print prefs\n");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.answers().at(0)["prefs"]["tipKontrola"]["value"], 2);

  // SQLite may keep recent changes in these side files. With them gone, the overwritten main file
  // is all the next run finds; remove accepts that they may not exist.
  std::filesystem::remove(prefs + "-wal");
  std::filesystem::remove(prefs + "-shm");
  std::ofstream(prefs, std::ios::binary | std::ios::trunc) << "this is not a database at all";
  GameRun damaged = RunGame(args, "print prefs\nprint log\n");
  ASSERT_EQ(damaged.status, 0) << damaged.err;
  // The damaged store does not stop the game: it runs on with settings that no longer hold the
  // stored value.
  EXPECT_FALSE(damaged.answers().at(0)["prefs"].contains("tipKontrola"));
  int aside = 0;
  for (auto& e : std::filesystem::directory_iterator(dir)) {
    // Only the file name is searched, so the path of the folder cannot add to the count.
    if (e.path().filename().string().find("damaged") != std::string::npos) ++aside;
  }
  EXPECT_EQ(aside, 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
