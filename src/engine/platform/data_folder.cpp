/*
 * Makes the data folder and, for a named one, holds a lock on it while the object lives. `lock_`
 * also tells the two kinds apart: with a descriptor the folder is kept, without one it is
 * temporary and deleted with all it holds. `DataPath` goes through the global object.
 */
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/global.h"

namespace rimshot {

DataFolder::DataFolder(const std::string& path) {
  std::error_code error;
  // Made absolute, so that a later change of the working directory does not move it.
  path_ = std::filesystem::absolute(path, error);
  if (!error) std::filesystem::create_directories(path_, error);
  if (error) throw std::system_error(error, "cannot make the data folder " + path);

  // The folder itself is locked, so that this works on a read-only disk and leaves nothing stale behind.
  lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0)
    throw std::system_error(errno, std::generic_category(), "cannot open the data folder " + path);
  // Other failures, as on a file system without locks, are let pass.
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // A constructor that throws runs no destructor, so this is closed by hand.
    close(lock_);
    throw std::runtime_error("another instance is already using the data folder " + path);
  }
}

DataFolder::DataFolder() : path_(std::filesystem::temp_directory_path() / "rimshot-XXXXXX") {
  // `mkdtemp` writes the final name over the X's in place.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

DataFolder::~DataFolder() {
  std::error_code ignored;
  if (lock_ >= 0) {
    close(lock_);
  } else {
    std::filesystem::remove_all(path_, ignored);
  }
}

std::string DataFolder::DefaultPath() {
  // A relative path here is passed over in favour of HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
    return fmt::format("{}/rimshot", data);
  if (const char* home = std::getenv("HOME"); home && home[0])
    return fmt::format("{}/.local/share/rimshot", home);
  throw std::runtime_error("there is no home folder to keep the game's data in; name one with --data-dir");
}

std::string DataFolder::PathOf(std::string_view name) const { return fmt::format("{}/{}", path_, name); }

std::string DataPath(std::string_view name) { return Global<DataFolder>().PathOf(name); }

}  // namespace rimshot
