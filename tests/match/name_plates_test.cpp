#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text/text_mesh.h"
#include "match/opponents/name_flag_picker.h"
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
    ASSERT_NEAR(flagLeft + plate.flag->WorldSize().x, -left, 1e-4f) << plate.nickname->text;
    ASSERT_NEAR(flagLeft - left - plate.nickname->Bounds().max.x, picker.spacing, 0.03f)
        << plate.nickname->text;
  }
}

}  // namespace
}  // namespace rimshot
