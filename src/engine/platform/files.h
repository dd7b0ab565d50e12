#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rimshot {

bool FileExists(const std::string& path);

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file whole, by rename: a crash or a failure leaves the old content. Throws
/// `std::system_error`.
void WriteFile(const std::string& path, std::string_view content);

/// Adds the whole content to the end of the file, making it if need be, or nothing: throws
/// `std::system_error` and leaves the file as it was.
void AppendToFile(const std::string& path, std::string_view content);

}  // namespace rimshot
