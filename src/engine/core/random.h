#pragma once

#include <cstdint>
#include <utility>

namespace rimshot {

/// A small generator that gives the same numbers from the same seed on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed = 1) : state_(seed) {}

  /// In [0, 1).
  float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// In [min, max); `min` when that is empty.
  int Range(int min, int max) {
    return max <= min ? min : static_cast<int>(min + static_cast<std::int64_t>(Next() % (0ull + max - min)));
  }

  template <class List>
  void Shuffle(List& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
      std::swap(list[last], list[Range(0, last + 1)]);
    }
  }

 private:
  std::uint64_t Next() {  // SplitMix64
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  std::uint64_t state_;
};

/// The engine's seeded generator, for everything that affects play. What is only for the eye (particles, say)
/// keeps an `Rng` of its own, so that it cannot change the course of a round.
namespace Random {

Rng& Source();
inline float Value() { return Source().Value(); }
inline float Range(float min, float max) { return Source().Range(min, max); }
inline int Range(int min, int max) { return Source().Range(min, max); }

}  // namespace Random
}  // namespace rimshot
