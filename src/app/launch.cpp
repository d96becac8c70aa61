/*
 * Checks the texts given for options and runs a script against the game without a window. Each
 * parser hands back a value, or nothing with the reason in `error`, and prints nothing itself.
 * RunHeadless takes the script line by line through RunScriptLine, which alternates the runner's
 * steps with the driver's frames. After each line the output is flushed and tested, so a run whose
 * answers went missing does not end with status 0.
 */
#include "app/launch.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "app/script_parser.h"
#include "common/teme.h"
#include "engine/log.h"
#include "engine/printable.h"
#include "platform/headless/headless_driver.h"

namespace {

// `text` is only decimal digits (no sign, space or other base) and its value
// fits in `value`.
template <class T>
bool DecimalNumber(std::string_view text, T& value) {
  // from_chars takes a leading minus when T is signed, so "-0" would pass as 0 without this digit
  // test.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value too large for T is reported as out of range: 18446744073709551616 is one more than the
  // seed's uint64_t holds and is refused.
  return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides in [minW, max] and [minH, max]; `what` and `example`
// make the reason.
std::optional<std::pair<int, int>> ParseSize(std::string_view text, const char* what,
                                             const char* example, int minW, int minH, int max,
                                             std::string& error) {
  const size_t x = text.find('x');
  auto whole = [](std::string_view s, int& v) { return DecimalNumber(s, v); };
  int w = 0, h = 0;
  // The npos test comes first because npos + 1 wraps to 0, which would read the whole text as the
  // height. "20x20x5" splits at the first x, and "20x5" then fails as a number.
  if (x == std::string_view::npos || !whole(text.substr(0, x), w) ||
      !whole(text.substr(x + 1), h)) {
    error = std::string(what) + " must look like " + example;
    return std::nullopt;
  }
  if (w < minW || h < minH || w > max || h > max) {
    error = std::string(what) + " must be from " + std::to_string(minW) + "x" +
            std::to_string(minH) + " to " + std::to_string(max) + "x" + std::to_string(max);
    return std::nullopt;
  }
  return std::make_pair(w, h);
}

}  // namespace

std::optional<std::pair<int, int>> ParseBoardSize(std::string_view text, std::string& error) {
  return ParseSize(text, "board size", "20x20", kMinBoardW, kMinBoardH, kMaxBoardSide, error);
}

std::optional<std::pair<int, int>> ParseScreenSize(std::string_view text, std::string& error) {
  return ParseSize(text, "screen size", "540x1110", kMinScreenSide, kMinScreenSide, kMaxScreenSide,
                   error);
}

std::optional<uint64_t> ParseSeed(std::string_view text, std::string& error) {
  uint64_t seed = 0;
  if (!DecimalNumber(text, seed)) {
    error = "the seed must be a whole number from 0 to 18446744073709551615, not \"" +
            engine::Printable(text, 40) + "\"";
    return std::nullopt;
  }
  return seed;
}

std::optional<int> ParseTheme(std::string_view text, std::string& error) {
  int theme = -1;
  // The later tests read `theme` only after DecimalNumber has filled it, since || stops at the
  // first refusal.
  if (!DecimalNumber(text, theme) || theme < 0 || !tema::PostojiTema(theme)) {
    error = "the theme must be one of 0, 1, 2 and 3, not \"" + engine::Printable(text, 40) + "\"";
    return std::nullopt;
  }
  return theme;
}

bool IsPrefsPath(const std::string& path, std::string& error) {
  const std::string shown = engine::Printable(path, 200);
  const char* what = nullptr;
  // rfind from position 0 can match only at the start, so this asks whether the path begins with
  // the prefix. "./:memory:x" does not, which is why the advice below works.
  if (path.rfind(kMemoryPrefs, 0) == 0 && path != kMemoryPrefs) {
    what = " is neither :memory: nor a file name";
  } else if (path.rfind("file:", 0) == 0) {
    what = " is an address, not a file name";
  }
  if (what == nullptr) return true;
  error = "\"" + shown + "\"" + what + " (for a file of that name, write \"./" + shown + "\")";
  return false;
}

bool IsDataFolder(const std::string& dir, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string shown = engine::Printable(dir);
  // The error_code forms do not throw; a folder that cannot be examined counts as not being one.
  if (!fs::is_directory(dir, ec)) {
    error = shown + (fs::exists(dir, ec) ? " is not a folder" : " does not exist");
    return false;
  }
  if (fs::is_directory(fs::path(dir) / "Lokalizacija", ec) ||
      fs::is_regular_file(fs::path(dir) / "README.md", ec)) {
    return true;
  }
  error = shown + " holds no game data (no Lokalizacija folder or README.md in it)";
  return false;
}

std::string ScriptFileProblem(const std::string& path) {
  std::error_code ec;
  // On Linux a folder can be opened as a file and fails only when read, so it is caught here. A
  // path that does not exist gives no reason and is left to the open.
  if (std::filesystem::is_directory(path, ec)) {
    return "the script " + engine::Printable(path) + " is a folder, not a file";
  }
  return {};
}

bool OutputLost(std::ostream& out, std::ostream& err) {
  // A stream that failed earlier stays failed, so this also catches a write lost before the flush.
  if (out.flush()) return false;
  err << "mazewinder: standard output cannot be written (is the disk full or the reader gone?); "
         "answers were lost"
      << std::endl;
  return true;
}

ScriptRunner::Status RunScriptLine(ScriptRunner& runner, HeadlessDriver& driver,
                                   const std::string& line, int number) {
  ScriptRunner::Status s = runner.Feed(line, number);
  bool wantFrame = false;
  // A line that Feed refuses skips the loop. Otherwise one frame runs for each step that asks for
  // it, and the first step that asks for none ends the line.
  while (s == ScriptRunner::Status::Ok) {
    s = runner.Step(wantFrame);
    if (!wantFrame) break;
    driver.RunFrames(1);
    // `s` may still be Ok here, so the caller has to ask the engine itself whether the game quit.
    if (driver.engine().quitRequested()) break;
  }
  return s;
}

int RunHeadless(engine::Engine& engine, std::istream& script, std::ostream& out, std::ostream& err,
                ScriptRunner::ScreenshotFn screenshot) {
  ScriptRunner runner(engine, out, std::move(screenshot));
  HeadlessDriver driver(engine);
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    const ScriptRunner::Status s = RunScriptLine(runner, driver, line, number);
    if (engine.quitRequested()) return OutputLost(out, err) ? 1 : 0;
    // Tested before the script's own failure: a line that fails while the output is lost ends with
    // 1, not 2.
    if (OutputLost(out, err)) return 1;
    if (s == ScriptRunner::Status::Failed) {
      err << "mazewinder: script " << runner.error() << std::endl;
      return 2;
    }
    if (s == ScriptRunner::Status::Quit || engine.quitRequested()) return 0;
  }
  // getline stops alike at the end and on a read error; only the bad bit tells them apart.
  if (script.bad()) {
    err << "mazewinder: the script could not be read to its end" << std::endl;
    return 1;
  }
  return OutputLost(out, err) ? 1 : 0;
}
