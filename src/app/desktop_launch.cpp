// The desktop's parts of the game: the settings store on a file, Arabic
// shaping for a left-to-right renderer, the language tables on pugixml, the
// data folder beside the executable. The page has its own (app/web/).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "app/app_paths.h"
#include "app/launch.h"
#include "app/linked_libraries.h"
#include "app/script_parser.h"
#include "app/wiring/game_wiring.h"
#include "engine/log.h"
#include "platform/store/sqlite_prefs.h"
#include "platform/text/fribidi_shaper.h"
#include "platform/xml/pugi_table_reader.h"

std::unique_ptr<engine::Prefs> MakePrefs(const std::string& path) {
  if (path == kMemoryPrefs) return std::make_unique<engine::MemoryPrefs>();
  return std::make_unique<store::SqlitePrefs>(path);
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

std::unique_ptr<engine::Engine> MakeGame(const LaunchOptions& options, const char* argv0,
                                         std::unique_ptr<engine::Browser> browser) {
  GameChoices choices;
  choices.seed = options.seed ? *options.seed : std::random_device{}();
  PlatformParts parts;
  parts.dataDir = options.data ? *options.data : app_paths::DefaultDataDir(argv0);
  engine::Log::Info("seed " + std::to_string(choices.seed));
  std::error_code ec;
  if (std::filesystem::is_directory(parts.dataDir, ec)) {
    engine::Log::Info("data folder " + parts.dataDir);
  } else {
    engine::Log::Warning("no data folder at " + parts.dataDir + ": the game runs without it");
  }
  const std::string prefsPath = options.prefs ? *options.prefs : app_paths::DefaultPrefsPath();
  parts.prefs = MakePrefs(prefsPath);
  parts.shaper = MakeTextShaper();
  parts.tables = xml::MakeTableReader();
  parts.browser = std::move(browser);
  const char* user = std::getenv("USER");
  parts.playerName = user ? user : "";
  parts.persistentFolder = app_paths::PersistentDataFolder(prefsPath);
  choices.screen = options.screen;
  choices.theme = options.theme;
  choices.board = options.board;
  choices.recordMessages = RecordsMessages(options.script);
  povezaneBiblioteke = linked_libraries::Read(argv0, parts.dataDir);
  return WireGame(choices, std::move(parts));
}
