#pragma once

#include <string>

// How a SQLite failure around a sound settings store reads to the player:
// what is wrong and what to do about it.

namespace store {

struct TroubleText {
  std::string cause;   // e.g. "the disk is full (database or disk is full)"
  std::string advice;  // e.g. "free some disk space"
};

// `rc` is the SQLite result, `sysErrno` the system error behind it (0 when
// none), `path` the store file.
TroubleText DescribeTrouble(int rc, int sysErrno, const std::string& path);

// True for results that mean the file itself is unusable as a store (not a
// database, or a damaged one), as opposed to trouble around a sound file.
bool IsDamage(int rc);

}  // namespace store
