#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace rimshot {

inline constexpr int kMaxTones = 8;

inline Color Premultiplied(Color color) { return (color * color.a).WithAlpha(color.a); }

/// A vertex colour: a fixed part plus a share of each of the mesh's tones. All of it is premultiplied.
struct Pigment {
  Color fixed = kWhite;
  std::array<float, kMaxTones> shares{};

  Pigment operator+(const Pigment& other) const;
  Pigment operator-(const Pigment& other) const { return *this + other * -1; }
  Pigment operator*(float factor) const;
};

struct MeshVertex {
  Vec3 position;
  Vec3 normal = {0, 0, -1};
  Vec3 push;  // where an outline moves it, for each unit of its width; zero leaves it out of the outline
  Vec2 uv;
  Pigment pigment;
};

/// Triangles in memory. One faces the side from which its corners run clockwise.
struct Geometry {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  /// Adds the triangle so that it faces the way of its corners' normals. One without area is dropped.
  void AddFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  void Append(const Geometry& other, const Mat4& transform = {});

  /// Gives each triangle corners of its own, with one normal.
  void Facet();
};

}  // namespace rimshot
