/*
 * Replays each frame's typed characters onto the stored value while an edit is open. A click opens
 * the edit, `Update` applies the typing and looks for Enter or Escape, and `EndEdit` closes it and
 * fires the event. `Show` carries the value to the label, placeholder and caret, and runs every
 * frame of an edit, which makes the caret blink.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/platform/input.h"
#include "engine/render/text/unicode.h"
#include "engine/ui/text.h"

namespace rimshot {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretGap = 5;

}  // namespace

void InputField::Describe(Type<InputField>& type) {
  type.Extends<Control>();
  type.Field("label", &InputField::label, Required);
  type.Field("placeholder", &InputField::placeholder);
  type.Field("caret", &InputField::caret);
  type.Field("characterLimit", &InputField::characterLimit);
  type.Field("onEndEdit", &InputField::onEndEdit);
}

void InputField::SetValue(std::string value) {
  // The cut is made on decoded characters, so the limit does not count bytes or split a UTF-8
  // sequence.
  value_ = EncodeUtf8(DecodeUtf8(value).substr(0, characterLimit));
  Show();
}

void InputField::OnPointerClick(const PointerEvent&) { editing_ = IsInteractable(); }

void InputField::Update() {
  if (!editing_) return;
  TakeTyping();
  if (Input::KeyDown(Key::Escape) || Input::TypedText().find('\n') != std::string::npos) EndEdit();
}

void InputField::TakeTyping() {
  std::u32string characters = DecodeUtf8(value_);
  for (const char32_t typed : DecodeUtf8(Input::TypedText())) {
    // What follows Enter in the same frame is dropped; `Update` then finds that newline and ends
    // the edit.
    if (typed == U'\n') break;
    if (typed == U'\b' && !characters.empty()) characters.pop_back();
    if (typed >= U' ' && std::ssize(characters) < characterLimit) characters += typed;
  }
  SetValue(EncodeUtf8(characters));
}

void InputField::EndEdit() {
  // Clearing the flag first makes a second call harmless: hiding a field that was already
  // deselected does not fire the event again.
  if (!std::exchange(editing_, false)) return;
  Show();
  onEndEdit.Invoke(value_);
}

void InputField::Show() {
  label->text = value_;
  label->tags = false;
  if (placeholder) placeholder->SetActive(value_.empty() && !editing_);
  if (!caret) return;
  caret->SetActive(editing_ && std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds * 0.6);
  if (!editing_) return;
  const Rect letters = label->Layout().bounds;
  const float end =
      StartsRightToLeft(DecodeUtf8(value_)) ? letters.min.x - kCaretGap : letters.max.x + kCaretGap;
  caret->SetLocalPosition({end, letters.Center().y, 0});
}

}  // namespace rimshot
