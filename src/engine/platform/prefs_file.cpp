#include "engine/platform/prefs_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/platform/web.h"

namespace rimshot {
namespace {

// How long opening and reading wait for a lock that another program holds.
constexpr int kBusyWaitMilliseconds = 1000;

int Check(sqlite3* database, int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  // Our statements are fixed, so a plain SQL error means that the table is not ours.
  const int primary = code & 0xff;
  const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
  const bool busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
  throw PrefsFile::Error(sqlite3_errmsg(database), damaged, busy);
}

/// The system's own file layer, but for the full name of a database: that one would follow the folder's
/// descriptor back to the folder's path, which can be longer than the database takes. The log and its index
/// are named after the database, so they go through the descriptor too.
const char* ThroughTheFolder() {
  static const char* const name = [] {
    static sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
    vfs.zName = "rimshot-folder";
    vfs.pNext = nullptr;
    vfs.xFullPathname = [](sqlite3_vfs*, const char* path, int room, char* full) {
      const std::size_t length = std::strlen(path);
      if (path[0] != '/' || length >= static_cast<std::size_t>(room)) return SQLITE_CANTOPEN;
      std::memcpy(full, path, length + 1);
      return SQLITE_OK;
    };
    sqlite3_vfs_register(&vfs, 0);
    return vfs.zName;
  }();
  return name;
}

/// `path`, with the links in place of its last part followed as the system follows them, so that the log and
/// its index are made beside the file itself, where every other program looks for them. A link that leads
/// nowhere is left as it is, and fails to open.
std::string FollowLinks(std::filesystem::path path) {
  for (int hop = 0; hop < 40; ++hop) {  // as many as the system follows
    std::error_code notALink;
    const std::filesystem::path target = std::filesystem::read_symlink(path, notALink);
    if (notALink) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path.string();
}

// The database keeps its locks from this offset on, in the page that it never uses for data, and the log's
// index from this one on.
constexpr off_t kDatabaseLocks = 0x40000000;
constexpr off_t kIndexLocks = 120;

/// Some lock lies on `name` from `from` on, whoever holds it: a lock of this program's own descriptors counts
/// too. False when there is no such file.
bool Locked(const std::string& name, off_t from) {
  const int file = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return false;
  struct flock lock {};
  lock.l_type = F_WRLCK;  // which any lock would stand in the way of
  lock.l_whence = SEEK_SET;
  lock.l_start = from;
  lock.l_len = 0;  // to the end, and beyond
  const bool held = fcntl(file, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
  close(file);
  return held;
}

}  // namespace

PrefsFile::Folder::Folder(const std::string& path) : path_(FollowLinks(path)), name_(path_) {
  const std::filesystem::path file(path_);
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  descriptor_ = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) return;
  const std::string through = fmt::format("/proc/self/fd/{}", descriptor_);
  struct stat held {};
  struct stat seen {};
  if (fstat(descriptor_, &held) != 0 || stat(through.c_str(), &seen) != 0 || held.st_dev != seen.st_dev ||
      held.st_ino != seen.st_ino) {
    close(std::exchange(descriptor_, -1));  // no such names on this system
    return;
  }
  name_ = fmt::format("{}/{}", through, file.filename().string());
}

PrefsFile::Folder::Folder(Folder&& other) noexcept
    : path_(std::move(other.path_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      name_(std::move(other.name_)) {}

PrefsFile::Folder::~Folder() {
  if (descriptor_ >= 0) close(descriptor_);
}

const char* PrefsFile::Folder::vfs() const { return descriptor_ >= 0 ? ThroughTheFolder() : nullptr; }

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

// A full disk has no room for the log's shared index, which an exclusive connection does without, and an
// index that this user may only read leaves the log's connection read-only where an exclusive one can write;
// a read-only database cannot even have the log. What is stored can be read on each. Only the last way in can
// pass over a log, and a bad page that the log or a journal may mend proves nothing, so such a read never
// calls it damaged.
PrefsFile::PrefsFile(const std::string& path) : folder_(path), database_(nullptr, sqlite3_close) {
  const std::string uri = "file:" + PercentEncode(folder_.name());
  if (TryConnect(uri, "PRAGMA journal_mode = WAL")) {
    if (sqlite3_db_readonly(database_.get(), "main") == 1 || !RefusesWrites()) return;
    try {
      if (TryConnect(uri, "PRAGMA locking_mode = EXCLUSIVE") && !RefusesWrites()) return;
    } catch (const Error&) {
      // held, say: then the log's connection reads what it can
    }
    Connect(uri, "PRAGMA journal_mode = WAL");
    return;
  }
  if (TryConnect(uri, "PRAGMA locking_mode = EXCLUSIVE")) return;
  immutable_ = true;
  try {
    Connect(uri + "?immutable=1", "");
  } catch (const Error& error) {
    if (error.damaged && !Whole()) throw Error(error.what(), false);
    throw;
  }
}

PrefsFile::PrefsFile(const std::string& path, AsItLiesTag)
    : folder_(path), database_(nullptr, sqlite3_close) {
  immutable_ = true;
  Connect("file:" + PercentEncode(folder_.name()) + "?immutable=1", "");
}

PrefsFile PrefsFile::AsItLies(const std::string& path) { return PrefsFile(path, AsItLiesTag{}); }

std::string PrefsFile::Target(const std::string& path) { return FollowLinks(path); }

bool PrefsFile::InUse(const std::string& path) {
  const std::string file = FollowLinks(path);
  return Locked(file, kDatabaseLocks) || Locked(file + "-shm", kIndexLocks);
}

bool PrefsFile::ReadOnly() {
  if (immutable_ || sqlite3_db_readonly(database_.get(), "main") == 1) return true;
  // A log that cannot be written leaves the connection writable in name only.
  try {
    Execute("BEGIN IMMEDIATE");
    Execute("COMMIT");
    return false;
  } catch (const Error& error) {
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    if (error.busy) throw;
    return true;
  }
}

bool PrefsFile::Whole() const {
  if (!immutable_) return true;
  for (const char* suffix : {"-wal", "-journal"}) {
    std::error_code error;
    const auto size = std::filesystem::file_size(folder_.path() + suffix, error);
    if (error ? error != std::errc::no_such_file_or_directory : size > 0) return false;
  }
  return true;
}

bool PrefsFile::TryConnect(const std::string& uri, const char* setUp) {
  try {
    Connect(uri, setUp);
    return true;
  } catch (const Error& error) {
    if (error.damaged || error.busy) throw;
    return false;
  }
}

void PrefsFile::Connect(const std::string& uri, const char* setUp) {
  database_.reset();
  sqlite3* database = nullptr;
  const int code = sqlite3_open_v2(
      uri.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, folder_.vfs());
  database_.reset(database);
  Check(database, code);
  sqlite3_busy_timeout(database, kBusyWaitMilliseconds);
  Execute(setUp);
  Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

PrefValues PrefsFile::ReadAll() {
  try {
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
  } catch (const Error& error) {
    if (error.damaged && !Whole()) throw Error(error.what(), false);
    throw;
  }
}

void PrefsFile::Write(const PrefValues& values, const PrefKeys& changed, bool synced) {
  sqlite3_busy_timeout(database_.get(), 0);  // the frame goes on, and a later commit tries again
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

bool PrefsFile::RefusesWrites() {
  sqlite3_busy_timeout(database_.get(), 0);  // a write held up is not refused: `ReadOnly` waits for it
  const int code = sqlite3_exec(database_.get(), "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr);
  sqlite3_busy_timeout(database_.get(), kBusyWaitMilliseconds);
  if (code == SQLITE_OK) return false;
  sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return (code & 0xff) == SQLITE_READONLY;
}

void PrefsFile::Execute(const char* sql) {
  Check(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace rimshot
