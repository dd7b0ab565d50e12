#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace rimshot {

class Basket;
class GameplayManager;

/// Plays a round by touches alone, with a practised player's limits: it reacts late, taps a little early or
/// late, misjudges where the ball is, and cannot tap very fast. It looks at the court but changes nothing on
/// it.
class PractisedPlayer {
 public:
  PractisedPlayer(const GameplayManager& match, Rng& rng) : match_(match), rng_(rng) {}

  /// Before each frame.
  void Act();

  /// Whether the coming frame holds a press.
  bool Pressing() const { return fingerDown_.has_value(); }

 private:
  struct Flight {
    Vec2 position, velocity;
    float tilt, spin;  // radians, and per second
    float time = 0;    // from now
  };

  /// The side to tap after the reaction time: -1, +1, or 0 for none.
  int Decide();
  int TaughtSide() const;
  int Approach(const Flight& flight) const;
  Flight Present() const;
  void Advance(Flight& flight, float seconds) const;
  Flight Jumping(Flight flight, int side) const;
  bool Scores(Flight flight) const;
  Vec2 Aim(const Basket& ball, float inSeconds) const;
  float Noise(float deviation);

  const GameplayManager& match_;
  Rng& rng_;
  Vec2 aimError_;
  int side_ = 0;  // of the tap that is on its way
  float untilTap_ = 0;
  std::optional<Vec2> fingerDown_;
};

}  // namespace rimshot
