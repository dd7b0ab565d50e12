#pragma once

#include "engine/render/mesh/mesh.h"

namespace rimshot {

/// A row of flat buildings along x, standing on y = 0; the same for the same seed.
class Skyline : public Mesh {
 public:
  enum class Roof { Flat, Stepped, Gabled, Domed, Slanted, Mast };

  static void Describe(Type<Skyline>& type);

  Geometry Build(std::vector<std::string>& tones) const override;

  int seed = 1;
  float span = 40;
  Vec2 widths{2, 4};  // the least and the most
  Vec2 heights{3, 6};
  std::vector<Roof> roofs{Roof::Flat};
  Dye color;
  Dye footColor;
  float window = 0;  // the width of one; 0 for none
};

}  // namespace rimshot
