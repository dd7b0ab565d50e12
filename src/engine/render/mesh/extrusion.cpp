/*
 * Builds a prism from a flat outline. Extrude puts the outline in order, then works out a joint
 * for each corner and a list of levels, which are inset copies of the outline at different z. The
 * first and last level carry the faces, and the sides join each level to the next. Faces and sides
 * have vertices of their own, so that normals and pigments can differ at the rim.
 */
#include "engine/render/mesh/extrusion.h"

#include <algorithm>

#include "engine/render/mesh/polyline.h"

namespace rimshot {
namespace {

constexpr int kBevelSteps = 3;

/// A copy of the outline on the way round the side, from the front face to the back.
struct Level {
  float inset, z;
  Vec2 normal, push;  // (outwards, z)
};

// Runs from the front to the back. A bevel gives two quarter turns of the normal, from -90 to 0
// and from 0 to 90 degrees, four levels each. With depth 1 and bevel 0.2 the first level is inset
// by 0.2 at z = -0.5, and the fourth by 0 at z = -0.3. Without a bevel, the push also leans along
// z, so that the outline covers the sharp rim.
std::vector<Level> Levels(float depth, float bevel) {
  if (bevel <= 0) return {{0, -depth / 2, {1, 0}, {1, depth > 0 ? -1 : 0}}, {0, depth / 2, {1, 0}, {1, 1}}};
  std::vector<Level> levels;
  for (const float side : {-1.f, 1.f}) {
    for (int step = 0; step <= kBevelSteps; ++step) {
      const float angle = kPi / 2 * (float(step) / kBevelSteps + std::min(side, 0.f));
      const Vec2 normal(std::cos(angle), std::sin(angle));
      levels.push_back(
          {bevel * (1 - normal.x), side * (depth / 2 - bevel) + bevel * normal.y, normal, normal});
    }
  }
  return levels;
}

std::vector<Joint> Joints(std::span<const Vec3> outline) {
  const std::size_t count = outline.size();
  const auto normalAfter = [&](std::size_t index) {
    const Vec3 edge = outline[(index + 1) % count] - outline[index % count];
    // This points outwards only if the outline runs counter-clockwise: a bottom edge towards +x
    // gives (0, -1).
    return Normalized(Vec2(edge.y, -edge.x));
  };
  std::vector<Joint> joints;
  for (std::size_t index = 0; index < count; ++index)
    joints.emplace_back(normalAfter(index + count - 1), normalAfter(index));
  return joints;
}

// The texture coordinates come from the point before its inset, so an outline of size 1 about the
// origin spans 0 to 1 whatever its bevel.
MeshVertex VertexAt(Vec3 point, const Joint& joint, const Level& level, Vec3 normal, const Pigment& pigment) {
  return {Vec3(Vec2(point) - joint.mitre * level.inset, level.z), normal,
          Vec3(joint.mitre * level.push.x, level.push.y), Vec2(0.5f + point.x, 0.5f - point.y), pigment};
}

void AddFace(Geometry& geometry, std::span<const Vec3> outline, std::span<const Joint> joints,
             const Level& level, float facing, const Pigment& pigment) {
  const std::uint32_t first = geometry.vertices.size();
  for (std::size_t index = 0; index < outline.size(); ++index) {
    geometry.vertices.push_back(VertexAt(outline[index], joints[index], level, {0, 0, facing}, pigment));
  }
  // The corners were added in outline order, so the indices of the triangulation fit once shifted
  // by `first`. AddFacing winds them to suit `facing`.
  for (const auto& [a, b, c] : Triangulate(outline)) geometry.AddFacing(first + a, first + b, first + c);
}

void AddSides(Geometry& geometry, std::span<const Vec3> outline, std::span<const Joint> joints,
              std::span<const Level> levels, const Pigment& pigment) {
  // Each edge has its own vertices at both ends, as the normals before and after a corner may
  // differ.
  for (std::size_t index = 0; index < outline.size(); ++index) {
    const std::size_t next = (index + 1) % outline.size();
    for (const Level& level : levels) {
      const std::uint32_t at = geometry.vertices.size();
      const auto normal = [&](Vec2 outwards) { return Vec3(outwards * level.normal.x, level.normal.y); };
      geometry.vertices.push_back(
          VertexAt(outline[index], joints[index], level, normal(joints[index].after), pigment));
      geometry.vertices.push_back(
          VertexAt(outline[next], joints[next], level, normal(joints[next].before), pigment));
      if (&level == &levels.front()) continue;
      geometry.AddFacing(at - 2, at - 1, at + 1);
      geometry.AddFacing(at - 2, at + 1, at);
    }
  }
}

}  // namespace

Geometry Extrude(std::vector<Vec3> outline, float depth, float bevel, const Pigment& face,
                 const Pigment& side) {
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  const std::vector<Joint> joints = Joints(outline);
  // With no depth the bevel becomes 0 too, and the first level alone makes the flat face.
  const std::vector<Level> levels = Levels(depth, std::min(bevel, depth / 2));
  Geometry geometry;
  AddFace(geometry, outline, joints, levels.front(), -1, face);
  if (depth > 0) {
    AddSides(geometry, outline, joints, levels, side);
    AddFace(geometry, outline, joints, levels.back(), 1, face);
  }
  return geometry;
}

}  // namespace rimshot
