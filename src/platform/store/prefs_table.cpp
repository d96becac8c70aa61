/*
 * Stores settings as typed rows in SQLite and reads them back into memory, on a connection the
 * caller opens and closes. The statements rely on the four columns that SchemaProblem checks for.
 * WriteRow and LoadRows share the type tags, so a changed tag makes existing rows be skipped on
 * load. No function here begins a transaction, so a caller can group several writes in one.
 */
#include "platform/store/prefs_table.h"

#include <sqlite3.h>

#include <climits>
#include <set>

#include "platform/store/sqlite_statement.h"

namespace store {

namespace {

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeString = "string";

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, ivalue INTEGER, svalue TEXT)";
// Overwrites both value columns, so a key that turns from integer to string keeps no stale number.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, ivalue, svalue) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ivalue = excluded.ivalue, "
    "svalue = excluded.svalue";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, type, ivalue, svalue FROM prefs";

}  // namespace

int CreateTable(sqlite3* db) {
  return Exec(db, kCreateTable);
}

std::string SchemaProblem(sqlite3* db) {
  Statement tables(db, "SELECT name FROM sqlite_schema WHERE type = 'table'");
  if (!tables.ok()) return "its schema cannot be read: " + tables.error();
  std::set<std::string> names;
  while (tables.Step() == SQLITE_ROW) names.insert(tables.ColumnText(0));
  if (names.empty()) return {};
  if (names.count("prefs") == 0) return "it is a database of another kind (no prefs table)";

  Statement info(db, "PRAGMA table_info(prefs)");
  if (!info.ok()) return "its prefs table cannot be read: " + info.error();
  std::set<std::string> columns;
  bool keyIsPrimary = false;
  while (info.Step() == SQLITE_ROW) {
    std::string name = info.ColumnText(1);
    // Field 5 is the column's place in the primary key, 0 when outside it; the upsert's ON
    // CONFLICT(key) needs that key.
    if (name == "key" && sqlite3_column_int(info.get(), 5) == 1) keyIsPrimary = true;
    columns.insert(std::move(name));
  }
  const std::set<std::string> expected = {"key", "type", "ivalue", "svalue"};
  if (columns != expected || !keyIsPrimary) return "its prefs table has another layout";
  return {};
}

int LoadRows(sqlite3* db, engine::MemoryPrefs& into, int* skipped) {
  Statement stmt(db, kSelectAll);
  if (!stmt.ok()) return stmt.prepareResult();
  int rc;
  while ((rc = stmt.Step()) == SQLITE_ROW) {
    std::string key = stmt.ColumnText(0);
    std::string type = stmt.ColumnText(1);
    // SQLite lets an INTEGER column hold text, which would read as a number such as 0, so the
    // stored type is checked too.
    if (type == kTypeInt && sqlite3_column_type(stmt.get(), 2) == SQLITE_INTEGER) {
      sqlite3_int64 value = sqlite3_column_int64(stmt.get(), 2);
      // 2147483648 fails here and is counted as skipped, not wrapped to a negative int.
      if (value >= INT_MIN && value <= INT_MAX) {
        into.Set(key, static_cast<int>(value));
        continue;
      }
    } else if (type == kTypeString) {
      into.Set(key, stmt.ColumnText(3));
      continue;
    }
    ++*skipped;
  }
  // After an error, the rows already read stay in `into`.
  return rc;
}

int WriteRow(sqlite3* db, std::string_view key, const engine::Prefs::Value* value) {
  Statement stmt(db, value != nullptr ? kUpsert : kDelete);
  if (!stmt.ok()) return stmt.prepareResult();
  stmt.BindText(1, key);
  if (value != nullptr) {
    // The value column left unbound is stored as NULL.
    if (const int* number = std::get_if<int>(value)) {
      stmt.BindText(2, kTypeInt);
      stmt.BindInt(3, *number);
    } else {
      stmt.BindText(2, kTypeString);
      stmt.BindText(4, std::get<std::string>(*value));
    }
  }
  return stmt.Step();
}

int ClearRows(sqlite3* db) {
  return Exec(db, kDeleteAll);
}

}  // namespace store
