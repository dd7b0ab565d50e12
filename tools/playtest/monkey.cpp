/*
 * Drives a running game with random input until the given minutes have passed on the game's clock.
 * Each turn gathers the buttons that can be pressed, checks that the game is not stuck, and then
 * either hands a new round to the practised player or makes one random move. Randomness is drawn
 * from the playtest's own generator, so the choices follow its seed.
 */
#include "playtest/monkey.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/inspection.h"
#include "match/gameplay_manager.h"
#include "playtest/playtest.h"
#include "playtest/round_steps.h"

namespace rimshot {
namespace {

constexpr double kLongestIdle = 3 * 60;  // seconds

std::vector<Ref<Button>> PressableButtons() {
  std::vector<Ref<Button>> buttons;
  for (Button* button : FindAll<Button>()) {
    if (button->IsInteractable() && !button->onClick.Empty() && ReachablePoint(*button))
      buttons.push_back(button);
  }
  return buttons;
}

bool IsRoundRunning() {
  const Ref<GameplayManager> match = GameplayManager::Instance();
  return match && match->started && !match->ended && !match->paused;
}

// Viewport fractions, the same units that Tap and Drag take.
Vec2 AnyPoint(Rng& rng) {
  const float x = rng.Value();
  return {x, rng.Value()};
}

// One draw picks the move: below 0.7 a button, below 0.95 a tap anywhere, else a swipe. With no
// buttons, everything below 0.95 becomes a tap. Values below 0.15 press twice, provided the button
// outlived the first press.
void Act(Playtest& test, const std::vector<Ref<Button>>& buttons) {
  Rng& rng = test.rng();
  const float whim = rng.Value();
  if (whim < 0.7f && !buttons.empty()) {
    const Ref<Button> button = buttons[rng.Range(0, static_cast<int>(buttons.size()))];
    test.Press(*button);
    if (whim < 0.15f && button) test.Press(*button);  // an impatient double tap
  } else if (whim < 0.95f) {
    test.Tap(AnyPoint(rng));
  } else {
    const Vec2 from = AnyPoint(rng);
    test.Drag(from, AnyPoint(rng));
  }
  test.Wait(rng.Value() < 0.1f ? rng.Range(1.f, 4.f) : rng.Range(0.f, 0.7f));
}

}  // namespace

void RunMonkey(Playtest& test, float minutes, float skill) {
  test.game();
  const double end = Time::RealNow() + minutes * 60.0;
  Ref<GameplayManager> judged;  // the round whose player was chosen
  for (double lastBusy = Time::RealNow(); Time::RealNow() < end;) {
    const std::vector<Ref<Button>> buttons = PressableButtons();
    const bool running = IsRoundRunning();
    if (!buttons.empty() || running) lastBusy = Time::RealNow();
    if (Time::RealNow() - lastBusy > kLongestIdle) {
      throw StepFailed("for 3 minutes there was nothing to press and no round running");
    }
    // The share is drawn once for each round: a round left to random play is remembered in judged
    // and not drawn for again. A skill of 0 never passes the draw.
    if (running && judged != GameplayManager::Instance()) {
      judged = GameplayManager::Instance();
      // Without some won rounds, the monkey would never see what lies further up the ladder.
      if (test.rng().Value() < skill) {
        PlayRound(test);
        // The buttons were gathered before the round was played, so they are looked up afresh.
        continue;
      }
    }
    Act(test, buttons);
  }
}

}  // namespace rimshot
