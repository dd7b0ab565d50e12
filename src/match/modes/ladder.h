#pragma once

/// What `levelN`, the number of rounds won on the tournament ladder, stands for.
namespace rimshot::Ladder {

enum class Round { First, QuarterFinal, SemiFinal, Final };

inline constexpr int kRounds = 4;

/// Counted from 0.
constexpr int Tournament(int levelN) { return levelN / kRounds; }
constexpr Round RoundOf(int levelN) { return static_cast<Round>(levelN % kRounds); }
constexpr bool IsFinal(int levelN) { return RoundOf(levelN) == Round::Final; }

/// Where a lost round leads back to.
constexpr int TournamentStart(int levelN) { return Tournament(levelN) * kRounds; }

}  // namespace rimshot::Ladder
