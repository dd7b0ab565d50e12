/*
 * Checks where the name plates of the enemy ring stand, first within the plate and then on the
 * screen. One test gives the plate each nickname of the picker in turn and measures text and flag
 * in local space. The other moves the ring by hand across a court without walls and measures the
 * backings of both plates as shares of the viewport.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/text_mesh.h"
#include "match/opponents/name_flag_picker.h"
#include "match/opponents/symbols.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

TEST(NamePlates, CentreEveryNicknameWithItsFlag) {
  MatchFixture game({});
  NameFlagPicker& picker = *NameFlagPicker::Instance();
  Symbols& plate = *game.enemy().symbolsVision;
  for (int id = 0; id < std::ssize(picker.names()); ++id) {
    picker.SetPerson(id, id % picker.flags.size(), *game.enemy().symbols, plate);
    const float left = plate.nickname->transform().LocalPosition().x;
    const float flagLeft = plate.flag->transform().LocalPosition().x - plate.flag->WorldSize().x / 2;
    // The nickname stands at left and the flag ends at -left, so the pair is centred on the
    // plate's zero: with the nickname at -1.2, the flag's right edge must be at 1.2.
    ASSERT_NEAR(flagLeft + plate.flag->WorldSize().x, -left, 1e-4f) << plate.nickname->text;
    ASSERT_NEAR(flagLeft - left - plate.nickname->Bounds().max.x, picker.spacing, 0.03f)
        << plate.nickname->text;
  }
}

// On the storm court the rings pass through the sides; the bot's plate goes with whichever of the ring and
// its copy is nearer the middle, and never runs off the screen.
TEST(NamePlates, StayWholeOnTheScreenWhileTheRingsWrap) {
  MatchFixture game({.level = 15,
                     .script =
                         "config game_settings.final_variant 1\nconfig game_settings.challenge_variant 0\n"
                         "config game_settings.judge_active 0\npref rateShowed_boolPrefs 1\n"
                         "config game_settings.mission_popup_level 99"});
  ASSERT_FALSE(game.match().walls);
  game.BeginUnopposed();
  HoopCharacter& bot = game.enemy();
  bot.rb->SetKinematic(true);
  const Camera& camera = *Camera::Main();
  const float width = game.match().widthX;
  // Goes half a unit past each side, in steps of 0.05, so that both crossings are seen.
  for (float x = -width - 0.5f; x <= width + 0.5f; x += 0.05f) {
    bot.transform().SetPosition({x, 3, 0});
    game.Frame();
    int shown = 0;
    for (const Symbols* plate : {bot.symbols.get(), bot.symbolsVision.get()}) {
      const SpriteRenderer& backing = *plate->object().Find("Backing")->Get<SpriteRenderer>();
      const Vec3 middle = backing.transform().Position();
      const float half = backing.WorldSize().x / 2;
      const float left = camera.WorldToViewportPoint(middle - Vec3(half, 0, 0)).x;
      const float right = camera.WorldToViewportPoint(middle + Vec3(half, 0, 0)).x;
      // Viewport x runs from 0 to 1 across the screen. A plate wholly outside is not counted; one
      // that is partly outside goes on to the checks and fails there.
      if (right < 0 || left > 1) continue;
      ++shown;
      ASSERT_GE(left, 0) << "at " << x;
      ASSERT_LE(right, 1) << "at " << x;
    }
    ASSERT_EQ(shown, 1) << "at " << x;
  }
}

}  // namespace
}  // namespace rimshot
