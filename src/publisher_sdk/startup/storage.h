#pragma once

#include <map>
#include <string>

#include "publisher_sdk/utils.h"

namespace rimshot {

class JsonFields;

struct StorageData {
  std::string idfv;
  bool consetWasGranted = false;  // spelled as in the stored files
  bool rateAppPopupWasShowed = false;

  // By ad group. These are not stored: a period cap lasts one run.
  std::map<std::string, Timestamp> adsGroupPeriodEnds;
  std::map<std::string, int> adsGroupPeriodImpressions;

  void Fields(JsonFields& json);
};

/// The SDK's small state file. Failures are logged, and leave the defaults or the old file.
class Storage : public StorageData {
 public:
  Storage();

  static Storage& instance();
  void save() const;

 private:
  bool unreadable_ = false;  // at load: then nothing is saved over it
};

}  // namespace rimshot
