#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rimshot {

bool FileExists(const std::string& path);

/// The whole file, or nothing when it is missing, is not a file or cannot be read. A pipe or a device in its
/// place is never waited on.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file whole, by rename: a crash or a failure leaves the old content. A non-file in its place,
/// or in that of its draft, is set aside first (`SetAsideWhatIsNoFile`). Throws `std::system_error`.
void WriteFile(const std::string& path, std::string_view content);

/// Adds the whole content to the end of the file, making it if need be, or nothing: throws
/// `std::system_error` and leaves the file as it was. A non-file in its place is set aside first.
void AppendToFile(const std::string& path, std::string_view content);

/// A folder, a pipe, a link to nothing or anything else but a file where one of the game's own files belongs
/// could never serve as one: it is moved, with all it holds, to the first free name of `path.damaged`,
/// `path.damaged2` and on, with one line of the log. Nothing there, or a file, is left alone. Throws
/// `std::system_error` when the folder does not let it go.
void SetAsideWhatIsNoFile(const std::string& path);

/// One of the game's own files, as `ReadFile` reads it, once a non-file in its place is set aside; when it
/// cannot be, one line says so and the file reads as missing.
std::optional<std::string> ReadOwnFile(const std::string& path);

}  // namespace rimshot
