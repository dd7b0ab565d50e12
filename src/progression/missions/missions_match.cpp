#include "progression/missions/missions_match.h"

#include "engine/core/global.h"
#include "engine/core/type.h"
#include "progression/missions/mission_model.h"

namespace rimshot {
namespace {

struct MatchEvents {
  Signal<MissionType, int> increase;
};

/// What a fact counts for, or none when it does not count.
std::optional<int> Filter(MissionType type, const MissionsMatch::Value& value) {
  const int* number = std::get_if<int>(&value);
  const bool* happened = std::get_if<bool>(&value);
  switch (type) {
    case MissionType::M1:
    case MissionType::M4:
      if (number) return *number;
      break;
    case MissionType::M2:
    case MissionType::M8:
      if (number && *number > 0) return *number;
      break;
    case MissionType::M3:
    case MissionType::M5:
    case MissionType::M6:
    case MissionType::M7:
      if (happened && *happened) return 1;
      break;
    // No mission counts these. Each kind is named, so that one added to `MissionType` stops the build here
    // until it is told what it counts.
    case MissionType::None:
    case MissionType::M9:
    case MissionType::M10: break;
  }
  return std::nullopt;
}

}  // namespace

void MissionsMatch::Describe(Type<MissionsMatch>& type) {
  type.Field("_levelN", &MissionsMatch::_levelN, Required);
}

Signal<MissionType, int>& MissionsMatch::OnIncreaseMission() { return Global<MatchEvents>().increase; }

void MissionsMatch::Report(MissionType missionType, Value value) {
  if (const Ref<MissionsMatch> missions = Instance()) missions->Match(missionType, {value});
}

void MissionsMatch::Match(MissionType missionType, const std::vector<Value>& values) {
  if (!_isWork() || values.empty()) return;
  if (const std::optional<int> counted = Filter(missionType, values.front())) {
    OnIncreaseMission().Emit(missionType, *counted);
  }
}

void MissionsMatch::Start() {
  MissionModule::OnSetAutoshow().Subscribe(*this, [this](bool value) { SetAutoshow(value); });
}

void MissionsMatch::OnDisable() { MissionModule::OnSetAutoshow().Unsubscribe(*this); }

}  // namespace rimshot
