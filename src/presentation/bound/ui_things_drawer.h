#pragma once

#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

/// Shows a count as icons: `max` backs, with a front on the first `amount` of them.
class UIThingsDrawer : public Behaviour {
 public:
  enum class PlacementStyle { Ortho, Radial, Custom };

  static void Describe(Type<UIThingsDrawer>& type);

  void GrandInit();
  void GrandClear();
  void UpdateObjects();
  Vec2 GetPos(int i) const;

  Ref<GameObject> frontObject, backObject;
  IntegerReference amount, max;
  IntegerReference width;  // icons to a row; 0 for a single row
  PlacementStyle placementStyle = PlacementStyle::Ortho;
  Vec2 stepDist;  // between icons; `Radial` takes x as the radius

 private:
  void OnEnable() override { Update(); }
  void Start() override { GrandInit(); }
  void Update() override;

  Ref<GameObject> _fronts, _backs;
  int _amount0 = 0;
  Vec2 stepDist0;
};

}  // namespace rimshot
