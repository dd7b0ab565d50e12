#include "engine/platform/files.h"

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

void AppendToFile(const std::string& path, std::string_view content) {
  const File file = OpenFile(path, "abe");
  if (!Put(file, content)) throw WriteError(path);
}

}  // namespace rimshot
