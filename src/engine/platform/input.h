#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace rimshot {

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Space, Enter, Escape, Backspace, Tab, Left, Right, Up, Down
};
// clang-format on

/// The key called "a" to "z", "space", "enter" and so on, in either case.
std::optional<Key> KeyNamed(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 deltaPosition;  // since the last frame

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does in this frame. Positions are pixels of the picture, from its bottom left corner.
/// Touches and the mouse are separate: neither stands in for the other.
namespace Input {

/// The fingers on the screen, and those lifted in this frame, oldest first. Valid until the next frame.
std::span<const Touch> Touches();

Vec2 MousePosition();
bool MouseDown();  ///< The main button went down in this frame.
bool MouseHeld();
bool MouseUp();

bool KeyDown(Key key);  ///< The key went down in this frame.
bool KeyHeld(Key key);
bool KeyUp(Key key);

/// The UTF-8 typed in this frame, with '\b' for Backspace and '\n' for Enter where they fell.
const std::string& TypedText();

/// While off, a finger that lands beside another is ignored until it lifts. On at launch.
void SetMultiTouchEnabled(bool enabled);

/// Letter keys are development shortcuts, off at launch. Typing does not depend on this.
void SetLetterKeysEnabled(bool enabled);

// The window, or a test, queues raw events with these.

void PushTouch(int fingerId, TouchPhase phase, Vec2 position);
void PushMouseMove(Vec2 position);
void PushMouseButton(bool down, Vec2 position);
/// Push a held key's repeats too: they type, but do not count as going down again.
void PushKey(Key key, bool down);
void PushText(std::string_view utf8);

/// Turns the queue into this frame's state. A finger, button or key changes once a frame at most and the
/// rest waits its turn, so the shortest tap is seen as a press, and then as a release in the next frame.
void BeginFrame();

}  // namespace Input
}  // namespace rimshot
