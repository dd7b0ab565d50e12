#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/render/text/text_layout.h"

namespace rimshot {

class Painter;

/// The words and look of a label, flat or in the world. Write the fields freely: nothing is shaped until the
/// label is drawn or measured, and then only if something changed.
class Lettering : public TextFormat {
 public:
  static void Describe(Type<Lettering>& type);

  std::string text;
  float outline = 0;     // width, as a share of the font size; 0.15 at most
  float maxOutline = 0;  // above 0: the outline is never wider than this, in the units of the font size
  float drop = 0;        // how far the hard shadow falls, as a share of the font size
  Color outlineColor = kBlack;
  std::optional<Color> dropColor;  // that of the outline unless set

 protected:
  const TextLayout& LayoutIn(const Rect& box) const;
  /// `box` lies in the xy plane of `toWorld`.
  void PaintIn(const Rect& box, Painter& painter, const Mat4& toWorld, Color color, bool depthTest) const;

 private:
  struct Cached {
    std::string text;
    std::string language;
    TextFormat format;
    Rect box;
    TextLayout layout;
  };

  mutable std::optional<Cached> cached_;
};

}  // namespace rimshot
