#pragma once

#include <string>
#include <vector>

#include "framework/variables/reference.h"

namespace rimshot {

/// Brings what an older version of the game stored up to date, one version at a time.
class VersionChecker : public Asset {
 public:
  static void Describe(Type<VersionChecker>& type);

  /// Leaves the store alone when it was written by a version that is not in `versionLine`.
  void Load();
  void Transfer(const std::string& toVersion);
  static std::string DeleteFourthNumber(const std::string& version);
  static void Save(const std::string& curVersion);

  IntegerReference levelN, gemRushLevel;
  std::vector<std::string> versionLine{"0.0.0", "1.5.6", "1.5.7", "1.5.8", "1.6.0", "1.6.1"};
};

}  // namespace rimshot
