/*
 * Makes and measures flat outlines, and splits them into triangles. A closed outline does not
 * repeat its first point, and counter-clockwise is the positive sense throughout: `RegularPolygon`
 * produces it, `SignedArea` reports it and `Triangulate` relies on it. `Joint` stands apart and
 * works out from two 2D normals how a surface turns where its faces meet.
 */
#include "engine/render/mesh/polyline.h"

#include <algorithm>
#include <numeric>

namespace rimshot {
namespace {

constexpr float kArcStep = 16 * kDegToRad;
constexpr float kSmoothBendCosine = 0.64f;  // bends of up to 50 degrees are shaded as curves
constexpr float kLongestMitre = 1.6f;

float Turn(Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - b).z; }

void AppendArc(std::vector<Vec3>& points, Vec3 previous, Vec3 corner, Vec3 next, float cut) {
  // With at most half of each edge taken, the arcs at both ends of a short edge can meet in its
  // middle but not overlap.
  cut = std::min({cut, glm::distance(previous, corner) / 2, glm::distance(next, corner) / 2});
  const Vec3 in = Normalized(corner - previous), out = Normalized(next - corner);
  const float bend = std::acos(std::clamp(glm::dot(in, out), -1.f, 1.f));
  // A bend of 90 degrees takes ceil(90 / 16) = 6 steps, so 7 points; a straight corner still takes
  // one step.
  const int steps = std::max(1, int(std::ceil(bend / kArcStep)));
  for (int step = 0; step <= steps; ++step) {
    // A rational Bezier curve with this middle weight is a circular arc.
    const float t = float(step) / steps;
    const float first = (1 - t) * (1 - t), middle = 2 * t * (1 - t) * std::cos(bend / 2), last = t * t;
    // The middle control point is the corner itself, so it adds nothing to the offset and only its
    // weight counts, in the divisor.
    const Vec3 point = corner + (out * last - in * first) * cut / (first + middle + last);
    // Arcs that meet halfway along an edge share a point, which is kept once.
    if (points.empty() || glm::distance(points.back(), point) > 1e-5f) points.push_back(point);
  }
}

bool IsEar(std::span<const Vec3> outline, std::span<const std::uint32_t> left, Vec3 a, Vec3 b, Vec3 c) {
  // Corners are told by position, not by index, so a point that coincides with one does not block
  // the ear. Another point on the triangle's edge does.
  return Turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
           const Vec3 point = outline[index];
           const bool isCorner = point == a || point == b || point == c;
           return !isCorner && Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
         });
}

}  // namespace

std::vector<Vec3> RegularPolygon(int sides, float radius, float innerRadius) {
  const int count = innerRadius > 0 ? sides * 2 : sides;
  std::vector<Vec3> points;
  for (int index = 0; index < count; ++index) {
    const float angle = 2 * kPi * index / count;
    const float reach = innerRadius > 0 && index % 2 ? innerRadius : radius;
    // The minus sign makes the points run counter-clockwise: 4 sides give top, left, bottom,
    // right.
    points.emplace_back(-std::sin(angle) * reach, std::cos(angle) * reach, 0);
  }
  return points;
}

std::vector<Vec3> RoundCorners(std::span<const Vec3> points, float cut, bool closed) {
  if (cut <= 0) return {points.begin(), points.end()};
  std::vector<Vec3> rounded;
  const std::size_t count = points.size();
  for (std::size_t index = 0; index < count; ++index) {
    if (!closed && (index == 0 || index + 1 == count)) {
      rounded.push_back(points[index]);
    } else {
      AppendArc(rounded, points[(index + count - 1) % count], points[index], points[(index + 1) % count],
                cut);
    }
  }
  if (closed && rounded.size() > 1 && glm::distance(rounded.front(), rounded.back()) < 1e-5f)
    rounded.pop_back();
  return rounded;
}

float SignedArea(std::span<const Vec3> outline) {
  float twice = 0;
  for (std::size_t index = 0; index < outline.size(); ++index) {
    twice += glm::cross(outline[index], outline[(index + 1) % outline.size()]).z;
  }
  return twice / 2;
}

std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec3> outline) {
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<std::uint32_t, 3>> triangles;
  // Clips ears until two points are left. `misses` counts the failures since the last clip, so a
  // whole round without an ear ends the loop with the triangles found so far.
  for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++at) {
    at %= left.size();
    const std::uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at],
                        c = left[(at + 1) % left.size()];
    if (IsEar(outline, left, outline[a], outline[b], outline[c])) {
      triangles.push_back({a, b, c});
      left.erase(left.begin() + at);
      misses = 0;
    } else {
      ++misses;
    }
  }
  return triangles;
}

Joint::Joint(Vec2 normalBefore, Vec2 normalAfter) : before(normalBefore), after(normalAfter) {
  const Vec2 between = Normalized(before + after);
  // `between` lies half the bend away from each normal, and dividing by the cosine of that half
  // moves both faces by one unit: at 90 degrees, 1 / 0.707 = 1.41. Sharper bends stop at 1.6. This
  // has to come before `after` is overwritten below.
  mitre = between / std::max(glm::dot(between, after), 1 / kLongestMitre);
  if (glm::dot(before, after) > kSmoothBendCosine) before = after = between;
}

}  // namespace rimshot
