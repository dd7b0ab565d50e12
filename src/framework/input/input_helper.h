#pragma once

#include <vector>

#include "engine/platform/input.h"

namespace rimshot::InputHelper {

/// This frame's touches; without any, the mouse stands in as finger 0 while its button is down.
std::vector<Touch> GetTouches();

}  // namespace rimshot::InputHelper
