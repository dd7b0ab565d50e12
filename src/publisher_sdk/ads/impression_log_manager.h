#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "publisher_sdk/utils.h"

namespace rimshot {

class JsonFields;

struct ImpressionObject {
  std::string Type;  // "i" for an interstitial, "r" for a rewarded ad
  rimshot::Timestamp Timestamp = 0;
  int CPM = 0;  // revenue; -1 when the ad's extra text held none

  void Fields(JsonFields& json);
};

struct ImpressionData {
  Timestamp FirstStartTimestamp = 0;
  std::vector<ImpressionObject> Data;
  std::vector<std::string> AnalyzedEvents;  // the milestones already sent

  void Fields(JsonFields& json);
};

/// Keeps a file of every ad watched, and sends each milestone that the publisher wants once per install.
/// Failures go to the debug log.
class ImpressionLogManager {
 public:
  /// An ad takes some 45 bytes of the file, which is never trimmed: room for a few hundred thousand.
  static constexpr std::size_t kMaxBytes = 16 << 20;

  static ImpressionLogManager& Instance();

  void Init();
  void SaveNewImpression(ImpressionObject impressionObject, const std::optional<std::string>& extra);
  void ReadAllImpressions();
  void SaveImpressionData();
  void CheckImpressionStates();

  /// The milestones reached, such as "imp_d2_5": five points, with the latest ad on the second day.
  std::vector<std::string> GenerateStates();

  rimshot::ImpressionData ImpressionData;

 private:
  /// True when there is a file, read or damaged.
  bool ReadTheFile();

  std::recursive_mutex _lockObject;
  std::string unreadable_;  // why the file there could not be read when it was last tried; "" when it could
};

}  // namespace rimshot
