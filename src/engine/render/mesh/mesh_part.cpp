/*
 * Grows the triangles of a mesh from its described parts. AddTo picks the dyes, has Single build
 * the part once or once per dye, and appends a copy for each of Placements. Single takes its own
 * shape from Surface, which extrudes or sweeps the points of Path or Profile, and adds child parts
 * by calling their AddTo, so the work recurses down the tree. One list of tones goes through the
 * whole recursion, so a slot means the same tone in every part.
 */
#include "engine/render/mesh/mesh_part.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/random.h"
#include "engine/core/type.h"
#include "engine/render/mesh/extrusion.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/mesh/polyline.h"
#include "engine/render/mesh/sweep.h"

namespace rimshot {
namespace {

// In degrees. Turning by the golden angle each time keeps successive copies of a `spread` from
// lining up.
constexpr float kGoldenAngle = 137.5f;

/// Enough segments for a circle to look round at the size of a hoop on a phone.
int SegmentsFor(float radius) { return std::clamp(int(std::round(12 * std::sqrt(radius))) * 4, 8, 64); }

// Adds steps + 1 points, both ends included; `steps` must be at least 1.
void AppendArc(std::vector<Vec3>& points, Vec2 center, float radius, float fromDegrees, float toDegrees,
               int steps) {
  for (int step = 0; step <= steps; ++step) {
    const float angle = Lerp(fromDegrees, toDegrees, float(step) / steps) * kDegToRad;
    // At 90 degrees the cosine may round to just below 0, which would put a pole on the wrong side
    // of the axis.
    points.emplace_back(std::max(0.f, center.x + radius * std::cos(angle)),
                        center.y + radius * std::sin(angle), 0);
  }
}

// Applied from right to left: scaled, then turned, then moved.
Mat4 Pose(Vec3 at, const Quat& rotation, Vec3 scale) {
  return glm::scale(glm::translate(Mat4(), at) * glm::mat4_cast(rotation), scale);
}

/// Replaces each placement by `count` of them, moved on by `move(index)`.
template <class Move>
void Multiply(std::vector<Mat4>& placements, int count, Move move) {
  // A count below 1 means that this way of copying is off, and the placements stay as they are.
  if (count < 1) return;
  std::vector<Mat4> copies;
  for (int index = 0; index < count; ++index) {
    // The move goes on the left, so it acts about the origin of the space that the part is placed
    // in. Earlier placements vary fastest: `repeat` 3 with `around` 4 gives 12 copies, the first
    // three being the repeats at angle 0.
    for (const Mat4& placement : placements) copies.push_back(move(index) * placement);
  }
  placements = std::move(copies);
}

Mat4 Strayed(const Mat4& placement, const MeshPart::Offset& most, Rng& rng) {
  const auto within = [&](Vec3 reach) {
    // Braces fix the order of the three draws from left to right, which parentheses would not, so
    // the result is the same with every compiler.
    return reach * Vec3{rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f)};
  };
  const Mat4 moved = glm::translate(Mat4(), within(most.at));
  const Quat turned = Euler(within(most.rotate));
  // The shift is on the left and the turn and scale on the right, so a copy turns about its own
  // origin and does not swing round the mesh's. One draw scales all axes: 0.2 on each gives
  // between 0.8 and 1.2.
  return moved * placement * Pose({}, turned, 1.f + most.scale * rng.Range(-1.f, 1.f));
}

void BlendUpwards(Geometry& geometry, const Pigment& top) {
  // minmax needs at least one element.
  if (geometry.vertices.empty()) return;
  const auto [lowest, highest] =
      std::ranges::minmax(geometry.vertices, {}, [](const MeshVertex& vertex) { return vertex.position.y; });
  for (MeshVertex& vertex : geometry.vertices) {
    vertex.pigment =
        Lerp(vertex.pigment, top, InverseLerp(lowest.position.y, highest.position.y, vertex.position.y));
  }
}

}  // namespace

void MeshPart::Offset::Describe(Type<Offset>& type) {
  type.Field("at", &Offset::at);
  type.Field("rotate", &Offset::rotate);
  type.Field("scale", &Offset::scale);
}

void MeshPart::Describe(Type<MeshPart>& type) {
  type.Field("shape", &MeshPart::shape);
  type.Field("parts", &MeshPart::parts);
  type.Field("mesh", &MeshPart::mesh);
  type.Field("radius", &MeshPart::radius);
  type.Field("endRadius", &MeshPart::endRadius);
  type.Field("height", &MeshPart::height);
  type.Field("thickness", &MeshPart::thickness);
  type.Field("endThickness", &MeshPart::endThickness);
  type.Field("size", &MeshPart::size);
  type.Field("depth", &MeshPart::depth);
  type.Field("bevel", &MeshPart::bevel);
  type.Field("points", &MeshPart::points);
  type.Field("sides", &MeshPart::sides);
  type.Field("innerRadius", &MeshPart::innerRadius);
  type.Field("closed", &MeshPart::closed);
  type.Field("corner", &MeshPart::corner);
  type.Field("segments", &MeshPart::segments);
  type.Field("arc", &MeshPart::arc);
  type.Field("faceted", &MeshPart::faceted);
  type.Field("outline", &MeshPart::outline);
  type.Field("color", &MeshPart::color);
  type.Field("colors", &MeshPart::colors);
  type.Field("topColor", &MeshPart::topColor);
  type.Field("sideColor", &MeshPart::sideColor);
  type.Field("bands", &MeshPart::bands);
  type.Field("rings", &MeshPart::rings);
  type.Field("widths", &MeshPart::widths);
  type.Field("twist", &MeshPart::twist);
  type.Field("zigzag", &MeshPart::zigzag);
  type.Field("scale", &MeshPart::scale);
  type.Field("rotate", &MeshPart::rotate);
  type.Field("at", &MeshPart::at);
  type.Field("repeat", &MeshPart::repeat);
  type.Field("step", &MeshPart::step);
  type.Field("around", &MeshPart::around);
  type.Field("spread", &MeshPart::spread);
  type.Field("places", &MeshPart::places);
  type.Field("mirror", &MeshPart::mirror);
  type.Field("jitter", &MeshPart::jitter);
}

// Checks the shape once its fields are read, so that bad data fails here with its node and not
// when the mesh is first built.
void MeshPart::Load(const Node& node, Loader& loader) {
  TypeOf<MeshPart>().Load(this, node, loader);
  const std::size_t leastPoints = shape == Kind::Polygon                        ? 3
                                  : shape == Kind::Tube || shape == Kind::Lathe ? 2
                                                                                : 0;
  // Path is asked rather than `points`, because `sides` can supply the corners too.
  if (Path().size() < leastPoints) node.Fail("this shape needs more points");
  if (shape == Kind::Group && parts.empty() && !mesh) node.Fail("a part needs a shape, parts or a mesh");
  if (bands < 1 || rings < 1) node.Fail("there must be at least one band and one ring");
}

// The corners before rounding: in the xy plane for a polygon or slab, and as (radius, height) for
// what is turned about y.
std::vector<Vec3> MeshPart::Path() const {
  const Vec2 half = Vec2(size) / 2.f;
  switch (shape) {
    case Kind::Slab: return {{-half, 0}, {half.x, -half.y, 0}, {half, 0}, {-half.x, half.y, 0}};
    case Kind::Cone:
      // A cone starts and ends on the axis, which closes it with a disc at each end. With an
      // `endRadius` of 0 the tip would be listed twice, so it gets the shorter list.
      if (endRadius > 0) return {{}, {radius, 0, 0}, {endRadius, height, 0}, {0, height, 0}};
      return {{}, {radius, 0, 0}, {0, height, 0}};
    default: return sides > 0 ? RegularPolygon(sides, radius, innerRadius) : points;
  }
}

// The curve that Lathe turns about y, from the bottom up. Spheres and capsules are centred on y =
// 0, whereas a cone stands on it.
std::vector<Vec3> MeshPart::Profile() const {
  std::vector<Vec3> profile;
  // Steps for 90 degrees of arc. The default radius 0.5 gives 32 segments and so 8 steps, which
  // makes 17 points from pole to pole of a sphere.
  const int quarter = std::max(1, (segments > 0 ? segments : SegmentsFor(radius)) / 4);
  if (shape == Kind::Torus) {
    AppendArc(profile, {radius, 0}, thickness, 0, 360, SegmentsFor(thickness / 2));
    // The point at 360 degrees repeats the one at 0, and the profile is closed anyway.
    profile.pop_back();
  } else if (shape == Kind::Capsule && height > 2 * radius) {
    // The straight wall is the gap between the two arcs. With height 2 and radius 0.5 their
    // centres are at y = -0.5 and 0.5. A height of no more than twice the radius leaves no wall,
    // and the branch below makes a sphere.
    AppendArc(profile, {0, radius - height / 2}, radius, -90, 0, quarter);
    AppendArc(profile, {0, height / 2 - radius}, radius, 0, 90, quarter);
  } else if (shape == Kind::Sphere || shape == Kind::Capsule) {
    AppendArc(profile, {}, radius, -90, 90, 2 * quarter);
  } else {
    profile = RoundCorners(Path(), corner, closed);
  }
  return profile;
}

// `dyes` must not be empty. An extrusion uses the first only, while a sweep gets them all for its
// bands and rings.
Geometry MeshPart::Surface(const std::vector<Dye>& dyes, std::vector<std::string>& tones) const {
  if (shape == Kind::Polygon || shape == Kind::Slab) {
    return Extrude(RoundCorners(Path(), corner, true), shape == Kind::Slab ? size.z : depth, bevel,
                   dyes.front().Resolve(tones), sideColor.value_or(dyes.front()).Resolve(tones));
  }
  SweepStyle style{segments, arc / 360, {}, bands, rings, widths, twist, zigzag};
  for (const Dye& dye : dyes) style.pigments.push_back(dye.Resolve(tones));
  if (shape == Kind::Tube) {
    const bool loop = closed || sides > 0;
    if (segments == 0) style.segments = SegmentsFor(thickness / 2);
    return Tube(RoundCorners(Path(), corner, loop), loop, thickness, endThickness.value_or(thickness), style);
  }
  const std::vector<Vec3> profile = Profile();
  // The widest point of the profile decides how many segments look round.
  if (segments == 0)
    style.segments = SegmentsFor(std::ranges::max(profile, {}, [](Vec3 point) { return point.x; }).x);
  return Lathe(profile, closed || shape == Kind::Torus, style);
}

Geometry MeshPart::Single(const std::vector<Dye>& dyes, std::vector<std::string>& tones) const {
  Geometry geometry = shape == Kind::Group ? Geometry() : Surface(dyes, tones);
  // Children take these dyes unless they have their own. They are added before the steps below, so
  // top colour, facets and outline apply to the whole group.
  for (const MeshPart& part : parts) part.AddTo(geometry, tones, dyes);
  if (mesh) {
    for (const MeshPart& part : mesh->parts) part.AddTo(geometry, tones, dyes);
  }
  if (topColor) BlendUpwards(geometry, topColor->Resolve(tones));
  if (faceted) geometry.Facet();
  // Nested shares multiply: a child at 0.5 in a group at 0.5 gets a quarter of the outline width.
  for (MeshVertex& vertex : geometry.vertices) vertex.push *= outline;
  return geometry;
}

std::vector<Mat4> MeshPart::Placements() const {
  std::vector<Mat4> placements{Pose(at, rotate, scale)};
  Multiply(placements, repeat, [&](float index) {
    // Steps are multiplied, not compounded: a scale step of 0.1 gives 1, 1.1, 1.2, and the turn of
    // one step does not bend the move of the next.
    return Pose(step.at * index, Euler(step.rotate * index), 1.f + step.scale * index);
  });
  Multiply(placements, around, [&](int index) {
    return glm::mat4_cast(Euler({0, 360.f * index / around, 0}));
  });
  // A spread of 1 counts as off, or its single copy would be tipped over by acos(0), 90 degrees.
  Multiply(placements, spread > 1 ? spread : 0, [&](int index) {
    return glm::mat4_cast(
        Euler({std::acos(1 - (2 * index + 1.f) / spread) * kRadToDeg, kGoldenAngle * index, 0}));
  });
  Multiply(placements, places.size(), [&](int index) { return glm::translate(Mat4(), places[index]); });
  // The flipped copy has a negative determinant, from which Append knows to reverse its triangles.
  Multiply(placements, mirror ? 2 : 0, [&](int index) { return glm::scale(Mat4(), {index ? -1 : 1, 1, 1}); });
  // Seeded from the part's own data, so each build strays alike. Parts with the same number of
  // copies and the same distance from the origin share a sequence.
  Rng rng(placements.size() + Truncate(1000 * glm::length(at)));
  for (Mat4& placement : placements) placement = Strayed(placement, jitter, rng);
  return placements;
}

void MeshPart::AddTo(Geometry& geometry, std::vector<std::string>& tones,
                     const std::vector<Dye>& inherited) const {
  // `color` goes before `colors`, and these before the inherited dyes. The list is never empty as
  // long as `inherited` is not.
  const std::vector<Dye> dyes = color ? std::vector{*color} : colors.empty() ? inherited : colors;
  const std::vector<Mat4> placements = Placements();
  std::vector<Geometry> variants;
  // With bands, rings or a single copy, one variant holds all the dyes. Otherwise there is one
  // variant for each dye and the copies take turns: two dyes over five copies go 0, 1, 0, 1, 0.
  if (bands > 1 || rings > 1 || placements.size() == 1) {
    variants.push_back(Single(dyes, tones));
  } else {
    for (const Dye& dye : dyes) variants.push_back(Single({dye}, tones));
  }
  for (std::size_t copy = 0; copy < placements.size(); ++copy) {
    geometry.Append(variants[copy % variants.size()], placements[copy]);
  }
}

}  // namespace rimshot
