#pragma once

#include "engine/render/frame.h"

namespace rimshot {

/// Marks an `Image` that covers the whole screen, over the court and over whatever UI comes before it. While
/// the veil is at least `hides` opaque, what it covers is drawn at a quarter of the pixels: seen through it,
/// the softness does not show, and those frames cost far less.
class Veil : public Cover {
 public:
  static void Describe(Type<Veil>& type);

  /// While it is opaque enough and covers the whole screen.
  bool Hides() const override;
  /// Of its image, with the groups above it; 0 while it is not shown.
  float Opacity() const;

  float hides = 0.7f;
};

}  // namespace rimshot
