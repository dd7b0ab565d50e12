#pragma once

namespace rimshot {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InSine,
  OutSine,
  InOutSine,
  InCirc,
  OutCirc,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
  InElastic,
};

/// An ease with the two settings that only the elastic eases read.
struct Easing {
  Ease ease = Ease::OutQuad;
  float amplitude = 1;  // below 1 acts as 1
  float period = 0;     // seconds of one swing; 0 stands for 0.3 x the duration

  /// The share of the way covered at `progress` (0..1) of a move that lasts `seconds`. Exactly 0 and 1 at
  /// the ends; back and elastic eases pass 1 on the way.
  float operator()(float progress, float seconds) const;
};

}  // namespace rimshot
