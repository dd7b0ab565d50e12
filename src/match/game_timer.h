#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

class TextMesh;

/// The clock on the score table.
class GameTimer : public Behaviour {
 public:
  static void Describe(Type<GameTimer>& type);

  /// Shows whole seconds as MM:SS.
  void SetTime(int time);

  Ref<TextMesh> timer;
  Vec3 sc0{1};     // the text's scale at rest
  int second = 0;  // the time last shown

 private:
  void Start() override;
};

}  // namespace rimshot
