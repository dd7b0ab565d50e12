/*
 * Turns a mesh description or ready triangles into GL buffers and draws them. Upload builds the
 * geometry, measures it, lists the outlined triangles again, packs the vertices and fills the
 * buffers. What it finds out is kept in mutable members, which the draw calls and getters read, so
 * it has to run first. SetGeometry and Release only mark the mesh as not uploaded, and the next
 * Upload starts afresh.
 */
#include "engine/render/mesh/mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

#include "engine/core/type.h"

namespace rimshot {
namespace {

// The layout that DescribeVertices tells GL about: a change to a member here needs the matching
// change there.
struct PackedVertex {
  Vec3 position, normal, push;
  Vec2 uv;
  std::uint8_t color[4];
  std::uint8_t shares[kMaxTones];
};

// Clamped first, as a value outside 0 to 1 would wrap round in the byte; 0.5 becomes 128.
std::uint8_t Byte(float fraction) { return std::lround(Clamp01(fraction) * 255); }

std::vector<PackedVertex> Pack(const std::vector<MeshVertex>& vertices) {
  std::vector<PackedVertex> packed;
  packed.reserve(vertices.size());
  for (const MeshVertex& vertex : vertices) {
    const auto& [fixed, shares] = vertex.pigment;
    packed.push_back({vertex.position,
                      vertex.normal,
                      vertex.push,
                      vertex.uv,
                      {Byte(fixed.r), Byte(fixed.g), Byte(fixed.b), Byte(fixed.a)}});
    std::ranges::transform(shares, packed.back().shares, Byte);
  }
  return packed;
}

/// Lists the triangles that have an outline a second time, after all the others.
void AppendOutlined(Geometry& geometry) {
  std::vector<std::uint32_t>& indices = geometry.indices;
  // `count` is taken before the list grows, or the loop would go on over its own additions.
  for (std::size_t first = 0, count = indices.size(); first + 2 < count; first += 3) {
    if (geometry.vertices[indices[first]].push == Vec3()) continue;
    indices.insert(indices.end(), {indices[first], indices[first + 1], indices[first + 2]});
  }
}

/// The locations are those of assets/shaders/common.glsl.
void DescribeVertices() {
  const auto attribute = [](GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalized, so the shader reads 255 as 1. The call also records the buffer bound
    // to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(PackedVertex),
                          reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, GL_FLOAT, offsetof(PackedVertex, position));
  attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
  attribute(2, 2, GL_FLOAT, offsetof(PackedVertex, uv));
  attribute(4, 3, GL_FLOAT, offsetof(PackedVertex, normal));
  attribute(5, 3, GL_FLOAT, offsetof(PackedVertex, push));
  // An attribute holds at most four components, so the eight shares take two.
  attribute(6, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, shares));
  attribute(7, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, shares) + 4);
}

}  // namespace

void Mesh::Describe(Type<Mesh>& type) { type.Field("parts", &Mesh::parts); }

void Mesh::SetGeometry(Geometry geometry) {
  // A negative index given to SetTriangles has become a huge unsigned one by now and is caught
  // too. The check comes before anything is stored, so a throw leaves the mesh as it was.
  const auto outside = [&](std::uint32_t index) { return index >= geometry.vertices.size(); };
  if (std::ranges::any_of(geometry.indices, outside))
    throw std::out_of_range("A triangle names a vertex that is not there");
  given_ = std::move(geometry);
  uploaded_ = false;
}

void Mesh::SetTriangles(const std::vector<Vec3>& positions, const std::vector<int>& indices) {
  Geometry geometry{.indices = {indices.begin(), indices.end()}};
  for (const Vec3& position : positions) geometry.vertices.push_back({position});
  SetGeometry(std::move(geometry));
}

Geometry Mesh::Build(std::vector<std::string>& tones) const {
  if (given_) return *given_;
  Geometry geometry;
  for (const MeshPart& part : parts) part.AddTo(geometry, tones);
  return geometry;
}

void Mesh::Upload() const {
  if (Uploaded()) return;
  // Build only adds to the list, so tones of an earlier upload would otherwise keep their slots.
  tones_.clear();
  Geometry geometry = Build(tones_);
  Measure(geometry);
  // The index buffer holds all triangles and then the outlined ones. With 100 triangles, 40 of
  // them outlined, the counts are 300 and 120, and DrawOutlined starts at index 300.
  indexCount_ = geometry.indices.size();
  AppendOutlined(geometry);
  outlinedCount_ = geometry.indices.size() - indexCount_;

  const std::vector<PackedVertex> vertices = Pack(geometry.vertices);
  // Bound first, because the vertex array records the index buffer and the attributes that are set
  // after it.
  glBindVertexArray(vertexArray_.Get(GlName::Kind::VertexArray));
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Get(GlName::Kind::Buffer));
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Get(GlName::Kind::Buffer));
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(geometry.indices).size_bytes(), geometry.indices.data(),
               GL_STATIC_DRAW);
  DescribeVertices();
  uploaded_ = true;
}

// The parts or given triangles stay in memory, which is what lets Upload build it again.
void Mesh::Release() const {
  for (GlName* name : {&vertexArray_, &vertexBuffer_, &indexBuffer_}) name->Reset();
  uploaded_ = false;
}

// The sphere is the one round the bounding box, so it holds every vertex but may be larger than
// needed: a cube of side 1 has radius 0.87. The outline's width is not counted.
void Mesh::Measure(const Geometry& geometry) const {
  Vec3 low = geometry.vertices.empty() ? Vec3() : geometry.vertices.front().position, high = low;
  for (const MeshVertex& vertex : geometry.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  center_ = (low + high) / 2.f;
  radius_ = glm::distance(low, high) / 2;
}

void Mesh::DrawRange(std::size_t first, std::size_t count) const {
  glBindVertexArray(vertexArray_.Get(GlName::Kind::VertexArray));
  // With an index buffer bound, GL takes this pointer as an offset in bytes: index 300 is byte
  // 1200.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
}

}  // namespace rimshot
