#pragma once

#include <string>
#include <vector>

#include "match/balls/basket.h"
#include "match/characters/hoop_character.h"
#include "match/gameplay_manager.h"
#include "playtest/playtest.h"

namespace rimshot {

/// A first launch, through the tutorial's two taps to the free play that ends its round.
inline const std::string kToTheTutorialsFreePlay = R"(launch
                                                     expect text Tap right
                                                     tap 0.8 0.3
                                                     expect text Tap left
                                                     tap 0.2 0.3
                                                     expect text Now do it again
)";

/// The real game past its tutorial, at the menu of a round of the ladder.
class MatchFixture : public Playtest {
 public:
  struct Setup {
    int level = 0;
    std::uint64_t seed = 1;
    Vec2 screenSize{540, 960};
    std::string script;  // `pref` and `config` lines
  };

  explicit MatchFixture(const Setup& setup);

  GameplayManager& match() const { return *GameplayManager::Instance(); }
  HoopCharacter& player() const { return *match().player; }
  HoopCharacter& enemy() const { return *match().enemy; }
  Basket& ball() const { return *match()._b.at(0); }

  /// Starts the round, and returns when the go signal has been given.
  void Begin();
  /// The same with a bot that never moves, once the ball hangs free.
  void BeginUnopposed();
  /// Back to the menu of the same round.
  void Reload();
  /// The same after a round played to its end, whose result is stored as it is decided: with the progress
  /// as the fixture began, and no chest due.
  void Replay();

  /// Holds the ring still and level at each of these offsets from the ball, for a frame each.
  void Carry(HoopCharacter& hoop, std::initializer_list<Vec2> offsets);
  /// Carries the ring down over the ball, then away until it may score again.
  void Dunk(HoopCharacter& hoop);

 private:
  // The stored variables as the fixture began, in the store's order.
  std::vector<float> floats_;
  std::vector<int> ints_;
  std::vector<bool> bools_;
};

}  // namespace rimshot
