#include "engine/platform/prefs.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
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
  store.file = std::move(file);
}

/// Renames the store and its log to the first free "damaged" name, and returns that name.
std::string SetAside(const std::string& path) {
  std::error_code ignored;
  std::string aside = path + ".damaged";
  for (int copy = 2; std::filesystem::exists(aside, ignored); ++copy)
    aside = fmt::format("{}.damaged{}", path, copy);
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::rename(path + suffix, aside + suffix, ignored);
  return aside;
}

void LoadOrStartAfresh(const std::string& path) {
  try {
    Load(path);
  } catch (const PrefsFile::Error& error) {
    if (!error.damaged) throw;
    Log::Error(fmt::format("the preferences are damaged ({}); kept as {}", error.what(), SetAside(path)));
    Load(path);
  }
}

void WriteChanges(Store& store) {
  // A sync takes the whole log with it, but only a commit that writes something syncs.
  if (store.flushAsked) store.changed.merge(store.unsynced);
  if (!store.changed.empty()) {
    store.writing.Emit();
    store.file->Write(store.values, store.changed, store.flushAsked);
  }
  store.unsynced.merge(store.changed);
  store.changed.clear();
  if (std::exchange(store.flushAsked, false)) store.unsynced.clear();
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

void Open(const std::string& path) {
  try {
    LoadOrStartAfresh(path);
  } catch (const PrefsFile::Error& error) {
    Log::Error(fmt::format("cannot open {} ({}); progress will not be saved", path, error.what()));
  }
}

void Commit() {
  Store& store = Global<Store>();
  if (!store.file) return store.changed.clear();
  if (store.failing && --store.commitsUntilRetry > 0) return;
  try {
    WriteChanges(store);
    store.failing = false;
  } catch (const PrefsFile::Error& error) {
    if (!std::exchange(store.failing, true))
      Log::Error(fmt::format("cannot save the preferences: {}", error.what()));
    store.commitsUntilRetry = kCommitsBetweenRetries;
  }
}

}  // namespace rimshot::Prefs
