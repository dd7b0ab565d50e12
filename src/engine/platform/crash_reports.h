#pragma once

#include <string>
#include <vector>

namespace rimshot {

struct CrashReport {
  std::string time;  // local, of the launch that crashed
  std::string text;
};

namespace CrashReports {

/// From now on a crash leaves its signal and stack in the data folder. For `main`: it is process-wide.
void Install();

/// The reports that earlier runs left, which are deleted.
std::vector<CrashReport> Take();

}  // namespace CrashReports

}  // namespace rimshot
