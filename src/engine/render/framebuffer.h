#pragma once

#include "engine/core/math.h"
#include "engine/render/gl_name.h"
#include "engine/render/picture.h"

namespace rimshot {

class Texture;

/// Somewhere to draw that is not the window. Private to the renderer.
///
/// Its pixels are mostly read back, not drawn into a texture: Mesa's software rasteriser may go on waiting
/// for all drawing to end whenever a texture that was once drawn into is bound. A texture that is drawn
/// into and then shown at once, each frame, loses nothing by that.
class Framebuffer {
 public:
  /// `samples` is 0 for one that can be read; `colorFormat` is a sized GL format.
  Framebuffer(Vec2 size, int samples, unsigned colorFormat, bool depth);
  /// Draws into `color`, which must outlive it.
  Framebuffer(const Texture& color, bool depth);

  Vec2 Size() const { return size_; }
  unsigned Name() { return framebuffer_.Get(GlName::Kind::Framebuffer); }

  /// Blends the samples of the framebuffer that is being drawn to into this one's pixels. Reading that one
  /// directly may give a single sample of each pixel, and so jagged edges.
  void Resolve();

  Picture Read(const Rect& pixels);

 private:
  void Attach(GlName& buffer, int samples, unsigned format, unsigned place);

  Vec2 size_;
  GlName framebuffer_, color_, depth_;
};

/// Binds a framebuffer for drawing for as long as it lives.
class DrawingTo {
 public:
  explicit DrawingTo(Framebuffer& target);
  DrawingTo(const DrawingTo&) = delete;
  ~DrawingTo();

  unsigned Outer() const { return outer_; }

 private:
  int outer_ = 0;
};

}  // namespace rimshot
