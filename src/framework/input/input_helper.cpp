/*
 * Copies the frame's touches and, when there are none, builds one from the mouse. The fake touch
 * is kept in a global between calls, so that movement can be measured from its last position.
 * GetTouches therefore has to run once a frame for the delta to cover exactly one frame.
 */
#include "framework/input/input_helper.h"

#include <algorithm>

#include "framework/logging/dlog.h"

namespace rimshot::InputHelper {
namespace {

constexpr DLog::About kInputLog{.level = DLog::Level::UltraVerbose, .filter = "INPUT (TL)"};

struct TouchCreator {
  Touch lastFakeTouch;
};

void LogTaps(const std::vector<Touch>& touches) {
  if (DLog::Settings().currentLevel != DLog::Level::UltraVerbose) return;
  const auto began = std::ranges::count(touches, TouchPhase::Began, &Touch::phase);
  if (began > 0) DLog::Log(std::to_string(began) + " taps detected", kInputLog);
  if (Input::MouseDown()) DLog::Log("Mouse pressed", kInputLog);
  if (Input::MouseUp()) DLog::Log("Mouse unpressed", kInputLog);
}

}  // namespace

std::vector<Touch> GetTouches() {
  std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
  LogTaps(touches);
  if (!touches.empty()) return touches;

  Touch& fake = Global<TouchCreator>().lastFakeTouch;
  const Vec2 mouse = Input::MousePosition();
  if (Input::MouseDown()) {
    fake = {.phase = TouchPhase::Began, .position = mouse};
  } else if (Input::MouseUp() || Input::MouseHeld()) {
    // The right side is built before the assignment, so `fake.position` is still the previous one:
    // from (10, 5) to (13, 5) the delta is (3, 0).
    fake = {.phase = Input::MouseUp() ? TouchPhase::Ended : TouchPhase::Moved,
            .position = mouse,
            .deltaPosition = mouse - fake.position};
  } else {
    fake = {};
    return touches;
  }
  return {fake};
}

}  // namespace rimshot::InputHelper
