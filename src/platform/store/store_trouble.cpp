/*
 * Sorts SQLite results into damage to the file itself and trouble around it, and words the latter
 * for the player. Both functions compare the primary code, the low byte of a result, so extended
 * codes fall in with their family: 267 (11 + 256) is treated as 11, SQLITE_CORRUPT.
 */
#include "platform/store/store_trouble.h"

#include <sqlite3.h>

#include <cerrno>

namespace store {

bool IsDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return true;
    default:
      return false;
  }
}

TroubleText DescribeTrouble(int rc, int sysErrno, const std::string& path) {
  const std::string detail = std::string(" (") + sqlite3_errstr(rc) + ")";
  const int primary = rc & 0xff;
  // SQLITE_IOERR_SHMSIZE is compared whole because its low byte is the general SQLITE_IOERR.
  if (primary == SQLITE_FULL || rc == SQLITE_IOERR_SHMSIZE || sysErrno == ENOSPC ||
      sysErrno == EDQUOT) {
    return {"the disk is full" + detail, "free some disk space"};
  }
  // Stands before the permission test, which would otherwise claim a SQLITE_READONLY result caused
  // by a read-only disk.
  if (sysErrno == EROFS) {
    return {"its folder is on a read-only disk" + detail,
            "move the settings to a writable place with --prefs"};
  }
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
    return {"another program holds its lock" + detail,
            "close the other program that uses " + path + " (is Maze Winder running twice?)"};
  }
  if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH ||
      sysErrno == EACCES || sysErrno == EPERM) {
    return {"permission is missing" + detail,
            "check that you may read and write " + path + " and its folder"};
  }
  // Comes late so that a known system error, such as EACCES, gives the more precise advice first.
  if (primary == SQLITE_CANTOPEN) {
    return {"it cannot be opened" + detail, "check " + path + " and its folder"};
  }
  return {"the system reported an error" + detail, "check the disk that holds " + path};
}

}  // namespace store
