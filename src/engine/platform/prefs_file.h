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

/// The database behind `Prefs`. Every operation throws `Error` when it fails.
class PrefsFile {
 public:
  struct Error : std::runtime_error {
    Error(const char* message, bool damaged) : std::runtime_error(message), damaged(damaged) {}
    bool damaged;  // the content is at fault, not the disk or the permissions
  };

  explicit PrefsFile(const std::string& path);

  PrefValues ReadAll();

  /// Stores the `changed` keys in one transaction; those that `values` lacks are deleted.
  void Write(const PrefValues& values, const PrefKeys& changed, bool synced);

  /// What is stored could be read, but nothing can be written: the database, its log or the folder is
  /// read-only. Asks for a write and takes it back, so that a log which cannot be written counts too.
  bool ReadOnly();

 private:
  class Statement;
  bool TryConnect(const std::string& uri, const char* setUp);
  void Connect(const std::string& uri, const char* setUp);
  void Execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  bool immutable_ = false;
};

}  // namespace rimshot
