#include "app/launch.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "app/script_parser.h"
#include "engine/log.h"
#include "engine/printable.h"
#include "platform/headless/headless_driver.h"
#include "scene/scene_builder.h"
#include "services/desktop/lokalni_domacin.h"
#include "services/screenshot_kontroler.h"

namespace {

// "WxH" with both sides in [minW, max] and [minH, max]; `what` and `example`
// make the reason.
std::optional<std::pair<int, int>> ParseSize(std::string_view text, const char* what,
                                             const char* example, int minW, int minH, int max,
                                             std::string& error) {
  const size_t x = text.find_first_of("xX");
  auto whole = [](std::string_view s, int& v) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
  };
  int w = 0, h = 0;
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
  const bool digits =
      !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (!digits || ec != std::errc() || end != text.data() + text.size()) {
    error = "the seed must be a whole number from 0 to 18446744073709551615, not \"" +
            engine::Printable(text, 40) + "\"";
    return std::nullopt;
  }
  return seed;
}

bool IsDataFolder(const std::string& dir, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string shown = engine::Printable(dir);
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
  if (std::filesystem::is_directory(path, ec)) {
    return "the script " + engine::Printable(path) + " is a folder, not a file";
  }
  return {};
}

bool OutputLost(std::ostream& out, std::ostream& err) {
  if (out.flush()) return false;
  err << "mazewinder: standard output cannot be written (is the disk full or the reader gone?); "
         "answers were lost"
      << std::endl;
  return true;
}

namespace {

// Messages are recorded only for a script that asks for them: a script file
// with a `print messages` line, or standard input, where the question may
// come at any time. The game without a script records nothing.
bool RecordsMessages(const std::string& script) {
  if (script.empty()) return false;
  if (script == "-") return true;
  std::ifstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    if (script::AsksForMessages(line)) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<engine::Engine> MakeGame(const LaunchOptions& options, PlatformParts parts) {
  engine::EngineConfig config;
  config.seed = options.seed ? *options.seed : std::random_device{}();
  config.dataDir = std::move(parts.dataDir);
  engine::Log::Info("seed " + std::to_string(config.seed));
  std::error_code ec;
  if (std::filesystem::is_directory(config.dataDir, ec)) {
    engine::Log::Info("data folder " + config.dataDir);
  } else {
    engine::Log::Warning("no data folder at " + config.dataDir + ": the game runs without it");
  }
  auto game = std::make_unique<engine::Engine>(
      config, parts.prefs ? parts.prefs() : std::make_unique<engine::MemoryPrefs>());
  if (options.screen) game->screen() = {options.screen->first, options.screen->second};
  game->bus().SetRecording(RecordsMessages(options.script));
  game->services().SetShaper(std::move(parts.shaper));
  game->resources().SetTableReader(std::move(parts.tables));
  InstalirajLokalneServise(*game, std::move(parts.browser));
  SceneOptions scene;
  scene.theme = options.theme;
  scene.board = options.board;
  game->scene().SetBuilder([scene](engine::Scene& s) { BuildScene(s, scene); });
  ScreenshotKontroler::folderPodataka = parts.persistentFolder;
  // The scene is built with the first frame, so that a script's settings-store
  // commands before its first frames come first.
  return game;
}

ScriptRunner::Status RunScriptLine(ScriptRunner& runner, HeadlessDriver& driver,
                                   const std::string& line, int number) {
  ScriptRunner::Status s = runner.Feed(line, number);
  bool wantFrame = false;
  while (s == ScriptRunner::Status::Ok) {
    s = runner.Step(wantFrame);
    if (!wantFrame) break;
    driver.RunFrames(1);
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
    if (OutputLost(out, err)) return 1;
    if (s == ScriptRunner::Status::Failed) {
      err << "mazewinder: script " << runner.error() << std::endl;
      return 2;
    }
    if (s == ScriptRunner::Status::Quit || engine.quitRequested()) return 0;
  }
  if (script.bad()) {
    err << "mazewinder: the script could not be read to its end" << std::endl;
    return 1;
  }
  return OutputLost(out, err) ? 1 : 0;
}
