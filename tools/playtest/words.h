#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace rimshot {

/// A script line, read word by word. Asking for what is not there throws.
class Words {
 public:
  /// A line that begins with '#' has no words.
  explicit Words(std::string_view line);

  bool AtEnd() const { return left_.empty(); }
  std::string Next();
  float Number();
  Vec2 Point();
  /// All that is left, which may be nothing.
  std::string Rest();

 private:
  std::string_view left_;
};

/// The number, when the whole text is one.
std::optional<int> AsInt(std::string_view text);
std::optional<float> AsFloat(std::string_view text);

}  // namespace rimshot
