/*
 * Joins a relative path to the running executable's folder, looked up only once.
 */
#include "engine/core/paths.h"

#include <filesystem>

namespace rimshot {

std::string ShippedPath(std::string_view relative) {
  static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder / relative;
}

}  // namespace rimshot
