#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/gl_name.h"
#include "engine/render/mesh/mesh_part.h"

namespace rimshot {

/// Shapes merged into one draw call, or triangles made at run time. Nothing is built until it is first drawn.
class Mesh : public Asset {
 public:
  static void Describe(Type<Mesh>& type);

  /// From now on it is these triangles, in place of its parts.
  void SetGeometry(Geometry geometry);
  /// White triangles, each three indices, with no outline.
  void SetTriangles(const std::vector<Vec3>& positions, const std::vector<int>& indices);

  /// Its triangles, made anew. `tones` gathers the material colours that they name.
  virtual Geometry Build(std::vector<std::string>& tones) const;

  /// Hands it to GL, unless that has been done. The calls below need this first.
  void Upload() const;
  bool Uploaded() const { return uploaded_ && vertexArray_; }
  /// Takes it out of GL, until it is drawn again.
  void Release() const;
  const std::vector<std::string>& Tones() const { return tones_; }
  Vec3 Center() const { return center_; }
  float Radius() const { return radius_; }
  void DrawAll() const { DrawRange(0, indexCount_); }
  void DrawOutlined() const { DrawRange(indexCount_, outlinedCount_); }

  std::vector<MeshPart> parts;

 private:
  void Measure(const Geometry& geometry) const;
  void DrawRange(std::size_t first, std::size_t count) const;

  std::optional<Geometry> given_;
  mutable bool uploaded_ = false;
  mutable std::vector<std::string> tones_;
  mutable Vec3 center_;
  mutable float radius_ = 0;
  mutable std::size_t indexCount_ = 0, outlinedCount_ = 0;
  mutable GlName vertexArray_, vertexBuffer_, indexBuffer_;
};

}  // namespace rimshot
