#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/mesh/geometry.h"

namespace rimshot {

class Loader;
struct Node;

/// A colour in a mesh description. Besides fixed colours it may name tones, which are colour properties of
/// the material that the mesh is drawn with, so that one mesh serves every colour scheme. In data: `FF8424`,
/// `_Wall`, or a mixture such as `_City + _Haze 0.4 + white 0.2`, in which each further term is blended in by
/// its amount. Blending in `clear` makes it see-through.
struct Dye {
  struct Term {
    Color color;
    std::string tone;  // when set, stands in for `color`
    float amount = 1;
  };

  Dye(Color color = kWhite) : terms{{color}} {}
  static Dye Tone(std::string name);

  void Load(const Node& node, Loader& loader);

  Dye Mixed(const Dye& single, float amount) const;

  /// Tones that are new to `tones` are added to it. Throws when there would be more than `kMaxTones`.
  Pigment Resolve(std::vector<std::string>& tones) const;

  std::vector<Term> terms;
};

}  // namespace rimshot
