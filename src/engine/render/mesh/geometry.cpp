/*
 * Does the arithmetic of pigments and assembles triangles. AddFacing settles the winding from the
 * normals, and Append and Facet then rely on that winding and keep it.
 */
#include "engine/render/mesh/geometry.h"

namespace rimshot {

Pigment Pigment::operator+(const Pigment& other) const {
  Pigment sum{fixed + other.fixed, shares};
  for (int tone = 0; tone < kMaxTones; ++tone) sum.shares[tone] += other.shares[tone];
  return sum;
}

Pigment Pigment::operator*(float factor) const {
  Pigment product{fixed * factor, shares};
  for (float& share : product.shares) share *= factor;
  return product;
}

void Geometry::AddFacing(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  constexpr float kNoArea = 1e-9f;
  const Vec3 front =
      glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
  if (glm::length(front) < kNoArea) return;
  // The normals must therefore be set before the triangle is added.
  if (glm::dot(front, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

void Geometry::Append(const Geometry& other, const Mat4& transform) {
  // The inverse transpose keeps normals upright on a stretched surface: scaling x by 2 turns the
  // direction (1, 1, 0) into (0.5, 1, 0).
  const glm::mat3 turnsNormals = glm::transpose(glm::inverse(glm::mat3(transform)));
  const std::uint32_t first = vertices.size();
  for (MeshVertex vertex : other.vertices) {
    vertex.position = Vec3(transform * Vec4(vertex.position, 1));
    vertex.normal = Normalized(turnsNormals * vertex.normal);
    // The push turns like a normal but keeps its length, so scaling a part does not thicken its
    // outline.
    vertex.push = Normalized(turnsNormals * vertex.push) * glm::length(vertex.push);
    vertices.push_back(vertex);
  }
  // A mirroring transform reverses the winding, so the corners 0, 1, 2 are added as 0, 2, 1.
  const bool mirrored = glm::determinant(turnsNormals) < 0;
  for (std::size_t corner = 0; corner + 2 < other.indices.size(); corner += 3) {
    for (const int offset : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
      indices.push_back(first + other.indices[corner + offset]);
    }
  }
}

void Geometry::Facet() {
  std::vector<MeshVertex> corners;
  for (std::uint32_t& index : indices) {
    // Only the normal is replaced below. The push stays as it was, so corners that have come apart
    // still move together in the outline.
    corners.push_back(vertices[index]);
    index = corners.size() - 1;
  }
  for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
    MeshVertex &a = corners[first], &b = corners[first + 1], &c = corners[first + 2];
    a.normal = b.normal = c.normal =
        glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
  }
  vertices = std::move(corners);
}

}  // namespace rimshot
