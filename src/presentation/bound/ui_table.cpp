/*
 * Builds a table from copies of a slot template and pairs slot k with source k. When the table
 * wakes, any sorting comes first, because the pairing goes by position alone. Slots past the last
 * source are still made and get null; sources past the last slot are not shown. Compiling a
 * variable slot connects it to its source's generator.
 */
#include "presentation/bound/ui_table.h"

#include "engine/core/type.h"
#include "framework/generation/generate_me.h"
#include "framework/logging/dlog.h"

namespace rimshot {
namespace {

// Keys beyond these are left out of a sorted table.
constexpr float kHighestAscending = 1e10f, kLowestDescending = -1;

}  // namespace

void UISlotVar::Describe(Type<UISlotVar>& type) {
  type.Field("index", &UISlotVar::index);
  type.Field("sourceName", &UISlotVar::sourceName);
}

void UISlotVar::Compile(int slotIndex, GameObject* source) {
  // Done before the source is checked, so that a slot without one still gets its number.
  if (index) index->SetValue(slotIndex + 1);
  GenerateMe* generator = source ? source->Get<GenerateMe>() : nullptr;
  if (!generator) return;
  SetActive(false);
  generator->AddAsExternalConnection(object().Add<GenerateMe>());
  SetActive(true);
  if (index) index->SetValue(slotIndex + 1);  // it is the source's own variable now
  if (sourceName) sourceName->SetValue(source->name);
}

void UITable::Describe(Type<UITable>& type) {
  type.Field("placementStyle", &UITable::placementStyle);
  type.Field("deltaStep", &UITable::deltaStep);
  type.Field("deltaV", &UITable::deltaV);
  type.Field("width", &UITable::width);
  type.Field("slotsAmount", &UITable::slotsAmount);
  type.Field("slotTemplate", &UITable::slotTemplate, Required);
  type.Field("sources", &UITable::sources);
  type.Field("sort", &UITable::sort);
  type.Field("ascending", &UITable::ascending);
  type.Field("sortParameter", &UITable::sortParameter);
}

void UITable::Awake() {
  if (sort) Sort();
  for (int k = 0; k < slotsAmount; ++k) {
    UITableSlot& slot = Instantiate(*slotTemplate, &object());
    slot.rect().SetAnchoredPosition(rect().AnchoredPosition() + Offset(k));
    slot.Compile(k, k < std::ssize(sources) ? sources[k].get() : nullptr);
  }
}

Vec2 UITable::Offset(int slot) const {
  switch (placementStyle) {
    case PlacementStyle::Vertical: return {0, -slot * deltaStep};
    case PlacementStyle::Horizontal: return {slot * deltaStep, 0};
    // Slot 2 with a deltaV of (30, 10) gives (60, -20). A grid does not negate y.
    case PlacementStyle::Direction: return deltaV * Vec2(slot, -slot);
    case PlacementStyle::Grid: break;
  }
  // A width below 1 counts as 1, which avoids a division by zero. With a width of 3, slot 4 is
  // column 1 of row 1.
  const int columns = std::max(width, 1);
  return deltaV * Vec2(slot % columns, slot / columns);
}

void UITable::Sort() {
  using Ranked = std::pair<float, GameObject*>;
  std::vector<Ranked> ranked;
  for (GameObject* source : sources) {
    const GenerateMe* generator = source ? source->Get<GenerateMe>() : nullptr;
    auto* own = generator ? dynamic_cast<NumberVariable*>(generator->GetClone(sortParameter)) : nullptr;
    if (!own) continue;
    const float key = own->GetFloat();
    if (ascending ? key <= kHighestAscending : key >= kLowestDescending)
      ranked.emplace_back(ascending ? key : -key, source);
  }
  // Reversing before a stable sort puts the later of two equals first. Descending, keys 3, 5, 3 of
  // a, b, c are held as -3, -5, -3 and end up as b, c, a.
  std::ranges::reverse(ranked);
  std::ranges::stable_sort(ranked, {}, &Ranked::first);
  if (ranked.size() < sources.size()) DLog::Error("Warning! Array is smaller after sort!");
  sources.clear();
  for (const Ranked& entry : ranked) sources.push_back(entry.second);
}

}  // namespace rimshot
