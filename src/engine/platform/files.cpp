#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace rimshot {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File OpenFile(const std::string& path, const char* mode) {
  return {std::fopen(path.c_str(), mode), std::fclose};
}

bool Put(const File& file, std::string_view content) {
  return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
         std::fflush(file.get()) == 0;
}

std::system_error WriteError(const std::string& path) {
  return {errno, std::generic_category(), "cannot write " + path};
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> ReadFile(const std::string& path) {
  const File file = OpenFile(path, "rbe");
  if (!file) return std::nullopt;
  std::string content;
  char block[1 << 14];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
    content.append(block, count);
  if (std::ferror(file.get())) return std::nullopt;
  return content;
}

void WriteFile(const std::string& path, std::string_view content) {
  const std::string draft = path + ".new";
  const File file = OpenFile(draft, "wbe");
  if (Put(file, content) && fdatasync(fileno(file.get())) == 0 &&
      std::rename(draft.c_str(), path.c_str()) == 0)
    return;
  const std::system_error error = WriteError(path);
  unlink(draft.c_str());
  throw error;
}

// What a full disk or a failure cut off is taken back, so that the file ends where it ended before.
void AppendToFile(const std::string& path, std::string_view content) {
  const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  struct stat before {};
  if (file < 0 || fstat(file, &before) != 0) {
    const std::system_error error = WriteError(path);
    if (file >= 0) close(file);
    throw error;
  }
  for (std::size_t written = 0; written < content.size();) {
    const ssize_t count = write(file, content.data() + written, content.size() - written);
    if (count > 0) {
      written += count;
    } else if (count == 0 || errno != EINTR) {
      if (count == 0) errno = ENOSPC;
      const std::system_error error = WriteError(path);
      [[maybe_unused]] const int untouched = ftruncate(file, before.st_size);  // the error above tells
      close(file);
      throw error;
    }
  }
  close(file);
}

}  // namespace rimshot
