#pragma once

#include <string>
#include <string_view>

namespace rimshot {

/// A file in the folder of the running program, such as "assets/shaders/toon.frag" or "baked/gem.png".
std::string ShippedPath(std::string_view relative);

}  // namespace rimshot
