#pragma once

#include "engine/render/picture.h"

namespace rimshot {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

/// Draws the loaded scenes into the engine's `Window`: the cameras, then the overlays.
void DrawFrame();

/// Draws a frame and reads it back, without the letterbox bars. An engine with no window gets an offscreen
/// one of the screen's size.
Picture Screenshot();

/// Does the work of showing the frame that was drawn, and waits for it, without a display.
void FinishDrawing();

}  // namespace rimshot
