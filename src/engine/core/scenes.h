#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace rimshot {

/// Loads the scenes of assets/scenes by name. All loads asked for in one frame happen together at its end:
/// the old scenes go, `ActiveSceneChanged` fires, level time restarts, all objects are made, then every
/// `Awake`, then every `Start`. When one of the scenes is broken, nothing changes and the fault is logged.
class Scenes {
 public:
  /// Replaces everything but the roots that `keepAcrossLoads`, and any loads asked for earlier in this frame.
  static void Load(std::string name);
  static void LoadAdditive(std::string name);

  /// The last scene loaded with `Load`; empty before the first.
  static const std::string& Active();
  static const std::vector<std::string>& Loaded();
  static bool LoadPending();

  static Signal<>& ActiveSceneChanged();
  /// Between the `Awake`s and the `Start`s of each load.
  static Signal<>& Awakened();

  /// The engine's step. Throws a `DataError` for a broken scene.
  static void LoadNow();

 private:
  std::vector<std::string> loaded_, requested_;
  std::string active_;
  bool replace_ = false;
  Signal<> activeSceneChanged_, awakened_;
};

}  // namespace rimshot
