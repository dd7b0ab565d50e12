/*
 * Measures a curve once, as straight steps between samples, then turns a share of its length into
 * a point. The constructor fills the table of running lengths through AtSample; At searches that
 * table and calls AtSample with a fractional sample.
 */
#include "engine/animation/spline.h"

#include <algorithm>

namespace rimshot {
namespace {

constexpr int kSamplesPerSegment = 10;

}  // namespace

Spline::Spline(std::vector<Vec3> points) : points_(std::move(points)), lengths_{0} {
  // Three points give 20 samples. A single point gives none, and At then returns that point.
  const int samples = (std::ssize(points_) - 1) * kSamplesPerSegment;
  for (int sample = 1; sample <= samples; ++sample) {
    lengths_.push_back(lengths_.back() + glm::distance(AtSample(sample - 1), AtSample(sample)));
  }
}

Vec3 Spline::At(float share) const {
  const float length = Clamp01(share) * lengths_.back();
  const auto after = std::ranges::upper_bound(lengths_, length);
  if (after == lengths_.end()) return points_.back();
  // The table starts at 0 and the length is not negative, so after[-1] exists. A length halfway
  // between entries 3 and 4 gives sample 3.5.
  return AtSample(after - lengths_.begin() - 1 + InverseLerp(after[-1], *after, length));
}

Vec3 Spline::AtSample(float sample) const {
  const int segment = static_cast<int>(sample) / kSamplesPerSegment;
  const float t = sample / kSamplesPerSegment - segment;
  const auto point = [&](int offset) {
    // The end points stand in for the missing neighbours beyond them.
    return points_[std::clamp<int>(segment + offset, 0, points_.size() - 1)];
  };
  const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace rimshot
