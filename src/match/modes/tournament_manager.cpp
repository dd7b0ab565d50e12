/*
 * Sets up a ladder round before play and scores it as a race. LevelPrepare gives the balls of a
 * final their movement at once, but queues the bot's outfit for onStart. The kind of movement
 * follows from the mask and the level alone, so a replayed final moves alike, whereas the outfit
 * is drawn at random. Goals by either hoop then arrive at ScoreVirtual.
 */
#include "match/modes/tournament_manager.h"

#include "engine/core/random.h"
#include "match/characters/hoop_character.h"
#include "match/modes/ladder.h"
#include "progression/skins/game_customization.h"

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

constexpr int kFirstLevelWithBotSkins = Ladder::FirstLevelOf(2);  // the third tournament

/// The page of hoops from which the bot dresses; none in a first round.
std::optional<int> DrawBotPage(Ladder::Round round) {
  constexpr int kFirstChallengePage = 4, kWornPages = 6;
  if (round == Ladder::Round::First) return std::nullopt;
  if (round == Ladder::Round::QuarterFinal) return 0;
  if (round == Ladder::Round::Final) return Random::Range(0, kWornPages);
  // In the remaining round pages 4 and 5 come up about 33% of the time, pages 0 and 1 otherwise,
  // with an even draw within the pair.
  const int pair = Random::Value() < 0.33f ? kFirstChallengePage : 0;
  return Random::Value() < 0.5f ? pair : pair + 1;
}

}  // namespace

MoveMode TournamentManager::BossMove(unsigned allowedModes, int level) {
  std::vector<MoveMode> allowed;
  for (const auto& [mode, bit] : kBossMoves) {
    if (allowedModes & bit) allowed.push_back(mode);
  }
  // With only the Curve and Circle bits set the list is CurvePlus, CurveMinus, Circle, so
  // tournament 4 takes index 4 % 3 = 1, CurveMinus. The empty list is caught first, since a modulo
  // by zero is undefined.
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
    // Scales the value in place, so a second call on the same balls would multiply it again.
    ball->freq *= frequency;
  }
  RecordBasketHomes();
}

void TournamentManager::DressBot() {
  const std::optional<int> page = DrawBotPage(Ladder::RoundOf(levelN));
  // A first round has no page and falls through to the plain materials, as do levels below the
  // threshold.
  if (page && levelN >= kFirstLevelWithBotSkins && noTutorial) {
    enemy->ChangeSkin(*GameCustomization::Instance()->GetNonPlayerSkin(*page).skinObject);
  } else if (!botSkins.empty()) {
    enemy->ChangeMat(*botSkins[Random::Range(0, std::ssize(botSkins))]);
  }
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
