/*
 * Generates a row of flat buildings from a seeded generator, working from left to right across the
 * span. Each building draws its size and roof, then adds the roof, a front wall, a shaded strip on
 * its right and perhaps windows to the geometry. All draws come from one generator in a fixed
 * order, so an added or removed draw changes everything after it.
 */
#include "presentation/court/skyline.h"

#include "engine/core/random.h"
#include "engine/core/type.h"

namespace rimshot {
namespace {

constexpr float kLitShare = 0.62f;  // of the windows
constexpr float kWindowWhiteness = 0.24f;
constexpr float kShadedShare = 0.2f;  // of a building's width
constexpr Color kShade = Color::Hex(0x1E1650);

MeshPart Block(Rect area) {
  return {.shape = MeshPart::Kind::Slab, .size = Vec3(area.Size(), 0), .at = Vec3(area.Center(), 0)};
}

/// For a building one unit wide, centred on x = 0 and ending at y = 0.
MeshPart RoofPart(Skyline::Roof roof) {
  using enum Skyline::Roof;
  const auto polygon = [](std::vector<Vec3> points) {
    return MeshPart{.shape = MeshPart::Kind::Polygon, .points = std::move(points)};
  };
  switch (roof) {
    case Stepped:
      return {.parts = {Block({{-0.34f, 0}, {0.34f, 0.22f}}), Block({{-0.16f, 0.22f}, {0.16f, 0.42f}})}};
    case Gabled: return polygon({{-0.56f, 0, 0}, {0.56f, 0, 0}, {0, 0.45f, 0}});
    // The sphere is squashed almost flat along z, and its lower half reaches down into the wall.
    case Domed:
      return {
          .parts = {{.shape = MeshPart::Kind::Sphere, .radius = 0.44f}, Block({{-0.02f, 0}, {0.02f, 0.64f}})},
          .scale = {1, 1, 0.01f}};
    case Slanted: return polygon({{-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 0.4f, 0}});
    case Mast: return {.parts = {Block({{-0.3f, 0}, {0.1f, 0.14f}}), Block({{-0.12f, 0}, {-0.08f, 0.7f}})}};
    case Flat: break;
  }
  return Block({{-0.54f, 0}, {0.54f, 0.07f}});
}

MeshPart Windows(const Rect& wall, float width, const Dye& color, Rng& rng) {
  MeshPart windows{.shape = MeshPart::Kind::Slab, .size = {width, width * 1.4f, 0}, .color = color};
  const Vec2 pitch = Vec2(windows.size) * Vec2(2, 1.8f);
  // Rounds down to whole columns. Windows 0.2 wide have a pitch of 0.4, so a wall of 1.5 gets
  // three, centred on it.
  const int columns = wall.Size().x / pitch.x;
  for (float y = wall.max.y - pitch.y * 0.7f; y > wall.min.y; y -= pitch.y) {
    for (int column = 0; column < columns; ++column) {
      if (rng.Value() < kLitShare)
        windows.places.emplace_back(wall.Center().x + (column - (columns - 1) / 2.f) * pitch.x, y, 0);
    }
  }
  return windows;
}

}  // namespace

void Skyline::Describe(Type<Skyline>& type) {
  type.Field("seed", &Skyline::seed);
  type.Field("span", &Skyline::span);
  type.Field("widths", &Skyline::widths);
  type.Field("heights", &Skyline::heights);
  type.Field("roofs", &Skyline::roofs, Required);
  type.Field("color", &Skyline::color);
  type.Field("footColor", &Skyline::footColor);
  type.Field("window", &Skyline::window);
}

Geometry Skyline::Build(std::vector<std::string>& tones) const {
  Geometry geometry;
  const auto addWall = [&](const Rect& area, float shade) {
    MeshPart wall = Block(area);
    wall.color = footColor.Mixed(kShade, shade);
    wall.topColor = color.Mixed(kShade, shade);
    wall.AddTo(geometry, tones);
  };
  Rng rng(seed);
  for (float left = -span / 2; left < span / 2;) {
    // Widths must be above zero, or left would not advance and the loop would not end.
    const Vec2 size{rng.Range(widths.x, widths.y), rng.Range(heights.x, heights.y)};
    const Rect front{{left, 0}, {left + size.x * (1 - kShadedShare), size.y}};
    // An empty list of roofs makes at() throw.
    MeshPart roof = RoofPart(roofs.at(rng.Range(0, int(roofs.size()))));
    // The unit-wide roof is scaled by the building's width in height as well: on a building 3
    // wide, a mast of 0.7 rises 2.1.
    MeshPart{.parts = {roof}, .color = color, .scale = Vec3(size.x), .at = {left + size.x / 2, size.y, 0}}
        .AddTo(geometry, tones);
    addWall(front, 0);
    addWall({{front.max.x, 0}, {left + size.x, size.y}}, window > 0 ? 0.05f : 0);
    if (window > 0) {
      const MeshPart windows = Windows(front, window, color.Mixed(kWhite, kWindowWhiteness), rng);
      // Blocks are built with no places set, so a part without places still counts as one; a front
      // with no lit window has to be skipped.
      if (!windows.places.empty()) windows.AddTo(geometry, tones);
    }
    // Neighbours overlap by up to 8% of the width or leave a gap of up to 12%.
    left += size.x * rng.Range(0.92f, 1.12f);
  }
  return geometry;
}

}  // namespace rimshot
