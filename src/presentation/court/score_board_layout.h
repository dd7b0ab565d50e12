#pragma once

#include <vector>

#include "engine/core/component.h"

namespace rimshot {

class SpriteRenderer;

/// Closes the score table up around the cells that are shown: some rounds have no opponent, some no clock.
class ScoreBoardLayout : public Behaviour {
 public:
  static void Describe(Type<ScoreBoardLayout>& type);

  Ref<SpriteRenderer> board;
  Ref<Transform> ropes;  // made for a board with all its cells
  std::vector<Ref<GameObject>> cells;

 private:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace rimshot
