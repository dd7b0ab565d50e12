#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// What a player could touch and read right now: for scripted play and tests.
namespace rimshot {

class Control;

/// A screen point, as near to its middle as can be, at which a finger lands on this very control; none when
/// it is hidden, off the screen or covered.
std::optional<Vec2> ReachablePoint(const Control& control);

/// The texts of the labels that are shown, flat and in the world, without their colour tags.
std::vector<std::string> VisibleTexts();

/// Whether one of those contains `words`, in small letters or capitals.
bool IsTextVisible(std::string_view words);

}  // namespace rimshot
