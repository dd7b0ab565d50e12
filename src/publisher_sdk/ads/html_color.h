#pragma once

#include "engine/core/color.h"

namespace rimshot {

/// '#' and 3, 4, 6 or 8 hexadecimal digits, or one of the basic colour names in either case.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace rimshot
