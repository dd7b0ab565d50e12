#include "engine/platform/window/window.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/platform/input.h"

namespace rimshot {
namespace {

constexpr float kNarrowestAspect = 9 / 19.5f;
constexpr float kWidestAspect = 9 / 16.f;
constexpr Vec2 kUsualSize{540, 960};
constexpr Vec2 kSmallestSize{135, 240};
constexpr float kShareOfDisplay = 0.92f;  // leaves room for the title bar
constexpr int kSamples = 4;
constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / 60};

Vec2 SizeThatFitsDisplay() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kUsualSize;
  return glm::round(kUsualSize * std::min(1.f, usable.h * kShareOfDisplay / kUsualSize.y));
}

/// With no display SDL falls back on drivers that show nothing. That is only right when it was asked for.
bool IsBlindByAccident() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Key::Enter;
  return KeyNamed(SDL_GetKeyName(code));
}

TouchPhase PhaseOf(Uint32 eventType) {
  if (eventType == SDL_FINGERDOWN) return TouchPhase::Began;
  return eventType == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

}  // namespace

Rect Letterbox(Vec2 surfaceSize) {
  surfaceSize = glm::max(surfaceSize, 1.f);
  const Vec2 widest(std::round(surfaceSize.y * kWidestAspect), std::round(surfaceSize.x / kNarrowestAspect));
  const Vec2 size = glm::min(surfaceSize, widest);
  const Vec2 corner = glm::floor((surfaceSize - size) / 2.f);
  return {corner, corner + size};
}

Window::Window(const Options& options) {
  try {
    Open(options);
  } catch (...) {
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::Open(const Options& options) {
#ifdef __GLIBC__
  // Pictures, textures and framebuffers come and go in blocks of megabytes. Once such a block is freed, glibc
  // would raise its threshold for mapping blocks apart and keep the later ones in the heap, whose holes the
  // process then holds on to: the threshold stays put.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  if (options.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would pump the quit event
  }
  // Without this folder there is no Wayland, and its library would complain aloud when tried.
  if (!SDL_getenv("XDG_RUNTIME_DIR"))
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // GLX prefers the deepest depth buffer that it has, 32 bits, which costs the software rasteriser another
  // 4 MB with 4x smoothing and more to clear; EGL gives the 16 bits asked for.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsBlindByAccident()) {
    throw std::runtime_error("There is no display to open a window on.");
  }
  const auto tryBoth = [&] { return TryToOpen(options, kSamples) || TryToOpen(options, 0); };
  if (!tryBoth()) {
    // Without a working EGL, GLX may still give a context; the video system must start afresh to try it.
    Close();
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !tryBoth())
      throw std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
  }
  SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
  SDL_GL_SetSwapInterval(1);
}

bool Window::TryToOpen(const Options& options, int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  if (window_) SDL_DestroyWindow(window_);
  const Vec2 size = options.size ? *options.size : options.offscreen ? kUsualSize : SizeThatFitsDisplay();
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  return context_;
}

void Window::Close() {
  if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
  if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
}

void Window::Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT: minimised_ = SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; break;
    case SDL_MOUSEMOTION:
      Input::PushMouseMove(ToPicture(Vec2(event.motion.x, event.motion.y) / WindowSize()));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Input::PushMouseButton(event.button.state == SDL_PRESSED,
                             ToPicture(Vec2(event.button.x, event.button.y) / WindowSize()));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        break;  // a touchpad is a mouse
      Input::PushTouch(int(event.tfinger.fingerId), PhaseOf(event.type),
                       ToPicture({event.tfinger.x, event.tfinger.y}));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:  // also sent for every held key when the focus is lost
      if (const auto key = KeyOf(event.key.keysym.sym)) Input::PushKey(*key, event.key.state == SDL_PRESSED);
      break;
    case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
  }
}

Vec2 Window::WindowSize() const {
  int width, height;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

Vec2 Window::SurfaceSize() const {
  int width, height;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

Vec2 Window::ToPicture(Vec2 fractionFromTopLeft) const {
  return Vec2(fractionFromTopLeft.x, 1 - fractionFromTopLeft.y) * SurfaceSize() - PictureRect().min;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::WaitForNextFrame() {
  // A late frame is not made up for by hurrying the next ones.
  frameDue_ = std::max(frameDue_ + kFrameTime, std::chrono::steady_clock::now());
  std::this_thread::sleep_until(frameDue_);
}

}  // namespace rimshot
