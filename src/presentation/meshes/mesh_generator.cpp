/*
 * Builds flat shapes as lists of vertices and indices and hands them to the renderer's mesh.
 * `GenerateMesh` empties both lists, lets the subclass fill them in `ConstructMesh`, then passes
 * them on; `Start` must have run, as it finds the mesh. The `Add` helpers take the current vertex
 * count as the next free index. `ProgressBarMesh` starts a rebuild itself when its value has moved
 * far enough.
 */
#include "presentation/meshes/mesh_generator.h"

#include "engine/core/type.h"
#include "engine/render/mesh_renderer.h"
#include "framework/helpers/helper.h"

namespace rimshot {
namespace {

constexpr int kProgressSides = 64;
constexpr float kVisibleChange = 0.005f;

Vec3 OnCircle(float degrees, float radius) { return {Helper::AngleVec(degrees, radius), 0}; }

// How far along the rim a point lies: of five points, the third (`point` 2) gives 0.5 and the last
// gives 1. The lower bound of 1 avoids a division by zero for a single point.
float Share(int point, int points) { return static_cast<float>(point) / std::max(points - 1, 1); }

}  // namespace

void MeshGenerator::Describe(Type<MeshGenerator>& type) {
  type.Field("maxVertices", &MeshGenerator::maxVertices);
}

void MeshGenerator::Start() { _mesh = &Ref(object().Get<MeshRenderer>())->OwnMesh(); }

void MeshGenerator::GenerateMesh() {
  verts.clear();
  indices.clear();
  // Only saves reallocations. The `Generate` methods set `maxVertices` inside `ConstructMesh`, so
  // their figure counts from the next build on.
  verts.reserve(std::max(maxVertices, 0));
  ConstructMesh();
  _mesh->SetTriangles(verts, indices);
}

void MeshGenerator::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
  // The indices go in first, because `vertsN()` moves on once the vertices are added.
  indices.insert(indices.end(), {vertsN(), vertsN() + 1, vertsN() + 2});
  verts.insert(verts.end(), {a, b, c});
}

void MeshGenerator::AddTriangleFan(Vec3 vert) {
  // The centre and the first rim point close nothing yet. The third vertex finds a count of 2 and
  // gives the triangle 0, 1, 2.
  if (vertsN() > 1) indices.insert(indices.end(), {0, vertsN() - 1, vertsN()});
  verts.push_back(vert);
}

void MeshGenerator::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  IndexQuad(vertsN());
  verts.insert(verts.end(), {a, b, c, d});
}

void MeshGenerator::AddQuadStrip(Vec3 a, Vec3 b) {
  if (vertsN() > 1) IndexQuad(vertsN() - 2);
  verts.insert(verts.end(), {a, b});
}

void MeshGenerator::IndexQuad(int first) {
  // Two triangles share the diagonal from the first corner to the third: `first` 4 gives 4, 5, 6
  // and 4, 6, 7.
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void GeometryGenerator::GenerateCircleSector(float R, float angStart, float angEnd, int sidesN) {
  maxVertices = 3 * sidesN + 1;
  AddTriangleFan({});
  // Both ends are among the points, so `sidesN` points make one triangle fewer.
  for (int k = 0; k < sidesN; ++k) AddTriangleFan(OnCircle(Lerp(angStart, angEnd, Share(k, sidesN)), R));
}

void GeometryGenerator::GenerateRing(float R0, float R1, int sidesN) {
  maxVertices = 4 * sidesN + 1;
  for (int k = 0; k < sidesN; ++k) AddRingQuad(R0, R1, Share(k - 1, sidesN) * 360, Share(k, sidesN) * 360);
}

void GeometryGenerator::GenerateRingSector(float R0, float R1, float angStart, float angEnd, int sidesN) {
  maxVertices = 4 * sidesN + 1;
  for (int k = 0; k < sidesN; ++k) {
    AddRingQuad(R0, R1, Lerp(angStart, angEnd, Share(k - 1, sidesN)),
                Lerp(angStart, angEnd, Share(k, sidesN)));
  }
}

void GeometryGenerator::AddRingQuad(float R0, float R1, float from, float to) {
  // The corners go round the edge, inner, outer, outer, inner, as the split in `IndexQuad` needs.
  AddQuad(OnCircle(from, R0), OnCircle(from, R1), OnCircle(to, R1), OnCircle(to, R0));
}

void ProgressBarMesh::Describe(Type<ProgressBarMesh>& type) {
  type.Extends<MeshGenerator>();
  type.Field("R0", &ProgressBarMesh::R0);
  type.Field("R1", &ProgressBarMesh::R1);
  type.Field("value", &ProgressBarMesh::value, Required);
}

// The end at 0 degrees stays put and the other moves: a value of 0.25 passes -90 and 0.
void ProgressBarMesh::ConstructMesh() { GenerateRingSector(R0, R1, value * -360, 0, kProgressSides); }

void ProgressBarMesh::LateUpdate() {
  // Compares with the value last drawn, not that of the last frame, so slow changes add up until
  // they show. `valueOld` starts at 0, so nothing is built here while the value stays within 0.005
  // of it.
  if (std::abs(value - valueOld) <= kVisibleChange) return;
  valueOld = value;
  GenerateMesh();
}

}  // namespace rimshot
