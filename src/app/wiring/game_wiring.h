#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/services.h"
#include "engine/text_table.h"

// Start-up wiring: the engine with the game's services and its scene's
// builder, from what the platform hands over. Every front end (the desktop,
// the headless runs, a page) makes its parts and calls WireGame; this library
// links none of the libraries a platform wraps.

// What the platform provides.
struct PlatformParts {
  // The settings store; null keeps the settings in memory for the run.
  std::unique_ptr<engine::Prefs> prefs;
  // Shapes right-to-left text for drawing; null: the engine's own, which
  // leaves text as it is.
  std::unique_ptr<engine::TextShaper> shaper;
  // Reads the language tables; null: the engine's own.
  std::unique_ptr<engine::TableReader> tables;
  // Opens the addresses the game hands out; null: they are only recorded.
  std::unique_ptr<engine::Browser> browser;
  // Makes the game's folders; null: the engine's own, on the process's file
  // system.
  std::unique_ptr<engine::Files> files;
  // The name of the player's account on the machine (the local player of
  // the games service); may be empty.
  std::string playerName;
  // The game's data folder.
  std::string dataDir;
  // Where the game keeps files of its own (the game-over screenshot).
  std::string persistentFolder;
};

// What the player or a script chose.
struct GameChoices {
  uint64_t seed = 0;
  // The game's screen in pixels; nothing: the engine's default.
  std::optional<std::pair<int, int>> screen;
  // Straight into play of this theme, and every theme board at this size.
  std::optional<int> theme;
  std::optional<std::pair<int, int>> board;
  // Whether the message bus records (a script may ask for the messages).
  bool recordMessages = false;
};

// The engine ready for its first frame, which builds the scene.
std::unique_ptr<engine::Engine> WireGame(const GameChoices& choices, PlatformParts parts);
