#pragma once

#include <sqlite3.h>

#include <cerrno>

// A SQLite file layer for tests that passes everything to the system's, but
// can refuse the store file as the system would for a user without read or
// write permission (which root, running the tests, always has).

namespace store::test {

struct Faults {
  bool denyRead = false;   // opening the database file fails: permission denied
  bool denyWrite = false;  // the database file opens for reading only
};

// The faults in force; tests set them and reset them.
inline Faults& CurrentFaults() {
  static Faults faults;
  return faults;
}

inline sqlite3_vfs* SystemVfs() {
  static sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
  return base;
}

inline int FaultOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                     int* outFlags) {
  const Faults& faults = CurrentFaults();
  if ((flags & SQLITE_OPEN_MAIN_DB) != 0) {
    if (faults.denyRead) {
      errno = EACCES;
      return SQLITE_CANTOPEN;
    }
    if (faults.denyWrite && (flags & SQLITE_OPEN_READWRITE) != 0) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
  }
  return SystemVfs()->xOpen(SystemVfs(), name, file, flags, outFlags);
}

// The layer's name for SqlitePrefs; registered on first use.
inline const char* FaultVfsName() {
  static const char* name = [] {
    static sqlite3_vfs vfs = *SystemVfs();
    vfs.zName = "mw-fault";
    vfs.xOpen = FaultOpen;
    sqlite3_vfs_register(&vfs, 0);
    return vfs.zName;
  }();
  return name;
}

}  // namespace store::test
