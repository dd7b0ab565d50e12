#pragma once

#include "engine/core/signal.h"
#include "framework/singletons/singleton_mono.h"
#include "framework/variables/reference.h"

namespace rimshot {

/// Shows and hides the debug panel, which is its object's first child.
class ThreeFingersEnabler : public SingletonMono<ThreeFingersEnabler> {
 public:
  static void Describe(Type<ThreeFingersEnabler>& type);
  static bool& menuEnabled();

  /// The panel opens only once a round has started.
  void GoChange();

  bool pauseInMenu = false;
  bool saveStartEnd = false;  // read the stored variables on opening, and save them on closing
  BooleanReference menuOpenedStart;
  /// The button that opens the panel: it shows only while a round is played, or the panel is open, so that it
  /// keeps off the menu's and the results' own buttons and cards.
  Ref<GameObject> opener;
  Signal<> onActivate, onDeactivate;

 private:
  void Start() override;
  void Update() override;

  bool active = false;
  float t0 = 1;  // the time scale to go back to
};

}  // namespace rimshot
