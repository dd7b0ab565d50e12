#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

struct SDL_Window;
union SDL_Event;

namespace rimshot {

/// The part of a surface that shows the picture: centred, as large as fits, between 9:19.5 and 9:16.
Rect Letterbox(Vec2 surfaceSize);

/// The window and its OpenGL ES 3 context. Hand it to the engine with `Globals::Provide` before drawing.
class Window : public Object {
 public:
  struct Options {
    std::string title;
    std::optional<Vec2> size;  // in desktop units; none: 540x960, or less on a small display
    bool offscreen = false;    // needs no display
  };

  /// Throws, with one line for the player, when there is no display or no GL.
  explicit Window(const Options& options);
  ~Window() override;

  /// Queues what the player did in `Input`.
  void PumpEvents();
  bool CloseRequested() const { return closeRequested_; }
  bool Minimised() const { return minimised_; }

  /// In pixels, which a dense screen has more of than desktop units.
  Vec2 SurfaceSize() const;
  Rect PictureRect() const { return Letterbox(SurfaceSize()); }

  void Present();

  /// Sleeps until the next frame of sixty a second is due.
  void WaitForNextFrame();

 private:
  void Open(const Options& options);
  bool TryToOpen(const Options& options, int samples);
  void Close();
  void Dispatch(const SDL_Event& event);
  Vec2 WindowSize() const;
  Vec2 ToPicture(Vec2 fractionFromTopLeft) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool closeRequested_ = false;
  bool minimised_ = false;
  std::chrono::steady_clock::time_point frameDue_;
};

}  // namespace rimshot
