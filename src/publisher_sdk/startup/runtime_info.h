#pragma once

#include <string>

#include "engine/core/routine.h"

namespace rimshot {

/// Facts about the app and the device; each is empty until collected.
struct RuntimeInfo {
  std::string version;
  std::string idfa;  // the advertising id
  std::string idfv;  // the install's own id
  std::string deviceOs;
  std::string deviceModel;
  std::string language;  // one of the codes that the publisher has texts for
};

class RuntimeInfoManager {
 public:
  static Routine initRoutine();
  static bool initialized();
  static const RuntimeInfo& runtimeInfo();
};

}  // namespace rimshot
