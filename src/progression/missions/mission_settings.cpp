/*
 * Binds the mission and rank catalogue to its asset fields, names the fields of the two stored
 * records, and answers the lookups and step questions that the models ask. The catalogue is
 * read-only here; of the functions below, `SetToActive` and `Shuffle` change what they are handed.
 * The strings in both `Fields` methods are the names in the stored records, so renaming one loses
 * that value for existing players.
 */
#include "progression/missions/mission_settings.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/type.h"
#include "engine/platform/json.h"
#include "engine/render/sprite.h"

namespace rimshot {

std::string MissionName(MissionType type) { return std::string(EnumName(type)); }

void Mission::Describe(rimshot::Type<Mission>& type) {
  type.Field("Type", &Mission::Type, Required);
  type.Field("ExecuteType", &Mission::ExecuteType, Required);
  type.Field("First", &Mission::First);
  type.Field("Once", &Mission::Once);
  type.Field("Step", &Mission::Step, Required);
  type.Field("DescriptionLocalizeKey", &Mission::DescriptionLocalizeKey, Required);
}

void Rank::Describe(rimshot::Type<Rank>& type) {
  type.Field("Type", &Rank::Type, Required);
  type.Field("Bg", &Rank::Bg);
  type.Field("Icon", &Rank::Icon, Required);
  type.Field("CompletedValue", &Rank::CompletedValue, Required);
  type.Field("rankDescriptionKey", &Rank::rankDescriptionKey, Required);
}

void MissionSettings::Describe(Type<MissionSettings>& type) {
  type.Field("Missions", &MissionSettings::Missions, Required);
  type.Field("Ranks", &MissionSettings::Ranks, Required);
  type.Field("RankLocalizeKey", &MissionSettings::RankLocalizeKey);
}

// Scans in list order and skips empty entries; with two entries of one type the first wins. The
// pointer belongs to the catalogue.
const Mission* MissionSettings::GetMission(MissionType type) const {
  for (const Ref<Mission>& mission : Missions) {
    if (mission && mission->Type == type) return mission;
  }
  return nullptr;
}

const Rank* MissionSettings::GetRank(RankType type) const {
  for (const Ref<Rank>& rank : Ranks) {
    if (rank && rank->Type == type) return rank;
  }
  return nullptr;
}

void MissionState::Fields(JsonFields& json) {
  json("Type", Type);
  json("State", State);
  json("Progress", Progress);
  json("UnlockTime", UnlockTime);
  json("OldProgress", OldProgress);
  json("HasOldProgress", HasOldProgress);
  json("currentStep", currentStep);
}

void RankState::Fields(JsonFields& json) {
  json("Type", Type);
  json("Progress", Progress);
  json("OldProgress", OldProgress);
  json("OldType", OldType);
  json("HasOldProgress", HasOldProgress);
  json("HasOldType", HasOldType);
}

namespace MissionExtension {

// Clears the time as well, because an empty `UnlockTime` is what marks that no wait is pending.
// Progress and step stay as they were.
MissionState& SetToActive(MissionState& state) {
  state.UnlockTime.clear();
  state.State = StateType::Active;
  return state;
}

// With targets 5, 10, 20 and `currentStep` 2 this reads index 1, so 10. A step below 1 or past the
// list throws.
int Step(const Mission& mission, const MissionState& state) { return mission.Step.at(state.currentStep - 1); }

int StepByExecute(const Mission& mission, const MissionState& state) {
  switch (mission.ExecuteType) {
    case ExecuteType::Complete: return 1;
    case ExecuteType::Collect: return Step(mission, state);
    default: throw std::runtime_error("Type not found!!!");
  }
}

bool IsAllStepsCompleted(const MissionState& state, const Mission& mission) {
  // True as soon as the last step is in force, whatever its progress: with three targets,
  // `currentStep` 3 is enough. An empty list also counts as completed.
  return state.currentStep >= std::ssize(mission.Step);
}

std::vector<std::string>& Shuffle(std::vector<std::string>& list) {
  for (std::size_t index = 0; index < list.size(); ++index) {
    std::swap(list[index], list[Random::Range(0, static_cast<int>(list.size()))]);
  }
  return list;
}

}  // namespace MissionExtension
}  // namespace rimshot
