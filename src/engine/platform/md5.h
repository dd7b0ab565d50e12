#pragma once

#include <string>
#include <string_view>

namespace rimshot {

/// The MD5 digest as 32 upper-case hexadecimal digits. Good for naming files, not for trusting them.
std::string Md5Hex(std::string_view bytes);

}  // namespace rimshot
