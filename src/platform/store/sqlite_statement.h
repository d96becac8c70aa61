#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

// Small RAII helpers over SQLite statements for the settings store. Values
// are always bound as parameters, never formatted into SQL.

namespace store {

// A prepared statement finalized when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // SQLITE_OK when prepared; otherwise the error of the preparation.
  int prepareResult() const { return rc_; }
  bool ok() const { return rc_ == SQLITE_OK; }
  sqlite3_stmt* get() const { return stmt_; }
  std::string error() const { return sqlite3_errmsg(db_); }

  void BindText(int index, std::string_view text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void BindInt(int index, sqlite3_int64 value) { sqlite3_bind_int64(stmt_, index, value); }
  int Step() { return sqlite3_step(stmt_); }

  std::string ColumnText(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

// Runs a statement without parameters, discarding its rows. Returns the
// SQLite result (SQLITE_OK when every row was stepped through).
inline int Exec(sqlite3* db, const char* sql) {
  Statement stmt(db, sql);
  if (!stmt.ok()) return stmt.prepareResult();
  int rc;
  while ((rc = stmt.Step()) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The first text of the first row of a one-value statement such as a pragma.
inline int QueryText(sqlite3* db, const char* sql, std::string* out) {
  Statement stmt(db, sql);
  if (!stmt.ok()) return stmt.prepareResult();
  int rc = stmt.Step();
  if (rc == SQLITE_ROW) {
    *out = stmt.ColumnText(0);
    return SQLITE_OK;
  }
  out->clear();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace store
