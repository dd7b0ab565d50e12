#include "engine/platform/prefs_file.h"

#include <sqlite3.h>

#include "engine/platform/web.h"

namespace rimshot {
namespace {

int Check(sqlite3* database, int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  // Our statements are fixed, so a plain SQL error means that the table is not ours.
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  throw PrefsFile::Error(sqlite3_errmsg(database), damaged);
}

}  // namespace

class PrefsFile::Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  void Bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
  void Bind(int index, double value) { sqlite3_bind_double(statement_, index, value); }
  void Bind(int index, const std::string& value) {
    sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  bool NextRow() { return Check(database_, sqlite3_step(statement_)) == SQLITE_ROW; }
  void Run() {
    NextRow();
    sqlite3_reset(statement_);
  }

  int TypeOf(int column) { return sqlite3_column_type(statement_, column); }
  std::int64_t Integer(int column) { return sqlite3_column_int64(statement_, column); }
  double Real(int column) { return sqlite3_column_double(statement_, column); }
  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
  }

 private:
  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

// A full disk has no room for the log's shared index, which an exclusive connection does without; a read-only
// one cannot even have the log. What is stored can be read on both.
PrefsFile::PrefsFile(const std::string& path) : database_(nullptr, sqlite3_close) {
  const std::string uri = "file:" + PercentEncode(path);
  if (TryConnect(uri, "PRAGMA journal_mode = WAL")) return;
  if (TryConnect(uri, "PRAGMA locking_mode = EXCLUSIVE")) return;
  Connect(uri + "?immutable=1", "");
  immutable_ = true;
}

bool PrefsFile::ReadOnly() {
  if (immutable_ || sqlite3_db_readonly(database_.get(), "main") == 1) return true;
  // A log that cannot be written leaves the connection writable in name only.
  const auto run = [&](const char* sql) {
    return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  if (run("BEGIN IMMEDIATE") && run("COMMIT")) return false;
  run("ROLLBACK");
  return true;
}

bool PrefsFile::TryConnect(const std::string& uri, const char* setUp) {
  try {
    Connect(uri, setUp);
    return true;
  } catch (const Error& error) {
    if (error.damaged) throw;
    return false;
  }
}

void PrefsFile::Connect(const std::string& uri, const char* setUp) {
  database_.reset();
  sqlite3* database = nullptr;
  const int code = sqlite3_open_v2(uri.c_str(), &database,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  database_.reset(database);
  Check(database, code);
  Execute(setUp);
  Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

PrefValues PrefsFile::ReadAll() {
  Statement health(database_.get(), "PRAGMA integrity_check(1)");
  if (health.NextRow() && health.Text(0) != "ok") throw Error(health.Text(0).c_str(), true);

  PrefValues values;
  for (Statement rows(database_.get(), "SELECT key, value FROM prefs"); rows.NextRow();) {
    switch (rows.TypeOf(1)) {
      case SQLITE_INTEGER: values[rows.Text(0)] = rows.Integer(1); break;
      case SQLITE_FLOAT: values[rows.Text(0)] = rows.Real(1); break;
      case SQLITE_TEXT: values[rows.Text(0)] = rows.Text(1); break;
    }
  }
  return values;
}

void PrefsFile::Write(const PrefValues& values, const PrefKeys& changed, bool synced) {
  Execute(synced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
  Execute("BEGIN IMMEDIATE");
  try {
    Statement store(database_.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    Statement erase(database_.get(), "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : changed) {
      const auto found = values.find(key);
      Statement& statement = found == values.end() ? erase : store;
      statement.Bind(1, key);
      if (found != values.end()) std::visit([&](const auto& value) { store.Bind(2, value); }, found->second);
      statement.Run();
    }
    Execute("COMMIT");
  } catch (const Error&) {
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PrefsFile::Execute(const char* sql) {
  Check(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace rimshot
