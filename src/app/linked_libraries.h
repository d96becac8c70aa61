#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scene/scene_context.h"

// The list of the libraries the game's binary links, made by the build
// (scripts/linked-libraries.sh): one line per library, "soname<TAB>name<TAB>
// licence".
namespace linked_libraries {

// The lines of the list that have their three fields, in order; other lines
// are skipped, and at most kMost entries (each field at most kLongest bytes)
// are taken, so a damaged file cannot flood the credits.
std::vector<Biblioteka> Parse(std::string_view text);
inline constexpr size_t kMost = 24;
inline constexpr size_t kLongest = 80;

// The list beside the executable (a build tree), else in the data folder (an
// install); empty, with a log line, when neither can be read.
std::vector<Biblioteka> Read(const char* argv0, const std::string& dataDir);

}  // namespace linked_libraries
