#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace rimshot {

using PrefValue = std::variant<std::int64_t, double, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string, std::less<>>;

/// The database behind `Prefs`. Every operation throws `Error` when it fails. While it opens and reads, it
/// waits a moment for a lock that another program holds; a write never waits.
class PrefsFile {
 public:
  struct Error : std::runtime_error {
    Error(const char* message, bool damaged, bool busy = false)
        : std::runtime_error(message), damaged(damaged), busy(busy) {}
    bool damaged;  // the content is at fault, not the disk or the permissions
    bool busy;     // another program holds a lock on it
  };

  explicit PrefsFile(const std::string& path);
  PrefsFile(PrefsFile&&) noexcept = default;
  PrefsFile& operator=(PrefsFile&&) = delete;  // the folder would go before the database that it names

  /// The database file as it lies, read without a lock and without its log, for a store that another program
  /// holds. Never writes.
  static PrefsFile AsItLies(const std::string& path);

  /// Some connection holds a lock on the store at `path`: it has the store open, or is writing to it. Ask
  /// only while this program has no connection of its own to it, whose locks would count, and would be let go
  /// of.
  static bool InUse(const std::string& path);

  /// Where `path` leads, through any links: the store's log, index and journal lie beside it.
  static std::string Target(const std::string& path);

  PrefValues ReadAll();

  /// Stores the `changed` keys in one transaction; those that `values` lacks are deleted.
  void Write(const PrefValues& values, const PrefKeys& changed, bool synced);

  /// What is stored could be read, but nothing can be written: the database, its log or the folder is
  /// read-only. Asks for a write and takes it back, so that a log which cannot be written counts too.
  bool ReadOnly();

  /// What `ReadAll` gives is all that is stored: it did not pass over a log or a journal that holds
  /// something.
  bool Whole() const;

 private:
  /// Open while the database is: the name that the database is opened by goes through it.
  class Folder {
   public:
    /// The folder of the file that `path` leads to, through the links in place of its last part.
    explicit Folder(const std::string& path);
    Folder(Folder&& other) noexcept;
    ~Folder();
    /// The file that `path` leads to, beside which the log and its index lie.
    const std::string& path() const { return path_; }
    /// A name for it short enough for the database whatever the folder's length, or `path()` itself.
    const std::string& name() const { return name_; }
    /// What to open `name` with.
    const char* vfs() const;

   private:
    std::string path_;
    int descriptor_ = -1;
    std::string name_;
  };
  class Statement;

  struct AsItLiesTag {};
  PrefsFile(const std::string& path, AsItLiesTag);
  bool TryConnect(const std::string& uri, const char* setUp);
  void Connect(const std::string& uri, const char* setUp);
  /// A write is refused as read-only, not merely held up.
  bool RefusesWrites();
  void Execute(const char* sql);

  Folder folder_;  // declared before the database, which it outlives
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  bool immutable_ = false;
};

}  // namespace rimshot
