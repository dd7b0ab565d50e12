#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace rimshot {
namespace {

/// Closes the descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int file) : file_(file) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (file_ >= 0) close(file_);
  }
  int get() const { return file_; }

 private:
  int file_;
};

// Without waiting: a pipe or a device there is found out by `IsFile`, not waited on until something comes.
int Open(const std::string& path, int flags) {
  return open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
}

/// Sets errno when it is false.
bool IsFile(const Descriptor& file, struct stat& status) {
  if (file.get() < 0 || fstat(file.get(), &status) != 0) return false;
  if (S_ISREG(status.st_mode)) return true;
  errno = EINVAL;
  return false;
}

/// Sets errno when it is false: a write that takes nothing is a full disk.
bool Put(const Descriptor& file, std::string_view content) {
  for (std::size_t written = 0; written < content.size();) {
    const ssize_t count = write(file.get(), content.data() + written, content.size() - written);
    if (count > 0) {
      written += count;
    } else if (count == 0) {
      errno = ENOSPC;
      return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

std::system_error WriteError(const std::string& path) {
  return {errno, std::generic_category(), "cannot write " + path};
}

bool Taken(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

/// The whole file, or nothing with `error` set: EFBIG when it holds more than `limit` bytes. A sparse file
/// that claims gigabytes is found out before anything is read, and one that grows while it is read once it
/// passes.
std::optional<std::string> ReadUpTo(const std::string& path, std::size_t limit, int& error) {
  const Descriptor file(Open(path, O_RDONLY));
  struct stat status {};
  std::string content;
  if (!IsFile(file, status)) {
    error = errno;
  } else if (static_cast<std::uintmax_t>(status.st_size) > limit) {
    error = EFBIG;
  } else {
    for (;;) {
      char block[1 << 14];
      const ssize_t count = read(file.get(), block, sizeof block);
      if (count == 0) return content;
      if (count > 0 && content.append(block, count).size() > limit) {
        error = EFBIG;
        break;
      }
      if (count < 0 && errno != EINTR) {
        error = errno;
        break;
      }
    }
  }
  return std::nullopt;
}

/// Moves what is at `path` to the first free name of `path.damaged`, `path.damaged2` and on, with one line of
/// the log that says what is wrong with it.
void SetAside(const std::string& path, std::string_view wrong) {
  std::string aside = path + ".damaged";
  for (int copy = 2; Taken(aside); ++copy) aside = fmt::format("{}.damaged{}", path, copy);
  if (std::rename(path.c_str(), aside.c_str()) != 0)
    throw std::system_error(errno, std::generic_category(),
                            fmt::format("{} {}, and cannot be set aside", path, wrong));
  Log::Error(fmt::format("{} {}; kept as {}", path, wrong, aside));
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> ReadFile(const std::string& path) {
  int ignored = 0;
  return ReadUpTo(path, std::string::npos, ignored);
}

void WriteFile(const std::string& path, std::string_view content) {
  const std::string draft = path + ".new";
  SetAsideWhatIsNoFile(draft);
  SetAsideWhatIsNoFile(path);
  {
    const Descriptor file(Open(draft, O_WRONLY | O_CREAT | O_TRUNC));
    struct stat status {};
    if (IsFile(file, status) && Put(file, content) && fdatasync(file.get()) == 0 &&
        std::rename(draft.c_str(), path.c_str()) == 0)
      return;
  }
  const std::system_error error = WriteError(path);
  std::error_code ignored;
  if (std::filesystem::is_regular_file(draft, ignored)) unlink(draft.c_str());
  throw error;
}

// What a full disk or a failure cut off is taken back, so that the file ends where it ended before.
void AppendToFile(const std::string& path, std::string_view content) {
  SetAsideWhatIsNoFile(path);
  const Descriptor file(Open(path, O_WRONLY | O_APPEND | O_CREAT));
  struct stat before {};
  if (!IsFile(file, before)) throw WriteError(path);
  if (Put(file, content)) return;
  const std::system_error error = WriteError(path);
  [[maybe_unused]] const int untouched = ftruncate(file.get(), before.st_size);  // the error above tells
  throw error;
}

bool IsNoFile(const std::string& path) {
  if (!Taken(path)) return false;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return true;
  if (error) return error == std::errc::too_many_symbolic_link_levels;
  return !std::filesystem::is_regular_file(status);
}

void SetAsideWhatIsNoFile(const std::string& path) {
  if (IsNoFile(path)) SetAside(path, "is not a file");
}

std::optional<std::string> ReadOwnFile(const std::string& path, std::size_t limit) {
  SetAsideWhatIsNoFile(path);
  int error = 0;
  if (auto content = ReadUpTo(path, limit, error)) return content;
  if (error == ENOENT) return std::nullopt;
  if (error != EFBIG) throw std::system_error(error, std::generic_category(), "cannot read " + path);
  SetAside(path, fmt::format("is larger than {} bytes, more than the game ever writes there", limit));
  return std::nullopt;
}

}  // namespace rimshot
