/*
 * Feeds command scripts to RunHeadless and checks the exit status, the error text and the JSON
 * answers, which come one per output line. ScriptTest keeps a bare engine with one probe object,
 * so clock, settings and recorded input carry over between Execute calls in the same test.
 * GameScriptTest instead builds the whole game again on each Run, so a second script starts from
 * nothing. The other tests call the tokenizer, the float formatter and the size parsers directly,
 * or work on a settings file that a second connection has locked.
 */
#include "app/script_runner.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/launch.h"
#include "app/queries.h"
#include "app/script_parser.h"
#include "common/stanje_igre.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace {

using nlohmann::json;

// Records input as the game sees it each frame.
class InputProbe : public engine::Component {
 public:
  // Message handlers append here the moment they are called, while Update adds at most one entry
  // per frame. Tests compare the whole list, so order matters as well as content.
  std::vector<std::string> seen;

 protected:
  // Each handler is registered for one kind of argument: none, int or string.
  // SendDeliversEachArgumentKind relies on this when it sends a string to Num and expects it to
  // count as not delivered.
  void Awake() override {
    On("Ping", [this] { seen.push_back("ping"); });
    OnInt("Num", [this](int v) { seen.push_back("num " + std::to_string(v)); });
    OnString("Text", [this](const std::string& s) { seen.push_back("text " + s); });
  }
  // Builds one entry from the frame number and whatever happened in that frame, such as "1: upDown
  // upHeld". The order of the checks fixes the order of the words the tests expect.
  void Update() override {
    auto& in = input();
    std::string f = std::to_string(time().frameCount()) + ":";
    if (in.GetKeyDown(engine::Key::Up)) f += " upDown";
    if (in.GetKey(engine::Key::Up)) f += " upHeld";
    if (in.GetKeyUp(engine::Key::Up)) f += " upUp";
    for (auto& t : in.TouchesBegan()) {
      f += " touch(" + std::to_string(static_cast<int>(t.position.x)) + "," +
           std::to_string(static_cast<int>(t.position.y)) + ")";
    }
    if (in.GetPointerUp()) {
      f += " release(" + std::to_string(static_cast<int>(in.PointerPosition().x)) + "," +
           std::to_string(static_cast<int>(in.PointerPosition().y)) + ")";
    }
    // A frame without input still ends in the colon after its number and is dropped, so quiet
    // frames leave no entry.
    if (f.back() != ':') seen.push_back(f);
  }
};

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
  // Parses each output line as a JSON document of its own. No output gives an empty vector, and a
  // line that is not valid JSON throws, which fails the test.
  std::vector<json> answers() const {
    std::vector<json> v;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) v.push_back(json::parse(line));
    return v;
  }
};

class ScriptTest : public ::testing::Test {
 protected:
  ScriptTest() : engine_(engine::EngineConfig{7, "data"}) {
    engine_.bus().SetRecording(true);
    // Scripts address this object by the name "Probe". The pointer does not own the component,
    // which belongs to the engine's scene.
    probe_ = &engine_.scene().Create("Probe").Add<InputProbe>();
  }
  // Runs on the fixture's own engine, so a second call continues where the first one stopped
  // instead of starting over.
  Outcome Execute(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    Outcome r;
    r.status = RunHeadless(engine_, in, out, err, {});
    r.out = out.str();
    r.err = err.str();
    return r;
  }
  engine::Engine engine_;
  InputProbe* probe_;
};

TEST(ScriptParser, TokensQuotesAndComments) {
  // Runs of spaces separate tokens without creating empty ones, and the trailing comment is
  // dropped, which leaves four tokens. Inside quotes, a backslash before a quote or another
  // backslash yields that character alone.
  auto t = script::Tokenize(R"(send  Obj  Handler "a \"quoted\" \\ text" # comment)");
  ASSERT_TRUE(t.error.empty());
  ASSERT_EQ(t.tokens.size(), 4u);
  EXPECT_EQ(t.tokens[3].text, R"(a "quoted" \ text)");
  // The quoted flag keeps what the text alone no longer shows. The error cases below need such a
  // distinction, since a string setting with an unquoted value is refused.
  EXPECT_TRUE(t.tokens[3].quoted);
  EXPECT_TRUE(script::Tokenize("   # only a comment").tokens.empty());
  EXPECT_EQ(script::Tokenize(R"(x "#not a comment")").tokens[1].text, "#not a comment");
}

TEST(ScriptParser, MalformedLinesAreRefused) {
  // In order: a quote never closed, an escape other than quote or backslash, text directly after a
  // closing quote, a quote opening in mid-word, and a line that ends on a backslash inside quotes.
  for (const char* line : {R"(send a b "open)", R"(send a b "bad \n escape")", R"(x "a"b)",
                           R"(x a"b)", R"(x "trailing\)"}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(script::Tokenize(line).error.empty());
  }
}

TEST_F(ScriptTest, ErrorsNameTheLineAndExitWithTwo) {
  const struct {
    const char* script;
    int line;
  } cases[] = {
      {"frames 1\nbogus command\n", 2},
      {"frames -1\n", 1},
      {"frames 1.5\n", 1},
      {"wait x\n", 1},
      {"key hold Up\n", 1},
      {"key press Space\n", 1},
      {"pointer down 1\n", 1},
      {"swipe 1 2 3\n", 1},
      {"swipe 1 2 3 4 0\n", 1},
      {"send Obj\n", 1},
      {"send Obj H 1.5\n", 1},
      {"send Obj H 99999999999\n", 1},
      {"pref set k int x\n", 1},
      {"pref set k string unquoted\n", 1},
      {"pref set k float 1\n", 1},
      {"app sleep\n", 1},
      {"clock advance -1\n", 1},
      {"clock advance 1e18\n", 1},
      {"clock advance 1e300\n", 1},
      // Each jump fits, the second takes the clock past its last moment.
      {"clock advance 5e9\nclock advance 5e9\n", 2},
      {"\n\nprint nothing\n", 3},
      {"print object\n", 1},
      {"print object NoSuchObject\n", 1},
      {"click NoSuchObject\n", 1},
      {"click Probe\n", 1},  // exists, but has no collider
      {"quit now\n", 1},
  };
  // All cases share one engine, so commands that succeed before the bad line, such as the first
  // clock jump of 5e9, still affect the cases after them.
  for (auto& c : cases) {
    SCOPED_TRACE(c.script);
    Outcome r = Execute(c.script);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line " + std::to_string(c.line) + ":"), std::string::npos) << r.err;
  }
}

TEST_F(ScriptTest, FramesAndWaitAdvanceGameTimeExactly) {
  Outcome r = Execute("frames 60\nprint state\nwait 1.3\nprint state\nwait 0\nprint state\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_DOUBLE_EQ(a[0]["time"].get<double>(), 1.0);
  // At 60 frames a second, wait 1.3 runs 1.3 * 60 = 78 frames on top of the first 60, giving 138 /
  // 60 = 2.3 seconds. A wait of 0 runs no frame, so the third answer repeats the second time.
  EXPECT_EQ(engine_.time().frameCount(), 60 + 78);
  EXPECT_NEAR(a[1]["time"].get<double>(), 2.3, 1e-9);
  EXPECT_EQ(a[2]["time"], a[1]["time"]);
  EXPECT_EQ(a[0]["window"], json::array({540, 960}));
}

TEST_F(ScriptTest, InputTakesEffectAtTheNextFrame) {
  Outcome r = Execute(
      "key press Up\n"
      "frames 1\n"
      "tap 100 60\n"
      "frames 1\n"
      "swipe 10 900 110 900 4\n"
      "frames 1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // Window y runs down from the top; the game's y runs up from the bottom.
  const std::vector<std::string> want = {
      "1: upDown upHeld",    "2: upUp",         "3: touch(100,900)",
      "4: release(100,900)", "5: touch(10,60)", "9: release(110,60)",
  };
  // The press and the tap each run one frame themselves and the swipe runs four, which puts its
  // release in frame 9. With a window 960 high, y 60 becomes 900 and y 900 becomes 60. Frames 6 to
  // 8 are missing because the probe notes touches that begin or end, not moves.
  EXPECT_EQ(probe_->seen, want);
}

TEST_F(ScriptTest, SendDeliversEachArgumentKind) {
  Outcome r = Execute(
      "send Probe Ping\nsend Probe Num -3\nsend Probe Text \"a b\"\nsend Nobody Ping\n"
      "send Probe Num \"wrong type\"\nprint messages\n");
  // A message nobody receives is not a script error: the run still ends with 0, and the failure
  // shows only in the delivered field.
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(probe_->seen, (std::vector<std::string>{"ping", "num -3", "text a b"}));
  auto sent = r.answers().at(0)["sent"];
  // All five sends are listed, including the one to an object that does not exist and the one with
  // the wrong argument type.
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[1], (json{{"to", "Probe"}, {"handler", "Num"}, {"arg", -3}, {"delivered", true}}));
  EXPECT_EQ(sent[3]["delivered"], false);
  EXPECT_EQ(sent[4]["delivered"], false);
  EXPECT_EQ(sent[2]["arg"], "a b");
}

TEST_F(ScriptTest, PrefsRoundTripAndQuit) {
  Outcome r = Execute(
      "pref set tipKontrola int 2\npref set jezik string \"Srpski \\\"latinica\\\"\"\n"
      "pref set gone int 1\npref delete gone\nprint prefs\nquit\nprint prefs\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 1u) << "nothing runs after quit";
  EXPECT_EQ(a[0]["prefs"],
            (json{{"tipKontrola", {{"type", "int"}, {"value", 2}}},
                  {"jezik", {{"type", "string"}, {"value", "Srpski \"latinica\""}}}}));
}

// A write that waits for the settings file shows as not saved until it is.
TEST(ScriptPrefsTest, PrintPrefsMarksWritesThatDidNotReachTheFile) {
  std::string dir = (std::filesystem::temp_directory_path() / "mw-app-prefs-XXXXXX").string();
  // mkdtemp replaces the X characters in the string itself, so dir holds the real directory name
  // only after this call and path must be built from it afterwards.
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/prefs.sqlite";
  engine::Engine engine(engine::EngineConfig{7, "data"}, MakePrefs(path));
  // Parses the whole output as one document, so a script given to it may print at most one answer.
  // A script that prints nothing yields a null value.
  auto run = [&engine](const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(engine, in, out, err, {}), 0) << err.str();
    return out.str().empty() ? json() : json::parse(out.str())["prefs"];
  };
  // Stores 5 while the file is still free, so the later write of 6 meets an existing value.
  run("pref set brojKoina int 5\n");

  // Another program takes the write lock and keeps it.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would take none until its first
  // write, and the engine's writes would still get through.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // The engine answers with the new value 6 although the file cannot have taken it yet, and the
  // script still ends with 0.
  json held = run("pref set brojKoina int 6\npref set jezik string \"Srpski\"\nprint prefs\n");
  EXPECT_EQ(held, (json{{"brojKoina", {{"type", "int"}, {"value", 6}, {"saved", false}}},
                        {"jezik", {{"type", "string"}, {"value", "Srpski"}, {"saved", false}}}}));
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Only tipKontrola is written here, yet the two earlier keys lose their saved mark as well, so
  // writes that were held back go out together with a later one.
  json freed = run("pref set tipKontrola int 1\nprint prefs\n");
  EXPECT_EQ(freed, (json{{"brojKoina", {{"type", "int"}, {"value", 6}}},
                         {"jezik", {{"type", "string"}, {"value", "Srpski"}}},
                         {"tipKontrola", {{"type", "int"}, {"value", 1}}}}));
  std::filesystem::remove_all(dir);
}

TEST_F(ScriptTest, ObjectQueriesSeeInactiveObjectsByName) {
  engine::GameObject& parent = engine_.scene().Create("Parent");
  // The last argument creates the child inactive. It can still be found by its exact name, but the
  // objects listing below leaves it out and returns only Child2.
  engine_.scene().Create("Child", &parent, false);
  engine_.scene().Create("Child2", &parent);
  Outcome r = Execute("print object Child\nprint object Parent\nprint objects Child\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  EXPECT_EQ(a[0]["activeSelf"], false);
  EXPECT_EQ(a[0]["active"], false);
  EXPECT_EQ(a[1]["visibleChild"], 1);
  EXPECT_EQ(a[2]["objects"], json::array({"Child2"}));
}

TEST_F(ScriptTest, LogQueryDrainsTheLog) {
  // The log is shared by the whole process. Emptying it first keeps lines from earlier tests from
  // becoming the first line checked below.
  engine::Log::Drain();
  Outcome r = Execute("send Probe Num \"x\"\nprint log\nprint log\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_FALSE(a[0]["lines"].empty());
  EXPECT_EQ(a[0]["lines"][0]["level"], "error");
  EXPECT_TRUE(a[1]["lines"].empty());
}

TEST(Queries, FloatsPrintInShortestSinglePrecisionForm) {
  // The expected text is the shortest decimal that reads back as the same float. Printing the
  // value as a double would show further digits, and 1.0 keeps its fraction so that it stays a
  // floating-point number in JSON.
  EXPECT_EQ(queries::Float(0.15f - 0.005f).dump(), "0.14500001");
  EXPECT_EQ(queries::Float(0.115000024f).dump(), "0.115000024");
  EXPECT_EQ(queries::Float(1.0f).dump(), "1.0");
}

TEST(LaunchOptions, BoardSizes) {
  std::string why;
  EXPECT_EQ(ParseBoardSize("20x20", why), std::make_pair(20, 20));
  EXPECT_EQ(ParseBoardSize("10x5", why), std::make_pair(10, 5));
  // The limits are probed from just outside: width 9 and height 4 fail where 10 and 5 pass, and
  // width 65 fails. Signs, spaces, exponents, hexadecimal and a capital X are refused even where
  // the number itself would fit.
  for (const char* bad : {"", "20", "x20", "20x", "9x20", "20x4", "65x20", "20x20x1", "-20x20",
                          "20 x 20", "2e1x20", "64X64", "+20x20", "20x+20", "0x14x20"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseBoardSize(bad, why));
    EXPECT_FALSE(why.empty());
  }
}

TEST(LaunchOptions, ScreenSizes) {
  std::string why;
  EXPECT_EQ(ParseScreenSize("540x1110", why), std::make_pair(540, 1110));
  EXPECT_EQ(ParseScreenSize("240x4096", why), std::make_pair(240, 4096));
  // 239 and 4097 lie one step beyond the smallest width and the largest height accepted above.
  for (const char* bad :
       {"", "540", "239x960", "540x4097", "0x0", "540x960x2", "-540x960", "540X960", " 540x960"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseScreenSize(bad, why));
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace

namespace {

// The whole game as the command line builds it.
class GameScriptTest : public ::testing::Test {
 protected:
  // The game lives only inside this call, so tests can look at the returned Outcome but not at the
  // engine. State is reset before the game is built, and settings are kept in memory, so nothing
  // from an earlier Run is seen.
  Outcome Run(const std::string& script, std::optional<int> theme = std::nullopt) {
    ResetujStanjeIgre();
    LaunchOptions o;
    o.headless = true;
    o.prefs = ":memory:";
    o.seed = 5;
    o.theme = theme;
    auto game = MakeGame(o, nullptr);
    std::istringstream in(script);
    std::ostringstream out, err;
    Outcome r;
    r.status = RunHeadless(*game, in, out, err, {});
    r.out = out.str();
    r.err = err.str();
    return r;
  }
};

TEST_F(GameScriptTest, GameAndRealTimeAreExactMultiplesOfTheFrame) {
  Outcome r = Run("frames 1800\nprint state\nframes 1800\nprint state\nframes 23\nprint state\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 3u);
  // Compared exactly on purpose: 1800 / 60 is 30. Adding 1/60 once per frame would gather rounding
  // errors, so the time has to match a single division, as in 3623 / 60 below.
  EXPECT_EQ(a[0]["time"].get<double>(), 30.0);
  EXPECT_EQ(a[0]["realtime"].get<double>(), 30.0);
  EXPECT_EQ(a[1]["time"].get<double>(), 60.0);
  EXPECT_EQ(a[1]["realtime"].get<double>(), 60.0);
  EXPECT_EQ(a[2]["time"].get<double>(), 3623.0 / 60.0);
}

TEST_F(GameScriptTest, QueriesBeforeTheFirstFrameSayTheSceneHasNotStarted) {
  Outcome r = Run("print board\nprint screens\nframes 1\nprint board\n", 1);
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 3u);
  // Asking too early is no error: the answer arrives with empty cells and a note, and the note is
  // gone after one frame.
  EXPECT_TRUE(a[0].contains("note"));
  EXPECT_TRUE(a[0]["cells"].empty());
  EXPECT_TRUE(a[1].contains("note"));
  EXPECT_FALSE(a[2].contains("note"));
  EXPECT_FALSE(a[2]["cells"].empty());
}

TEST_F(GameScriptTest, TheBalanceBeforeTheFirstFrameIsTheStoredOne) {
  Outcome r = Run("pref set brojKoina int 1234\nprint state\nframes 1\nprint state\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0]["brojKoina"], 1234);
  EXPECT_NE(a[0]["note"].get<std::string>().find("wallet"), std::string::npos);
  EXPECT_EQ(a[1]["brojKoina"], 1234);
  EXPECT_FALSE(a[1].contains("note"));
  // A second Run does not see the 1234 stored by the first.
  Outcome fresh = Run("print state\n");
  ASSERT_EQ(fresh.status, 0) << fresh.err;
  EXPECT_EQ(fresh.answers().at(0)["brojKoina"], 0) << "a fresh install starts with no coins";
}

TEST_F(GameScriptTest, SettingsBeforeTheFirstFramesAreThereWhenTheSceneIsBuilt) {
  // A returning player (one who has run the game before): the stored theme
  // is the one chosen, and the loader's continue counts the fourth launch.
  Outcome r =
      Run("pref set pokrenuonekad string \"aaa\"\npref set temaBroj int 2\nprint prefs\n"
          "pref set Sesija int 3\nframes 1\nprint state\n"
          "wait 4.05\nclick ContinueDugme\nframes 1\nprint screens\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 3u);
  // Answer 0 is the print prefs made before the first frame, so the state is answer 1 and the
  // screens are answer 2.
  EXPECT_EQ(a[1]["temaBroj"], 2);
  EXPECT_EQ(a[2]["dialog"], 0);
  // Written after the first frame, a key no longer shapes the scene's start.
  Outcome later = Run("frames 1\npref set temaBroj int 3\nframes 1\nprint state\n");
  ASSERT_EQ(later.status, 0) << later.err;
  EXPECT_EQ(later.answers().at(0)["temaBroj"], 0);
}

TEST_F(GameScriptTest, TextsAndTheScreenPointOfAnObjectLetAClientPressIt) {
  Outcome r =
      Run("frames 1\nwait 4.05\nprint texts Continue\nprint object ContinueDugme\n"
          "print screens\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.answers();
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(a[0]["texts"].size(), 1u);
  EXPECT_EQ(a[0]["texts"][0]["name"], "ContinueDugmeTekst");
  EXPECT_EQ(a[0]["texts"][0]["text"], "Continue");
  EXPECT_EQ(a[0]["texts"][0]["font"], "Bold");
  ASSERT_TRUE(a[1].contains("screen"));
  const double x = a[1]["screen"][0], y = a[1]["screen"][1];
  // Half of the 540 pixel window width, so the button is centred; 480 below is half of the 960
  // pixel height.
  EXPECT_NEAR(x, 270, 1);
  EXPECT_GT(y, 480);  // the lower half, in window pixels with y down

  const std::string press = "pointer down " + std::to_string(x) + " " + std::to_string(y) +
                            "\nframes 1\npointer up " + std::to_string(x) + " " +
                            std::to_string(y) + "\nframes 1\nprint screens\n";
  // This is a new game, so the script repeats the same frames and wait to bring the button back to
  // the point measured in the first run. The frame between pointer down and up lets the game see
  // the press before the release.
  Outcome pressed = Run("frames 1\nwait 4.05\n" + press);
  ASSERT_EQ(pressed.status, 0) << pressed.err;
  EXPECT_EQ(pressed.answers().at(0)["screen"], 0);
  EXPECT_EQ(pressed.answers().at(0)["activeScreens"], json::array({"0PocetniEkran"}));
}

}  // namespace
