#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace rimshot {

class DrawContext;

/// A component that is drawn while it is active and enabled. A camera draws by ascending `order`; within one
/// order the opaque come first, and then the rest from the greatest z to the least, equals in scene order.
class Renderer : public Behaviour {
 public:
  static void Describe(Type<Renderer>& type);

  virtual void Draw(DrawContext& context) = 0;
  virtual bool IsOpaque() const { return false; }

  /// A number that changes with its looks, which tells a kept picture when to be drawn anew.
  virtual std::size_t Fingerprint() const { return 0; }

  int order = 0;
};

/// Draws the renderers beneath it, and those on its own object, in its own way; cameras leave them alone.
class RenderGroup : public Renderer {};

/// A group that needs no camera. Overlays are drawn after all cameras, and each begins a pass with a view of
/// its own.
class Overlay : public RenderGroup {};

/// Replaces colour properties of the materials of all meshes and nets at and beneath its object.
class MaterialOverride : public Component {
 public:
  static void Describe(Type<MaterialOverride>& type);

  /// The property as `override`, which may be none, leaves it.
  static Color Apply(const MaterialOverride* override, const Material& material, std::string_view property);

  Material::Properties<Color> colors;
};

/// Folds the bytes of plain values into one number.
template <class... Values>
std::size_t HashOf(const Values&... values) {
  std::size_t hash = 0;
  ((hash =
        hash * 31 + std::hash<std::string_view>()({reinterpret_cast<const char*>(&values), sizeof values})),
   ...);
  return hash;
}

}  // namespace rimshot
