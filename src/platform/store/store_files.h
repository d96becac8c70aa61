#pragma once

#include <optional>
#include <string>

// The files of the settings store on disk: the main file and the side files
// SQLite keeps next to it, and moving a store aside under a new name. Nothing
// here ever deletes a file.

namespace store {

// Files SQLite keeps next to the database; moved together with it so that a
// fresh store never picks up another file's journal.
inline constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

// True when anything (even a dangling link) is at `path`.
bool Exists(const std::string& path);

// True when the file holds bytes but does not start like a SQLite database.
bool IsForeignFile(const std::string& path);

// Renames `path` and each of its side files to "<path>.<tag>-<time>" (a number
// is added when that name is taken), side files keeping their endings. With
// no file at `path`, only the side files move. The new name, or nothing with
// `error` set when nothing could be moved.
std::optional<std::string> MoveAside(const std::string& path, const std::string& tag,
                                     std::string& error);

// True when any side file is beside `path`.
bool HasSideFiles(const std::string& path);

// As MoveAside, but only the side files move: the file at `path` stays.
std::optional<std::string> MoveSideFilesAside(const std::string& path, const std::string& tag,
                                              std::string& error);

}  // namespace store
