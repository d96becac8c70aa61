// The mazewinder executable: command line, backend choice and the frame loop.

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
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

// Reads the text of an option given on the command line with `parse` into
// `into`; false, with a line naming the option and why, when it is refused.
template <class T, class Parse>
bool Take(const CLI::Option& given, const char* name, const std::string& text, Parse parse,
          std::optional<T>& into) {
  if (given.count() == 0) return true;
  const std::string why = ReadOption(name, text, parse, into);
  if (why.empty()) return true;
  std::cerr << "mazewinder: " << why << std::endl;
  return false;
}

// A check of a text as a parser that gives the text itself when it passes.
auto Checked(bool (*check)(const std::string&, std::string&)) {
  return [check](const std::string& text, std::string& why) -> std::optional<std::string> {
    if (!check(text, why)) return std::nullopt;
    return text;
  };
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that went away makes a write fail (and the run end with status
  // 1 and a line saying so) instead of killing the process without a word.
  std::signal(SIGPIPE, SIG_IGN);
  CLI::App cli{"Maze Winder: a snake arcade game in four themes.", "mazewinder"};
  LaunchOptions opt;
  bool version = false;
  std::string board;
  std::string prefs, data, seed, theme;
  cli.add_flag("--version", version, "print the version and exit");
  cli.add_flag("--headless", opt.headless, "no window, no audio device, no real clock");
  cli.add_option("--script", opt.script, "automation script to run (- for standard input)");
  auto* prefsOpt = cli.add_option("--prefs", prefs, "settings store file, or :memory:");
  auto* dataOpt = cli.add_option("--data", data, "game data folder (language tables)");
  auto* seedOpt = cli.add_option("--seed", seed, "seed of the game's random generator");
  auto* themeOpt = cli.add_option("--theme", theme, "go straight into play of theme N (0 to 3)");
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
  if (!Take(*prefsOpt, "--prefs", prefs, Checked(IsPrefsPath), opt.prefs) ||
      !Take(*dataOpt, "--data", data, Checked(IsDataFolder), opt.data) ||
      !Take(*seedOpt, "--seed", seed, ParseSeed, opt.seed) ||
      !Take(*themeOpt, "--theme", theme, ParseTheme, opt.theme) ||
      !Take(*boardOpt, "--board", board, ParseBoardSize, opt.board) ||
      !Take(*screenOpt, "--screen", screen, ParseScreenSize, opt.screen)) {
    return 2;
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
