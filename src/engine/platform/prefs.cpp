#include "engine/platform/prefs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs_file.h"

namespace rimshot::Prefs {
namespace {

constexpr int kCommitsBetweenRetries = 120;

struct Store {
  PrefValues values;
  PrefKeys changed;   // since the last commit
  PrefKeys unsynced;  // committed, but not yet safe from a power cut
  std::optional<PrefsFile> file;
  Signal<> writing;
  bool flushAsked = false;
  bool failing = false;
  int commitsUntilRetry = 0;
};

template <class T>
const T* Find(std::string_view key) {
  const PrefValues& values = Global<Store>().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class Stored, class T>
void Set(std::string_view key, T value) {
  if (const Stored* old = Find<Stored>(key); old && *old == value) return;
  Store& store = Global<Store>();
  store.values.insert_or_assign(std::string(key), Stored(value));
  store.changed.emplace(key);
}

void Load(const std::string& path) {
  PrefsFile file(path);
  Store& store = Global<Store>();
  store.values = file.ReadAll();
  store.file.reset();
  store.file.emplace(std::move(file));
}

/// For a store that cannot serve and must not be moved: what it shows without its log, if anything, with no
/// file to save to.
void ReadAsItLies(const std::string& path) {
  Store& store = Global<Store>();
  store.file.reset();
  try {
    store.values = PrefsFile::AsItLies(path).ReadAll();
  } catch (const PrefsFile::Error&) {
    store.values.clear();  // a write under way may leave it torn: then there is nothing to show
  }
}

// The database, its log, the log's index, and the journal that it keeps instead of a log when it can have
// none.
constexpr std::array<const char*, 4> kStoreFiles{"", "-wal", "-shm", "-journal"};

// Where a new store is made before it takes the place of one that cannot serve.
constexpr const char* kNewStore = ".new";

bool Taken(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

/// The first "damaged" name that none of the store's files has yet.
std::string FreeDamagedName(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int copy = 2;
       std::ranges::any_of(kStoreFiles, [&](const char* suffix) { return Taken(aside + suffix); }); ++copy)
    aside = fmt::format("{}.damaged{}", path, copy);
  return aside;
}

/// Renames those of the store's files `from` that exist to `to`. Throws `std::system_error` when the folder
/// does not let one go.
void Rename(const std::string& from, const std::string& to,
            std::span<const char* const> suffixes = kStoreFiles) {
  for (const char* suffix : suffixes) {
    std::error_code error;
    std::filesystem::rename(from + suffix, to + suffix, error);
    if (error && error != std::errc::no_such_file_or_directory)
      throw std::system_error(error, fmt::format("cannot set {}{} aside", from, suffix));
  }
}

/// Moves those of the store's files to the first free "damaged" name, and returns that name. Throws
/// `std::system_error` when the folder does not let them go.
std::string SetAside(const std::string& path, std::span<const char* const> suffixes = kStoreFiles) {
  const std::string aside = FreeDamagedName(path);
  Rename(path, aside, suffixes);
  return aside;
}

/// A non-file where one of the store's files belongs could never be written to. In place of the database,
/// the store is damaged. In place of the log, its index or the journal, which lie beside the store that the
/// database's name leads to, only that is set aside: none of them can have held anything that the database
/// lacks, so the progress goes on. Throws `std::runtime_error` when the folder does not let it go.
void SetAsideWhatIsNoFile(const std::string& path) {
  std::string aside;
  if (IsNoFile(path)) {
    try {
      aside = SetAside(path);
    } catch (const std::system_error& stuck) {
      throw std::runtime_error(fmt::format("{} is not a file, and {}", path, stuck.what()));
    }
    return Log::Error(fmt::format("the preferences are damaged ({} is not a file); kept as {}", path, aside));
  }
  const std::string store = PrefsFile::Target(path);
  std::vector<const char*> odd;
  for (const char* suffix : std::span(kStoreFiles).subspan(1))
    if (IsNoFile(store + suffix)) odd.push_back(suffix);
  if (odd.empty()) return;
  try {
    aside = SetAside(store, odd);
  } catch (const std::system_error& stuck) {
    throw std::runtime_error(fmt::format("{}{} is not a file, and {}", store, odd.front(), stuck.what()));
  }
  for (const char* suffix : odd)
    Log::Error(fmt::format("{}{} is not a file; kept as {}{}", store, suffix, aside, suffix));
}

void LoadOrStartAfresh(const std::string& path) {
  try {
    Load(path);
  } catch (const PrefsFile::Error& error) {
    if (!error.damaged) throw;
    std::string aside;
    try {
      aside = SetAside(path);
    } catch (const std::system_error& stuck) {
      throw std::runtime_error(
          fmt::format("the preferences are damaged ({}), and {}", error.what(), stuck.what()));
    }
    Log::Error(fmt::format("the preferences are damaged ({}); kept as {}", error.what(), aside));
    Load(path);
  }
}

/// The first of the store's files that this user may not read, and why; empty when there is none. The log's
/// index is left out: it can be built again from the log.
std::string Unreadable(const std::string& path) {
  const std::string store = PrefsFile::Target(path);
  for (const std::string& name : {store, store + "-wal", store + "-journal"}) {
    const int file = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file >= 0 || errno == ENOENT) {
      if (file >= 0) close(file);
      continue;
    }
    const std::string why = std::generic_category().message(errno);
    struct stat owner {};
    if (stat(name.c_str(), &owner) == 0 && owner.st_uid != geteuid())
      return fmt::format("{} cannot be read: it is another user's ({})", name, why);
    return fmt::format("{} cannot be read ({})", name, why);
  }
  return "";
}

void RemoveNewStore(const std::string& path) {
  for (const char* suffix : kStoreFiles) {
    std::error_code ignored;
    std::filesystem::remove(path + kNewStore + suffix, ignored);
  }
}

/// Makes room for a new store: a folder or another non-file where one of its files goes is set aside, as it
/// would be in place of the store, and the rest is what a kill left of an earlier try. Throws
/// `std::system_error` when the folder does not let a non-file go.
void ClearTheNewStoresName(const std::string& path) {
  const std::string made = path + kNewStore;
  std::vector<const char*> odd;
  for (const char* suffix : kStoreFiles)
    if (IsNoFile(made + suffix)) odd.push_back(suffix);
  if (!odd.empty()) {
    const std::string aside = SetAside(made, odd);
    for (const char* suffix : odd)
      Log::Error(fmt::format("{}{} is not a file; kept as {}{}", made, suffix, aside, suffix));
  }
  RemoveNewStore(path);
}

/// Why a store that cannot be written to is left where it is: another program has it open, and may be
/// writing to it.
struct InUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// For a store that was read whole but cannot be written to, in a folder that does take writes. What it held
/// goes into a new store made beside it; then it is set aside and the new store takes its
/// place. Returns the name that it was set aside as. Throws `std::runtime_error`, with nothing moved, when
/// the folder takes no writes (read-only or full), so that no new store can be made there, and `InUse` when
/// another program has the store open.
std::string CarryIntoANewStore(const std::string& path) {
  Store& store = Global<Store>();
  const std::string made = path + kNewStore;
  std::string failure;
  try {
    ClearTheNewStoresName(path);
    PrefsFile file(made);
    PrefKeys every;
    for (const auto& [key, value] : store.values) every.insert(key);
    if (file.ReadOnly())
      failure = "it would be read-only";
    else
      file.Write(store.values, every, true);
  } catch (const std::runtime_error& error) {
    failure = error.what();
  }
  if (!failure.empty()) {
    RemoveNewStore(path);
    throw std::runtime_error(fmt::format("nor can a new store be made beside it ({})", failure));
  }
  // Closed first: a connection tidies its log away by name, and the name is about to change hands. The
  // database goes first, so that the new store takes its place from the moment that it has gone, even if a
  // kill comes before its log follows it.
  store.file.reset();
  if (PrefsFile::InUse(path)) {
    RemoveNewStore(path);
    throw InUse(path + " is in use by another program");
  }
  const std::string aside = FreeDamagedName(path);
  try {
    Rename(path, aside);
  } catch (const std::system_error& stuck) {
    for (const char* suffix : kStoreFiles) {
      std::error_code ignored;
      if (!Taken(path + suffix)) std::filesystem::rename(aside + suffix, path + suffix, ignored);
    }
    RemoveNewStore(path);
    throw std::runtime_error(fmt::format("and {}", stuck.what()));
  }
  try {
    Rename(made, path);
  } catch (const std::system_error& stuck) {
    throw std::runtime_error(fmt::format("set aside as {}, and {} cannot take its place ({})", aside, made,
                                         stuck.code().message()));
  }
  Load(path);
  return aside;
}

/// Where the store that left its log, index or journal behind was set aside: of the "damaged" names up to the
/// first free one, which is where it went, the one whose database was renamed last and that has none of them.
/// The first free name when there is none.
std::string WhereTheStoreWentAside(const std::string& path) {
  std::string found;
  std::pair<time_t, long> renamed;
  for (int copy = 1;; ++copy) {
    const std::string aside = copy == 1 ? path + ".damaged" : fmt::format("{}.damaged{}", path, copy);
    if (std::ranges::none_of(kStoreFiles, [&](const char* suffix) { return Taken(aside + suffix); }))
      return found.empty() ? aside : found;
    struct stat database {};
    if (lstat(aside.c_str(), &database) != 0 || !S_ISREG(database.st_mode) ||
        std::ranges::any_of(std::span(kStoreFiles).subspan(1),
                            [&](const char* suffix) { return Taken(aside + suffix); }))
      continue;
    const std::pair changed(database.st_ctim.tv_sec, database.st_ctim.tv_nsec);  // a rename is a change
    if (found.empty() || changed > renamed) {
      found = aside;
      renamed = changed;
    }
  }
}

/// A kill between setting a store aside and putting the new one in its place leaves the new one beside it,
/// and maybe the log of the one set aside, or its index or journal, which would be read into the new one
/// beside them: they are set aside first, with the store that they belong to.
void FinishCarryingOver(const std::string& path) {
  std::error_code ignored;
  if (Taken(path) || !std::filesystem::is_regular_file(path + kNewStore, ignored)) return;
  std::vector<const char*> left;
  for (const char* suffix : std::span(kStoreFiles).subspan(1))
    if (Taken(path + suffix)) left.push_back(suffix);
  try {
    if (!left.empty()) {
      const std::string aside = WhereTheStoreWentAside(path);
      Rename(path, aside, left);
      std::string were, now;
      for (const char* suffix : left) {
        were += fmt::format("{}{}{}", were.empty() ? "" : ", ", path, suffix);
        now += fmt::format("{}{}{}", now.empty() ? "" : ", ", aside, suffix);
      }
      Log::Error(fmt::format("{} left by the store set aside before; kept as {}", were, now));
    }
    Rename(path + kNewStore, path);
  } catch (const std::system_error&) {
    // Then it stays where it is, and the store starts afresh as it would without it.
  }
}

/// Returns whether anything was written.
bool WriteChanges(Store& store) {
  // A sync takes the whole log with it, but only a commit that writes something syncs.
  if (store.flushAsked) store.changed.merge(store.unsynced);
  const bool writes = !store.changed.empty();
  if (writes) {
    store.writing.Emit();
    store.file->Write(store.values, store.changed, store.flushAsked);
  }
  store.unsynced.merge(store.changed);
  store.changed.clear();
  if (std::exchange(store.flushAsked, false)) store.unsynced.clear();
  return writes;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const auto* value = Find<std::int64_t>(key);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  if (const auto* whole = Find<std::int64_t>(key)) return static_cast<float>(*whole);
  const auto* value = Find<double>(key);
  return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value)
                                                                        : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool HasKey(std::string_view key) { return Global<Store>().values.contains(key); }

void SetInt(std::string_view key, int value) { Set<std::int64_t>(key, value); }
void SetFloat(std::string_view key, float value) { Set<double>(key, value); }
void SetString(std::string_view key, std::string_view value) { Set<std::string>(key, value); }

void DeleteKey(std::string_view key) {
  Store& store = Global<Store>();
  if (store.values.erase(std::string(key))) store.changed.emplace(key);
}

void DeleteAll() {
  Store& store = Global<Store>();
  for (const auto& [key, value] : store.values) store.changed.insert(key);
  store.values.clear();
}

void Flush() { Global<Store>().flushAsked = true; }

Signal<>& Writing() { return Global<Store>().writing; }

// A store that another program holds, or that this user may not read, or that cannot be read whole, stays
// where it is, and so does everything in a folder that takes no writes at all: then the game plays on
// unsaved, with one line that says why.
void Open(const std::string& path) {
  Store& store = Global<Store>();
  std::string unsaved;  // why nothing will be saved
  FinishCarryingOver(path);
  try {
    SetAsideWhatIsNoFile(path);
  } catch (const std::runtime_error& error) {
    unsaved = error.what();
  }
  std::string stuck;  // why the store cannot serve as it is
  if (!unsaved.empty()) {
    // A non-file stayed among the store's files: the database would open it as its log or journal, and a pipe
    // would hold the launch for good. What the database holds can be read without either.
    if (IsNoFile(path)) {
      store.file.reset();
      store.values.clear();
    } else {
      ReadAsItLies(path);
    }
  } else if (const std::string unreadable = Unreadable(path); !unreadable.empty()) {
    if (unsaved.empty()) unsaved = unreadable;
    ReadAsItLies(path);
  } else {
    try {
      LoadOrStartAfresh(path);
      if (store.file->ReadOnly()) stuck = path + " cannot be written to";
    } catch (const PrefsFile::Error& error) {
      if (unsaved.empty())
        unsaved = error.busy ? fmt::format("{} is in use by another program ({})", path, error.what())
                             : fmt::format("cannot open {} ({})", path, error.what());
      if (!store.file) ReadAsItLies(path);
    } catch (const std::runtime_error& error) {
      if (unsaved.empty()) unsaved = error.what();
    }
  }
  if (!stuck.empty() && !store.file->Whole() && unsaved.empty())
    unsaved = stuck + ", and what it holds cannot be read whole without its log";
  if (!stuck.empty() && unsaved.empty()) {
    try {
      const std::string aside = CarryIntoANewStore(path);
      return Log::Error(fmt::format(
          "{}; kept as {}, and {}", stuck, aside,
          store.values.empty() ? "the store starts afresh" : "what it held goes on in a new store"));
    } catch (const InUse& error) {
      unsaved = error.what();
    } catch (const std::runtime_error& error) {
      unsaved = fmt::format("{}, {}", stuck, error.what());
    }
  }
  if (unsaved.empty()) return;
  Log::Error(unsaved + "; progress will not be saved");
  store.failing = true;  // said once here; later commits try again quietly
  store.commitsUntilRetry = kCommitsBetweenRetries;
}

void Commit() {
  Store& store = Global<Store>();
  if (!store.file) return store.changed.clear();
  if (store.failing && --store.commitsUntilRetry > 0) return;
  try {
    if (WriteChanges(store)) store.failing = false;  // a commit with nothing to write proves nothing
  } catch (const PrefsFile::Error& error) {
    if (!std::exchange(store.failing, true))
      Log::Error(fmt::format("cannot save the preferences: {}", error.what()));
    store.commitsUntilRetry = kCommitsBetweenRetries;
  }
}

}  // namespace rimshot::Prefs
