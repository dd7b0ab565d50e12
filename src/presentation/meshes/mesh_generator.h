#pragma once

#include <vector>

#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

class Mesh;

/// Builds the mesh of its object's `MeshRenderer` at run time.
class MeshGenerator : public Behaviour {
 public:
  static void Describe(Type<MeshGenerator>& type);

  void GenerateMesh();

  int maxVertices = 500;  // how many to make room for
  std::vector<Vec3> verts;
  std::vector<int> indices;  // three to a triangle

 protected:
  virtual void ConstructMesh() = 0;

  void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
  /// The first vertex is the centre; each from the third on closes a triangle with the one before.
  void AddTriangleFan(Vec3 vert);
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  /// Each pair from the second on closes a quad with the pair before.
  void AddQuadStrip(Vec3 a, Vec3 b);

 private:
  void Start() override;

  int vertsN() const { return static_cast<int>(verts.size()); }
  void IndexQuad(int first);

  Ref<Mesh> _mesh;
};

/// Round shapes in the xy plane. Angles are degrees; `sidesN`, at least 2, counts the points along the rim.
class GeometryGenerator : public MeshGenerator {
 protected:
  void GenerateCircle(float R, int sidesN) { GenerateCircleSector(R, 0, 360, sidesN); }
  void GenerateCircleSector(float R, float angStart, float angEnd, int sidesN);
  void GenerateRing(float R0, float R1, int sidesN);
  void GenerateRingSector(float R0, float R1, float angStart, float angEnd, int sidesN);

 private:
  void AddRingQuad(float R0, float R1, float from, float to);
};

/// A ring that fills clockwise, from the right, as `value` goes from 0 to 1.
class ProgressBarMesh : public GeometryGenerator {
 public:
  static void Describe(Type<ProgressBarMesh>& type);

  float R0 = 0, R1 = 0;  // inner and outer radius
  FloatReference value;

 private:
  void ConstructMesh() override;
  void LateUpdate() override;

  float valueOld = 0;
};

}  // namespace rimshot
