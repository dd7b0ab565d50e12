/*
 * Moves a scheme's stored values into the running game, and reads the game's present values back
 * into the scheme. An element keeps one list per kind of value and walks its pattern's elements in
 * order, with a cursor per kind to pick the next entry of the matching list. Both directions reset
 * the cursors and look the target up once before the walk. The pattern decides how long each list
 * must be, so it has to be set before values are moved or checked; loading sets it and then
 * refuses lists of other lengths.
 */
#include "presentation/schemes/color_scheme.h"

#include <fmt/core.h>

#include "engine/core/type.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "framework/logging/dlog.h"
#include "framework/variables/variable.h"

namespace rimshot {
namespace {

using Element = ColorSchemeSO::ConfigurationElement;
using Configuration = ColorSchemeSO::PatternConfiguration;

}  // namespace

void Element::Describe(Type<Element>& type) {
  type.Field("tarGO", &Element::tarGO);
  type.Field("tarMat", &Element::tarMat);
  type.Field("tarCol", &Element::tarCol);
  type.Field("tarFloat", &Element::tarFloat);
  type.Field("colorData", &Element::colorData);
  type.Field("floatData", &Element::floatData);
  type.Field("intData", &Element::intData);
  type.Field("textureData", &Element::textureData);
  type.Field("materialData", &Element::materialData);
  type.Field("spriteData", &Element::spriteData);
  type.Field("gradientData", &Element::gradientData);
}

// Calls `use` with the list of that kind, so that callers can be written once as generic lambdas.
// For `None` it calls nothing.
template <class Use>
void Element::WithList(DataKind kind, Use use) {
  switch (kind) {
    case DataKind::Color: use(colorData); break;
    case DataKind::Float: use(floatData); break;
    case DataKind::Int: use(intData); break;
    case DataKind::Texture: use(textureData); break;
    case DataKind::Material: use(materialData); break;
    case DataKind::Sprite: use(spriteData); break;
    case DataKind::Gradient: use(gradientData); break;
    case DataKind::None: break;
  }
}

ColorSchemePattern::Target Element::FindTarget() const {
  const GameObject* object = tarGO.empty() ? nullptr : FindObject(tarGO);
  return {object ? object->Get<RefConnector>() : nullptr, tarMat, tarCol, tarFloat};
}

// A pattern whose elements are of kinds Color, Float, Color takes `colorData[0]`, `floatData[0]`
// and `colorData[1]`, in that order.
void Element::SetToGO() {
  ResetCounters();
  const auto target = FindTarget();
  for (int index = 0; index < std::ssize(myPattern->elements); ++index)
    myPattern->elements[index].SetData(target, GetData(index));
}

void Element::GetFromGO() {
  // Storing goes through `at`, which throws past the end, so the lists get their full lengths
  // first. Their old values are lost here.
  SetAllArrays();
  ResetCounters();
  const auto target = FindTarget();
  for (int index = 0; index < std::ssize(myPattern->elements); ++index)
    SetData(index, myPattern->elements[index].GetData(target));
}

Element::Value Element::GetData(int elementN) {
  const DataKind kind = myPattern->elements.at(elementN).GetDataType();
  Value value;
  // The cursor is touched only inside the callback. For `None` its index would be -1, but then the
  // callback does not run and the value stays empty.
  WithList(kind, [&](const auto& list) { value = list.at(cursors_[static_cast<int>(kind)]++); });
  return value;
}

void Element::SetData(int elementN, const Value& obj, bool setToPrevElement) {
  const DataKind kind = myPattern->elements.at(elementN).GetDataType();
  WithList(kind, [&]<class T>(std::vector<T>& list) {
    int& cursor = cursors_[static_cast<int>(kind)];
    // The cursor counts the values stored so far, so the latest one sits at `cursor - 1`. After
    // two colours it is 2: a plain call raises it to 3 and writes index 2, while
    // `setToPrevElement` leaves it and writes index 1 again. Before any plain call, the latter
    // makes `at` throw.
    if (!setToPrevElement) ++cursor;
    list.at(cursor - 1) = std::get<T>(obj);
  });
}

std::size_t Element::Needed(DataKind kind) const {
  return std::ranges::count(myPattern->elements, kind, &ColorSchemePattern::PatternElement::GetDataType);
}

bool Element::CheckValidity() {
  bool valid = true;
  for (int kind = 0; kind < kKinds; ++kind) {
    WithList(DataKind(kind), [&](const auto& list) { valid &= list.size() == Needed(DataKind(kind)); });
  }
  return valid;
}

void Element::SetAllArrays() {
  for (int kind = 0; kind < kKinds; ++kind) {
    WithList(DataKind(kind),
             [&]<class T>(std::vector<T>& list) { list.assign(Needed(DataKind(kind)), T()); });
  }
}

const Object* Element::GetTarget() const {
  // The entries follow the order of `TargetType`, which is cast to the index; a new target type
  // needs its entry at the same position.
  const Object* byTargetType[] = {FindTarget().connector, tarMat, tarCol, tarFloat, nullptr};
  return byTargetType[static_cast<int>(myPattern->targetType)];
}

void Configuration::Describe(Type<Configuration>& type) {
  type.Field("pattern", &Configuration::pattern, Required);
  type.Field("elements", &Configuration::elements);
}

void Configuration::Load(const Node& node, Loader& loader) {
  TypeOf<Configuration>().Load(this, node, loader);
  if (!pattern) node.Fail("values need a pattern");
  // Only `pattern` is a loaded field. The elements' own `myPattern` is filled in here, and the
  // length check below counts through it.
  SetPattern(pattern);
  if (!std::ranges::all_of(elements, &Element::CheckValidity))
    node.Fail("these values do not fit their pattern");
}

void Configuration::SetPattern(ColorSchemePattern* newPattern) {
  pattern = newPattern;
  for (Element& element : elements) element.SetPattern(pattern);
}

void Configuration::GetFromGO() {
  for (Element& element : elements) element.GetFromGO();
}

void Configuration::CheckValidity() {
  for (Element& element : elements) {
    if (!element.CheckValidity()) element.SetAllArrays();
  }
}

void ColorSchemeSO::Describe(Type<ColorSchemeSO>& type) { type.Field("elements", &ColorSchemeSO::elements); }

void ColorSchemeSO::SetSchemeToGame() {
  for (Configuration& configuration : elements) {
    for (Element& element : configuration.elements) element.SetToGO();
  }
}

void ColorSchemeSO::GetSchemeFromGame() {
  for (Configuration& configuration : elements) configuration.GetFromGO();
}

bool ColorSchemeSO::isSame(const ColorSchemeSO& other) const {
  const std::string mismatch = FirstMismatch(other);
  if (!mismatch.empty()) DLog::Error(fmt::format("Interpolate:{};{}{}", name, other.name, mismatch));
  return mismatch.empty();
}

// Compares by position and returns the first difference as the tail of a log message, or an empty
// string when there is none. The sizes are compared before the indexing that relies on them. The
// same patterns in another order count as a mismatch.
std::string ColorSchemeSO::FirstMismatch(const ColorSchemeSO& other) const {
  if (elements.size() != other.elements.size()) return ". Amount of patterns are not equal";
  for (std::size_t index = 0; index < elements.size(); ++index) {
    const Configuration &mine = elements[index], &theirs = other.elements[index];
    if (mine.pattern != theirs.pattern)
      return fmt::format(". Patterns are not the same ({})", mine.pattern->name);
    if (mine.elements.size() != theirs.elements.size()) return ". Scheme elements are not equal size ";
    for (std::size_t target = 0; target < mine.elements.size(); ++target) {
      if (mine.elements[target].GetTarget() == theirs.elements[target].GetTarget()) continue;
      return fmt::format(".  Different targets at {}[{}]", mine.pattern->name, target);
    }
  }
  return "";
}

}  // namespace rimshot
