#pragma once

#include <string>

// Where the game keeps its settings store and finds its data by default.
namespace app_paths {

// $XDG_DATA_HOME/mazewinder/prefs.sqlite, or under ~/.local/share; ":memory:"
// when neither can be found.
std::string DefaultPrefsPath();

// The game's persistent data folder: the folder of a settings store file, ""
// for a store kept in memory.
std::string PersistentDataFolder(const std::string& prefsPath);

// The first existing data folder: beside the executable, the installed
// share folder (../share/mazewinder from the executable's folder), then the
// source tree the game was built from.
std::string DefaultDataDir(const char* argv0);

}  // namespace app_paths
