/*
 * Builds render targets from renderbuffers or a texture, and moves pixels between them and into
 * memory. `DrawingTo` swaps the draw binding and puts the former one back when it dies, so targets
 * can be nested. To get smooth pixels, draw into a multisampled framebuffer, call `Resolve` on a
 * plain one while the first is still bound, and then `Read` the plain one.
 */
#include "engine/render/framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/texture.h"

namespace rimshot {

Framebuffer::Framebuffer(Vec2 size, int samples, unsigned colorFormat, bool depth) : size_(size) {
  // `Attach` works on the framebuffer bound for drawing, so this one has to be bound first.
  const DrawingTo drawing(*this);
  Attach(color_, samples, colorFormat, GL_COLOR_ATTACHMENT0);
  if (depth) Attach(depth_, samples, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
}

Framebuffer::Framebuffer(const Texture& color, bool depth) : size_(color.Width(), color.Height()) {
  const DrawingTo drawing(*this);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
  if (depth) Attach(depth_, 0, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
}

void Framebuffer::Attach(GlName& buffer, int samples, unsigned format, unsigned place) {
  const GLuint name = buffer.Get(GlName::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, name);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, place, GL_RENDERBUFFER, name);
}

void Framebuffer::Resolve() {
  const DrawingTo drawing(*this);
  // The source is what was bound before `drawing` took its place, so this must not be called while
  // this framebuffer is itself the one bound.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawing.Outer());
  // The scissor would clip the blit too. It stays off afterwards.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture Framebuffer::Read(const Rect& pixels) {
  Picture picture{int(pixels.Size().x), int(pixels.Size().y)};
  picture.pixels.resize(std::size_t(picture.width) * picture.height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Name());
  glReadPixels(pixels.min.x, pixels.min.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  // GL's rows run from the bottom up.
  const auto row = [&](int y) { return picture.pixels.begin() + std::size_t(y) * picture.width * 4; };
  // Of five rows, 0 swaps with 4 and 1 with 3, while 2 stays.
  for (int y = 0; y < picture.height / 2; ++y)
    std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
  return picture;
}

DrawingTo::DrawingTo(Framebuffer& target) {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &outer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Name());
}

DrawingTo::~DrawingTo() { glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outer_); }

}  // namespace rimshot
