/*
 * Turns the mission and rank events into an up-to-date list of current missions, and passes the
 * changes on to the popup and the button's dot. Handlers first replace the entry in `Missions` and
 * then notify the views, which therefore see the new state. The list and the rank fields hold
 * pointers to the models' records, not copies, so those records must outlive their use here.
 */
#include "presentation/screens/mission_handler.h"

#include <algorithm>

#include "engine/core/type.h"
#include "presentation/screens/mission_popup.h"
#include "presentation/screens/ui_rank.h"
#include "progression/missions/mission_model.h"
#include "progression/missions/rank_model.h"

namespace rimshot {

void MissionHandler::Describe(Type<MissionHandler>& type) {
  type.Field("_missionPopup", &MissionHandler::_missionPopup, Required);
  type.Field("_missionBtnNotify", &MissionHandler::_missionBtnNotify, Required);
}

void MissionHandler::Awake() {
  using State = const MissionState&;
  MissionModule::OnUpdate().Subscribe(
      *this, [this](State state, const Mission& mission) { SetMission(state, mission); });
  MissionModule::OnComplete().Subscribe(
      *this, [this](State state, const Mission& mission) { ChangeType(state, mission); });
  MissionModule::OnClaim().Subscribe(*this, [this](MissionType old, State state, const Mission& mission) {
    ClaimMission(old, state, mission);
  });
  MissionModule::OnActive().Subscribe(
      *this, [this](State state, const Mission& mission) { UnlockMission(state, mission); });
  RankModule::OnIncrease().Subscribe(*this, [this](const RankState& record, const Rank* rank, const Rank* old,
                                                   const Rank* next) { SetRank(record, rank, old, next); });
  MissionPopup::OnUpdateUI().Subscribe(*this, [this] { UpdatePopup(); });
  MissionFlyTweener::OnRankUpdate().Subscribe(*this, [this] { UpdatePopup(); });
  MissionBtnNotifyUpdater::OnActive().Subscribe(*this, [this] { NotifyFill(); });
}

// The signals are reached through static functions and do not end with this object. Every
// subscription made in `Awake` needs its counterpart here, or a signal would keep a handler for a
// destroyed object.
void MissionHandler::OnDestroy() {
  MissionModule::OnUpdate().Unsubscribe(*this);
  MissionModule::OnComplete().Unsubscribe(*this);
  MissionModule::OnClaim().Unsubscribe(*this);
  MissionModule::OnActive().Unsubscribe(*this);
  RankModule::OnIncrease().Unsubscribe(*this);
  MissionPopup::OnUpdateUI().Unsubscribe(*this);
  MissionFlyTweener::OnRankUpdate().Unsubscribe(*this);
  MissionBtnNotifyUpdater::OnActive().Unsubscribe(*this);
}

void MissionHandler::SetMission(const MissionState& state, const Mission& mission) {
  for (MissionData& data : Missions) {
    // The mission type identifies the slot. A type that is not in the list changes nothing.
    if (data.state->Type == state.Type) data = {&state, &mission};
  }
}

// A completion is drawn at the next opening, which animates it.
void MissionHandler::ChangeType(const MissionState& state, const Mission& mission) {
  SetMission(state, mission);
  if (state.State != StateType::Completed) _missionPopup->SetMission(state, mission);
  NotifyFill();
}

void MissionHandler::UnlockMission(const MissionState& state, const Mission& mission) {
  SetMission(state, mission);
  _missionPopup->SetMission(state, mission);
}

void MissionHandler::ClaimMission(MissionType oldType, const MissionState& state, const Mission& mission) {
  for (MissionData& data : Missions) {
    // The successor brings its own type, so the slot is found by the old one, and the new mission
    // takes over its position.
    if (data.state->Type == oldType) data = {&state, &mission};
  }
  _missionPopup->ClaimMission(oldType, state, mission);
  NotifyFill();
}

void MissionHandler::SetRank(const RankState& rankState, const Rank* rank, const Rank* oldRank,
                             const Rank* next) {
  // Kept so that `UpdatePopup` can redraw the rank later without a new event.
  CurrentRankState = &rankState;
  CurrentRank = rank;
  OldRank = oldRank;
  NextRank = next;
  _missionPopup->UpdateRankUI(rankState, rank, oldRank, next);
}

void MissionHandler::UpdatePopup() {
  // Until the first rank event there is no record, and only the missions are drawn.
  if (CurrentRankState) _missionPopup->UpdateRankUI(*CurrentRankState, CurrentRank, OldRank, NextRank);
  _missionPopup->UpdateMissions(Missions);
}

void MissionHandler::NotifyFill() {
  // An empty list gives false, so the dot is then off.
  _missionBtnNotify->Fill(std::ranges::any_of(
      Missions, [](const MissionData& data) { return data.state->State == StateType::Completed; }));
}

}  // namespace rimshot
