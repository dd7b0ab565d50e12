#include "engine/render/frame.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/type.h"
#include "engine/platform/window/window.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/framebuffer.h"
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
  std::optional<Framebuffer> resolved;
};

/// Blends the window's samples into pixels, as showing the frame would.
Framebuffer& ResolveWindow() {
  std::optional<Framebuffer>& resolved = Global<FrameState>().resolved;
  const Vec2 size = Global<Window>().SurfaceSize();
  if (!resolved || resolved->Size() != size) {
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    resolved.emplace(size, 0, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, false);
  }
  resolved->Resolve();
  return *resolved;
}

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
  DrawContext& context = Global<FrameState>().context;
  std::vector<Camera*>& cameras = Global<FrameState>().cameras;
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
  return ResolveWindow().Read(Global<Window>().PictureRect());
}

void FinishDrawing() {
  ResolveWindow();
  glFinish();
}

}  // namespace rimshot
