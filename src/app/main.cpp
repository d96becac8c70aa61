// The mazewinder executable: command line, backend choice and the frame loop.

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/launch.h"
#include "engine/log.h"
#include "engine/printable.h"

#ifdef MW_HAVE_SDL
#include "app/desktop/desktop_glue.h"
#endif

namespace {

constexpr const char* kVersion = "mazewinder 0.1.0";

// Screenshots, and the fonts that measure texts, where the build has them.
ScriptRunner::ScreenshotFn Screenshots(engine::Engine& engine) {
#ifdef MW_HAVE_SDL
  UseDesktopTextMeasure(engine);
  return DesktopScreenshots(engine);
#else
  (void)engine;
  return {};
#endif
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Maze Winder: a snake arcade game in four themes.", "mazewinder"};
  LaunchOptions opt;
  bool version = false;
  std::string board;
  std::string prefs, data, seed;
  int theme = -1;
  cli.add_flag("--version", version, "print the version and exit");
  cli.add_flag("--headless", opt.headless, "no window, no audio device, no real clock");
  cli.add_option("--script", opt.script, "automation script to run (- for standard input)");
  auto* prefsOpt = cli.add_option("--prefs", prefs, "settings store file, or :memory:");
  auto* dataOpt = cli.add_option("--data", data, "game data folder (language tables)");
  auto* seedOpt = cli.add_option("--seed", seed, "seed of the game's random generator");
  auto* themeOpt =
      cli.add_option("--theme", theme, "go straight into play of theme N")->check(CLI::Range(0, 3));
  auto* boardOpt = cli.add_option("--board", board, "board size WxH for every theme board");
  std::string screen;
  auto* screenOpt = cli.add_option("--screen", screen, "the game's screen WxH in pixels");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "mazewinder: " << engine::Printable(e.what()) << "\n"
              << "Run with --help for more information." << std::endl;
    return 2;
  }
  if (version) {
    std::cout << kVersion << std::endl;
    return 0;
  }
  if (*prefsOpt) opt.prefs = prefs;
  if (*dataOpt) {
    std::string why;
    if (!IsDataFolder(data, why)) {
      std::cerr << "mazewinder: --data: " << why << std::endl;
      return 2;
    }
    opt.data = data;
  }
  if (*seedOpt) {
    std::string why;
    opt.seed = ParseSeed(seed, why);
    if (!opt.seed) {
      std::cerr << "mazewinder: --seed: " << why << std::endl;
      return 2;
    }
  }
  if (*themeOpt) opt.theme = theme;
  if (*boardOpt) {
    std::string why;
    opt.board = ParseBoardSize(board, why);
    if (!opt.board) {
      std::cerr << "mazewinder: --board: " << why << std::endl;
      return 2;
    }
  }
  if (*screenOpt) {
    std::string why;
    opt.screen = ParseScreenSize(screen, why);
    if (!opt.screen) {
      std::cerr << "mazewinder: --screen: " << why << std::endl;
      return 2;
    }
  }
  if (opt.headless && opt.script.empty()) {
    std::cerr << "mazewinder: --headless needs --script FILE (or - for standard input)"
              << std::endl;
    return 2;
  }

  std::ifstream file;
  std::istream* script = nullptr;
  if (opt.script == "-") {
    script = &std::cin;
  } else if (!opt.script.empty()) {
    if (std::string why = ScriptFileProblem(opt.script); !why.empty()) {
      std::cerr << "mazewinder: " << why << std::endl;
      return 1;
    }
    file.open(opt.script);
    if (!file) {
      std::cerr << "mazewinder: cannot read script " << engine::Printable(opt.script) << " ("
                << std::strerror(errno) << ")" << std::endl;
      return 1;
    }
    script = &file;
  }

  try {
    if (opt.headless) {
      auto game = MakeGame(opt, argv[0]);
      return RunHeadless(*game, *script, std::cout, std::cerr, Screenshots(*game));
    }
#ifdef MW_HAVE_SDL
    return RunWindowed(opt, argv[0], script);
#else
    std::cerr << "mazewinder: this build has no window; run it with --headless --script FILE"
              << std::endl;
    return 1;
#endif
  } catch (const std::exception& e) {
    std::cerr << "mazewinder: " << e.what() << std::endl;
    return 1;
  }
}
