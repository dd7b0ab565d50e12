#pragma once

#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace rimshot {

class JsonFields;
class Sprite;

// Stored as their numbers, so never renumber.
enum class MissionType { None, M1, M2, M3, M4, M5, M6, M7, M8, M9, M10 };
enum class StateType { Lock = 1, Active, Completed, Claim };
enum class ExecuteType { None, Collect, Complete };
enum class RankType { None, Rank1, Rank2, Rank3, Rank4, Rank5, Rank6, Rank7, Rank8, Rank9, Rank10 };

/// The enumerator's name, such as "M1": what the preference keys and the two lists spell.
std::string MissionName(MissionType type);

/// One kind of mission.
class Mission : public Asset {
 public:
  static void Describe(rimshot::Type<Mission>& type);
  static constexpr char missionStateKey[] = "missionStateKey_";

  std::string KeyPref() const { return missionStateKey + MissionName(Type); }

  MissionType Type = MissionType::None;
  rimshot::ExecuteType ExecuteType = rimshot::ExecuteType::None;
  bool First = false;                  // active from the first run, one of the starting three
  bool Once = false;                   // never a successor, and out of the offer order once claimed
  std::vector<int> Step;               // the targets, one step after another
  std::string DescriptionLocalizeKey;  // a format with {0} for the target
};

/// One rung of the rank ladder.
class Rank : public Asset {
 public:
  static void Describe(rimshot::Type<Rank>& type);

  RankType Type = RankType::None;
  Ref<Sprite> Bg, Icon;
  int CompletedValue = 1;  // claims that leave this rank
  std::string rankDescriptionKey;
};

/// The catalogue of missions, and the rank ladder in order.
class MissionSettings : public Asset {
 public:
  static void Describe(Type<MissionSettings>& type);

  /// None when the catalogue has no such entry.
  const Mission* GetMission(MissionType type) const;
  const Rank* GetRank(RankType type) const;

  std::vector<Ref<Mission>> Missions;
  std::vector<Ref<Rank>> Ranks;
  std::string RankLocalizeKey;
};

/// The stored state of one mission.
struct MissionState {
  void Fields(JsonFields& json);

  MissionType Type = MissionType::None;
  StateType State = StateType::Lock;
  int Progress = 0;
  std::string UnlockTime;  // local date and time; empty when no wait is pending
  int OldProgress = 0;     // what the player last saw, while `HasOldProgress`
  bool HasOldProgress = false;
  int currentStep = 1;  // from 1, into `Mission::Step`
};

/// The stored rank.
struct RankState {
  void Fields(JsonFields& json);

  RankType Type = RankType::Rank1;
  int Progress = 0;  // claims counted in this rank
  int OldProgress = 0;
  RankType OldType = RankType::None;  // what the player last saw, while `HasOldType`
  bool HasOldProgress = false;
  bool HasOldType = false;
};

/// A record of the mission model with its catalogue entry, as the screens show it; good while the model is.
struct MissionData {
  const MissionState* state = nullptr;
  const Mission* mission = nullptr;
};

namespace MissionExtension {

MissionState& SetToActive(MissionState& state);
/// The target in force.
int Step(const Mission& mission, const MissionState& state);
/// The target as the player sees it: 1 for a mission done in one go.
int StepByExecute(const Mission& mission, const MissionState& state);
bool IsAllStepsCompleted(const MissionState& state, const Mission& mission);
/// Swaps each element with one drawn from the whole list.
std::vector<std::string>& Shuffle(std::vector<std::string>& list);

}  // namespace MissionExtension
}  // namespace rimshot
