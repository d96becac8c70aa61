#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log.h"

// File and log helpers shared by the settings store tests.

namespace store::test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs SQL on a database file through SQLite directly, outside the store.
inline void RunSql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The warning and error lines logged since the last drain that mention every
// given piece.
inline std::vector<std::string> ProblemLines(const std::vector<std::string>& pieces) {
  std::vector<std::string> found;
  for (const engine::LogLine& line : engine::Log::Buffered()) {
    if (line.level < engine::LogLevel::Warning) continue;
    bool all = true;
    for (const std::string& piece : pieces) all = all && line.text.find(piece) != std::string::npos;
    if (all) found.push_back(line.text);
  }
  return found;
}

// True when a warning or error line mentioning every given piece was logged.
inline bool LoggedProblem(const std::vector<std::string>& pieces) {
  return !ProblemLines(pieces).empty();
}

}  // namespace store::test
