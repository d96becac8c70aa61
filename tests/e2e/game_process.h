#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Runs the mazewinder executable on a script and collects what it printed.
struct GameRun {
  int status = -1;
  std::string out;
  std::string err;
  // Every line of standard output as JSON.
  std::vector<nlohmann::json> answers() const;
};

// How the script reaches the game: as a temporary file named by --script,
// on standard input (--script -), or not at all.
enum class ScriptVia { File, Stdin, None };

// Given as `outTo`: standard output is a pipe whose reader has gone (the
// game starts with SIGPIPE at its default action, as from a shell).
inline constexpr const char* kReaderGone = "<a pipe whose reader has gone>";

// `args` go after the executable. Standard output goes to `outTo` when given
// (then `out` stays empty), for example a full device.
GameRun RunGame(const std::vector<std::string>& args, const std::string& script,
                ScriptVia via = ScriptVia::File, const std::string& outTo = "");

// A fresh temporary folder for one test.
std::string TempDir();
