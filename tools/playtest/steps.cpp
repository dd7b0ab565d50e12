/*
 * Runs a script line by looking up its first word in a table of steps and handing the remaining
 * words to the function found there. `expect` repeats the lookup in a second table, and `state`
 * feeds stored lines back into RunStep. Steps that wait for the game poll a condition through
 * Playtest::WaitUntil, and several catch its failure to add what was on screen or in store. A step
 * consumes the words it understands, and RunStep rejects what remains.
 */
#include "playtest/steps.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/type_info.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/inspection.h"
#include "playtest/monkey.h"
#include "playtest/playtest.h"
#include "playtest/publisher_steps.h"
#include "playtest/round_steps.h"

namespace rimshot {
namespace {

using Step = void (*)(Playtest& test, Words& words);
using Steps = std::map<std::string, Step>;

// Consumes the verb, so the chosen step starts at its first operand. Both tables share this, hence
// the same complaint for an unknown step and an unknown expectation.
void Dispatch(const Steps& steps, Playtest& test, Words& words) {
  const std::string verb = words.Next();
  if (!steps.contains(verb)) throw StepFailed("'" + verb + "' is not a word of the script language");
  steps.at(verb)(test, words);
}

/// A misspelt type must not pass for one that is hidden.
const TypeInfo& KnownType(Playtest& test, const std::string& name) {
  const TypeInfo* type = test.game().types().Find(name);
  if (!type) throw StepFailed("there is no type " + name);
  return *type;
}

void Pref(Playtest& test, Words& words) {
  const std::string key = words.Next();
  // The value is taken out of the words now, because the stored function runs after this line's
  // words are gone.
  test.BeforeLaunch([key, value = words.Rest()] {
    // The order matters, since "1" would also parse as a float. "0.5" is stored as a float, while
    // "1.6.1" is neither kind of number and stays a string.
    if (const auto whole = AsInt(value)) return Prefs::SetInt(key, *whole);
    if (const auto real = AsFloat(value)) return Prefs::SetFloat(key, *real);
    Prefs::SetString(key, value);
  });
}

/// Which control a `press` line means: an action, the binding's argument if given, and where the control is.
struct Wanted {
  std::string call, argument, place;

  explicit Wanted(Words& words) : call(words.Next()) {
    std::vector<std::string> rest;
    while (!words.AtEnd()) rest.push_back(words.Next());
    // Just the last word but one can be the separator. "press Play 13 in Days/Day13" gives the
    // call "Play", the argument "13" and the place "Days/Day13"; in "press Play in" the lone "in"
    // is the argument.
    if (rest.size() >= 2 && rest[rest.size() - 2] == "in") {
      place = rest.back();
      rest.resize(rest.size() - 2);
    }
    // The words are joined by single spaces, so a run of blanks in the script cannot match a
    // binding whose argument has the same run.
    for (const std::string& word : rest) argument += (argument.empty() ? "" : " ") + word;
  }

  bool Bound(const Binding& binding) const {
    // An omitted argument accepts every binding of the action, whatever its argument.
    return binding.Calls(call) && (argument.empty() || binding.argument == argument);
  }

  /// The control's object, or one above it, has a path that ends in `place` by whole names: "Day13" and
  /// "Days/Day13/Play" are both where the play button of the thirteenth day is. A place that begins with "/"
  /// is the whole path from the root, as the scenes write one.
  bool Placed(const Button& button) const {
    if (place.empty()) return true;
    const bool fromTheRoot = place.starts_with('/');
    // The climb starts at the button itself. For "Day13", the path "Days/Day13/Play" does not
    // match, but its parent "Days/Day13" does.
    for (const GameObject* at = &button.object(); at; at = at->Parent()) {
      const std::string path = at->Path();
      // The slash in front of the place keeps "Day3" from matching "Days/OldDay3". The equality
      // test covers an object at the root, whose path has no slash.
      if (fromTheRoot ? "/" + path == place : path == place || path.ends_with("/" + place)) return true;
    }
    return false;
  }
};

/// Every control bound to the action, with its argument and why it was not pressed, for the author to choose.
std::string Candidates(const Wanted& wanted) {
  std::string list;
  for (Button* button : FindAll<Button>()) {
    // The list has one entry for each matching binding, so a button bound twice to the action
    // appears twice. An entry can carry several reasons, and one without a reason would fit as
    // things stand now.
    for (const Binding& binding : button->onClick.bindings()) {
      if (!binding.Calls(wanted.call)) continue;
      list += " [" + button->object().Path();
      if (!binding.argument.empty()) list += " " + binding.argument;
      if (!wanted.Bound(binding)) list += ", another argument";
      if (!wanted.Placed(*button)) list += ", not in " + wanted.place;
      if (!button->IsInteractable() || !ReachablePoint(*button)) list += ", out of reach";
      list += "]";
    }
  }
  return list.empty() ? " none" : list;
}

/// The first of the wanted controls that a finger reaches, in the order of the objects.
void Press(Playtest& test, Words& words) {
  const Wanted wanted(words);
  // This condition acts as well as tests: the successful press is what ends the wait, so it must
  // not be evaluated again after returning true.
  const auto pressed = [&] {
    const std::vector<Button*> found = FindAll<Button>();
    // The raw pointers become references because trying one button may destroy others; the null
    // test below then skips those. The press comes last in the condition, so that buttons of
    // another place or action are never touched.
    for (Button* button : std::vector<Ref<Button>>(found.begin(), found.end())) {
      if (button && wanted.Placed(*button) &&
          std::ranges::any_of(button->onClick.bindings(), std::bind_front(&Wanted::Bound, &wanted)) &&
          test.Press(*button))
        return true;
    }
    return false;
  };
  const std::string complaint = "no control for that came within reach of a finger";
  try {
    test.WaitUntil(pressed, complaint);
  } catch (const StepFailed& failure) {
    // The text tells the two failures apart: another complaint raised during the wait passes on
    // unchanged, without a list of controls that would mislead.
    if (failure.what() != complaint) throw;
    throw StepFailed(complaint + "; bound to " + wanted.call + " are:" + Candidates(wanted));
  }
}

void Drag(Playtest& test, Words& words) {
  // The first point is read in a statement of its own, because C++ does not fix the order in which
  // arguments are evaluated.
  const Vec2 from = words.Point();
  test.Drag(from, words.Point());
}

void PressKey(Playtest& test, Words& words) {
  const std::string name = words.Next();
  const std::optional<Key> key = KeyNamed(name);
  if (!key) throw StepFailed("there is no key " + name);
  test.game();
  // A key with a one-character name also types that character, and Space types a blank. Other keys
  // send no text.
  if (name.size() == 1 || key == Key::Space) Input::PushText(key == Key::Space ? " " : name);
  // Press and release go into separate frames, so the game sees the key down for one frame.
  for (bool down : {true, false}) {
    Input::PushKey(*key, down);
    test.Frame();
  }
}

// Serves both `shown` and `hidden`: the wait ends when the presence of a matching component equals
// kWanted.
template <bool kWanted>
void ExpectShown(Playtest& test, Words& words) {
  const TypeInfo& type = KnownType(test, words.Next());
  const auto matches = [&](const Component* component) { return component->type().Is(type.name()); };
  test.WaitUntil([&] { return std::ranges::any_of(FindAll<Component>(), matches) == kWanted; },
                 kWanted ? "it did not show" : "it did not go");
}

void ExpectText(Playtest& test, Words& words) {
  const std::string wanted = words.Rest();
  if (wanted.empty()) throw StepFailed("which words?");
  try {
    test.WaitUntil([&] { return IsTextVisible(wanted); }, "no label says so; visible are:");
  } catch (const StepFailed& failure) {
    std::string complaint = failure.what();
    // The labels are read after the wait has failed, so the list shows the screen as it was at the
    // end.
    for (const std::string& text : VisibleTexts()) complaint += " [" + text + "]";
    throw StepFailed(complaint);
  }
}

/// `no text WORDS`: until no visible label contains them.
void ExpectNo(Playtest& test, Words& words) {
  if (words.Next() != "text") throw StepFailed("'expect no' takes text");
  const std::string unwanted = words.Rest();
  if (unwanted.empty()) throw StepFailed("which words?");
  test.WaitUntil([&] { return !IsTextVisible(unwanted); }, "a label still says so");
}

/// The stored value as a script would write it. A missing one reads as 0 when a number is wanted.
std::string StoredText(const std::string& key, bool numberWanted) {
  if (!Prefs::HasKey(key)) return numberWanted ? "0" : "";
  // Two different fallbacks agree when a whole number is stored. For other values the calls return
  // 0 and 1 and so differ.
  if (Prefs::GetInt(key, 0) == Prefs::GetInt(key, 1)) return std::to_string(Prefs::GetInt(key));
  // NaN serves as the fallback that no script can have stored, since AsFloat rejects it; getting
  // it back means the value is text.
  const float real = Prefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
  return std::isnan(real) ? Prefs::GetString(key) : fmt::format("{}", real);
}

void ExpectPref(Playtest& test, Words& words) {
  constexpr float kTolerance = 1e-4f;
  const std::string key = words.Next(), wanted = words.Rest();
  const std::optional<float> number = AsFloat(wanted);
  const auto holds = [&] {
    const std::string stored = StoredText(key, number.has_value());
    // Whole numbers are compared as text, because 16777216 and 16777217 would be equal as floats.
    // If either side is no number, the text must match exactly too. Otherwise a small difference
    // passes: 0.50001 satisfies a wanted 0.5.
    if (!number || !AsFloat(stored) || (AsInt(stored) && AsInt(wanted))) return stored == wanted;
    return std::abs(*AsFloat(stored) - *number) < kTolerance;
  };
  test.game();
  try {
    test.WaitUntil(holds, "not so");
  } catch (const StepFailed& failure) {
    // The value is read again for the message, in the same form in which it was compared.
    throw StepFailed(fmt::format("{}; it is '{}'", failure.what(), StoredText(key, number.has_value())));
  }
}

/// Named starting points, so that a journey says where it begins in one line and each is written down once.
const std::map<std::string, std::vector<std::string>, std::less<>> kStates = {
    // Past the tutorial, rated, on this version, and with the missions popup held back.
    {"returning_player",
     {"pref noTutorial_boolPrefs 1", "pref rateShowed_boolPrefs 1", "pref previous_version 1.6.1",
      "config game_settings.mission_popup_level 99"}},
};

void State(Playtest& test, Words& words) {
  const std::string name = words.Next();
  const auto state = kStates.find(name);
  if (state == kStates.end()) throw StepFailed("there is no state " + name);
  // Each line runs as if the script held it, with the same checks for unknown and surplus words. A
  // state may therefore name another one, but must not lead back to itself.
  for (const std::string& line : state->second) RunStep(test, Words(line));
}

void Monkey(Playtest& test, Words& words) {
  const float minutes = words.Number();
  // The share is optional, and leaving it out means that no round is played well.
  const float skill = words.AtEnd() ? 0 : words.Number();
  if (skill < 0 || skill > 1) throw StepFailed("the share of rounds played well is from 0 to 1");
  RunMonkey(test, minutes, skill);
}

void Play(Playtest& test, Words& words) {
  if (words.AtEnd()) return PlayRound(test);
  const std::string film = words.Next();
  const float every = words.AtEnd() ? 1 : words.Number();
  // The first test turns away 0 and 0.5, the second 2.5. PlayRound divides by this number, so it
  // must be at least 1.
  if (every < 1 || every != std::floor(every))
    throw StepFailed("a film takes a picture every whole number of frames");
  PlayRound(test, film, static_cast<int>(every));
}

void FolderStep(Playtest& test, Words& words) {
  if (words.Next() != "deep") throw StepFailed("the data folder can only be moved deep");
  test.MoveDataDeep();
}

// For "expect text Hello", the outer table consumes "expect", this one consumes "text", and
// ExpectText gets "Hello".
const Steps kExpectations = {
    {"event", ExpectEvent}, {"hidden", ExpectShown<false>}, {"no", ExpectNo},
    {"pref", ExpectPref},   {"shown", ExpectShown<true>},   {"text", ExpectText},
};

const Steps kSteps = {
    {"ad", AdStep},
    {"clock", [](Playtest& test, Words& words) { test.MoveClock(words.Number()); }},
    {"config", ConfigStep},
    {"drag", Drag},
    {"expect", [](Playtest& test, Words& words) { Dispatch(kExpectations, test, words); }},
    {"folder", FolderStep},
    {"key", PressKey},
    {"launch", [](Playtest& test, Words&) { test.Launch(); }},
    {"lose", [](Playtest& test, Words&) { EndRound(test, false); }},
    {"monkey", Monkey},
    {"play", Play},
    {"pref", Pref},
    {"press", Press},
    {"shot", [](Playtest& test, Words& words) { test.Shoot(words.Next()); }},
    {"state", State},
    {"tap", [](Playtest& test, Words& words) { test.Tap(words.Point()); }},
    {"wait", [](Playtest& test, Words& words) { test.Wait(words.Number()); }},
    {"win", [](Playtest& test, Words&) { EndRound(test, true); }},
};

}  // namespace

void RunStep(Playtest& test, Words words) {
  // Blank lines and comments arrive without words and count as done.
  if (words.AtEnd()) return;
  Dispatch(kSteps, test, words);
  // The check comes after the step has run: "wait 2 3" waits first and then complains about "3". A
  // new step must therefore consume all its operands, even those it ignores.
  if (!words.AtEnd()) throw StepFailed("'" + words.Rest() + "' is left over");
}

}  // namespace rimshot
