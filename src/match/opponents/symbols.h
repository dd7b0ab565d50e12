#pragma once

#include <string>

#include "engine/core/component.h"

namespace rimshot {

class Sprite;
class SpriteRenderer;
class TextMesh;

/// The name plate over a character. It is laid out in world units, so it must not be scaled.
class Symbols : public Component {
 public:
  static void Describe(Type<Symbols>& type);

  /// Shows the two side by side, centred as a pair.
  void SetPerson(const std::string& name, Sprite* flagSprite, float spacing);
  void SetName(const std::string& name, float spacing);
  void SetArrow(bool active);
  void SetCrown(bool active);
  /// Of the row of name and flag, in world units.
  float HalfWidth() const;

  Ref<TextMesh> nickname;  // anchored at its left edge
  Ref<SpriteRenderer> flag;
  Ref<GameObject> arrow, crown;
};

}  // namespace rimshot
