#include "engine/render/frame.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/type.h"
#include "engine/platform/window/window.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/kept_picture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_sprite.h"
#include "engine/render/net.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace rimshot {
namespace {

constexpr Color kBehindAll = Color::Hex(0x1E1650);  // the letterbox bars too

struct FrameState {
  DrawContext context;
  std::vector<Camera*> cameras;
};

/// The window's samples blended into pixels, as showing the frame does. Reading the window itself may give
/// one sample of each pixel, and so jagged edges.
class Resolved {
 public:
  /// Leaves the result bound for reading.
  void Update() {
    const Vec2 size = Global<Window>().SurfaceSize();
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const GLuint framebuffer = framebuffer_.Get(GlName::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    if (size != size_) Allocate(size, alphaBits > 0 ? GL_RGBA8 : GL_RGB8);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  }

 private:
  void Allocate(Vec2 size, GLenum format) {
    const GLuint pixels = pixels_.Get(GlName::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
    size_ = size;
  }

  GlName framebuffer_, pixels_;
  Vec2 size_;
};

void GatherCameras(const GameObject& parent, std::vector<Camera*>& cameras) {
  for (const auto& child : parent.Children()) {
    if (!child->ActiveSelf() || child->HasRect()) continue;
    if (Camera* camera = child->Get<Camera>(); camera && camera->Enabled()) {
      cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
    }
    GatherCameras(*child, cameras);
  }
}

void Fill(const Rect& pixels, Color color) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(pixels.min.x, pixels.min.y, pixels.Size().x, pixels.Size().y);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Camera, Cloth, KeptPicture, Material, MaterialOverride, Mesh, MeshRenderer, ModelSprite,
            NetRenderer, ParticleSystem, SpriteRenderer, TrailRenderer>();
}

void DrawFrame() {
  const Window& window = Global<Window>();
  auto& [context, cameras] = Global<FrameState>();
  const Rect surface{{0, 0}, window.SurfaceSize()}, picture = window.PictureRect();
  cameras.clear();
  GatherCameras(Stage(), cameras);
  if (cameras.empty() || picture != surface) Fill(surface, kBehindAll);
  context.SetPixels(picture);
  for (const Camera* camera : cameras) {
    if (camera->background) Fill(picture, *camera->background);
    context.Begin(camera->GetView());
    context.DrawTree(Stage(), false, camera->cullingMask);
    DebugLines::Draw(context);
    context.painter.Flush();
  }
  context.DrawOverlays(Stage());
}

Picture Screenshot() {
  if (!Globals::Find<Window>()) {
    Globals::Provide(std::make_shared<Window>(Window::Options{.size = Screen::Size(), .offscreen = true}));
  }
  DrawFrame();
  FinishDrawing();
  const Rect area = Global<Window>().PictureRect();
  Picture picture{int(area.Size().x), int(area.Size().y)};
  const std::size_t rowBytes = picture.width * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * picture.height);
  glReadPixels(area.min.x, area.min.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               bottomUp.data());
  for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= rowBytes) {
    picture.pixels.insert(picture.pixels.end(), rowEnd - rowBytes, rowEnd);
  }
  return picture;
}

void FinishDrawing() {
  Global<Resolved>().Update();
  glFinish();
}

}  // namespace rimshot
