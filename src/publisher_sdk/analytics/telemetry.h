#pragma once

#include <string>

#include "engine/core/routine.h"
#include "publisher_sdk/utils.h"

namespace rimshot {

/// A running average of the frame time that the time scale does not touch.
struct SmoothedFrameTime {
  float seconds = 0;

  void CountFrame();
};

/// Reports the frame rate every 20 s, and the free memory every minute.
class FrameRateReporter {
 public:
  Routine Run();
  void CountFrame() { ++frames_; }

 private:
  void ReportFrameRate();

  int frames_ = 0;
  double countingSince_ = 0;  // game time
};

/// Counts the slow seconds on each screen, and reports a screen that had many when it is left.
class FrameSpikeCounter {
 public:
  Routine Run();
  void CountFrame() { frameTime_.CountFrame(); }
  void ChangeScreen(std::string_view screen);

 private:
  SmoothedFrameTime frameTime_;
  std::string screen_;
  Timestamp screenSince_ = 0;
  int spikes_ = 0;
};

/// Sends the crash reports of earlier runs, and deletes them.
void ReportStoredCrashes();

/// Registers for push messages and reports the token once there is one.
Routine ReportPushToken();

}  // namespace rimshot
