#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace CLI {
class App;
}

namespace rimshot {

/// What the command line says about a launch.
struct Options {
  /// Prints the help or the version and exits when asked to; exits with one line for an option it cannot use.
  /// `addMore` is for tools with options of their own.
  static Options Parse(int argc, char** argv, const std::string& about,
                       const std::function<void(CLI::App&)>& addMore = {});

  std::string dataDir;
  std::optional<Vec2> size;
  std::string language;
  std::string publisher;
  bool debug = false;
};

}  // namespace rimshot
