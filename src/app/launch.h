#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "app/script_runner.h"
#include "engine/engine.h"
#include "platform/headless/headless_driver.h"

// Setting the game up from its command line, and the headless script loop.

struct LaunchOptions {
  bool headless = false;
  std::string script;  // a file, "-" for standard input, "" for none
  std::optional<std::string> prefs;
  std::optional<std::string> data;
  std::optional<uint64_t> seed;
  std::optional<int> theme;
  std::optional<std::pair<int, int>> board;
  // The game's screen in pixels (default 540 x 960): a taller one, such as
  // 540x1110, shows the game as a tall phone shows it.
  std::optional<std::pair<int, int>> screen;
};

// Smallest and largest board the automation accepts (the start layout needs 10 x 5).
constexpr int kMinBoardW = 10, kMinBoardH = 5, kMaxBoardSide = 64;

// Smallest and largest side of the game's screen.
constexpr int kMinScreenSide = 240, kMaxScreenSide = 4096;

// "WxH" with whole numbers in range; nothing and a reason otherwise.
std::optional<std::pair<int, int>> ParseBoardSize(std::string_view text, std::string& error);
std::optional<std::pair<int, int>> ParseScreenSize(std::string_view text, std::string& error);

// "N" with N written in decimal digits from 0 to 2^64-1; nothing and a reason
// otherwise (no sign, no spaces, no other base).
std::optional<uint64_t> ParseSeed(std::string_view text, std::string& error);

// "N", the index of a theme in decimal digits; nothing and a reason otherwise.
std::optional<int> ParseTheme(std::string_view text, std::string& error);

// An option's text read by `parse` (one of the above) into `into`; when it is
// refused, the reason with the option's name first ("board: ..."), else "".
// The command line and the page's address parameters read theirs this way.
template <class T, class Parse>
std::string ReadOption(const char* name, const std::string& text, Parse parse,
                       std::optional<T>& into) {
  std::string why;
  into = parse(text, why);
  return into ? std::string() : std::string(name) + ": " + why;
}

// The --prefs value that keeps settings in memory for this run only.
inline constexpr const char* kMemoryPrefs = ":memory:";

// False, with the reason, for a --prefs value that is neither kMemoryPrefs
// nor a plain file name: one that only looks like kMemoryPrefs
// (":memory:x"), or a "file:" address.
bool IsPrefsPath(const std::string& path, std::string& error);

// A folder holding the game's data: one with a Lokalizacija/ folder or a
// README.md in it. The reason in `error` when it is not.
bool IsDataFolder(const std::string& dir, std::string& error);

// Why `path` cannot serve as a script file (it names a folder), or empty.
std::string ScriptFileProblem(const std::string& path);

// True, with a line on `err`, when `out` could not take what was written to
// it (a full disk, a closed pipe): the run must end with status 1.
bool OutputLost(std::ostream& out, std::ostream& err);

// The desktop's settings store at `path` (desktop_launch.cpp): a file, or
// memory only for kMemoryPrefs.
std::unique_ptr<engine::Prefs> MakePrefs(const std::string& path);

// The engine with its services and the scene's builder, ready for the first
// frame (which builds the scene). `browser` opens the addresses the game hands
// out; without one they are only recorded.
std::unique_ptr<engine::Engine> MakeGame(const LaunchOptions& options, const char* argv0,
                                         std::unique_ptr<engine::Browser> browser = nullptr);

// Runs one script line to its end: its operations and the frames they ask
// for, each exactly 1/60 s, until the line is done, fails, quits or the game
// quits.
ScriptRunner::Status RunScriptLine(ScriptRunner& runner, HeadlessDriver& driver,
                                   const std::string& line, int number);

// Runs the script with no window: 0 at its end or on quit, 2 when a line is
// malformed or a command fails (with the line number on `err`), 1 when the
// script cannot be read to its end or standard output cannot be written.
int RunHeadless(engine::Engine& engine, std::istream& script, std::ostream& out, std::ostream& err,
                ScriptRunner::ScreenshotFn screenshot);
