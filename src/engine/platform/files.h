#pragma once

#include <cstddef>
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

/// A folder, a pipe, a link to nothing or a loop of links is there, where no file could be read or written. A
/// link that this user may not follow is none of these: what it leads to cannot be read, and stays where it
/// is.
bool IsNoFile(const std::string& path);

/// The most that one of the game's own small files can hold: more is none that the game wrote.
inline constexpr std::size_t kOwnFileLimit = 4 << 20;

/// One of the game's own files, whole, or nothing when there is none. A non-file in its place, or a file of
/// more than `limit` bytes, is damaged: it is set aside with one line of the log, and reads as missing.
/// Throws `std::system_error` when the file is there but cannot be read whole (another user's, say), or when
/// what is damaged cannot be set aside: nothing may then be written over it.
std::optional<std::string> ReadOwnFile(const std::string& path, std::size_t limit = kOwnFileLimit);

}  // namespace rimshot
