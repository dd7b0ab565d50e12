#pragma once

#include <string>

namespace rimshot {

/// Appends the level, the gem balance and the skins owned to a file whenever one of them changes. Each line
/// is in the file before the next frame begins, so that a game killed at any moment leaves a true record of
/// the last progress it showed. One line reads "level 3 gems 120 skins 0_0 0_4 1_0".
class ProgressReport {
 public:
  explicit ProgressReport(const std::string& path);
  ~ProgressReport();
  ProgressReport(const ProgressReport&) = delete;
  ProgressReport& operator=(const ProgressReport&) = delete;

  void Note(bool shown);

 private:
  int file_;
  std::string last_;  // the progress last written
  bool lastShown_ = false;
};

}  // namespace rimshot
