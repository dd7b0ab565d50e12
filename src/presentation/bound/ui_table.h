#pragma once

#include <vector>

#include "engine/core/component.h"
#include "framework/variables/variable.h"

namespace rimshot {

class UITableSlot : public Behaviour {
 public:
  /// `source` is none for a slot beyond the last of them.
  virtual void Compile(int slotIndex, GameObject* source) = 0;
};

/// A slot that shares its source's private variables, and writes its place and the source's name into them.
class UISlotVar : public UITableSlot {
 public:
  static void Describe(Type<UISlotVar>& type);

  void Compile(int slotIndex, GameObject* source) override;

  Ref<IntegerVariable> index;  // counted from 1
  Ref<StringVariable> sourceName;
};

/// Lays out copies of a slot, one for each source, when it wakes. Sources that are to be sorted must come
/// earlier in the scene, so that they have their private variables by then.
class UITable : public Behaviour {
 public:
  enum class PlacementStyle { Vertical, Horizontal, Direction, Grid };

  static void Describe(Type<UITable>& type);

  /// By each source's copy of `sortParameter`; of equal ones the later comes first. A source without one
  /// drops out.
  void Sort();
  bool isPlacementSimple() const { return placementStyle <= PlacementStyle::Horizontal; }

  PlacementStyle placementStyle = PlacementStyle::Vertical;
  float deltaStep = 0;  // for the two simple styles
  Vec2 deltaV;          // for the others
  int width = 1;        // columns of a grid
  int slotsAmount = 0;
  Ref<UITableSlot> slotTemplate;
  std::vector<Ref<GameObject>> sources;
  bool sort = false, ascending = false;
  Ref<NumberVariable> sortParameter;

 private:
  void Awake() override;
  Vec2 Offset(int slot) const;
};

}  // namespace rimshot
