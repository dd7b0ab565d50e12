/*
 * Builds a parent for the backs and one for the fronts, fills both with copies, and then only
 * switches fronts on or off as the count changes. Update polls the count and the spacing against
 * the values last applied; new spacing rebuilds everything.
 */
#include "presentation/bound/ui_things_drawer.h"

#include "engine/core/type.h"
#include "framework/helpers/helper.h"
#include "presentation/widgets/moves.h"

namespace rimshot {

void UIThingsDrawer::Describe(Type<UIThingsDrawer>& type) {
  type.Field("frontObject", &UIThingsDrawer::frontObject);
  type.Field("backObject", &UIThingsDrawer::backObject);
  type.Field("amount", &UIThingsDrawer::amount, Required);
  type.Field("max", &UIThingsDrawer::max, Required);
  type.Field("width", &UIThingsDrawer::width);
  type.Field("placementStyle", &UIThingsDrawer::placementStyle);
  type.Field("stepDist", &UIThingsDrawer::stepDist);
}

void UIThingsDrawer::GrandInit() {
  // Leaves _fronts unset, so Update does nothing for this style.
  if (placementStyle == PlacementStyle::Custom) return;
  _backs = &GameObject::Create("Backs", &object());
  _fronts = &GameObject::Create("Fronts", &object());
  for (int i = 0; i < max; ++i) {
    const auto place = [&](GameObject& copy) { copy.transform().SetLocalPosition({GetPos(i), 0}); };
    if (backObject) Instantiate(*backObject, _backs, place).SetActive(true);
    if (frontObject) Instantiate(*frontObject, _fronts, place);
  }
  stepDist0 = stepDist;
  UpdateObjects();
}

void UIThingsDrawer::GrandClear() {
  DestroyNow(_backs);
  DestroyNow(_fronts);
}

void UIThingsDrawer::UpdateObjects() {
  if (_fronts) ShowFirst(_fronts->Children(), amount);
  _amount0 = amount;
}

// With a width of 3, icon 4 is at column 1 of row 1. On a ring of 8 with a width of 0, icon 2 is
// at 90 degrees.
Vec2 UIThingsDrawer::GetPos(int i) const {
  const int row = width != 0 ? i / width : 0;
  const int column = width != 0 ? i % width : i;
  if (placementStyle == PlacementStyle::Ortho) return stepDist * Vec2(column, row);
  if (placementStyle == PlacementStyle::Radial && max > 0)
    return Helper::AngleVec(360.f * column / max, stepDist.x);
  return {};
}

void UIThingsDrawer::Update() {
  if (!_fronts) return;
  if (amount != _amount0) UpdateObjects();
  if (glm::distance(stepDist, stepDist0) > 1e-4f) {
    // Clearing must come first, since GrandInit overwrites both parents without destroying them.
    GrandClear();
    GrandInit();
  }
}

}  // namespace rimshot
