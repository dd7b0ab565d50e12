#pragma once

#include "engine/core/global.h"
#include "engine/core/math.h"

namespace rimshot {

/// The picture, without any letterbox bars around it. Screen points are its pixels, from the bottom left.
class Screen {
 public:
  static Vec2 Size() { return Global<Screen>().size_; }
  static float Aspect() { return Size().x / Size().y; }
  static void SetSize(Vec2 pixels) { Global<Screen>().size_ = pixels; }

 private:
  Vec2 size_{540, 960};
};

}  // namespace rimshot
