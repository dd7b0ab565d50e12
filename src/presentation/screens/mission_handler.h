#pragma once

#include <vector>

#include "engine/core/component.h"
#include "progression/missions/mission_settings.h"

namespace rimshot {

class MissionBtnNotifyUpdater;
class MissionPopup;

/// The screens' view of the current missions and the rank, kept up to date from the models' events and
/// handed to the missions popup. It lives on an object that is active from the load on, so that it hears
/// the models from their creation.
class MissionHandler : public Behaviour {
 public:
  static void Describe(Type<MissionHandler>& type);

  void SetMission(const MissionState& state, const Mission& mission);
  void ChangeType(const MissionState& state, const Mission& mission);
  void UnlockMission(const MissionState& state, const Mission& mission);
  void ClaimMission(MissionType oldType, const MissionState& state, const Mission& mission);
  void SetRank(const RankState& rankState, const Rank* rank, const Rank* oldRank, const Rank* next);
  /// Redraws the rank panel and the rows.
  void UpdatePopup();
  /// Lights the button's dot while a mission waits to be claimed.
  void NotifyFill();
  void FillMissionsByInit(std::vector<MissionData> list) { Missions = std::move(list); }

  Ref<MissionPopup> _missionPopup;
  Ref<MissionBtnNotifyUpdater> _missionBtnNotify;

  // The record is the rank model's own, which lives as long as this load's models.
  const RankState* CurrentRankState = nullptr;
  const Rank *CurrentRank = nullptr, *OldRank = nullptr, *NextRank = nullptr;  // next: none at the top
  std::vector<MissionData> Missions;  // the current three, in their slots

 private:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace rimshot
