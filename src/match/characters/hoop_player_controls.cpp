#include "match/characters/hoop_player_controls.h"

#include "engine/core/screen.h"
#include "engine/core/type.h"
#include "engine/platform/input.h"
#include "framework/triggers/trigger.h"
#include "match/gameplay_manager.h"

namespace rimshot {
namespace {

std::optional<Vec2> PressOfThisFrame() {
  if (Input::MouseDown()) return Input::MousePosition();
  const auto touches = Input::Touches();
  if (!touches.empty() && touches[0].phase == TouchPhase::Began) return touches[0].position;
  return std::nullopt;
}

}  // namespace

void HoopPlayerControls::Describe(Type<HoopPlayerControls>& type) {
  type.Field("jump", &HoopPlayerControls::jump);
  type.Field("jumpB", &HoopPlayerControls::jumpB);
}

void HoopPlayerControls::Update() {
  const GameplayManager& match = *GameplayManager::Instance();
  if (match.ended) return;
  const std::optional<Vec2> press = PressOfThisFrame();
  // Keys stand for taps: Left for one on the left half, Space and Right for one on the right.
  const bool spaced = Input::KeyDown(Key::Space) || Input::KeyDown(Key::Right);
  const bool tapped = press || spaced || Input::KeyDown(Key::Left);
  const bool left = match.jumpDirectional &&
                    ((press && press->x <= Screen::Size().x / 2) || (!press && Input::KeyDown(Key::Left)));
  // Space with a tap on the left half is both jumps, the right one first.
  if (jump && tapped && (!left || spaced)) jump->Raise(this);
  if (jumpB && left) jumpB->Raise(this);
}

}  // namespace rimshot
