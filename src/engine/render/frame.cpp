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
  // Reading a pixel also makes the driver resolve the samples, as showing the frame would.
  std::uint8_t pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

}  // namespace rimshot
