#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"

namespace rimshot {

class Loader;
struct Node;

/// A function of one number, through keys in ascending time; flat beyond its ends, 0 without keys.
/// In data: a list of `[time, value]`, `[time, value, slope]` or `[time, value, slopeIn, slopeOut]`.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    std::optional<float> slopeIn, slopeOut;  // none: straight at the neighbouring key
  };

  float Evaluate(float time) const;
  void Load(const Node& node, Loader& loader);

  std::vector<Key> keys;
};

/// Colours blended along 0..1; white without stops. In data: a list of `[position, colour]`.
struct Gradient {
  struct Stop {
    float position = 0;
    Color color;
    bool operator==(const Stop&) const = default;
  };

  Color Evaluate(float position) const;
  void Load(const Node& node, Loader& loader);
  bool operator==(const Gradient&) const = default;

  std::vector<Stop> stops;
};

}  // namespace rimshot
