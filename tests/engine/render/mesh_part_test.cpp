/*
 * Builds meshes from data text and checks the geometry itself, without drawing it. Built wraps one
 * part in a mesh and returns the geometry by value, so it outlives the engine inside. An error in
 * the data passes through Built to the test.
 */
#include <gmock/gmock.h>

#include "engine/core/node.h"
#include "engine/render/mesh/mesh.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

Geometry Built(const std::string& part) {
  TestEngine engine;
  engine.AddData("sample: {Mesh: {parts: [" + part + "]}}");
  std::vector<std::string> tones;
  return GetAsset<Mesh>("sample").Build(tones);
}

/// Right only for a surface that has no holes and faces outwards all over.
float Volume(const Geometry& geometry) {
  float volume = 0;
  for (std::size_t first = 0; first < geometry.indices.size(); first += 3) {
    const auto corner = [&](int offset) {
      // The shift by 1 moves the origin off the planes of centred shapes. A missing face that lay
      // in a plane through the origin would add nothing to the sum and go unnoticed.
      return geometry.vertices[geometry.indices[first + offset]].position + 1.f;
    };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(MeshPart, EnclosesTheVolumeOfWhatItDescribes) {
  constexpr float kBall = 4 * kPi / 3;
  // The tube has two straight pieces of 1.5, a quarter bend of 0.75 pi and round ends. The last
  // case is 3 copies * 2 cubed * 2 for the mirror = 48; if the mirrored half faced inwards, the
  // sum would cancel to 0.
  const std::pair<std::string, float> cases[] = {
      {"{shape: Sphere, radius: 1, bands: 5, rings: 7, widths: [1, 3], twist: 0.2}", kBall},
      {"{shape: Capsule, radius: 1, height: 4}", kBall + 2 * kPi},
      {"{shape: Cone, radius: 1, height: 3, faceted: true}", kPi},
      {"{shape: Torus, radius: 3, thickness: 1}", 6 * kPi * kPi},
      {"{shape: Tube, points: [[0, 0], [0, -3], [0, -3, 3]], corner: 1.5, thickness: 1}",
       kBall + kPi * (3 + 0.75f * kPi)},
      {"{shape: Slab, size: 4, corner: 1, bevel: 1}", 32 + 6 * kPi + kBall},
      {"{shape: Polygon, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6},
      {"{parts: [{shape: Slab, size: 1, at: [3, 0], around: 3}], scale: 2, mirror: true}", 48}};
  for (const auto& [part, volume] : cases) EXPECT_NEAR(Volume(Built(part)), volume, volume * 0.05f) << part;
}

TEST(MeshPart, MixesTonesWithFixedColoursAndHandsThemToItsCopiesInTurn) {
  const Geometry geometry =
      Built("{parts: [{shape: Slab}], repeat: 2, colors: [_A + _B 0.25 + FF0000 0.5, _B]}");
  const Pigment &first = geometry.vertices.front().pigment, &last = geometry.vertices.back().pigment;
  // Each + mixes into what stands before it: 0.75 of _A and 0.25 of _B, then half of both, 0.375
  // and 0.125, beside 0.5 of red.
  EXPECT_EQ(first.fixed, (Color{0.5, 0, 0, 0.5}));
  EXPECT_THAT(first.shares, testing::ElementsAre(0.375, 0.125, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(last.shares[1], 1);
}

TEST(MeshPart, ThatCannotBeBuiltIsRefusedAtLoading) {
  for (const char* part :
       {"{shape: Tube, points: [[0, 0]]}", "{radius: 1}", "{shape: Slab, color: _A + nonsense}"}) {
    EXPECT_THROW(Built(part), DataError) << part;
  }
}

}  // namespace
}  // namespace rimshot
