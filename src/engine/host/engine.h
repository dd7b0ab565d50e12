#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/platform/clock.h"

namespace rimshot {

class TypeRegistry;
class Web;

/// One launch of the application: it owns all scenes, assets and class-wide state, and runs their frames.
/// Dropping it without `Quit` is like the process being killed.
class Engine {
 public:
  struct Setup {
    /// Without one, preferences live in memory and files in a temporary folder.
    std::string dataFolder;
    Vec2 screenSize{540, 960};
    std::uint64_t seed = 1;
    /// The system's clock and the real network, unless given.
    std::function<DateTime()> clock;
    std::shared_ptr<Web> web;
  };

  /// Throws, with one line for the player, when the data folder or a shipped data file is unusable.
  explicit Engine(const Setup& setup);
  ~Engine();

  TypeRegistry& types();

  /// Everything in a frame but the drawing.
  void Step(float realSeconds);

  /// Tells the components, and stores what they changed.
  void Quit();

 private:
  void StepFixed();

  Globals globals_;
};

}  // namespace rimshot
