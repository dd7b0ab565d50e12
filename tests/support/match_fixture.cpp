/*
 * Launches the game with chosen preferences, keeps a copy of the stored variables, and drives
 * rounds through the game's own managers. Replay depends on that copy to undo what a finished
 * round has stored, while Carry and Dunk place a ring by hand instead of playing for a goal.
 */
#include "support/match_fixture.h"

#include "engine/physics/rigid_body.h"
#include "engine/platform/prefs.h"
#include "match/bots/bot_controls.h"
#include "match/game_manager.h"
#include "playtest/round_steps.h"
#include "presentation/screens/ui_chest_screen.h"
#include "progression/chests/chest_room.h"
#include "shell/persistence/singleton_playerprefs.h"

namespace rimshot {

MatchFixture::MatchFixture(const Setup& setup) : Playtest({.size = setup.screenSize}, setup.seed) {
  // Preferences have to be in place before Launch; the setup's script comes after these two, and
  // the copy below holds the values as launched.
  Run("pref noTutorial_boolPrefs 1\npref levelN_intPrefs " + std::to_string(setup.level));
  Run(setup.script);
  Launch();
  const SingletonPlayerprefs& store = *SingletonPlayerprefs::Instance();
  for (const auto& variable : store.floatToPersist) floats_.push_back(variable->Value());
  for (const auto& variable : store.intToPersist) ints_.push_back(variable->Value());
  for (const auto& variable : store.boolToPersist) bools_.push_back(variable->Value());
}

void MatchFixture::Begin() {
  GameManager::Instance()->TapToStart();
  AwaitGoSignal(*this);
}

void MatchFixture::BeginUnopposed() {
  // Switched off before the round starts, so that no bot acts in its first frames.
  for (BotControls* bot : enemy().object().GetAllInChildren<BotControls>()) bot->SetEnabled(false);
  Begin();
  Wait(1);
}

void MatchFixture::Reload() {
  GameManager::Instance()->Restart();
  Wait(2 * kFrame);
}

void MatchFixture::Replay() {
  SingletonPlayerprefs& store = *SingletonPlayerprefs::Instance();
  const auto restore = [](auto& variables, const auto& values) {
    // Values are matched by index alone, so the store's lists must keep the order and length they
    // had in the constructor.
    for (std::size_t i = 0; i < variables.size(); ++i) variables[i]->SetValue(values[i]);
  };
  restore(store.floatToPersist, floats_);
  restore(store.intToPersist, ints_);
  restore(store.boolToPersist, bools_);
  // Saved before the reload, since a load takes the variables from the preferences and would bring
  // the round's result back.
  store.SaveData();
  Prefs::DeleteKey(UIChestScreen::kOfferedKey);
  Prefs::DeleteKey(ChestRoom::kRoomKey);
  Reload();
}

void MatchFixture::Carry(HoopCharacter& hoop, std::initializer_list<Vec2> offsets) {
  // Read once: the offsets keep to where the ball was at the start, even if it moves meanwhile.
  const Vec3 origin = ball().transform().Position();
  hoop.rb->SetKinematic(true);
  hoop.transform().SetRotation({});
  for (const Vec2& offset : offsets) {
    hoop.transform().SetPosition(origin + Vec3(offset, 0));
    Frame();
  }
}

void MatchFixture::Dunk(HoopCharacter& hoop) {
  const Vec3 home = hoop.transform().Position();
  // From 0.2 above the ball to 0.2 below it in two frames.
  Carry(hoop, {{0, 0.2f}, {0, -0.2f}});
  hoop.transform().SetPosition(home);
  if (!match().ended) Wait(hoop.resetScoreabilityTime + 0.1f);
}

}  // namespace rimshot
