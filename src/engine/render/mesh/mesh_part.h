#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/mesh/dye.h"

namespace rimshot {

class Mesh;

/// One part of a mesh, as data describes it. docs/art.md has examples.
struct MeshPart {
  enum class Kind {
    Group,    // `parts`, and those of another `mesh`; they take its colours unless they have their own
    Sphere,   // `radius`
    Capsule,  // `radius`, whole `height`; upright
    Cone,     // `radius` at y = 0, `endRadius` at y = `height`: a cylinder when they are equal
    Torus,    // `radius`, `thickness` (the tube's radius); lies flat
    Lathe,    // `points` (radius, height), from the bottom up, turned about y
    Tube,     // along `points`; `thickness`, `endThickness`
    Polygon,  // `points` in the xy plane; `depth`, `bevel`
    Slab,     // a polygon of `size`; a rounded box when `corner` and `bevel` are equal
  };

  /// A move of one copy to the next, or the most by which a copy strays.
  struct Offset {
    static void Describe(Type<Offset>& type);
    Vec3 at, rotate, scale;
  };

  static void Describe(Type<MeshPart>& type);
  void Load(const Node& node, Loader& loader);

  /// Adds all its copies. `tones` gathers the tones that they name.
  void AddTo(Geometry& geometry, std::vector<std::string>& tones,
             const std::vector<Dye>& inherited = {Dye()}) const;

  Kind shape = Kind::Group;
  std::vector<MeshPart> parts;
  Ref<Mesh> mesh;

  float radius = 0.5f, endRadius = 0, height = 1, thickness = 0.1f;
  std::optional<float> endThickness;
  Vec3 size{1, 1, 0};
  float depth = 0, bevel = 0;
  std::vector<Vec3> points;
  int sides = 0;          // in place of `points`: a closed regular polygon of `radius`,
  float innerRadius = 0;  // or a star
  bool closed = false;
  float corner = 0;  // rounds the corners of `points` over this length; a large one makes a smooth curve

  int segments = 0;  // round the axis; 0 goes by the size
  float arc = 360;
  bool faceted = false;
  float outline = 1;  // its share of the material's outline width

  std::optional<Dye> color;
  std::vector<Dye> colors;       // in turn for the cells of `bands` and `rings`, or else for the copies
  std::optional<Dye> topColor;   // blends towards it from the bottom to the top
  std::optional<Dye> sideColor;  // of a polygon's or slab's rim
  int bands = 1, rings = 1;      // these five as in `SweepStyle`
  std::vector<float> widths;
  float twist = 0, zigzag = 0;

  // It is scaled, turned and moved, and then copied in each of the following ways in turn.
  Vec3 scale{1};
  Quat rotate;
  Vec3 at;
  int repeat = 1;  // each a `step` on from the last
  Offset step;
  int around = 1;            // evenly about y
  int spread = 1;            // its y turned in directions spread evenly over a sphere
  std::vector<Vec3> places;  // moved by each of these
  bool mirror = false;       // once more, across x = 0
  Offset jitter;             // each copy strays at random, but the same every time

 private:
  std::vector<Vec3> Path() const;
  std::vector<Vec3> Profile() const;
  Geometry Surface(const std::vector<Dye>& dyes, std::vector<std::string>& tones) const;
  Geometry Single(const std::vector<Dye>& dyes, std::vector<std::string>& tones) const;
  std::vector<Mat4> Placements() const;
};

}  // namespace rimshot
