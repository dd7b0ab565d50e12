/*
 * Builds surfaces by carrying a circle along an axis. `Lathe` and `Tube` turn their points into
 * rows, one circle each, and `Sweep` does the rest: `Stretches` measures the rows and finds their
 * normals, `Cuts` divides the surface into bands and rings, and a `Cell` for each pair of band and
 * ring lays down vertices and triangles. Cells share no vertices, so each can have its own
 * pigment. Rows must be in order, with complete profiles, before `Sweep` gets them.
 */
#include "engine/render/mesh/sweep.h"

#include <algorithm>

#include "engine/render/mesh/polyline.h"

namespace rimshot {
namespace {

constexpr int kCapSteps = 3;

/// A circle of the surface. Its 2D vectors are (away from the axis, along the axis).
struct Row {
  Vec3 center;
  Quat frame;    // its y is the axis
  Vec2 profile;  // its radius, and how far along the axis it lies
  Vec2 normal, push;
  float along = 0;  // 0..1 over the whole surface
  float swing = 0;  // -1..1, for the zigzag
};

// The row at `along`, which lies between `a` and `b`. `swing` is blended too, so a zigzag stays
// even where a ring cuts through a stretch.
Row Between(const Row& a, const Row& b, float along) {
  const float t = InverseLerp(a.along, b.along, along);
  return {Lerp(a.center, b.center, t), Lerp(a.frame, b.frame, t), Lerp(a.profile, b.profile, t),
          Lerp(a.normal, b.normal, t), Lerp(a.push, b.push, t),   along,
          Lerp(a.swing, b.swing, t)};
}

/// Fills in the normals. Each stretch between two rows gets a pair of its own, as a sharp bend has two
/// normals.
std::vector<std::pair<Row, Row>> Stretches(std::vector<Row> rows, bool closed) {
  const std::size_t count = rows.size() - 1;
  std::vector<Vec2> normals;
  for (std::size_t index = 0; index < count; ++index) {
    const Vec2 step = rows[index + 1].profile - rows[index].profile;
    // The step turned a quarter to the right: going straight up, (0, 1) gives (1, 0), away from
    // the axis.
    normals.push_back(Normalized(Vec2(step.y, -step.x)));
    rows[index + 1].along = rows[index].along + glm::length(step);
  }
  const float length = rows.back().along;
  const auto jointAt = [&](std::size_t index) {
    // The last row of a closed surface repeats the first, so both get the same joint here and the
    // seam does not show in the shading.
    if (closed || (index > 0 && index < count))
      return Joint(normals[(index + count - 1) % count], normals[index % count]);
    // At a pole the surface goes on as its own mirror image.
    const Vec2 own = index == 0 ? normals.front() : normals.back();
    const Vec2 beyond = rows[index].profile.x < 1e-5f ? Vec2(-own.x, own.y) : own;
    return index == 0 ? Joint(beyond, own) : Joint(own, beyond);
  };
  std::vector<std::pair<Row, Row>> stretches(count);
  for (std::size_t index = 0; index <= count; ++index) {
    const Joint joint = jointAt(index);
    Row row = rows[index];
    // Until here `along` is a distance; the total is known only once all the stretches are
    // measured.
    row.along /= length;
    row.swing = index % 2 ? 1 : -1;
    row.push = joint.mitre;
    row.normal = joint.before;
    if (index > 0) stretches[index - 1].second = row;
    row.normal = joint.after;
    if (index < count) stretches[index].first = row;
  }
  return stretches;
}

/// The `count` + 1 fractions at which cells of the given relative widths begin and end.
std::vector<float> Cuts(int count, std::span<const float> widths) {
  // Widths of 1 and 3 for four cells give 0, 1, 4, 5, 8, and then 0, 0.125, 0.5, 0.625, 1.
  std::vector<float> cuts{0};
  for (int cell = 0; cell < count; ++cell)
    cuts.push_back(cuts.back() + (widths.empty() ? 1 : widths[cell % widths.size()]));
  // The total is itself the last element, so it stays whole until every other cut has been divided
  // by it.
  for (float& cut : cuts) cut /= cuts.back();
  return cuts;
}

/// One patch of a single colour, which grows a row at a time.
class Cell {
 public:
  // Columns follow the cell's share of the turn: a third of 24 segments is 8. The small
  // subtraction keeps a rounding error, such as 8.000001, from adding a ninth.
  Cell(Geometry& geometry, const SweepStyle& style, float from, float to, const Pigment& pigment)
      : geometry_(geometry),
        style_(style),
        from_(from),
        to_(to),
        pigment_(pigment),
        columns_(std::max(1, int(std::ceil(style.segments * style.arc * (to - from) - 0.01f)))) {}

  void AddStretch(const Row& first, const Row& second) {
    // Stretches that agree on the normal share the row between them. At a sharp bend the row is
    // added again with the second normal, which keeps the edge crisp.
    if (lastNormal_ != first.normal) AddRow(first);
    AddRow(second);
    lastNormal_ = second.normal;
    // The last two rows in the buffer are the ones to join. Each has one vertex more than it has
    // columns, so nothing may be added to the geometry between them.
    const std::uint32_t upper = geometry_.vertices.size() - (columns_ + 1), lower = upper - (columns_ + 1);
    for (int column = 0; column < columns_; ++column) {
      geometry_.AddFacing(lower + column, upper + column, upper + column + 1);
      geometry_.AddFacing(lower + column, upper + column + 1, lower + column + 1);
    }
  }

 private:
  void AddRow(const Row& row) {
    const Vec3 axis = row.frame * Vec3(0, 1, 0);
    for (int column = 0; column <= columns_; ++column) {
      const float around = Lerp(from_, to_, float(column) / columns_);
      const float angle =
          2 * kPi * (around * style_.arc + style_.twist * row.along + style_.zigzag * row.swing);
      const Vec3 outward = row.frame * Vec3(std::cos(angle), 0, std::sin(angle));
      // `profile.y` is not used here, as `center` already holds the place along the axis.
      geometry_.vertices.push_back({row.center + outward * row.profile.x,
                                    Normalized(outward * row.normal.x + axis * row.normal.y),
                                    outward * row.push.x + axis * row.push.y,
                                    {around, 1 - row.along},
                                    pigment_});
    }
  }

  Geometry& geometry_;
  const SweepStyle& style_;
  float from_, to_;
  Pigment pigment_;
  int columns_;
  Vec2 lastNormal_;
};

Geometry Sweep(std::vector<Row> rows, bool closed, const SweepStyle& style) {
  Geometry geometry;
  const auto stretches = Stretches(std::move(rows), closed);
  const std::vector<float> bands = Cuts(style.bands, style.widths);
  // With a single band its cuts are 0 and 1 whatever the widths, so the widths go to the rings
  // instead.
  const std::vector<float> rings =
      Cuts(style.rings, style.bands == 1 ? std::span(style.widths) : std::span<const float>());
  for (int band = 0; band < style.bands; ++band) {
    for (int ring = 0; ring < style.rings; ++ring) {
      Cell cell(geometry, style, bands[band], bands[band + 1],
                style.pigments[(band + ring) % style.pigments.size()]);
      for (const auto& [first, second] : stretches) {
        // The part of the stretch that lies in this ring. It is negative when they do not meet,
        // and the next line drops that along with slivers.
        const float from = std::max(first.along, rings[ring]), to = std::min(second.along, rings[ring + 1]);
        if (to - from < 1e-5f) continue;
        // An end that is not cut passes the row itself, whose normal then matches the neighbouring
        // stretch exactly and lets `AddStretch` share it.
        cell.AddStretch(from > first.along ? Between(first, second, from) : first,
                        to < second.along ? Between(first, second, to) : second);
      }
    }
  }
  return geometry;
}

/// The frame turned the short way until its axis is `direction`.
Quat Steered(const Quat& frame, Vec3 direction) { return Quat(frame * Vec3(0, 1, 0), direction) * frame; }

/// A circle of the hemisphere that closes `end`, at an angle from its rim; negative angles lie before it.
Row CapRow(Row end, float radians) {
  // For a radius of 1 and an angle of 30 degrees the circle rises by 0.5 and shrinks to 0.87.
  const float rise = end.profile.x * std::sin(radians);
  end.center += end.frame * Vec3(0, rise, 0);
  // At a right angle the cosine can round to just below zero; the limit keeps the pole's radius at
  // 0.
  end.profile = {std::max(0.f, end.profile.x * std::cos(radians)), end.profile.y + rise};
  return end;
}

void AddCaps(std::vector<Row>& rows) {
  // Copies, because the loop changes which rows are at the ends, and each cap is measured from the
  // original rim.
  const Row first = rows.front(), last = rows.back();
  for (int step = 1; step <= kCapSteps; ++step) {
    const float angle = kPi / 2 * step / kCapSteps;
    // Each circle goes in front of the one before, so the rows run from pole to pole. An end of
    // radius 0 is already a point and gets no cap.
    if (first.profile.x > 0) rows.insert(rows.begin(), CapRow(first, -angle));
    if (last.profile.x > 0) rows.push_back(CapRow(last, angle));
  }
}

}  // namespace

Geometry Lathe(std::span<const Vec3> profile, bool closed, const SweepStyle& style) {
  std::vector<Row> rows;
  for (const Vec3& point : profile) rows.push_back({.center = {0, point.y, 0}, .profile = Vec2(point)});
  // The extra row brings the last stretch back to the start.
  if (closed) rows.push_back(rows.front());
  return Sweep(std::move(rows), closed, style);
}

Geometry Tube(std::span<const Vec3> path, bool closed, float radius, float endRadius,
              const SweepStyle& style) {
  const int count = path.size();
  const auto point = [&](int index) {
    return path[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
  };
  std::vector<Row> rows;
  Quat frame;
  float length = 0;
  // A closed path visits its first point a second time, at the full length.
  for (int index = 0; index < count + closed; ++index) {
    const Vec3 in = point(index) - point(index - 1), out = point(index + 1) - point(index);
    if (index > 0) length += glm::length(in);
    // The axis halves the angle between the steps in and out. Each frame is turned on from the
    // previous one, so the columns do not jump round the tube between rows.
    frame = Steered(frame, Normalized(Normalized(in) + Normalized(out)));
    rows.push_back({.center = point(index), .frame = frame, .profile = {0, length}});
  }
  // Needs the full length, so it waits for the loop above, and it must precede the caps, which
  // take their size from the end radii. From 0.4 to 0.2, a row at 3 of 4 units gets 0.25.
  for (Row& row : rows) row.profile.x = Lerp(radius, endRadius, row.profile.y / length);
  if (!closed) AddCaps(rows);
  return Sweep(std::move(rows), closed, style);
}

}  // namespace rimshot
