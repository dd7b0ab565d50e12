#pragma once

#include <string_view>

#include "app/options.h"
#include "engine/host/engine.h"

namespace rimshot {

/// The engine with the whole game wired into it: what the window and the playtest both run.
class Game : public Engine {
 public:
  static constexpr std::string_view kBootScene = "boot";

  Game(const Options& options, const Setup& setup);

  /// Starts the services and loads the boot scene. Throws when that scene is broken.
  void Launch();

 private:
  Options options_;
};

}  // namespace rimshot
