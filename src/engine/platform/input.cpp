/*
 * Turns queued raw events into a state that stays the same for a whole frame. The `Push` functions
 * only add to the queue; `BeginFrame` clears what belonged to the last frame, then applies events
 * in order until one refuses. The queries read that state, so they see nothing of a push until the
 * next `BeginFrame`.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <variant>
#include <vector>

#include "engine/core/global.h"

namespace rimshot {
namespace {

// `down` is empty for a plain move, which leaves the button as it is.
struct MouseEvent {
  Vec2 position;
  std::optional<bool> down;
};

struct KeyEvent {
  Key key;
  bool down;
};

using RawEvent = std::variant<Touch, MouseEvent, KeyEvent, std::string>;

// Each `Apply` takes one event into the frame, or returns false when it has to wait for the next.
struct InputState {
  bool Apply(const Touch& event) {
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
      const bool allowed = multiTouch || std::ranges::all_of(touches, &Touch::IsOver);
      // An event of an unknown finger is used up even when it adds no touch, so the later moves of
      // an ignored finger vanish too and do not block the queue.
      if (event.phase == TouchPhase::Began && allowed) touches.push_back(event);
      return true;
    }
    // Began and the end of a touch must each be seen for a frame. Of Began, Moved and Ended queued
    // together, the first frame shows Began, and the second takes both others and shows Ended.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    // Moves within a frame add up: from x = 10 to 14 and then 19 gives 4 + 5 = 9.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.IsOver() ? event.phase : TouchPhase::Moved;
    return true;
  }

  bool Apply(const MouseEvent& event) {
    // After a press or release even moves wait, so the position stays where the button changed.
    if (mouseChanged) return false;
    mousePosition = event.position;
    mouseChanged = event.down && *event.down != mouseHeld;
    mouseHeld ^= mouseChanged;
    return true;
  }

  bool Apply(const KeyEvent& event) {
    // Releases pass, so that a letter held while letter keys are turned off can still come up. The
    // test needs A to Z first in `Key`.
    if (event.key <= Key::Z && !letterKeys && event.down) return true;
    const auto bit = static_cast<std::size_t>(event.key);
    if (keysHeld[bit] != event.down) {
      // Refused before anything is typed, so the event does not type twice when it is tried again.
      if (keysChanged[bit]) return false;
      keysHeld.flip(bit);
      keysChanged.set(bit);
    }
    if (event.down && event.key == Key::Backspace) typed += '\b';
    if (event.down && event.key == Key::Enter) typed += '\n';
    return true;
  }

  bool Apply(const std::string& text) {
    typed += text;
    return true;
  }

  void ForgetLastFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    // Rebuilt without `deltaPosition`, which goes back to zero.
    for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    mouseChanged = false;
    keysChanged.reset();
    typed.clear();
  }

  std::vector<RawEvent> queue;
  std::vector<Touch> touches;
  Vec2 mousePosition;
  bool mouseHeld = false;
  bool mouseChanged = false;
  std::bitset<64> keysHeld;
  std::bitset<64> keysChanged;
  std::string typed;
  bool multiTouch = true;
  bool letterKeys = false;
};

InputState& State() { return Global<InputState>(); }
bool KeyChanged(Key key) { return State().keysChanged[static_cast<std::size_t>(key)]; }

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  // In the order of `Key` from Space on: "left" is at 5, and 26 + 5 = 31 is `Key::Left`.
  constexpr std::string_view kNamesFromSpace[] = {"space", "enter", "escape", "backspace", "tab",
                                                  "left",  "right", "up",     "down"};
  std::string lower(name);
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return static_cast<Key>(lower[0] - 'a');
  const auto found = std::ranges::find(kNamesFromSpace, lower);
  if (found == std::end(kNamesFromSpace)) return std::nullopt;
  return static_cast<Key>(static_cast<int>(Key::Space) + (found - kNamesFromSpace));
}

namespace Input {

std::span<const Touch> Touches() { return State().touches; }

Vec2 MousePosition() { return State().mousePosition; }
bool MouseDown() { return State().mouseChanged && MouseHeld(); }
bool MouseHeld() { return State().mouseHeld; }
bool MouseUp() { return State().mouseChanged && !MouseHeld(); }

bool KeyDown(Key key) { return KeyChanged(key) && KeyHeld(key); }
bool KeyHeld(Key key) { return State().keysHeld[static_cast<std::size_t>(key)]; }
bool KeyUp(Key key) { return KeyChanged(key) && !KeyHeld(key); }

const std::string& TypedText() { return State().typed; }

void SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }
void SetLetterKeysEnabled(bool enabled) { State().letterKeys = enabled; }

void PushTouch(int fingerId, TouchPhase phase, Vec2 position) {
  State().queue.emplace_back(Touch{fingerId, phase, position});
}
void PushMouseMove(Vec2 position) { State().queue.emplace_back(MouseEvent{position}); }
void PushMouseButton(bool down, Vec2 position) { State().queue.emplace_back(MouseEvent{position, down}); }
void PushKey(Key key, bool down) { State().queue.emplace_back(KeyEvent{key, down}); }
void PushText(std::string_view utf8) { State().queue.emplace_back(std::string(utf8)); }

void BeginFrame() {
  InputState& state = State();
  state.ForgetLastFrame();
  const auto apply = [&](const auto& event) { return state.Apply(event); };
  // Stops at the first refusal, even if later events concern another finger or key, so that the
  // order of input is kept.
  auto waiting = state.queue.begin();
  while (waiting != state.queue.end() && std::visit(apply, *waiting)) ++waiting;
  state.queue.erase(state.queue.begin(), waiting);
}

}  // namespace Input
}  // namespace rimshot
