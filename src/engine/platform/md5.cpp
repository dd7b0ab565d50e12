/*
 * Hashes a byte string in one pass and spells the digest as text.
 */
#include "engine/platform/md5.h"

#include <fmt/format.h>
#include <md5.h>

namespace rimshot {

std::string Md5Hex(std::string_view bytes) {
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  std::uint8_t digest[MD5_DIGEST_LENGTH];
  MD5Final(digest, &context);
  // Padding to two digits keeps leading zeros: byte 10 gives "0A".
  return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace rimshot
