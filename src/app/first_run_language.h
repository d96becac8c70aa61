#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"

// The first run on the desktop speaks the user's language: the locale's
// language, when it is one of the game's 27, is handed to the game the way
// the phone's host hands it (PodesiJezik on "Main Camera").

// Reads an environment variable (null when unset); std::getenv in the game.
using EnvironmentFn = std::function<const char*(const char*)>;

// The game's name of the locale's language: the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty decides, as in POSIX; empty when that
// locale's language is none of the 27 (or it is "C" / "POSIX").
std::string LocaleLanguage(const EnvironmentFn& env);

// When no language is stored yet and `language` is one of the 27, sends it
// to the game; true when it was sent. A stored language is never touched.
bool SendFirstRunLanguage(engine::Engine& engine, std::string_view language);
