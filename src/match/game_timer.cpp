/*
 * Shows a number of seconds as minutes and seconds on a text label, beginning at 60.
 */
#include "match/game_timer.h"

#include <fmt/core.h>

#include "engine/core/type.h"
#include "engine/render/text/text_mesh.h"

namespace rimshot {
namespace {

std::string TwoDigits(int number) { return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number)); }

}  // namespace

void GameTimer::Describe(Type<GameTimer>& type) { type.Field("timer", &GameTimer::timer, Required); }

void GameTimer::SetTime(int time) {
  second = time;
  // 75 splits into 75 / 60 = 1 and 75 % 60 = 15, shown as 01:15.
  timer->text = TwoDigits(time / 60) + ":" + TwoDigits(time % 60);
}

void GameTimer::Start() {
  SetTime(60);
  sc0 = timer->transform().LocalScale();
}

}  // namespace rimshot
