#include "engine/render/frame.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <memory>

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
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"

namespace rimshot {
namespace {

constexpr Color kBehindAll = Color::Hex(0x1E1650);  // the letterbox bars too
constexpr float kHiddenShrink = 2;                  // of the width and the height of what a cover hides

struct FrameState {
  DrawContext context;
  std::vector<Camera*> cameras;
  std::optional<Framebuffer> resolved;
  std::vector<Ref<Cover>> covers;
  // What a cover hides, drawn small, without smoothing.
  std::unique_ptr<Texture> hidden;
  std::optional<Framebuffer> hiddenTarget;
  bool hiddenWarmed = false;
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

const Cover* HidingCover() {
  for (const Cover* cover : Global<FrameState>().covers) {
    if (cover && cover->ActiveAndEnabled() && cover->Hides()) return cover;
  }
  return nullptr;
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

/// The cameras and then the overlays, into `target` of the bound framebuffer.
void DrawScene(DrawContext& context, const Rect& target) {
  std::vector<Camera*>& cameras = Global<FrameState>().cameras;
  cameras.clear();
  GatherCameras(Stage(), cameras);
  if (cameras.empty()) Fill(target, kBehindAll);
  for (const Camera* camera : cameras) {
    if (camera->background) Fill(target, *camera->background);
    context.Begin(camera->GetView());
    context.DrawTree(Stage(), false, camera->cullingMask, camera->handOvers);
    DebugLines::Draw(context);
    context.painter.Flush();
  }
  context.DrawOverlays(Stage());
}

/// Sets where the frame is cut for as long as it lives, even if drawing throws. What a veil hides is faint.
class Cutting {
 public:
  Cutting(DrawContext& context, const GameObject* cut, DrawContext::Part part) : context_(context) {
    context.CutAt(cut, part);
    context.faint = part == DrawContext::Part::UpToCut;
  }
  Cutting(const Cutting&) = delete;
  ~Cutting() {
    context_.CutAt(nullptr, DrawContext::Part::Whole);
    context_.faint = false;
  }

 private:
  DrawContext& context_;
};

/// Draws into the small picture all that comes before `cut`, or the whole scene without one. False when the
/// cut was never reached, so that it holds the whole frame.
bool DrawHidden(DrawContext& context, const GameObject* cut, const Rect& picture) {
  FrameState& state = Global<FrameState>();
  const Vec2 size = glm::max(glm::round(picture.Size() / kHiddenShrink), Vec2(1));
  if (!state.hidden || Vec2(state.hidden->Width(), state.hidden->Height()) != size) {
    state.hiddenTarget.reset();
    state.hidden = std::make_unique<Texture>(size.x, size.y);
    state.hiddenTarget.emplace(*state.hidden, true);
  }
  const DrawingTo drawing(*state.hiddenTarget);
  const Rect target{{0, 0}, size};
  Fill(target, kBehindAll);
  context.SetPixels(picture, target);
  const Cutting cutting(context, cut, DrawContext::Part::UpToCut);
  DrawScene(context, target);
  context.SetPixels(picture);
  return context.PassedCut();
}

/// Paints the small picture over the whole of the current pass; with `nowhere`, only as far as making ready.
void ShowHidden(DrawContext& context, bool nowhere = false) {
  context.Begin({});
  if (nowhere) context.painter.SetClip(Rect{});
  // Drawn pictures have their first row at the bottom.
  const auto corner = [](float x, float y) { return PaintVertex{{x, y, 0}, {(x + 1) / 2, (y + 1) / 2}}; };
  context.painter.Quad({.texture = Global<FrameState>().hidden.get(), .opaque = true},
                       {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
  context.painter.Flush();
}

/// Draws what `cover` hides small, shows that over `picture`, and draws the rest over it.
void DrawAroundCover(DrawContext& context, const Cover& cover, const Rect& picture) {
  if (!DrawHidden(context, &cover.object(), picture)) {  // behind a mask of no size, say: draw it as usual
    DrawScene(context, picture);
    return;
  }
  ShowHidden(context);
  const Cutting cutting(context, &cover.object(), DrawContext::Part::AfterCut);
  context.DrawOverlays(Stage());
}

}  // namespace

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Camera, Cloth, KeptPicture, Material, MaterialOverride, Mesh, MeshRenderer, ModelSprite,
            NetRenderer, ParticleSystem, SpriteRenderer, TrailRenderer>();
}

void Cover::OnEnable() {
  auto& covers = Global<FrameState>().covers;
  std::erase_if(covers, [this](Cover* cover) { return !cover || cover == this; });
  covers.emplace_back(this);
}

void DrawFrame() {
  const Window& window = Global<Window>();
  DrawContext& context = Global<FrameState>().context;
  const Rect surface{{0, 0}, window.SurfaceSize()}, picture = window.PictureRect();
  const Cover* cover = HidingCover();
  if (picture != surface) Fill(surface, kBehindAll);
  if (cover) {
    DrawAroundCover(context, *cover, picture);
    return;
  }
  context.SetPixels(picture);
  DrawScene(context, picture);
  // The small picture takes shader variants of its own, which the software rasteriser would compile in the
  // frame in which a screen first covers the court. So the first frame of a court is also drawn, unseen, into
  // it, while the game is still loading.
  FrameState& state = Global<FrameState>();
  if (!state.hiddenWarmed && !state.cameras.empty()) {
    state.hiddenWarmed = true;
    DrawHidden(context, nullptr, picture);
    ShowHidden(context, true);
  }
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
