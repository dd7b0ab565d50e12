#include "match/modes/tournament_manager.h"

#include "engine/core/random.h"
#include "match/characters/hoop_character.h"
#include "match/modes/ladder.h"

namespace rimshot {
namespace {

using MoveMode = Basket::MoveMode;

/// The movements of successive finals, each with the bit of the mask that allows it.
constexpr std::pair<MoveMode, unsigned> kBossMoves[] = {
    {MoveMode::Horizontal, GameplayManager::Horizontal},
    {MoveMode::DiagonalPlus30, GameplayManager::Diagonal30},
    {MoveMode::CurvePlus, GameplayManager::Curve},
    {MoveMode::DiagonalPlus45, GameplayManager::Diagonal45},
    {MoveMode::CurveMinus, GameplayManager::Curve},
    {MoveMode::DiagonalMinus30, GameplayManager::Diagonal30},
    {MoveMode::Circle, GameplayManager::Circle},
    {MoveMode::DiagonalMinus45, GameplayManager::Diagonal45},
    {MoveMode::Teleport, GameplayManager::Teleport},
};

}  // namespace

MoveMode TournamentManager::BossMove(unsigned allowedModes, int level) {
  std::vector<MoveMode> allowed;
  for (const auto& [mode, bit] : kBossMoves) {
    if (allowedModes & bit) allowed.push_back(mode);
  }
  return allowed.empty() ? MoveMode::Nothing : allowed[Ladder::Tournament(level) % allowed.size()];
}

void TournamentManager::LevelPrepare() {
  if (isFinal()) BossLevel();
  onStart.push_back([this] { DressBot(); });
}

void TournamentManager::BossLevel() {
  const MoveMode mode = BossMove(mask, levelN);
  for (const auto& ball : _b) {
    ball->bossLevel = mode != MoveMode::Nothing;
    ball->mode = mode;
    ball->freq *= frequency;
  }
  RecordBasketHomes();
}

void TournamentManager::DressBot() {
  if (!botSkins.empty()) enemy->ChangeMat(*botSkins[Random::Range(0, std::ssize(botSkins))]);
}

bool TournamentManager::ScoreVirtual(HoopCharacter& hoop, Basket&) {
  if (&hoop == enemy) ScoreRaceGoal(false);
  if (&hoop == player) {
    ScoreRaceGoal(true);
    FollowTutorialGoal();
  }
  return true;
}

}  // namespace rimshot
