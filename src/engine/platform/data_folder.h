#pragma once

#include <string>
#include <string_view>

namespace rimshot {

/// Holds the folder where the game keeps its files, for this process alone.
class DataFolder {
 public:
  /// Makes the folder if need be. Throws, with one line for the player, when it cannot be made or another
  /// instance holds it.
  explicit DataFolder(const std::string& path);

  /// A fresh folder that is removed again with this object: what a test gets when it names none.
  DataFolder();

  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

  /// The user's data folder for this game.
  static std::string DefaultPath();

  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view name) const;

 private:
  std::string path_;
  int lock_ = -1;  // an open descriptor of the folder; none for a temporary one
};

/// The path of the file `name` in the running engine's data folder.
std::string DataPath(std::string_view name);

}  // namespace rimshot
