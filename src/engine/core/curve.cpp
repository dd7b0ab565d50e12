/*
 * Evaluates curves and gradients by a binary search for the two neighbouring keys or stops, and
 * loads both from data. The search needs ascending order, which `Load` checks; code that fills the
 * lists itself must keep to it.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/loader.h"
#include "engine/core/math.h"

namespace rimshot {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key later than `time`, so a time exactly on a key begins the segment after it. Of
  // two keys at the same time the second wins, which makes a step, and `span` is never 0.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key &a = next[-1], &b = *next;
  const float span = b.time - a.time;
  const float rise = b.value - a.value;
  const float t = (time - a.time) / span;
  // A cubic Hermite segment, written as the straight line plus each end's departure from it.
  const float leaving = a.slopeOut ? *a.slopeOut * span - rise : 0;
  // From (0, 0) to (2, 4) with only a `slopeOut` of 0, `leaving` is -4 and `arriving` 0, so time 1
  // gives 2 - 0.5 = 1.5.
  const float arriving = b.slopeIn ? *b.slopeIn * span - rise : 0;
  return a.value + rise * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

void Curve::Load(const Node& node, Loader&) {
  keys.clear();
  for (const Node& entry : node.List()) {
    const auto& numbers = entry.List(2, 4);
    Key key{numbers[0].Float(), numbers[1].Float()};
    if (numbers.size() > 2) {
      key.slopeIn = numbers[2].Float();
      // With three numbers this is `numbers[2]` again, so one slope serves both sides.
      key.slopeOut = numbers.back().Float();
    }
    if (!keys.empty() && key.time < keys.back().time) entry.Fail("keys must be in ascending time");
    keys.push_back(key);
  }
}

Color Gradient::Evaluate(float position) const {
  if (stops.empty()) return kWhite;
  const auto next = std::ranges::upper_bound(stops, position, {}, &Stop::position);
  if (next == stops.begin()) return stops.front().color;
  if (next == stops.end()) return stops.back().color;
  return Lerp(next[-1].color, next->color, InverseLerp(next[-1].position, next->position, position));
}

void Gradient::Load(const Node& node, Loader& loader) {
  stops.clear();
  for (const Node& entry : node.List()) {
    const auto& pair = entry.List(2, 2);
    const Stop stop{pair[0].Float(), loader.ReadColor(pair[1])};
    if (!stops.empty() && stop.position < stops.back().position)
      entry.Fail("stops must be in ascending order");
    stops.push_back(stop);
  }
}

}  // namespace rimshot
