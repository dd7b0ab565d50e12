#pragma once

#include "engine/core/component.h"
#include "engine/render/picture.h"

namespace rimshot {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

/// Something in an overlay that covers the whole picture. While one hides what is drawn before it, a frame
/// draws that part at a quarter of the pixels and shows it enlarged, and then draws the rest, from the
/// cover's children on, as usual.
class Cover : public Behaviour {
 public:
  virtual bool Hides() const = 0;

 protected:
  void OnEnable() override;
};

/// Draws the loaded scenes into the engine's `Window`: the cameras, then the overlays.
void DrawFrame();

/// Draws a frame and reads it back, without the letterbox bars. An engine with no window gets an offscreen
/// one of the screen's size.
Picture Screenshot();

/// Does the work of showing the frame that was drawn, and waits for it, without a display.
void FinishDrawing();

}  // namespace rimshot
