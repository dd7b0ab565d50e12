#pragma once

#include <variant>
#include <vector>

#include "engine/core/signal.h"
#include "framework/singletons/singleton_mono.h"
#include "framework/variables/reference.h"
#include "progression/missions/mission_settings.h"

namespace rimshot {

/// The two remote levels of the missions feature.
struct MissionParams {
  int ButtonActiveLevel = 0;  // off while 0 or less
  int PopupActiveLevel = 0;
};

/// Where the match and the result screens report what happened, and where the menu asks whether the missions
/// are due.
class MissionsMatch : public SingletonMono<MissionsMatch> {
 public:
  using Value = std::variant<int, bool>;

  static void Describe(Type<MissionsMatch>& type);
  /// A fact that passed its filter, for the mission of that type.
  static Signal<MissionType, int>& OnIncreaseMission();

  /// `Match` on the loaded scenes' one, when they have one.
  static void Report(MissionType missionType, Value value);

  /// Only the first value is read; facts for other types, or while missions are off, are dropped.
  void Match(MissionType missionType, const std::vector<Value>& values);

  bool IsShowbutton() const { return _isWork() && _levelN >= MissionParams.ButtonActiveLevel; }
  bool IsShowPopup() const { return _isWork() && _levelN >= MissionParams.PopupActiveLevel; }
  bool _isWork() const { return MissionParams.ButtonActiveLevel > 0; }
  void SetAutoshow(bool value) { HasAutoShowPopup = value; }
  void SetParams(int button, int popup) { MissionParams = {button, popup}; }

  IntegerReference _levelN;
  bool HasAutoShowPopup = false;  // mirrors the stored auto-show flag
  struct MissionParams MissionParams;

 private:
  void Start() override;
  void OnDisable() override;
};

}  // namespace rimshot
