// The desktop's parts of the game: the settings store on a file, Arabic
// shaping for a left-to-right renderer, the language tables on pugixml.

#include "app/app_paths.h"
#include "app/launch.h"
#include "platform/store/sqlite_prefs.h"
#include "platform/text/fribidi_shaper.h"
#include "platform/xml/pugi_table_reader.h"

std::unique_ptr<engine::Prefs> MakePrefs(const std::string& path) {
  if (path == kMemoryPrefs) return std::make_unique<engine::MemoryPrefs>();
  return std::make_unique<store::SqlitePrefs>(path);
}

std::unique_ptr<engine::Engine> MakeGame(const LaunchOptions& options, const char* argv0,
                                         std::unique_ptr<engine::Browser> browser) {
  const std::string prefsPath = options.prefs ? *options.prefs : app_paths::DefaultPrefsPath();
  PlatformParts parts;
  parts.prefs = [prefsPath] { return MakePrefs(prefsPath); };
  parts.shaper = MakeTextShaper();
  parts.tables = xml::MakeTableReader();
  parts.browser = std::move(browser);
  parts.dataDir = options.data ? *options.data : app_paths::DefaultDataDir(argv0);
  parts.persistentFolder = app_paths::PersistentDataFolder(prefsPath);
  return MakeGame(options, std::move(parts));
}
