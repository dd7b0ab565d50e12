#pragma once

/// What `levelN`, the number of rounds won on the tournament ladder, stands for. Every table and number that
/// follows the ladder is sized or worked out from here; a change here that a table cannot follow stops the
/// build at that table.
namespace rimshot::Ladder {

enum class Round { First, QuarterFinal, SemiFinal, Final };

inline constexpr int kRounds = 4;
static_assert(kRounds == static_cast<int>(Round::Final) + 1, "a Round for each round of a tournament");

/// Counted from 0.
constexpr int Tournament(int levelN) { return levelN / kRounds; }
constexpr Round RoundOf(int levelN) { return static_cast<Round>(levelN % kRounds); }
constexpr bool IsFinal(int levelN) { return RoundOf(levelN) == Round::Final; }

/// The `levelN` of a tournament's first round.
constexpr int FirstLevelOf(int tournament) { return tournament * kRounds; }
/// Where a lost round leads back to.
constexpr int TournamentStart(int levelN) { return FirstLevelOf(Tournament(levelN)); }

/// From here on the player is in the second tournament, where the seasonal events begin.
inline constexpr int kSecondTournament = FirstLevelOf(1);

}  // namespace rimshot::Ladder
