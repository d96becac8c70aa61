// The command table without an engine: each command's typed form, the lines
// it refuses with their usage, numbers with one sign at most, the protocol
// page listing exactly the table's forms, and message recording only for a
// script that asks for messages.
#include "app/script_parser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/launch.h"

namespace {

using namespace script;

// ASSERT macros need a void function, so failures are recorded with EXPECT, and a refused line
// falls back to Quit instead of reading an empty optional.
Command Parsed(std::string_view line) {
  ParsedLine p = ParseLine(line);
  EXPECT_TRUE(p.error.empty()) << line << ": " << p.error;
  EXPECT_TRUE(p.command.has_value()) << line;
  return p.command.value_or(cmd::Quit{});
}

// A command of another type is reported and replaced by a default T, so std::get never throws and
// the remaining checks still run. T must therefore be default-constructible.
template <class T>
T As(std::string_view line) {
  const Command c = Parsed(line);
  EXPECT_TRUE(std::holds_alternative<T>(c)) << line;
  return std::holds_alternative<T>(c) ? std::get<T>(c) : T{};
}

TEST(CommandTable, EachCommandParsesIntoItsTypedForm) {
  EXPECT_EQ(As<cmd::Frames>("frames 12").count, 12);
  EXPECT_DOUBLE_EQ(As<cmd::Wait>("wait 1.3").seconds, 1.3);
  const auto key = As<cmd::Key>("key press Back");
  EXPECT_EQ(key.action, cmd::Key::Action::Press);
  EXPECT_EQ(key.key, engine::Key::Back);
  EXPECT_EQ(As<cmd::Key>("key up Z").action, cmd::Key::Action::Up);
  // W, A, S and D name the arrows they stand for in the window.
  const std::pair<const char*, engine::Key> letters[] = {{"key press W", engine::Key::Up},
                                                         {"key press A", engine::Key::Left},
                                                         {"key press S", engine::Key::Down},
                                                         {"key press D", engine::Key::Right}};
  for (const auto& [line, key] : letters) EXPECT_EQ(As<cmd::Key>(line).key, key) << line;
  const auto pointer = As<cmd::Pointer>("pointer move 10.5 -3");
  EXPECT_EQ(pointer.action, cmd::Pointer::Action::Move);
  EXPECT_DOUBLE_EQ(pointer.x, 10.5);
  EXPECT_DOUBLE_EQ(pointer.y, -3);
  EXPECT_DOUBLE_EQ(As<cmd::Tap>("tap +4 5").x, 4);
  // The fifth number is optional: without it the swipe takes 6 frames.
  EXPECT_EQ(As<cmd::Swipe>("swipe 1 2 3 4").frames, 6);
  EXPECT_EQ(As<cmd::Swipe>("swipe 1 2 3 4 9").frames, 9);
  EXPECT_EQ(As<cmd::Click>("click PauzaDugme").name, "PauzaDugme");
  const auto send = As<cmd::Send>("send Komunikacija ProverioReklame \"ima\"");
  EXPECT_EQ(send.object, "Komunikacija");
  EXPECT_EQ(send.handler, "ProverioReklame");
  // The argument's form sets its type: quoted text gives a string, a bare integer gives an int,
  // and leaving it out gives the default MessageArg.
  EXPECT_EQ(send.arg, engine::MessageArg(std::string("ima")));
  EXPECT_EQ(As<cmd::Send>("send A B -7").arg, engine::MessageArg(-7));
  EXPECT_EQ(As<cmd::Send>("send A B").arg, engine::MessageArg());
  EXPECT_TRUE(As<cmd::App>("app pause").paused);
  EXPECT_DOUBLE_EQ(As<cmd::ClockAdvance>("clock advance 86400").seconds, 86400);
  EXPECT_EQ(As<cmd::PrefSetInt>("pref set brojKoina int 250").value, 250);
  EXPECT_EQ(As<cmd::PrefSetString>("pref set jezik string \"Srpski\"").value, "Srpski");
  EXPECT_EQ(As<cmd::PrefDelete>("pref delete jezik").key, "jezik");
  EXPECT_EQ(As<cmd::Print>("print object Tema2").what,
            (std::vector<std::string>{"object", "Tema2"}));
  EXPECT_EQ(As<cmd::Screenshot>("screenshot \"a b.png\"").path, "a b.png");
  // The checks sit inside As. Since Parsed also falls back to Quit, a refused line would pass the
  // type check here and be caught only by the error and has_value checks in Parsed.
  As<cmd::Quit>("quit  # done");
  // A line with only a comment yields no command, and an empty line is no error either.
  EXPECT_FALSE(ParseLine("   # a comment").command);
  EXPECT_TRUE(ParseLine("").error.empty());
}

TEST(CommandTable, MalformedLinesAreRefusedWithTheirUsage) {
  // Each `says` is a fragment that the error must contain, not the whole message. The values
  // include edges: 1e999 overflows a double, 99999999999 does not fit a 32-bit int, and a swipe
  // refuses both 0 and 100001 frames.
  const struct {
    const char* line;
    const char* says;
  } cases[] = {
      {"frames", "frames: N"},
      {"frames -1", "frames: N"},
      {"frames 1.5", "frames: N"},
      {"frames +-5", "frames: N"},
      {"wait -0.5", "wait: S"},
      {"wait nan", "wait: S"},
      {"key hold Up", "usage: key down NAME | key up NAME | key press NAME"},
      {"key press Space", "usage: key down NAME"},
      {"key press \"Up\"", "usage: key down NAME"},
      {"pointer down 1", "usage: pointer down X Y"},
      {"pointer drag 1 2", "usage: pointer down X Y"},
      {"tap 1 2 3", "usage: tap X Y"},
      {"tap 1e999 2", "usage: tap X Y"},
      {"swipe 1 2 3", "usage: swipe X1 Y1 X2 Y2 [F]"},
      {"swipe 1 2 3 4 0", "swipe: F"},
      {"swipe 1 2 3 4 100001", "swipe: F"},
      {"click", "usage: click NAME"},
      {"send Obj", "usage: send OBJECT HANDLER [ARG]"},
      {"send Obj H 1.5", "send: ARG"},
      {"send Obj H 99999999999", "send: ARG"},
      {"send Obj H +-5", "send: ARG"},
      {"app sleep", "usage: app pause | app resume"},
      {"clock advance -1", "clock advance: S"},
      {"clock rewind 1", "usage: clock advance S"},
      {"pref set k int x", "pref set: N"},
      {"pref set k int ++5", "pref set: N"},
      {"pref set k string unquoted", "usage: pref set KEY int N"},
      {"pref set k float 1", "usage: pref set KEY int N"},
      {"print", "usage: print WHAT"},
      {"screenshot", "usage: screenshot PATH"},
      {"quit now", "usage: quit"},
      {"bogus command", "unknown command \"bogus\" command"},
      {"\"frames\" 1", "unknown command"},
      {"send a b \"open", "unterminated string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ParsedLine p = ParseLine(c.line);
    EXPECT_FALSE(p.command);
    EXPECT_NE(p.error.find(c.says), std::string::npos) << p.error;
  }
  // Kept out of the table because a const char* would end at the NUL and leave the valid line
  // "frames 1". The length 9 counts the eight visible characters and the NUL.
  EXPECT_NE(ParseLine(std::string("frames 1\0", 9)).error.find("NUL"), std::string::npos);
}

TEST(ScriptNumbers, TakeOneLeadingSignAtMost) {
  // An empty {} stands for nullopt, meaning the text is refused. The fractions used, 0.5 and 0.25,
  // are exact in binary, so comparing with EXPECT_EQ is sound.
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"5", 5},      {"+5", 5},   {"-5", -5},   {"+.5", 0.5}, {"-0.25", -0.25},
      {"+-5", {}},   {"-+5", {}}, {"++5", {}},  {"--5", {}},  {"+", {}},
      {"-", {}},     {"5-", {}},  {"0x10", {}}, {"inf", {}},  {"+inf", {}},
      {"1e999", {}}, {"", {}},    {" 5", {}},   {"5 ", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseNumber(Token{c.text, false}), c.value);
  }
  // Integers follow the same sign rule, but a decimal point is refused even when the value is
  // whole, as in "7.0".
  EXPECT_EQ(ParseInt(Token{"+7", false}), 7);
  EXPECT_EQ(ParseInt(Token{"+-7", false}), std::nullopt);
  EXPECT_EQ(ParseInt(Token{"7.0", false}), std::nullopt);
  EXPECT_EQ(ParseInt(Token{"7", true}), std::nullopt) << "a quoted number is a string";
}

// The forms of each row of the protocol page's command table, in order.
std::vector<std::vector<std::string>> DocumentedForms() {
  std::ifstream in(std::filesystem::path(MW_SOURCE_TREE) / "docs" / "automation.md");
  EXPECT_TRUE(in) << "docs/automation.md not found";
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    // Each second-level heading switches the section on or off. A "### " line does not start with
    // "## ", so a subheading leaves the state alone.
    if (line.starts_with("## ")) inSection = line == "## Script lines";
    // Only rows whose first cell opens with a backtick count, which passes over the table's header
    // and separator rows.
    if (!inSection || !line.starts_with("| `")) continue;
    // Cuts out the first cell: in "| `quit` | ends |" the next " | " is at index 8, so 6
    // characters from index 2 give "`quit`". A form containing " | " itself would be cut short
    // here.
    const std::string first = line.substr(2, line.find(" | ", 2) - 2);
    std::vector<std::string> forms;
    // Backticks are taken in pairs. In "`a`, `bc`" the first pair is at 0 and 2, then the search
    // resumes at 3 and finds 5 and 8.
    for (size_t a = first.find('`'); a != std::string::npos; a = first.find('`', a + 1)) {
      const size_t b = first.find('`', a + 1);
      if (b == std::string::npos) break;
      forms.push_back(first.substr(a + 1, b - a - 1));
      // Moving to the closing backtick keeps the loop from taking it as the next opening one.
      a = b;
    }
    rows.push_back(forms);
  }
  return rows;
}

TEST(CommandTable, TheProtocolPageListsExactlyItsForms) {
  std::vector<std::vector<std::string>> table;
  for (const CommandRow& row : Commands()) {
    // Copied into the same type that DocumentedForms returns, so the two lists can be compared
    // directly.
    std::vector<std::string> forms(row.forms.begin(), row.forms.end());
    for (const std::string& f : forms) EXPECT_TRUE(f.starts_with(row.name)) << f;
    table.push_back(forms);
  }
  // Order matters, both of the rows and of the forms within a row, so a command added to the table
  // needs its row at the same place on the page.
  EXPECT_EQ(DocumentedForms(), table);
}

// Whether a game made for this script records messages.
bool Records(const std::string& script) {
  LaunchOptions o;
  o.prefs = ":memory:";
  // Without MW_DATA_DIR the path is relative, so the result depends on the working directory.
  const char* data = std::getenv("MW_DATA_DIR");
  o.data = data ? data : "data";
  o.seed = 1;
  o.script = script;
  // No frame is run: recording is already decided when MakeGame returns. The temporary engine
  // lives until the flag has been read.
  return MakeGame(o, "mazewinder")->bus().recording();
}

TEST(MessageRecording, OnlyForAScriptThatMayAskForMessages) {
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("mw_recording_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  const auto write = [&](const char* name, const char* text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Records opens the file.
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  };
  // Indentation and a trailing comment do not hide the request.
  EXPECT_TRUE(Records(write("asks.txt", "frames 3\n  print messages # all of them\n")));
  EXPECT_FALSE(Records(write("never.txt", "frames 3\nprint state\n# print messages\n")));
  // Neither the words inside a quoted argument nor a print line with an extra word counts as
  // asking for messages.
  EXPECT_FALSE(Records(write("quoted.txt", "send A B \"print messages\"\nprint messages now\n")));
  EXPECT_TRUE(Records("-")) << "a client on standard input may ask at any time";
  EXPECT_FALSE(Records("")) << "the game without a script";
  // The checks above use EXPECT, so a failed one still reaches this cleanup.
  std::filesystem::remove_all(dir);
}

}  // namespace
