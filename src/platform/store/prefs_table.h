#pragma once

#include <string>
#include <string_view>

#include "engine/prefs.h"

// The table that holds the settings: one row per key in table prefs. `type`
// says which value column is meaningful ('int' -> ivalue, 'string' ->
// svalue); the other one is NULL. Every write is one autocommit statement, so
// a kill at any moment leaves either the old or the new row, never a torn one.

struct sqlite3;

namespace store {

// Creates the table when the database has none. The SQLite result.
int CreateTable(sqlite3* db);

// What is wrong with the layout of an opened, readable database; empty when
// it holds our table (other tables are tolerated) or no table at all.
std::string SchemaProblem(sqlite3* db);

// Every row into `into`. Rows that do not make sense (unknown type, an
// integer out of range) are skipped and counted. SQLITE_DONE when every row
// was read.
int LoadRows(sqlite3* db, engine::MemoryPrefs& into, int* skipped);

// Writes one key, or deletes it when `value` is null. SQLITE_DONE on success.
int WriteRow(sqlite3* db, std::string_view key, const engine::Prefs::Value* value);

// Deletes every row. SQLITE_OK on success.
int ClearRows(sqlite3* db);

}  // namespace store
