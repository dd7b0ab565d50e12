/*
 * Turns variables, or values handed in, into text and writes it to a flat label, a world label or
 * both. Each update has two steps that meet in result: UpdateResultString composes the text there,
 * and UpdateTextGraphics copies it to the labels. Standard gives each kind of value its plain
 * form, while floats read from variables may also be cut to a number of decimals or shortened with
 * a suffix. Start must have found the labels before anything can be shown.
 */
#include "presentation/bound/ui_dynamic_label.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/strings.h"
#include "engine/core/type.h"
#include "engine/render/text/text_mesh.h"
#include "engine/ui/text.h"

namespace rimshot {
namespace {

std::string Standard(bool value) { return value ? "True" : "False"; }
std::string Standard(int value) { return std::to_string(value); }
// The shortest decimals that read back as the same float, so 0.1f gives 0.1 and not a long tail of
// digits.
std::string Standard(float value) { return fmt::format("{}", value); }
std::string Standard(const std::string& value) { return value; }
std::string Standard(Color c) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}
std::string Standard(Vec2 v) { return fmt::format("({:.1f}, {:.1f})", v.x, v.y); }
std::string Standard(Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }
std::string Standard(const Quat& q) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f}, {:.1f})", q.x, q.y, q.z, q.w);
}

/// The text of `variable` when it is one of those kinds.
template <class... Kinds>
std::string StandardOf(ScriptObj_Variable* variable) {
  std::string text;
  // Tried once for each kind in the list. A failed cast gives null and leaves the text alone, so a
  // null variable or an unlisted kind ends as an empty text.
  const auto read = [&text](auto* typed) {
    if (typed) text = Standard(typed->Value());
  };
  (read(dynamic_cast<Kinds*>(variable)), ...);
  return text;
}

/// A placeholder without an argument stays as it is.
std::string Fill(std::string_view format, const std::vector<std::string>& arguments) {
  // One pass from left to right: "{0}/{1}" with 3 and 5 gives "3/5". Inserted text is not scanned
  // again, so braces inside an argument stay as they are.
  std::string text;
  while (!format.empty()) {
    const std::size_t close = format.front() == '{' ? format.find('}') : format.npos;
    // For "{10}" the brace closes at 3, so the two characters from 1 on are parsed. A missing
    // brace or a text that is no number gives -1, which is never a placeholder.
    const int index = close == format.npos ? -1 : ParseInt(format.substr(1, close - 1)).value_or(-1);
    const bool placeholder = index >= 0 && index < std::ssize(arguments);
    text += placeholder ? arguments[index] : format.substr(0, 1);
    // Removes the whole placeholder or else one character, so each turn shortens the format and
    // the loop ends.
    format.remove_prefix(placeholder ? close + 1 : 1);
  }
  return text;
}

}  // namespace

void UIDynamicLabel::Describe(Type<UIDynamicLabel>& type) {
  type.Field("labelType", &UIDynamicLabel::labelType);
  type.Field("data", &UIDynamicLabel::data);
  type.Field("result", &UIDynamicLabel::result);
  type.Field("prefix", &UIDynamicLabel::prefix);
  type.Field("postfix", &UIDynamicLabel::postfix);
  type.Field("formatString", &UIDynamicLabel::formatString);
  type.Field("dataArray", &UIDynamicLabel::dataArray);
  type.Field("precisionPoint", &UIDynamicLabel::precisionPoint);
  type.Field("addZeros", &UIDynamicLabel::addZeros);
  type.Field("updateEveryFrame", &UIDynamicLabel::updateEveryFrame);
  type.Field("bigNumberReduction", &UIDynamicLabel::bigNumberReduction);
  type.Field("steps", &UIDynamicLabel::steps);
  type.Field("stepPrefixes", &UIDynamicLabel::stepPrefixes);
  type.Field("tolerance", &UIDynamicLabel::tolerance);
  type.Field("target", &UIDynamicLabel::target);
  type.Action("UpdateText", &UIDynamicLabel::UpdateText);
  type.Action("GetStringFromBool", &UIDynamicLabel::GetStringFromBool);
  type.Action("GetStringFromInt", &UIDynamicLabel::GetStringFromInt);
  type.Action("GetStringFromFloat", &UIDynamicLabel::GetStringFromFloat);
  type.Action("GetStringFromString", &UIDynamicLabel::GetStringFromString);
}

void UIDynamicLabel::Start() {
  // Until this has run both labels are null and UpdateTextGraphics writes nothing. Either may stay
  // null afterwards if the target lacks that component.
  if (!target) target = &object();
  _textObj = target->Get<Text>();
  _textMeshObj = target->Get<TextMesh>();
}

void UIDynamicLabel::Update() {
  // When this is off, a changed variable shows only after a call of UpdateText.
  if (updateEveryFrame) UpdateText();
}

void UIDynamicLabel::UpdateText() {
  UpdateResultString();
  UpdateTextGraphics();
}

void UIDynamicLabel::UpdateResultString() {
  if (labelType == LabelType::Simple) return SetString(GetStringFromVariable(data));
  std::vector<std::string> arguments;
  // A null entry still adds an empty text, so the later numbers keep pointing at their own
  // entries.
  for (const auto& variable : dataArray) arguments.push_back(GetObjectFromVariable(variable));
  result = Fill(formatString, arguments);
}

void UIDynamicLabel::UpdateTextGraphics() {
  if (_textObj) _textObj->text = result;
  if (_textMeshObj) _textMeshObj->text = result;
}

void UIDynamicLabel::SetString(const std::string& s) {
  // A complex label has just this one argument here: "{0} of {1}" with 7 gives "7 of {1}".
  result = labelType == LabelType::Simple ? prefix.Value() + s + postfix.Value() : Fill(formatString, {s});
}

// To show a value handed in this way, call UpdateTextGraphics next. UpdateText would first compose
// result anew from the variables, as does each frame while updateEveryFrame is on.
void UIDynamicLabel::GetStringFromBool(bool value) { SetString(Standard(value)); }
void UIDynamicLabel::GetStringFromInt(int value) { SetString(Standard(value)); }
void UIDynamicLabel::GetStringFromFloat(float value) { SetString(Standard(value)); }
void UIDynamicLabel::GetStringFromColor(Color value) { SetString(Standard(value)); }
void UIDynamicLabel::GetStringFromVector2(Vec2 value) { SetString(Standard(value)); }
void UIDynamicLabel::GetStringFromVector3(Vec3 value) { SetString(Standard(value)); }
void UIDynamicLabel::GetStringFromQuaternion(const Quat& value) { SetString(Standard(value)); }

std::string UIDynamicLabel::GetStringFromVariable(ScriptObj_Variable* variable) const {
  // Floats are taken out first because precisionPoint applies to them alone.
  if (auto* real = dynamic_cast<FloatVariable*>(variable)) return FloatText(real->Value());
  return StandardOf<BooleanVariable, IntegerVariable, StringVariable, ColorVariable, Vector2Variable,
                    Vector3Variable, QuaternionVariable>(variable);
}

std::string UIDynamicLabel::GetObjectFromVariable(ScriptObj_Variable* variable) const {
  auto* real = dynamic_cast<FloatVariable*>(variable);
  // Only floats are shortened; an integer variable keeps all its digits however large it is.
  if (!real || !bigNumberReduction) return GetStringFromVariable(variable);
  float reduced = 0;
  std::string suffix;
  NumberReduction(real->Value(), reduced, suffix);
  return FloatText(reduced) + suffix;
}

std::string UIDynamicLabel::FloatText(float number) const {
  return precisionPoint == -1 ? Standard(number) : ClampFloat(number);
}

// From the number's shortest decimal form: by arithmetic, 3.05 would come out as 3.04.
std::string UIDynamicLabel::ClampFloat(float n) const {
  // Large enough for any finite float in fixed form, sign included.
  char digits[64];
  const char* end = std::to_chars(std::begin(digits), std::end(digits), n, std::chars_format::fixed).ptr;
  std::vector<std::string> parts = Split(std::string_view(digits, end), ".");
  // A whole number has no point and gives one part; this adds empty decimals for it.
  parts.resize(2);
  std::string& decimals = parts[1];
  // Cuts or pads to the wanted length: 3.05 has "0" at precision 1 and "050" at precision 3.
  decimals.resize(std::max(precisionPoint, 0), '0');
  // If all decimals are zeros the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased and the point goes too.
  if (!addZeros) decimals.erase(decimals.find_last_not_of('0') + 1);
  return decimals.empty() ? parts[0] : parts[0] + "." + decimals;
}

void UIDynamicLabel::NumberReduction(float number, float& resNumber, std::string& suffix) const {
  resNumber = number;
  suffix.clear();
  for (std::size_t index = 0; index < steps.size(); ++index) {
    // With steps 1000 and 1000 and suffixes K and M, 2500000 becomes 2500 K and then 2.5 M. A
    // number equal to the step is not divided, and a tolerance of 2 asks for more than twice the
    // step. A step that is not exceeded is passed over, and the later ones are still tried.
    if (steps[index] >= resNumber / tolerance) continue;
    resNumber /= steps[index];
    // Needs a suffix for every step; at throws if the list is shorter.
    suffix = stepPrefixes.at(index);
  }
}

}  // namespace rimshot
